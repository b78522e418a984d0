#include "Game.h"

#include <array>
#include <cassert>
#include <utility>
#include <vector>

namespace tq4 {

namespace {

struct Direction {
    int dx, dy;
};

// Direction codes 0..3: horizontal, vertical upwards, rising to the left, rising to the right.
constexpr std::array<Direction, 4> kDirections{{{1, 0}, {0, -1}, {-1, -1}, {1, -1}}};

// The order in which the scan tries the directions at each anchor.
constexpr std::array<Byte, 4> kScanOrder{0, 3, 2, 1};

// The row where a token dropped into open column x comes to rest.
int landingRow(const Grid& g, int x) {
    int y = 0;
    while (y < g.height() - 1 && g(x, y + 1) == vuoto) ++y;
    return y;
}

}  // namespace

Game::Game(BoardView& v, FrameTimer& f, Dialogs& d, TurnLabel& t, BoardSize board)
    : griglia_(board), view(v), frames(f), dialogs(d), turnLabel(t) {}

Mode Game::mode() const {
    if (modospettatore_) return Mode::Watching;
    if (!nomeavversario_.empty()) return Mode::Match;
    return controcomputer_ ? Mode::AgainstComputer : Mode::TwoPlayers;
}

// --- Transitions ------------------------------------------------------------------------

void Game::windowCreated() {
    inizializza();
    setMenuShown(true);
}

void Game::setMenuShown(bool shown) {
    menuShown_ = shown;
    relock();
}

void Game::relock() {
    occupato_ = menuShown_ || busy();
}

void Game::startLocalGame(bool againstComputer, int computerLevel) {
    abandonMove();
    suspended_ = false;
    const bool hadMatch = !nomeavversario_.empty() || modospettatore_;
    if (!nomeavversario_.empty()) tellAbandoned();
    controcomputer_ = againstComputer;
    computerLevel_ = computerLevel;
    menuShown_ = false;
    inizializza();
    nomeavversario_.clear();
    // Left set by watching or waiting in an IRC match, these would refuse every click of
    // the new game.
    attesa_ = false;
    modospettatore_ = false;
    humanColour_ = rosso;
    beginScore();
    showTurn();
    if (hadMatch && match_ != nullptr) match_->matchDropped();
    shown();
}

void Game::startIrcBoard() {
    abandonMove();
    controcomputer_ = false;
    menuShown_ = false;
    inizializza();
    beginScore();
    showTurn();
    shown();
}

void Game::challengeSent(const std::string& opponent) {
    // A challenge sent during a match leaves that match.
    tellAbandoned();
    nomeavversario_ = opponent;
    modospettatore_ = false;
}

void Game::beginMatch(const std::string& opponent, bool waiting) {
    nomeavversario_ = opponent;
    modospettatore_ = false;
    attesa_ = waiting;
}

void Game::watchRequested() {
    attesa_ = true;
    modospettatore_ = true;
}

void Game::watchMatch(const std::string& player, const std::string& other) {
    watchedPlayer_ = player;
    watchedOpponent_ = other;
}

void Game::setPosition(const Grid& position, Byte toMove) {
    assert(position.size() == griglia_.size());
    griglia_ = position;
    history_.clear();
    turno_ = toMove;
}

void Game::endMatch() {
    tellAbandoned();
    nomeavversario_.clear();
    if (std::exchange(suspended_, false)) showTurn();
}

void Game::dropIrc() {
    tellAbandoned();
    nomeavversario_.clear();
    const bool wasSuspended = std::exchange(suspended_, false);
    modospettatore_ = false;
    attesa_ = false;
    watchedOpponent_.clear();
    if (wasSuspended) showTurn();
}

void Game::suspend(const std::string& why) {
    suspended_ = true;
    turnLabel.showTurn(why);
}

void Game::resume() {
    if (!suspended_) return;
    suspended_ = false;
    showTurn();
}

void Game::renameOpponent(const std::string& newNick) {
    nomeavversario_ = newNick;
    if (modospettatore_) return;
    score_.renameSecond(newNick);
    summaryChanged();
}

void Game::renameWatched(const std::string& oldNick, const std::string& newNick) {
    if (watchedPlayer_ == oldNick) watchedPlayer_ = newNick;
    if (watchedOpponent_ == oldNick) {
        watchedOpponent_ = newNick;
        score_.renameSecond(newNick);
        summaryChanged();
    }
    if (spectatorMover_ == oldNick) spectatorMover_ = newNick;
}

// --- The flow ---------------------------------------------------------------------------

void Game::post(std::function<void()> f) {
    queue_.push(EventQueue::Kind::Event, std::move(f));
    runWaiting();
}

void Game::shown() {
    if (!busy()) runWaiting();
}

void Game::runWaiting() {
    // One handler at a time: a handler that shows its move to the end at once (the tests'
    // frame timer does) comes back here through shown(), and the loop below goes on with
    // the next entry instead of starting it inside the first.
    if (draining_) return;
    draining_ = true;
    while (!busy()) {
        std::optional<std::function<void()>> next = queue_.take();
        if (!next) break;
        queue_.run(*next);
    }
    draining_ = false;
}

void Game::endAnimation(const std::function<void()>& then) {
    animating_ = false;
    relock();
    if (then) then();
    shown();
}

int Game::openBox() {
    const int box = ++nextBox_;
    openBoxes_.insert(box);
    relock();
    return box;
}

bool Game::closeBox(int box) {
    if (openBoxes_.erase(box) == 0) return false;
    relock();
    return true;
}

void Game::showMessage(const std::string& text, std::function<void()> then) {
    const int box = openBox();
    dialogs.message(text, [this, box, then = std::move(then)] {
        if (!closeBox(box)) return;
        if (then) then();
        shown();
    });
}

int Game::ask(const std::string& text, std::function<void(bool)> then) {
    const int box = openBox();
    dialogs.ask(text, [this, box, then = std::move(then)](bool yes) {
        if (!closeBox(box)) return;
        then(yes);
        shown();
    });
    return box;
}

void Game::withdraw(int box) {
    if (!closeBox(box)) return;
    // Its function finds the box closed already, and does nothing.
    dialogs.closeQuestion();
    shown();
}

// --- The steps of a move ----------------------------------------------------------------

void Game::inizializza() {
    griglia_.reset();
    history_.clear();
    redo_.clear();
    turno_ = rosso;
    queue_.dropInput();
    relock();
    view.paintEmptyGrid();
}

bool Game::cadi(int x, int y, Byte c, std::function<void()> landed) {
    if (!isOnBoard(x) || y < 0 || y >= griglia_.height() || griglia_(x, y) != vuoto) return false;
    const int rest = landingRow(griglia_, x);
    griglia_.set(x, rest, c);
    history_.push(x, rest, c);
    redo_.clear();
    animating_ = true;
    relock();
    // What the move did is known now; its sounds wait for the token to come to rest.
    const bool line = griglia_.hasFour(c);
    const bool full = !line && griglia_.isFull();
    fallFrame(x, y, rest, c, [this, line, full, landed = std::move(landed)] {
        if (onCue) {
            onCue(Cue::Landed);
            if (line) onCue(Cue::Line);
            if (full) onCue(Cue::Draw);
        }
        if (landed) landed();
    });
    return true;
}

// One row of a fall: the token leaves the row above and shows in row y. At its resting
// row the fall ends without a refresh: the window shows it at its next repaint.
void Game::fallFrame(int x, int y, int rest, Byte c, std::function<void()> landed) {
    view.cancella_gettone(x, y - 1);
    view.disegna_gettoni(x, y, c);
    if (y == rest) {
        endAnimation(landed);
        return;
    }
    view.refresh();
    frames.after(kRowMs, [this, x, y, rest, c, landed = std::move(landed)]() mutable {
        fallFrame(x, y + 1, rest, c, std::move(landed));
    });
}

Byte Game::vincitore(std::function<void(Byte)> flashed) {
    // Almost every scan finds nothing; the bitboards say so without touching the cells.
    if (!griglia_.hasLine()) {
        flashed(kNoWinner);
        return kNoWinner;
    }
    std::vector<Line> lines;
    for (int x = griglia_.width() - 1; x >= 0; --x) {
        for (int y = 0; y < griglia_.height(); ++y) {
            // Only a token's own colour can make a line from its cell.
            const Byte c = griglia_(x, y);
            if (c != giallo && c != rosso) continue;
            for (Byte d : kScanOrder) {
                const auto [dx, dy] = kDirections[d];
                if (griglia_(x + dx, y + dy) == c && griglia_(x + 2 * dx, y + 2 * dy) == c &&
                    griglia_(x + 3 * dx, y + 3 * dy) == c)
                    lines.push_back({x, y, d, c});
            }
        }
    }
    const Byte result = lines.back().c;
    flashLines(std::move(lines), 0, result, std::move(flashed));
    return result;
}

void Game::flashLines(std::vector<Line> lines, std::size_t next, Byte result,
                      std::function<void(Byte)> flashed) {
    if (next == lines.size()) {
        flashed(result);
        return;
    }
    const Line l = lines[next];
    lampeggia(
        l.x, l.y, l.d, l.c,
        [this, lines = std::move(lines), next, result, flashed = std::move(flashed)]() mutable {
            flashLines(std::move(lines), next + 1, result, std::move(flashed));
        });
}

void Game::lampeggia(int x, int y, Byte d, Byte c, std::function<void()> done) {
    if (d >= kDirections.size()) {
        if (done) done();
        return;
    }
    animating_ = true;
    relock();
    flashCycle(x, y, d, c, 0, std::move(done));
}

void Game::flashCycle(int x, int y, Byte d, Byte c, int cycle, std::function<void()> done) {
    if (cycle == kFlashCycles) {
        endAnimation(done);
        return;
    }
    const auto [dx, dy] = kDirections[d];
    for (int k = 0; k < 4; ++k) view.cancella_gettone(x + k * dx, y + k * dy);
    view.refresh();
    frames.after(kHalfFlashMs, [this, x, y, d, c, cycle, dx = dx, dy = dy,
                                done = std::move(done)]() mutable {
        for (int k = 0; k < 4; ++k) view.disegna_gettoni(x + k * dx, y + k * dy, c);
        view.refresh();
        frames.after(kHalfFlashMs, [this, x, y, d, c, cycle, done = std::move(done)]() mutable {
            flashCycle(x, y, d, c, cycle + 1, std::move(done));
        });
    });
}

void Game::cambioturno(std::function<void()> then) {
    const Byte moved = turno_;  // the colour of the drop just made
    lastGameDrawn_ = false;
    if (griglia_.hasFour(moved))
        tellOutcome(controcomputer_ && !modospettatore_
                        ? (moved == humanColour_ ? GameOutcome::End::Won : GameOutcome::End::Lost)
                        : (moved == rosso ? GameOutcome::End::Won : GameOutcome::End::Lost));
    else if (griglia_.isFull())
        tellOutcome(GameOutcome::End::Drawn);
    vincitore([this, moved, then = std::move(then)](Byte r) {
        if (r != kNoWinner) {
            showMessage(toPlayer(r == rosso ? QT_TRANSLATE_NOOP("tq4::Game", "Ha vinto il rosso")
                                            : QT_TRANSLATE_NOOP("tq4::Game", "Ha vinto il giallo")),
                        [this, r, then] {
                            countWin(r);
                            inizializza();
                            turno_ = turno_ == rosso ? giallo : rosso;
                            turnLabel.showTurn(toPlayer(turno_ == rosso ? kTurnRed : kTurnYellow));
                            if (then) then();
                        });
            return;
        }
        if (griglia_.isFull()) {
            showMessage(toPlayer(kDrawText), [this, moved, then] {
                score_.draw();
                inizializza();
                // The side that made the last move did not open this game: it opens the
                // next one.
                turno_ = moved;
                lastGameDrawn_ = true;
                showTurn();
                summaryChanged();
                if (then) then();
            });
            return;
        }
        turno_ = turno_ == rosso ? giallo : rosso;
        turnLabel.showTurn(toPlayer(turno_ == rosso ? kTurnRed : kTurnYellow));
        if (then) then();
    });
}

// --- Moves ------------------------------------------------------------------------------

bool Game::turnIsFree() const {
    return !modospettatore_ && !attesa_ && !menuShown_ && !suspended_ && !requestPending_ &&
           !replyDue_;
}

void Game::columnChosen(int column) {
    if (!isOnBoard(column) || !turnIsFree()) return;
    if (busy()) {
        // The move before is still being shown: this one is played once it has been.
        queue_.push(EventQueue::Kind::Input, [this, column] { columnChosen(column); });
        return;
    }
    if (!griglia_.isColumnOpen(column)) return;
    playClick(column);
}

void Game::playClick(int column) {
    if (!nomeavversario_.empty()) {
        attesa_ = true;
        if (match_ != nullptr) match_->ownMove(column);
        turnLabel.showTurn(toPlayer(kTurnOpponent));
        cadi(column, 0, rosso, [this] { vincitore([this](Byte r) { finishIrcMove(r, true); }); });
        return;
    }
    replyDue_ = controcomputer_;
    cadi(column, 0, turno_, [this] { cambioturno([this] { replyAfterPlayer(); }); });
}

void Game::replyAfterPlayer() {
    if (!replyDue_) return;
    // A draw made by the player's move leaves him the opening of the next game.
    if (lastGameDrawn_) {
        replyDue_ = false;
        return;
    }
    if (computerOpponent != nullptr) {
        replyDue_ = false;
        askComputer();
        return;
    }
    if (!mossa_computer) {
        replyDue_ = false;
        return;
    }
    computerReply([this] {
        // A draw made by the reply gives the computer the opening of the next game.
        if (lastGameDrawn_) computerReply(nullptr);
    });
}

void Game::computerReply(const std::function<void()>& then) {
    replyDue_ = false;
    const Byte c = turno_;
    const int answer = mossa_computer(griglia_, c);
    // The computer never writes over a token: no open column, no reply.
    if (!cadi(answer, 0, c, [this, then] { cambioturno(then); })) {
        if (then) then();
    }
}

void Game::askComputer() {
    // The player's drop filled the board without a line: there is nothing to answer.
    if (griglia_.isFull()) return;
    const unsigned mine = ++request_;
    requestPending_ = true;
    asked_ = computerOpponent;
    turnLabel.showTurn(toPlayer(kTurnComputerThinking));
    // The answer waits for the game like a received move, so it never starts inside another
    // move; the request number drops it once the game has moved on.
    asked_->start(griglia_, turno_, [this, mine](int column) {
        post([this, mine, column] { playComputerAnswer(mine, column); });
    });
}

void Game::playComputerAnswer(unsigned request, int column) {
    if (!requestPending_ || request != request_) return;
    requestPending_ = false;
    asked_ = nullptr;
    showTurn();
    // Checked here too: the turn stays with the computer's colour, as when the cascade
    // finds no move, rather than writing over a token.
    if (!isOnBoard(column) || !griglia_.isColumnOpen(column)) return;
    cadi(column, 0, turno_, [this] {
        cambioturno([this] {
            // A draw made by the reply gives the computer the opening of the next game.
            if (lastGameDrawn_) askComputer();
        });
    });
}

void Game::finishIrcMove(Byte winner, bool ownMove) {
    const bool full = winner == kNoWinner && griglia_.isFull();
    if (winner == kNoWinner && !full) return;
    tellOutcome(full              ? GameOutcome::End::Drawn
                : winner == rosso ? GameOutcome::End::Won
                                  : GameOutcome::End::Lost);
    if (match_ != nullptr) match_->gameEnded();
    showMessage(toPlayer(full              ? kDrawText
                         : winner == rosso ? QT_TRANSLATE_NOOP("tq4::Game", "Hai vinto")
                                           : QT_TRANSLATE_NOOP("tq4::Game", "Hai perso")),
                [this, full, winner, ownMove] {
                    if (full)
                        score_.draw();
                    else if (winner == rosso)
                        score_.firstWins();
                    else
                        score_.secondWins();
                    inizializza();
                    // After a line the loser opens; after a draw the side that made the
                    // last move, which is the one that did not open this game.
                    if (full) attesa_ = !ownMove;
                    showTurn();
                    summaryChanged();
                });
}

void Game::opponentMoved(int column) {
    if (!isOnBoard(column) || !griglia_.isColumnOpen(column)) return;
    attesa_ = false;
    cadi(column, 0, giallo, [this] {
        turnLabel.showTurn(toPlayer(kTurnYours));
        vincitore([this](Byte r) { finishIrcMove(r, false); });
    });
}

Game::Outcome Game::watchedMove(int column, const std::string& mover) {
    if (!isOnBoard(column) || !griglia_.isColumnOpen(column)) return Outcome::None;
    // What the move does is known before it is shown (and its game possibly reset).
    Grid after = griglia_;
    after.set(column, landingRow(griglia_, column), turno_);
    const Outcome outcome = after.hasLine()  ? Outcome::Line
                            : after.isFull() ? Outcome::Draw
                                             : Outcome::None;
    spectatorMover_ = mover;
    if (mover != watchedPlayer_ && score_.second() != mover) {
        score_.renameSecond(mover);
        summaryChanged();
    }
    cadi(column, 0, turno_, [this] { cambioturno(nullptr); });
    return outcome;
}

void Game::tellOutcome(GameOutcome::End end) {
    if (!onGameOver) return;
    GameOutcome o;
    o.mode = mode();
    o.computerLevel = computerLevel_;
    o.opponent = o.mode == Mode::Match ? nomeavversario_ : std::string();
    o.end = end;
    onGameOver(o);
}

void Game::tellAbandoned() {
    // A match with a game under way; a challenge not yet answered has none.
    if (nomeavversario_.empty() || modospettatore_ || history_.empty()) return;
    tellOutcome(GameOutcome::End::Abandoned);
}

void Game::countWin(Byte winner) {
    if (modospettatore_) {
        if (spectatorMover_ == watchedPlayer_)
            score_.firstWins();
        else
            score_.secondWins();
    } else if (controcomputer_) {
        if (winner == humanColour_)
            score_.firstWins();
        else
            score_.secondWins();
        humanColour_ = winner == humanColour_ ? rosso : giallo;
    } else if (winner == rosso) {
        score_.firstWins();
    } else {
        score_.secondWins();
    }
    summaryChanged();
}

void Game::showTurn() {
    if (!nomeavversario_.empty() && !modospettatore_)
        turnLabel.showTurn(toPlayer(attesa_ ? kTurnOpponent : kTurnYours));
    else
        turnLabel.showTurn(toPlayer(turno_ == rosso ? kTurnRed : kTurnYellow));
}

std::string Game::coloursLine() const {
    if (!controcomputer_ || !gameAtThisPc()) return {};
    auto name = [this](Byte c) {
        return toPlayer(c == rosso ? QT_TRANSLATE_NOOP("tq4::Game", "Rosso")
                                   : QT_TRANSLATE_NOOP("tq4::Game", "Giallo"));
    };
    return fillIn(toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Tu: %1 · Computer: %2")),
                  {name(humanColour_), name(humanColour_ == rosso ? giallo : rosso)});
}

void Game::beginScore() {
    const Mode m = mode();
    switch (m) {
        case Mode::Watching:
            score_.begin(static_cast<int>(m), watchedPlayer_,
                         watchedOpponent_.empty()
                             ? toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Avversario"))
                             : watchedOpponent_);
            break;
        case Mode::Match:
            score_.begin(static_cast<int>(m), toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Tu")),
                         nomeavversario_);
            break;
        case Mode::AgainstComputer:
            // Each level has a count of its own.
            score_.begin(static_cast<int>(m) + 10 * (computerLevel_ + 1),
                         toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Tu")),
                         toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Computer")));
            break;
        case Mode::TwoPlayers:
            score_.begin(static_cast<int>(m), toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Rosso")),
                         toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Giallo")));
            break;
    }
    summaryChanged();
}

// --- Undo and hint ----------------------------------------------------------------------

bool Game::canUndo() const {
    if (!gameAtThisPc() || occupato_ || attesa_ || computerThinking()) return false;
    return controcomputer_ ? history_.has(humanColour_) : !history_.empty();
}

bool Game::undo() {
    if (!canUndo()) return false;
    std::vector<MoveHistory::Move> taken;
    auto takeBack = [this, &taken] {
        const MoveHistory::Move m = history_.pop();
        griglia_.set(m.x, m.y, vuoto);
        taken.insert(taken.begin(), m);
        return m;
    };
    if (controcomputer_) {
        while (takeBack().colour != humanColour_) {
        }
        turno_ = humanColour_;
    } else {
        turno_ = takeBack().colour;
    }
    redo_.push_back(std::move(taken));
    repaintFromBoard();
    showTurn();
    return true;
}

bool Game::canRedo() const {
    return gameAtThisPc() && !occupato_ && !attesa_ && !computerThinking() && !redo_.empty();
}

bool Game::redo() {
    if (!canRedo()) return false;
    const std::vector<MoveHistory::Move> moves = std::move(redo_.back());
    redo_.pop_back();
    for (const MoveHistory::Move& m : moves) {
        griglia_.set(m.x, m.y, m.colour);
        history_.push(m.x, m.y, m.colour);
    }
    turno_ = moves.back().colour == rosso ? giallo : rosso;
    repaintFromBoard();
    showTurn();
    return true;
}

void Game::repaintFromBoard() {
    // The picture shows the sum of its paints; after tokens are taken away or put back it
    // is painted anew.
    view.paintEmptyGrid();
    for (int x = 0; x < griglia_.width(); ++x)
        for (int y = 0; y < griglia_.height(); ++y)
            if (griglia_(x, y) != vuoto) view.disegna_gettoni(x, y, griglia_(x, y));
    view.refresh();
}

bool Game::canHint() const {
    return gameAtThisPc() && !occupato_ && !attesa_ && !computerThinking() && !hintPending_ &&
           (hintMove || hintOpponent != nullptr) && !griglia_.isFull();
}

bool Game::hint() {
    if (!canHint()) return false;
    if (hintOpponent != nullptr) {
        const unsigned mine = ++hintRequest_;
        hintPending_ = true;
        const Grid askedOn = griglia_;
        hintOpponent->start(griglia_, turno_, [this, mine, askedOn](int column) {
            post([this, mine, askedOn, column] { showHint(mine, askedOn, column); });
        });
        return true;
    }
    return flashHint(hintMove(griglia_, turno_));
}

void Game::showHint(unsigned request, const Grid& askedOn, int column) {
    if (!hintPending_ || request != hintRequest_) return;
    hintPending_ = false;
    // A move, an undo or a new game since the question: the answer is for another board.
    if (!(griglia_ == askedOn) || !canHint()) return;
    flashHint(column);
}

bool Game::flashHint(int x) {
    if (!isOnBoard(x) || !griglia_.isColumnOpen(x)) return false;
    if (onHintShown) onHintShown(x);
    const int y = landingRow(griglia_, x);
    animating_ = true;
    relock();
    view.disegna_gettoni(x, y, turno_);
    view.refresh();
    frames.after(2 * kHalfFlashMs, [this, x, y] {
        view.cancella_gettone(x, y);
        view.refresh();
        endAnimation(nullptr);
    });
    return true;
}

void Game::abandonMove() {
    if (hintPending_) {
        hintPending_ = false;
        hintOpponent->abandon();
    }
    if (requestPending_) {
        requestPending_ = false;
        ComputerOpponent* asked = asked_;
        asked_ = nullptr;
        showTurn();
        asked->abandon();
    }
    frames.cancel();
    animating_ = false;
    openBoxes_.clear();
    replyDue_ = false;
    queue_.dropInput();
    relock();
}

void Game::leaveMatch() {
    if (!nomeavversario_.empty() && match_ != nullptr) match_->leaving();
}

}  // namespace tq4
