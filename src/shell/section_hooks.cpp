/*
 * Builds the launcher's default section hooks: opening a section only warns, through the asking
 * window's boxes, when its data file is absent; the others do nothing.
 */
#include "shell/section_hooks.h"

#include "core/texts.h"
#include "platform/dialogs.h"
#include "platform/path.h"
#include "shell/installation.h"

namespace arvok {

SectionHooks DefaultHooks(Installation& installation) {
    SectionHooks hooks;
    // The installation is captured by reference, so it must outlive the returned hooks.
    hooks.open = [&installation](Emu emu, Dialogs& asking) {
        if (!IsPresentFile(installation.data.dataFilePath(emu)))
            asking.message(texts::testoNoDataFile, MsgStyle::Warning);
    };
    hooks.place = [](Emu, int, int, int, int) {};
    hooks.saveForQuit = [](Emu) {};
    hooks.restClearFavourites = [] {};
    hooks.showLayoutManager = [] {};
    return hooks;
}

} // namespace arvok
