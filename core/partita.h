#pragma once

#include <array>
#include <functional>
#include <string>

#include "EventQueue.h"
#include "griglia.h"
#include "interfaces.h"

namespace tq4 {

// Texts of the turn label.
inline constexpr const char* turno_giallo = "Turno : Giallo";
inline constexpr const char* turno_rosso = "Turno : Rosso";
inline constexpr const char* turno_avversario = "Turno : Avversario (Giallo)";
inline constexpr const char* turno_tuo = "Turno : Tuo (Rosso)";
inline constexpr const char* turno_computer_pensa = "Turno : Computer (sta pensando)";

inline constexpr int lato_cella = 65;       // pixels of a cell of the board picture
inline constexpr int ms_per_riga = 100;     // pause between two rows of a fall
inline constexpr int ms_mezzo_lampo = 150;  // each half of a flash cycle
inline constexpr int cicli_lampo = 6;
inline constexpr int max_spettatori = 25;

// The state of one player's game and the flow of a move. Several can live in one process
// (two opponents and a spectator in a test), each with its own outside world.
class Partita {
public:
    Partita(BoardView& vista, Waiter& attese, Dialogs& dialoghi, TurnLabel& etichetta,
            MessageSender& rete);

    Griglia griglia;
    Byte turno = rosso;  // the side to move at this PC; a spectator's colour of the next move
    bool occupato = false;       // clicks refused: menu shown, or a move under way
    bool attesa = false;         // clicks refused: waiting for the IRC opponent
    bool controcomputer = false;
    bool modospettatore = false;
    bool partitainiziata = false;
    std::string nomeavversario;  // empty: no IRC match
    std::string canalepartita;
    std::array<std::string, max_spettatori> spettatori{};
    int nspettatori = 0;

    // The computer's reply: given the board and its colour, a column, or a negative value
    // when it has no move. Unset means a game against the computer never gets a reply.
    std::function<int(const Griglia&, Byte)> mossa_computer;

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

    // Received IRC events and moves go through this queue (see EventQueue).
    EventQueue eventi;

    // The main window's creation: reset and paint the board, then lock it for the menu.
    void FormCreate();

    // A new game: empty board, red to move, clicks allowed, empty board painted.
    void inizializza();

    // Drops a token of colour c into column x from row y (callers pass 0), animating the
    // fall, and stores it where it comes to rest. Returns true when stored. A column outside
    // 0..9 or a full one is refused (false, nothing painted); so is a fall cut short by
    // interrompi_mossa(), which stores nothing.
    bool cadi(int x, int y, Byte c);

    // Scans the whole board for fours, flashes every one found (in scan order), and returns
    // the colour of the last, or nessun_vincitore.
    Byte vincitore();

    // Flashes the four tokens from anchor (x, y) in direction d (0..3; anything else paints
    // nothing) six times, ending with them drawn in colour c.
    void lampeggia(int x, int y, Byte d, Byte c);

    // After a drop at this PC: announce a win and reset, then pass the turn.
    void cambioturno();

    // The end of a game of an IRC match, whichever side's move made the line of colour r
    // (rosso: this player's): the waiting spectators are called, "Hai vinto" or "Hai perso"
    // is shown, and once the box is closed the waiting list is emptied and the board reset.
    // A new game started while the box is open (another epoch) keeps its list and board.
    void end_irc_game(Byte r);

    // A press on the board picture at pixel column x (any mouse button).
    void Image1MouseDown(int x);

    // A new game was started while a move may still be animating: the old move stops at
    // its next frame, stores nothing and touches nothing more. A reply that the computer
    // opponent is still looking for is abandoned: its answer, should it come, is dropped.
    void interrompi_mossa();

    // The computer opponent is looking for its reply: clicks are refused until it arrives.
    bool computer_thinking() const { return request_pending_; }

    // A move (own click, computer's reply or received move) is being made.
    bool mossa_in_corso() const { return mosse_in_corso_ > 0; }

    // Marks a received move as in progress for as long as the returned guard lives: clicks
    // are refused and IRC events wait meanwhile.
    class MoveGuard {
    public:
        explicit MoveGuard(Partita& p) : p_(p), tenuta_(p.eventi.hold()) { ++p_.mosse_in_corso_; }
        MoveGuard(const MoveGuard&) = delete;
        MoveGuard& operator=(const MoveGuard&) = delete;
        ~MoveGuard() { --p_.mosse_in_corso_; }

    private:
        Partita& p_;
        EventQueue::Hold tenuta_;
    };

    // An epoch changes when interrompi_mossa() abandons the move under way; a flow that
    // sees another epoch after a wait or a box stops there.
    unsigned epoca() const { return epoca_; }

    BoardView& vista;
    Waiter& attese;
    Dialogs& dialoghi;
    TurnLabel& etichetta;
    MessageSender& rete;

private:
    // Asks computer_opponent for the reply to the move just made, unless the board is full.
    void ask_computer();
    // The answer of request `request`: played when it is still the one awaited and names
    // an open column; an answer of an abandoned request changes nothing.
    void play_computer_answer(unsigned request, int column);
    // Shows the turn of the side to move, as cambioturno left it.
    void show_plain_turn();

    unsigned epoca_ = 0;
    int mosse_in_corso_ = 0;
    unsigned request_ = 0;  // the latest request to the computer opponent
    bool request_pending_ = false;
    ComputerOpponent* asked_ = nullptr;  // the opponent that has it
};

}  // namespace tq4
