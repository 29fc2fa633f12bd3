/*
 * Builds and runs the launcher window: a fixed-size frameless form of labels placed in twips, five
 * clickable section entries, a menu of Exit, Lays and About, a statistics panel and a rotating
 * banner. The constructor only builds widgets. load() then does the start-up and applies the
 * start-up layout, which can open sections through the hooks. Moving the mouse over some labels
 * puts other labels back at rest, and moving it over the bare form resets them all. Closing asks
 * first; quit() saves every open section through the hooks and ends the event loop.
 */
#include "shell/launcher.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>

#include "catalogue/header_block.h"
#include "core/texts.h"
#include "platform/dialogs.h"
#include "platform/path.h"
#include "platform/qt/ansi.h"
#include "platform/qt/button_look.h"
#include "platform/qt/click_label.h"
#include "platform/qt/geometry.h"
#include "platform/qt/window_drag.h"
#include "shell/about.h"
#include "shell/artwork.h"
#include "shell/installation.h"
#include "shell/section_hooks.h"
#include "shell/startup.h"

namespace arvok {

namespace {

constexpr std::uint32_t kFormBack = 0x404040;
constexpr std::uint32_t kEntryText = 13538452;
constexpr std::uint32_t kHighlightBack = 9398111;
constexpr std::uint32_t kYellow = 65535;
constexpr std::uint32_t kWhite = 16777215;
constexpr std::uint32_t kCyan = 16776960;
constexpr std::uint32_t kBannerBack = 9488591;
constexpr std::uint32_t kBannerText = 4194304;

// The form's size and its start-up position, in twips, turned into pixels by TwipsToPx and
// SetTwipsPos.
constexpr int kWidth = 3450, kHeight = 7260;
constexpr int kStartTop = 400, kStartLeft = 500;
// Milliseconds, as QTimer::start takes them: the banner changes every ten seconds.
constexpr int kBannerInterval = 10000;

const char* const kQuitQuestion = "Do you really want to quit ?";

// Indexed by Index(emu), so the captions must stay in the order of the Emu values.
const PerSection<const char*> kEntryCaptions{"M.A.M.E.", "CALLUS", "R.A.I.N.E.", "SYSTEM16",
                                             "M-72"};

// advanceBanner cycles through these lines in order, and buildDecoration shows the first one.
const std::array<std::string, 6> kBanner{
    "---> The Definitive Multifrontend <---", "Arvok is written by the Arvok team",
    "What do you want to emulate today?",     std::string("Home page: ") + kWebAddress,
    "Thanks to all emu-developers!",          "Thanks to all rom-dumpers!",
};

// A label that only shows a caption. An empty name leaves the widget without an object name,
// because MakeLabel skips setObjectName when the name's first character is the terminator.
struct InertLabel {
    const char* name;
    const char* caption;
    int left, top;
    std::uint32_t color;
};

// Every label here is made 840 by 165 twips; rows are 180 twips apart. The first column carries on
// below the five entries and NEORAGE-X, which take the rows from 1440 to 2340.
const InertLabel kInertLabels[] = {
    {"lblRage", "R.A.G.E.", 180, 2520, kEntryText},
    {"lblSparcade", "SHARK", 180, 2700, kEntryText},
    {"lblJuno", "JUNO", 180, 2880, kEntryText},
    {"lblXDragon", "XDRAGON", 180, 3060, kEntryText},
    {"", "PC-ENGINE", 1320, 1440, kCyan},
    {"", "SUPER NES", 1320, 1620, kCyan},
    {"", "NINTENDO", 1320, 1800, kCyan},
    {"", "NINT 64", 1320, 1980, kCyan},
    {"", "PSX", 1320, 2160, kCyan},
    {"", "ATARI 2600", 1320, 2340, kCyan},
    {"", "GENESIS", 1320, 2520, kCyan},
    {"", "GAMEBOY", 1320, 2700, kCyan},
    {"", "GAMEGEAR", 1320, 2880, kCyan},
    {"", "M.SYSTEM", 1320, 3060, kCyan},
    {"", "C=64", 2460, 1440, kEntryText},
    {"", "MSX", 2460, 1620, kEntryText},
    {"", "AMIGA", 2460, 1800, kEntryText},
    {"", "ATARI ST", 2460, 1980, kEntryText},
    {"", "MACINTOSH", 2460, 2160, kEntryText},
    {"", "ZX-SPECTR.", 2460, 2340, kEntryText},
    {"", "SINCL. QL", 2460, 2520, kEntryText},
    {"", "ATARI 800", 2460, 2700, kEntryText},
    {"", "APPLE II", 2460, 2880, kEntryText},
    {"", "AMST. CPC", 2460, 3060, kEntryText},
};

// How narrow the small font may be drawn, in percent of its width, to fit a text into its label.
constexpr int kNarrowestStretch = 50;
// From 100 percent, each failed try narrows the font by this step, so at most ten narrower widths
// are tried: 95, 90, and so on down to 50.
constexpr int kStretchStep = 5;

// Nine pixels high. The system may draw another family when this one is not installed.
QFont SmallFont() {
    QFont font("Small Fonts");
    font.setPixelSize(9);
    return font;
}

// The room a fitted text leaves free at either side of its label, in pixels.
constexpr int kFitMargin = 2;

// Shows the text in the small font, drawn narrower where the label is too short for it: the
// labels are sized for a font narrower than those most systems offer in its place. A text so
// fitted stays clear of the label's edges.
void ShowFitted(QLabel* label, const QString& text) {
    QFont font = SmallFont();
    // The width the text may take: the label's contents width less kFitMargin on each side.
    const int room = label->contentsRect().width() - 2 * kFitMargin;
    int stretch = 100;
    font.setStretch(stretch);
    // This stops at kNarrowestStretch even if the text is still too wide; such a text then runs
    // past the label's room. For example, in a label with 100 pixels of room, a text 120 pixels
    // wide at full width is tried at 95 and 90, and so on, until its width at some stretch
    // (roughly 80) no longer exceeds 100.
    while (stretch > kNarrowestStretch && QFontMetrics(font).horizontalAdvance(text) > room) {
        stretch -= kStretchStep;
        font.setStretch(stretch);
    }
    label->setFont(font);
    label->setText(text);
}

// Turns off background filling, so the form shows through and a highlight painted by SetOpaque
// goes away.
void SetTransparent(QLabel* label, std::uint32_t text) {
    label->setAutoFillBackground(false);
    SetForeColor(label, text);
}

void SetOpaque(QLabel* label, std::uint32_t back, std::uint32_t text) {
    SetBackColor(label, back);
    SetForeColor(label, text);
}

void SetMenuRest(QLabel* label) {
    PaintRestLook(label, ButtonLook::Link);
}

// ShowFitted runs after PlaceTwips because the fit depends on the label's contents width, which
// the placing sets.
template <class Label>
Label* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int width, int height) {
    auto* label = new Label(parent);
    if (*name)
        label->setObjectName(name);
    PlaceTwips(label, left, top, width, height);
    ShowFitted(label, text);
    return label;
}

ClickLabel* MakePicture(QWidget* parent, const char* name, const QPixmap& pixmap, int left, int top,
                        int width, int height) {
    // A picture has no text; its pixmap is scaled to fill the whole label.
    auto* picture = MakeLabel<ClickLabel>(parent, name, {}, left, top, width, height);
    picture->setPixmap(pixmap);
    picture->setScaledContents(true);
    return picture;
}

} // namespace

LauncherWindow::LauncherWindow(Installation& installation, Services& services, SectionHooks& hooks)
    : installation_(installation), own_(services, installation.told, this),
      beforeShown_(services, installation.told, nullptr), hooks_(hooks) {
    setObjectName("frmMain");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(TwipsToPx(kWidth), TwipsToPx(kHeight));
    SetBackColor(this, kFormBack);
    // Without mouse tracking, mouseMoveEvent would only arrive while a button is held. The
    // bare-form reset depends on it.
    setMouseTracking(true);
    DragsWindow(this);

    buildDecoration();
    buildEntries();
    buildMenu();
    buildStatistics();

    // The timer is only created here; load() starts it.
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    connect(timer_, &QTimer::timeout, this, &LauncherWindow::advanceBanner);
}

void LauncherWindow::buildDecoration() {
    ClickLabel* logo = MakePicture(this, "imgArvok", LogoPixmap(), 720, 120, 2115, 675);
    // Hovering the logo puts the three menu labels back at rest.
    connect(logo, &ClickLabel::mouseMoved, this, [this] {
        SetMenuRest(lblAbout_);
        SetMenuRest(lblExit_);
        SetMenuRest(lblLays_);
    });
    DragsWindow(logo);
    // Double-clicking the logo moves the launcher to top 0, left 0, and records that position in
    // twips.
    connect(logo, &ClickLabel::doubleClicked, this, [this] { setTwipsPosition(0, 0); });

    ClickLabel* bar = MakePicture(this, "Image4", BarPixmap(217, 17), 120, 1110, 3255, 255);
    // Hovering the bar just below the menu clears the highlight from the first two entries.
    connect(bar, &ClickLabel::mouseMoved, this, [this] {
        SetTransparent(entries_[Index(Emu::Mame)], kEntryText);
        SetTransparent(entries_[Index(Emu::Callus)], kEntryText);
    });
    MakePicture(this, "Image1", BarPixmap(217, 12), 120, 3285, 3255, 180);
    MakePicture(this, "Image2", BarPixmap(217, 8), 120, 6840, 3255, 120);
    MakePicture(this, "Image3", BarPixmap(217, 3), 120, 7200, 3255, 45);
    MakeLabel<QLabel>(this, "lblCredits", "Arvok - a front end for arcade emulators", 270, 7005,
                      3015, 165)
        ->setStyleSheet("color: #9494CE;");

    for (const auto& inert : kInertLabels) {
        QLabel* label =
            MakeLabel<QLabel>(this, inert.name, inert.caption, inert.left, inert.top, 840, 165);
        SetTransparent(label, inert.color);
    }

    // Starts with kBanner[0] to match bannerNumber_ = 1, so the first timer tick shows the second
    // line.
    lblMiscText_ = MakeLabel<QLabel>(this, "lblMiscText", QString::fromStdString(kBanner[0]), 750,
                                     840, 2055, 195);
    lblMiscText_->setAlignment(Qt::AlignCenter);
    SetOpaque(lblMiscText_, kBannerBack, kBannerText);

    // Its text is set in load(); the tooltip is rebuilt on each mouse move over it.
    auto* version = MakeLabel<ClickLabel>(this, "lblVersion", {}, 2520, 90, 420, 180);
    SetTransparent(version, kCyan);
    connect(version, &ClickLabel::mouseMoved, version,
            [version] { version->setToolTip(FromAnsi(" " + texts::ARVOKDATE + " ")); });
    lblVersion_ = version;

    struct Hidden {
        const char* name;
        QPixmap pixmap;
    };
    for (const Hidden& hidden :
         {Hidden{"imgUpArr", ArrowPixmap(true)}, Hidden{"imgDownArr", ArrowPixmap(false)},
          Hidden{"imgBegDrag", DragPixmap(false)}, Hidden{"imgEndDrag", DragPixmap(true)}}) {
        auto* image = new QLabel(this);
        image->setObjectName(hidden.name);
        image->setPixmap(hidden.pixmap);
        image->hide();
    }
}

void LauncherWindow::buildEntries() {
    for (Emu emu : kAllEmus) {
        const std::string name = ObjectName(emu, "lbl", "");
        // Entry i is placed at top 1440 + 180 × i: the five entries fill 1440 to 2160, and
        // NEORAGE-X follows at 2340.
        auto* entry = MakeLabel<ClickLabel>(this, name.c_str(), kEntryCaptions[Index(emu)], 180,
                                            1440 + 180 * static_cast<int>(Index(emu)), 840, 165);
        SetTransparent(entry, kEntryText);
        // The filter recolours the entry while a button is held on it (eventFilter).
        entry->installEventFilter(this);
        // The section opens with the launcher's own services, so whatever stops it opening is told
        // over the launcher.
        connect(entry, &ClickLabel::clicked, this, [this, emu] { hooks_.open(emu, own_); });
        connect(entry, &ClickLabel::mouseMoved, this, [this, emu] { highlight(emu); });
        entries_[Index(emu)] = entry;
    }
    // NEORAGE-X is not in entries_ and has no click handler. Hovering it only clears the highlight
    // from the last two entries.
    auto* neoRage = MakeLabel<ClickLabel>(this, "lblNeoRageX", "NEORAGE-X", 180, 2340, 840, 165);
    SetTransparent(neoRage, kEntryText);
    connect(neoRage, &ClickLabel::mouseMoved, this, [this] {
        SetTransparent(entries_[Index(Emu::System16)], kEntryText);
        SetTransparent(entries_[Index(Emu::M72)], kEntryText);
    });
}

void LauncherWindow::buildMenu() {
    lblExit_ = MakeLabel<ClickLabel>(this, "lblExit", "Exit", 210, 360, 375, 195);
    lblLays_ = MakeLabel<ClickLabel>(this, "lblLays", "Lays", 2940, 360, 375, 195);
    lblAbout_ = MakeLabel<ClickLabel>(this, "lblAbout", "About", 2910, 600, 435, 195);
    for (ClickLabel* label : {lblExit_, lblLays_, lblAbout_}) {
        label->setAlignment(Qt::AlignCenter);
        GiveLook(label, ButtonLook::Link);
    }
    // Exit goes through close(), so closeEvent asks before anything is saved.
    connect(lblExit_, &ClickLabel::clicked, this, &QWidget::close);
    connect(lblLays_, &ClickLabel::clicked, this, [this] { hooks_.showLayoutManager(); });
    connect(lblAbout_, &ClickLabel::clicked, this, &LauncherWindow::showAbout);
    connect(lblLays_, &ClickLabel::mouseMoved, this, [this] { SetMenuRest(lblAbout_); });
    connect(lblAbout_, &ClickLabel::mouseMoved, this, [this] { SetMenuRest(lblLays_); });
}

// The panel's title row is 195 twips high. Rows 1 to 14 hold a yellow caption and a white value,
// each 180 twips below the last: row 1 at 3735 and row 14 at 6075. The contributors' caption sits
// at kLower = 3735 + 2520 + 30 = 6285. Rows from 15 on span the full width below it: row 15 at
// 6465, row 16 at 6645.
void LauncherWindow::buildStatistics() {
    constexpr int kLeft = 270, kTop = 3540, kStep = 180, kCaptionWidth = 900;
    constexpr int kValueLeft = kLeft + kCaptionWidth, kValueWidth = 3015 - kCaptionWidth;
    // The lines start below the title line, and the last two below the contributors' caption.
    constexpr int kLines = kTop + 195, kLower = kLines + kStep * 14 + 30;
    for (int i = 0; i < kHeaderLines; ++i) {
        const HeaderLine& line = kHeaderLayout[i];
        QLabel* value = nullptr;
        // Row 0 is the panel's title; load() and showStatistics fill it through ShowFitted.
        if (i == 0) {
            value = MakeLabel<QLabel>(this, line.label, {}, kLeft, kTop, 3015, kLines - kTop);
            value->setAlignment(Qt::AlignCenter);
            SetOpaque(value, kBannerBack, kBannerText);
        } else if (i < 15) {
            int top = kLines + kStep * (i - 1);
            MakeLabel<QLabel>(this, "", line.caption, kLeft, top, kCaptionWidth, 165)
                ->setStyleSheet("color: #FFFF00;");
            value = MakeLabel<QLabel>(this, line.label, "-", kValueLeft, top, kValueWidth, 165);
            SetTransparent(value, kWhite);
        } else {
            int top = kLower + kStep * (i - 14);
            value = MakeLabel<QLabel>(this, line.label, "-", kLeft, top, 3015, 165);
            SetTransparent(value, kWhite);
        }
        statistics_[i] = value;
    }
    // This caption has no entry in statistics_, so showStatistics never changes it.
    MakeLabel<QLabel>(this, "", kContributorsCaption, kLeft, kLower, 3015, 165)
        ->setStyleSheet("color: #FFFF00;");
}

void LauncherWindow::load() {
    setWindowTitle(FromAnsi(texts::Title()));
    ShowFitted(lblVersion_, FromAnsi(texts::VERSION));
    ShowFitted(statistics_[0], FromAnsi(texts::Title()));
    // Whether this is a first run is tested before the work directories are made.
    if (IsFirstRun(installation_.DirInst))
        beforeShown_.message(texts::Welcome, MsgStyle::Information);
    MakeWorkDirectories(installation_.DirInst);
    // Placed before the start-up layout is applied, so a layout line for the launcher overrides
    // this position.
    setTwipsPosition(kStartTop, kStartLeft);
    applyStartupLayout();
    timer_->start(kBannerInterval);
}

// A layouts file that is there but cannot be read is named, once, as a settings file is.
void LauncherWindow::applyStartupLayout() {
    // The options file's state is reported first. An unreadable layouts file is then reported
    // through notices.read, which tells of each path only once until it has been read again.
    LayoutRead layout = ReadStartupLayout(installation_.DirInst);
    beforeShown_.notices.read(ArvokIniPath(installation_.DirInst), layout.optionsFile);
    if (layout.stop == LayoutStop::Unreadable)
        beforeShown_.notices.read(LayoutsDatPath(installation_.DirInst),
                                  settings_io::FileState::Unreadable);
    // Any section of the layout that cannot open is told of through beforeShown_, since the
    // launcher is not yet on screen.
    applyLayout(layout.placements, beforeShown_);
}

void LauncherWindow::applyLayout(const std::vector<Placement>& placements, Dialogs& asking) {
    for (const Placement& p : placements) {
        // A placement without a section is the launcher's own line; only its top and left are
        // used.
        if (!p.section) {
            setTwipsPosition(p.top, p.left);
            continue;
        }
        // A section that is already open is not reopened; it is only moved and sized.
        if (!sectionOpen(*p.section))
            hooks_.open(*p.section, asking);
        hooks_.place(*p.section, p.top, p.left, p.width, p.height);
    }
}

int LauncherWindow::twipsTop() const {
    // Returns the stored twips while the window still sits at the pixel position those twips map
    // to. Otherwise the current pixels are converted, which may round. For example, after
    // setTwipsPosition(400, 500), twipsTop() gives back exactly 400 until the window is moved.
    return TwipsToPx(top_) == y() ? top_ : PxToTwips(y());
}

int LauncherWindow::twipsLeft() const {
    return TwipsToPx(left_) == x() ? left_ : PxToTwips(x());
}

void LauncherWindow::setTwipsPosition(int top, int left) {
    // Stored before the move, so twipsTop and twipsLeft can compare the result against them.
    top_ = top;
    left_ = left;
    SetTwipsPos(this, top, left);
}

void LauncherWindow::highlight(Emu emu) {
    for (Emu other : kAllEmus)
        if (other != emu)
            SetTransparent(entries_[Index(other)], kEntryText);
    // Every other entry is put back at rest first, so only one entry is highlighted at a time.
    SetOpaque(entries_[Index(emu)], kHighlightBack, kWhite);
    // The data file is read again on each mouse move over the entry.
    showStatistics(emu);
}

void LauncherWindow::showStatistics(Emu emu) {
    HeaderBlock block = ReadHeaderBlock(installation_.data.dataFilePath(emu));
    ShowFitted(statistics_[0], FromAnsi(block.values[0]));
    // The values keep the panel's font; one longer than its label is cut at the label's edge.
    for (int i = 1; i < kHeaderLines; ++i)
        statistics_[i]->setText(FromAnsi(block.values[i]));
}

void LauncherWindow::advanceBanner() {
    // bannerNumber_ runs from 1 to 6. From 6, 6 % 6 + 1 = 1 shows kBanner[0]; from 1, it becomes 2
    // and shows kBanner[1].
    bannerNumber_ = bannerNumber_ % static_cast<int>(kBanner.size()) + 1;
    ShowFitted(lblMiscText_, QString::fromStdString(kBanner[bannerNumber_ - 1]));
}

void LauncherWindow::showAbout() {
    // Modal: the launcher waits here until the About box is closed.
    AboutDialog about(this);
    about.exec();
}

void LauncherWindow::mouseMoveEvent(QMouseEvent* event) {
    // Only moves over the bare form, with no child under the pointer, reset the labels.
    if (childAt(event->position().toPoint()))
        return;
    // The favourites are only reset once a section has been opened, that is, once the tag is no
    // longer "HIDE".
    if (currentTag_ != "HIDE")
        hooks_.restClearFavourites();
    SetMenuRest(lblLays_);
    SetMenuRest(lblExit_);
    SetMenuRest(lblAbout_);
    for (ClickLabel* entry : entries_)
        SetTransparent(entry, kEntryText);
}

void LauncherWindow::restMenuLabels() {
    SetMenuRest(lblLays_);
    SetMenuRest(lblAbout_);
}

// Watches the five entries.
bool LauncherWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the entries install this filter (buildEntries), so the cast holds.
    auto* entry = static_cast<QLabel*>(watched);
    if (event->type() == QEvent::MouseButtonPress)
        SetForeColor(entry, kYellow);
    if (event->type() == QEvent::MouseButtonRelease)
        SetTransparent(entry, kEntryText);
    // The event is passed on, not consumed, so the entry still emits its click.
    return QWidget::eventFilter(watched, event);
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    // Anything but Yes, a closed box included, keeps the window open.
    if (own_.message(kQuitQuestion, MsgStyle::WarningYesNo) != Answer::Yes) {
        event->ignore();
        return;
    }
    event->accept();
    quit();
}

void LauncherWindow::quit() {
    // Sections are saved before the loop ends, while their windows still exist.
    saveOpenSections();
    // Ends the event loop without closing the other windows, whose own closing would save again.
    QCoreApplication::exit(0);
}

void LauncherWindow::saveOpenSections() {
    // Saved in the order of kAllEmus; closed sections are skipped.
    for (Emu emu : kAllEmus)
        if (sectionOpen(emu))
            hooks_.saveForQuit(emu);
}

} // namespace arvok
