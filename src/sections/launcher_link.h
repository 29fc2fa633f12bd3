// What a section window reads and sets on the launcher, given to the window when it is made.
#pragma once

#include "core/section.h"

namespace arvok {

class LauncherWindow;

class LauncherLink {
public:
    explicit LauncherLink(LauncherWindow& launcher) : launcher_(launcher) {}

    // The launcher's position in twips.
    int top() const;
    int left() const;
    // Highlights the section's launcher entry and shows its statistics (the mouse moving over the
    // window's title, lists, background or page buttons).
    void highlight(Emu emu);
    // Puts the launcher's "Lays" and "About" back at rest (the mouse moving over the window's
    // title or favourites).
    void restMenu();
    // lblShow<Emu>: whether the section's window is open.
    void setSectionOpen(Emu emu, bool open);
    // lblHideEmuSelect: the section opened last.
    void setCurrentSection(Emu emu);

private:
    LauncherWindow& launcher_;
};

} // namespace arvok
