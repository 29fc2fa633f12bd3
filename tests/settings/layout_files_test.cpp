/*
 * Tests the layout files: reading the startup layout named in arvok.ini, reading one layout from
 * layouts.dat line by line, and the whole-file rewrites that store, append, remove and rename
 * layouts or write the options. Describe turns each placement read into a line of text, so each
 * expectation compares plain strings such as "MAIN 400 500". The LayoutsDat fixture starts each of
 * its tests from the same three-layout file. Its checks go on the exact bytes, which the writers
 * end with CR LF, and on whether a layouts.tmp file is left behind.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/text_file.h"
#include "settings/layout_files.h"
#include "support/test_support.h"

namespace arvok {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WithCrLf;
using test::WriteLines;

// The launcher (no section) has only a top and a left, so its line carries two numbers; an
// emulator window adds width and height, e.g. {Mame, 400, 3950, 6345, 4620} gives "MAME 400 3950
// 6345 4620".
std::string Describe(const Placement& p) {
    std::string tag = p.section ? Section(*p.section).tag : "MAIN";
    std::string text = tag + " " + std::to_string(p.top) + " " + std::to_string(p.left);
    if (p.section)
        text += " " + std::to_string(p.width) + " " + std::to_string(p.height);
    return text;
}

// One line per placement in the order read, so a test checks both what was placed and its order.
std::vector<std::string> Describe(const LayoutRead& read) {
    std::vector<std::string> lines;
    for (const auto& p : read.placements)
        lines.push_back(Describe(p));
    return lines;
}

using Lines = std::vector<std::string>;

// Rewrites arvok.ini whole on each call, with the autoload and default-layout lines given verbatim
// so a case can vary their spacing and values; the other lines keep a fixed header and [Layouts]
// section around them.
void WriteIni(const TempDir& dir, const std::string& autoload, const std::string& layout) {
    WriteLines(dir / "arvok.ini", {std::string(62, '-'), " Arvok - The definitive Multifrontend",
                                   "[Layouts]", "LayoutAlwaysOnTop = 0", autoload, layout, " "});
}

TEST(StartupLayout, TheDefaultLayoutIsReadOnlyWhenAutoloadIsOnAndANameIsGiven) {
    TempDir dir;
    // Two layouts: Work, and "ame", which the "DefaultLayout =Name" case ends up selecting, as the
    // last case shows.
    WriteLines(dir / "layouts.dat", {"[Work]", "MAIN,400,500", "MAME,400,3950,6345,4620", "-",
                                     "[ame]", "MAIN,1,2", "-"});
    struct Case {
        std::string autoload, layout;
        LayoutStop stop;
        Lines placed;
    };
    const Lines work{"MAIN 400 500", "MAME 400 3950 6345 4620"};
    // Only the values 1 and 01 turn autoload on; 0, 2 and x all read as off. An empty name stops
    // before any layout is looked up, and the name is matched with its letter case, so "work"
    // finds nothing.
    const std::vector<Case> cases{
        {"AutoloadOnStartup =1", "DefaultLayout = Work", LayoutStop::Complete, work},
        {"AutoloadOnStartup = 0", "DefaultLayout = Work", LayoutStop::AutoloadOff, {}},
        {"AutoloadOnStartup = 2", "DefaultLayout = Work", LayoutStop::AutoloadOff, {}},
        {"AutoloadOnStartup = x", "DefaultLayout = Work", LayoutStop::AutoloadOff, {}},
        {"AutoloadOnStartup = 01", "DefaultLayout = Work", LayoutStop::Complete, work},
        {"AutoloadOnStartup = 1", "DefaultLayout = ", LayoutStop::NoDefaultName, {}},
        {"AutoloadOnStartup = 1", "DefaultLayout =", LayoutStop::NoDefaultName, {}},
        {"AutoloadOnStartup = 1", "DefaultLayout = work", LayoutStop::NotFound, {}},
        {"AutoloadOnStartup = 1", "DefaultLayout =Name", LayoutStop::Complete, {"MAIN 1 2"}},
    };
    for (const auto& c : cases) {
        WriteIni(dir, c.autoload, c.layout);
        LayoutRead read = ReadStartupLayout(dir.path());
        EXPECT_EQ(read.stop, c.stop) << c.autoload << " / " << c.layout;
        EXPECT_EQ(Describe(read), c.placed) << c.autoload << " / " << c.layout;
    }

    // With no arvok.ini at all autoload reads as off; with the ini but no layouts.dat the named
    // layout is not found.
    TempDir empty;
    EXPECT_EQ(ReadStartupLayout(empty.path()).stop, LayoutStop::AutoloadOff);
    WriteIni(empty, "AutoloadOnStartup = 1", "DefaultLayout = Work");
    EXPECT_EQ(ReadStartupLayout(empty.path()).stop, LayoutStop::NotFound);
}

TEST(StartupLayout, ALayoutIsReadLineByLineUntilItsEndOrAFaultyLine) {
    TempDir dir;
    std::string path = dir / "layouts.dat";
    // Where reading layout L stopped, and what it placed.
    auto read = [&](const Lines& lines) {
        WriteLines(path, lines);
        // Each call rewrites the file whole, so every case below starts from only its own lines.
        LayoutRead layout = ReadLayout(path, "L");
        return std::pair(layout.stop, Describe(layout));
    };

    // Layouts before and after L are skipped; numbers may be negative or padded with spaces, and
    // the NEORAGE line places nothing yet does not stop the read.
    EXPECT_EQ(
        read({"[Other]", "MAIN,0,0", "-", "[L]", "MAIN,400,500", "CALLUS,-120,3950,2400,4620",
              "NEORAGE,1,2,3,4", "M72, 70000 ,40000,6345,4620  ", "-", "[Next]", "MAIN,9,9", "-"}),
        std::pair(LayoutStop::Complete, Lines{"MAIN 400 500", "CALLUS -120 3950 2400 4620",
                                              "M72 70000 40000 6345 4620"}));
    // Without its closing "-" the layout ends at the end of the file and its last line is not
    // placed; the same lines with "-" place both, as the next case shows.
    EXPECT_EQ(read({"[L]", "MAIN,400,500", "MAME,400,3950,6345,4620"}),
              std::pair(LayoutStop::EndOfFile, Lines{"MAIN 400 500"}));
    EXPECT_EQ(read({"[L]", "MAIN,400,500", "MAME,400,3950,6345,4620", "-"}).second,
              (Lines{"MAIN 400 500", "MAME 400 3950 6345 4620"}));
    // A new header before "-" ends the layout, keeping what was placed so far.
    EXPECT_EQ(read({"[L]", "MAIN,400,500", "[M]", "MAME,1,2,3,4", "-"}),
              std::pair(LayoutStop::NextLayout, Lines{"MAIN 400 500"}));
    // The launcher line with a fourth number still places the launcher at 400, 500; only the
    // placements are checked here.
    EXPECT_EQ(read({"[L]", "MAIN,400,500,77", "-"}).second, (Lines{"MAIN 400 500"}));
    EXPECT_TRUE(read({"[L]", "-"}).second.empty());
    // Headers match with their letter case, so "[l]" is not layout L.
    EXPECT_EQ(read({"[l]", "MAIN,1,1", "-"}).first, LayoutStop::NotFound);
    // A header alone at the end of the file stops as end of file, not as not found.
    EXPECT_EQ(read({"[L]"}).first, LayoutStop::EndOfFile);

    // Each bad line comes third: letters for a number, a fifth number for an emulator, a launcher
    // with one number, a height one past the largest 32-bit int, and an empty line. Every one
    // stops the read as BadLine, keeping the MAME placement before it and nothing after.
    for (const Lines& bad : {
             Lines{"[L]", "MAME,1,2,3,4", "CALLUS,400,abc,6345,4620", "RAINE,1,2,3,4", "-"},
             Lines{"[L]", "MAME,1,2,3,4", "CALLUS,400,3950,6345,4620,9", "-"},
             Lines{"[L]", "MAME,1,2,3,4", "MAIN,400", "-"},
             Lines{"[L]", "MAME,1,2,3,4", "CALLUS,1,2,3,2147483648", "-"},
             Lines{"[L]", "MAME,1,2,3,4", "", "-"},
         }) {
        EXPECT_EQ(read(bad), std::pair(LayoutStop::BadLine, Lines{"MAME 1 2 3 4"})) << bad[2];
    }
}

TEST(LayoutOptions, KeysMatchUpToTheirFirstEqualsSignExactly) {
    TempDir dir;
    std::string ini = dir / "arvok.ini";
    // Only a key spelled exactly up to the equals sign counts: the line with a leading space, the
    // lowercase one and "LayoutAlwaysOnTop=1" without its space are ignored, and of the two exact
    // autoload lines the first, 0, is taken.
    WriteLines(ini, {"no equals sign", " AutoloadOnStartup = 1", "autoloadonstartup = 1",
                     "AutoloadOnStartup = 0", "AutoloadOnStartup = 1", "LayoutAlwaysOnTop=1",
                     "DefaultLayout =Name"});
    LayoutOptionsRead read = ReadLayoutOptions(ini);
    EXPECT_EQ(read.autoload, false);
    EXPECT_EQ(read.alwaysOnTop, std::nullopt);
    EXPECT_EQ(read.defaultLayout, "ame");
    // A missing file leaves every option unset rather than false or empty.
    LayoutOptionsRead none = ReadLayoutOptions(dir / "none.ini");
    EXPECT_FALSE(none.alwaysOnTop.has_value() || none.autoload.has_value() ||
                 none.defaultLayout.has_value());
}

// Each test gets its own temporary folder and a fresh layouts.dat written before it.
class LayoutsDat : public testing::Test {
protected:
    // Three layouts as the manager writes them: A (the launcher only), B (MAME and M72) and C
    // (added, never saved).
    void SetUp() override {
        path_ = dir_ / "layouts.dat";
        WriteLines(path_, {"[A]", "MAIN,400,500", "-", "[B]", "MAIN,0,0", "MAME,0,3450,6345,4620",
                           "M72,0,10000,2400,4620", "-", "[C]", "-"});
    }
    std::string bytes() const { return ReadBytes(path_); }
    // A rewrite that left its temporary file behind would show here.
    bool tempLeft() const { return std::filesystem::exists(dir_ / "layouts.tmp"); }

    TempDir dir_;
    std::string path_;
    // The launcher placement the saves use: no section, top 90, left 120, written as
    // "MAIN,90,120".
    const Placement main_{std::nullopt, 90, 120};
};

TEST_F(LayoutsDat, SavingReplacesALayoutInPlaceOrAddsItAtTheEnd) {
    // Wider than 2,184 pixels: twips past 32,767 are kept.
    ASSERT_TRUE(StoreLayout(
        path_, "B", {main_, {Emu::Callus, -150, 40005, 6345, 7260}, {Emu::Raine, 1, 2, 3, 4}}));
    // B keeps its place between A and C and loses its old MAME and M72 lines; A and C are copied
    // unchanged, now with CR LF ends.
    EXPECT_EQ(bytes(), WithCrLf({"[A]", "MAIN,400,500", "-", "[B]", "MAIN,90,120",
                                 "CALLUS,-150,40005,6345,7260", "RAINE,1,2,3,4", "-", "[C]", "-"}));

    // Layout names are matched with their letter case, so "c" is a new layout appended after "C".
    ASSERT_TRUE(StoreLayout(path_, "c", {main_}));
    Lines lines;
    ASSERT_TRUE(ReadLines(path_, lines));
    EXPECT_EQ(LayoutNames(lines), (Lines{"A", "B", "C", "c"}));
    EXPECT_FALSE(tempLeft());

    // With no file, storing creates it holding just the one layout.
    std::filesystem::remove(path_);
    ASSERT_TRUE(StoreLayout(path_, "New", {main_}));
    EXPECT_EQ(bytes(), WithCrLf({"[New]", "MAIN,90,120", "-"}));

    // A last layout that lost its "-" leaves none of its old lines behind the new one.
    WriteLines(path_, {"[A]", "MAIN,1,2", "MAME,1,2,3,4"});
    ASSERT_TRUE(StoreLayout(path_, "A", {main_}));
    EXPECT_EQ(bytes(), WithCrLf({"[A]", "MAIN,90,120", "-"}));
}

// An added layout reads as complete and empty; one added to no file makes the file; a layout the
// file lacks changes nothing.
TEST_F(LayoutsDat, AnAddedLayoutIsEmptyAndOnlyAnExistingOneIsChanged) {
    // An appended layout is a header and a lone "-", so it reads back as Complete with no
    // placements.
    ASSERT_TRUE(AppendLayout(path_, "D"));
    EXPECT_EQ(ReadLayout(path_, "D").placements.size(), 0u);
    EXPECT_EQ(ReadLayout(path_, "D").stop, LayoutStop::Complete);

    std::filesystem::remove(path_);
    ASSERT_TRUE(AppendLayout(path_, "New Layout"));
    EXPECT_EQ(bytes(), "[New Layout]\r\n-\r\n");

    // The file, with bare LF ends here, is not written.
    test::WriteBytes(path_, "[New Layout]\n-\n");
    // Neither call names "New Layout" whole, so both find no layout and leave the LF bytes as they
    // were.
    RemoveLayout(path_, "New");
    RenameLayout(path_, "New", "Old");
    EXPECT_EQ(bytes(), "[New Layout]\n-\n");
}

TEST_F(LayoutsDat, AFailedRewriteKeepsTheOldFile) {
    const std::string before = bytes();
    // A read-only file makes each of the four rewrites fail, and each must leave the bytes alone
    // and no temporary file behind.
    chmod(path_.c_str(), 0444);
    EXPECT_FALSE(AppendLayout(path_, "D"));
    EXPECT_FALSE(StoreLayout(path_, "A", {main_}));
    EXPECT_FALSE(RemoveLayout(path_, "A"));
    EXPECT_FALSE(RenameLayout(path_, "A", "Z"));
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(tempLeft());

    // A layouts.dat that is there but cannot be read is not written over.
    TempDir other;
    // A folder at the file's path cannot be read as text, and the append must not replace it.
    std::filesystem::create_directory(other / "layouts.dat");
    EXPECT_FALSE(AppendLayout(other / "layouts.dat", "D"));
    EXPECT_TRUE(std::filesystem::is_directory(other / "layouts.dat"));
    // Nor is one an editor saved as UTF-16, nor one holding a NUL byte.
    for (const std::string& text :
         {std::string("\xFF\xFE[\0A\0]\0\r\0\n\0", 12), std::string("[A]\r\n-\r\n") + '\0'}) {
        // Both texts are refused by the store, which leaves their bytes unchanged.
        test::WriteBytes(other / "text.dat", text);
        EXPECT_FALSE(StoreLayout(other / "text.dat", "A", {main_}));
        EXPECT_EQ(ReadBytes(other / "text.dat"), text);
    }
}

// A carriage return breaks a header as a line feed does; brackets and commas do not. A size that
// is not one class's width and height together, as a Small width with a Large height or a Medium
// turned on its side, has no class.
TEST(LayoutNames, ALineBreakCannotBeStoredInAHeaderAndMixedSizesHaveNoClass) {
    // Brackets and a comma inside the name still give a storable header.
    EXPECT_TRUE(IsStorableLayoutName("My [set], 2"));
    EXPECT_FALSE(IsStorableLayoutName("two\rlines"));
    EXPECT_EQ(SizeClassName(2400, 7260), "");
    EXPECT_EQ(SizeClassName(4620, 2400), "");
}

TEST(LayoutOptions, TheFileIsWrittenWholeAndReadBackByStartUp) {
    TempDir dir;
    const std::string ini = ArvokIniPath(dir.path());
    const std::string rule(62, '-');
    // The exact bytes WriteLayoutOptions must produce: a fixed header and footer around the
    // [Layouts] section, always on top before autoload, every line ended with CR LF.
    auto expected = [&](const std::string& flags, const std::string& name) {
        return rule + "\r\n Arvok - The definitive Multifrontend (v0.1b)\r\n" +
               " Written by the Arvok team\r\n" +
               " Initialization File generated by Arvok - Please do not modify\r\n" + rule +
               "\r\n \r\n[Layouts]\r\n" + flags + "DefaultLayout = " + name + "\r\n \r\n" + rule +
               "\r\n End of file\r\n" + rule + "\r\n";
    };
    WriteLines(LayoutsDatPath(dir.path()), {"[Work]", "MAIN,1,2", "-"});

    // The fields go always on top, autoload, then the default name, as the expected flags show.
    ASSERT_TRUE(WriteLayoutOptions(ini, {true, false, ""}));
    EXPECT_EQ(ReadBytes(ini), expected("LayoutAlwaysOnTop = 1\r\nAutoloadOnStartup = 0\r\n", ""));
    ASSERT_TRUE(WriteLayoutOptions(ini, {false, true, "Work"}));
    EXPECT_EQ(ReadBytes(ini),
              expected("LayoutAlwaysOnTop = 0\r\nAutoloadOnStartup = 1\r\n", "Work"));
    // Startup reads the written ini back, finds autoload on and Work named, and places Work's
    // launcher line.
    EXPECT_EQ(Describe(ReadStartupLayout(dir.path())), (Lines{"MAIN 1 2"}));
}

TEST(LayoutFiles, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
    TempDir dir;
    WriteLines(dir / "notes.txt", {"mine"});
    // Both temporary names are links to notes.txt before either file is written.
    for (const char* temp : {"layouts.tmp", ".arvok.ini.tmp"})
        std::filesystem::create_symlink(dir / "notes.txt", dir / temp);
    EXPECT_TRUE(AppendLayout(LayoutsDatPath(dir.path()), "New"));
    EXPECT_TRUE(WriteLayoutOptions(ArvokIniPath(dir.path()), {true, true, "New"}));
    // The link's target keeps its one line, so neither write went through a link.
    EXPECT_EQ(ReadBytes(dir / "notes.txt"), "mine\r\n");
    EXPECT_EQ(ReadBytes(dir / "layouts.dat"), "[New]\r\n-\r\n");
    EXPECT_EQ(ReadBytes(dir / "arvok.ini"), LayoutOptionsText({true, true, "New"}));
    // Each saved file is a regular file, not a link moved into place.
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "layouts.dat"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "arvok.ini"));
    // The links at the temporary names are gone as well, leaving only the three files.
    EXPECT_EQ(test::Entries(dir.path()), (Lines{"arvok.ini", "layouts.dat", "notes.txt"}));
}

} // namespace
} // namespace arvok
