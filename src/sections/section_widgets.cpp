/*
 * Gives the section windows their widgets. One shared event filter sinks every page button while
 * it is pressed, keeping each button's rest position as a property on the button itself. One
 * shared proxy style gives the compact look and is handed down a widget tree by GiveStyle. The
 * game list view and the favourites list run their key and mouse events through the same helpers,
 * which turn them into signals before the Qt base class sees them. A drag from a game list carries
 * only its section tag, and a favourites list takes the drop only when that tag matches the one it
 * was given.
 */
#include "sections/section_widgets.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

#include "platform/qt/ansi.h"
#include "platform/qt/click_label.h"
#include "shell/artwork.h"

namespace arvok {

namespace {

// 10 twips to the nearest pixel.
constexpr int kSinkPx = (10 + kTwipsPerPixel / 2) / kTwipsPerPixel;
// Holds a button's position before it sank. While the property exists the button counts as sunk,
// so a second press does not sink it further and a release without a press moves nothing.
const char* const kRestProperty = "arvokRestPos";

// One instance serves every button because the state lives on each widget. eventFilter returns
// false, so the button still gets its press and release and its clicks still work.
class PressedLook : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && !w->property(kRestProperty).isValid()) {
            w->setProperty(kRestProperty, w->pos());
            // A button resting at (100, 50) is stored at (100, 50) and shown at (100 + kSinkPx, 50
            // + kSinkPx).
            w->move(w->pos() + QPoint(kSinkPx, kSinkPx));
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   w->property(kRestProperty).isValid()) {
            w->move(w->property(kRestProperty).toPoint());
            // Setting an invalid QVariant removes the dynamic property, so the next press sinks
            // the button again.
            w->setProperty(kRestProperty, QVariant());
        }
        return false;
    }
};

// The metrics of the compact look, in pixels.
constexpr int kIndicator = 11, kIndicatorSpacing = 3, kComboArrow = 12, kComboFrame = 2;
constexpr int kCaptionIndent = 6, kCaptionPad = 2;

class CompactStyle : public QProxyStyle {
public:
    // The 11-pixel indicators with 3 pixels of spacing are what fit the 12-pixel row; every other
    // metric comes from the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return kIndicator;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return kIndicatorSpacing;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
    // A frame's etched line runs through the middle of its caption, as in the design, so that
    // the controls placed below the caption's band stand clear of it.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        // qstyleoption_cast yields null for an option that is not a group-box option, and such
        // controls are drawn by the base style.
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The frame rectangle starts half a line down, so the top edge of the sunken etched
        // rectangle passes through the caption's vertical middle.
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget),
                       option->palette, true);
        if (box->text.isEmpty())
            return;
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        // Filling the caption rectangle with the window colour blanks the etched line under the
        // text before the text is drawn.
        painter->fillRect(caption, option->palette.window());
        drawItemText(painter, caption, Qt::AlignCenter, option->palette,
                     option->state & State_Enabled, box->text, QPalette::WindowText);
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        if (control == CC_GroupBox) {
            const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            // With a 12-pixel font, the frame starts 6 pixels below the top. The caption box
            // starts 6 pixels in from the left, is the text's advance plus 4 wide and is 12 high,
            // so the line cuts it in half.
            const int line = option->fontMetrics.height();
            if (sub == SC_GroupBoxFrame)
                return option->rect.adjusted(0, line / 2, 0, 0);
            if (sub == SC_GroupBoxLabel && box)
                return QRect(option->rect.left() + kCaptionIndent, option->rect.top(),
                             option->fontMetrics.horizontalAdvance(box->text) + 2 * kCaptionPad,
                             line);
        }
        // Group-box parts other than the frame and the caption also reach this point and get the
        // base rectangles.
        if (control != CC_ComboBox)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QRect r = option->rect;
        switch (sub) {
        // For a 100-pixel-wide combo with left 0, r.right() is 99, so the arrow covers x 87 to 98.
        // visualRect mirrors it for right-to-left layouts.
        case SC_ComboBoxArrow:
            return visualRect(option->direction, r,
                              QRect(r.right() - kComboArrow, r.top(), kComboArrow, r.height()));
        case SC_ComboBoxEditField:
            // For the same combo, the edit field spans x 2 to 85, inset 1 pixel at the top and
            // bottom.
            return visualRect(option->direction, r,
                              r.adjusted(kComboFrame, 1, -kComboArrow - kComboFrame, -1));
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }
};

// Qt clears a list's selection when the button is released over the list's empty part, leaving
// the chosen row only current. A click beside the rows chooses nothing: the chosen row stays.
template <class Release>
void ReleaseKeepingChoice(QAbstractItemView* list, QMouseEvent* event, Release release) {
    QItemSelectionModel* selection = list->selectionModel();
    // The chosen row is kept only when the current row is also selected; a row that is current but
    // unselected is not restored. The index is persistent, so it follows row moves made during the
    // release.
    const QPersistentModelIndex chosen =
        selection->isSelected(list->currentIndex()) ? list->currentIndex() : QModelIndex();
    release(event);
    // The row is restored only when the release left nothing selected, so a release that selected
    // another row is left alone.
    if (chosen.isValid() && !selection->hasSelection())
        selection->select(chosen, QItemSelectionModel::Select);
}

// The keyboard focus arriving in a list with no current row makes its first row current, which
// in these lists chooses and shows that game: the list stays without a current row.
template <class FocusIn>
void FocusInChoosingNothing(QAbstractItemView* list, QFocusEvent* event, FocusIn focusIn) {
    if (list->currentIndex().isValid()) {
        focusIn(event);
        return;
    }
    {
        // The blocker hides the selection model's signals while the base class makes the first row
        // current, so no game is chosen; clearing the current index then undoes that change before
        // the blocker ends.
        QSignalBlocker block(list->selectionModel());
        focusIn(event);
        list->selectionModel()->clearCurrentIndex();
    }
    // With its signals blocked, the view was not told that the current row came and went, so it is
    // asked to repaint.
    list->viewport()->update();
}

// A list that holds the keyboard focus shows it: its frame is drawn in the highlight colour.
template <class Event>
bool MarkingFocus(QAbstractScrollArea* list, QEvent* event, Event baseEvent) {
    // The base event runs first, so its frame is painted over. A frame 2 pixels wide gets two
    // rectangles, inset by 0 and by 1; the extra -1 allows for QRect's inclusive right and bottom
    // edges.
    const bool handled = baseEvent(event);
    if (event->type() == QEvent::Paint && list->hasFocus()) {
        QPainter painter(list);
        painter.setPen(list->palette().color(QPalette::Highlight));
        for (int line = 0; line < list->frameWidth(); ++line)
            painter.drawRect(list->rect().adjusted(line, line, -1 - line, -1 - line));
    }
    return handled;
}

bool IsEnter(const QKeyEvent* key) {
    // Return is the main keyboard's key; Enter is the keypad's.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// What the user did with the mouse over a list, told by the list's signals; true when the event
// goes no further. The pointer's moves are told over the rows alone.
template <class List> bool TellMouse(List* list, QEvent* event, bool overRows) {
    // Called from event with overRows false and from viewportEvent with true. Mouse events over
    // the rows arrive at the viewport, so only those report a move. A right-button press and a
    // double-click are consumed, so the base class never selects a row for them.
    switch (event->type()) {
    case QEvent::MouseMove:
        if (overRows)
            emit list->pointerMoved();
        return false;
    case QEvent::MouseButtonDblClick:
        emit list->entryDoubleClicked();
        return true;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        emit list->menuRequested(mouse->globalPosition().toPoint());
        return true;
    }
    default:
        return false;
    }
}

// Each widget is given the style once: one that has a style of its own already is passed over.
// Qt hands a style on to the widgets below one with a style sheet of its own, and each list below
// re-lays out its items when it is handed one, so those are left to it.
void GiveStyle(QWidget* widget, QStyle* style) {
    // setStyle sets WA_SetStyle, so a widget styled earlier, such as a filter combo, keeps its
    // style, and a widget already visited is not styled again.
    if (widget->testAttribute(Qt::WA_SetStyle))
        return;
    widget->setStyle(style);
    if (!widget->styleSheet().isEmpty())
        return;
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            GiveStyle(static_cast<QWidget*>(child), style);
}

} // namespace

QFont CompactFont(QFont font) {
    // The font is taken by value, so the caller's font is not changed; the copy is returned.
    font.setPixelSize(10);
    font.setStretch(QFont::Condensed);
    return font;
}

void ApplyCompactStyle(QWidget* widget) {
    // Created on the first call and never deleted. Every section window shares it, since setStyle
    // does not take ownership of the style.
    static CompactStyle* style = new CompactStyle;
    GiveStyle(widget, style);
}

void SinkWhenPressed(QWidget* button) {
    // A single filter serves every button for as long as the program runs.
    static PressedLook* pressed = new PressedLook;
    button->installEventFilter(pressed);
}

void PlacePage(QWidget* page, const std::string& name) {
    // The page's design rectangle, in twips: left 2400, top 690, 3855 wide and 3885 high.
    Placed(page, name.c_str(), 2400, 690, 3855, 3885);
    SetBackColor(page, 0xC0C0C0);
    SetForeColor(page, 0);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height) {
    return Placed(new QLabel(text, parent), name, left, top, width, height);
}

ClickLabel* MakeButton(QWidget* parent, const char* name, const QString& text, ButtonLook look,
                       int left, int top, int width, int height) {
    auto* button = Placed(new ClickLabel(parent, text), name, left, top, width, height);
    button->setAlignment(Qt::AlignCenter);
    button->setCursor(Qt::PointingHandCursor);
    // GiveLook supplies the rest and hover colours named by "look".
    GiveLook(button, look);
    return button;
}

QLabel* MakeInertButton(QWidget* parent, const char* name, const QString& text, ButtonLook look,
                        int left, int top, int width, int height) {
    QLabel* label = MakeLabel(parent, name, text, left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    // Only the rest colours are painted, since this label reacts to no mouse events.
    PaintRestLook(label, look);
    return label;
}

void NameListModel::setList(GameList list) {
    // Resetting the model makes the attached views drop their current and selected rows and
    // invalidates persistent indexes into the old list.
    beginResetModel();
    list_ = std::move(list);
    endResetModel();
}

int NameListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(list_.count());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    // A row outside the list, or any role other than display, yields an empty QVariant rather than
    // an index into the names.
    if (role != Qt::DisplayRole || !index.isValid() ||
        static_cast<size_t>(index.row()) >= list_.count())
        return {};
    return FromAnsi(list_.names[static_cast<size_t>(index.row())]);
}

Qt::ItemFlags NameListModel::flags(const QModelIndex& index) const {
    // Adds drag permission to the base flags of every item, so any row can start a drag.
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}

GameListView::GameListView(QWidget* parent, const char* sectionTag)
    : QListView(parent), sectionTag_(sectionTag) {
    setFlow(QListView::TopToBottom);
    // Uniform item sizes spare the view from measuring every name. Adjust re-lays out the items on
    // resize, and ElideNone shows each name whole.
    setUniformItemSizes(true);
    setResizeMode(QListView::Adjust);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setTextElideMode(Qt::ElideNone);
}

void GameListView::setColumns(int columns) {
    columns_ = columns;
    setWrapping(columns > 1);
    updateGrid();
}

void GameListView::updateGrid() {
    // A 400-pixel viewport with 3 columns gives cells 133 pixels wide and one font line plus 2
    // pixels high. One column sets an empty size, so items take their own size.
    if (columns_ > 1)
        setGridSize(QSize(viewport()->width() / columns_, fontMetrics().height() + 2));
    else
        setGridSize(QSize());
}

void GameListView::resizeEvent(QResizeEvent* event) {
    // The base resize runs first, so the grid is computed from the new viewport width.
    QListView::resizeEvent(event);
    updateGrid();
}

void GameListView::mouseReleaseEvent(QMouseEvent* event) {
    ReleaseKeepingChoice(this, event, [this](QMouseEvent* e) { QListView::mouseReleaseEvent(e); });
}

void GameListView::focusInEvent(QFocusEvent* event) {
    FocusInChoosingNothing(this, event, [this](QFocusEvent* e) { QListView::focusInEvent(e); });
}

bool GameListView::event(QEvent* event) {
    // Return and Enter are consumed here, before the base class can act on them.
    if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
        emit returnPressed();
        return true;
    }
    // An event TellMouse consumes never reaches the base class; the rest go to it through
    // MarkingFocus.
    return TellMouse(this, event, false) ||
           MarkingFocus(this, event, [this](QEvent* e) { return QListView::event(e); });
}

bool GameListView::viewportEvent(QEvent* event) {
    return TellMouse(this, event, true) || QListView::viewportEvent(event);
}

// The drag carries only the section tag, not the game; the receiver adds the window's selected
// game. The no-drop icon shows when the drag is ignored, and the copy icon shows over a list that
// accepts it.
void GameListView::startDrag(Qt::DropActions) {
    QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // The drag is parented to the view and owns its mime data. exec returns when the drag ends.
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kGameMimeType), QByteArray(sectionTag_));
    drag->setMimeData(mime);
    drag->setDragCursor(DragPixmap(false), Qt::IgnoreAction);
    drag->setDragCursor(DragPixmap(true), Qt::CopyAction);
    drag->exec(Qt::CopyAction);
}

void FavouritesList::mousePressEvent(QMouseEvent* event) {
    const int before = currentRow();
    {
        // Blocks every signal of the list during the base press, including the currentRowChanged
        // it would emit mid-press.
        QSignalBlocker block(this);
        QListWidget::mousePressEvent(event);
    }
    // The change is reported once, after the press has finished, and only when the current row
    // differs.
    if (currentRow() != before)
        emit currentRowChanged(currentRow());
}

void FavouritesList::mouseReleaseEvent(QMouseEvent* event) {
    ReleaseKeepingChoice(this, event,
                         [this](QMouseEvent* e) { QListWidget::mouseReleaseEvent(e); });
}

void FavouritesList::focusInEvent(QFocusEvent* event) {
    FocusInChoosingNothing(this, event, [this](QFocusEvent* e) { QListWidget::focusInEvent(e); });
}

void FavouritesList::takeGamesFrom(const char* sectionTag) {
    // Only the pointer is kept, so the tag's text must outlive the list. DropOnly makes the list
    // accept drops without offering drags.
    takesFrom_ = sectionTag;
    setDragDropMode(QAbstractItemView::DropOnly);
}

bool FavouritesList::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key)) {
            emit returnPressed();
            return true;
        }
        // Delete is consumed, so the base class does not act on it.
        if (key->key() == Qt::Key_Delete) {
            emit deletePressed();
            return true;
        }
    }
    // Drag events can arrive at both the list and its viewport, so takeDrop runs in both handlers.
    return TellMouse(this, event, false) || takeDrop(event) ||
           MarkingFocus(this, event, [this](QEvent* e) { return QListWidget::event(e); });
}

bool FavouritesList::viewportEvent(QEvent* event) {
    return TellMouse(this, event, true) || takeDrop(event) || QListWidget::viewportEvent(event);
}

// What a drop adds is the section window's selected game, so only a game dragged from that
// window's own list is taken.
bool FavouritesList::takeDrop(QEvent* event) {
    const QEvent::Type type = event->type();
    // A list with no tag takes no drops; it passes every event on to the base class.
    if (!takesFrom_ ||
        (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    // The mime data's bytes are compared with the tag's text. Data from another section, or a drag
    // with no game data, yields different bytes and is not taken.
    if (drop->mimeData()->data(QString::fromLatin1(kGameMimeType)) != takesFrom_)
        return false;
    // DragEnter and DragMove are accepted too, so the copy icon shows during the drag; only the
    // drop itself emits gameDropped.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        emit gameDropped();
    return true;
}

bool FilterCombo::event(QEvent* event) {
    // The keypad flag is masked off, then Shift must be the only modifier left. Shift+A is
    // consumed, while Ctrl+Shift+A goes on to the base class.
    if (takesShift_ && event->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        emit shiftPressed();
        return true;
    }
    return QComboBox::event(event);
}

} // namespace arvok
