#include "Game.h"

namespace tq4 {

namespace {

struct Direction {
    int dx, dy;
};

// Direction codes 0..3: horizontal, vertical upwards, rising to the left, rising to the right.
constexpr std::array<Direction, 4> kDirections{{{1, 0}, {0, -1}, {-1, -1}, {1, -1}}};

// The order in which the scan tries the directions at each anchor.
constexpr std::array<Byte, 4> kScanOrder{0, 3, 2, 1};

}  // namespace

Game::Game(BoardView& v, Waiter& a, Dialogs& d, TurnLabel& e, MessageSender& r)
    : view(v), waiter(a), dialogs(d), turnLabel(e), network(r) {}

void Game::FormCreate() {
    inizializza();
    occupato = true;
}

void Game::inizializza() {
    griglia.reset();
    history.clear();
    turno = rosso;
    occupato = false;
    view.paintEmptyGrid();
}

bool Game::cadi(int x, int y, Byte c) {
    if (x < 0 || x >= kColumns || y < 0 || y >= kRows || griglia(x, y) != vuoto) return false;
    const unsigned myEpoch = epoch_;
    for (;; ++y) {
        view.cancella_gettone(x, y - 1);
        if (griglia(x, y + 1) != vuoto || y == kRows - 1) {
            griglia.set(x, y, c);
            history.push(x, y, c);
            view.disegna_gettoni(x, y, c);
            return true;
        }
        view.disegna_gettoni(x, y, c);
        view.refresh();
        waiter.wait(kRowMs);
        if (epoch_ != myEpoch) return false;
    }
}

Byte Game::vincitore() {
    // Almost every scan finds nothing; the bitboards say so without touching the cells.
    if (!griglia.hasLine()) return kNoWinner;
    const unsigned myEpoch = epoch_;
    Byte result = kNoWinner;
    for (int x = kColumns - 1; x >= 0; --x) {
        for (int y = 0; y < kRows; ++y) {
            for (Byte c : {giallo, rosso}) {
                for (Byte d : kScanOrder) {
                    const auto [dx, dy] = kDirections[d];
                    if (griglia(x, y) == c && griglia(x + dx, y + dy) == c &&
                        griglia(x + 2 * dx, y + 2 * dy) == c &&
                        griglia(x + 3 * dx, y + 3 * dy) == c) {
                        result = c;
                        lampeggia(x, y, d, c);
                        if (epoch_ != myEpoch) return result;
                    }
                }
            }
        }
    }
    return result;
}

void Game::lampeggia(int x, int y, Byte d, Byte c) {
    if (d >= kDirections.size()) return;
    const auto [dx, dy] = kDirections[d];
    const unsigned myEpoch = epoch_;
    for (int cycle = 0; cycle < kFlashCycles; ++cycle) {
        for (int k = 0; k < 4; ++k) view.cancella_gettone(x + k * dx, y + k * dy);
        view.refresh();
        waiter.wait(kHalfFlashMs);
        if (epoch_ != myEpoch) return;
        for (int k = 0; k < 4; ++k) view.disegna_gettoni(x + k * dx, y + k * dy, c);
        view.refresh();
        waiter.wait(kHalfFlashMs);
        if (epoch_ != myEpoch) return;
    }
}

void Game::cambioturno() {
    const unsigned myEpoch = epoch_;
    const Byte moved = turno;  // the colour of the drop just made
    last_game_drawn_ = false;
    const Byte r = vincitore();
    if (epoch_ != myEpoch) return;
    if (r != kNoWinner) {
        dialogs.message(r == rosso ? "Ha vinto il rosso" : "Ha vinto il giallo");
        if (epoch_ != myEpoch) return;
        countWin(r);
        inizializza();
    } else if (griglia.isFull()) {
        dialogs.message(kDrawText);
        if (epoch_ != myEpoch) return;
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
        turnLabel.showTurn(kTurnYellow);
    } else {
        turno = rosso;
        turnLabel.showTurn(kTurnRed);
    }
}

void Game::countWin(Byte winner) {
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

void Game::spectatorMoveFrom(const std::string& nick) {
    spectator_mover_ = nick;
    if (nick != watchedPlayer && score.second() != nick) {
        score.renameSecond(nick);
        summaryChanged();
    }
}

void Game::showTurn() {
    if (!nomeavversario.empty() && !modospettatore)
        turnLabel.showTurn(attesa ? kTurnOpponent : kTurnYours);
    else
        turnLabel.showTurn(turno == rosso ? kTurnRed : kTurnYellow);
}

std::string Game::coloursLine() const {
    if (!controcomputer || !gameAtThisPc()) return {};
    auto name = [](Byte c) { return std::string(c == rosso ? "Rosso" : "Giallo"); };
    return "Tu: " + name(humanColour) +
           " \u00b7 Computer: " + name(humanColour == rosso ? giallo : rosso);
}

void Game::beginScore() {
    enum Mode { two_players, computer, match, watching };
    if (modospettatore)
        score.begin(watching, watchedPlayer,
                    watchedOpponent.empty() ? std::string("Avversario") : watchedOpponent);
    else if (!nomeavversario.empty())
        score.begin(match, "Tu", nomeavversario);
    else if (controcomputer)
        score.begin(computer, "Tu", "Computer");
    else
        score.begin(two_players, "Rosso", "Giallo");
    summaryChanged();
}

void Game::finishIrcMove(Byte winner, bool ownMove) {
    const bool full = winner == kNoWinner && griglia.isFull();
    if (winner == kNoWinner && !full) return;
    const unsigned myEpoch = epoch_;
    if (chiama_spettatori) chiama_spettatori();
    dialogs.message(full ? kDrawText : winner == rosso ? "Hai vinto" : "Hai perso");
    if (epoch_ != myEpoch) return;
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

void Game::Image1MouseDown(int x) {
    // A received move may be falling or flashing while the player's flags already allow a
    // click; the click waits for nothing and is simply refused.
    if (modospettatore || attesa || occupato || moveInProgress() || computer_thinking()) return;
    if (x < 0) return;
    const int column = x / kCellSide;
    if (column >= kColumns || !griglia.isColumnOpen(column)) return;

    MoveGuard guard(*this);
    const unsigned myEpoch = epoch_;
    occupato = true;

    if (!nomeavversario.empty()) {
        attesa = true;
        partitainiziata = true;
        const std::string text = std::to_string(column);
        network.send(nomeavversario, text);
        network.send(canalepartita, text);
        turnLabel.showTurn(kTurnOpponent);
        if (!cadi(column, 0, rosso)) return;
        const Byte r = vincitore();
        if (epoch_ != myEpoch) return;
        finishIrcMove(r, true);
        if (epoch_ != myEpoch) return;
    } else {
        if (!cadi(column, 0, turno)) return;
        cambioturno();
        if (epoch_ != myEpoch) return;
        // A draw made by the player's move leaves him the opening of the next game.
        if (controcomputer && computer_opponent != nullptr && !last_game_drawn_) {
            ask_computer();
        } else if (controcomputer && mossa_computer && !last_game_drawn_) {
            computerReply();
            if (epoch_ != myEpoch) return;
            // A draw made by the reply gives the computer the opening of the next game.
            if (last_game_drawn_) {
                computerReply();
                if (epoch_ != myEpoch) return;
            }
        }
    }
    occupato = false;
}

void Game::ask_computer() {
    // The player's drop filled the board without a line: there is nothing to answer.
    if (griglia.isFull()) return;
    const unsigned mine = ++request_;
    request_pending_ = true;
    asked_ = computer_opponent;
    turnLabel.showTurn(kTurnComputerThinking);
    // The answer goes through the event queue like a received move, so it never starts
    // inside another move; the request number drops it once the game has moved on.
    asked_->start(griglia, turno, [this, mine](int column) {
        events.post([this, mine, column] { play_computer_answer(mine, column); });
    });
}

void Game::play_computer_answer(unsigned request, int column) {
    if (!request_pending_ || request != request_) return;
    request_pending_ = false;
    asked_ = nullptr;
    MoveGuard guard(*this);
    const unsigned myEpoch = epoch_;
    showTurn();
    // Checked here too: the turn stays with the computer's colour, as when the cascade
    // finds no move, rather than writing over a token.
    if (column >= 0 && column < kColumns && griglia.isColumnOpen(column) &&
        cadi(column, 0, turno)) {
        cambioturno();
    }
    if (epoch_ != myEpoch) return;
    // A draw made by the reply gives the computer the opening of the next game.
    if (last_game_drawn_) ask_computer();
    if (after_computer_reply) after_computer_reply();
}

void Game::computerReply() {
    occupato = true;
    const Byte c = turno;
    const int answer = mossa_computer(griglia, c);
    // The computer never writes over a token: no open column, no reply.
    if (cadi(answer, 0, c)) cambioturno();
}

bool Game::canUndo() const {
    if (!gameAtThisPc() || occupato || attesa || moveInProgress() || computer_thinking())
        return false;
    return controcomputer ? history.has(humanColour) : !history.empty();
}

bool Game::undo() {
    if (!canUndo()) return false;
    auto takeBack = [this] {
        const MoveHistory::Move m = history.pop();
        griglia.set(m.x, m.y, vuoto);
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
    view.paintEmptyGrid();
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (griglia(x, y) != vuoto) view.disegna_gettoni(x, y, griglia(x, y));
    view.refresh();
    showTurn();
    return true;
}

bool Game::canHint() const {
    return gameAtThisPc() && !occupato && !attesa && !moveInProgress() && !computer_thinking() &&
           !hint_pending_ && (hintMove || hint_opponent != nullptr) && !griglia.isFull();
}

bool Game::hint() {
    if (!canHint()) return false;
    if (hint_opponent != nullptr) {
        const unsigned mine = ++hint_request_;
        hint_pending_ = true;
        const Grid asked_on = griglia;
        hint_opponent->start(griglia, turno, [this, mine, asked_on](int column) {
            events.post([this, mine, asked_on, column] { show_hint(mine, asked_on, column); });
        });
        return true;
    }
    return flash_hint(hintMove(griglia, turno));
}

void Game::show_hint(unsigned request, const Grid& asked_on, int column) {
    if (!hint_pending_ || request != hint_request_) return;
    hint_pending_ = false;
    // A move, an undo or a new game since the question: the answer is for another board.
    if (!(griglia == asked_on) || !canHint()) return;
    flash_hint(column);
}

bool Game::flash_hint(int x) {
    if (x < 0 || x >= kColumns || !griglia.isColumnOpen(x)) return false;
    if (onHintShown) onHintShown(x);
    int y = kRows - 1;
    while (griglia(x, y) != vuoto) --y;
    MoveGuard guard(*this);
    const unsigned myEpoch = epoch_;
    view.disegna_gettoni(x, y, turno);
    view.refresh();
    waiter.wait(2 * kHalfFlashMs);
    // A new game meanwhile has painted its own board.
    if (epoch_ != myEpoch) return true;
    view.cancella_gettone(x, y);
    view.refresh();
    return true;
}

void Game::abandonMove() {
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
    if (!moveInProgress()) return;
    ++epoch_;
    waiter.interrupt();
}

}  // namespace tq4
