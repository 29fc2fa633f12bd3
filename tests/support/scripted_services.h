// The services of the window tests: scripted messages and the real picker windows.
#pragma once

#include "shell/pickers.h"

namespace arvok::test {

class ScriptedServices : public QtPickers {
public:
    explicit ScriptedServices(std::string dirInst) : QtPickers(std::move(dirInst)) {}
    Answer message(QWidget*, const std::string& text, MsgStyle style,
                   const std::string& title) override {
        return dialogs.message(text, style, title);
    }

    ScriptedDialogs dialogs;
};

} // namespace arvok::test
