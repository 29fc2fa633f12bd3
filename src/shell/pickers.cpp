/*
 * Folder and program pickers built as Qt dialogs. PathPicker lays out a folder list, a file list
 * filtered by a pattern fixed at construction, a read-only pattern box and two buttons; each
 * subclass supplies the object names, the grid positions and what confirming does. setFolder
 * refills both lists and passes the number of files to listed(), which FolderPicker shows and the
 * base ignores. QtPickers either runs a picker modally and returns its result, or opens a program
 * picker without blocking and calls back when it is accepted.
 */
#include "shell/pickers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/dialogs.h"
#include "platform/path.h"
#include "platform/qt/ansi.h"
#include "platform/qt/controls.h"

namespace arvok {

namespace {

// "*" matches any run of characters, "?" any one; letters match without regard to case.
bool MatchesOne(std::string_view name, std::string_view pattern) {
    // A wildcard match that backtracks to the last "*". For "game.zip" against "*.ZIP", the star
    // is first tried over nothing. Each mismatch returns to the star and lets it take one more
    // character, until it has taken "game" and ".zip" matches ".ZIP" without regard to case.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing, so "abc" matches "abc*". An empty part, as between
    // ";;", matches only an empty name.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string StartFolder(const std::string& wanted, const std::string& dirInst) {
    // Falls back from the wanted folder to the installation, then to the current directory.
    if (IsDirectory(wanted))
        return wanted;
    if (IsDirectory(dirInst))
        return dirInst;
    return CurrentDirectory();
}

// "/a/b/" and "/a/b" are one folder.
std::string WithoutTrailingSlash(std::string folder) {
    // The size check keeps "/" itself; "/a/b//" becomes "/a/b".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

void SortNoCase(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
}

std::vector<std::string> SubFolders(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    // An error opening or stepping through the folder just ends the listing, leaving what was
    // gathered so far.
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        std::string name = it->path().filename().string();
        // Names starting with "." are skipped. An entry whose kind cannot be read counts as not a
        // folder.
        if (!name.empty() && name[0] != '.' && it->is_directory(kind))
            names.push_back(std::move(name));
    }
    SortNoCase(names);
    return names;
}

constexpr int kPathRole = Qt::UserRole;

void AddFolderItem(QListWidget* list, const std::string& path, const std::string& name, int depth,
                   QStyle::StandardPixmap icon) {
    auto* item = new QListWidgetItem(list->style()->standardIcon(icon),
                                     QString(depth * 2, QLatin1Char(' ')) + FromPath(name));
    item->setData(kPathRole, QByteArray::fromStdString(path));
    list->addItem(item);
}

// The folder list: the open folder's ancestors from the root down, the open folder, then its
// sub-folders.
void FillFolderList(QListWidget* list, const std::string& folder) {
    list->clear();
    std::vector<std::string> chain;
    // Walks up with DirName until it returns its own argument, which marks the root.
    for (std::string path = folder; !path.empty();) {
        chain.push_back(path);
        std::string parent = DirName(path);
        if (parent == path)
            break;
        path = parent;
    }
    std::reverse(chain.begin(), chain.end());
    int depth = 0;
    for (const std::string& path : chain) {
        std::string name = BaseName(path);
        // The root's BaseName is empty, so it is shown by its whole path.
        AddFolderItem(list, path, name.empty() ? path : name, depth++, QStyle::SP_DirOpenIcon);
    }
    // The open folder is the last item of the chain and is made current.
    list->setCurrentRow(list->count() - 1);
    for (const std::string& name : SubFolders(folder))
        AddFolderItem(list, JoinPath(folder, name), name, depth, QStyle::SP_DirIcon);
}

// The files of "folder" that match "pattern", in alphabetical order; returns their number.
int FillFileList(QListWidget* list, const std::string& folder, const std::string& pattern) {
    list->clear();
    std::vector<std::string> names;
    for (std::string& name : ListPresentFiles(folder))
        if (MatchesPattern(name, pattern))
            names.push_back(std::move(name));
    SortNoCase(names);
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(FromPath(name));
        // A file item keeps only its bare name, not its path; ProgramPicker::confirm takes that
        // name.
        item->setData(kPathRole, QByteArray::fromStdString(name));
        list->addItem(item);
    }
    return list->count();
}

void HiddenTag(QWidget* parent, const char* name, const std::string& tag) {
    auto* label = new QLabel(FromAnsi(tag), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
}

QListWidget* NewList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Every row draws its icon at one size, so that all rows are equally high.
    const int icon = list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list);
    list->setIconSize(QSize(icon, icon));
    NoSidewaysScroll(list);
    return list;
}

QLineEdit* PatternBox(QWidget* parent, const char* name, const std::string& pattern) {
    auto* box = new QLineEdit(FromAnsi(pattern), parent);
    box->setObjectName(QString::fromLatin1(name));
    // The pattern is only shown; pattern_ never changes after construction.
    box->setReadOnly(true);
    return box;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // With no auto-default button, pressing Enter in a list does not press Select or Ok on its
    // own.
    button->setAutoDefault(false);
    return button;
}

std::string ItemPath(const QListWidgetItem* item) {
    return item->data(kPathRole).toByteArray().toStdString();
}

// The folder an activated item leads to; one that has gone away leaves the list where it was.
std::string Reachable(const QListWidgetItem* item, const std::string& current) {
    std::string wanted = ItemPath(item);
    // A folder that no longer exists keeps the list on the current folder instead of opening
    // nothing.
    return IsDirectory(wanted) ? wanted : current;
}

} // namespace

bool MatchesPattern(std::string_view name, std::string_view patterns) {
    // No pattern at all matches every name.
    if (patterns.empty())
        return true;
    while (true) {
        // Each part between ";" is tried in turn. For example, "*.exe;*.bat" matches "RUN.BAT" on
        // its second part.
        size_t end = patterns.find(';');
        if (MatchesOne(name, patterns.substr(0, end)))
            return true;
        if (end == std::string_view::npos)
            return false;
        patterns.remove_prefix(end + 1);
    }
}

PathPicker::PathPicker(const Look& look, const std::string& caption, const std::string& tag,
                       const std::string& pattern, QWidget* parent)
    : QDialog(parent), pattern_(pattern) {
    setObjectName(QString::fromLatin1(look.window));
    setWindowTitle(FromAnsi(caption));
    HiddenTag(this, look.tag, tag);
    folders_ = NewList(this, look.folders);
    files_ = NewList(this, look.files);
    QPushButton* confirmButton = NewButton(this, look.confirm, look.confirmCaption);
    QPushButton* cancel = NewButton(this, "cmdCancel", "Cancel");

    // The lists stay empty here; each subclass calls setFolder only after its own widgets exist. A
    // call from this constructor would reach only the base listed(), never the subclass's.
    grid_ = new QGridLayout(this);
    grid_->addWidget(folders_, 0, 0, 1, 2);
    grid_->addWidget(files_, 0, 2, 1, 2);
    grid_->addWidget(PatternBox(this, look.patternBox, pattern), 1, look.patternColumn, 1, 2);
    grid_->addWidget(confirmButton, look.buttonRow, 2);
    grid_->addWidget(cancel, look.buttonRow, 3);
    resize(480, 320);

    // An activated item, double-clicked or entered, opens its folder.
    connect(folders_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setFolder(Reachable(item, folder_)); });
    connect(confirmButton, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PathPicker::setFolder(const std::string& folder) {
    // The trailing slash is dropped first, so the folder list and the file list both work from the
    // same name.
    folder_ = WithoutTrailingSlash(folder);
    FillFolderList(folders_, folder_);
    listed(FillFileList(files_, folder_, pattern_));
}

void PathPicker::listed(int) {}

FolderPicker::FolderPicker(const FolderPickerRequest& request, const std::string& dirInst,
                           QWidget* parent)
    : PathPicker({"frmSelDir", "lblSelDirHide", "dirSelDir", "filSelDir", "txtPattern", 2,
                  "cmdSeleziona", "Select", 2},
                 request.caption, request.tag, request.pattern, parent) {
    // The files are only shown and counted, never chosen.
    files_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* founds = new QLabel(QStringLiteral("Founds:"), this);
    founds->setObjectName(QStringLiteral("Label1"));
    count_ = new QLabel(QStringLiteral("0"), this);
    count_->setObjectName(QStringLiteral("lblCount"));
    count_->setToolTip(QStringLiteral("# of zip-file in this directory"));
    grid_->addWidget(founds, 1, 0);
    grid_->addWidget(count_, 1, 1);
    // Runs after count_ exists, because setFolder leads to listed(), which writes into it.
    setFolder(StartFolder(request.startDir, dirInst));
}

void FolderPicker::listed(int files) {
    count_->setText(QString::number(files));
}

void FolderPicker::confirm() {
    // Accepts the folder currently open; no item needs to be selected.
    accept();
}

ProgramPicker::ProgramPicker(const ProgramPickerRequest& request, const std::string& dirInst,
                             Services& services, QWidget* parent)
    : PathPicker({"frmSelExe", "lblSelExeHide", "dirSelExe", "filSelExe", "txtShowFiltri", 0,
                  "cmdOk", "Ok", 1},
                 request.caption, request.tag, request.pattern, parent),
      services_(services) {
    // With lockFolder set, only files of the start folder can be picked.
    folders_->setEnabled(!request.lockFolder);
    setFolder(StartFolder(request.startDir, dirInst));
}

void ProgramPicker::confirm() {
    QListWidgetItem* chosen = files_->currentItem();
    // Both a current item and a selection are needed. A current item that has been deselected is
    // refused.
    if (!chosen || !chosen->isSelected()) {
        services_.message(this, "You must select a file!", MsgStyle::Information, {});
        return;
    }
    file_ = ItemPath(chosen);
    accept();
}

std::optional<std::string> QtPickers::chooseFolder(const FolderPickerRequest& request,
                                                   QWidget* window) {
    FolderPicker picker(request, dirInst_, window);
    // Cancelling, or closing the picker any other way, gives no folder.
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.folder();
}

std::optional<PickedProgram> QtPickers::chooseProgram(const ProgramPickerRequest& request,
                                                      QWidget* window) {
    ProgramPicker picker(request, dirInst_, *this, window);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.picked();
}

void QtPickers::chooseProgramLater(const ProgramPickerRequest& request, QWidget* window,
                                   std::function<void(const PickedProgram&)> picked) {
    // A picker already opened this way is rejected before the new one opens.
    if (later_)
        later_->reject();
    ProgramPicker* picker = later_ = new ProgramPicker(request, dirInst_, *this, window);
    // The picker is deleted when it closes.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // The callback runs only on acceptance. The picker is the connection's context, so the
    // connection ends with it.
    QObject::connect(picker, &QDialog::accepted, picker,
                     [picker, picked = std::move(picked)] { picked(picker->picked()); });
    picker->show();
}

} // namespace arvok
