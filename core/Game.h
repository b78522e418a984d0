#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BoardAnimation.h"
#include "EventQueue.h"
#include "GameFlow.h"
#include "Grid.h"
#include "MoveHistory.h"
#include "Seat.h"
#include "Seating.h"
#include "SessionScore.h"
#include "TakeBacks.h"
#include "Translation.h"
#include "interfaces.h"

namespace tq4 {

// Texts of the turn label, in Italian; the label shows them through Game::translate.
inline constexpr const char* kTurnYellow = QT_TRANSLATE_NOOP("tq4::Game", "Turno : Giallo");
inline constexpr const char* kTurnRed = QT_TRANSLATE_NOOP("tq4::Game", "Turno : Rosso");
inline constexpr const char* kTurnOpponent =
    QT_TRANSLATE_NOOP("tq4::Game", "Turno : Avversario (Giallo)");
inline constexpr const char* kTurnYours = QT_TRANSLATE_NOOP("tq4::Game", "Turno : Tuo (Rosso)");
inline constexpr const char* kTurnComputerThinking =
    QT_TRANSLATE_NOOP("tq4::Game", "Turno : Computer (sta pensando)");

// The box of a game that ends with a full board and no line.
inline constexpr const char* kDrawText = QT_TRANSLATE_NOOP("tq4::Game", "Pareggio");

// Who makes the first move of each game against the computer: the player, the computer, or
// by turns (the loser of a game opens the next, a draw changes nothing).
enum class Opener { ByTurns, Player, Computer };

// How a game ended, told once when its last move is made (before it is shown), or when a
// match is left with a game under way.
struct GameOutcome {
    enum class End { Won, Lost, Drawn, Abandoned };
    Mode mode = Mode::TwoPlayers;
    // Against the computer: the level the game was played at; in a match: the opponent.
    int computerLevel = 0;
    std::string opponent;
    // For the player at this PC (against the computer and in a match); at one PC Won is a
    // red win, Lost a yellow one.
    End end = End::Drawn;
    // The board it was played on.
    BoardSize board = kWindowBoard;
};

// A game at this PC as it stood when its last move was made: its tokens in order, who
// played them and on which board.
struct FinishedGame {
    std::vector<MoveHistory::Move> moves;
    BoardSize board = kWindowBoard;
    bool againstComputer = false;
    int computerLevel = 0;
    Byte humanColour = kRed;
};

// What the game's sounds follow: a token at rest, a line made, a full board without one.
enum class Cue { Landed, Line, Draw };

// The state of one player's game and the flow of a move. Several can live in one process
// (two opponents and a spectator in a test), each with its own outside world. The board has
// the size the game is made with until a new game at this PC asks for another one; every
// rule below holds for any size a Grid supports.
//
// The fields keep the names of the game's description and are written by this class only,
// through the transitions below; everyone else reads them through the constant references.
//
// A move's rules complete at once: the token is stored, the line looked for and the turn
// given before anything is painted. What the player sees follows on the frame timer: the
// fall, the flashes of a line, then the box of a game's end. Until that has been shown the
// game is busy(): the network's events and the clicks and keys of the side whose turn it
// now is wait in the event queue and run, in order, when it is free again; input of no
// one's turn is refused at once.
class Game {
public:
    // Requires Grid::isSupported(board.width, board.height) (see Grid's constructor).
    Game(BoardView& view, FrameTimer& frames, Dialogs& dialogs, TurnLabel& turnLabel,
         BoardSize board = kWindowBoard);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    Grid grid_;
    Byte sideToMove_ = kRed;
    Byte humanColour_ = kRed;
    SessionScore score_;
    // The tokens of the current game, and those taken back from it.
    TakeBacks takeBacks_;
    // Who sits at each colour; the mode follows from it.
    Seating seating_;

public:
    const Grid& grid{grid_};
    // The side to move at this PC; a spectator's colour of the next move.
    const Byte& sideToMove{sideToMove_};
    // Clicks refused: the menu is shown, or a move is being shown.
    bool inputLocked() const { return menuShown_ || busy(); }
    // Clicks refused: the side to move is the network's, a watched player's or nobody's.
    bool awaitingOpponent() const { return seating_.movesElsewhere(sideToMove_); }
    bool computerPlays() const { return seated(Seat::Kind::Computer); }
    bool spectatorMode() const { return seated(Seat::Kind::Watched); }
    // The opponent's seat's name; empty without an IRC match (or a challenge sent).
    std::string opponentName() const { return seating_.opponentName(); }
    // Against the computer: the player's colour in the current game. Red in the first game;
    // after a win the winner's opponent opens with yellow, so the player is red after his own
    // win and yellow after the computer's; a draw changes nothing.
    const Byte& humanColour{humanColour_};
    // The games of the session, by side (see SessionScore).
    const SessionScore& score{score_};
    // The tokens of the current game, for undo.
    const MoveHistory& history{takeBacks_.history()};
    // The last game at this PC that ended by a line or a full board; no moves before one.
    const FinishedGame& lastFinished{lastFinished_};
    // Against the computer: the level the current game is played at.
    int computerLevel() const { return computerLevel_; }
    // While watching: the player who admitted this program, and the other player when the
    // admitting one named him (empty: known once a move of his is applied).
    std::string watchedPlayer() const {
        return spectatorMode() ? seating_.at(kRed).name() : std::string();
    }
    std::string watchedOpponent() const {
        return spectatorMode() ? seating_.at(kYellow).name() : std::string();
    }

    Mode mode() const { return seating_.mode(); }
    // The board of an IRC match or a watched one has started (startIrcBoard) and its match
    // is still on: there is a match to go back to.
    bool matchBoardShown() const { return shownBoard_ == ShownBoard::Match; }
    // A game was started since the window opened (from the menu or a match): the board the
    // window opens with is nobody's, and its ends are told to nobody.
    bool gameChosen() const { return shownBoard_ != ShownBoard::StartUp; }

    // --- Configuration, set by the window before the first game ---------------------------

    // The computer's reply: given the board and its colour, a column, or a negative value
    // when it has no move. Unset means a game against the computer never gets a reply.
    std::function<int(const Grid&, Byte)> computerMove;
    // When set, the computer's replies come from this opponent instead, later: the click
    // ends after the player's move, and the reply is played when its answer arrives (see
    // computerThinking()). Change it only between games; it must outlive the game.
    ComputerOpponent* computerOpponent = nullptr;
    // The column to suggest to the side to move, or a negative value for none. Unset means
    // no hint.
    std::function<int(const Grid&, Byte)> hintMove;
    // When set, the hint is looked for here instead (the searching engine, off the game's
    // thread), and shown when its answer comes, if the board has not changed meanwhile.
    ComputerOpponent* hintOpponent = nullptr;
    // Called with the column of every hint shown (for assistive technology).
    std::function<void(int)> onHintShown;
    // Called once the board of an IRC match or a watched one has started afresh, so the
    // window can show it (the menu taken away).
    std::function<void()> onMatchBoard;
    // Called with the computer's answer when it names no column though the board has open
    // ones (a level that does not play on this board answers so); the turn stays with the
    // computer's colour.
    std::function<void(int answer)> onComputerRefused;
    // Called whenever the colours line or the score changes, so the window can show them.
    std::function<void()> onSummaryChanged;
    // Called whenever who sits at the board changes (a challenge, a match begun or ended,
    // watching, a game at this PC), so the window can offer the actions that fit.
    std::function<void()> onSeatsChanged;
    // Told every game's end (see GameOutcome); unset: nobody keeps them.
    std::function<void(const GameOutcome&)> onGameOver;
    // Told each token that comes to rest on the picture, and then whether it made a line or
    // filled the board.
    std::function<void(Cue)> onCue;

    // The player's language for every text this game shows (its boxes, the turn label, the
    // colours line and the score); unset: Italian.
    Translator translate;
    // italian, marked in the context "tq4::Game", in the player's language.
    std::string toPlayer(const char* italian) const {
        return translated(translate, "tq4::Game", italian);
    }

    // The match this game reports its own moves to; nullptr while there is none to tell.
    void attachMatch(MatchPort* match) { match_ = match; }

    // --- Transitions ------------------------------------------------------------------

    // The main window's creation: reset and paint the board, with the menu over it.
    void windowCreated();
    // The menu is shown over the board (clicks refused) or taken away.
    void setMenuShown(bool shown);

    // A new game at this PC, two players or against the computer (at computerLevel, a
    // number the window chooses: the score counts each level apart): whatever was being
    // shown is abandoned, the board is fresh with red to move, and a match or a watched
    // match is dropped without a word to anyone.
    // Against the computer, opener decides who opens this game and the next ones.
    void startLocalGame(bool againstComputer, int computerLevel = 0,
                        Opener opener = Opener::ByTurns);
    // The same on a board of the given size (Grid::isSupported, asserted): the view is told
    // the new size before the empty board is painted, and the score starts again when the
    // size changes.
    void startLocalGame(bool againstComputer, int computerLevel, BoardSize board,
                        Opener opener = Opener::ByTurns);
    // A kept game goes on at this PC: startLocalGame on its board, the player at
    // playerColour against the computer, then its moves (columns, the first of opener's
    // colour) stored at once without a fall, as the history, and the board painted from
    // them. Requires moves that the board takes, none after a four (GameRecord checks it).
    // A game that ended with its last move stays shown, and takes no move until one is
    // taken back; one where it is the computer's turn waits for a click on the board.
    void loadGame(BoardSize board, bool againstComputer, int computerLevel, Byte playerColour,
                  Byte opener, const std::vector<int>& columns);
    // The board of an IRC match or a watched one starts afresh; onMatchBoard is told then.
    void startIrcBoard();
    // The same on a board of the given size (Grid::isSupported, asserted), the board of the
    // match.
    void startIrcBoard(BoardSize board);

    // This side has challenged the one at seat opponent: he sits at yellow from now on.
    // The seats given here must outlive their use by the game (until another replaces
    // them); their owners tell seatsChanged() and opponentRenamed() what becomes of them.
    void challengeSent(const Seat& opponent);
    // A match with the one at seat opponent begins; opponentOpens: he makes the first move.
    void beginMatch(const Seat& opponent, bool opponentOpens);
    // This program asked to watch a match: the seats are its two players (first admitted
    // this program; their names may come later), and clicks are refused from now on.
    void watchRequested(const Seat& first, const Seat& second);
    // The current game goes on from position with toMove to move, its history forgotten
    // (a test sets its board this way). Requires a free game and a position of the game's
    // size (asserted).
    void setPosition(const Grid& position, Byte toMove);

    // There is no opponent any more: the board stays, a game at this PC from here, unless it
    // was the opponent's move, which nobody makes now.
    void endMatch();
    // The connection is gone: no opponent, no watching, no waiting.
    void dropIrc();
    // A seat's player went away for a while, or came back (Seat::absence()): while one is
    // away the board takes no move and the turn label shows why; else it shows the turn.
    void seatsChanged();
    bool suspended() const { return !seating_.absence().empty(); }
    // The opponent's seat, or a player of the watched match (whose seat already goes by
    // newNick), has a new name: the score follows.
    void opponentRenamed();
    // seat is going away: wherever it sits, this PC's player takes its place.
    void leaveSeat(const Seat& seat);
    void renameWatched(const std::string& oldNick, const std::string& newNick);

    // --- Moves ------------------------------------------------------------------------

    // The player at this PC chose column (by a press on the board or from the keyboard).
    // Refused at once for a column off the board (any negative value or one from the
    // board's width up) and when it is nobody's turn at this PC; while a move is being
    // shown it waits for it, and is refused then for a full column.
    void columnChosen(int column);

    // The IRC opponent's move into an open column (the caller checked who sent it, and
    // that this side waits for it).
    void opponentMoved(int column);

    // What a move seen while watching did to its game.
    enum class Outcome { None, Line, Draw };
    // The move of mover, a player of the watched match, into column. Refused (Outcome::None,
    // nothing changed) for a column that is not open.
    Outcome watchedMove(int column, const std::string& mover);

    // A new game was started while a move may still be shown: the rest of it is dropped
    // (its fall, its flashes, what its box would have done), and so is the input waiting
    // for it. A reply that the computer opponent is still looking for is abandoned: its
    // answer, should it come, is dropped.
    void abandonMove();

    // Takes back the last move of a game at this PC (two players), or the player's last
    // move and the computer's reply after it, and repaints the board from the data.
    // Refused (false) during a move or a flash, with the menu shown, in an IRC match or
    // while watching, and when there is no move of the side to take back.
    bool undo();
    bool canUndo() const;
    // Puts back what the last undo took back (against the computer the player's move and
    // the reply together), at once, repainting the board. Refused (false) where undo is,
    // and when nothing was taken back since the last move made.
    bool redo();
    bool canRedo() const;
    // Steps through the game one token at a time: back takes the last token back as undo
    // does (to be put back by stepForward, which is redo), whoever played it. Refused where
    // undo is for the mode or the moment, and when there is no token to take back. Playing
    // from a step forgets the tokens after it, as after an undo.
    bool stepBack();
    bool canStepBack() const;
    bool stepForward() { return redo(); }
    bool canStepForward() const { return canRedo(); }

    // Flashes once the cell where the hinted column's token would land, for the side to
    // move. Refused (false) when undo would be refused for the mode or the moment, or when
    // the hint names no open column.
    bool hint();
    bool canHint() const;
    // A hint asked of hintOpponent whose answer has not come yet.
    bool hintPending() const { return pendingHint_ != 0; }

    // The program is closing: an opponent is told ("Esco").
    void leaveMatch();

    // --- The flow ---------------------------------------------------------------------

    // A move is being shown (a fall, a flash, a hint) or a box of the flow is open.
    bool busy() const { return flow_.busy(); }
    // The computer opponent is looking for its reply: clicks are refused until it arrives.
    bool computerThinking() const { return computerTurn_ == ComputerTurn::Searching; }
    // Events and input waiting for the game to be free.
    const EventQueue& events() const { return flow_.events(); }

    // Runs f now when the game is free, else once it is, after what waits already.
    void post(std::function<void()> f) { flow_.post(std::move(f)); }
    // Called with the exception of a posted handler that failed; the next one still runs.
    void setEventErrorHandler(std::function<void(std::exception_ptr)> handler) {
        flow_.setErrorHandler(std::move(handler));
    }
    // A box or a question of the flow: until it is answered the game is busy.
    void showMessage(const std::string& text, std::function<void()> then = nullptr) {
        flow_.showMessage(text, std::move(then));
    }
    // News of the flow (see Dialogs::news): until it is closed the game is busy.
    void showNews(News kind, const std::string& text, std::function<void()> then = nullptr) {
        flow_.showNews(kind, text, std::move(then));
    }
    // Returns the box, for withdraw().
    int ask(const std::string& text, std::function<void(bool yes)> then) {
        return flow_.ask(text, std::move(then));
    }
    // Closes a question of ask() that is still open, unanswered: its function never runs.
    void withdraw(int box) { flow_.withdraw(box); }

    // True when the last game ended in a draw made by the move just shown.
    bool lastGameDrawn() const { return lastGameDrawn_; }

    // The score's line, in the player's language.
    std::string scoreText() const { return score_.text(translate); }

    // Writes the turn label from the state: in an IRC match whether this side or the
    // opponent moves next, elsewhere the colour that the next drop has.
    void showTurn();

    // Against the computer: "Tu: Rosso · Computer: Giallo" (in the player's language); empty
    // in any other mode.
    std::string coloursLine() const;

    // --- The steps of a move, as the game's description names them -----------------------

    // A new game: empty board, red to move, empty board painted. Input waiting for the old
    // board is dropped.
    void resetBoard();
    // The board takes this size, empty, and the view is told; nothing else changes.
    void resizeBoard(BoardSize board);

    // Drops a token of colour c into column x from row y (callers pass 0) and stores it
    // where it comes to rest at once; landed runs once the fall has been painted. Returns
    // false, with nothing stored or painted and landed never run, for a column off the board
    // or a full one.
    bool drop(int x, int y, Byte c, std::function<void()> landed);

    // Scans the whole board for fours and returns the colour of the last found (in scan
    // order), or kNoWinner; flashes every one found, one after the other, then calls
    // flashed with the same colour.
    Byte findFours(std::function<void(Byte winner)> flashed);

    // Flashes the four tokens from anchor (x, y) in direction d (0..3; anything else paints
    // nothing) six times, ending with them drawn in colour c; then runs done.
    void flashLine(int x, int y, Byte d, Byte c, std::function<void()> done);

    // After a drop at this PC, once it has landed: flashes a line, announces a win or a
    // draw and resets, then passes the turn, and runs then.
    void passTurn(std::function<void()> then);

    BoardView& view;
    FrameTimer& frames;
    Dialogs& dialogs;
    TurnLabel& turnLabel;

private:
    bool isOnBoard(int column) const { return column >= 0 && column < grid_.width(); }
    // A click in an open column that may be played now.
    void playClick(int column);
    // A click now would be a move of the side whose turn it is (the board and the moment
    // aside): the menu, the opponent, watching or the computer do not forbid it.
    bool turnIsFree() const;
    bool seated(Seat::Kind kind) const { return seating_.seated(kind); }

    // The end of an IRC move, own (ownMove) or received, once its scan has been shown:
    // a line or a full board tells the match, shows "Hai vinto", "Hai perso" or
    // "Pareggio", counts the game and resets the board. After a draw the side that made the
    // last move, which did not open the game, opens the next one.
    void finishIrcMove(Byte winner, bool ownMove);
    // The computer's move for the side to move, after the player's has been shown.
    void replyAfterPlayer();
    // Asks computerOpponent for the reply to the move just made, unless the board is full.
    void askComputer();
    // The answer of request `request`: played when it is still the one awaited and names
    // an open column; an answer of an abandoned request changes nothing.
    void playComputerAnswer(unsigned request, int column);
    // The computer's move for the side to move from computerMove, and its turn switch;
    // then runs then.
    void computerReply(const std::function<void()>& then);
    // The computer named no column: onComputerRefused is told, unless the board is full.
    void computerRefused(int answer);
    // A click while it is the computer's turn with nothing asked of it (after a step or a
    // loaded game): the computer plays from here.
    void computerGoesOn();
    // The cascade's move, or its worker's question, after the player's move was shown.
    void computerMoves();
    void countWin(Byte winner);
    // Against the computer with an opener other than by turns: the player keeps his
    // colour, red opens every game.
    bool fixedOpening() const { return computerPlays() && opener_ != Opener::ByTurns; }
    // The fresh board of such a game: the turn to red, and the computer's move when it is
    // red.
    void openFixed();
    void beginScore();
    void summaryChanged() {
        if (onSummaryChanged) onSummaryChanged();
    }
    void seatsMoved() {
        if (onSeatsChanged) onSeatsChanged();
    }
    bool gameAtThisPc() const { return seating_.atThisPc(); }
    void showHint(unsigned request, const Grid& askedOn, int column);
    bool flashHint(int column);
    void flashLines(std::vector<Grid::Four> lines, std::size_t next, Byte result,
                    std::function<void(Byte)> flashed);

    // A game ends: its outcome is told, from the result of the scan of its last move.
    void tellOutcome(GameOutcome::End end);
    // The match is left with a game under way: told as abandoned.
    void tellAbandoned();
    void repaintFromBoard();
    // The tokens taken back, in the order they were made, leave the board: the side of the
    // first is to move, and the board is painted anew.
    void takeBack(const std::vector<MoveHistory::Move>& moves);

    // Paints the falls and flashes (after view and frames, which it uses).
    BoardAnimation animation_{view, frames};
    // Whether a move is being shown or a box is open, and what waits for the game.
    GameFlow flow_;
    MatchPort* match_ = nullptr;
    int computerLevel_ = 0;
    Opener opener_ = Opener::ByTurns;
    FinishedGame lastFinished_;
    bool menuShown_ = false;
    // Which board is shown: the one the window opens with (nobody's), a game at this PC, or
    // the board of a match (an IRC match or a watched one) that is still on.
    enum class ShownBoard { StartUp, AtThisPc, Match };
    ShownBoard shownBoard_ = ShownBoard::StartUp;
    // The match's board, if shown, is no match's any more: a game at this PC from here.
    void matchBoardLeft() {
        if (shownBoard_ == ShownBoard::Match) shownBoard_ = ShownBoard::AtThisPc;
    }

    // Against the computer, what the computer's turn is at: nothing (the player's turn, or
    // a computer's move waiting for a click after a step or a loaded game), its reply due
    // once the player's move has been shown, or a search asked of computerOpponent whose
    // answer has not come yet.
    enum class ComputerTurn { None, ReplyDue, Searching };
    ComputerTurn computerTurn_ = ComputerTurn::None;
    std::string spectatorMover_;
    bool lastGameDrawn_ = false;  // set by passTurn when its game ended in a draw

    unsigned hintRequest_ = 0;
    unsigned pendingHint_ = 0;           // the request whose answer is awaited (0: none)
    unsigned request_ = 0;               // the latest request to the computer opponent
    ComputerOpponent* asked_ = nullptr;  // the opponent that has it
};

}  // namespace tq4
