// What a window asks the user through: its message boxes and questions, which tests script to
// see what was asked, and its folder and program pickers, which answer with what was picked.
// Each window is handed its own when it is made; what they open stands over that window.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace arvok {

// Message-box styles by their numeric values.
enum class MsgStyle { Warning = 48, WarningYesNo = 52, Information = 64 };
enum class Answer { Ok = 1, Yes = 6, No = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows "text" (CR breaks lines) and waits for the answer. The title is the program's
    // name and version unless one is given. While the program is ending on a signal nobody is
    // there to answer: the message goes to standard error, each line of it a line there, and is
    // answered Ok, or No to a question.
    Answer message(const std::string& text, MsgStyle style, const std::string& title = {});

private:
    virtual Answer ask(const std::string& text, MsgStyle style, const std::string& title) = 0;
};

// Records every message and gives the prepared answers in order; with none prepared it answers
// Ok, or No to a question.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        std::string text;
        MsgStyle style;
        std::string title; // empty for the program's own title
    };
    std::vector<Asked> asked;
    std::deque<Answer> answers;
    // Runs as each message is asked, before it is answered: what the windows show meanwhile.
    std::function<void()> whenAsked;

private:
    Answer ask(const std::string& text, MsgStyle style, const std::string& title) override;
};

// How a caller sets a picker up before showing it; every showing starts from these values.
struct FolderPickerRequest {
    std::string tag;               // lblSelDirHide: the field the folder is for ("MAMEROM" ...)
    std::string pattern = "*.zip"; // filSelDir and txtPattern
    std::string caption = "Choose Directory";
    std::string startDir; // dirSelDir; when it is no folder, DirInst
};

struct ProgramPickerRequest {
    std::string tag;           // lblSelExeHide: the bare section tag ("MAME" ...)
    std::string pattern = "*"; // filSelExe and txtShowFiltri: every file
    std::string caption = "Emulator's Full Path";
    std::string startDir;    // dirSelExe; when it is no folder, DirInst
    bool lockFolder = false; // the folder list is disabled
};

// The file chosen in the program picker, without its folder, and the folder it lies in.
struct PickedProgram {
    std::string folder;
    std::string file;
};

// The folder picker and the program picker, shown modal. Each answers what was picked, or nothing
// when it was cancelled or closed by its window's frame; the caller keeps the answer where it
// belongs.
class Pickers {
public:
    virtual ~Pickers() = default;
    virtual std::optional<std::string> chooseFolder(const FolderPickerRequest& request) = 0;
    virtual std::optional<PickedProgram> chooseProgram(const ProgramPickerRequest& request) = 0;
    // The program picker shown without waiting: "picked" hears the choice if one is made.
    virtual void chooseProgramLater(const ProgramPickerRequest& request,
                                    std::function<void(const PickedProgram&)> picked) = 0;
};

} // namespace arvok
