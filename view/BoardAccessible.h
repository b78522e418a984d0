#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "Grid.h"

namespace tq4 {

class BoardAnnouncer;
class BoardWidget;

// The board widget as assistive technology sees it: a table of its board's cells (10 x 10 on
// the window's board), counted from
// 1 with row 1 at the top, each named after its column, row and content ("Colonna 4, row
// 10: kRed", "emptyImage", "kYellow"). While the board has the keyboard focus and the column
// cursor is shown, the focused cell is the cursor column's landing cell (its top cell when
// the column is full). The board's description is the latest announcement of its
// BoardAnnouncer, and so is the focused cell's until the cursor moves. Each announcement is
// signalled as a description change of the object of interest (the focused cell, else the
// board), or as the focus going to the cell that the move made the landing one: screen
// readers (Orca among them) speak both, and Qt 6.4 has no announcement event.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardWidget* board);
    ~BoardAccessible() override;

    // The Italian name of cell (x, y), 0-based, holding c.
    static QString cellName(int x, int y, Byte c);
    // With the shapes shown, a token cell's description: the mark its colour carries.
    static QString cellMark(Byte c);
    // The row of column x that the keyboard drops into: its lowest empty cell, else its top.
    static int landingRow(const Grid& grid, int x);

    // Installs the accessible factory that gives every BoardWidget this interface; once a
    // process, at start-up, before the first board exists (a board whose interface Qt made
    // before keeps the plain one). Later calls do nothing.
    static void installFactory();
    // Makes board an accessible table of the cells of announcer's board, and sends the
    // events of its moves and of its cursor; installs the factory if it is not yet.
    // announcer must outlive the connection or be destroyed before board.
    static void attach(BoardWidget* board, BoardAnnouncer* announcer);

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    BoardWidget* board() const;
    // The cell index (row * columns + column) of the focused cell, or -1 when there is none.
    int focusedIndex() const;
    // The cell whose description is the latest announcement, or -1.
    int describedIndex() const { return describedIndex_; }

private:
    // The events of the board's changes, sent through the connections attach() makes.
    void onAnnounced();
    void onCursorMoved();
    // The board has another size: the cells made so far are let go, and the table is
    // reported as a new one.
    void onBoardResized();

    int describedIndex_ = -1;
    int lastFocused_ = -1;  // the focused cell last told
    // The cells are made when first asked for and registered with Qt, which hands out
    // their ids; they go with the board's interface.
    mutable std::vector<QAccessible::Id> cells_;  // 0: not made yet
};

}  // namespace tq4
