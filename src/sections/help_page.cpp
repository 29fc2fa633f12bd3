#include "sections/help_page.h"

#include <QLabel>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>
#include <map>

#include "platform/qt/ansi.h"
#include "platform/qt/controls.h"
#include "sections/section_design.h"
#include "sections/section_widgets.h"

namespace arvok {

namespace {

// The history list's items break at a word onto further lines where they are wider than the
// list; a word wider than the list on its own breaks where a line is full.
class WrappedItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The style keeps a margin of one pixel more than the focus frame's on either side.
        const QWidget* list = option->widget;
        const int room =
            option->rect.width() -
            2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, option, list) + 1);
        if (room <= 0)
            return;
        const QFontMetrics metrics(option->font);
        const QString& line = option->text;
        if (metrics.horizontalAdvance(line) <= room)
            return;
        // A zero-width space between each two characters of a word too wide lets the line break
        // there. The items are Windows-1252 text, so no character is a pair of code units.
        QString text;
        for (qsizetype at = 0; at < line.size();) {
            qsizetype end = at;
            while (end < line.size() && line[end] != QLatin1Char(' '))
                ++end;
            if (end == at) {
                text += line[at++];
                continue;
            }
            const QString word = line.mid(at, end - at);
            if (metrics.horizontalAdvance(word) <= room) {
                text += word;
            } else {
                for (qsizetype c = 0; c < word.size(); ++c) {
                    if (c)
                        text += QChar(0x200B);
                    text += word[c];
                }
            }
            at = end;
        }
        option->text = text;
    }
};

} // namespace

int KeyRow(QWidget* page, const std::vector<const char*>& texts, int left,
           const std::vector<int>& widths, int top, int height) {
    std::vector<QLabel*> labels;
    int extraLines = 0; // pixels
    for (size_t i = 0; i < texts.size(); ++i) {
        if (*texts[i]) {
            QLabel* label =
                MakeLabel(page, "", QString::fromLatin1(texts[i]), left, top, widths[i], height);
            label->setWordWrap(true);
            extraLines = std::max(extraLines, label->heightForWidth(label->width()) -
                                                  label->heightForWidth(QWIDGETSIZE_MAX));
            labels.push_back(label);
        }
        left += widths[i];
    }
    height += PxToTwips(extraLines);
    for (QLabel* label : labels)
        label->resize(label->width(), TwipsToPx(height));
    return height;
}

HelpPage::HelpPage(Emu emu, QWidget* window) : QWidget(window), emu_(emu) {
    const std::string base = Section(emu).baseName;
    PlacePage(this, "pic" + base + "Help");
    const SectionDesign& design = Design(emu);
    if (design.buildHelpPage) {
        design.buildHelpPage(this);
        return;
    }
    const bool history = Section(emu).hasHistory;
    if (history || !design.helpListItems.empty()) {
        const auto& r = design.helpList;
        if (design.helpListHeading)
            MakeLabel(this, "", QString::fromLatin1(design.helpListHeading), r[0], 30, r[2],
                      kPageRow);
        list_ =
            Placed(new QListWidget(this), ("lst" + base + "Help").c_str(), r[0], r[1], r[2], r[3]);
        NoSidewaysScroll(list_);
        list_->setWordWrap(true);
        list_->setItemDelegate(new WrappedItems(list_));
        for (const std::string& item : design.helpListItems)
            list_->addItem(FromAnsi(item));
    }
    // A block stands lower by what the blocks above it in its column grew.
    constexpr int kKeyRow = 180;
    std::map<int, int> grown; // by the blocks' left edge
    for (const HelpBlock& block : design.helpBlocks) {
        const int designTop = block.top + grown[block.left];
        int top = designTop;
        if (block.heading)
            top += KeyRow(this, {block.heading}, block.left, {block.keyWidth + block.actionWidth},
                          top, kPageRow);
        for (const HelpKey& key : block.keys)
            top += KeyRow(this, {key.key, key.action}, block.left,
                          {block.keyWidth, block.actionWidth}, top, kKeyRow);
        const int designHeight =
            (block.heading ? kPageRow : 0) + kKeyRow * static_cast<int>(block.keys.size());
        grown[block.left] += top - designTop - designHeight;
    }
}

void HelpPage::showGame(const std::string& game, const std::string& emulatorDir) {
    if (!Section(emu_).hasHistory)
        return;
    list_->clear();
    for (const std::string& item : history_.entry(emu_, emulatorDir, game))
        list_->addItem(FromAnsi(item));
}

} // namespace arvok
