// The box "Statistiche" as a screen reader reads it, through Qt's accessibility interfaces
// on the real widgets, and its reset after a question.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "LevelBox.h"
#include "QtPrinters.h"
#include "SettingsFile.h"
#include "StatisticsBox.h"
#include "StatisticsStore.h"
#include "Translations.h"

namespace tq4::test {
namespace {

using Result = Statistics::Result;

// The header labels and the cell texts of an accessible table, row by row.
struct TableRead {
    QString name;
    QStringList columns;
    QStringList rows;
    std::vector<QStringList> cells;
};

// The name of a header cell. Qt makes a new interface for each header cell it is asked for
// and keeps none of them (a leak of its own): registered and deleted here at once.
QString headerName(const QList<QAccessibleInterface*>& cells) {
    EXPECT_EQ(cells.size(), 1);
    QString name;
    for (QAccessibleInterface* c : cells) {
        if (name.isEmpty()) name = c->text(QAccessible::Name);
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(c));
    }
    return name;
}

TableRead readTable(QTableWidget* widget) {
    TableRead t;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(a, nullptr);
    if (a == nullptr) return t;
    EXPECT_EQ(a->role(), QAccessible::Table);
    t.name = a->text(QAccessible::Name);
    QAccessibleTableInterface* table = a->tableInterface();
    EXPECT_NE(table, nullptr);
    if (table == nullptr) return t;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleInterface* cell = table->cellAt(r, c);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            QAccessibleTableCellInterface* ci = cell->tableCellInterface();
            row << cell->text(QAccessible::Name);
            if (r == 0) t.columns << headerName(ci->columnHeaderCells());
            if (c == 0) t.rows << headerName(ci->rowHeaderCells());
        }
        t.cells.push_back(row);
    }
    return t;
}

class StatisticsBoxTest : public ::testing::Test {
protected:
    StatisticsBoxTest() : file(dir.filePath(QStringLiteral("tarvoquinzo4.conf"))), store(file) {
        store.addComputerGame(ComputerLevel::Easy, Result::Won);
        store.addComputerGame(ComputerLevel::Easy, Result::Won);
        store.addComputerGame(ComputerLevel::Hard, Result::Lost);
        store.addOnePcGame(kRed);
        store.addOnePcGame(kEmpty);
        store.addMatchGame(QStringLiteral("Anna"), Result::Drawn);
        store.addMatchGame(QStringLiteral("Bruno"), Result::Won);
        store.addAbandonedGame(QStringLiteral("Anna"));
        box = new StatisticsBox(store, &parent);
        box->open();
    }
    ~StatisticsBoxTest() override { delete box.data(); }

    // The question box the reset button opened, or null.
    QMessageBox* question() const {
        return box->findChild<QMessageBox*>(QStringLiteral("resetQuestion"));
    }
    void answer(QMessageBox::StandardButton button) {
        QMessageBox* q = question();
        ASSERT_NE(q, nullptr);
        q->button(button)->click();
        QApplication::processEvents();
    }

    QTemporaryDir dir;
    SettingsFile file;
    StatisticsStore store;
    QWidget parent;
    QPointer<StatisticsBox> box;
};

// Each table has a name, its column and row headers, and the counts in its cells.
TEST_F(StatisticsBoxTest, AScreenReaderReadsThreeTables) {
    const TableRead computer = readTable(box->computerTable);
    EXPECT_EQ(computer.name, QStringLiteral("Contro il computer"));
    EXPECT_EQ(computer.columns, (QStringList{"Vinte", "Perse", "Pari"}));
    // Perfetto plays 7 x 6 only: the window's own board has no row for it.
    EXPECT_EQ(computer.rows, (QStringList{"Facile", "Medio", "Difficile"}));
    EXPECT_EQ(computer.cells,
              (std::vector<QStringList>{{"2", "0", "0"}, {"0", "0", "0"}, {"0", "1", "0"}}));

    const TableRead onePc = readTable(box->onePcTable);
    EXPECT_EQ(onePc.name, QStringLiteral("Sullo stesso PC"));
    EXPECT_EQ(onePc.columns, (QStringList{"Vince il rosso", "Vince il giallo", "Pari"}));
    EXPECT_EQ(onePc.rows, (QStringList{"Partite"}));
    EXPECT_EQ(onePc.cells, (std::vector<QStringList>{{"1", "0", "1"}}));

    const TableRead irc = readTable(box->ircTable);
    EXPECT_EQ(irc.name, QStringLiteral("Su IRC, per avversario"));
    EXPECT_EQ(irc.columns, (QStringList{"Vinte", "Perse", "Pari", "Abbandonate"}));
    EXPECT_EQ(irc.rows, (QStringList{"Anna", "Bruno"}));
    EXPECT_EQ(irc.cells, (std::vector<QStringList>{{"0", "0", "1", "1"}, {"1", "0", "0", "0"}}));

    EXPECT_EQ(box->windowTitle(), QStringLiteral("Statistiche"));
}

// The boards other than the window's own that were played on follow its rows, named with
// their size.
TEST_F(StatisticsBoxTest, BoardsPlayedOnFollowWithTheirSize) {
    store.addComputerGame(ComputerLevel::Medium, Result::Drawn, {7, 6});
    store.addOnePcGame(kYellow, {7, 6});
    const TableRead computer = readTable(box->computerTable);
    EXPECT_EQ(computer.rows, (QStringList{"Facile", "Medio", "Difficile", "Facile, 7 × 6",
                                          "Medio, 7 × 6", "Difficile, 7 × 6", "Perfetto, 7 × 6"}));
    EXPECT_EQ(computer.cells[4], (QStringList{"0", "0", "1"}));
    const TableRead onePc = readTable(box->onePcTable);
    EXPECT_EQ(onePc.rows, (QStringList{"Partite", "Partite, 7 × 6"}));
    EXPECT_EQ(onePc.cells[1], (QStringList{"0", "1", "0"}));
}

// A game that ends while the box is shown is in it at once.
TEST_F(StatisticsBoxTest, FollowsTheGamesThatEndWhileItIsShown) {
    store.addMatchGame(QStringLiteral("Sara"), Result::Lost);
    const TableRead irc = readTable(box->ircTable);
    EXPECT_EQ(irc.rows, (QStringList{"Sara", "Anna", "Bruno"}));
    EXPECT_EQ(irc.cells[0], (QStringList{"0", "1", "0", "0"}));
}

// The reset asks first, in a box that does not block (the test goes on while it is shown),
// with Qt's Yes and No and No as the default; No keeps everything, Yes clears the box and
// the file.
TEST_F(StatisticsBoxTest, ResetsOnlyAfterYes) {
    box->resetButton->click();
    QMessageBox* q = question();
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->isVisible());
    EXPECT_EQ(q->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(q->defaultButton(), q->button(QMessageBox::No));
    EXPECT_EQ(q->windowTitle(), QStringLiteral("Tarvo Quinzo 4"));
    answer(QMessageBox::No);
    EXPECT_EQ(readTable(box->computerTable).cells[0], (QStringList{"2", "0", "0"}));
    EXPECT_EQ(question(), nullptr) << "the question box is deleted when answered";

    box->resetButton->click();
    answer(QMessageBox::Yes);
    EXPECT_TRUE(store.statistics().isEmpty());
    EXPECT_EQ(readTable(box->computerTable).cells[0], (QStringList{"0", "0", "0"}));
    EXPECT_TRUE(readTable(box->ircTable).rows.isEmpty());
    SettingsFile again(dir.filePath(QStringLiteral("tarvoquinzo4.conf")));
    EXPECT_TRUE(loadStatistics(again).isEmpty());
}

// The levels read as the level box names them, in either language: in English "Easy",
// "Medium", "Hard" and "Perfect", though the file counts them under their Italian names.
TEST(TranslatedStatisticsBox, NamesTheLevelsAsTheLevelBoxDoes) {
    struct Case {
        Language language;
        QStringList levels;
        const char* title;
    };
    // Perfetto has a row on 7 x 6, its only board.
    const Case cases[] = {
        {Language::Italian,
         {"Facile", "Medio", "Difficile", "Facile, 7 × 6", "Medio, 7 × 6", "Difficile, 7 × 6",
          "Perfetto, 7 × 6"},
         "Contro il computer"},
        {Language::English,
         {"Easy", "Medium", "Hard", "Easy, 7 × 6", "Medium, 7 × 6", "Hard, 7 × 6",
          "Perfect, 7 × 6"},
         "Against the computer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels.first().toStdString());
        Translations installed(c.language);
        installed.install();
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("tarvoquinzo4.conf")));
        StatisticsStore store(file);
        store.addComputerGame(ComputerLevel::Medium, Result::Won);
        store.addComputerGame(ComputerLevel::Perfect, Result::Lost, {7, 6});
        QWidget parent;
        auto* box = new StatisticsBox(store, &parent);
        const TableRead computer = readTable(box->computerTable);
        EXPECT_EQ(computer.name, QString::fromUtf8(c.title));
        EXPECT_EQ(computer.rows, c.levels);
        EXPECT_EQ(computer.cells[1], (QStringList{"1", "0", "0"}));

        auto* cover = new QWidget(&parent);
        cover->hide();
        const LevelBox levels(cover, &parent);
        for (int i = 0; i < levels.count(); ++i)
            EXPECT_EQ(computer.rows.value(i), levels.itemText(i));
    }
}

}  // namespace
}  // namespace tq4::test
