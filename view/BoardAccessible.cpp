/*
 * Presents the board widget to assistive technology as a table whose cells are separate accessible
 * objects, made on demand. A factory gives Qt the table, and attach() ties the announcer's and the
 * widget's signals to the events sent out. Cell contents are not stored: names and the focused
 * cell are worked out from the announcer's grid at each query. What is kept is the cells' ids and
 * two indices, updated before an event goes out because a listener may query at once. The factory
 * must be in place before Qt makes a board's interface, as lookups here are cast unchecked.
 */
#include "BoardAccessible.h"

#include <QCoreApplication>

#include <QAccessible>
#include <QWidget>

#include "BoardAnnouncer.h"
#include "BoardWidget.h"
#include "Game.h"

namespace tq4 {

namespace {

// Null when there is no widget, no announcer, or an announcer that watches nothing yet; the cells
// then read as empty and no cell is focused.
const Grid* boardOf(const BoardWidget* board) {
    if (board == nullptr || board->announcer() == nullptr) return nullptr;
    return board->announcer()->board();
}

// One cell of the board table; it reads the board each time it is asked.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCellAccessible(BoardWidget* board, int x, int y) : board_(board), x_(x), y_(y) {}

    // Asking Qt makes the table if it does not exist yet. The static cast holds only when
    // factory() below made the interface.
    BoardAccessible* boardInterface() const {
        return static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board_));
    }
    // Row by row, the same numbering as BoardAccessible::child(): with 10 columns, x 3 and y 9
    // give 93.
    int index() const { return board_ ? y_ * board_->columns() + x_ : -1; }

    // QAccessibleInterface
    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return board_ ? boardInterface() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // The announcement comes before the mark: while this cell is the described one, its
        // description is the last move, and the mark returns once the described index changes.
        if (t == QAccessible::Description && board_ &&
            boardInterface()->describedIndex() == index() && board_->announcer())
            return board_->announcer()->lastAnnouncement();
        if (t == QAccessible::Description && board_ && board_->shapesShown()) {
            const Grid* g = boardOf(board_);
            return BoardAccessible::cellMark(g ? (*g)(x_, y_) : kEmpty);
        }
        if (t != QAccessible::Name) return {};
        const Grid* g = boardOf(board_);
        return BoardAccessible::cellName(x_, y_, g ? (*g)(x_, y_) : kEmpty);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Qt expects screen coordinates here, so the corner is mapped from the widget while the size
    // stays as it is.
    QRect rect() const override {
        if (!board_) return {};
        const QRect cell = board_->cellRect(x_, y_);
        return {board_->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!board_) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        s.focusable = board_->focusPolicy() != Qt::NoFocus;
        // Focus is compared by index, so it passes to another cell by itself when a token changes
        // the landing row.
        s.focused = boardInterface()->focusedIndex() == index();
        if (!board_->isVisible()) s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast must come before the conversion to void*: with two base classes the table cell
        // part has its own address within the object.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return x_; }
    int rowIndex() const override { return y_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // A client may hold a cell after the widget is gone; the guarded pointer then turns null, and
    // isValid() and the checks above rely on that.
    QPointer<BoardWidget> board_;
    int x_, y_;
};

// Null for any other object leaves it to the other factories.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<BoardWidget*>(object)) return new BoardAccessible(board);
    return nullptr;
}

// Without a child index the event concerns the board itself; with one, that cell of the table.
void send(BoardWidget* board, QAccessible::Event type, int child = -1) {
    QAccessibleEvent event(board, type);
    if (child >= 0) event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

BoardAccessible* interfaceOf(BoardWidget* board) {
    return static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
}

}  // namespace

// The ids start at 0, so no cell object exists until child() is asked for it.
BoardAccessible::BoardAccessible(BoardWidget* board)
    : QAccessibleWidget(board, QAccessible::Table),
      cells_(static_cast<std::size_t>(board->columns()) * static_cast<std::size_t>(board->rows())) {
}

// Registered interfaces belong to Qt's cache and are deleted through their ids; entries still 0
// were never registered.
BoardAccessible::~BoardAccessible() {
    for (const QAccessible::Id id : cells_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

// Turns 0-based places into 1-based ones: (3, 9) with kRed gives "Colonna 4, riga 10: rosso". Any
// value other than the two colours reads as empty. The literals are only marked for translation
// here and are looked up below, in the same context.
QString BoardAccessible::cellName(int x, int y, Byte c) {
    const char* name =
        c == kRed      ? QT_TRANSLATE_NOOP("tq4::BoardAccessible", "Colonna %1, riga %2: rosso")
        : c == kYellow ? QT_TRANSLATE_NOOP("tq4::BoardAccessible", "Colonna %1, riga %2: giallo")
                       : QT_TRANSLATE_NOOP("tq4::BoardAccessible", "Colonna %1, riga %2: vuota");
    return QCoreApplication::translate("tq4::BoardAccessible", name).arg(x + 1).arg(y + 1);
}

QString BoardAccessible::cellMark(Byte c) {
    if (c == kRed)
        return QCoreApplication::translate("tq4::BoardAccessible", "segnato con una croce");
    if (c == kYellow)
        return QCoreApplication::translate("tq4::BoardAccessible", "segnato con un rombo");
    return {};
}

// Searches upwards from the bottom row: with height 10 and tokens in rows 9 and 8 it returns 7. A
// full column gives 0, so the cursor still has a cell to stand on. x must be a column of the grid.
int BoardAccessible::landingRow(const Grid& grid, int x) {
    for (int y = grid.height() - 1; y >= 0; --y)
        if (grid(x, y) == kEmpty) return y;
    return 0;
}

void BoardAccessible::installFactory() {
    // The static's initialiser runs once, so repeated calls from attach() do not register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void BoardAccessible::attach(BoardWidget* board, BoardAnnouncer* announcer) {
    installFactory();
    // Set before the null check, so that passing null still replaces the announcer and merely
    // makes no connections.
    board->setAnnouncer(announcer);
    if (announcer == nullptr) return;
    // The board is the context object, so the connections end with it and the captured pointer is
    // not used after its destruction.
    QObject::connect(announcer, &BoardAnnouncer::cellChanged, board, [board](int x, int y) {
        send(board, QAccessible::NameChanged, y * board->columns() + x);
    });
    // The interface is looked up at each signal instead of being captured, as Qt makes it on
    // demand and owns it.
    QObject::connect(announcer, &BoardAnnouncer::announced, board,
                     [board] { interfaceOf(board)->onAnnounced(); });
    QObject::connect(board, &BoardWidget::cursorMoved, board,
                     [board] { interfaceOf(board)->onCursorMoved(); });
    QObject::connect(announcer, &BoardAnnouncer::boardResized, board,
                     [board] { interfaceOf(board)->onBoardResized(); });
}

void BoardAccessible::onBoardResized() {
    BoardWidget* b = board();
    for (const QAccessible::Id id : cells_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    cells_.assign(static_cast<std::size_t>(b->columns()) * static_cast<std::size_t>(b->rows()), 0);
    // Both indices counted cells of the old size; kept, they could point at a different cell or
    // past the end.
    describedIndex_ = -1;
    lastFocused_ = -1;
    QAccessibleTableModelChangeEvent event(b, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

// Chooses which object tells the announcement. With 10 columns and the cursor on column 3, a token
// landing in row 9 moves the focus from cell 93 to 83, so a focus event goes out. The described
// index is set first, so that a reader reacting to the event finds the text.
void BoardAccessible::onAnnounced() {
    BoardWidget* b = board();
    const int focus = focusedIndex();
    describedIndex_ = focus;
    if (focus < 0) {
        send(b, QAccessible::DescriptionChanged);
    } else if (focus != lastFocused_) {
        // The move filled the cursor's landing cell: the focus rises to the next one, which
        // is read with the announcement as its description.
        lastFocused_ = focus;
        send(b, QAccessible::Focus, focus);
    } else {
        // The focused cell is the same as before, as after a token in another column, or one that
        // filled the top cell of the cursor's column.
        send(b, QAccessible::DescriptionChanged, focus);
    }
}

void BoardAccessible::onCursorMoved() {
    // A new cell is read without the last move, which was told already.
    describedIndex_ = -1;
    // Stored even when it is -1: the next announcement that finds a focused cell then reports it
    // as a focus change.
    lastFocused_ = focusedIndex();
    if (lastFocused_ >= 0) send(board(), QAccessible::Focus, lastFocused_);
}

// The constructor accepts nothing but a BoardWidget, which makes the downcast valid.
BoardWidget* BoardAccessible::board() const {
    return static_cast<BoardWidget*>(widget());
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// A name or description set on the widget wins over the built-in one.
QString BoardAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        return name.isEmpty()
                   ? QCoreApplication::translate("tq4::BoardAccessible", "Griglia di gioco")
                   : name;
    }
    if (t == QAccessible::Description) {
        QString description = widget()->accessibleDescription();
        if (!description.isEmpty()) return description;
        const BoardAnnouncer* a = board()->announcer();
        return a ? a->lastAnnouncement() : QString();
    }
    return QAccessibleWidget::text(t);
}

int BoardAccessible::columnCount() const {
    return board()->columns();
}

int BoardAccessible::rowCount() const {
    return board()->rows();
}

// Counted from the id list, not from the widget, so that an index accepted by child() is always
// within cells_.
int BoardAccessible::childCount() const {
    return static_cast<int>(cells_.size());
}

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
    const int columns = columnCount();
    // The reference writes the new id back into cells_, so later calls return the same object.
    // With 10 columns, index 47 becomes column 7, row 4.
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new BoardCellAccessible(board(), index % columns, index / columns));
    return QAccessible::accessibleInterface(id);
}

// Qt's ids are never 0, so cells not made yet cannot match.
int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (int i = 0; i < childCount(); ++i)
        if (cells_[static_cast<std::size_t>(i)] == id) return i;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    // Integer division rounds towards zero, so a point just left of or above the board could
    // otherwise count as column or row 0.
    if (p.x() < 0 || p.y() < 0) return nullptr;
    const QPoint c = board()->toCanvas(p);
    const int column = c.x() / kCellSide, row = c.y() / kCellSide;
    if (column >= columnCount() || row >= rowCount()) return nullptr;
    return cellAt(row, column);
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    const int i = focusedIndex();
    return i >= 0 ? child(i) : nullptr;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    // The column needs its own check: with 10 columns, row 0 and column 10 would otherwise give
    // index 10, the first cell of row 1.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return child(row * columnCount() + column);
}

QString BoardAccessible::columnDescription(int column) const {
    return QCoreApplication::translate("tq4::BoardAccessible", "Colonna %1").arg(column + 1);
}

QString BoardAccessible::rowDescription(int row) const {
    return QCoreApplication::translate("tq4::BoardAccessible", "Riga %1").arg(row + 1);
}

// Worked out afresh at each call. With 10 columns and an empty column 3 it gives 9 * 10 + 3 = 93
// on a 10-row board.
int BoardAccessible::focusedIndex() const {
    const BoardWidget* b = board();
    const Grid* g = boardOf(b);
    const int x = b->cursorColumn();
    if (g == nullptr || x < 0 || !b->hasFocus()) return -1;
    return landingRow(*g, x) * b->columns() + x;
}

}  // namespace tq4
