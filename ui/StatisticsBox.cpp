/*
 * Shows the saved counts in a dialog of three read-only tables and lets the player clear them. The
 * constructor builds the tables empty, connects to the store's change signal and calls fill(),
 * which turns the current statistics into row names and rows of numbers and hands both to
 * fillTable(). A reset runs the other way: askReset() opens a question, a Yes reaches the store,
 * and the store's signal brings the cleared counts back through fill(). The numbers live in the
 * store; the dialog holds just their text in table items.
 */
#include "StatisticsBox.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Appearance.h"
#include "LevelBox.h"
#include "StatisticsStore.h"

namespace tq4 {

namespace {

// A read-only table with its header labels, named for assistive technology after the
// label put above it.
QTableWidget* addTable(QVBoxLayout* column, const QString& title, const QStringList& headers,
                       const char* objectName, QWidget* parent) {
    auto* label = new QLabel(title, parent);
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(objectName));
    table->setAccessibleName(title);
    label->setBuddy(table);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(label);
    column->addWidget(table);
    return table;
}

// Rows named by names, filled with counts, one vector a row.
void fillTable(QTableWidget* table, const QStringList& names,
               const std::vector<std::vector<int>>& counts) {
    // Rows come from names and columns from the headers given to addTable(), so counts must not
    // have more rows than names, nor a row more numbers than there are headers. Setting the count
    // also drops surplus rows on a refill: after a reset the IRC table goes back to zero rows.
    table->setRowCount(int(names.size()));
    table->setVerticalHeaderLabels(names);
    for (int r = 0; r < int(counts.size()); ++r) {
        for (int c = 0; c < int(counts[std::size_t(r)].size()); ++c) {
            auto* item =
                new QTableWidgetItem(QString::number(counts[std::size_t(r)][std::size_t(c)]));
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item and deletes the one that was in the cell, so
            // repeated refills do not pile up items.
            table->setItem(r, c, item);
        }
    }
}

// A table as tall as its rows, for the two that do not grow.
void fitHeight(QTableWidget* table) {
    // Sums the header, the frame at top and bottom, and the current rows: a header of 24, a frame
    // of 1 and three rows of 30 give 24 + 2 + 90 = 116. The result is fixed, so this has to run
    // again whenever the rows change.
    int h = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int r = 0; r < table->rowCount(); ++r) h += table->rowHeight(r);
    table->setFixedHeight(h);
}

}  // namespace

StatisticsBox::StatisticsBox(StatisticsStore& store, QWidget* parent)
    : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("statisticsBox"));
    setWindowTitle(tr("Statistiche"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* column = new QVBoxLayout(this);
    computerTable = addTable(column, tr("Contro il computer"),
                             {tr("Vinte"), tr("Perse"), tr("Pari")}, "computerTable", this);
    onePcTable =
        addTable(column, tr("Sullo stesso PC"),
                 {tr("Vince il rosso"), tr("Vince il giallo"), tr("Pari")}, "onePcTable", this);
    ircTable =
        addTable(column, tr("Su IRC, per avversario"),
                 {tr("Vinte"), tr("Perse"), tr("Pari"), tr("Abbandonate")}, "ircTable", this);
    // The other two tables get a fixed height in fill(), so the spare height of the dialog goes to
    // the list of opponents, which can grow long and scrolls.
    column->setStretchFactor(ircTable, 1);

    auto* buttons = new QDialogButtonBox(this);
    resetButton = buttons->addButton(tr("Azzera le statistiche…"), QDialogButtonBox::ResetRole);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    buttons->addButton(tr("Chiudi"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(resetButton, &QPushButton::clicked, this, &StatisticsBox::askReset);
    column->addWidget(buttons);

    // With this dialog as the receiver, Qt drops the connection when the dialog is destroyed, so a
    // store that outlives it does not call into a deleted object. The signal reports later changes
    // only, hence the direct call to fill() for the first contents.
    connect(&store_, &StatisticsStore::changed, this, &StatisticsBox::fill);
    fill();
    resize(480, 520);
}

void StatisticsBox::fill() {
    const Statistics& s = store_.statistics();
    QStringList levels;
    std::vector<std::vector<int>> computer;
    QStringList onePcRows;
    std::vector<std::vector<int>> onePc;
    // The window's own board by the names alone, the others played on after it with theirs.
    for (const BoardSize b : kOfferedBoards) {
        if (b != kWindowBoard && !s.played(b)) continue;
        auto named = [b](const QString& row) {
            //: A row of the statistics for a board other than 10 × 10: "Facile, 7 × 6".
            return b == kWindowBoard ? row : tr("%1, %2 × %3").arg(row).arg(b.width).arg(b.height);
        };
        // A level that does not play a board has no row for it.
        for (ComputerLevel l : levelsFor(b.width, b.height)) {
            // A name and its counts are added in the same pass, because fillTable() matches them
            // by position alone; skipping one of the two would shift the numbers under another
            // level's name.
            levels << named(LevelBox::shownName(l));
            const Statistics::Games& g = s.computer(l, b);
            computer.push_back({g.won, g.lost, g.drawn});
        }
        onePcRows << named(tr("Partite"));
        onePc.push_back({s.onePc(b).redWins, s.onePc(b).yellowWins, s.onePc(b).draws});
    }
    fillTable(computerTable, levels, computer);
    fillTable(onePcTable, onePcRows, onePc);
    // Measured after both tables are filled, since a played board adds rows and a reset takes them
    // away again.
    fitHeight(computerTable);
    fitHeight(onePcTable);
    QStringList nicks;
    std::vector<std::vector<int>> irc;
    for (const Statistics::Opponent& o : s.opponents()) {
        nicks << o.nick;
        irc.push_back({o.won, o.lost, o.drawn, o.abandoned});
    }
    fillTable(ircTable, nicks, irc);
}

void StatisticsBox::askReset() {
    // The question is opened without blocking, so askReset() returns before there is an answer;
    // the work is done in the handler of finished.
    auto* box = new QMessageBox(QMessageBox::Question, kApplicationTitle,
                                tr("Azzerare tutte le statistiche? Le partite contate finora "
                                   "non si potranno recuperare."),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("resetQuestion"));
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box] {
        // Only Yes resets; closing the question by another way leaves the counts alone. Nothing is
        // refilled here, because the store's changed signal does that.
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes) store_.reset();
    });
    box->open();
}

}  // namespace tq4
