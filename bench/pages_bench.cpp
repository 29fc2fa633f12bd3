// The MAME section window's pages over what a collector's installation holds: a Down key on the
// snapshot page with a snapshot folder of 34,450 pictures and with none, printed with its ratio
// to one readdir of that folder, and a filter change with and without, printed with its ratio to
// the same, the change that shows a snapshot also with its ratio to the change without one and a
// bare decode and paint of the picture; a key on the Help page near the start and near the end of a
// 12 MB history and one after the history changed, printed with its ratio to one read and memchr
// split of the history; the Help page of a game whose entry holds a 50 MB line, and the layout
// manager opened over a 50 MB layout name, each printed with its ratio to one read and split of
// its file. The floors are measured in the same run.
#include "bench_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "catalogue/data_file.h"
#include "layouts/qt/layout_manager.h"
#include "platform/qt/click_label.h"
#include "sections/open_section.h"
#include "sections/section_window.h"
#include "shell/forms.h"

namespace fs = std::filesystem;
using namespace arvok;
using namespace arvok::bench;

namespace {

// Seven sets in eight have a still: 34,450 pictures.
constexpr int kSnapshotEvery = 8;
// The genre item the filter changes choose.
constexpr int kChosenGenre = 3;
constexpr size_t kLongLine = 50u << 20;

// A picture of "width" by "height" pixels as a JPEG file's bytes: blocks of colour with noise in
// them, as a game's screen shot is, so that it decodes as a real snapshot does.
std::string Picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    unsigned noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245 + 12345;
            const int n = static_cast<int>(noise >> 27);
            image.setPixel(x, y, qRgb((x / 16 * 40 + n) & 255, (y / 16 * 60 + n) & 255, n * 8));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG"))
        std::abort();
    return bytes.toStdString();
}

// A history entry of about 300 bytes for each game of the data file, in list order.
std::string History() {
    std::string text;
    for (int i = 0; i < kGames; ++i) {
        text += GameName(i) + " (c) 1982 Maker\r\n\r\n";
        for (int line = 0; line < 4; ++line)
            text += "A line of the game's story, as long as those of the real file are.\r\n";
        text += "\r\n\r\n";
    }
    return text;
}

std::string Root;

std::string SnapDir() {
    return Root + "/snap";
}
std::string HistoryPath() {
    return Root + "/emu/gamelist.txt";
}
std::string LongHistoryPath() {
    return Root + "/long/gamelist.txt";
}
std::string LayoutsPath() {
    return Root + "/layouts.dat";
}

// The snapshot of the first game of the chosen genre, which a filter change on it shows.
std::string ChosenSnapshot() {
    const std::string& genre = FilterComboItems(Emu::Mame).genre[kChosenGenre];
    for (const GeneratedGame& game : Games())
        if (RecordField(game.line, kGenre) == genre)
            return SnapDir() + "/" + game.set + ".jpg";
    std::abort();
}

// MAME's settings, its emulator's folder "emuDir", where the Help page reads the history.
void WriteMameCfg(const std::string& emuDir) {
    std::ofstream(Root + "/Cfg/Mame.cfg", std::ios::binary)
        << "[Paths]\r\nExePath=\r\nEmuDir=" + emuDir +
               "\r\nRomPath=\r\nAltRomPath=\r\n\r\n"
               "[SnapShots]\r\nSnapPath=\r\nSnapFormat=JPG\r\nNoSlideShow=0\r\nShowCounter=0\r\n"
               "SlideDelay=2\r\n\r\n[Gui]\r\nFavSize=up\r\n\r\n[Favorties]\r\n";
}

void Generate() {
    Root = MakeInstallation();
    std::ofstream(Root + "/Data/Mame.dat", std::ios::binary) << GeneratedMameData();
    fs::create_directories(SnapDir());
    const std::string picture = Picture(1, 1);
    for (int i = 0; i < kGames; ++i)
        if (i % kSnapshotEvery != 0)
            std::ofstream(SnapDir() + "/" + SetName(i) + ".jpg", std::ios::binary) << picture;
    std::ofstream(ChosenSnapshot(), std::ios::binary) << Picture(320, 224);
    fs::create_directories(Root + "/emu");
    std::ofstream(HistoryPath(), std::ios::binary) << History();
    fs::create_directories(Root + "/long");
    std::ofstream(LongHistoryPath(), std::ios::binary)
        << GameName(0) + "\r\n\r\n" + std::string(kLongLine, 'x') + "\r\n\r\n\r\n";
    std::ofstream(LayoutsPath(), std::ios::binary)
        << "[" + std::string(kLongLine, 'n') + "]\r\nMAIN,0,0\r\n-\r\n";
    WriteMameCfg(Root + "/emu");
}

SectionWindow* OpenMame(const std::string& snapDir) {
    Sections().open(Emu::Mame, Forms::main().services());
    SectionWindow* window = Sections().existing(Emu::Mame);
    window->findChild<QLineEdit*>("txtOptMameSnap")->setText(QString::fromStdString(snapDir));
    return window;
}

void Key(QAbstractItemView* list, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
}

QAbstractItemView* GameList(SectionWindow* window) {
    return window->findChild<QAbstractItemView*>("lstMameRom");
}

// Steps down the game list with the snapshot page shown, back to the top at the end.
void SnapshotDownKey(benchmark::State& state, const std::string& snapDir) {
    SectionWindow* window = OpenMame(snapDir);
    emit window->findChild<ClickLabel*>("imgButSnap")->clicked();
    QAbstractItemView* list = GameList(window);
    list->setCurrentIndex(list->model()->index(0, 0));
    for (auto _ : state) {
        Key(list, Qt::Key_Down);
        if (list->currentIndex().row() + 1 == list->model()->rowCount()) {
            state.PauseTiming();
            list->setCurrentIndex(list->model()->index(0, 0));
            state.ResumeTiming();
        }
    }
    delete window;
}

void ChooseGenre(QComboBox* genre, int index) {
    genre->setCurrentIndex(index);
    emit genre->activated(index);
}

void SnapshotFilterChange(benchmark::State& state, const std::string& snapDir) {
    SectionWindow* window = OpenMame(snapDir);
    emit window->findChild<ClickLabel*>("imgButSnap")->clicked();
    auto* genre = window->findChild<QComboBox*>("cboFilterMameGenre");
    QApplication::processEvents();
    for (auto _ : state) {
        ChooseGenre(genre, kChosenGenre);
        // What the change asked to be drawn is drawn.
        QApplication::processEvents();
        state.PauseTiming();
        ChooseGenre(genre, 0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    delete window;
}

// Sets the modification time of "path" one second on, so that what was read of it is read
// again.
void Touch(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        std::abort();
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_sec += 1;
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        std::abort();
}

// Down and Up in turn around row "row" of the game list, with the Help page shown; "changed" has
// the history changed before each key, so that it is read again.
void HelpKeys(benchmark::State& state, int row, bool changed) {
    SectionWindow* window = OpenMame({});
    emit window->findChild<ClickLabel*>("imgButHelp")->clicked();
    QAbstractItemView* list = GameList(window);
    list->setCurrentIndex(list->model()->index(row, 0));
    bool down = true;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            Touch(HistoryPath());
            state.ResumeTiming();
        }
        Key(list, down ? Qt::Key_Down : Qt::Key_Up);
        down = !down;
    }
    delete window;
}

// The Help page of the first game, shown when the window opens, whose entry in the history of
// the emulator's folder holds the 50 MB line; the history is read anew each time.
void LongHistoryLine(benchmark::State& state) {
    WriteMameCfg(Root + "/long");
    SectionWindow* window = OpenMame({});
    if (window->findChild<QLabel*>("lblMameRomSettings")->text().toStdString() != GameName(0))
        std::abort();
    auto* help = window->findChild<ClickLabel*>("imgButHelp");
    auto* snap = window->findChild<ClickLabel*>("imgButSnap");
    for (auto _ : state) {
        state.PauseTiming();
        emit snap->clicked();
        Touch(LongHistoryPath());
        state.ResumeTiming();
        emit help->clicked();
    }
    delete window;
    WriteMameCfg(Root + "/emu");
}

LayoutManagerWindow* Manager = nullptr;

void OpenLayoutManager(benchmark::State& state) {
    for (auto _ : state) {
        Manager->show();
        state.PauseTiming();
        delete Manager->existing();
        state.ResumeTiming();
    }
}

// The floor of showing a snapshot: the picture decoded by the image reader and painted by a
// bare label.
void DecodeAndPaint(benchmark::State& state) {
    QLabel label;
    label.resize(320, 240);
    for (auto _ : state) {
        QImageReader reader(QString::fromStdString(ChosenSnapshot()));
        label.setPixmap(QPixmap::fromImage(reader.read()));
        benchmark::DoNotOptimize(label.grab().cacheKey());
    }
}

// One pass over the names of "dir" by readdir.
void RegisterListingFloor(const std::string& dir, const std::string& label) {
    benchmark::RegisterBenchmark(FloorOf(kListingFloor, label).c_str(),
                                 [dir](benchmark::State& state) {
                                     for (auto _ : state) {
                                         DIR* listing = opendir(dir.c_str());
                                         size_t names = 0;
                                         while (const dirent* entry = readdir(listing))
                                             names += entry->d_name[0] != '.';
                                         closedir(listing);
                                         benchmark::DoNotOptimize(names);
                                     }
                                 })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    Generate();
    Windows windows(argc, argv, Root);
    LayoutManagerWindow manager(windows.forms(), windows.sections());
    Manager = &manager;

    const std::string snapshots = "snapshot folder";
    RegisterListingFloor(SnapDir(), snapshots);
    RegisterFloors(HistoryPath(), "history");
    RegisterFloors(LongHistoryPath(), "50 MB line");
    RegisterFloors(LayoutsPath(), "50 MB layout name");
    const std::string decode = "decode and paint one snapshot (floor)";
    benchmark::RegisterBenchmark(decode.c_str(), DecodeAndPaint)->Unit(benchmark::kMillisecond);
    const std::string downWith = "Down key on the snapshot page, 34,450 snapshots";
    const std::string downWithout = "Down key on the snapshot page, no snapshot folder";
    const std::string filterWith = "filter change, 34,450 snapshots";
    const std::string filterWithout = "filter change, no snapshot folder";
    const std::string helpStart = "key on the Help page, start of the history";
    const std::string helpEnd = "key on the Help page, end of the history";
    const std::string helpChanged = "key on the Help page, the history changed";
    const std::string longLine = "Help page of an entry with a 50 MB line";
    const std::string longName = "open the layout manager, 50 MB layout name";
    benchmark::RegisterBenchmark(downWith.c_str(), SnapshotDownKey, SnapDir())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(downWithout.c_str(), SnapshotDownKey, std::string())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(filterWith.c_str(), SnapshotFilterChange, SnapDir())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(filterWithout.c_str(), SnapshotFilterChange, std::string())
        ->Unit(benchmark::kMillisecond);
    const std::string filterShown = filterWith + ", against none";
    benchmark::RegisterBenchmark(helpStart.c_str(), HelpKeys, 100, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(helpEnd.c_str(), HelpKeys, kGames - 100, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(helpChanged.c_str(), HelpKeys, kGames - 100, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(longLine.c_str(), LongHistoryLine)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(longName.c_str(), OpenLayoutManager)
        ->Unit(benchmark::kMillisecond);
    const std::string listing = FloorOf(kListingFloor, snapshots);
    const std::string history = FloorOf(kReadSplitFloor, "history");
    RunAndReport(argc, argv,
                 {{downWith, {0.1, {listing}}},
                  {downWithout, {0.1, {listing}}},
                  {filterWith, {1, {listing}}},
                  {filterWithout, {1, {listing}}},
                  {filterShown, {1.5, {filterWithout, decode}, filterWith}},
                  {helpStart, {0.5, {history}}},
                  {helpEnd, {0.5, {history}}},
                  {helpChanged, {2, {history}}},
                  {longLine, {3, {FloorOf(kReadSplitFloor, "50 MB line")}}},
                  {longName, {6, {FloorOf(kReadSplitFloor, "50 MB layout name")}}}});
    std::error_code ec;
    fs::remove_all(Root, ec);
    return 0;
}
