/*
 * Runs RunGame for Callus, Raine, System16 and M72 as one parameterised suite. The Family row
 * holds what the four launches differ in: the ROM folder's place, the message titles, the picker
 * tag and modality, and whether the game is looked up before the program is checked. The fixture
 * builds a LaunchScene with two records, makes the emulator's ROM folder and notes the emulator
 * directory's entries as atRest. Each test runs RunGame against the FakeUi and checks the
 * messages, pickers, pages and files it leaves. The tests cover copying a zip only for the run,
 * never touching a zip already there, a game folder that is the ROM folder, a missing program, a
 * missing zip and a failed copy.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "launch/fake_ui.h"
#include "launch/launch.h"
#include "support/shown_texts.h"

namespace arvok {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;
using Names = std::vector<std::string>;

// What differs between the four launches that share one flow.
struct Family {
    Emu emu;
    const char* romFolder; // below the emulator's directory; "" for the directory itself
    const char* exeTitle;  // "" for the program's own title
    // This is the title of the missing-zip message, set only for Raine.
    const char* romTitle;
    // This names the parameter, and with "SETTINGS" appended it gives the tag of the folder
    // picker.
    const char* tag;
    // This tells whether the program picker opens modal, which is so only for System16.
    bool exePickerModal;
    // When false, as for System16, the program is checked first, so an unknown game reports the
    // missing emulator instead.
    bool lookupFirst;
};

// GoogleTest prints a failing parameter through this, by its tag.
std::ostream& operator<<(std::ostream& out, const Family& f) {
    return out << f.tag;
}

const Family kFamilies[] = {
    {Emu::Callus, "", "", "", "CALLUS", false, true},
    {Emu::Raine, "ZipRoms", "Warning! - No EXE found!", "Warning! - No Rom found!", "RAINE", false,
     true},
    {Emu::System16, "ziproms", "", "", "SYSTEM16", true, false},
    {Emu::M72, "Ziproms", "", "", "M72", false, true},
};

class FamilyLaunch : public ::testing::TestWithParam<Family>, protected test::LaunchScene {
protected:
    FamilyLaunch()
        : LaunchScene(GetParam().emu, "emu", GetParam().romFolder,
                      {"Abc Game;abc;O;-;", "Other Game;other;O;-;"}) {
        // LaunchScene does not make the target, so it is made here, before atRest is taken, so
        // that atRest includes it.
        fs::create_directories(target);
        // The settings page shows Abc Game, whose set is "abc", so its zip is abc.zip.
        ui.in.settingsKey = "Abc Game";
        atRest = test::Entries(emuDir);
    }

    void Launch(const std::string& game = "Abc Game") {
        RunGame(installation.data, family.emu, game, ui);
    }

    // The emulator's ROM folder written in upper case, or its directory with a closing "/".
    std::string TargetSpelledOtherwise() const {
        // For the emulator's own directory the other spelling is a closing "/". Otherwise, for
        // example, "ZipRoms" becomes "ZIPROMS", a name that does not exist on a case-sensitive
        // disk.
        if (!*family.romFolder)
            return emuDir + "/";
        std::string upper = family.romFolder;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        return emuDir + "/" + upper;
    }

    const Family& family = GetParam();
    Names atRest; // the emulator's directory between launches: the program and its ROM folder
};

TEST_P(FamilyLaunch, CopiesTheZipForTheRunAndDeletesItAfterwards) {
    WriteBytes(gameFolder + "/abc.zip", "set");
    // A stale batch file must be overwritten by the launch and then removed afterwards.
    WriteBytes(emuDir + "/lancia.bat", "stale\r\n");

    Launch();

    // The batch file's one line is what the emulator was started with.
    test::StandInRun run = emu.run();
    ASSERT_TRUE(run.ran);
    std::string line = emu.program();
    // The expected line is the program path, then each argument after a single blank, ended by CR
    // LF.
    for (const std::string& arg : run.args)
        line += " " + arg;
    EXPECT_EQ(run.batch, line + "\r\n");
    EXPECT_FALSE(IsPresentFile(target + "/abc.zip"));
    // Both the copy and lancia.bat are gone, so the directory is as it was before the launch.
    EXPECT_EQ(test::Entries(emuDir), atRest);
    EXPECT_EQ(ReadBytes(gameFolder + "/abc.zip"), "set");
    EXPECT_TRUE(asked.asked.empty());
    EXPECT_EQ(ui.saves, 1);
    EXPECT_EQ(ui.lookups, Names{"Abc Game"});
}

// The user's zip, whose bytes differ from the game folder's, is neither overwritten nor deleted
// after the run.
TEST_P(FamilyLaunch, NeverReplacesNorDeletesAZipAlreadyInTheEmulatorsFolder) {
    WriteBytes(gameFolder + "/abc.zip", "other");
    WriteBytes(target + "/abc.zip", "users");
    Launch();
    EXPECT_TRUE(emu.run().ran);
    EXPECT_EQ(ReadBytes(target + "/abc.zip"), "users");
    EXPECT_TRUE(asked.asked.empty());
}

TEST_P(FamilyLaunch, AGameFolderThatIsTheEmulatorsFolderIsUsedWithoutACopy) {
    ui.in.options.fields[kRomPathSlot] = TargetSpelledOtherwise();
    // The zip is found whatever the case of its name.
    WriteBytes(target + "/ABC.zip", "users");
    Launch();
    EXPECT_TRUE(emu.run().ran);
    EXPECT_EQ(ReadBytes(target + "/ABC.zip"), "users");

    // Without the zip only M72 stops; the others leave it to the emulator to complain.
    emu.reset();
    fs::remove(target + "/ABC.zip");
    Launch();
    // Here the game folder is the ROM folder and has no zip. Only M72 then shows a picker instead
    // of starting.
    EXPECT_EQ(emu.run().ran, family.emu != Emu::M72);
    EXPECT_EQ(ui.folderPickers.size(), family.emu == Emu::M72 ? 1u : 0u);
    // Whether the emulator ran or not, no batch file remains.
    EXPECT_FALSE(fs::exists(emuDir + "/lancia.bat"));
}

TEST_P(FamilyLaunch, AMissingProgramStopsBeforeAnythingIsWritten) {
    WriteBytes(gameFolder + "/abc.zip", "set");
    WriteBytes(emuDir + "/lancia.bat", "stale\r\n");
    ui.in.programPath = emuDir + "/gone";
    Launch();
    // The path is put back so that the second launch fails only on the empty emulator directory.
    ui.in.programPath = emu.program();
    ui.in.emulatorDir = "";
    Launch();

    // Each failed launch shows kEmuNotFound with the family's exe title, turns to the
    // Configuration page and opens the program picker.
    ASSERT_EQ(asked.asked.size(), 2u);
    for (const auto& message : asked.asked) {
        EXPECT_EQ(message.text, test::shown::kEmuNotFound);
        EXPECT_EQ(message.title, family.exeTitle);
    }
    EXPECT_EQ(test::MessageDifferences(asked), Names{});
    EXPECT_EQ(ui.pages, std::vector<LaunchPage>(2, LaunchPage::Configuration));
    EXPECT_EQ(ui.programPickers,
              (std::vector<std::pair<std::string, bool>>(2, {family.tag, family.exePickerModal})));
    EXPECT_FALSE(emu.run().ran);
    // The stale batch file is untouched and no zip is copied, so nothing was written.
    EXPECT_EQ(ReadBytes(emuDir + "/lancia.bat"), "stale\r\n");
    EXPECT_FALSE(IsPresentFile(target + "/abc.zip"));

    // A game the data file does not know: only the launches that look it up first say so.
    asked.asked.clear();
    ui.programPickers.clear();
    // The emulator directory is still empty here, so the order of lookup and program check decides
    // which message shows.
    Launch("Nobody");
    EXPECT_EQ(test::AskedTexts(asked), Names{family.lookupFirst ? test::shown::kNoRomInDataFile
                                                                : test::shown::kEmuNotFound});
    EXPECT_EQ(ui.programPickers.size(), family.lookupFirst ? 0u : 1u);
}

TEST_P(FamilyLaunch, AMissingZipOpensTheFolderPickerOnTheSettingsPage) {
    WriteBytes(gameFolder + "/readme.txt", "no sets here");
    Launch();

    ASSERT_EQ(test::AskedTexts(asked), Names{test::shown::kRomNotFound});
    EXPECT_EQ(asked.asked[0].title, family.romTitle);
    EXPECT_EQ(test::MessageDifferences(asked), Names{});
    ASSERT_EQ(ui.folderPickers.size(), 1u);
    const RomFolderRequest& picker = ui.folderPickers[0];
    // The folder picker filters on the zip's name and starts in the game folder.
    EXPECT_EQ((Names{picker.tag, picker.caption, picker.pattern, picker.folder}),
              (Names{std::string(family.tag) + "SETTINGS", "Search Rom for Abc Game (abc.zip)",
                     "abc.zip", gameFolder}));
    EXPECT_EQ(ui.pages, std::vector<LaunchPage>{LaunchPage::GameSettings});
    EXPECT_FALSE(emu.run().ran);
    EXPECT_EQ(test::Entries(emuDir), atRest);

    // The caption names the launched game; the zip is that of the game the settings page
    // shows.
    ui.in.settingsKey = "Other Game";
    Launch();
    ASSERT_EQ(ui.folderPickers.size(), 2u);
    EXPECT_EQ(ui.folderPickers[1].caption, "Search Rom for Abc Game (other.zip)");
}

TEST_P(FamilyLaunch, AZipThatCannotBeCopiedIsReportedAndNothingStarts) {
    WriteBytes(gameFolder + "/abc.zip", "set");
    const Names before = test::Entries(target);
    auto expectReported = [&](const std::string& problem) {
        test::ExpectNotCopied(asked, ui, "abc.zip", gameFolder, target, problem);
        EXPECT_FALSE(emu.run().ran);
    };
    {
        test::PermissionBitsHold hold;
        // A read-only ROM folder makes the copy fail. The bits are restored inside the block,
        // before the checks.
        chmod(target.c_str(), 0555);
        Launch();
        chmod(target.c_str(), 0755);
    }
    expectReported("Permission denied");
    // A refused copy leaves no partial file behind.
    EXPECT_EQ(test::Entries(target), before);

    // A directory in the zip's place is reported and left empty.
    fs::create_directories(target + "/abc.zip");
    Launch();
    expectReported("Something other than a file is named abc.zip there");
    EXPECT_EQ(test::Entries(target + "/abc.zip"), Names{});
    fs::remove(target + "/abc.zip");

    // The emulator's ROM folder is not made.
    if (*family.romFolder) {
        fs::remove_all(target);
        Launch();
        expectReported("There is no such folder");
        EXPECT_FALSE(fs::exists(target));
    }
}

// The test names end in the family's tag, for example ".../CALLUS".
INSTANTIATE_TEST_SUITE_P(AllFour, FamilyLaunch, ::testing::ValuesIn(kFamilies),
                         [](const auto& row) { return std::string(row.param.tag); });

} // namespace
} // namespace arvok
