/*
 * Tests the lookup of a game's record in the MAME data file, by display name through LookupRom and
 * by set name through LookupMameNeoGeo, and the choice of favourite to drop through
 * FavouriteToRemove. The fixture writes one data file with a header line marked "*", a "#" line,
 * two records of one name, a clone chain, a record of only two fields and sets with unusual type
 * marks. Its wrappers add what the windows add: a game-missing notice through Notices into the
 * ScriptedDialogs. Each miss therefore shows up as one more entry in the dialogs' asked list.
 */
#include <gtest/gtest.h>

#include "catalogue/rom_lookup.h"
#include "platform/dialogs.h"
#include "records.h"
#include "shell/installation.h"
#include "support/shown_texts.h"
#include "support/test_support.h"

namespace arvok {
namespace {

using test::Rec;
using test::TempDir;
using test::WriteLines;

class RomLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every record is a different case: pacman2 shares the name "Pac-Man" with pacman, puckman
        // and pacman2 form a chain of clones, kof98 has an empty type, "Short;shortset" has no
        // type or parent field, and neogeo and marked carry the marks "o" and "Ox".
        WriteLines(dir / "Data/Mame.dat",
                   {"*" + Rec{"Header", "hdr"}.line(), "#Hidden;hidden;O;-;",
                    Rec{"Pac-Man", "pacman"}.line(),
                    Rec{"Puck Man", "puckman", "C", "pacman"}.line(),
                    Rec{"Pac-Man", "pacman2", "C", "puckman"}.line(),
                    Rec{"KOF 98", "kof98", "", "neogeo"}.line(), "Short;shortset",
                    Rec{"Neo Geo", "neogeo", "o"}.line(), Rec{"Marked", "marked", "Ox"}.line()});
    }
    // The lookups as the windows make them, telling the user of a game the data file lacks.
    RomLookup LookupRom(Emu emu, std::string_view game) {
        // The lookup itself shows nothing; only this wrapper turns a miss into a message.
        RomLookup result = arvok::LookupRom(installation.data, emu, game);
        if (!result.found)
            notices.gameMissing();
        return result;
    }
    NeoGeoLookup LookupMameNeoGeo(std::string_view set) {
        NeoGeoLookup result = arvok::LookupMameNeoGeo(installation.data, set);
        if (!result.found)
            notices.gameMissing();
        return result;
    }

    TempDir dir;
    Installation installation{dir.path()};
    ScriptedDialogs dialogs;
    // The tests read the asked messages through this pointer.
    ScriptedDialogs* shown = &dialogs;
    // Members are built in declaration order, so dialogs and installation already exist when
    // notices takes them.
    Notices notices{dialogs, installation.told};
};

// The first of two records of one name is taken; a record cut short reads its missing fields as
// empty.
TEST_F(RomLookupTest, TheFirstRecordOfTheNameIsTakenAndOneCutShortReadsEmptyFields) {
    // Both "Pac-Man" records match, and the set returned is pacman from the first, not pacman2.
    EXPECT_EQ(LookupRom(Emu::Mame, "Pac-Man").romSel, "pacman");
    RomLookup cut = LookupRom(Emu::Mame, "Short");
    EXPECT_TRUE(cut.found);
    EXPECT_EQ(cut.romSel, "shortset");
    EXPECT_EQ(cut.cloneOf, "");
    EXPECT_TRUE(shown->asked.empty());
}

TEST_F(RomLookupTest, AMissReportsTheGameAndReturnsNothing) {
    // Each of these misses: the case differs, a blank trails, only a prefix is given, the line
    // begins with "#" or its "*" mark is included, or the name is empty. That makes six misses and
    // six messages.
    for (const char* game : {"pac-man", "Pac-Man ", "Pac", "Hidden", "*Header", ""}) {
        RomLookup miss = LookupRom(Emu::Mame, game);
        EXPECT_FALSE(miss.found) << game;
        EXPECT_EQ(miss.romSel, "") << game;
    }
    ASSERT_EQ(shown->asked.size(), 6u);
    EXPECT_EQ(shown->asked[0].text, test::shown::kNoRomInDataFile);
    EXPECT_EQ(test::MessageDifferences(*shown), std::vector<std::string>{});
    // No M72 data file is written here, and the miss still adds one more message, the seventh.
    EXPECT_FALSE(LookupRom(Emu::M72, "R-Type").found);
    EXPECT_EQ(shown->asked.size(), 7u);
}

TEST_F(RomLookupTest, NeoGeoTestLooksTheSetUpByItsSetName) {
    // Only a type mark that is exactly "O" is an original: "marked" is none.
    for (const std::string set : {"puckman", "kof98", "neogeo", "marked"})
        EXPECT_TRUE(LookupMameNeoGeo(set).neoGeo) << set;
    EXPECT_FALSE(LookupMameNeoGeo("pacman").neoGeo);
    EXPECT_TRUE(shown->asked.empty());
    // The display name is no set name, so this lookup misses and reports it once.
    NeoGeoLookup miss = LookupMameNeoGeo("Pac-Man");
    EXPECT_FALSE(miss.found);
    ASSERT_EQ(test::AskedTexts(*shown), std::vector<std::string>{test::shown::kNoRomInDataFile});
}

TEST(FavouriteCleanup, RemovesOnlyTheSelectedFavouriteThatIsMissing) {
    // The selected index is returned when the selected name equals the missing game, for MAME,
    // Raine and System16 alike, including index 2 of 3 and index 0 of a one-item list.
    EXPECT_EQ(FavouriteToRemove(Emu::Mame, 0, "Gone", 3, "Gone"), 0);
    EXPECT_EQ(FavouriteToRemove(Emu::Raine, 2, "Gone", 3, "Gone"), 2);
    EXPECT_EQ(FavouriteToRemove(Emu::System16, 0, "Gone", 1, "Gone"), 0);
    // Another favourite selected, none selected, or the fixed M72 list: nothing is removed.
    EXPECT_EQ(FavouriteToRemove(Emu::Mame, 1, "Kept", 3, "Gone"), -1);
    EXPECT_EQ(FavouriteToRemove(Emu::Mame, -1, "", 3, "Gone"), -1);
    EXPECT_EQ(FavouriteToRemove(Emu::M72, 0, "Gone", 12, "Gone"), -1);
}

} // namespace
} // namespace arvok
