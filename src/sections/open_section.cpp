/*
 * Keeps at most one window per section and opens them at the launcher's request. The constructor
 * puts lambdas that call back into this object into forms.hooks, so this object must outlive every
 * use of those hooks. Windows are held through QPointer, so a window deleted elsewhere reads as
 * null and the next of() builds a fresh one; existing() never creates a window, and of() creates
 * one whenever it is needed.
 */
#include "sections/open_section.h"

#include "core/texts.h"
#include "platform/dialogs.h"
#include "platform/path.h"
#include "platform/qt/geometry.h"
#include "platform/text_file.h"
#include "sections/popup_menus.h"
#include "sections/section_window.h"
#include "settings/emulator_cfg.h"
#include "shell/forms.h"

namespace arvok {

SectionWindows::SectionWindows(Forms& forms) : forms_(forms), launcher_(forms.launcher()) {
    SectionHooks& hooks = forms.hooks;
    hooks.open = [this](Emu emu, Dialogs& asking) { open(emu, asking); };
    // Placing from a layout creates the window, hidden, when the section has none yet.
    hooks.place = [this](Emu emu, int top, int left, int width, int height) {
        SectionWindow& window = of(emu);
        SetTwipsPos(&window, top, left);
        SetTwipsSize(&window, width, height);
    };
    // Saving for quit touches only windows that exist, so a section that was never opened is
    // skipped.
    hooks.saveForQuit = [this](Emu emu) {
        if (SectionWindow* window = existing(emu))
            window->saveAll();
    };
}

SectionWindows::~SectionWindows() {
    // For a slot already cleared, data() is null and deleting it does nothing.
    for (QPointer<SectionWindow>& window : windows_)
        delete window.data();
}

SectionWindow* SectionWindows::existing(Emu emu) const {
    return windows_[Index(emu)];
}

SectionWindow& SectionWindows::of(Emu emu) {
    QPointer<SectionWindow>& window = windows_[Index(emu)];
    if (!window)
        window = new SectionWindow(emu, forms_.installation, forms_.services, launcher_, *this);
    return *window;
}

void SectionWindows::forget(const SectionWindow* window) {
    for (QPointer<SectionWindow>& slot : windows_)
        if (slot == window)
            slot.clear();
}

void SectionWindows::open(Emu emu, Dialogs& asking) {
    Installation& installation = forms_.installation;
    // This is checked before anything changes, so a missing data file leaves the launcher and the
    // windows as they were.
    if (!IsPresentFile(installation.data.dataFilePath(emu))) {
        asking.message(texts::testoNoDataFile, MsgStyle::Warning);
        return;
    }
    launcher_.setCurrentSection(emu);
    SectionWindow& window = of(emu);
    window.fillGameList();
    window.selectFirstGame();
    // A file that is there but could not be read has been named already: it is no first visit.
    if (IsMissing(EmulatorCfgPath(installation.settings, emu))) {
        window.services().message(texts::testoNoConfiguration, MsgStyle::Information);
        window.showConfigurationPage();
    }
    launcher_.setSectionOpen(emu, true);
    window.show();
    window.raise();
}

MenuWindow& SectionWindows::menu() {
    if (!menu_)
        menu_ = std::make_unique<MenuWindow>(forms_.installation.data);
    return *menu_;
}

} // namespace arvok
