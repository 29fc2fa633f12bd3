// The program's message boxes and pickers, made once by the program's entry (or by a test) and
// handed to each window as it is made, as the Installation is. A window asks through them bound
// to itself (WindowServices), so that every box and picker opens over the window that asked.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "shell/notices.h"

class QWidget;

namespace arvok {

class Services {
public:
    virtual ~Services() = default;
    // A message box over "window", or standing alone when no window asks: the real boxes in the
    // program, a script in tests.
    virtual Answer message(QWidget* window, const std::string& text, MsgStyle style,
                           const std::string& title) = 0;
    // The pickers, modal over "window" (QtPickers).
    virtual std::optional<std::string> chooseFolder(const FolderPickerRequest& request,
                                                    QWidget* window) = 0;
    virtual std::optional<PickedProgram> chooseProgram(const ProgramPickerRequest& request,
                                                       QWidget* window) = 0;
    virtual void chooseProgramLater(const ProgramPickerRequest& request, QWidget* window,
                                    std::function<void(const PickedProgram&)> picked) = 0;
};

// One window's message boxes, pickers and notices, which open over it ("window" may be none, for
// what is asked before any window exists).
class WindowServices : public Dialogs, public Pickers {
public:
    WindowServices(Services& services, Notices::Told& told, QWidget* window)
        : notices(*this, told), services_(services), window_(window) {}
    WindowServices(const WindowServices&) = delete;
    WindowServices& operator=(const WindowServices&) = delete;

    std::optional<std::string> chooseFolder(const FolderPickerRequest& request) override {
        return services_.chooseFolder(request, window_);
    }
    std::optional<PickedProgram> chooseProgram(const ProgramPickerRequest& request) override {
        return services_.chooseProgram(request, window_);
    }
    void chooseProgramLater(const ProgramPickerRequest& request,
                            std::function<void(const PickedProgram&)> picked) override {
        services_.chooseProgramLater(request, window_, std::move(picked));
    }

    Notices notices;

private:
    Answer ask(const std::string& text, MsgStyle style, const std::string& title) override {
        return services_.message(window_, text, style, title);
    }

    Services& services_;
    QWidget* window_;
};

} // namespace arvok
