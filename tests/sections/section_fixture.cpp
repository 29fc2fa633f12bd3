/*
 * Implements SectionTest's set-up and helpers. SetUp builds the installation, services, forms and
 * section windows over the temporary directory in that order, since each takes the one before by
 * reference. It then runs the launcher's start-up, resets the scripted dialogs and writes the MAME
 * data file. Helpers find widgets by object name under window_ and send them synthetic events. A
 * modal picker is answered by a zero-delay timer that fires inside the modal loop the button click
 * starts. TearDown closes every section before releasing the section windows and the forms.
 */
#include "section_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/path.h"
#include "platform/qt/ansi.h"
#include "platform/qt/click_label.h"
#include "sections/open_section.h"
#include "sections/section_widgets.h"
#include "shell/forms.h"
#include "shell/pickers.h"

namespace arvok::test {

// Clones have type "C" and name their parent's set; "-" means no parent; Metal Slug is an original
// naming "neogeo", which no record holds.
const std::vector<Game> kMameGames{
    {"Pac-Man", "pacman", "O", "-", "Arcade", "Namco", "1980"},
    {"Puck Man (Japan)", "puckman", "C", "pacman", "Arcade", "Namco", "1980"},
    {"Galaga", "galaga", "O", "-", "Shooter", "Namco", "1981"},
    {"1942", "1942", "O", "-", "Shooter", "Capcom", "1984"},
    {"Metal Slug", "mslug", "O", "neogeo", "Platform", "Nazca", "1996"},
    {"Donkey Kong", "dkong", "O", "-", "Platform", "Nintendo", "1981"},
    {"Donkey Kong (US set 2)", "dkongo", "C", "dkong", "Platform", "Nintendo", "1981"},
    {"Xevious", "xevious", "O", "-", "Shooter", "Namco", "1982"},
};

// The seven game fields are followed by fourteen fixed fields, each ending in ';', so every record
// has 21 fields and a trailing ';'.
std::string Record(const Game& g) {
    std::string line = std::string(g.name) + ";" + g.set + ";" + g.type + ";" + g.parent + ";" +
                       g.genre + ";" + g.manufacturer + ";" + g.year + ";";
    for (const char* rest :
         {"Yes", "256", "Yes(1)", "Yes", "No", "driver.c", "Z80", "", "", "", "AY8910", "", "", ""})
        line += std::string(rest) + ";";
    return line;
}

// The launcher's start-up, with its greeting of a new installation, runs before any section
// window docks beside it.
void SectionTest::SetUp() {
    // dir_ is declared before these members and so outlives them all; installation_ and services_
    // outlive forms_ through member destruction order.
    installation_ = std::make_unique<Installation>(dir_.path());
    services_ = std::make_unique<ScriptedServices>(dir_.path());
    forms_ = std::make_unique<Forms>(*installation_, *services_);
    sections_ = std::make_unique<SectionWindows>(*forms_);
    // Called for the launcher's start-up, which may ask dialogs; the dialog record is cleared
    // afterwards so each test sees only its own messages.
    Forms::main();
    dialogs_ = &services_->dialogs;
    *dialogs_ = {};
    services_->over.clear();
    WriteDataFile("Mame", kMameGames);
}

void SectionTest::TearDown() {
    // Every section is closed so no window outlives sections_.
    for (Emu emu : kAllEmus)
        closeSection(emu);
    // Nulled because it pointed into a window just deleted.
    window_ = nullptr;
    sections_.reset();
    forms_.reset();
}

void SectionTest::closeSection(Emu emu) {
    delete sections_->existing(emu);
    // Marking the section closed in the launcher lets the next open() build a fresh window.
    Forms::main().setSectionOpen(emu, false);
}

void SectionTest::WriteDataFile(const std::string& base, const std::vector<Game>& games) {
    // The "T" line carries the record count, so three games give "T3"; eight "X" lines follow the
    // header before the records.
    std::vector<std::string> lines{"# test data", "*" + base, "Vv0.35",
                                   "D01/02/99",   "Aauthor",  "Mmail",
                                   "Hhome",       "Wweb",     "T" + std::to_string(games.size())};
    for (int i = 0; i < 8; ++i)
        lines.push_back("X" + std::to_string(i));
    for (const Game& game : games)
        lines.push_back(Record(game));
    WriteLines(dir_ / ("Data/" + base + ".dat"), lines);
}

void SectionTest::WriteCfg(Emu emu, const std::vector<std::string>& favourites,
                           const std::string& favSize) {
    const std::string base = Section(emu).baseName;
    // A baseName of "Mame" gives emu/mame.sh, the program file tests create.
    const std::string program = QString::fromLatin1(base).toLower().toStdString();
    std::vector<std::string> lines{"[Paths]", "ExePath=" + dir_.path() + "/emu/" + program + ".sh",
                                   "EmuDir=" + dir_.path() + "/emu",
                                   "RomPath=" + dir_.path() + "/roms"};
    // Only MAME gets an alternative ROM folder.
    if (emu == Emu::Mame)
        lines.push_back("AltRomPath=" + dir_.path() + "/alt");
    lines.insert(lines.end(), {"", "[SnapShots]", "SnapPath=" + dir_.path() + "/snap",
                               "SnapFormat=GIF", "NoSlideShow=0", "ShowCounter=0", "SlideDelay=2",
                               "", "[Gui]", "FavSize=" + favSize, "", "[Favorties]"});
    // Written in reverse and quoted, so {"a", "b"} is stored as "b" then "a".
    for (auto it = favourites.rbegin(); it != favourites.rend(); ++it)
        lines.push_back("\"" + *it + "\"");
    WriteLines(dir_ / ("Cfg/" + base + ".cfg"), lines);
}

SectionWindow* SectionTest::open(Emu emu) {
    // The launcher's own services are passed; existing() is read back as window_ and may be
    // nullptr if no window opened.
    sections_->open(emu, Forms::main().services());
    window_ = sections_->existing(emu);
    return window_;
}

std::string SectionTest::listName(const char* suffix) const {
    // With no window open, names fall back to the MAME section.
    return ObjectName(window_ ? window_->emu() : Emu::Mame, "lst", suffix);
}

std::string SectionTest::text(const char* control) {
    QWidget* w = find(control);
    return w ? ToAnsi(w->property("text").toString()) : "<none>";
}

std::vector<std::string> SectionTest::texts(std::initializer_list<const char*> controls) {
    std::vector<std::string> out;
    for (const char* control : controls)
        out.push_back(text(control));
    return out;
}

bool SectionTest::checked(const char* box) {
    return find<QCheckBox>(box)->isChecked();
}

std::vector<std::string> SectionTest::captions(const char* page) {
    std::vector<std::string> out;
    if (QWidget* w = find(page))
        for (QLabel* label : w->findChildren<QLabel*>())
            out.push_back(ToAnsi(label->text()));
    return out;
}

QColor SectionTest::back(const char* combo) {
    const QImage image = find<QComboBox>(combo)->grab().toImage();
    // The middle column two pixels below the top samples the face above the text.
    return image.pixelColor(image.width() / 2, 2);
}

bool SectionTest::drawsIn(const char* control, const QColor& colour) {
    const QImage image = find(control)->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(image.pixelColor(x, y).red() - colour.red()) < 40 &&
                std::abs(image.pixelColor(x, y).green() - colour.green()) < 40 &&
                std::abs(image.pixelColor(x, y).blue() - colour.blue()) < 40)
                return true;
    return false;
}

std::vector<std::string> SectionTest::items(const std::string& list) {
    std::vector<std::string> names;
    if (auto* view = find<QAbstractItemView>(list.c_str()))
        for (int row = 0; row < view->model()->rowCount(); ++row)
            names.push_back(ToAnsi(view->model()->index(row, 0).data().toString()));
    return names;
}

std::string SectionTest::savedFavourites(Emu emu) {
    const std::string cfg =
        ReadBytes(dir_ / ("Cfg/" + std::string(Section(emu).baseName) + ".cfg"));
    // Clamping to the size turns a file without "[Favorties]" into "".
    return cfg.substr(std::min(cfg.find("[Favorties]"), cfg.size()));
}

void SectionTest::WriteStandIn(const std::string& program, const std::string& listing) {
    const std::string log = dir_ / "ran.txt";
    const std::string path = dir_ / ("emu/" + program);
    // The script overwrites the log with its directory, appends its arguments, then appends what
    // "listing" prints, discarding its errors.
    WriteBytes(path, "#!/bin/sh\npwd > '" + log + "'\necho \"$@\" >> '" + log + "'\n" + listing +
                         " >> '" + log + "' 2>/dev/null\n");
    // Made executable so the program can run it.
    chmod(path.c_str(), 0755);
}

std::string SectionTest::ran() {
    return ReadBytes(dir_ / "ran.txt");
}

void SectionTest::select(const std::string& list, const std::string& name) {
    auto* view = find<QAbstractItemView>(list.c_str());
    // The first row whose text matches exactly becomes current; no match records a failure and the
    // test goes on.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (ToAnsi(view->model()->index(row, 0).data().toString()) == name) {
            view->setCurrentIndex(view->model()->index(row, 0));
            return;
        }
    ADD_FAILURE() << "no " << name << " in " << list;
}

void SectionTest::clickFavourite(const std::string& name) {
    auto* list = find<QListWidget>(listName("Pref").c_str());
    auto found = list->findItems(FromAnsi(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    Click(list, list->visualItemRect(found[0]).center());
}

void SectionTest::clickCurrentGame() {
    auto* list = find<QListView>(listName("Rom").c_str());
    Click(list, list->visualRect(list->currentIndex()).center());
}

void SectionTest::clickButton(const char* name) {
    if (auto* button = find<ClickLabel>(name))
        emit button->clicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SectionTest::choose(const char* combo, int index) {
    if (auto* box = find<QComboBox>(combo)) {
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which the window listens to, so it is
        // emitted here.
        emit box->activated(index);
    }
}

void SectionTest::pressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &event);
}

void SectionTest::doubleClick(const std::string& list) {
    DoubleClick(find(list.c_str()));
}

void SectionTest::rightClick(const std::string& list) {
    QWidget* viewport = find<QAbstractItemView>(list.c_str())->viewport();
    // Two pixels in from the bottom-right corner keeps the press inside the viewport.
    SendMouse(viewport, QEvent::MouseButtonPress, Qt::RightButton,
              {viewport->width() - 2, viewport->height() - 2});
}

namespace {

// What the selected game carries when the mouse drags it out of "list". The offscreen platform
// ends a drag at once, leaving the list's drag behind to be read.
QByteArray Dragged(QListView* list) {
    Drag(list->viewport(), list->visualRect(list->currentIndex()).center());
    // The unique_ptr takes ownership of the drag left as the list's child and deletes it here.
    std::unique_ptr<QDrag> drag(list->findChild<QDrag*>());
    EXPECT_NE(drag, nullptr) << "no drag started";
    return drag ? drag->mimeData()->data(QString::fromLatin1(kGameMimeType)) : QByteArray();
}

} // namespace

void SectionTest::dropOnFavourites(std::optional<Emu> from) {
    auto* list = find<QListWidget>(listName("Pref").c_str());
    QMimeData data;
    // With "from" set, the data is that section's tag, not a real drag from this window's list.
    data.setData(QString::fromLatin1(kGameMimeType),
                 from ? QByteArray(Section(*from).tag)
                      : Dragged(find<QListView>(listName("Rom").c_str())));
    // The enter event comes before the drop, in the order of a real drag.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
}

Shown SectionTest::pick(const char* button, bool select, const std::string& into) {
    Shown shown;
    // The zero-delay timer runs once the picker's modal loop starts inside clickButton; "shown" is
    // captured by reference because clickButton returns only after the picker closes.
    QTimer::singleShot(0, [this, &shown, select, into] {
        QWidget* picker = QApplication::activeModalWidget();
        ASSERT_NE(picker, nullptr);
        // The folder picker and the program picker name their controls differently.
        const bool folder = picker->objectName() == QLatin1String("frmSelDir");
        shown.caption = ToAnsi(picker->windowTitle());
        shown.tag =
            ToAnsi(picker->findChild<QLabel*>(folder ? "lblSelDirHide" : "lblSelExeHide")->text());
        shown.pattern =
            ToAnsi(picker->findChild<QLineEdit*>(folder ? "txtPattern" : "txtShowFiltri")->text());
        if (auto* folders = qobject_cast<FolderPicker*>(picker))
            shown.folder = folders->folder();
        if (auto* programs = qobject_cast<ProgramPicker*>(picker))
            shown.folder = programs->folder();
        if (!into.empty()) {
            auto* folders = picker->findChild<QListWidget*>(folder ? "dirSelDir" : "dirSelExe");
            // Matching the end of the entry lets "more" find a subfolder listed by its full name;
            // exactly one entry is expected.
            auto found = folders->findItems(FromAnsi(into), Qt::MatchEndsWith);
            EXPECT_EQ(found.size(), 1) << into << " not listed";
            if (!found.empty())
                folders->setCurrentItem(found[0]);
            // Return opens the chosen subfolder before Select or Cancel is pressed.
            pressKey(folders, Qt::Key_Return);
        }
        picker->findChild<QPushButton*>(select ? "cmdSeleziona" : "cmdCancel")->click();
    });
    clickButton(button);
    return shown;
}

void SectionTest::answerPicker(const std::string& file) {
    QTimer::singleShot(0, [file] {
        QWidget* picker = QApplication::activeModalWidget();
        ASSERT_NE(picker, nullptr);
        auto* files = picker->findChild<QListWidget*>("filSelExe");
        auto found = files->findItems(QString::fromStdString(file), Qt::MatchExactly);
        // Zero or several matches are expected only for an empty file name, which closes the
        // picker without choosing.
        if (found.size() != 1) {
            EXPECT_TRUE(file.empty()) << file << " not listed";
            picker->close();
            return;
        }
        files->setCurrentItem(found[0]);
        // Selected as well as current, before Ok reads the choice.
        found[0]->setSelected(true);
        picker->findChild<QPushButton*>("cmdOk")->click();
    });
}

} // namespace arvok::test
