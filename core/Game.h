#pragma once

#include <array>
#include <functional>
#include <string>

#include "EventQueue.h"
#include "Grid.h"
#include "MoveHistory.h"
#include "SessionScore.h"
#include "interfaces.h"

namespace tq4 {

// Texts of the turn label.
inline constexpr const char* kTurnYellow = "Turno : Giallo";
inline constexpr const char* kTurnRed = "Turno : Rosso";
inline constexpr const char* kTurnOpponent = "Turno : Avversario (Giallo)";
inline constexpr const char* kTurnYours = "Turno : Tuo (Rosso)";
inline constexpr const char* kTurnComputerThinking = "Turno : Computer (sta pensando)";

// The box of a game that ends with a full board and no line.
inline constexpr const char* kDrawText = "Pareggio";

inline constexpr int kCellSide = 65;      // pixels of a cell of the board picture
inline constexpr int kRowMs = 100;        // pause between two rows of a fall
inline constexpr int kHalfFlashMs = 150;  // each half of a flash cycle
inline constexpr int kFlashCycles = 6;
inline constexpr int kMaxSpectators = 25;

// The state of one player's game and the flow of a move. Several can live in one process
// (two opponents and a spectator in a test), each with its own outside world.
class Game {
public:
    Game(BoardView& view, Waiter& waiter, Dialogs& dialogs, TurnLabel& turnLabel,
         MessageSender& network);

    Grid griglia;
    Byte turno = rosso;     // the side to move at this PC; a spectator's colour of the next move
    bool occupato = false;  // clicks refused: menu shown, or a move under way
    bool attesa = false;    // clicks refused: waiting for the IRC opponent
    bool controcomputer = false;
    bool modospettatore = false;
    bool partitainiziata = false;
    std::string nomeavversario;  // empty: no IRC match
    std::string canalepartita;
    std::array<std::string, kMaxSpectators> spettatori{};
    int nspettatori = 0;

    // The computer's reply: given the board and its colour, a column, or a negative value
    // when it has no move. Unset means a game against the computer never gets a reply.
    std::function<int(const Grid&, Byte)> mossa_computer;

    // When set, the computer's replies come from this opponent instead, later: the click
    // ends after the player's move, and the reply is played when its answer arrives (see
    // computer_thinking()). Change it only between games; it must outlive the game.
    ComputerOpponent* computer_opponent = nullptr;

    // Run after a reply of computer_opponent has been played or refused, when the game has
    // not been abandoned meanwhile. The window locks the board again here when its menu
    // came back during the reply.
    std::function<void()> after_computer_reply;

    // Sends the game channel to the spectators waiting for the next game. A game of an IRC
    // match that ends with this player's own move calls them too, then empties the list.
    std::function<void()> chiama_spettatori;

    // The column to suggest to the side to move, or a negative value for none. Unset means
    // no hint.
    std::function<int(const Grid&, Byte)> hintMove;
    // When set, the hint is looked for here instead (the searching engine, off the game's
    // thread), and shown when its answer comes, if the board has not changed meanwhile.
    ComputerOpponent* hint_opponent = nullptr;
    // Called with the column of every hint shown (for assistive technology).
    std::function<void(int)> onHintShown;

    // Called whenever the colours line or the score changes, so the window can show them.
    std::function<void()> onSummaryChanged;

    // Against the computer: the player's colour in the current game. Red in the first game;
    // after a win the winner's opponent opens with yellow, so the player is red after his own
    // win and yellow after the computer's; a draw changes nothing.
    Byte humanColour = rosso;

    // The games of the session, by side (see SessionScore).
    SessionScore score;

    // The tokens of the current game, for undo.
    MoveHistory history;

    // While watching: the player who admitted this program, and the other player when the
    // admitting one named him (empty: known once a move of his is applied, spectatorMoveFrom).
    std::string watchedPlayer;
    std::string watchedOpponent;

    // Received IRC events and moves go through this queue (see EventQueue).
    EventQueue events;

    // The main window's creation: reset and paint the board, then lock it for the menu.
    void FormCreate();

    // A new game: empty board, red to move, clicks allowed, empty board painted.
    void inizializza();

    // Drops a token of colour c into column x from row y (callers pass 0), animating the
    // fall, and stores it where it comes to rest. Returns true when stored. A column outside
    // 0..9 or a full one is refused (false, nothing painted); so is a fall cut short by
    // abandonMove(), which stores nothing.
    bool cadi(int x, int y, Byte c);

    // Scans the whole board for fours, flashes every one found (in scan order), and returns
    // the colour of the last, or kNoWinner.
    Byte vincitore();

    // Flashes the four tokens from anchor (x, y) in direction d (0..3; anything else paints
    // nothing) six times, ending with them drawn in colour c.
    void lampeggia(int x, int y, Byte d, Byte c);

    // After a drop at this PC: announce a win and reset, then pass the turn.
    void cambioturno();

    // A press on the board picture at pixel column x (any mouse button).
    void Image1MouseDown(int x);

    // Writes the turn label from the state: in an IRC match whether this side or the
    // opponent moves next, elsewhere the colour that the next drop has.
    void showTurn();

    // Against the computer: "Tu: Rosso · Computer: Giallo"; empty in any other mode.
    std::string coloursLine() const;

    // Names the sides of the score for the current mode and opponent; the counts start
    // from zero when they differ from the last ones.
    void beginScore();

    // While watching: the move about to be applied comes from nick, the player of the
    // watched match who is credited when it makes a line.
    void spectatorMoveFrom(const std::string& nick);

    // The second side of the score now goes by nick (a renamed opponent or player).
    void renameScoreSecond(const std::string& nick) {
        score.renameSecond(nick);
        summaryChanged();
    }

    // The end of an IRC move, own (ownMove) or received, after the scan returned winner:
    // a line or a full board calls the waiting spectators, shows "Hai vinto", "Hai perso"
    // or "Pareggio", counts the game and resets the board. After a draw the side that made
    // the last move, which did not open the game, opens the next one.
    void finishIrcMove(Byte winner, bool ownMove);

    // Takes back the last move of a game at this PC (two players), or the player's last
    // move and the computer's reply after it, and repaints the board from the data.
    // Refused (false) during a move or a flash, with the menu shown, in an IRC match or
    // while watching, and when there is no move of the side to take back.
    bool undo();
    bool canUndo() const;

    // Flashes once the cell where the hinted column's token would land, for the side to
    // move. Refused (false) when undo would be refused for the mode or the moment, or when
    // the hint names no open column.
    bool hint();
    bool canHint() const;
    // A hint asked of hint_opponent whose answer has not come yet.
    bool hint_pending() const { return hint_pending_; }

    // True when the last cambioturno ended its game in a draw.
    bool lastGameDrawn() const { return last_game_drawn_; }

    // A new game was started while a move may still be animating: the old move stops at
    // its next frame, stores nothing and touches nothing more. A reply that the computer
    // opponent is still looking for is abandoned: its answer, should it come, is dropped.
    void abandonMove();

    // The computer opponent is looking for its reply: clicks are refused until it arrives.
    bool computer_thinking() const { return request_pending_; }

    // A move (own click, computer's reply or received move) is being made.
    bool moveInProgress() const { return movesInProgress_ > 0; }

    // Marks a received move as in progress for as long as the returned guard lives: clicks
    // are refused and IRC events wait meanwhile.
    class MoveGuard {
    public:
        explicit MoveGuard(Game& p) : p_(p), hold_(p.events.hold()) { ++p_.movesInProgress_; }
        MoveGuard(const MoveGuard&) = delete;
        MoveGuard& operator=(const MoveGuard&) = delete;
        ~MoveGuard() { --p_.movesInProgress_; }

    private:
        Game& p_;
        EventQueue::Hold hold_;
    };

    // An epoch changes when abandonMove() abandons the move under way; a flow that
    // sees another epoch after a wait or a box stops there.
    unsigned epoch() const { return epoch_; }

    BoardView& view;
    Waiter& waiter;
    Dialogs& dialogs;
    TurnLabel& turnLabel;
    MessageSender& network;

private:
    // Asks computer_opponent for the reply to the move just made, unless the board is full.
    void ask_computer();
    // The answer of request `request`: played when it is still the one awaited and names
    // an open column; an answer of an abandoned request changes nothing.
    void play_computer_answer(unsigned request, int column);
    // The computer's move for the side to move, and its turn switch.
    void computerReply();
    void countWin(Byte winner);
    void summaryChanged() {
        if (onSummaryChanged) onSummaryChanged();
    }
    bool gameAtThisPc() const { return nomeavversario.empty() && !modospettatore; }

    std::string spectator_mover_;
    bool last_game_drawn_ = false;  // set by cambioturno when its game ended in a draw

    void show_hint(unsigned request, const Grid& asked_on, int column);
    bool flash_hint(int column);
    unsigned hint_request_ = 0;
    bool hint_pending_ = false;
    unsigned epoch_ = 0;
    int movesInProgress_ = 0;
    unsigned request_ = 0;  // the latest request to the computer opponent
    bool request_pending_ = false;
    ComputerOpponent* asked_ = nullptr;  // the opponent that has it
};

}  // namespace tq4
