/*
 * Checks the about box, how the launcher reaches it and the dedication behind its logo, and the
 * message boxes of QtDialogs. Modal windows are driven from QTimer::singleShot callbacks. Each
 * callback runs inside the modal loop opened by the click or call under test, finds its window
 * through activeModalWidget, and must close it for that call to return. Link clicks are caught by
 * pointing the desktop URL handlers at local text browsers, whose source then holds the URL
 * opened.
 */
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/texts.h"
#include "platform/path.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/about.h"
#include "shell/installation.h"
#include "shell/launcher.h"
#include "shell/section_hooks.h"
#include "support/control_table.h"
#include "support/scripted_services.h"
#include "support/shown_texts.h"
#include "support/widgets.h"

namespace arvok {
namespace {

using test::Find;

TEST(About, ShrunkAsFarAsItGoesItKeepsTheSizeItIsShownAt) {
    AboutDialog about;
    // Shown as a plain window: the test looks at it without the modal loop it is run in.
    about.setModal(false);
    about.show();
    const QSize shown = about.size();
    // A size that cannot go below the shown one passes, such as a size fixed at show time;
    // processEvents lets any queued resize take effect before the check.
    about.resize(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(about.size(), shown);
}

TEST(About, ItStandsAsDesignedAndItsLinksOpenAMailToTheAuthorAndTheWebPage) {
    QTextBrowser mail, web;
    // Qt then hands each mailto or http URL to the browser's setSource slot instead of the
    // desktop, so the URL a label opens can be read back.
    QDesktopServices::setUrlHandler("mailto", &mail, "setSource");
    QDesktopServices::setUrlHandler("http", &web, "setSource");
    AboutDialog about;
    EXPECT_EQ(test::ControlDifferences(&about, "frmAbout.txt"), std::vector<std::string>{});
    test::Click(Find(&about, "lblEMailMe"));
    test::Click(Find(&about, "lblArvokWeb"));
    // Unset before the checks so that no later link reaches these browsers, which go away at the
    // end of the test.
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("http");
    EXPECT_EQ(mail.source().toString().toStdString(), "mailto:" + test::shown::kMailAddress);
    EXPECT_EQ(web.source().toString().toStdString(), test::shown::kWebAddress);
}

TEST(About, TheLauncherShowsItModallyAndItsLogoLeadsToTheDedicationAsDesigned) {
    Installation installation(CurrentDirectory());
    test::ScriptedServices services("");
    SectionHooks hooks = DefaultHooks(installation);
    LauncherWindow launcher(installation, services, hooks);
    std::vector<std::string> seen;
    // The click on lblAbout below blocks in the about box's modal loop, and this callback runs
    // inside it.
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        seen.push_back(about->objectName().toStdString());
        // Queued before the double-click so it fires inside the dedication's own modal loop; once
        // the dedication closes, the double-click returns and the about box is the modal window
        // again, which is the third name seen.
        QTimer::singleShot(0, [&] {
            QWidget* dedication = QApplication::activeModalWidget();
            ASSERT_NE(dedication, nullptr);
            seen.push_back(dedication->objectName().toStdString());
            EXPECT_EQ(test::ControlDifferences(dedication, "frmDedicated.txt"),
                      std::vector<std::string>{});
            Find<QPushButton>(dedication, "cmdBarTorvo")->click();
        });
        test::DoubleClick(Find(about, "imgArvok"));
        seen.push_back(QApplication::activeModalWidget()->objectName().toStdString());
        Find<QPushButton>(about, "cmdOk")->click();
    });
    test::Click(Find(&launcher, "lblAbout"));
    EXPECT_EQ(seen, (std::vector<std::string>{"frmAbout", "frmDedicated", "frmAbout"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Each style of box shows the title given, else the program's, and its text as plain text, never
// as markup, over the window that asked, and answers by the button pressed.
TEST(QtDialogs, EachStyleShowsTheTitleAndAnswersByTheButtonPressed) {
    QtDialogs dialogs(texts::Title());
    QWidget asking;
    const struct {
        MsgStyle style;
        QString pressed;
        Answer answer;
        const char* title;
    } kCases[] = {
        {MsgStyle::Warning, "OK", Answer::Ok, ""},
        {MsgStyle::WarningYesNo, "&Yes", Answer::Yes, ""},
        {MsgStyle::WarningYesNo, "&No", Answer::No, "Warning!"},
        {MsgStyle::Information, "OK", Answer::Ok, ""},
    };
    for (const auto& c : kCases) {
        // Runs inside the modal loop that message() opens; c is captured by reference and lives
        // until message() returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), &asking);
            // An empty title falls back to the program's own.
            EXPECT_EQ(box->windowTitle(), *c.title ? c.title : "Arvok v0.1b");
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            // Qt's standard Yes and No buttons carry the mnemonic ampersand in their text, hence
            // "&Yes" and "&No".
            for (QAbstractButton* button : box->buttons())
                if (button->text() == c.pressed)
                    button->click();
        });
        EXPECT_EQ(dialogs.message(&asking, "one\rtwo", c.style, c.title), c.answer);
    }
}

} // namespace
} // namespace arvok
