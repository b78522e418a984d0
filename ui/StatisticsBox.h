#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace tq4 {

class StatisticsStore;

// The box "Statistiche": three tables that a screen reader reads as tables, with their
// header labels and names (against the computer per level, at one PC per colour, over IRC
// per opponent), and a button that resets them after a question. Window-modal, opened with
// open(); it follows the store while it is shown and deletes itself when closed.
class StatisticsBox : public QDialog {
    Q_OBJECT
public:
    StatisticsBox(StatisticsStore& store, QWidget* parent);

    QTableWidget* computerTable;
    QTableWidget* onePcTable;
    QTableWidget* ircTable;
    QPushButton* resetButton;

private:
    void fill();
    // Asks whether to reset, in a box opened with open(); resets on "Yes".
    void askReset();

    StatisticsStore& store_;
};

}  // namespace tq4
