// The launcher and what the program's windows share, owned by one object that the program's entry
// makes (and each window test) and destroyed when it returns, while the display is still there:
// the installation and the services handed to every window as it is made, the launcher, and the
// hooks through which the launcher reaches the windows of the layers above it, which those windows'
// owners install.
#pragma once

#include <memory>
#include <optional>

#include "settings/layout_files.h"
#include "shell/installation.h"
#include "shell/launcher.h"
#include "shell/section_hooks.h"
#include "shell/services.h"

namespace arvok {

class Forms {
public:
    Forms(Installation& installation, Services& services);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Whether one exists, from its making by the program's entry until that returns; there is one
    // at a time.
    static bool exists();
    // Its frmMain, for the program's entry and its ending, which no reference reaches; its
    // start-up runs when it is first reached.
    static LauncherWindow& main();

    Installation& installation;
    Services& services;
    SectionHooks hooks;
    // frmMain as it is made, before its start-up: what the other windows are given.
    LauncherWindow& launcher() { return *launcher_; }
    // The manager's options set while arvok.ini, at "path", could not be read: they last for
    // the run instead.
    struct RunOptions {
        std::string path;
        LayoutOptionsRead options;
    };
    std::optional<RunOptions> layoutOptionsOfTheRun;

private:
    std::unique_ptr<LauncherWindow> launcher_;
    bool started_ = false;
    static Forms* current_;
};

} // namespace arvok
