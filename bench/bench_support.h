// What the benchmarks share: a generated MAME data file at full size, silent dialogs, floors
// written from system calls, and the table of each figure's ratio to its floors measured in the
// same run.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/data_file.h"
#include "catalogue/filter_items.h"
#include "catalogue/game_list.h"
#include "platform/dialogs.h"
#include "sections/open_section.h"
#include "shell/forms.h"
#include "shell/installation.h"
#include "shell/pickers.h"

namespace arvok::bench {

// The games of the generated MAME data file, as many as a full data file of today holds.
inline constexpr int kGames = 39372;

class SilentServices : public QtPickers {
public:
    using QtPickers::QtPickers;
    Answer message(QWidget*, const std::string&, MsgStyle, const std::string&) override {
        return Answer::Ok;
    }
};

// The program's windows over the installation "root", started as the program starts them: drawn
// offscreen unless another platform is chosen, with dialogs that ask nothing. It is to live as
// long as the benchmarks; Sections() are its section windows.
class Windows {
public:
    Windows(int& argc, char** argv, const std::string& root)
        : app_(Offscreen(argc), argv), installation_(root), services_(root),
          forms_(installation_, services_), sections_(forms_) {
        Forms::main();
        running = this;
    }
    Forms& forms() { return forms_; }
    static inline Windows* running = nullptr;
    SectionWindows& sections() { return sections_; }

private:
    static int& Offscreen(int& argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication app_;
    Installation installation_;
    SilentServices services_;
    Forms forms_;
    SectionWindows sections_;
};

inline SectionWindows& Sections() {
    return Windows::running->sections();
}

// A fresh installation directory with empty Data and Cfg folders.
inline std::string MakeInstallation() {
    std::string root = (std::filesystem::temp_directory_path() / "arvok-bench-XXXXXX").string();
    if (!mkdtemp(root.data()))
        std::abort();
    std::filesystem::create_directories(root + "/Data");
    std::filesystem::create_directories(root + "/Cfg");
    return root;
}

// One game of a generated data file: its record line without the line end.
struct GeneratedGame {
    std::string name;
    std::string set;
    std::string line;
};

// A deterministic source of choices for the generated files.
class Choices {
public:
    explicit Choices(uint64_t seed) : state_(seed) {}
    // A number below "n".
    size_t below(size_t n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<size_t>(state_ % n);
    }
    template <typename T> const T& among(const std::vector<T>& items) {
        return items[below(items.size())];
    }

private:
    uint64_t state_;
};

// The games of a MAME data file shaped as those users have: descriptions of 20 to 90 bytes,
// many of them sharing long beginnings (a game and its clones), names beginning with lower case,
// digits and marks among them; about three games in five clones; a Neo-Geo family in sixty;
// long manufacturer fields, bootlegs among the clones; a line of 181 bytes on average with its
// CR LF. The games stand in name order with letter case ignored, as in the shipped files, which
// is not the order of their bytes. Genres, manufacturers and years are taken from the filters'
// items where the filters offer them.
inline std::vector<GeneratedGame> GenerateGames(int count) {
    const FilterItems& items = FilterComboItems(Emu::Mame);
    const std::vector<std::string> words{
        "Space",      "Dragon",  "Street",   "Fighter",   "Galaxy",   "Ninja",   "Turbo",
        "Super",      "Mega",    "Thunder",  "Blaster",   "Warrior",  "Knight",  "Force",
        "Star",       "Raider",  "Legend",   "of",        "the",      "Hyper",   "Power",
        "Cross",      "Blade",   "Shadow",   "Strike",    "Attack",   "Crusher", "Pinball",
        "Golf",       "Soccer",  "Baseball", "Wrestling", "Mahjong",  "Quiz",    "Puzzle",
        "Bubble",     "Magical", "Twin",     "Double",    "Dynamite", "Cyber",   "Metal",
        "Iron",       "Sky",     "Sea",      "Jungle",    "Castle",   "Kid",     "Boy",
        "Girl",       "Pac",     "Dig",      "Mr.",       "Ms.",      "Dr.",     "beatmania",
        "vs.",        "bootleg", "'88",      "1943:",     "64th.",    "3 Count", "4-D",
        "Zero",       "Alpha",   "Omega",    "Champion",  "Edition",  "Gold",    "Silver",
        "Tournament", "World",   "Grand",    "Prix",      "Rally",    "Racer",   "Hang-On",
        "Burning",    "Fatal",   "Fury",     "King",      "Queen",    "Samurai", "Spirits",
        "Revenge",    "Return",  "II",       "III",       "2000",     "Deluxe",  "Special",
        "Typhoon",    "Vulcan",  "Xevious",  "Zaxxon",    "Q*bert",   "Yie",     "Ar"};
    const std::vector<std::string> regions{
        "World",        "US",        "Japan",        "Europe",       "Asia",
        "Korea",        "Taiwan",    "Hispanic",     "Brazil",       "Oceania",
        "World, rev A", "US, rev B", "Japan, older", "World 910522", "USA 920312",
        "Japan, set 2", "bootleg",   "hack",         "prototype",    "Euro, 2 players"};
    const std::vector<std::string> drivers{"cps1.c",     "neogeo.c",   "galaxian.c", "system16.c",
                                           "taito_f2.c", "konamigx.c", "namcos1.c",  "m72.c"};
    const std::vector<std::string> chips{"Z80 (3.579545 MHz)",
                                         "M68000 (10 MHz)",
                                         "M6809 (1.5 MHz)",
                                         "M6502 (1.789772 MHz)",
                                         "YM2151 (3.579545 MHz)",
                                         "OKI6295 (7.576 kHz)",
                                         "AY-3-8910 (1.789772 MHz)",
                                         "Namco WSG",
                                         "DAC",
                                         "YM2610 (8 MHz)",
                                         "SN76496 (4 MHz)",
                                         "Samples"};

    Choices choose(20260713);
    std::vector<GeneratedGame> games;
    games.reserve(static_cast<size_t>(count));
    std::map<std::string, int> sets;
    std::set<std::string> titles;
    // A set name made from the title's letters and digits, unique in the file.
    auto setName = [&sets](const std::string& title, const std::string& suffix) {
        std::string set;
        for (char c : title)
            if (std::isalnum(static_cast<unsigned char>(c)) && set.size() < 6)
                set += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        set += suffix;
        const int seen = sets[set]++;
        return seen == 0 ? set : set + std::to_string(seen);
    };
    while (static_cast<int>(games.size()) < count) {
        std::string title;
        for (size_t w = 0, n = 1 + choose.below(4); w < n; ++w)
            title += (w ? " " : "") + choose.among(words);
        if (choose.below(4) == 0)
            title += ": " + choose.among(words) + " " + choose.among(words);
        if (!titles.insert(title).second)
            continue;
        const bool neoGeo = choose.below(60) == 0;
        const std::string maker =
            items.manufacturer[1 + choose.below(items.manufacturer.size() - 1)];
        const std::string genre = items.genre[1 + choose.below(items.genre.size() - 1)];
        const std::string year = items.year[1 + choose.below(items.year.size() - 1)];
        const std::string cpu =
            choose.among(chips) + ";" + (choose.below(3) ? choose.among(chips) : "");
        const std::string sound = choose.among(chips) + ";" + choose.among(chips) + ";";
        const std::string driver = neoGeo ? "neogeo.c" : choose.among(drivers);
        const size_t clones = choose.below(2) == 0 ? 0 : 1 + choose.below(4);
        std::string parentSet;
        for (size_t c = 0; c <= clones && static_cast<int>(games.size()) < count; ++c) {
            const bool clone = c > 0;
            GeneratedGame game;
            game.name = title + " (" + choose.among(regions) +
                        (clone ? ", set " + std::to_string(c + 1) : "") + ")";
            game.set = setName(title, clone ? std::string(1, static_cast<char>('a' + c % 26)) : "");
            if (!clone)
                parentSet = game.set;
            const std::string parent = neoGeo && !clone ? std::string(kNeoGeoSet)
                                       : clone          ? parentSet
                                                        : "-";
            const std::string madeBy = clone && choose.below(6) == 0
                                           ? "bootleg (" + choose.among(words) + " Games)"
                                           : maker;
            game.line = game.name + ";" + game.set + ";" + (clone ? "C" : "O") + ";" + parent +
                        ";" + genre + ";" + madeBy + ";" + year + ";Yes;" +
                        (choose.below(5) ? "Good" : "Imperfect") + ";Yes(" +
                        std::to_string(1 + choose.below(4)) + ");Yes;No;" + driver + ";" + cpu +
                        ";;" + sound + ";;";
            games.push_back(std::move(game));
        }
    }
    std::stable_sort(
        games.begin(), games.end(),
        [](const GeneratedGame& a, const GeneratedGame& b) { return ListOrder(a.name, b.name); });
    return games;
}

// The games of the benchmarks' MAME data file, kGames of them.
inline const std::vector<GeneratedGame>& Games() {
    static const std::vector<GeneratedGame> games = GenerateGames(kGames);
    return games;
}

// "i" in five digits at least.
inline std::string Number(int i) {
    char number[16];
    std::snprintf(number, sizeof number, "%05d", i);
    return number;
}

// The name of game "i" of the data file; past its games, a name of a game it lacks.
inline std::string GameName(int i) {
    return i < kGames ? Games()[static_cast<size_t>(i)].name
                      : "Game " + Number(i) + " (World, set " + Number(i) + ")";
}

inline std::string SetName(int i) {
    return i < kGames ? Games()[static_cast<size_t>(i)].set : "set" + Number(i);
}

// A MAME data file of "games" (GenerateGames) and a header block giving their number.
inline std::string MameData(const std::vector<GeneratedGame>& games) {
    std::string data = "# Generated data file\r\n*MAME\r\n";
    for (int i = 2; i <= 7; ++i)
        data += "*header\r\n";
    data += "*" + std::to_string(games.size()) + "\r\n";
    for (int i = 9; i <= 17; ++i)
        data += "*header\r\n";
    for (const GeneratedGame& game : games)
        data += game.line + "\r\n";
    return data;
}

inline std::string GeneratedMameData() {
    return MameData(Games());
}

// The floors the figures are compared with, written here from system calls alone and never from
// the program's own readers and writers: a floor that slowed down with the program would hide
// the slowdown.
inline const std::string kSplitFloor = "memchr split (floor)";
inline const std::string kReadFloor = "read (floor)";
inline const std::string kReadSplitFloor = "read + memchr split (floor)";
inline const std::string kListingFloor = "readdir (floor)";
inline const std::string kRewriteFloor = "read + write + fsync + rename (floor)";

// The whole file by open, fstat and read.
inline std::string ReadWhole(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0)
        std::abort();
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t filled = 0;
    for (ssize_t got = 1; filled < bytes.size() && got > 0;) {
        got = read(fd, bytes.data() + filled, bytes.size() - filled);
        filled += got > 0 ? static_cast<size_t>(got) : 0;
    }
    close(fd);
    bytes.resize(filled);
    return bytes;
}

// The number of lines of "bytes", each found by memchr for its LF.
inline size_t SplitLines(const std::string& bytes) {
    size_t lines = 0;
    const char* end = bytes.data() + bytes.size();
    for (const char* at = bytes.data(); at < end; ++lines) {
        const void* lf = std::memchr(at, '\n', static_cast<size_t>(end - at));
        at = lf ? static_cast<const char*>(lf) + 1 : end;
    }
    return lines;
}

// The name of a floor measured on one of several files, which "label" tells apart.
inline std::string FloorOf(const std::string& floor, const std::string& label) {
    return label.empty() ? floor : floor + ", " + label;
}

// Registers the floors of "path": its bytes split in memory, one read of it, one read and split.
inline void RegisterFloors(const std::string& path, const std::string& label = {}) {
    benchmark::RegisterBenchmark(FloorOf(kSplitFloor, label).c_str(), [path](
                                                                          benchmark::State& state) {
        const std::string bytes = ReadWhole(path);
        for (auto _ : state)
            benchmark::DoNotOptimize(SplitLines(bytes));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(FloorOf(kReadFloor, label).c_str(), [path](
                                                                         benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ReadWhole(path).data());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(FloorOf(kReadSplitFloor, label).c_str(),
                                 [path](benchmark::State& state) {
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(SplitLines(ReadWhole(path)));
                                 })
        ->Unit(benchmark::kMillisecond);
}

// A rewrite of "path": one read of it, its bytes written to a new file beside it, synced and
// renamed over it.
inline void Rewrite(const std::string& path) {
    const std::string temp = path + ".floor";
    const std::string bytes = ReadWhole(path);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    bool written =
        fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    written = fsync(fd) == 0 && close(fd) == 0 && written;
    if (!written || rename(temp.c_str(), path.c_str()) != 0)
        std::abort();
}

// Registers the floor of a rewrite of "path" (Rewrite).
inline void RegisterRewriteFloor(const std::string& path, const std::string& label = {}) {
    benchmark::RegisterBenchmark(FloorOf(kRewriteFloor, label).c_str(),
                                 [path](benchmark::State& state) {
                                     for (auto _ : state)
                                         Rewrite(path);
                                 })
        ->Unit(benchmark::kMillisecond);
}

// What a figure is compared with: the sum of these floors' times, which it is to stay within
// "ratio" times. A goal named otherwise than its figure names the figure in "figure".
struct Goal {
    Goal() = default;
    Goal(double times, std::vector<std::string> against = {kReadSplitFloor}, std::string of = {})
        : ratio(times), floors(std::move(against)), figure(std::move(of)) {}
    double ratio = 0;
    std::vector<std::string> floors;
    std::string figure;
};

// Collects the mean real time of each run by name; with repetitions
// (--benchmark_repetitions=5), the median of the repetitions' means.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

// Runs the registered benchmarks and prints each figure with its ratio to its floors and its
// goal, then the floors; the last line is the worst ratio of a figure's ratio to its goal.
inline void RunAndReport(int& argc, char** argv, const std::map<std::string, Goal>& goals) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    double worst = 0;
    std::printf("\n%-50s %9s %7s %5s  %s\n", "operation", "ms", "ratio", "goal", "compared with");
    for (const auto& [name, goal] : goals) {
        auto figure = collector.times.find(goal.figure.empty() ? name : goal.figure);
        if (figure == collector.times.end())
            continue;
        const double time = figure->second;
        double base = 0;
        std::string with;
        for (const std::string& floor : goal.floors) {
            auto measured = collector.times.find(floor);
            base = measured == collector.times.end() || base < 0 ? -1 : base + measured->second;
            with += (with.empty() ? "" : " and ") + floor;
        }
        if (base <= 0)
            continue;
        worst = std::max(worst, time / base / goal.ratio);
        std::printf("%-50s %9.3f %7.2f %5.1f  %s\n", name.c_str(), time, time / base, goal.ratio,
                    with.c_str());
    }
    for (const auto& [name, time] : collector.times)
        if (goals.count(name) == 0)
            std::printf("%-50s %9.3f\n", name.c_str(), time);
    std::printf("worst ratio to its goal: %.2f\n", worst);
}

} // namespace arvok::bench
