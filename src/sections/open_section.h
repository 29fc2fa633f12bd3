// Opening the section windows, and the one window of each section.
#pragma once

#include <QPointer>
#include <memory>

#include "core/section.h"
#include "sections/launcher_link.h"

namespace arvok {

class Dialogs;
class Forms;
class MenuWindow;
class SectionWindow;

// The section windows and the popup menus' window, made once after the Forms and kept until the
// program returns. Made, they install the launcher's hooks into the section windows: opening,
// placing from a layout and saving when the program quits.
class SectionWindows {
public:
    explicit SectionWindows(Forms& forms);
    ~SectionWindows();
    SectionWindows(const SectionWindows&) = delete;
    SectionWindows& operator=(const SectionWindows&) = delete;

    // The section's window when it exists (it exists from its first use until it is closed).
    SectionWindow* existing(Emu emu) const;
    // The section's window, created hidden when it does not exist yet; its load runs then.
    SectionWindow& of(Emu emu);
    // The window is being closed: it is no longer the section's window, so that opening the
    // section again, even before the closed window is gone, makes a new one.
    void forget(const SectionWindow* window);

    // Open<Emu>Window: with the section's data file present, marks the section as the current
    // one, refills the game list, selects the first favourite or else the first game, warns when
    // the section has no settings file yet (the window then opens on its configuration page),
    // marks the window open and shows it. Without the data file nothing opens, and "asking", the
    // message boxes of the window that asked, say so.
    void open(Emu emu, Dialogs& asking);

    // frmMenu, created hidden on first use.
    MenuWindow& menu();

private:
    Forms& forms_;
    LauncherLink launcher_;
    PerSection<QPointer<SectionWindow>> windows_;
    std::unique_ptr<MenuWindow> menu_;
};

} // namespace arvok
