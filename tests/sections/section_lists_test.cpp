/*
 * Tests for the MAME section's game list, covering its four filter combos, the tall favourites
 * layout and the window sizes, Tab focus, favourite clicks, the right-click game menu and how
 * combos are drawn. Each test opens the window through the MameCfgTest fixture and drives widgets
 * found by object name. The checks read list contents, label texts, combo backgrounds through
 * back(), colours present through drawsIn(), and the settings file written by SaveCfg. The colour
 * constants are the expected neutral and active looks of the filter combos.
 */
#include <QAction>
#include <QComboBox>
#include <QListView>
#include <QMenu>

#include "platform/path.h"
#include "platform/qt/geometry.h"
#include "section_fixture.h"
#include "sections/popup_menus.h"
#include "support/shown_texts.h"

namespace arvok::test {
namespace {

// Adds two helpers to the MAME fixture: choosing a combo item by its text, and probing whether Tab
// can reach the game list.
class SectionListsTest : public MameCfgTest {
protected:
    void chooseText(const char* combo, const char* item) {
        // Looks up the item's index by its Latin-1 text, then chooses that index through choose,
        // so it goes through the same path as picking by index.
        choose(combo, find<QComboBox>(combo)->findText(QString::fromLatin1(item)));
    }
    // Whether Tab, pressed from where the focus is more often than the window has controls,
    // reaches the game list.
    bool tabReachesGames() {
        // Each Tab starts from the current focus widget, or from the window itself when nothing
        // has focus. The loop stops early once the game list holds the focus, so it never
        // overshoots it.
        for (int i = 0; i < 40 && window_->focusWidget() != find("lstMameRom"); ++i)
            pressKey(window_->focusWidget() ? window_->focusWidget() : window_, Qt::Key_Tab);
        return window_->focusWidget() == find("lstMameRom");
    }
};

// The expected filter looks. kGrey is the background of a combo at its neutral item and kLit that
// of a narrowing one; kMaroon, kBlack and kNavy are text colours looked for in a combo's drawn
// pixels.
const QColor kGrey = VbColor(0xC0C0C0), kLit = VbColor(0xE4AAAA), kMaroon = VbColor(0x80),
             kBlack = VbColor(0), kNavy = VbColor(0x400000);

TEST_F(SectionListsTest, FiltersNarrowTheListAndShiftInAnyOfThemWidensItAgain) {
    open();
    pickRom("Pac-Man");
    // Taken before any filter changes, so the year combo's neutral look can later be compared
    // pixel for pixel.
    const QImage neutralYear = find("cboFilterMameYear")->grab().toImage();

    // The first game left is selected and shown.
    chooseText("cboFilterMameGenre", "Shooter");
    EXPECT_EQ(romNames(), (Names{"1942", "Galaga", "Xevious"}));
    EXPECT_EQ(find<QListView>("lstMameRom")->currentIndex().data().toString(), "1942");
    EXPECT_EQ(texts({"lblMameRomSettings", "lblMameRomCount"}), (Names{"1942", "3"}));
    EXPECT_EQ(back("cboFilterMameGenre"), kLit);
    EXPECT_TRUE(drawsIn("cboFilterMameGenre", kMaroon));
    EXPECT_EQ(back("cboFilterMameYear"), kGrey);

    chooseText("cboFilterMameYear", "1981");
    chooseText("cboFilterMameManufactor", "Namco");
    EXPECT_EQ(romNames(), Names{"Galaga"});
    chooseText("cboFilterMameMisc", "Clones Only");
    EXPECT_TRUE(romNames().empty());
    EXPECT_EQ(text("lblMameRomCount"), "0");
    EXPECT_EQ(back("cboFilterMameMisc"), kLit);
    EXPECT_TRUE(drawsIn("cboFilterMameMisc", kNavy));

    // Choosing a neutral item again gives back its look, pixel for pixel.
    chooseText("cboFilterMameYear", "- Year");
    EXPECT_EQ(find("cboFilterMameYear")->grab().toImage(), neutralYear);
    EXPECT_TRUE(drawsIn("cboFilterMameYear", kBlack));
    EXPECT_FALSE(drawsIn("cboFilterMameYear", kMaroon));

    // Shift with a letter, pressed in any one combo, sets all four filters back to their first
    // item; 8 is the full game count.
    pressKey(find("cboFilterMameManufactor"), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(romNames().size(), 8u);
    EXPECT_EQ(text("lblMameRomCount"), "8");
    for (const char* combo : {"cboFilterMameMisc", "cboFilterMameGenre", "cboFilterMameManufactor",
                              "cboFilterMameYear"}) {
        EXPECT_EQ(find<QComboBox>(combo)->currentIndex(), 0) << combo;
        EXPECT_EQ(back(combo), kGrey) << combo;
    }
    EXPECT_FALSE(drawsIn("cboFilterMameGenre", kMaroon));
    // The category combo still draws in navy after the reset, while the genre combo loses its
    // maroon.
    EXPECT_TRUE(drawsIn("cboFilterMameMisc", kNavy));

    // Shift together with Ctrl is no reset.
    chooseText("cboFilterMameGenre", "Shooter");
    pressKey(find("cboFilterMameYear"), Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(romNames().size(), 3u);
}

TEST_F(SectionListsTest, OwnedOrMissingRomsWithoutAScanFileSendTheUserToScan) {
    open();
    Names listed{"not shown"};
    // Runs while the message is up and records the list only when it is visible, so "not shown"
    // would remain if the list were hidden.
    dialogs_->whenAsked = [&] {
        if (!find("lstMameRom")->isHidden())
            listed = romNames();
    };
    chooseText("cboFilterMameMisc", "Missing Roms");
    dialogs_->whenAsked = nullptr;

    ASSERT_EQ(AskedTexts(*dialogs_), Names{shown::kNoScanFile});
    // The message is read over the list shown empty.
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(find<QComboBox>("cboFilterMameMisc")->currentIndex(), 0);
    EXPECT_EQ(romNames().size(), 8u);
    EXPECT_TRUE(find("picMameConf")->isVisible());

    // The scan file gone while "Available Roms" is chosen: the next filter puts the category
    // back on its first item, in its neutral colour.
    clickButton("lblScanNow");
    chooseText("cboFilterMameMisc", "Available Roms");
    EXPECT_EQ(back("cboFilterMameMisc"), kLit);
    RemoveFile(dir_ / "Cfg/Mame.scn");
    chooseText("cboFilterMameGenre", "Shooter");
    EXPECT_EQ(dialogs_->asked.back().text, shown::kNoScanFile);
    EXPECT_EQ(MessageDifferences(*dialogs_), Names{});
    EXPECT_EQ(find<QComboBox>("cboFilterMameMisc")->currentIndex(), 0);
    EXPECT_EQ(back("cboFilterMameMisc"), kGrey);
    EXPECT_EQ(romNames(), (Names{"1942", "Galaga", "Xevious"}));
}

TEST_F(SectionListsTest, TheTallFavouritesLayoutComesBackFromTheFileAndOnlyInTheLargeSize) {
    // The third argument stores the tall ("down") favourites layout in the settings file before
    // the window opens.
    WriteCfg(Emu::Mame, {}, "down");
    open();
    auto left = [&](const char* name) { return find(name)->x(); };
    EXPECT_EQ(left("lstMameRom"), TwipsToPx(2430));
    EXPECT_EQ(find("lstMamePref")->height(), TwipsToPx(6415));
    EXPECT_EQ(left("cboFilterMameGenre"), TwipsToPx(4050));
    EXPECT_TRUE(find("cboFilterMameYear")->isHidden());

    // Back from the tall layout, what it hid is shown again.
    clickButton("cmdMameRidimen");
    for (const char* name : {"cboFilterMameManufactor", "cboFilterMameYear"})
        EXPECT_FALSE(find(name)->isHidden()) << name;
    EXPECT_EQ(left("lstMameRom"), TwipsToPx(90));
    EXPECT_EQ(left("cboFilterMameGenre"), TwipsToPx(1690));
    clickButton("cmdMameRidimen");
    EXPECT_EQ(left("lstMameRom"), TwipsToPx(2400));
    EXPECT_EQ(left("cboFilterMameGenre"), TwipsToPx(3990));
    window_->SaveCfg();
    EXPECT_NE(ReadBytes(dir_ / "Cfg/Mame.cfg").find("FavSize=down\r\n"), std::string::npos);

    // In the middle size the label reads "up" and cmdMameRidimen cannot switch it, so the tall
    // layout is reachable only in the large size.
    clickButton("cmdMiddle");
    EXPECT_EQ(GetTwips(window_).Height, 4620);
    EXPECT_EQ(text("lblMameRidimen"), "up");
    clickButton("cmdMameRidimen");
    EXPECT_EQ(text("lblMameRidimen"), "up");
    clickButton("cmdLarge");
    clickButton("cmdShort");
    // The short size is 2400 twips wide, whatever size the window had before.
    EXPECT_EQ(GetTwips(window_).Width, 2400);

    window_->SaveCfg();
    EXPECT_NE(ReadBytes(dir_ / "Cfg/Mame.cfg").find("FavSize=up\r\n"), std::string::npos);
}

TEST_F(SectionListsTest, TabReachesTheGameListOnlyInTheLargeSize) {
    open();
    // The game list holds the focus as the window becomes shorter.
    for (const std::string size : {"cmdLarge", "cmdMiddle", "cmdShort", "cmdLarge"}) {
        clickButton(size.c_str());
        EXPECT_EQ(tabReachesGames(), size == "cmdLarge") << size;
    }
}

TEST_F(SectionListsTest, AClickOnTheCurrentFavouriteShowsItAgainAfterTheGameList) {
    WriteCfg(Emu::Mame, {"Galaga"});
    open();
    pickRom("Xevious");
    EXPECT_EQ(text("lblMameRomSettings"), "Xevious");

    clickFavourite("Galaga");
    EXPECT_EQ(text("lblMameRomSettings"), "Galaga");
    clickCurrentGame();
    EXPECT_EQ(text("lblMameRomSettings"), "Xevious");
}

TEST_F(SectionListsTest, TheRightButtonTellsTheSelectedGamesFactsWithoutChangingTheSelection) {
    open();
    pickRom("Galaga");
    rightClick("lstMameRom");

    // The menu shared by the MAME game list. Separators are skipped, so the captions are the
    // selected game's manufacturer, year, genre and kind.
    QMenu* menu = sections_->menu().gameMenu(Emu::Mame);
    Names captions;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            captions.push_back(action->text().toStdString());
    EXPECT_EQ(captions, (Names{"Namco", "1981", "Shooter", "Original"}));
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    EXPECT_EQ(find<QListView>("lstMameRom")->currentIndex().data().toString(), "Galaga");

    // The filter-reset entry of the popup window resets the MAME filters.
    chooseText("cboFilterMameGenre", "Shooter");
    // The reset entry is found by object name and triggered directly, without opening the popup.
    sections_->menu().findChild<QAction*>("mnuResetFilters")->trigger();
    EXPECT_EQ(romNames().size(), 8u);

    // With nothing selected the game list opens its menu all the same, telling nothing; the
    // empty favourites open none.
    chooseText("cboFilterMameGenre", "Shooter");
    // Shooter together with Clones Only leaves the game list empty, so no game is selected.
    chooseText("cboFilterMameMisc", "Clones Only");
    rightClick("lstMamePref");
    EXPECT_FALSE(menu->isVisible());
    rightClick("lstMameRom");
    EXPECT_TRUE(menu->isVisible());
    // The menu opens with an empty first caption when no game is selected.
    EXPECT_EQ(menu->actions().front()->text().toStdString(), "");
    menu->close();
}

// A combo's text ends short of its arrow: the arrow looks the same whatever item is shown.
TEST_F(SectionListsTest, AComboShowsItsTextClearOfItsArrow) {
    open();
    auto* combo = find<QComboBox>("cboFilterMameManufactor");
    auto arrow = [combo] {
        const QImage drawn = combo->grab().toImage();
        // The rightmost 14 pixels of the drawn combo, over its full height, are taken as the
        // arrow's area.
        return drawn.copy(drawn.width() - 14, 0, 14, drawn.height());
    };
    // Index -1 shows no text, which gives the reference image of the arrow.
    combo->setCurrentIndex(-1);
    const QImage empty = arrow();
    // A long manufacturer name; if its text reached the arrow area, the two images would differ.
    combo->setCurrentIndex(combo->findText("Cinematronics + Advanced Microcompute"));
    EXPECT_EQ(arrow(), empty);
}

} // namespace
} // namespace arvok::test
