#include "program/program.h"

#include <QApplication>

#include "core/texts.h"
#include "layouts/qt/layout_manager.h"
#include "platform/qt/qt_dialogs.h"
#include "sections/open_section.h"
#include "shell/forms.h"
#include "shell/instance.h"
#include "shell/pickers.h"

namespace arvok {

namespace {

// The program's services: the real message boxes, each over the window that asks, and the picker
// windows.
class ProgramServices : public QtPickers {
public:
    using QtPickers::QtPickers;
    Answer message(QWidget* window, const std::string& text, MsgStyle style,
                   const std::string& title) override {
        return boxes_.message(window, text, style, title);
    }

private:
    QtDialogs boxes_{texts::Title()};
};

} // namespace

int RunProgram(const std::string& dirInst) {
    ProgramServices services(dirInst);
    Installation installation(dirInst);
    // Asked before any window exists, the question of a second run stands alone.
    WindowServices beforeWindows(services, installation.told, nullptr);
    if (!ClaimInstallation(dirInst, beforeWindows))
        return 1;
    // The windows live until the program returns, while the display is still there. The section
    // windows and the layout manager install the launcher's hooks as they are made, before
    // start-up.
    Forms forms(installation, services);
    SectionWindows sections(forms);
    LayoutManagerWindow manager(forms, sections);

    Forms::main().show();
    QuitOnEndingSignals();
    EndWhenTheDisplayIsLost();
    return QApplication::exec();
}

} // namespace arvok
