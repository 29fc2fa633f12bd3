/*
 * Builds frmMenu's popup menus and refreshes their captions for each game. The constructor makes
 * one QMenu per section, parented to this window, holding entries for manufacturer, year, genre
 * and original or clone. It also makes a Shortcut menu whose single entry re-emits its trigger as
 * resetFiltersRequested. Before a game menu pops up, its four captions are read again from the
 * section's data file.
 */
#include "sections/popup_menus.h"

#include <QAction>
#include <QMenu>

#include "catalogue/captions.h"
#include "platform/qt/ansi.h"

namespace arvok {

namespace {

QAction* AddEntry(QMenu* menu, const std::string& name, const char* caption) {
    // The caption is read as Latin-1, while the object name goes through fromStdString as UTF-8.
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromStdString(name));
    return action;
}

// A menu caption shows "&" as it is, not as the mark of a shortcut key.
QString Caption(const std::string& text) {
    // Doubling each "&" keeps it literal: "A&B" becomes "A&&B", which the menu shows as "A&B".
    return FromAnsi(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

MenuWindow::MenuWindow(DataFiles& files, QWidget* parent) : QWidget(parent), files_(files) {
    setObjectName(QStringLiteral("frmMenu"));
    for (Emu emu : kAllEmus) {
        GameMenu& game = menus_[Index(emu)];
        game.menu = new QMenu(QString::fromLatin1(Section(emu).baseName), this);
        game.menu->setObjectName(QString::fromStdString(ObjectName(emu, "mnu", "")));
        game.manufacturer = AddEntry(game.menu, ObjectName(emu, "mnu", "Manufactor"), "Manufactor");
        game.year = AddEntry(game.menu, ObjectName(emu, "mnu", "Year"), "Year");
        game.genre = AddEntry(game.menu, ObjectName(emu, "mnu", "Genre"), "Genre");
        game.menu->addSeparator()->setObjectName(
            QString::fromStdString(ObjectName(emu, "mnuSep", "1")));
        game.originalOrClone = AddEntry(game.menu, ObjectName(emu, "mnu", "OC"), "OC");
    }
    auto* shortcut = new QMenu(QStringLiteral("Shortcut"), this);
    shortcut->setObjectName(QStringLiteral("mnuShortcut"));
    QAction* reset = AddEntry(shortcut, "mnuResetFilters", "ResetFilters");
    connect(reset, &QAction::triggered, this, &MenuWindow::resetFiltersRequested);
}

void MenuWindow::setGameCaptions(Emu emu, const std::string& game) {
    MenuCaptions captions = ReadMenuCaptions(files_, emu, game);
    GameMenu& menu = menus_[Index(emu)];
    menu.manufacturer->setText(Caption(captions.manufacturer));
    menu.year->setText(Caption(captions.year));
    menu.genre->setText(Caption(captions.genre));
    menu.originalOrClone->setText(Caption(captions.originalOrClone));
}

void MenuWindow::popupGameMenu(Emu emu, const std::string& game, const QPoint& globalPos) {
    // The captions are set first, so the menu never shows the facts of the game asked for before.
    setGameCaptions(emu, game);
    gameMenu(emu)->popup(globalPos);
}

} // namespace arvok
