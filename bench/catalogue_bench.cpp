// The catalogue at the size and in the shape of a full MAME data file (GenerateGames): 39,372
// records and a folder of as many zips. The data file's bytes are split into lines and read into
// records; each list action is measured on the data file's kept records (warm) and on the file
// read anew (cold). The scan is measured there and on a data file of 100,000 games beside a
// folder of 100,000 zips. Each figure is printed with its ratio to the floors measured in the
// same run: a memchr split of the bytes, one read of the file and a memchr split, and for the
// scan that and one readdir pass over the ROM folder.
#include "bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/data_file.h"
#include "catalogue/filter_items.h"
#include "catalogue/game_list.h"
#include "catalogue/rom_lookup.h"
#include "catalogue/rom_scan.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;
using namespace arvok;
using namespace arvok::bench;

namespace {

constexpr int kManyGames = 100000;

struct Setup {
    std::string root;
    std::string dataFile;
    std::string roms;
    std::string lastGame;
    std::unique_ptr<DataFiles> files;
};

// The data file of "games" and a folder of as many zips: one set in ten is missing, a zip of no
// game standing in its place.
std::unique_ptr<Setup> Generate(const std::vector<GeneratedGame>& games) {
    auto s = std::make_unique<Setup>();
    s->root = MakeInstallation();
    s->roms = s->root + "/roms";
    fs::create_directories(s->roms);
    for (size_t i = 0; i < games.size(); ++i)
        std::ofstream(s->roms + "/" + (i % 10 == 9 ? "other" + games[i].set : games[i].set) +
                      ".zip");
    s->lastGame = games.back().name;
    s->dataFile = s->root + "/Data/Mame.dat";
    std::ofstream(s->dataFile, std::ios::binary) << MameData(games);
    s->files = std::make_unique<DataFiles>(s->root);
    return s;
}

Setup& Data() {
    static std::unique_ptr<Setup> setup = Generate(Games());
    return *setup;
}

// The scan's installation at 100,000 games and zips.
Setup& ManyData() {
    static std::unique_ptr<Setup> setup = Generate(GenerateGames(kManyGames));
    return *setup;
}

// The installation's data files, kept as the program keeps them.
DataFiles& Files() {
    return *Data().files;
}

// A list action on the kept records of the data file (warm), or on the file read anew because
// it was touched just before (cold).
enum class Records { Warm, Cold };

void Touch(Records records, const Setup& setup = Data()) {
    if (records == Records::Cold)
        fs::last_write_time(setup.dataFile, fs::file_time_type::clock::now());
}

void Fill(benchmark::State& state, ListChoice choice, Records records) {
    for (auto _ : state) {
        Touch(records);
        benchmark::DoNotOptimize(BuildGameList(Files(), Emu::Mame, choice).names.data());
    }
}

void Lookup(benchmark::State& state, Records records) {
    for (auto _ : state) {
        Touch(records);
        benchmark::DoNotOptimize(LookupRom(Files(), Emu::Mame, Data().lastGame).romSel.data());
    }
}

void SplitIntoLines(benchmark::State& state) {
    const std::string bytes = ReadWhole(Data().dataFile);
    for (auto _ : state) {
        size_t lines = 0;
        ForEachLine(bytes, [&lines](std::string_view) {
            ++lines;
            return false;
        });
        benchmark::DoNotOptimize(lines);
    }
}

void ReadRecords(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordLines(Data().dataFile).lines().data());
}

void Scan(benchmark::State& state, Setup* setup, Records records) {
    for (auto _ : state) {
        Touch(records, *setup);
        benchmark::DoNotOptimize(
            ScanRoms(*setup->files, Emu::Mame, {setup->roms, "", false}).found);
    }
}

// One pass over the ROM folder's entries, nothing else done with them.
void ListFolder(benchmark::State& state, Setup* setup) {
    for (auto _ : state) {
        DIR* dir = opendir(setup->roms.c_str());
        size_t entries = 0;
        while (readdir(dir))
            ++entries;
        closedir(dir);
        benchmark::DoNotOptimize(entries);
    }
}

// The shape of the data file of "games": its size, its lines and its share of clones.
void PrintShape(const std::vector<GeneratedGame>& games, const std::string& path) {
    size_t clones = 0;
    for (const GeneratedGame& game : games)
        clones += RecordField(game.line, kType) == "C";
    const double bytes = static_cast<double>(fs::file_size(path));
    std::printf("data file: %zu games, %.1f MB, %.0f bytes a line, %.0f %% clones\n", games.size(),
                bytes / 1e6, bytes / static_cast<double>(games.size()),
                100.0 * static_cast<double>(clones) / static_cast<double>(games.size()));
}

} // namespace

int main(int argc, char** argv) {
    ScanRoms(Files(), Emu::Mame, {Data().roms, "", false});
    ScanRoms(*ManyData().files, Emu::Mame, {ManyData().roms, "", false});
    PrintShape(Games(), Data().dataFile);

    const FilterItems& items = FilterComboItems(Emu::Mame);
    RegisterFloors(Data().dataFile);
    const std::string many = "100,000 games";
    RegisterFloors(ManyData().dataFile, many);
    benchmark::RegisterBenchmark(kListingFloor.c_str(), ListFolder, &Data())
        ->Unit(benchmark::kMillisecond);
    const std::string manyListing = FloorOf(kListingFloor, many);
    benchmark::RegisterBenchmark(manyListing.c_str(), ListFolder, &ManyData())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("split the data file into lines", SplitIntoLines)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("read the data file into records", ReadRecords)
        ->Unit(benchmark::kMillisecond);
    std::vector<std::pair<std::string, ListChoice>> actions;
    for (size_t i = 0; i < items.category.size(); ++i) {
        ListChoice choice;
        choice.category = static_cast<int>(i);
        actions.push_back({"fill " + items.category[i], choice});
    }
    ListChoice genre;
    genre.genre = items.genre[3];
    ListChoice maker;
    maker.manufacturer = items.manufacturer[33];
    ListChoice year;
    year.year = items.year[10];
    actions.push_back({"filter genre", genre});
    actions.push_back({"filter manufacturer", maker});
    actions.push_back({"filter year", year});
    actions.push_back({"filter all three on Available Roms",
                       {3, items.genre[3], items.manufacturer[33], items.year[10]}});

    std::map<std::string, Goal> goals{
        {"split the data file into lines", {2, {kSplitFloor}}},
        {"read the data file into records", {2}},
    };
    for (auto [records, suffix] : {std::pair{Records::Cold, ", cold"}, {Records::Warm, ", warm"}}) {
        for (const auto& [action, choice] : actions) {
            std::string name = action + suffix;
            benchmark::RegisterBenchmark(name.c_str(), Fill, choice, records)
                ->Unit(benchmark::kMillisecond);
            goals[name] = {3};
        }
        std::string lookup = std::string("record search for the last game") + suffix;
        benchmark::RegisterBenchmark(lookup.c_str(), Lookup, records)
            ->Unit(benchmark::kMillisecond);
        goals[lookup] = {3};
        std::string scan = std::string("scan") + suffix;
        benchmark::RegisterBenchmark(scan.c_str(), Scan, &Data(), records)
            ->Unit(benchmark::kMillisecond);
        goals[scan] = {2, {kReadSplitFloor, kListingFloor}};
        std::string manyScan = "scan, " + many + suffix;
        benchmark::RegisterBenchmark(manyScan.c_str(), Scan, &ManyData(), records)
            ->Unit(benchmark::kMillisecond);
        goals[manyScan] = {2.5, {FloorOf(kReadSplitFloor, many), manyListing}};
    }

    RunAndReport(argc, argv, goals);
    std::error_code ec;
    fs::remove_all(Data().root, ec);
    fs::remove_all(ManyData().root, ec);
    return 0;
}
