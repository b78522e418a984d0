/*
 * Keeps the statistics in step with the settings file: loadStatistics() builds a Statistics from
 * the file's keys, and save() writes one back under the same keys, so the two must change
 * together. The add methods and reset() go through record(), which reads the file again, applies
 * one change to the fresh copy, writes the whole of it and then signals. Key names are put
 * together by boardKey() and levelKey(), which both directions share.
 */
#include "StatisticsStore.h"

#include "MatchMessage.h"
#include "SettingsFile.h"

namespace tq4 {

namespace {

// Both loading and saving walk this list, so a level left out of it would be neither read nor
// written, and its old keys would go at the next save.
constexpr ComputerLevel kLevels[] = {ComputerLevel::Easy, ComputerLevel::Medium,
                                     ComputerLevel::Hard, ComputerLevel::Perfect};

// The file's layout:
//   [statistics]
//   computer\Facile\won=3        (also lost, drawn; Medio, Difficile)
//   onePc\red=1                  (also yellow, draws)
//   board7x6\computer\Facile\won=1, board7x6\onePc\red=1, ...
//                                (the same on the other boards; the window's own has none)
//   irc\size=2                   (the opponents, most recent first)
//   irc\1\nick=Anna              (also won, lost, drawn, abandoned)
const QString kGroup = QStringLiteral("statistics");
const QString kComputer = QStringLiteral("computer/");
const QString kOnePc = QStringLiteral("onePc/");
const QString kIrc = QStringLiteral("irc");
const QString kNick = QStringLiteral("nick");
// These four serve as the last part of a level's key and also as plain keys inside an opponent's
// array entry; renaming one changes both places in the file.
const QString kWon = QStringLiteral("won"), kLost = QStringLiteral("lost"),
              kDrawn = QStringLiteral("drawn"), kAbandoned = QStringLiteral("abandoned");
const QString kRedKey = QStringLiteral("red"), kYellowKey = QStringLiteral("yellow"),
              kDraws = QStringLiteral("draws");

// Where the counts of the games at this PC on board begin.
QString boardKey(BoardSize board) {
    // The window's own board has an empty prefix, so its keys start directly with "computer/" or
    // "onePc/"; a 7 × 6 board gives "board7x6/". The slash belongs to the prefix, and callers
    // append the next part without adding one.
    return board == kWindowBoard ? QString()
                                 : QStringLiteral("board%1x%2/").arg(board.width).arg(board.height);
}

QString levelKey(ComputerLevel level, BoardSize board) {
    return boardKey(board) + kComputer + QString::fromUtf8(levelName(level)) + u'/';
}

// Writes the whole of st, not a difference, so st must already hold everything that is to survive
// in the group.
void save(const Statistics& st, QSettings& s) {
    // Clears the old keys first, or entries that are no longer written, such as a board's counts
    // after a reset, would stay in the file. It comes before beginGroup() because inside the group
    // the same name would mean a nested one.
    s.remove(kGroup);
    s.beginGroup(kGroup);
    for (const BoardSize b : kOfferedBoards) {
        // Only the boards played on, and always the window's own, as before there were others.
        if (b != kWindowBoard && !st.played(b)) continue;
        for (ComputerLevel l : kLevels) {
            const Statistics::Games& g = st.computer(l, b);
            s.setValue(levelKey(l, b) + kWon, g.won);
            s.setValue(levelKey(l, b) + kLost, g.lost);
            s.setValue(levelKey(l, b) + kDrawn, g.drawn);
        }
        const QString onePc = boardKey(b) + kOnePc;
        s.setValue(onePc + kRedKey, st.onePc(b).redWins);
        s.setValue(onePc + kYellowKey, st.onePc(b).yellowWins);
        s.setValue(onePc + kDraws, st.onePc(b).draws);
    }
    s.beginWriteArray(kIrc, int(st.opponents().size()));
    for (int i = 0; i < int(st.opponents().size()); ++i) {
        const Statistics::Opponent& o = st.opponents()[std::size_t(i)];
        // Indexes count from 0 while QSettings numbers the entries in the file from 1, so opponent
        // 0, the most recent, lands under irc\1.
        s.setArrayIndex(i);
        s.setValue(kNick, o.nick);
        s.setValue(kWon, o.won);
        s.setValue(kLost, o.lost);
        s.setValue(kDrawn, o.drawn);
        s.setValue(kAbandoned, o.abandoned);
    }
    s.endArray();
    s.endGroup();
}

}  // namespace

Statistics loadStatistics(SettingsFile& file) {
    SettingsReader r(file, QStringLiteral("the statistics"));
    QSettings& s = r.settings();
    Statistics st;
    // A count the reader cannot supply becomes zero, so one bad value does not stop the rest from
    // loading.
    const auto count = [&r](const QString& key) { return r.count(key).value_or(0); };
    s.beginGroup(kGroup);
    for (const BoardSize b : kOfferedBoards) {
        for (ComputerLevel l : kLevels)
            st.setComputer(l,
                           {count(levelKey(l, b) + kWon), count(levelKey(l, b) + kLost),
                            count(levelKey(l, b) + kDrawn)},
                           b);
        const QString onePc = boardKey(b) + kOnePc;
        st.setOnePc({count(onePc + kRedKey), count(onePc + kYellowKey), count(onePc + kDraws)}, b);
    }
    // A size past the limit reads no further than the limit: the rest are the least recent.
    const int size = std::min(s.beginReadArray(kIrc), Statistics::kMaxOpponents);
    // Entries are read in file order and appended in that order, which keeps the most recent
    // opponent first.
    for (int i = 0; i < size; ++i) {
        s.setArrayIndex(i);
        const std::optional<QString> nick = r.text(kNick, isValidNick);
        // The values follow the order of Opponent's members, since this is aggregate
        // initialisation; swapping two counts would compile and mix them up.
        Statistics::Opponent o{nick.value_or(QString()), count(kWon), count(kLost), count(kDrawn),
                               count(kAbandoned)};
        // An entry without a valid nickname is not appended. If a nickname appears twice by case,
        // the earlier and so more recent entry stays, and the later one is reported to the reader
        // without adding up their counts.
        if (nick && !st.appendOpponent(o)) r.passOver(kNick, *nick);
    }
    s.endArray();
    s.endGroup();
    return st;
}

StatisticsStore::StatisticsStore(SettingsFile& file, QObject* parent)
    : QObject(parent), file_(file), statistics_(loadStatistics(file)) {}

void StatisticsStore::record(const std::function<void(Statistics&)>& change) {
    // Replaces the copy in memory before the change: with 3 wins here and 4 in the file, adding a
    // win gives 5, not 4.
    statistics_ = loadStatistics(file_);
    change(statistics_);
    file_.write([this](QSettings& s) { save(statistics_, s); });
    // Sent after statistics_ is updated, so a slot that calls statistics() sees the new counts.
    Q_EMIT changed();
}

void StatisticsStore::addComputerGame(ComputerLevel level, Statistics::Result result,
                                      BoardSize board) {
    // Capturing by reference works because record() runs the change before it returns and does not
    // keep it.
    record([&](Statistics& s) { s.addComputerGame(level, result, board); });
}

void StatisticsStore::addMatchGame(const QString& nick, Statistics::Result result) {
    record([&](Statistics& s) { s.addMatchGame(nick, result); });
}

void StatisticsStore::addAbandonedGame(const QString& nick) {
    record([&](Statistics& s) { s.addAbandonedGame(nick); });
}

void StatisticsStore::addOnePcGame(Byte winner, BoardSize board) {
    record([&](Statistics& s) { s.addOnePcGame(winner, board); });
}

void StatisticsStore::reset() {
    // The copy just read is discarded too, so this also clears games that another running copy had
    // written.
    record([](Statistics& s) { s = Statistics{}; });
}

}  // namespace tq4
