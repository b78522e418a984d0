#pragma once

#include <QObject>
#include <functional>

#include "Statistics.h"

namespace tq4 {

class SettingsFile;

// The statistics kept in the settings file, under [statistics]. Each game added is written
// and synced at once, so a crash later in the session loses none; before adding, the file
// is read again, so the games that another copy of the game wrote meanwhile are kept too.
// Values that cannot be used (an older or a hand-edited file) count as zero, an opponent
// without a usable nickname is left out, with one warning.
class StatisticsStore : public QObject {
    Q_OBJECT
public:
    // Loads the statistics; file must outlive the store.
    explicit StatisticsStore(SettingsFile& file, QObject* parent = nullptr);

    const Statistics& statistics() const { return statistics_; }

    void addComputerGame(ComputerLevel level, Statistics::Result result,
                         BoardSize board = kWindowBoard);
    void addMatchGame(const QString& nick, Statistics::Result result);
    void addAbandonedGame(const QString& nick);
    void addOnePcGame(Byte winner, BoardSize board = kWindowBoard);
    // Every count back to zero, every opponent forgotten.
    void reset();

Q_SIGNALS:
    // After every change, also when the file could not be written (the change then holds
    // for this run, and is written with the next one).
    void changed();

private:
    void record(const std::function<void(Statistics&)>& change);

    SettingsFile& file_;
    Statistics statistics_;
};

// The statistics in file, as StatisticsStore reads them.
Statistics loadStatistics(SettingsFile& file);

}  // namespace tq4
