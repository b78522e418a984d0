#pragma once

#include <QObject>
#include <QString>

#include "GameRecord.h"

class QAction;

namespace tq4 {

class MainWindow;

// Games kept in files, for the main window's games at this PC: "Salva partita…" (Ctrl+S)
// writes the game under way, or the last one that ended when the board has no token yet;
// "Apri partita…" (Ctrl+O) reads one, which goes on in the window on its board, its players
// seated; the steps through the game (first, back, forward, last: Ctrl+Home, Ctrl+Left,
// Ctrl+Right, Ctrl+End) show the board as it was at each move, and a move made from any of
// them goes on from there. The file boxes open with open() and go on when a file is chosen.
// A file that cannot be read, or is not a game the window can play, is told in a box that
// names its line; the game on the board stays as it was.
class SavedGames : public QObject {
    Q_OBJECT
public:
    // The actions are the window's; window must outlive this object, which it parents.
    explicit SavedGames(MainWindow& window);

    QAction* saveAction;
    QAction* openAction;
    QAction* firstMoveAction;
    QAction* previousMoveAction;
    QAction* nextMoveAction;
    QAction* lastMoveAction;

    // The game at this PC as a record, dated now: the one under way, or when it has no
    // token the last one that ended (then its whole game).
    GameRecord record() const;
    // Writes record() to path, whole or not at all; false with the reason in *error.
    bool saveTo(const QString& path, QString* error) const;
    // Reads path and, when it is a game the window plays, goes on with it (see above).
    void openFile(const QString& path);

    // The file boxes.
    void save();
    void open();
    // The steps; refused (doing nothing) where undo is.
    void firstMove();
    void previousMove();
    void nextMove();
    void lastMove();

    // The name filter of the file boxes: "*.tq4".
    static const QString kSuffix;

private:
    // Games kept and read only in games at this PC (not during a match or while watching).
    bool atThisPc() const;
    void tell(const QString& text);

    MainWindow& window_;
    QString folder_;  // of the last file saved or opened
};

}  // namespace tq4
