/*
 * Shows a window's message, or writes it to standard error in UTF-8 instead of asking while the
 * program is ending. A scripted version records each message and returns queued answers.
 */
#include "platform/dialogs.h"

#include "platform/code_page.h"
#include "platform/ending_signals.h"
#include "platform/standard_error.h"

namespace arvok {

namespace {

// The message's words as a terminal shows them: in UTF-8, a CR (or CR LF) as a line break.
std::string TerminalLines(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Each byte is mapped through the code page, then encoded as UTF-8 in one to three bytes:
        // a character U+00E9 becomes 0xC3 0xA9.
        const char32_t ch = CodePageChar(static_cast<unsigned char>(text[i]));
        if (ch == '\r') {
            // A CR followed by LF adds nothing here; the LF then passes as an ASCII byte, so CR LF
            // yields one line break.
            if (i + 1 == text.size() || text[i + 1] != '\n')
                out += '\n';
        } else if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else if (ch < 0x800) {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (ch >> 12));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out + '\n';
}

} // namespace

Answer Dialogs::message(const std::string& text, MsgStyle style, const std::string& title) {
    if (!Ending())
        return ask(text, style, title);
    WriteToStandardError(TerminalLines(text));
    return style == MsgStyle::WarningYesNo ? Answer::No : Answer::Ok;
}

Answer ScriptedDialogs::ask(const std::string& text, MsgStyle style, const std::string& title) {
    asked.push_back({text, style, title});
    // This runs before the queue is read, so the callback can still add answers.
    if (whenAsked)
        whenAsked();
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return style == MsgStyle::WarningYesNo ? Answer::No : Answer::Ok;
}

} // namespace arvok
