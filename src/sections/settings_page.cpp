/*
 * Builds a section's per-game settings page from its settings table and design rows, and moves a
 * game's settings between the controls and the game-settings store. slotControls_ holds one
 * control per field slot: slot 0 is the ROM folder edit, and the rest are the table's options as
 * combo, check box or text edit. applyFields writes fields into these controls and readFields
 * reads them back in the same form. load keeps the key and a snapshot of what it filled in, and
 * save writes only when the controls differ from that snapshot. Record and Playback exclude each
 * other, enable rules tie controls to check boxes, and skip fields accept only signed digits.
 */
#include "sections/settings_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <type_traits>

#include "core/texts.h"
#include "launch/command_line.h"
#include "launch/launch_ui.h"
#include "platform/dialogs.h"
#include "platform/path.h"
#include "platform/qt/ansi.h"
#include "platform/qt/click_label.h"
#include "sections/conf_page.h"
#include "sections/section_design.h"
#include "sections/section_widgets.h"
#include "shell/installation.h"
#include "shell/services.h"

namespace arvok {

namespace {

// Height in twips of every check box; combos, text boxes and their labels are 255 high.
constexpr int kCheckHeight = 190;

const char* const kSkipMessage = "Format not valid!  \rYou must enter only 0-9 or\roptionally "
                                 "'-' for negative values";

} // namespace

// The option controls are built before the handlers and rules. addCheck is what finds record_ and
// playback_, and optionControl searches slotControls_, so both must be filled first.
SettingsPage::SettingsPage(Emu emu, Installation& installation, WindowServices& own, ConfPage& conf,
                           QWidget* window, std::function<void()> browseRomFolder,
                           std::function<void()> saveSettingsFile)
    : QWidget(window), emu_(emu), installation_(installation), own_(own), conf_(conf),
      saveSettingsFile_(std::move(saveSettingsFile)) {
    const std::string base = Section(emu).baseName;
    const SectionDesign& design = Design(emu);
    PlacePage(this, "pic" + base + "Settings");
    const GameSettingsTable& table = GameSettingsTableOf(emu_);
    romFolder_ = Placed(new QLineEdit(this), table.romPathControl.c_str(), 60, 45, 2640, 255);
    auto* browse = MakeButton(this, ("cmd" + base + "SelDir").c_str(), "Brow", ButtonLook::Folder,
                              2730, 45, 510, 255);
    browse->setToolTip(QStringLiteral(" Choose Univoque Rom Directory "));
    // The browse button runs the callback the window supplied.
    connect(browse, &ClickLabel::clicked, this, std::move(browseRomFolder));
    auto* def =
        MakeButton(this, "cmdDirRomDefault", "Def.", ButtonLook::Default, 3270, 45, 525, 255);
    def->setToolTip(QStringLiteral(" Assign default Rom Directory "));
    // "Def." puts the configuration page's ROM path in the field without saving anything.
    connect(def, &ClickLabel::clicked, this,
            [this] { SetTextShowingStart(romFolder_, conf_.romPathText()); });

    // Slot 0 is the ROM folder edit. The loops over slotControls_ start at 1 and handle it
    // separately, so a control's index here is the slot that table.option and the fields use.
    slotControls_.push_back(romFolder_);
    for (const GameOption& option : table.options)
        slotControls_.push_back(addOption(option));
    // These check boxes hold no slot. readFields never reads them, and applyFields only unchecks
    // them for settings that do not come from the game's own record.
    for (const std::string& name : table.clearedByDefaults)
        clearedByDefaults_.push_back(addCheck(name));

    // record_ and playback_ are set only if the option loops above created check boxes with those
    // names.
    if (playback_) {
        inpLabel_ = MakeLabel(this, "lblHideInp", {}, 0, 0, 0, 0);
        inpLabel_->hide();
        connect(playback_, &QCheckBox::clicked, this, &SettingsPage::onPlaybackClicked);
    }
    if (record_)
        connect(record_, &QCheckBox::clicked, this, &SettingsPage::onRecordClicked);

    // Toggling any rule's check box re-runs every rule, not just its own.
    for (const EnableRule& rule : design.enableRules) {
        auto* check = optionControl<QCheckBox>(rule.check);
        enableRules_.push_back({check, optionControl<QWidget>(rule.target)});
        connect(check, &QCheckBox::toggled, this, &SettingsPage::applyEnableRules);
    }
    if (design.gatedCombo)
        gated_ = optionControl<QComboBox>(design.gatedCombo);
    // This gives every target its starting enabled state before the first load.
    applyEnableRules();

    for (const PageLabel& note : design.settingsLabels) {
        QLabel* label = MakeLabel(this, note.name, QString::fromLatin1(note.text), note.left,
                                  note.top, note.width, note.height);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    setToolTip(QString::fromLatin1(design.settingsPageTip));
    // Whenever the configuration page's ROM path changes, followSectionRomFolder decides whether
    // this page's folder moves with it.
    conf_.whenRomPathChanges([this] { followSectionRomFolder(); });

    auto* all = MakeButton(this, "cmdApplytoAll", "All", ButtonLook::Alert, 3195, 3660, 600, 180);
    all->setToolTip(QString::fromLatin1(design.applyAllTip));
    connect(all, &ClickLabel::clicked, this, &SettingsPage::applyToAll);
}

SettingsPage::OptionControl SettingsPage::addOption(const GameOption& option) {
    // Any kind other than Check or Combo becomes a text edit validated by onSkipEdited. Combo
    // items come from the table, converted from ANSI.
    if (option.kind == OptionKind::Check)
        return addCheck(option.control);
    if (option.kind == OptionKind::Combo) {
        auto* combo = new QComboBox(this);
        for (const std::string& item : option.items)
            combo->addItem(FromAnsi(item));
        placeLabelled(combo, option.control);
        return combo;
    }
    auto* edit = new QLineEdit(this);
    const SettingControl* row = placeLabelled(edit, option.control);
    // Without a design row, the refusal message has an empty title.
    const char* refusalTitle = row ? row->refusalTitle : "";
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit, refusalTitle] { onSkipEdited(edit, refusalTitle); });
    return edit;
}

// A combo or text box has its caption on a label beside it.
const SettingControl* SettingsPage::placeLabelled(QWidget* control, const std::string& name) {
    const SettingControl* row = place(control, name, 255);
    // The label is made when its name or its caption is non-empty (the first character is tested),
    // and it is always 255 high.
    if (row && (*row->labelName || *row->caption)) {
        QLabel* label = MakeLabel(this, row->labelName, QString::fromLatin1(row->caption),
                                  row->labelLeft, row->top, row->labelWidth, 255);
        label->setToolTip(QString::fromLatin1(row->labelTip));
    }
    return row;
}

// Record and Playback are known by their names.
QCheckBox* SettingsPage::addCheck(const std::string& name) {
    auto* check = new QCheckBox(this);
    // A check box with no design row gets no caption.
    if (const SettingControl* row = place(check, name, kCheckHeight))
        check->setText(QString::fromLatin1(row->caption));
    if (name == ObjectName(emu_, "chk", "Record"))
        record_ = check;
    else if (name == ObjectName(emu_, "chk", "Playback"))
        playback_ = check;
    return check;
}

// Every control stands where its design row puts it, with its tooltip; the row, or nullptr when
// the design has none for it.
const SettingControl* SettingsPage::place(QWidget* control, const std::string& name, int height) {
    // The first row with a matching name wins. A control with no row keeps its object name but
    // gets no geometry or tooltip.
    control->setObjectName(QString::fromStdString(name));
    for (const SettingControl& row : Design(emu_).settings)
        if (name == row.name) {
            PlaceTwips(control, row.left, row.top, row.width, height);
            control->setToolTip(QString::fromLatin1(row.tip));
            return &row;
        }
    return nullptr;
}

// Returns the control of the first option slot whose control name equals "name", typed as W only
// when that control derives from W. For example, optionControl<QWidget> accepts any of the three
// kinds, while optionControl<QCheckBox> on a combo slot gives nullptr. An unknown name also gives
// nullptr.
template <class W> W* SettingsPage::optionControl(const char* name) const {
    const GameSettingsTable& table = GameSettingsTableOf(emu_);
    for (size_t slot = 1; slot < slotControls_.size(); ++slot)
        if (table.option(slot).control == name)
            return std::visit(
                [](auto* control) -> W* {
                    if constexpr (std::is_base_of_v<W, std::remove_pointer_t<decltype(control)>>)
                        return control;
                    else
                        return nullptr;
                },
                slotControls_[slot]);
    return nullptr;
}

// Each rule's control is enabled exactly while its check box is checked.
void SettingsPage::applyEnableRules() {
    for (const auto& [check, target] : enableRules_)
        target->setEnabled(check->isChecked());
}

void SettingsPage::setDefaults() {
    const SettingsFiles& files = installation_.settings;
    // The field is filled first so the defaults' ROM path slot takes the folder as shown, read
    // back through ToPath. Applying as GameRecord leaves the cleared-by-defaults boxes untouched.
    SetTextShowingStart(romFolder_,
                        FromPath(Design(emu_).romDirFallback ? DefaultRomFolder(files, emu_)
                                                             : files.RomDir[Index(emu_)]));
    SettingsFields defaults = BuiltInDefaults(files, emu_);
    defaults[kRomPathSlot] = romFolder();
    applyFields(defaults, SettingsSource::GameRecord);
}

// Picks what a programmatic change of "control" must set off. Record and Playback run their
// exclusion, a rule's check box re-runs the rules, and anything else gets an empty handler.
Handler SettingsPage::handlerOf(QWidget* control) {
    if (control && control == record_)
        return [this] { onRecordClicked(); };
    if (control && control == playback_)
        return [this] { onPlaybackClicked(); };
    for (const auto& rule : enableRules_)
        if (control == rule.first)
            return [this] { applyEnableRules(); };
    return {};
}

void SettingsPage::applyFields(const SettingsFields& fields, SettingsSource source) {
    // The cleared-by-defaults boxes are cleared before the slots are applied, and only when the
    // settings do not come from the game's own record.
    if (source != SettingsSource::GameRecord)
        for (QCheckBox* check : clearedByDefaults_)
            SetCheckedAndRun(check, false, handlerOf(check));
    SetTextShowingStart(romFolder_, FromPath(fields[kRomPathSlot]));
    for (size_t slot = 1; slot < slotControls_.size(); ++slot) {
        const OptionControl& control = slotControls_[slot];
        // Each slot's field is decoded by the control's kind: a combo index, a check flag or ANSI
        // text. The ...AndRun setters get that control's handler.
        if (auto* combo = std::get_if<QComboBox*>(&control))
            SetIndexAndRun(*combo, Index(fields, slot), handlerOf(*combo));
        else if (auto* check = std::get_if<QCheckBox*>(&control))
            SetCheckedAndRun(*check, Checked(fields, slot), handlerOf(*check));
        else
            std::get<QLineEdit*>(control)->setText(FromAnsi(Text(fields, slot)));
    }
}

SettingsFields SettingsPage::readFields() const {
    // This mirrors applyFields so a read right after an apply equals the snapshot. A combo index
    // is stored as decimal text (index 2 as "2"), a check as "1" or "0", and text edits are
    // converted to ANSI.
    SettingsFields fields;
    fields[kRomPathSlot] = romFolder();
    for (size_t slot = 1; slot < slotControls_.size(); ++slot) {
        const OptionControl& control = slotControls_[slot];
        if (auto* combo = std::get_if<QComboBox*>(&control))
            fields[slot] = std::to_string((*combo)->currentIndex());
        else if (auto* check = std::get_if<QCheckBox*>(&control))
            fields[slot] = (*check)->isChecked() ? "1" : "0";
        else
            fields[slot] = ToAnsi(std::get<QLineEdit*>(control)->text());
    }
    return fields;
}

SettingsSource SettingsPage::load(const std::string& key) {
    GameLoad loaded = installation_.gameSettings.load(emu_, key);
    // The notices learn how the read went, and the key is kept for save. The snapshot marks the
    // page as following the section's ROM folder only when the settings are built-in.
    own_.notices.read(loaded.path, loaded.file);
    loadedKey_ = key;
    applyFields(loaded.fields, loaded.source);
    filledIn(loaded.source == SettingsSource::BuiltIn);
    return loaded.source;
}

void SettingsPage::loadShown(const std::string& key) {
    const SettingsSource source = load(key);
    // A record with an empty ROM folder shows the configuration page's path instead. The snapshot
    // is retaken so this fill-in does not count as a change, and the page follows the section's
    // folder only for the default record.
    if (source != SettingsSource::BuiltIn && romFolder_->text().isEmpty()) {
        SetTextShowingStart(romFolder_, conf_.romPathText());
        filledIn(source == SettingsSource::DefaultRecord);
    }
}

void SettingsPage::filledIn(bool followsSection) {
    // filled_ is the baseline that save and followSectionRomFolder compare against.
    filled_ = readFields();
    followsSection_ = followsSection;
}

// A game without a record of its own shows the section's ROM folder as it stands: while the
// page's folder is still the one filled in, it follows the configuration page's.
void SettingsPage::followSectionRomFolder() {
    // A folder that differs from the baseline was edited by the user, so it stops following. After
    // a move the baseline is updated, so the move itself does not count as a change.
    if (!followsSection_ || romFolder() != filled_[kRomPathSlot])
        return;
    SetTextShowingStart(romFolder_, FromPath(DefaultRomFolder(installation_.settings, emu_)));
    filled_[kRomPathSlot] = romFolder();
}

// Stored under the game the page was loaded for, never another one and never an empty key, and
// only once the user changed something on its page: a game without a record of its own takes the
// defaults as they stand until then, and one with a record keeps it as it is on disk.
bool SettingsPage::save() {
    // No key means nothing was loaded, and equal fields mean nothing changed; both count as
    // success without writing.
    if (loadedKey_.empty() || readFields() == filled_)
        return true;
    // On a failed write the baseline is kept, so a later save tries again. After success,
    // filledIn(false) makes the written values the baseline and stops following the section's
    // folder.
    if (!own_.notices.saved(installation_.gameSettings.save(emu_, loadedKey_, readFields())))
        return false;
    filledIn(false);
    return true;
}

void SettingsPage::launchOptions(GameOptions& options) const {
    // The fields are always set. resolutionEnabled is set only when the design names a gated
    // combo, and the playback data only when the section has a Playback box.
    options.fields = readFields();
    // The combo whose being disabled silences its switch (the design row names it).
    if (gated_)
        options.resolutionEnabled = gated_->isEnabled();
    if (playback_) {
        options.playback = playback_->isChecked();
        options.inpName = inpName_;
    }
}

std::string SettingsPage::romFolder() const {
    return ToPath(romFolder_->text());
}

void SettingsPage::applyToAll() {
    // Only a Yes goes on. The store writes the page's fields for every game and its outcome is
    // reported each time; on success the page's values become the baseline.
    if (own_.message(texts::testoApplyToAll, MsgStyle::WarningYesNo) != Answer::Yes)
        return;
    if (!own_.notices.saved(installation_.gameSettings.applyToAll(emu_, readFields()),
                            Notices::Report::EachTime))
        return;
    filledIn(false);
    own_.message(texts::testoDefaultConfSaved, MsgStyle::Information);
}

// Playback and Record exclude each other: checking one unchecks the other, and the one just
// checked stays checked.
void SettingsPage::onPlaybackClicked() {
    if (record_->isChecked()) {
        // setChecked does not emit clicked, so onRecordClicked is not re-entered; the Record look
        // is restyled explicitly instead.
        record_->setChecked(false);
        showRecordLook();
    }
    // When the click unchecked Playback, no file is chosen.
    if (!playback_->isChecked())
        return;
    ProgramPickerRequest request;
    request.tag = Section(emu_).tag;
    request.pattern = "*.inp";
    request.caption = "Choose the INP file";
    // The picker starts in the INP folder under the emulator's folder, with lockFolder set, and
    // lists *.inp files.
    request.startDir = ResolveName(conf_.emulatorDir(), "INP");
    request.lockFolder = true;
    // The recording's file name is kept, and shown by lblHideInp; cancelled, Playback is
    // unchecked.
    if (std::optional<PickedProgram> recording = own_.chooseProgram(request)) {
        inpName_ = recording->file;
        inpLabel_->setText(FromPath(inpName_));
    } else {
        // Unchecking through SetCheckedAndRun with this handler re-enters here, where the
        // now-unchecked box returns at once.
        SetCheckedAndRun(playback_, false, [this] { onPlaybackClicked(); });
    }
    // The tooltip shows inpName_ as it stands after either branch.
    playback_->setToolTip(QStringLiteral(" Playback:  <") + FromPath(inpName_) +
                          QStringLiteral("> "));
}

void SettingsPage::onRecordClicked() {
    // setChecked does not emit clicked, so onPlaybackClicked does not run and no picker opens.
    if (playback_ && playback_->isChecked())
        playback_->setChecked(false);
    showRecordLook();
}

void SettingsPage::showRecordLook() {
    const bool on = record_->isChecked();
    // A checked Record box is drawn in colour 0x80 and bold; an unchecked one goes back to colour
    // 0 and regular weight.
    SetForeColor(record_, on ? 0x80 : 0);
    QFont bold = record_->font();
    bold.setBold(on);
    record_->setFont(bold);
}

// A skip field holds only an optional "-" and digits, whatever way the text arrived; anything
// else is answered with "0" and a message, which the refused text does not stay behind, and an
// emptied field becomes "0". The message has the title the field's design row gives it.
void SettingsPage::onSkipEdited(QLineEdit* edit, const char* refusalTitle) {
    // The pattern is an optional leading "-" then any number of digits, including none. "-12" and
    // "-" pass, "1a" or "+3" becomes "0" with the warning, and "" becomes "0". textEdited fires
    // only for user edits, so the setText calls here do not call this method again.
    static const QRegularExpression valid(QStringLiteral("^-?[0-9]*$"));
    if (!valid.match(edit->text()).hasMatch()) {
        edit->setText(QStringLiteral("0"));
        own_.message(kSkipMessage, MsgStyle::Warning, refusalTitle);
    } else if (edit->text().isEmpty()) {
        edit->setText(QStringLiteral("0"));
    }
}

void SettingsPage::openRomFolderPicker(const RomFolderRequest& request) {
    std::optional<std::string> folder =
        own_.chooseFolder({request.tag, request.pattern, request.caption, request.folder});
    // A cancelled picker leaves the field and the file alone. A picked folder goes into the field,
    // and then the section's settings file is written through the window's callback.
    if (!folder)
        return;
    SetTextShowingStart(romFolder_, FromPath(*folder));
    saveSettingsFile_();
}

} // namespace arvok
