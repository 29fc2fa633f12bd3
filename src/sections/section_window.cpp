/*
 * Builds and runs an emulator section's frameless window. The constructor lays out the frame
 * (title, size buttons, page buttons and snapshot page), then the game lists, then the other
 * pages, and finally loads the section's settings file and docks beside the launcher. The five
 * pages sit in pages_ in the order of the Page enum and of the page buttons, so one index serves
 * both. The favourites layout word ("up" or "down") lives in favSize_, is mirrored in a hidden
 * label, and SaveCfg writes it back with the favourites. Closing always goes through closeSection,
 * which saves before the window is deleted.
 */
#include "sections/section_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "platform/qt/ansi.h"
#include "platform/qt/click_label.h"
#include "platform/qt/controls.h"
#include "platform/qt/focus_in_view.h"
#include "platform/qt/geometry.h"
#include "platform/qt/window_drag.h"
#include "sections/conf_page.h"
#include "sections/game_lists.h"
#include "sections/help_page.h"
#include "sections/info_page.h"
#include "sections/launcher_link.h"
#include "sections/open_section.h"
#include "sections/popup_menus.h"
#include "sections/section_design.h"
#include "sections/section_widgets.h"
#include "sections/settings_page.h"
#include "sections/slide_show.h"
#include "settings/emulator_cfg.h"
#include "shell/artwork.h"
#include "shell/installation.h"

namespace arvok {

namespace {

// Window sizes, width by height in twips.
constexpr int kWide = 6345, kTall = 7260, kLow = 4620, kNarrow = 2400;
// The docked window's left edge lies this far right of the launcher's.
constexpr int kDockOffset = 3450;

// Left edges in twips that the lists get for the "down" favourites layout. Ridimen uses the Loaded
// pair when it applies the layout from the settings file; toggleLayout uses the Toggled pair when
// the layout button switches to it.
constexpr int kDownLeftLoaded = 2430, kGenreDownLeftLoaded = 4050;
constexpr int kDownLeftToggled = 2400, kGenreDownLeftToggled = 3990;

// The favourites-layout button shows a down arrow in the "up" layout and an up arrow in "down".
void ShowArrow(ClickLabel* button, bool up) {
    button->setPixmap(ArrowPixmap(up));
}

QString Name(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The order of steps matters. The frame comes first and the lists need the window and its
// services. buildPages needs lists_ for stacking, showPage needs every entry of pages_, and load
// needs conf_, settings_ and lists_ all built.
SectionWindow::SectionWindow(Emu emu, Installation& installation, Services& services,
                             LauncherLink& launcher, SectionWindows& windows)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), emu_(emu),
      installation_(installation), own_(services, installation.told, this), launcher_(launcher),
      windows_(windows), design_(Design(emu)), base_(Section(emu).baseName) {
    setObjectName(Name("frm" + base_));
    setWindowTitle(QString::fromLatin1(Section(emu).baseName));
    setFont(CompactFont(font()));
    SetBackColor(this, 0x5F3F3F);
    SetForeColor(this, 0xFFFFFF);
    buildFrame();
    // These four callbacks let the lists show a game's details, launch it, turn to the
    // configuration page and reach the shared menu window without depending on this class.
    lists_ = new GameLists(emu_, installation_.data, this, own_, launcher_,
                           {[this](const std::string& game) { ShowGameDetail(game); },
                            [this](const std::string& game) { launch(game); },
                            [this] { showConfigurationPage(); },
                            [this]() -> MenuWindow& { return windows_.menu(); }});
    buildPages();
    showPage(Page::Snap);
    ApplyCompactStyle(this);
    KeepsFocusInView(this);
    // The starting height is tall when the section has a Large size, otherwise the same low height
    // the Middle button gives.
    SetTwipsSize(this, kWide, design_.hasLargeSize ? kTall : kLow);
    setMouseTracking(true);
    if (design_.menuResetsFilters)
        connect(&windows_.menu(), &MenuWindow::resetFiltersRequested, this,
                [this] { lists_->resetFilters(); });
    // load runs last because it fills conf_, settings_ and lists_, which all exist by now.
    load();
}

void SectionWindow::buildFrame() {
    // The title can be dragged to move the frameless window, and double-clicking it docks the
    // window beside the launcher again. The event filter lets its mouse moves reach eventFilter.
    title_ = Placed(new ClickLabel(this, QString::fromLatin1(Section(emu_).tag)),
                    Name("img" + base_).toLatin1().constData(), 90, 90, 1860, 375);
    title_->setAlignment(Qt::AlignCenter);
    QFont big = title_->font();
    big.setPixelSize(20);
    big.setBold(true);
    title_->setFont(big);
    title_->installEventFilter(this);
    DragsWindow(title_);
    connect(title_, &ClickLabel::doubleClicked, this, &SectionWindow::dock);

    // Each size button's object name starts with the design's prefix, e.g. the prefix followed by
    // "Middle".
    const std::string sizes = design_.sizeButtonPrefix;
    auto* middle =
        MakeButton(this, (sizes + "Middle").c_str(), "M", ButtonLook::Size, 2010, 300, 165, 165);
    auto* small =
        MakeButton(this, (sizes + "Short").c_str(), "S", ButtonLook::Size, 2190, 120, 165, 165);
    auto* exit = MakeButton(this, ("cmd" + base_ + "Exit").c_str(), "X", ButtonLook::Close, 2010,
                            120, 165, 165);
    exit->setToolTip(QStringLiteral(" Close window "));
    connect(middle, &ClickLabel::clicked, this, &SectionWindow::setMiddle);
    connect(small, &ClickLabel::clicked, this, &SectionWindow::setShort);
    connect(exit, &ClickLabel::clicked, this, &SectionWindow::closeSection);
    if (design_.hasLargeSize) {
        auto* large =
            MakeButton(this, (sizes + "Large").c_str(), "L", ButtonLook::Size, 2190, 300, 165, 165);
        connect(large, &ClickLabel::clicked, this, [this] { setSize(kWide, kTall); });
    } else {
        // Without a Large size the "L" is still there, at rest, and answers nothing.
        MakeInertButton(this, (sizes + "Large").c_str(), "L", ButtonLook::Size, 2190, 300, 165,
                        165);
    }

    // This hidden, zero-sized label holds the favourites layout word, and setFavSize keeps it
    // equal to favSize_.
    ridimenWord_ =
        MakeLabel(this, ("lbl" + base_ + "Ridimen").c_str(), FromAnsi(favSize_), 0, 0, 0, 0);
    ridimenWord_->hide();
    // ridimen_ stays nullptr without a favourites layout, so the code that draws its arrow is
    // reached only when hasFavLayout holds. Ridimen returns early, setMiddle and setShort check
    // the flag, and toggleLayout is connected only here.
    if (design_.hasFavLayout) {
        ridimen_ = MakeButton(this, ("cmd" + base_ + "Ridimen").c_str(), {}, ButtonLook::Layout,
                              2040, 510, 300, 195);
        ShowArrow(ridimen_, false);
        connect(ridimen_, &ClickLabel::clicked, this, &SectionWindow::toggleLayout);
    }

    // The indexes follow the Page enum: Snap, Settings, Info, Help, Conf. Each button is 705 twips
    // wide and starts 780 after the previous one, so i = 0 sits at 2430 and i = 4 at 5550, ending
    // at 6255, inside the 6345-twip wide window.
    static const std::array<const char*, 5> kButtonSuffix{"Snap", "Set", "Info", "Help", "Opts"};
    static const std::array<const char*, 5> kButtonText{"Snap", "Settings", "Info", "Help",
                                                        "Config"};
    for (size_t i = 0; i < pageButtons_.size(); ++i) {
        std::string name = design_.pageButtonPrefix + std::string(kButtonSuffix[i]);
        pageButtons_[i] =
            MakeButton(this, name.c_str(), QString::fromLatin1(kButtonText[i]), ButtonLook::Page,
                       2430 + static_cast<int>(i) * 780, 120, 705, 375);
        SinkWhenPressed(pageButtons_[i]);
        pageButtons_[i]->installEventFilter(this);
    }
    // Info, Help and Config share onLeaveButton, each passing its own page; Snap and Settings have
    // handlers of their own.
    connect(pageButtons_[0], &ClickLabel::clicked, this, &SectionWindow::onSnapButton);
    connect(pageButtons_[1], &ClickLabel::clicked, this, &SectionWindow::onSettingsButton);
    connect(pageButtons_[2], &ClickLabel::clicked, this, [this] { onLeaveButton(Page::Info); });
    connect(pageButtons_[3], &ClickLabel::clicked, this, [this] { onLeaveButton(Page::Help); });
    connect(pageButtons_[4], &ClickLabel::clicked, this, [this] { onLeaveButton(Page::Conf); });

    romSettings_ =
        MakeLabel(this, ("lbl" + base_ + "RomSettings").c_str(), {}, 2400, 510, 3855, 180);
    SetBackColor(romSettings_, 0xE4AAAA);
    SetForeColor(romSettings_, 0x80);
    if (!design_.showsGameInHand)
        romSettings_->hide();

    // The options lambda runs each time the page asks for options, so it reads DirSnap, the
    // configuration page's options and SnapDelay as they stand at that moment. It uses conf_,
    // which buildPages creates, so it must not be called before then.
    snapPage_ = new SnapshotPage(
        emu_, installation_.DirInst,
        [this] {
            SnapOptions options;
            options.snapDir = DirSnap;
            conf_->snapOptions(options);
            options.delayMs = SnapDelay;
            return options;
        },
        this);
    PlaceTwips(snapPage_, 2400, 690, 3855, 3885);
    pages_[static_cast<size_t>(Page::Snap)] = snapPage_;
}

// The pages other than the snapshot page are built after the lists, whose controls come before
// theirs on the Tab key, and lie below the lists in the order of the page buttons.
void SectionWindow::buildPages() {
    info_ = new InfoPage(emu_, installation_.data, this);
    help_ = new HelpPage(emu_, this);
    conf_ = new ConfPage(
        emu_, installation_, own_, this, [this](int ms) { SnapDelay = ms; }, [this] { SaveCfg(); });
    settings_ = new SettingsPage(
        emu_, installation_, own_, *conf_, this, [this] { browseGameRomFolder(); },
        [this] { SaveCfg(); });
    // This rebuilds the whole array in Page order, so the snapshot page set in buildFrame keeps
    // index 0.
    pages_ = {snapPage_, settings_, info_, help_, conf_};
    conf_->stackUnder(lists_->favouritesList());
    help_->stackUnder(conf_);
    info_->stackUnder(help_);
    settings_->stackUnder(info_);
}

void SectionWindow::fillGameList() {
    lists_->fill();
}

void SectionWindow::selectFirstGame() {
    lists_->selectFirst();
}

// Each index is cast to Page, so pages_ must stay in enum order for the right page to appear.
void SectionWindow::showPage(Page page) {
    for (size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(static_cast<Page>(i) == page);
    snapPage_->image()->setVisible(page == Page::Snap);
}

void SectionWindow::showConfigurationPage() {
    for (size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(static_cast<Page>(i) == Page::Conf);
}

// The first page that is not hidden wins; when every page is hidden the answer is Snap.
Page SectionWindow::visiblePage() const {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (!pages_[i]->isHidden())
            return static_cast<Page>(i);
    return Page::Snap;
}

void SectionWindow::load() {
    // loadCfg comes first so conf_ holds the file's values before DirSnap takes the snapshot path
    // and before Ridimen reads favSize_.
    loadCfg();
    DirSnap = conf_->snapPath();
    Ridimen();
    dock();
    lists_->showCounts();
    settings_->setDefaults();
    lists_->neutralFilters();
    lists_->readGameTotal();
}

void SectionWindow::loadCfg() {
    EmulatorCfg cfg = LoadEmulatorCfg(installation_.settings, emu_);
    own_.notices.read(EmulatorCfgPath(installation_.settings, emu_), cfg.file);
    conf_->load(cfg);
    // conf_ is loaded even from a file that was not read. The counter, the layout word and the
    // favourites are taken only from a file that was read; otherwise favSize_ keeps "up".
    if (!cfg.read)
        return;
    if (cfg.showCounter)
        snapPage_->counter()->show();
    setFavSize(cfg.favSize);
    if (cfg.favourites)
        lists_->setFavourites(*cfg.favourites);
}

void SectionWindow::SaveCfg() {
    // This starts from an empty EmulatorCfg, so every value written comes from the configuration
    // page, favSize_ and the lists. The notices report how the write went.
    EmulatorCfg cfg;
    conf_->store(cfg);
    cfg.favSize = favSize_;
    cfg.favourites = lists_->favourites();
    own_.notices.saved(SaveEmulatorCfg(installation_.settings, emu_, cfg));
}

void SectionWindow::saveAll() {
    SaveCfg();
    settings_->save();
}

void SectionWindow::closeSection() {
    // Saving comes before anything is torn down. deleteLater defers the deletion to the event
    // loop, so the object stays valid for the calls after forget and for the return.
    saveAll();
    launcher_.setSectionOpen(emu_, false);
    hide();
    windows_.forget(this);
    deleteLater();
}

void SectionWindow::closeEvent(QCloseEvent* event) {
    // The close is refused so the window is not closed directly; closeSection saves, then hides
    // and deletes it.
    event->ignore();
    closeSection();
}

void SectionWindow::dock() {
    // Arguments are top, then left. With the launcher's left edge at 1000 twips, the window's left
    // edge is 4450.
    SetTwipsPos(this, launcher_.top(), launcher_.left() + kDockOffset);
}

// Sizes and the favourites layout.

void SectionWindow::setSize(int width, int height) {
    SetTwipsSize(this, width, height);
}

void SectionWindow::setMiddle() {
    // Middle and Short both drop the height to kLow, where toggleLayout does nothing, so they
    // first put the favourites back in the "up" layout.
    if (design_.hasFavLayout)
        applyUpLayout();
    setSize(kWide, kLow);
}

void SectionWindow::setShort() {
    if (design_.hasFavLayout)
        applyUpLayout();
    setSize(kNarrow, kLow);
    // At 2400 twips wide the window ends where the snapshot page begins (its left edge is 2400),
    // so the slide show is stopped.
    snapPage_->stop();
}

void SectionWindow::Ridimen() {
    if (!design_.hasFavLayout)
        return;
    // Only "down" changes the layout; any other word leaves the "up" layout and just sets the
    // arrow.
    if (favSize_ == "down")
        applyDownLayout(kDownLeftLoaded, kGenreDownLeftLoaded);
    else
        ShowArrow(ridimen_, false);
}

void SectionWindow::toggleLayout() {
    // The layout switches only while the window is not at height kLow. Middle and Short both give
    // kLow, so in practice only the tall Large size lets the button act.
    if (GetTwips(this).Height == kLow)
        return;
    if (favSize_ == "up")
        applyDownLayout(kDownLeftToggled, kGenreDownLeftToggled);
    else
        applyUpLayout();
}

void SectionWindow::setFavSize(const std::string& word) {
    // favSize_ and the hidden label change together, and SaveCfg writes favSize_.
    favSize_ = word;
    ridimenWord_->setText(FromAnsi(word));
}

void SectionWindow::applyUpLayout() {
    ShowArrow(ridimen_, false);
    setFavSize("up");
    lists_->layOutUp();
}

void SectionWindow::applyDownLayout(int listLeft, int genreLeft) {
    ShowArrow(ridimen_, true);
    setFavSize("down");
    lists_->layOutDown(listLeft, genreLeft);
}

// Mouse and keys.

void SectionWindow::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is on (set in the constructor), so moves over the window highlight this
    // section in the launcher even with no button pressed.
    launcher_.highlight(emu_);
    QWidget::mouseMoveEvent(event);
}

bool SectionWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Moving over the title highlights the section and rests the launcher's menu. Entering a page
    // button only highlights.
    if (type == QEvent::MouseMove && watched == title_) {
        launcher_.highlight(emu_);
        launcher_.restMenu();
    }
    if (type == QEvent::Enter &&
        std::find(pageButtons_.begin(), pageButtons_.end(), watched) != pageButtons_.end())
        launcher_.highlight(emu_);
    // Events are never consumed here; every watched event still reaches its widget.
    return QWidget::eventFilter(watched, event);
}

} // namespace arvok
