// Every view of the program, drawn offscreen in one fixed installation with fixed fonts, measured
// and compared pixel for pixel with its reference picture tests/fixtures/views/<view>.png, written
// to build/view-diffs/<view>.png where it differs, the differing pixels in red; run with
// ARVOK_REWRITE_VIEWS=1 (scripts/rewrite-views.sh), the test writes the references anew.
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDrag>
#include <QRegularExpression>
#include <QTimer>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

#include "catalogue/header_block.h"
#include "core/texts.h"
#include "layouts/qt/layout_manager.h"
#include "platform/qt/qt_dialogs.h"
#include "sections/open_section.h"
#include "sections/section_design.h"
#include "sections/section_window.h"
#include "shell/about.h"
#include "shell/forms.h"
#include "shell/pickers.h"
#include "support/control_table.h"
#include "support/cut_text.h"
#include "support/scripted_services.h"
#include "support/test_support.h"
#include "support/widgets.h"

namespace arvok {
namespace {

namespace fs = std::filesystem;
using test::Click;
using test::Find;
using Lines = std::vector<std::string>;

// The installation, tests/fixtures/views/installation with the shipped data files, stands at one
// path, which its views show; gallery runs take it in turn. Each section's favourites are the
// last and the first game of its data file; MAME's last, added here with a long name, a long
// maker and a long history, has a snapshot.
const std::string kHome = "/tmp/arvok-views";

void LayOut() {
    fs::remove_all(kHome);
    fs::copy(test::Fixture("views/installation"), kHome, fs::copy_options::recursive);
    fs::copy(ARVOK_DATA, kHome + "/Data");
    test::WriteBytes(kHome + "/Data/Mame.dat",
                     test::ReadBytes(kHome + "/Data/Mame.dat") +
                         "10-Yard Fight (World, set 1, Irem Corporation, licensed to Taito America "
                         "Corporation);10yard;O;-;Sports;Irem (licensed to Taito America "
                         "Corporation);1983;\r\n");
}

// What a user sees wrong in "window" as shown, measured with its controls' own fonts: a label's,
// check box's, option button's or combo box's text cut (but a value read from a data file, cut by
// design), or an item a settings or configuration page's combo box offers cut once chosen; two
// controls over each other while neither holds the other, unless both are labels without a face and
// one shows no text; a control its page or window cuts. Controls out of sight and Qt's own parts (a
// list's scroll bars) are left out.
Lines Faults(QWidget* window) {
    auto at = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint()), w->size()); };
    auto seen = [&](const QWidget* w) { return at(w) & at(w->parentWidget()) & window->rect(); };
    auto bare = [](const QWidget* w) { return w->inherits("QLabel") && !w->autoFillBackground(); };
    auto name = [&](const QWidget* w) {
        const char* by = w->objectName().isEmpty() ? "text" : "objectName";
        return (w->property(by).toString() + ' ' + QDebug::toString(at(w))).toStdString();
    };
    auto text = [](const QWidget* w) {
        return w->property(w->inherits("QComboBox") ? "currentText" : "text").toString();
    };
    // The launcher's statistics below their title, a game's name over the pages, its information.
    auto value = [](const QString& control) {
        return control.endsWith("RomSettings") || control.startsWith("lblInfo") ||
               std::any_of(kHeaderLayout.begin() + 1, kHeaderLayout.end(),
                           [&](const HeaderLine& line) { return control == line.label; });
    };
    std::vector<QWidget*> shown;
    Lines faults;
    for (QWidget* page :
         window->findChildren<QWidget*>(QRegularExpression("^pic.*(Settings|Conf)$")))
        for (const std::string& cut : test::CutComboItems(page))
            faults.push_back(cut);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window) || seen(w).isEmpty() ||
            w->objectName().startsWith("qt_") || w->parentWidget()->objectName().startsWith("qt_"))
            continue;
        shown.push_back(w);
        auto* label = qobject_cast<QLabel*>(w);
        if ((!label && !w->inherits("QCheckBox") && !w->inherits("QRadioButton") &&
             !w->inherits("QComboBox")) ||
            value(w->objectName()) || text(w).isEmpty())
            continue;
        const QRect room = label ? label->contentsRect() : test::CaptionArea(w);
        const QFontMetrics metrics = w->fontMetrics();
        if (label && label->wordWrap()
                ? metrics.boundingRect(room, Qt::TextWordWrap, text(w)).height() > room.height()
                : metrics.horizontalAdvance(text(w)) > room.width() ||
                      metrics.height() > room.height())
            faults.push_back(name(w) + " cuts " + text(w).toStdString());
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        QWidget* a = shown[i];
        if (seen(a) != at(a))
            faults.push_back(name(a) + " cut off in " + name(a->parentWidget()));
        for (QWidget* b : std::vector<QWidget*>(shown.begin() + i + 1, shown.end()))
            if (at(a).intersects(at(b)) && !a->isAncestorOf(b) && !b->isAncestorOf(a) &&
                !(bare(a) && bare(b) && (text(a).isEmpty() || text(b).isEmpty())))
                faults.push_back(name(a) + " over " + name(b));
    }
    return faults;
}

// The faults of each view drawn so far.
Lines faults;

// "window" as drawn; its faults are noted.
QImage Drawn(QWidget* window) {
    for (const std::string& fault : Faults(window))
        faults.push_back(window->objectName().toStdString() + ": " + fault);
    return window->grab().toImage();
}

// What "open" brings up, a modal dialog or a popup menu, as drawn; it is then closed.
QImage Shown(const std::function<void()>& open) {
    QImage image;
    QObject waiting;
    std::function<void()> take = [&] {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        if (!shown)
            return QTimer::singleShot(0, &waiting, take);
        image = Drawn(shown);
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
        else
            shown->close();
    };
    QTimer::singleShot(0, &waiting, take);
    open();
    if (image.isNull())
        take();
    return image;
}

// A view's name and how a user brings it up, as drawn.
using View = std::pair<std::string, std::function<QImage()>>;

// Each section window at each size on each page, its favourites stretched down the window, and
// its game menu; in turn, as a user clicks through them.
void AddSection(std::vector<View>& views, SectionWindows& sections, Emu emu) {
    const std::string frm = std::string("frm") + Section(emu).baseName;
    const std::string sizes = Design(emu).sizeButtonPrefix, pages = Design(emu).pageButtonPrefix;
    auto click = [emu, &sections](const std::string& button) {
        QWidget* window = sections.existing(emu);
        Click(Find(window, button.c_str()));
        return Drawn(window);
    };
    views.push_back({frm + "-S", [=] {
                         Click(Find(&Forms::main(), ObjectName(emu, "lbl", "").c_str()));
                         return click(sizes + "Short");
                     }});
    for (std::string size : {"Middle", "Large"}) {
        if (size == "Large" && !Design(emu).hasLargeSize)
            continue;
        views.push_back({frm + "-" + size[0], [=] { return click(sizes + size); }});
        for (const char* page : {"Set", "Info", "Help", "Opts", "Snap"})
            views.push_back(
                {frm + "-" + size[0] + "-" + page, [=] { return click(pages + page); }});
    }
    if (Design(emu).hasFavLayout)
        views.push_back(
            {frm + "-L-down", [=] { return click(ObjectName(emu, "cmd", "Ridimen")); }});
    views.push_back({ObjectName(emu, "mnu", ""), [=, &sections] {
                         return Shown([=, &sections] {
                             test::SendMouse(Find<QWidget>(sections.existing(emu),
                                                           ObjectName(emu, "lst", "Pref").c_str()),
                                             QEvent::MouseButtonPress, Qt::RightButton);
                         });
                     }});
}

std::vector<View> Views(SectionWindows& sections, LayoutManagerWindow& manager) {
    QWidget* launcher = &Forms::main();
    std::vector<View> views{{"frmMain", [=] { return Drawn(launcher); }}};
    // The launcher as the pointer moves over its entries and menu labels in turn, then off them.
    int step = 0;
    for (const char* control : {"lblCallus", "lblRaine", "lblSystem16", "lblM72", "lblMame",
                                "lblNeoRageX", "Image4", "lblAbout", "lblLays", "lblAbout", ""})
        views.push_back(
            {"frmMain-" + std::to_string(++step) + "-" + (*control ? control : "away"), [=] {
                 if (*control)
                     test::MoveOver(Find<QWidget>(launcher, control));
                 else
                     test::MoveOver(launcher, {3, 300});
                 return Drawn(launcher);
             }});
    for (Emu emu : kAllEmus)
        AddSection(views, sections, emu);
    // MAME's window with the focus on a list or a filter, the frame of that one in the highlight.
    for (const char* focused : {"lstMameRom", "cboFilterMameGenre", "lstMamePref"})
        views.push_back({std::string("frmMame-focus-") + focused, [=, &sections] {
                             QWidget* mame = sections.existing(Emu::Mame);
                             mame->activateWindow();
                             QApplication::processEvents();
                             Find<QWidget>(mame, focused)->setFocus();
                             return Drawn(mame);
                         }});
    // A game dragged out of MAME's list, the cursor over the favourites, which take it as a copy,
    // and over the list, which takes no drop.
    for (const char* over : {"lstMamePref", "lstMameRom"})
        views.push_back(
            {std::string("frmMame-drag-") + over, [=, &sections] {
                 QWidget* mame = sections.existing(Emu::Mame);
                 auto* list = Find<QAbstractItemView>(mame, "lstMameRom");
                 test::Drag(list->viewport(), list->visualRect(list->currentIndex()).center());
                 std::unique_ptr<QDrag> drag(list->findChild<QDrag*>());
                 QDragEnterEvent enter({5, 5}, drag->supportedActions(), drag->mimeData(),
                                       Qt::LeftButton, {});
                 QApplication::sendEvent(Find<QAbstractItemView>(mame, over)->viewport(), &enter);
                 return drag->dragCursor(enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction)
                     .toImage();
             }});
    auto config = [&sections](const char* button) {
        QWidget* mame = &sections.of(Emu::Mame);
        Click(Find(mame, "imgButOpts"));
        return Shown([=] { Click(Find(mame, button)); });
    };
    auto press = [&manager](const char* button) {
        return Shown([=, &manager] { Find<QAbstractButton>(manager.existing(), button)->click(); });
    };
    views.insert(views.end(),
                 {{"frmSelExe", [=] { return config("cmdSfoglia"); }},
                  {"frmSelDir", [=] { return config("cmdSelDir"); }},
                  {"frmAbout", [] { return Shown([] { AboutDialog().exec(); }); }},
                  {"frmDedicated", [] { return Shown([] { DedicationDialog().exec(); }); }},
                  {"frmOptions",
                   [=, &manager] {
                       Click(Find(launcher, "lblLays"));
                       return Drawn(manager.existing());
                   }},
                  {"frmRinomina-Add", [=] { return press("cmdAdd"); }},
                  {"frmRinomina-Rename", [=] { return press("cmdRename"); }}});
    for (MsgStyle style : {MsgStyle::Warning, MsgStyle::WarningYesNo, MsgStyle::Information})
        views.push_back({"message-" + std::to_string(static_cast<int>(style)), [=] {
                             return Shown([=] {
                                 QtDialogs(texts::Title())
                                     .message(nullptr,
                                              "A message of two lines,\rthe second one longer.",
                                              style);
                             });
                         }});
    return views;
}

// Nothing when "drawn" is its reference picture, else what differs; the view is then written to
// build/view-diffs/ with the differing pixels in red.
std::string Difference(const std::string& name, const QImage& drawn) {
    const QString reference = QString::fromStdString(test::Fixture("views/" + name + ".png"));
    QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("ARVOK_REWRITE_VIEWS"))
        return image.save(reference, "PNG", 50) ? "" : "cannot write " + reference.toStdString();
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    if (image == expected)
        return "";
    if (image.isNull()) // a view drawn as nothing counts as black
        (image = QImage(1, 1, QImage::Format_RGB32)).fill(Qt::black);
    image = image.copy(QRect(QPoint(), image.size().expandedTo(expected.size())));
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!expected.valid(x, y) || image.pixel(x, y) != expected.pixel(x, y)) {
                image.setPixel(x, y, qRgb(255, 0, 0));
                ++differing;
            }
    const std::string diff = ARVOK_VIEW_DIFFS "/" + name + ".png";
    fs::create_directories(ARVOK_VIEW_DIFFS);
    image.save(QString::fromStdString(diff), "PNG", 50);
    return name + ": " + std::to_string(differing) + " pixels differ from its reference, see " +
           diff;
}

// What decides the pixels drawn, one "name version" line each: the toolkit's, FreeType's and
// fontconfig's libraries and the font files this process mapped, and fontconfig's configuration
// file, each file by its digest.
std::set<std::string> Versions() {
    auto digest = [](const std::string& file) {
        const QByteArray bytes = QByteArray::fromStdString(test::ReadBytes(file));
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
    };
    const char* conf = std::getenv("FONTCONFIG_FILE");
    std::set<std::string> versions{"FONTCONFIG_FILE " + (conf ? digest(conf) : "unset")};
    std::istringstream maps(test::ReadBytes("/proc/self/maps"));
    for (std::string line; std::getline(maps, line);) {
        const fs::path file = line.substr(std::min(line.find('/'), line.size()));
        const std::string name = file.filename();
        for (const std::string lib : {"libQt6Gui", "libQt6Widgets", "libfreetype", "libfontconfig"})
            if (name.rfind(lib + ".so.", 0) == 0)
                versions.insert(lib + ' ' + name.substr(lib.size() + 4));
        if (file.extension() == ".ttf" || file.extension() == ".otf")
            versions.insert(file.string() + ' ' + digest(file));
    }
    return versions;
}

TEST(Gallery, EveryViewStandsWholeAndIsDrawnAsItsReference) {
    const int lock = open((kHome + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    flock(lock, LOCK_EX);
    LayOut();
    const std::string here = fs::current_path();
    fs::current_path(kHome);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    std::vector<std::string> differences;
    std::string now, names; // the versions drawing here, while the fonts are in use
    {
        Installation installation(kHome);
        test::ScriptedServices services(kHome);
        Forms forms(installation, services);
        SectionWindows sections(forms);
        LayoutManagerWindow manager(forms, sections);
        Forms::main();
        for (const auto& [name, draw] : Views(sections, manager))
            if (std::string difference = Difference(name, draw()); !difference.empty())
                differences.push_back(difference);
        for (const std::string& line : Versions())
            now += line + '\n';
    }
    fs::current_path(here);
    fs::remove_all(kHome);
    close(lock);
    EXPECT_EQ(faults, Lines{});
    // The pictures are compared where the versions that drew them draw, else it says which differ.
    const std::string recorded = test::Fixture("views/versions.txt");
    if (qEnvironmentVariableIsSet("ARVOK_REWRITE_VIEWS"))
        test::WriteBytes(recorded, now);
    std::istringstream drew(test::ReadBytes(recorded));
    for (std::string line; std::getline(drew, line);)
        if (('\n' + now).find('\n' + line + '\n') == std::string::npos)
            names += ' ' + line.substr(0, line.find(' '));
    if (!names.empty())
        GTEST_SKIP() << "The pictures are not compared, drawn here by other versions of" << names;
    EXPECT_EQ(differences, Lines{})
        << "A change of the program's look is made by scripts/rewrite-views.sh and reviewed as "
           "one.";
}

} // namespace
} // namespace arvok
