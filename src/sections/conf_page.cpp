/*
 * Builds a section window's configuration page and keeps it in step with the section's settings
 * file. The constructor places each control in twips, in Tab order, and wires the browse links to
 * the folder and program pickers. load fills the controls from an EmulatorCfg and store copies
 * them back into one. A folder or program taken from a picker is first checked against what the
 * settings file can hold, and the file is then saved through the callback the window gave. Edits
 * to the ROM path go straight into the installation's settings.
 */
#include "sections/conf_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "catalogue/rom_scan.h"
#include "platform/dialogs.h"
#include "platform/path.h"
#include "platform/qt/ansi.h"
#include "platform/qt/click_label.h"
#include "platform/qt/controls.h"
#include "sections/section_design.h"
#include "sections/section_widgets.h"
#include "sections/slide_show.h"
#include "sections/snapshot_files.h"
#include "settings/emulator_cfg.h"
#include "shell/installation.h"
#include "shell/services.h"

namespace arvok {

namespace {

// The page's controls, each built by the function of its kind with the text as that kind takes
// it: a caption as Latin-1, a design path as a text of the code page, a hidden path as the
// settings file stores it, a label button's caption as UTF-8. Places are in twips, on the page or
// in the frame that is the control's parent.
QLabel* Caption(QWidget* in, const std::string& name, const char* text, int l, int t, int w,
                int h) {
    return MakeLabel(in, name.c_str(), QString::fromLatin1(text), l, t, w, h);
}
// A label that shows a value unseen.
QLabel* HiddenValue(QWidget* in, const std::string& name) {
    // A label with no text and no size, hidden at once; setEmulatorDir keeps its text equal to
    // emuDir_.
    QLabel* label = MakeLabel(in, name.c_str(), {}, 0, 0, 0, 0);
    label->hide();
    return label;
}
// Whether the whole text of "edit" shows between its margins.
bool ShowsWhole(const QLineEdit* edit) {
    // The style option is filled as the line edit itself would fill it, so the style returns the
    // same contents rectangle the edit paints its text into.
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->rect();
    // The frame width counts only when the edit draws a frame.
    frame.lineWidth = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit)
                          : 0;
    // The text box keeps a margin of two pixels on either side of its text.
    const QRect text = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &frame, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 0, -2, 0);
    // The comparison is strict: a text exactly as wide as the space left counts as not shown
    // whole, so a tooltip appears.
    return edit->fontMetrics().horizontalAdvance(edit->text()) < text.width();
}

// A path that does not fit its field shows whole in a tooltip while the pointer rests on the
// field; one that fits shows none.
class WholePathTip : public QObject {
public:
    using QObject::QObject;

protected:
    // Events other than tooltips pass on untouched. A tooltip event is always consumed, so the
    // field's own tooltip never shows, only the whole path or nothing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        // The cast holds because PathEdit installs this filter on line edits alone.
        auto* edit = static_cast<QLineEdit*>(watched);
        if (ShowsWhole(edit))
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), edit->text(), edit);
        return true;
    }
};

QLineEdit* TextBox(QWidget* in, const std::string& name, const std::string& text, int l, int t,
                   int w, int h) {
    return Placed(new QLineEdit(FromAnsi(text), in), name.c_str(), l, t, w, h);
}
QLineEdit* PathEdit(QWidget* in, const std::string& name, const std::string& text, int l, int t,
                    int w, int h) {
    QLineEdit* edit = TextBox(in, name, text, l, t, w, h);
    // The filter's parent is the edit, so it is deleted along with the edit.
    edit->installEventFilter(new WholePathTip(edit));
    return edit;
}
// A read-only text box that names the folder beside it.
QLineEdit* NameTag(QWidget* in, const std::string& name, const char* text, int l, int t, int w,
                   int h) {
    QLineEdit* tag = TextBox(in, name, text, l, t, w, h);
    tag->setReadOnly(true);
    return tag;
}
ClickLabel* Link(QWidget* in, const std::string& name, const char* caption, const char* tip, int l,
                 int t, int w, int h) {
    ClickLabel* link =
        MakeButton(in, name.c_str(), QString::fromUtf8(caption), ButtonLook::Link, l, t, w, h);
    link->setToolTip(QString::fromLatin1(tip));
    return link;
}
QGroupBox* Frame(QWidget* in, const std::string& name, const char* caption, int l, int t, int w,
                 int h) {
    return Placed(new QGroupBox(QString::fromLatin1(caption), in), name.c_str(), l, t, w, h);
}
QRadioButton* Option(QWidget* in, const std::string& name, const char* caption, int l, int t) {
    // Every option is 1600 by 200 twips; only its place in the frame varies.
    return Placed(new QRadioButton(QString::fromLatin1(caption), in), name.c_str(), l, t, 1600,
                  200);
}
QCheckBox* Check(QWidget* in, const std::string& name, const char* caption, int t) {
    // Every check box sits 120 twips from the frame's left edge and is 1500 by 200 twips.
    return Placed(new QCheckBox(QString::fromLatin1(caption), in), name.c_str(), 120, t, 1500, 200);
}

} // namespace

// The controls are built in the order of the Tab key. A section with a second ROM folder shows
// "DEF" and "ALT" left of its two ROM paths, built after the first path and its button, and the
// controls below them stand lower by the height of the second path's row.
ConfPage::ConfPage(Emu emu, Installation& installation, WindowServices& own, QWidget* window,
                   std::function<void(int)> delayChosen, std::function<void()> saveSettingsFile)
    : QWidget(window), emu_(emu), installation_(installation), own_(own),
      delayChosen_(std::move(delayChosen)), saveSettingsFile_(std::move(saveSettingsFile)) {
    const std::string base = Section(emu).baseName;
    PlacePage(this, "pic" + base + "Conf");
    const ConfDesign& c = Design(emu).conf;
    const bool alt = Section(emu).hasAltRomPath;
    // With a second ROM folder the ROM fields start at 510 and are 3000 + 60 - 510 = 2550 twips
    // wide. They therefore end at 3060, like the single-folder field that starts at 60 and is 3000
    // wide.
    const int romLeft = alt ? 510 : 60;
    // The extra drop for the second path's row: the snapshot caption, for example, moves from 1110
    // to 1110 + 345 = 1455.
    const int low = alt ? 345 : 0;
    constexpr int kRow = 255, kEdit = 3000, kButton = 3120, kButtonWidth = 675;
    constexpr const char* kRomTip = " Choose Default rom directory ";
    // Connecting with the page as context ends the connection when the page is destroyed.
    auto onClick = [this](ClickLabel* link, auto action) {
        connect(link, &ClickLabel::clicked, this, action);
    };

    Caption(this, c.exeCaptionName, c.exeCaption, 60, 45, kEdit, kPageRow);
    exePath_ = PathEdit(this, "txtOpt" + base + "ExePath", c.exePath, 60, 255, kEdit, kRow);
    onClick(Link(this, "cmdSfoglia", "Browse", " Choose emulator executable ", kButton, 255,
                 kButtonWidth, kRow),
            [this] { openProgramPicker(true); });
    emuDirLabel_ = HiddenValue(this, "lblOpt" + base + "Hide");
    setEmulatorDir(c.emuDir);
    Caption(this, "Label22", c.romCaption, 60, 600, kEdit, kPageRow);
    romPath_ = PathEdit(this, "txtOpt" + base + "RomPath", c.romPath, romLeft, 810,
                        kEdit + 60 - romLeft, kRow);
    onClick(Link(this, "cmdSelDir", c.romButtonCaption, kRomTip, kButton, 810, kButtonWidth, kRow),
            [this] { browseFolder(romPath_, StoredPath::RomFolder, "ROM"); });
    // Every change, whether typed, loaded or picked, is written into the section's slot of
    // settings.RomDir before the listener set by whenRomPathChanges runs.
    connect(romPath_, &QLineEdit::textChanged, this, [this] {
        installation_.settings.RomDir[Index(emu_)] = romPath();
        if (romPathChanged_)
            romPathChanged_();
    });
    if (alt) {
        // The DEF and ALT tags fill the 420 twips left free by moving the ROM fields to 510.
        NameTag(this, "Text2", "DEF", 60, 810, 420, kRow);
        NameTag(this, "Text3", "ALT", 60, 1110, 420, kRow);
        // The second path starts as the design's ROM path with "\Alt" appended.
        romPathAlt_ =
            PathEdit(this, "txtOpt" + base + "RomPathAlt", c.romPath + std::string("\\Alt"),
                     romLeft, 1110, kEdit + 60 - romLeft, kRow);
        onClick(Link(this, "cmdSelDirAlt", "B.ALT", kRomTip, kButton, 1110, kButtonWidth, kRow),
                [this] { browseFolder(romPathAlt_, StoredPath::AltRomFolder, "ROMALT"); });
    }
    Caption(this, "Label20", c.snapCaption, 60, 1110 + low, kEdit, kPageRow);
    snapPath_ = PathEdit(this, "txtOpt" + base + "Snap", c.snapPath, 60, 1320 + low, kEdit, kRow);
    onClick(Link(this, "cmdDirSnap", "Browse", " Choose the snapshots directory ", kButton,
                 1320 + low, kButtonWidth, kRow),
            [this] { browseFolder(snapPath_, StoredPath::SnapFolder, "SNAP"); });
    QGroupBox* formats = Frame(this, "Frame1", "Snaps Format", 60, 1710 + low, 1830, 900);
    snapGif_ = Option(formats, "optSnapGIF", "GIF", 120, 240);
    snapJpg_ = Option(formats, "optSnapJPG", "JPG", 120, 450);
    snapBmp_ = Option(formats, "optSnapBMP", "BMP", 120, 660);
    if (Section(emu).hasScan) {
        QGroupBox* scan = Frame(this, "Frame2", c.scanFrameCaption, 1965, 1710 + low, 1830, 900);
        if (alt) {
            // Splitted is kept in no field; scanNow only asks whether Merged is checked, and the
            // two options are exclusive within their frame.
            Option(scan, "optSplitted", "Splitted", 120, 240);
            merged_ = Option(scan, "optMerged", "Merged", 120, 450);
        }
        onClick(Link(scan, "lblScanNow", "Scan now!", " Scan Rom directory ", 120, 660, 1590, 195),
                [this] { scanNow(); });
    }
    QGroupBox* slides = Frame(this, "Frame3", "Slideshow", 60, 2670 + low, 3735, 780);
    noSlide_ = Check(slides, "chk" + base + "NoSlide", "Disable", 240);
    showCounter_ = Check(slides, "chk" + base + "ShowCounter", "Show Counter", 480);
    slideDelay_ = Placed(new QComboBox(slides), "cboSlideShowTimer", 1800, 300, 1755, 285);

    // These defaults stand until load finds a format or the settings file is read.
    snapGif_->setChecked(true);
    if (merged_)
        merged_->setChecked(true);
    for (const char* item : kSlideDelayItems)
        slideDelay_->addItem(QString::fromLatin1(item));
    connect(noSlide_, &QCheckBox::clicked, this, &ConfPage::onNoSlideClicked);
    // activated fires only on a user's choice; load calls the handler itself through
    // SetIndexAndRun.
    connect(slideDelay_, &QComboBox::activated, this, &ConfPage::onSlideDelayChosen);
}

std::string ConfPage::exePath() const {
    return ToPath(exePath_->text());
}

std::string ConfPage::emulatorDir() const {
    return emuDir_;
}

void ConfPage::setEmulatorDir(const std::string& dir) {
    emuDir_ = dir;
    emuDirLabel_->setText(FromPath(dir));
}

std::string ConfPage::romPath() const {
    return ToPath(romPath_->text());
}

std::string ConfPage::altRomPath() const {
    return romPathAlt_ ? ToPath(romPathAlt_->text()) : std::string();
}

std::string ConfPage::snapPath() const {
    return ToPath(snapPath_->text());
}

QString ConfPage::romPathText() const {
    return romPath_->text();
}

void ConfPage::whenRomPathChanges(std::function<void()> changed) {
    romPathChanged_ = std::move(changed);
}

void ConfPage::snapOptions(SnapOptions& options) const {
    options.extension =
        SnapExtension(snapGif_->isChecked(), snapJpg_->isChecked(), snapBmp_->isChecked());
    options.noSlide = noSlide_->isChecked();
    options.showCounter = showCounter_->isChecked();
}

void ConfPage::load(const EmulatorCfg& cfg) {
    // When the settings file could not be read, every control keeps the design's value.
    if (cfg.read) {
        SetTextShowingStart(exePath_, FromPath(cfg.exePath));
        setEmulatorDir(cfg.emuDir);
        SetTextShowingStart(romPath_, FromPath(cfg.romPath));
        if (romPathAlt_)
            SetTextShowingStart(romPathAlt_, FromPath(cfg.altRomPath));
        SetTextShowingStart(snapPath_, FromPath(cfg.snapPath));
        // A format other than these three leaves the option checked so far unchanged.
        if (cfg.snapFormat == "GIF")
            snapGif_->setChecked(true);
        else if (cfg.snapFormat == "JPG")
            snapJpg_->setChecked(true);
        else if (cfg.snapFormat == "BMP")
            snapBmp_->setChecked(true);
        // Running the handler also greys out the counter and the delay when slides are disabled.
        SetCheckedAndRun(noSlide_, cfg.noSlide, [this] { onNoSlideClicked(); });
        showCounter_->setChecked(cfg.showCounter);
    }
    SetIndexAndRun(slideDelay_, cfg.slideDelayIndex, [this] { onSlideDelayChosen(); });
}

void ConfPage::store(EmulatorCfg& cfg) const {
    cfg.exePath = exePath();
    cfg.emuDir = emulatorDir();
    cfg.romPath = romPath();
    cfg.altRomPath = altRomPath();
    cfg.snapPath = snapPath();
    // If no option is checked, the format is stored as an empty string.
    cfg.snapFormat = snapGif_->isChecked()   ? "GIF"
                     : snapJpg_->isChecked() ? "JPG"
                     : snapBmp_->isChecked() ? "BMP"
                                             : "";
    cfg.noSlide = noSlide_->isChecked();
    cfg.showCounter = showCounter_->isChecked();
    cfg.slideDelayIndex = slideDelay_->currentIndex();
}

void ConfPage::onNoSlideClicked() {
    const bool disabled = noSlide_->isChecked();
    // Disabling the slide show unchecks the counter; enabling it again leaves the counter
    // unchecked.
    if (disabled)
        showCounter_->setChecked(false);
    showCounter_->setEnabled(!disabled);
    slideDelay_->setEnabled(!disabled);
}

void ConfPage::onSlideDelayChosen() {
    // An index for which SlideDelayMs gives no value does not reach delayChosen_.
    if (std::optional<int> ms = SlideDelayMs(slideDelay_->currentIndex()))
        delayChosen_(*ms);
}

// A folder or program chosen for the settings file that the file cannot hold is refused, and the
// field keeps its text; the file is saved all the same.
namespace {

bool Fits(Notices& notices, StoredPath which, const std::string& value) {
    // Refused paths are reported through the notices with the added sentence; the caller leaves
    // the field unchanged.
    std::optional<settings_io::CannotKeep> problem = PathProblem(which, value);
    if (problem)
        notices.cannotKeep(*problem, "It was not chosen.");
    return !problem;
}

} // namespace

void ConfPage::browseFolder(QLineEdit* edit, StoredPath which, const char* tagSuffix) {
    // The snapshot folder picker lists files of the chosen format; the ROM pickers list zip
    // archives.
    const std::string pattern =
        which == StoredPath::SnapFolder
            ? SnapPattern(snapGif_->isChecked(), snapJpg_->isChecked(), snapBmp_->isChecked())
            : "*.zip";
    std::string start = ToPath(edit->text());
    const char* fallback = Design(emu_).romPickerFallback;
    // Only the first ROM folder uses the design's fallback, and only when the field does not name
    // an existing directory; the fallback is resolved against the emulator's folder.
    if (which == StoredPath::RomFolder && fallback && !IsDirectory(start))
        start = ResolveName(emulatorDir(), fallback);
    std::optional<std::string> folder = own_.chooseFolder(
        {Section(emu_).tag + std::string(tagSuffix), pattern, "Choose Directory", start});
    // A cancelled picker changes nothing and does not save.
    if (!folder)
        return;
    if (Fits(own_.notices, which, *folder))
        SetTextShowingStart(edit, FromPath(*folder));
    // The file is saved even when the choice was refused.
    saveSettingsFile_();
}

void ConfPage::openProgramPicker(bool modal) {
    ProgramPickerRequest request;
    request.tag = Section(emu_).tag;
    request.startDir = DirName(exePath());
    // The non-modal picker returns at once; takeProgram runs when a program is picked later, so
    // the page must still exist then.
    if (!modal)
        own_.chooseProgramLater(request,
                                [this](const PickedProgram& picked) { takeProgram(picked); });
    else if (std::optional<PickedProgram> picked = own_.chooseProgram(request))
        takeProgram(*picked);
}

void ConfPage::takeProgram(const PickedProgram& picked) {
    // The emulator's folder becomes the picked folder only when the joined program path is
    // accepted.
    const std::string program = JoinPath(picked.folder, picked.file);
    if (Fits(own_.notices, StoredPath::Program, program)) {
        SetTextShowingStart(exePath_, FromPath(program));
        setEmulatorDir(picked.folder);
    }
    saveSettingsFile_();
}

void ConfPage::scanNow() {
    ScanRequest request;
    request.romPath = romPath();
    request.altRomPath = altRomPath();
    // Sections without a second ROM folder have no Merged option and always scan as not merged.
    request.merged = merged_ && merged_->isChecked();
    own_.notices.scanned(emu_, request, ScanRoms(installation_.data, emu_, request));
}

} // namespace arvok
