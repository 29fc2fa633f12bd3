/*
 * Builds the help page M72 uses instead of the shared design-row layout: a three-column table
 * (Controls, Keyboard, Gamepad) with four button rows, then a heading and one row for each other
 * key, whose gamepad cell reads "n/a" or stays empty. Every row comes from KeyRow, and its
 * returned height moves "top" down, so a row that wraps pushes every later row lower.
 */
#include "sections/m72_help_page.h"

#include <QLabel>
#include <array>
#include <utility>
#include <vector>

#include "sections/help_page.h"
#include "sections/section_design.h"
#include "sections/section_widgets.h"

namespace arvok {

namespace {

// The height of one table row in twips: headings keep exactly this height, while KeyRow takes it
// as a row's least height.
constexpr int kRow = 195;

void Heading(QWidget* page, const char* text, int left, int top, int width) {
    QLabel* label = MakeLabel(page, "", QString::fromLatin1(text), left, top, width, kRow);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

} // namespace

void BuildM72HelpPage(QWidget* page) {
    // Worked columns: Controls starts at 60, Keyboard at 60 + 1140 = 1200 and Gamepad at 1200 +
    // 1410 = 2610, and the table ends at 3780.
    constexpr int kLeft = 60, kFirst = 1140, kSecond = 1410, kThird = 1170;
    constexpr int kKeyboard = kLeft + kFirst, kGamepad = kKeyboard + kSecond;
    int top = 45;
    Heading(page, "Controls", kLeft, top, kFirst);
    Heading(page, "Keyboard", kKeyboard, top, kSecond);
    Heading(page, "Gamepad", kGamepad, top, kThird);
    top += kRow;
    static const std::array<std::array<const char*, 3>, 4> kButtons{
        {{"BUTTON 1", "LCTRL / TAB", "Button 1"},
         {"BUTTON 2", "ALT / Q", "Button 2"},
         {"BUTTON 3", "SPACE / W", "Button 3"},
         {"BUTTON 4", "RCTRL / E", "Button 4"}}};
    for (const auto& button : kButtons)
        top += KeyRow(page, {button[0], button[1], button[2]}, kLeft, {kFirst, kSecond, kThird},
                      top, kRow);
    // The heading spans the first two columns and does not move "top" itself; the step just below
    // makes room for it.
    Heading(page, "Other keys:", kLeft, top, kFirst + kSecond);
    // The keys of coins and starts have no gamepad button.
    static const std::vector<std::pair<HelpKey, bool>> kOthers{
        {{"ESC", " Quit"}, false},
        {{"P", " Pause"}, false},
        {{"S", " Save a ScreenShot"}, false},
        {{"3", "Coin 1"}, true},
        {{"4", "Coin 2"}, true},
        {{"1", "Player 1 Start"}, true},
        {{"2", "Player 2 Start"}, true},
        {{"F5", " Save game"}, false},
        {{"F6/F8", " Change save slot"}, false},
        {{"F7", " Restore game"}, false},
        {{"F9", " Start/Stop recording"}, false},
        {{"F10/F12", " Change record slot"}, false},
        {{"F11", " Start/Stop play record"}, false},
    };
    // A key cell of 720 plus an action cell of 1140 + 1410 - 720 = 1830 fills exactly the Controls
    // and Keyboard columns (2550), so the third cell still falls under Gamepad.
    constexpr int kKey = 720;
    top += kRow;
    // KeyRow makes no label for an empty text, so keys that have a gamepad button leave their
    // Gamepad cell blank.
    for (const auto& [key, noPad] : kOthers)
        top += KeyRow(page, {key.key, key.action, noPad ? "n/a" : ""}, kLeft,
                      {kKey, kFirst + kSecond - kKey, kThird}, top, kRow);
}

} // namespace arvok
