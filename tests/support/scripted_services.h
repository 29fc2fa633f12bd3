// The services of the window tests: scripted messages, each noted with the window it was asked
// over, and the real picker windows.
#pragma once

#include <vector>

#include "shell/pickers.h"

namespace arvok::test {

class ScriptedServices : public QtPickers {
public:
    explicit ScriptedServices(std::string dirInst) : QtPickers(std::move(dirInst)) {}
    Answer message(QWidget* window, const std::string& text, MsgStyle style,
                   const std::string& title) override {
        over.push_back(window);
        return dialogs.message(text, style, title);
    }

    ScriptedDialogs dialogs;
    std::vector<QWidget*> over;
};

} // namespace arvok::test
