#include "partita.h"

namespace tq4 {

namespace {

struct Direzione {
    int dx, dy;
};

// Direction codes 0..3: horizontal, vertical upwards, rising to the left, rising to the right.
constexpr std::array<Direzione, 4> direzioni{{{1, 0}, {0, -1}, {-1, -1}, {1, -1}}};

// The order in which the scan tries the directions at each anchor.
constexpr std::array<Byte, 4> ordine_scansione{0, 3, 2, 1};

}  // namespace

Partita::Partita(BoardView& v, Waiter& a, Dialogs& d, TurnLabel& e, MessageSender& r)
    : vista(v), attese(a), dialoghi(d), etichetta(e), rete(r) {}

void Partita::FormCreate() {
    inizializza();
    occupato = true;
}

void Partita::inizializza() {
    griglia.azzera();
    history.clear();
    turno = rosso;
    occupato = false;
    vista.dipingi_griglia_vuota();
}

bool Partita::cadi(int x, int y, Byte c) {
    if (x < 0 || x >= colonne || y < 0 || y >= righe || griglia(x, y) != vuoto) return false;
    const unsigned mia = epoca_;
    for (;; ++y) {
        vista.cancella_gettone(x, y - 1);
        if (griglia(x, y + 1) != vuoto || y == righe - 1) {
            griglia.imposta(x, y, c);
            history.push(x, y, c);
            vista.disegna_gettoni(x, y, c);
            return true;
        }
        vista.disegna_gettoni(x, y, c);
        vista.aggiorna();
        attese.attendi(ms_per_riga);
        if (epoca_ != mia) return false;
    }
}

Byte Partita::vincitore() {
    // Almost every scan finds nothing; the bitboards say so without touching the cells.
    if (!griglia.ha_linea()) return nessun_vincitore;
    const unsigned mia = epoca_;
    Byte risultato = nessun_vincitore;
    for (int x = colonne - 1; x >= 0; --x) {
        for (int y = 0; y < righe; ++y) {
            for (Byte c : {giallo, rosso}) {
                for (Byte d : ordine_scansione) {
                    const auto [dx, dy] = direzioni[d];
                    if (griglia(x, y) == c && griglia(x + dx, y + dy) == c &&
                        griglia(x + 2 * dx, y + 2 * dy) == c &&
                        griglia(x + 3 * dx, y + 3 * dy) == c) {
                        risultato = c;
                        lampeggia(x, y, d, c);
                        if (epoca_ != mia) return risultato;
                    }
                }
            }
        }
    }
    return risultato;
}

void Partita::lampeggia(int x, int y, Byte d, Byte c) {
    if (d >= direzioni.size()) return;
    const auto [dx, dy] = direzioni[d];
    const unsigned mia = epoca_;
    for (int ciclo = 0; ciclo < cicli_lampo; ++ciclo) {
        for (int k = 0; k < 4; ++k) vista.cancella_gettone(x + k * dx, y + k * dy);
        vista.aggiorna();
        attese.attendi(ms_mezzo_lampo);
        if (epoca_ != mia) return;
        for (int k = 0; k < 4; ++k) vista.disegna_gettoni(x + k * dx, y + k * dy, c);
        vista.aggiorna();
        attese.attendi(ms_mezzo_lampo);
        if (epoca_ != mia) return;
    }
}

void Partita::cambioturno() {
    const unsigned mia = epoca_;
    const Byte moved = turno;  // the colour of the drop just made
    last_game_drawn_ = false;
    const Byte r = vincitore();
    if (epoca_ != mia) return;
    if (r != nessun_vincitore) {
        dialoghi.messaggio(r == rosso ? "Ha vinto il rosso" : "Ha vinto il giallo");
        if (epoca_ != mia) return;
        countWin(r);
        inizializza();
    } else if (griglia.piena()) {
        dialoghi.messaggio(pareggio);
        if (epoca_ != mia) return;
        score.draw();
        inizializza();
        // The side that made the 100th move did not open this game: it opens the next one.
        turno = moved;
        last_game_drawn_ = true;
        showTurn();
        summaryChanged();
        return;
    }
    if (turno == rosso) {
        turno = giallo;
        etichetta.mostra_turno(turno_giallo);
    } else {
        turno = rosso;
        etichetta.mostra_turno(turno_rosso);
    }
}

void Partita::countWin(Byte winner) {
    if (modospettatore) {
        if (spectator_mover_ == watchedPlayer)
            score.firstWins();
        else
            score.secondWins();
    } else if (controcomputer) {
        if (winner == humanColour)
            score.firstWins();
        else
            score.secondWins();
        humanColour = winner == humanColour ? rosso : giallo;
    } else if (winner == rosso) {
        score.firstWins();
    } else {
        score.secondWins();
    }
    summaryChanged();
}

void Partita::spectatorMoveFrom(const std::string& nick) {
    spectator_mover_ = nick;
    if (nick != watchedPlayer && score.second() != nick) {
        score.renameSecond(nick);
        summaryChanged();
    }
}

void Partita::showTurn() {
    if (!nomeavversario.empty() && !modospettatore)
        etichetta.mostra_turno(attesa ? turno_avversario : turno_tuo);
    else
        etichetta.mostra_turno(turno == rosso ? turno_rosso : turno_giallo);
}

std::string Partita::coloursLine() const {
    if (!controcomputer || !gameAtThisPc()) return {};
    auto name = [](Byte c) { return std::string(c == rosso ? "Rosso" : "Giallo"); };
    return "Tu: " + name(humanColour) +
           " \u00b7 Computer: " + name(humanColour == rosso ? giallo : rosso);
}

void Partita::beginScore() {
    enum Mode { two_players, computer, match, watching };
    if (modospettatore)
        score.begin(watching, watchedPlayer, "Avversario");
    else if (!nomeavversario.empty())
        score.begin(match, "Tu", nomeavversario);
    else if (controcomputer)
        score.begin(computer, "Tu", "Computer");
    else
        score.begin(two_players, "Rosso", "Giallo");
    summaryChanged();
}

void Partita::finishIrcMove(Byte winner, bool ownMove) {
    const bool full = winner == nessun_vincitore && griglia.piena();
    if (winner == nessun_vincitore && !full) return;
    const unsigned mia = epoca_;
    if (chiama_spettatori) chiama_spettatori();
    dialoghi.messaggio(full ? pareggio : winner == rosso ? "Hai vinto" : "Hai perso");
    if (epoca_ != mia) return;
    nspettatori = 0;
    if (full)
        score.draw();
    else if (winner == rosso)
        score.firstWins();
    else
        score.secondWins();
    inizializza();
    // After a line the loser opens; after a draw the side that made the 100th move, which is
    // the one that did not open this game.
    if (full) attesa = !ownMove;
    showTurn();
    summaryChanged();
}

void Partita::Image1MouseDown(int x) {
    // A received move may be falling or flashing while the player's flags already allow a
    // click; the click waits for nothing and is simply refused.
    if (modospettatore || attesa || occupato || mossa_in_corso() || computer_thinking()) return;
    if (x < 0) return;
    const int colonna = x / lato_cella;
    if (colonna >= colonne || !griglia.colonna_aperta(colonna)) return;

    MoveGuard mossa(*this);
    const unsigned mia = epoca_;
    occupato = true;

    if (!nomeavversario.empty()) {
        attesa = true;
        partitainiziata = true;
        const std::string testo = std::to_string(colonna);
        rete.invia(nomeavversario, testo);
        rete.invia(canalepartita, testo);
        etichetta.mostra_turno(turno_avversario);
        if (!cadi(colonna, 0, rosso)) return;
        const Byte r = vincitore();
        if (epoca_ != mia) return;
        finishIrcMove(r, true);
        if (epoca_ != mia) return;
    } else {
        if (!cadi(colonna, 0, turno)) return;
        cambioturno();
        if (epoca_ != mia) return;
        // A draw made by the player's move leaves him the opening of the next game.
        if (controcomputer && computer_opponent != nullptr && !last_game_drawn_) {
            ask_computer();
        } else if (controcomputer && mossa_computer && !last_game_drawn_) {
            computerReply();
            if (epoca_ != mia) return;
            // A draw made by the reply gives the computer the opening of the next game.
            if (last_game_drawn_) {
                computerReply();
                if (epoca_ != mia) return;
            }
        }
    }
    occupato = false;
}

void Partita::ask_computer() {
    // The player's drop filled the board without a line: there is nothing to answer.
    if (griglia.piena()) return;
    const unsigned mine = ++request_;
    request_pending_ = true;
    asked_ = computer_opponent;
    etichetta.mostra_turno(turno_computer_pensa);
    // The answer goes through the event queue like a received move, so it never starts
    // inside another move; the request number drops it once the game has moved on.
    asked_->start(griglia, turno, [this, mine](int column) {
        eventi.post([this, mine, column] { play_computer_answer(mine, column); });
    });
}

void Partita::play_computer_answer(unsigned request, int column) {
    if (!request_pending_ || request != request_) return;
    request_pending_ = false;
    asked_ = nullptr;
    MoveGuard mossa(*this);
    const unsigned mia = epoca_;
    showTurn();
    // Checked here too: the turn stays with the computer's colour, as when the cascade
    // finds no move, rather than writing over a token.
    if (column >= 0 && column < colonne && griglia.colonna_aperta(column) &&
        cadi(column, 0, turno)) {
        cambioturno();
    }
    if (epoca_ != mia) return;
    // A draw made by the reply gives the computer the opening of the next game.
    if (last_game_drawn_) ask_computer();
    if (after_computer_reply) after_computer_reply();
}

void Partita::computerReply() {
    occupato = true;
    const Byte c = turno;
    const int risposta = mossa_computer(griglia, c);
    // The computer never writes over a token: no open column, no reply.
    if (cadi(risposta, 0, c)) cambioturno();
}

bool Partita::canUndo() const {
    if (!gameAtThisPc() || occupato || attesa || mossa_in_corso() || computer_thinking())
        return false;
    return controcomputer ? history.has(humanColour) : !history.empty();
}

bool Partita::undo() {
    if (!canUndo()) return false;
    auto takeBack = [this] {
        const MoveHistory::Move m = history.pop();
        griglia.imposta(m.x, m.y, vuoto);
        return m;
    };
    if (controcomputer) {
        while (takeBack().colour != humanColour) {
        }
        turno = humanColour;
    } else {
        turno = takeBack().colour;
    }
    // The picture shows the sum of its paints; after taking tokens away it is painted anew.
    vista.dipingi_griglia_vuota();
    for (int x = 0; x < colonne; ++x)
        for (int y = 0; y < righe; ++y)
            if (griglia(x, y) != vuoto) vista.disegna_gettoni(x, y, griglia(x, y));
    vista.aggiorna();
    showTurn();
    return true;
}

bool Partita::canHint() const {
    return gameAtThisPc() && !occupato && !attesa && !mossa_in_corso() && !computer_thinking() &&
           !hint_pending_ && (hintMove || hint_opponent != nullptr) && !griglia.piena();
}

bool Partita::hint() {
    if (!canHint()) return false;
    if (hint_opponent != nullptr) {
        const unsigned mine = ++hint_request_;
        hint_pending_ = true;
        const Griglia asked_on = griglia;
        hint_opponent->start(griglia, turno, [this, mine, asked_on](int column) {
            eventi.post([this, mine, asked_on, column] { show_hint(mine, asked_on, column); });
        });
        return true;
    }
    return flash_hint(hintMove(griglia, turno));
}

void Partita::show_hint(unsigned request, const Griglia& asked_on, int column) {
    if (!hint_pending_ || request != hint_request_) return;
    hint_pending_ = false;
    // A move, an undo or a new game since the question: the answer is for another board.
    if (!(griglia == asked_on) || !canHint()) return;
    flash_hint(column);
}

bool Partita::flash_hint(int x) {
    if (x < 0 || x >= colonne || !griglia.colonna_aperta(x)) return false;
    if (onHintShown) onHintShown(x);
    int y = righe - 1;
    while (griglia(x, y) != vuoto) --y;
    MoveGuard guard(*this);
    const unsigned mia = epoca_;
    vista.disegna_gettoni(x, y, turno);
    vista.aggiorna();
    attese.attendi(2 * ms_mezzo_lampo);
    // A new game meanwhile has painted its own board.
    if (epoca_ != mia) return true;
    vista.cancella_gettone(x, y);
    vista.aggiorna();
    return true;
}

void Partita::interrompi_mossa() {
    if (hint_pending_) {
        hint_pending_ = false;
        hint_opponent->abandon();
    }
    if (request_pending_) {
        request_pending_ = false;
        ComputerOpponent* asked = asked_;
        asked_ = nullptr;
        showTurn();
        asked->abandon();
    }
    if (!mossa_in_corso()) return;
    ++epoca_;
    attese.interrompi();
}

}  // namespace tq4
