// The message boxes, on QMessageBox.
#pragma once

#include <string>
#include <utility>

#include "platform/dialogs.h"

class QWidget;

namespace arvok {

class QtDialogs {
public:
    // "programTitle" is the title of a message that is given none.
    explicit QtDialogs(std::string programTitle) : programTitle_(std::move(programTitle)) {}
    // Shows "text" (CR breaks lines) in a box whose parent is "window", over it, or standing
    // alone without one, and waits for the answer.
    Answer message(QWidget* window, const std::string& text, MsgStyle style,
                   const std::string& title = {});

private:
    std::string programTitle_;
};

} // namespace arvok
