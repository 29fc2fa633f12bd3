/*
 * Shows a message in a modal Qt message box, its text taken through FromAnsi with line ends made
 * LF, and turns the button pressed into an Answer.
 */
#include "platform/qt/qt_dialogs.h"

#include <QMessageBox>

#include "platform/qt/ansi.h"

namespace arvok {

Answer QtDialogs::message(QWidget* window, const std::string& text, MsgStyle style,
                          const std::string& title) {
    QString body = FromAnsi(text);
    // CR LF goes first, so that each pair becomes one break rather than two.
    body.replace("\r\n", "\n");
    body.replace('\r', '\n');
    QMessageBox box(
        style == MsgStyle::Information ? QMessageBox::Information : QMessageBox::Warning,
        FromAnsi(title.empty() ? programTitle_ : title), body, QMessageBox::NoButton, window);
    box.setTextFormat(Qt::PlainText);
    if (style == MsgStyle::WarningYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any result other than Yes gives No.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

} // namespace arvok
