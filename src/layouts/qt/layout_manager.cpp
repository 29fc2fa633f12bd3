/*
 * Builds the layout manager and carries out its buttons; layouts.dat supplies the layout names and
 * each layout's window lines, and arvok.ini supplies the on-top, autoload and default-layout
 * options. The two combos hold the same names in the same order, and each item keeps the whole
 * name as its data, so one index serves both. load runs once after construction.
 * LayoutManagerWindow makes the manager when it is first shown, and the manager is deleted when
 * closed, so the next show builds and loads a fresh one. Each add, remove or save writes
 * layouts.dat at once; Close writes arvok.ini only when both files could be read.
 */
#include "layouts/qt/layout_manager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "layouts/qt/name_dialog.h"
#include "platform/qt/ansi.h"
#include "platform/qt/controls.h"
#include "platform/qt/geometry.h"
#include "platform/qt/stay_on_top.h"
#include "platform/text_file.h"
#include "sections/open_section.h"
#include "sections/section_window.h"
#include "settings/layout_files.h"
#include "shell/forms.h"

namespace arvok {

namespace {

// Sets the object name and hands the same widget back, so each widget is created and named in one
// expression.
template <class Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

// The widget has no parent and is deleted on close. It is fixed at its size hint only after build,
// because the hint depends on the children. It is then centred on the primary screen's free area
// when a screen exists.
LayoutManager::LayoutManager(Forms& forms, SectionWindows& sections)
    : QWidget(nullptr, Qt::Window), forms_(forms), sections_(sections),
      own_(forms.services, forms.installation.told, this) {
    setObjectName("frmOptions");
    setWindowTitle(QStringLiteral("Arvok - Layouts Manager"));
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    setFixedSize(sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void LayoutManager::build() {
    cboListaLayout_ = Named(new QComboBox, "cboListaLayout");
    lstEmulatori_ = Named(new QListWidget, "lstEmulatori");
    lstEmulatoriSize_ = Named(new QListWidget, "lstEmulatoriSize");
    for (QListWidget* list : {lstEmulatori_, lstEmulatoriSize_}) {
        NoSidewaysScroll(list);
        // Width is twice the advance of "SYSTEM16" and height is five text lines plus 8 pixels;
        // e.g. an advance of 60 and a line height of 15 give 120 by 83.
        list->setFixedSize(list->fontMetrics().horizontalAdvance(QStringLiteral("SYSTEM16")) * 2,
                           list->fontMetrics().height() * 5 + 8);
        list->setSelectionMode(QAbstractItemView::NoSelection);
    }
    auto* cmdAdd = Named(new QPushButton(QStringLiteral("Add")), "cmdAdd");
    auto* cmdRemove = Named(new QPushButton(QStringLiteral("Remove")), "cmdRemove");
    auto* cmdRename = Named(new QPushButton(QStringLiteral("Rename")), "cmdRename");
    auto* cmdLoad = Named(new QPushButton(QStringLiteral("Load")), "cmdLoadLayout");
    auto* cmdSave = Named(new QPushButton(QStringLiteral("Save")), "cmdSaveLayout");
    chkAlwaysOnTop_ = Named(new QCheckBox(QStringLiteral("Always on top")), "chkAlwaysOnTop");
    chkEnableAutoload_ =
        Named(new QCheckBox(QStringLiteral("Enable Autoload on Stratup")), "chkEnableAutoload");
    auto* label1 = Named(new QLabel(QStringLiteral("Load")), "Label1");
    cboListaLayout2_ = Named(new QComboBox, "cboListaLayout2");
    // The default-layout combo is usable only while autoload is checked; applyAutoload turns it on
    // and off.
    cboListaLayout2_->setEnabled(false);
    auto* cmdOk = Named(new QPushButton(QStringLiteral("Close")), "cmdOk");

    auto* layouts = new QGroupBox(QStringLiteral("Multiple Layouts"));
    auto* layoutsGrid = new QGridLayout(layouts);
    layoutsGrid->addWidget(cboListaLayout_, 0, 0, 1, 2);
    layoutsGrid->addWidget(lstEmulatori_, 1, 0);
    layoutsGrid->addWidget(lstEmulatoriSize_, 1, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmdAdd, cmdRename, cmdRemove, cmdSave, cmdLoad})
        buttons->addWidget(button);
    buttons->addStretch();
    layoutsGrid->addLayout(buttons, 0, 2, 2, 1);

    auto* defaults = new QGroupBox(QStringLiteral("Default layout"));
    auto* defaultsGrid = new QGridLayout(defaults);
    defaultsGrid->addWidget(chkEnableAutoload_, 0, 0, 1, 2);
    defaultsGrid->addWidget(label1, 1, 0);
    defaultsGrid->addWidget(cboListaLayout2_, 1, 1);
    defaultsGrid->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(layouts);
    layout->addWidget(chkAlwaysOnTop_);
    layout->addWidget(defaults);
    layout->addLayout(bottom);

    // activated fires only on a user's choice, so code that selects a layout goes through
    // selectLayout to refresh the lists.
    connect(cboListaLayout_, &QComboBox::activated, this, &LayoutManager::showLayout);
    connect(chkAlwaysOnTop_, &QCheckBox::clicked, this, &LayoutManager::applyAlwaysOnTop);
    connect(chkEnableAutoload_, &QCheckBox::clicked, this, &LayoutManager::applyAutoload);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { openNameDialog(false); });
    // Renaming needs a selected layout; adding does not.
    connect(cmdRename, &QPushButton::clicked, this, [this] {
        if (!currentName().empty())
            openNameDialog(true);
    });
    connect(cmdRemove, &QPushButton::clicked, this, &LayoutManager::removeLayout);
    connect(cmdSave, &QPushButton::clicked, this, &LayoutManager::saveLayout);
    connect(cmdLoad, &QPushButton::clicked, this, &LayoutManager::loadLayout);
    connect(cmdOk, &QPushButton::clicked, this, &LayoutManager::closeManager);
}

std::string LayoutManager::layoutsPath() const {
    return LayoutsDatPath(forms_.installation.DirInst);
}

std::string LayoutManager::currentName() const {
    return NameAt(cboListaLayout_, cboListaLayout_->currentIndex());
}

// The data holds the whole name as bytes, while the shown text may be cut.
std::string LayoutManager::NameAt(const QComboBox* box, int index) {
    return index < 0 ? std::string() : box->itemData(index).toByteArray().toStdString();
}

// findData matches the item data, so the whole name is compared and never the shown text.
int LayoutManager::IndexOf(const QComboBox* box, const std::string& name) {
    return box->findData(QByteArray::fromStdString(name));
}

void LayoutManager::load() {
    std::vector<std::string> lines;
    const settings_io::FileState layouts = settings_io::ReadSettingsLines(layoutsPath(), lines);
    own_.notices.read(layoutsPath(), layouts);
    const std::string iniPath = ArvokIniPath(forms_.installation.DirInst);
    LayoutOptionsRead options = ReadLayoutOptions(iniPath);
    own_.notices.read(iniPath, options.file);
    // optionsUnread_ later keeps closeManager from writing over arvok.ini.
    optionsUnread_ = options.file == settings_io::FileState::Unreadable;
    const std::optional<Forms::RunOptions>& ofTheRun = forms_.layoutOptionsOfTheRun;
    // When arvok.ini is unreadable, options an earlier manager stored for this run and this path
    // replace what was read.
    if (optionsUnread_ && ofTheRun && ofTheRun->path == iniPath)
        options = ofTheRun->options;
    // With no layouts.dat, nothing is listed and no option is applied.
    if (layouts == settings_io::FileState::Missing)
        return;
    layoutsUnread_ = layouts == settings_io::FileState::Unreadable;
    for (const std::string& name : LayoutNames(lines))
        appendName(name);
    // Each absent option ends the filling. Without the on-top key, autoload, the default layout
    // and the first-layout display are all skipped.
    if (!options.alwaysOnTop)
        return;
    setAlwaysOnTop(*options.alwaysOnTop);
    if (!options.autoload)
        return;
    setAutoload(*options.autoload);
    if (!options.defaultLayout)
        return;
    // An empty default name selects nothing. A named default that is not in the list returns
    // before autoload is checked and before the first layout is shown.
    if (!options.defaultLayout->empty()) {
        int index = IndexOf(cboListaLayout2_, *options.defaultLayout);
        if (index < 0)
            return;
        selectDefault(index);
    }
    // With no layouts listed, autoload is switched off and the default combo is disabled.
    if (cboListaLayout2_->count() == 0)
        setAutoload(false);
    if (cboListaLayout_->count() > 0)
        selectLayout(0);
}

void LayoutManager::appendName(const std::string& name) {
    for (QComboBox* box : {cboListaLayout_, cboListaLayout2_}) {
        // Adding to an empty combo selects the new item; putting back the kept index (-1 then)
        // undoes that without a signal.
        const int keep = box->currentIndex();
        QSignalBlocker block(box);
        box->addItem(FromAnsi(std::string(ShownLine(name))), QByteArray::fromStdString(name));
        box->setCurrentIndex(keep);
    }
}

void LayoutManager::selectLayout(int index) {
    SetIndexAndRun(cboListaLayout_, index, [this] { showLayout(); });
}

void LayoutManager::selectDefault(int index) {
    QSignalBlocker block(cboListaLayout2_);
    cboListaLayout2_->setCurrentIndex(index);
}

void LayoutManager::showLayout() {
    // Both lists are cleared together so that row n of one always matches row n of the other.
    lstEmulatori_->clear();
    lstEmulatoriSize_->clear();
    if (currentName().empty())
        return;
    // The file is read on every call, so the lists show what layouts.dat holds now.
    for (const WindowLine& line : ReadLayout(layoutsPath(), currentName()).windows) {
        lstEmulatori_->addItem(FromAnsi(std::string(ShownLine(line.tag))));
        // A size of no class leaves its row empty, so that each size stays beside its window.
        lstEmulatoriSize_->addItem(QString::fromStdString(SizeClassName(line.width, line.height)));
    }
}

void LayoutManager::applyAlwaysOnTop() {
    SetStayOnTop(this, chkAlwaysOnTop_->isChecked());
}

void LayoutManager::setAlwaysOnTop(bool on) {
    SetCheckedAndRun(chkAlwaysOnTop_, on, [this] { applyAlwaysOnTop(); });
}

void LayoutManager::setAutoload(bool on) {
    SetCheckedAndRun(chkEnableAutoload_, on, [this] { applyAutoload(); });
}

void LayoutManager::applyAutoload() {
    cboListaLayout2_->setEnabled(chkEnableAutoload_->isChecked());
}

void LayoutManager::openNameDialog(bool rename) {
    // The dialog is seen above the manager only while the manager is not kept on top.
    const bool onTop = chkAlwaysOnTop_->isChecked();
    // exec blocks until the dialog closes, so the on-top state is put back only afterwards.
    if (onTop)
        SetStayOnTop(this, false);
    LayoutNameDialog dialog(*this, forms_.services, forms_.installation.told,
                            rename ? LayoutNameDialog::Mode::Rename : LayoutNameDialog::Mode::Add);
    dialog.exec();
    if (onTop)
        SetStayOnTop(this, true);
}

void LayoutManager::removeLayout() {
    const std::string name = currentName();
    if (name.empty())
        return;
    // The default's name is read before removal, because after it the removed name is gone.
    const std::string defaultName = NameAt(cboListaLayout2_, cboListaLayout2_->currentIndex());
    const int index = cboListaLayout_->currentIndex();
    // The combos are changed only after the file was written.
    if (!own_.notices.written(layoutsPath(), RemoveLayout(layoutsPath(), name)))
        return;
    // The first combo's index is used for both, which relies on the two holding the same names in
    // the same order.
    for (QComboBox* box : {cboListaLayout_, cboListaLayout2_}) {
        QSignalBlocker block(box);
        box->removeItem(index);
    }
    if (cboListaLayout_->count() == 0) {
        selectLayout(-1);
        return;
    }
    // The item before the removed one is selected, or the new first item; e.g. removing index 2 of
    // 4 selects 1, and removing 0 selects 0.
    selectLayout(index > 0 ? index - 1 : 0);
    // A removed default moves the default to the first item. Otherwise the combo shifts its own
    // selection when an earlier item goes.
    if (defaultName == name)
        selectDefault(0);
}

void LayoutManager::saveLayout() {
    const std::string name = currentName();
    if (name.empty())
        return;
    LauncherWindow& launcher = forms_.launcher();
    // The launcher comes first, with no section and only its top and left.
    std::vector<Placement> placements{{std::nullopt, launcher.twipsTop(), launcher.twipsLeft()}};
    for (Emu emu : kAllEmus) {
        SectionWindow* window = sections_.existing(emu);
        // Only sections the launcher marks open and that have a window are stored, with top, left,
        // width and height in twips.
        if (!launcher.sectionOpen(emu) || !window)
            continue;
        TwipRect r = GetTwips(window);
        placements.push_back({emu, r.Top, r.Left, r.Width, r.Height});
    }
    own_.notices.written(layoutsPath(), StoreLayout(layoutsPath(), name, placements));
    // Re-reads the layout so the lists show what was just stored.
    showLayout();
}

void LayoutManager::loadLayout() {
    const std::string name = currentName();
    if (name.empty())
        return;
    LauncherWindow& launcher = forms_.launcher();
    for (Emu emu : kAllEmus) {
        if (!launcher.sectionOpen(emu))
            continue;
        // Every open section is closed before the layout is applied, through its window when one
        // exists, else by clearing the launcher's mark.
        if (SectionWindow* window = sections_.existing(emu))
            window->closeSection();
        else
            launcher.setSectionOpen(emu, false);
    }
    launcher.applyLayout(ReadLayout(layoutsPath(), name).placements, own_);
}

// Without the layouts the default layout's name is not known: arvok.ini then stays as it was.
// An arvok.ini that could not be read is never written over; the options then last for the run.
void LayoutManager::closeManager() {
    LayoutOptions options;
    options.alwaysOnTop = chkAlwaysOnTop_->isChecked();
    options.autoload = chkEnableAutoload_->isChecked();
    options.defaultLayout = NameAt(cboListaLayout2_, cboListaLayout2_->currentIndex());
    const std::string path = ArvokIniPath(forms_.installation.DirInst);
    // The options are kept in forms for this run, so a manager opened later reads them in load
    // instead of the unreadable file.
    if (optionsUnread_)
        forms_.layoutOptionsOfTheRun =
            Forms::RunOptions{path,
                              {options.alwaysOnTop, options.autoload, options.defaultLayout,
                               settings_io::FileState::Unreadable}};
    // If either file could not be read, the manager closes without writing arvok.ini.
    if (layoutsUnread_ || optionsUnread_) {
        close();
        return;
    }
    // A failed write leaves the manager open.
    if (!own_.notices.written(path, WriteLayoutOptions(path, options)))
        return;
    close();
}

LayoutManagerWindow::LayoutManagerWindow(Forms& forms, SectionWindows& sections)
    : forms_(forms), sections_(sections) {
    forms.hooks.showLayoutManager = [this] { show(); };
}

LayoutManagerWindow::~LayoutManagerWindow() {
    // The manager has no parent, so it is deleted here if still open; a closed one has already
    // cleared the QPointer, and deleting null does nothing.
    delete manager_.data();
}

void LayoutManagerWindow::show() {
    // manager_ is null both before the first show and after a close, so a fresh manager is built
    // and loaded. An open one is only raised and activated.
    if (!manager_) {
        manager_ = new LayoutManager(forms_, sections_);
        manager_->load();
    }
    manager_->show();
    manager_->raise();
    manager_->activateWindow();
}

} // namespace arvok
