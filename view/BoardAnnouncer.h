#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "interfaces.h"

namespace tq4 {

// The game's view of the board for assistive technology: passes every paint on to the
// picture, and after each one compares the board data with what it last saw. The game
// stores a token just before the last paint of its fall, so a changed cell is a move (or a
// token taken back); the frames of a fall and the flashes of a line change no cell and go
// by unnoticed. Nothing of the game's flow is touched.
class BoardAnnouncer : public QObject, public BoardView {
    Q_OBJECT
public:
    // view is the picture; it must outlive the announcer.
    explicit BoardAnnouncer(BoardView& view, QObject* parent = nullptr);

    // The board the paints are compared with; it must outlive the announcer. Until it is
    // set the paints are only passed on.
    void watch(const Grid* board);
    const Grid* board() const { return board_; }

    void paintEmptyGrid() override;
    void drawToken(int x, int y, Byte c) override;
    void eraseToken(int x, int y) override;
    void refresh() override;
    // Passed on, then the paints are compared with the board of its new size.
    void resizeBoard(BoardSize board) override;

    // Announces text as if a paint had told it: for what the paints cannot tell apart
    // from a fall's frame, such as a hint's flash.
    void announce(const QString& text);

    // The latest announcement, empty until the first.
    const QString& lastAnnouncement() const { return last_; }

Q_SIGNALS:
    // A playing cell (column x, row y, 0-based) holds something else than before.
    void cellChanged(int x, int y);
    // In Italian: "Rosso nella colonna 4.", with " Ha vinto il rosso." after the move that
    // makes a line or " Pareggio." after the one that fills the board without one;
    // "Tolto il gettone giallo dalla colonna 7." for a token taken back; "Nuova partita."
    // when the board is emptied of its tokens.
    void announced(const QString& text);
    // The watched board has another size (the picture has it already).
    void boardResized();

private:
    void compare(bool reset);
    std::size_t cell(int x, int y) const;

    BoardView& view_;
    const Grid* board_ = nullptr;
    std::vector<Byte> seen_;  // the watched board's cells, row by row
    QString last_;
};

}  // namespace tq4
