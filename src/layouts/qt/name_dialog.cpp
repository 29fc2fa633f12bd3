/*
 * Builds and runs the modal dialog in which a layout gets a name, in add mode or rename mode, over
 * a LayoutManager whose combo boxes hold the layout names and the default names. The constructor
 * shows only its mode's button. Add and rename both pass the typed text through refused before
 * they write the layouts file. A failed write rejects the dialog; a successful one updates the
 * manager's lists and selections, then accepts. Warnings go through the window's own services.
 */
#include "layouts/qt/name_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "layouts/qt/layout_manager.h"
#include "platform/dialogs.h"
#include "platform/qt/ansi.h"
#include "settings/layout_files.h"

namespace arvok {

namespace {

const char* const kNameExists = "Name already exist!";
const char* const kNameOnOneLine = "A layout name must fit on one line!";
const char* const kNameInCodePage = "A layout name can hold only Western European characters!";

// The caption is read as Latin-1 text, and the button is owned by the parent widget.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    return button;
}

} // namespace

LayoutNameDialog::LayoutNameDialog(LayoutManager& manager, Services& services, Notices::Told& told,
                                   Mode mode)
    : QDialog(&manager), manager_(manager), own_(services, told, this) {
    setObjectName("frmRinomina");
    setModal(true);
    auto* description = new QLabel(QStringLiteral("Please enter a new name:"), this);
    description->setObjectName("lblDescription");
    txtRinomina_ = new QLineEdit(this);
    txtRinomina_->setObjectName("txtRinomina");
    cmdAdd_ = MakeButton(this, "cmdAdd", "Add");
    cmdRename_ = MakeButton(this, "cmdRename", "Rename");
    auto* cancel = MakeButton(this, "cmdCancel", "Cancel");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdAdd_, cmdRename_, cancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(description);
    layout->addWidget(txtRinomina_);
    layout->addLayout(buttons);

    // This is connected before the starting text is set below, so setText already fires it: the
    // visible button starts enabled only when that text is not empty.
    connect(txtRinomina_, &QLineEdit::textChanged, this, [this](const QString& text) {
        cmdAdd_->setEnabled(!text.isEmpty());
        cmdRename_->setEnabled(!text.isEmpty());
    });
    connect(cmdAdd_, &QPushButton::clicked, this, &LayoutNameDialog::add);
    connect(cmdRename_, &QPushButton::clicked, this, &LayoutNameDialog::rename);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const bool renaming = mode == Mode::Rename;
    setWindowTitle(renaming ? QStringLiteral("Rename layout") : QStringLiteral("Add a new layout"));
    cmdAdd_->setVisible(!renaming);
    cmdRename_->setVisible(renaming);
    (renaming ? cmdRename_ : cmdAdd_)->setDefault(true);
    txtRinomina_->setText(renaming ? manager_.layoutNames()->currentText()
                                   : QStringLiteral("New Layout"));
    // The proposed name is selected so that typing replaces it.
    txtRinomina_->selectAll();
}

bool LayoutNameDialog::refused(const QString& text) {
    if (!IsAnsi(text)) {
        own_.message(kNameInCodePage, MsgStyle::Warning);
        return true;
    }
    const std::string name = ToAnsi(text);
    if (!IsStorableLayoutName(name)) {
        own_.message(kNameOnOneLine, MsgStyle::Warning);
        return true;
    }
    QComboBox* names = manager_.layoutNames();
    // Each item's name is compared byte for byte with the converted name, from the last item to
    // the first, and the first hit from the end is the one selected.
    for (int i = names->count() - 1; i >= 0; --i)
        if (LayoutManager::NameAt(names, i) == name) {
            manager_.selectLayout(i);
            own_.message(kNameExists, MsgStyle::Warning);
            return true;
        }
    // An accepted name leaves the first layout selected, when there is one, so callers must read
    // the old selection before calling this.
    if (names->count() > 0)
        manager_.selectLayout(0);
    return false;
}

void LayoutNameDialog::add() {
    const QString text = txtRinomina_->text();
    if (refused(text))
        return;
    const std::string name = ToAnsi(text);
    // written reports whether appending to the layouts file succeeded; on failure the dialog is
    // rejected and the lists stay as they were.
    if (!own_.notices.written(manager_.layoutsPath(), AppendLayout(manager_.layoutsPath(), name))) {
        reject();
        return;
    }
    manager_.appendName(name);
    // The new name was appended, so it is the last item.
    manager_.selectLayout(manager_.layoutNames()->count() - 1);
    manager_.selectDefault(0);
    accept();
}

void LayoutNameDialog::rename() {
    QComboBox* names = manager_.layoutNames();
    QComboBox* defaults = manager_.defaultNames();
    // The old name, the index and the default are read before refused runs, because refused moves
    // the layout selection to a match or to the first item.
    const std::string oldName = LayoutManager::NameAt(names, names->currentIndex());
    const QString newText = txtRinomina_->text();
    const std::string newName = ToAnsi(newText);
    const int index = names->currentIndex();
    std::string defaultName = LayoutManager::NameAt(defaults, defaults->currentIndex());
    // Nothing is written when no layout is selected or the text equals the current name; a refused
    // name also closes the dialog, after its warning.
    if (index < 0 || newText == names->currentText() || refused(newText)) {
        accept();
        return;
    }
    if (!own_.notices.written(manager_.layoutsPath(),
                              RenameLayout(manager_.layoutsPath(), oldName, newName))) {
        reject();
        return;
    }
    // The old entry leaves both lists and the new name is appended, so the renamed layout ends up
    // last, which the final selectLayout relies on.
    names->removeItem(index);
    defaults->removeItem(LayoutManager::IndexOf(defaults, oldName));
    manager_.appendName(newName);
    // The default follows the rename: a default of "A" renamed to "B" is looked up as "B"; an
    // empty default name selects -1.
    if (defaultName == oldName)
        defaultName = newName;
    manager_.selectDefault(defaultName.empty() ? -1
                                               : LayoutManager::IndexOf(defaults, defaultName));
    manager_.selectLayout(names->count() - 1);
    accept();
}

} // namespace arvok
