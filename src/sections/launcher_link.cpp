/*
 * Each call is forwarded to the LauncherWindow held by reference, which must outlive this link;
 * setCurrentSection passes the section's tag, not the Emu value itself.
 */
#include "sections/launcher_link.h"

#include "shell/launcher.h"

namespace arvok {

int LauncherLink::top() const {
    return launcher_.twipsTop();
}

int LauncherLink::left() const {
    return launcher_.twipsLeft();
}

void LauncherLink::highlight(Emu emu) {
    launcher_.highlight(emu);
}

void LauncherLink::restMenu() {
    launcher_.restMenuLabels();
}

void LauncherLink::setSectionOpen(Emu emu, bool open) {
    launcher_.setSectionOpen(emu, open);
}

void LauncherLink::setCurrentSection(Emu emu) {
    launcher_.setCurrentSectionTag(Section(emu).tag);
}

} // namespace arvok
