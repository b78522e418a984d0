#include "Game.h"

#include <cassert>
#include <utility>
#include <vector>

namespace tq4 {

namespace {

// The row where a token dropped into open column x comes to rest.
int landingRow(const Grid& g, int x) {
    int y = 0;
    while (y < g.height() - 1 && g(x, y + 1) == kEmpty) ++y;
    return y;
}

}  // namespace

Game::Game(BoardView& v, FrameTimer& f, Dialogs& d, TurnLabel& t, BoardSize board)
    : grid_(board), view(v), frames(f), dialogs(d), turnLabel(t), flow_(d) {}

void Game::seatsChanged() {
    if (const std::string why = seating_.absence(); !why.empty())
        turnLabel.showTurn(why);
    else
        showTurn();
}

// --- Transitions ------------------------------------------------------------------------

void Game::windowCreated() {
    resetBoard();
    setMenuShown(true);
}

void Game::setMenuShown(bool shown) {
    menuShown_ = shown;
}

void Game::startLocalGame(bool againstComputer, int computerLevel, Opener opener) {
    startLocalGame(againstComputer, computerLevel, grid_.size(), opener);
}

void Game::startLocalGame(bool againstComputer, int computerLevel, BoardSize board, Opener opener) {
    abandonMove();
    if (board != grid_.size()) resizeBoard(board);
    const bool hadMatch = seated(Seat::Kind::Network) || seated(Seat::Kind::Watched);
    if (seated(Seat::Kind::Network)) tellAbandoned();
    computerLevel_ = computerLevel;
    opener_ = opener;
    menuShown_ = false;
    resetBoard();
    // The match's or the watched match's seats would refuse every click of the new game.
    humanColour_ = againstComputer && opener == Opener::Computer ? kYellow : kRed;
    seating_.seatLocalGame(humanColour_, againstComputer);
    shownBoard_ = ShownBoard::AtThisPc;
    beginScore();
    showTurn();
    if (hadMatch && match_ != nullptr) match_->matchDropped();
    seatsMoved();
    flow_.shown();
    if (fixedOpening()) openFixed();
}

void Game::openFixed() {
    computerTurn_ = ComputerTurn::None;
    lastGameDrawn_ = false;
    sideToMove_ = kRed;
    showTurn();
    if (humanColour_ == kRed) return;
    if (computerOpponent != nullptr) {
        askComputer();
    } else if (computerMove) {
        computerReply(nullptr);
    }
}

void Game::loadGame(BoardSize board, bool againstComputer, int computerLevel, Byte playerColour,
                    Byte opener, const std::vector<int>& columns) {
    startLocalGame(againstComputer, computerLevel, board);
    humanColour_ = playerColour;
    seating_.seatLocalGame(humanColour_, againstComputer);
    sideToMove_ = opener;
    for (const int x : columns) {
        assert(isOnBoard(x) && grid_.isColumnOpen(x) && !grid_.hasLine());
        const int y = landingRow(grid_, x);
        grid_.set(x, y, sideToMove_);
        takeBacks_.made(x, y, sideToMove_);
        sideToMove_ = sideToMove_ == kRed ? kYellow : kRed;
    }
    repaintFromBoard();
    showTurn();
    summaryChanged();
}

void Game::startIrcBoard() {
    startIrcBoard(grid_.size());
}

void Game::startIrcBoard(BoardSize board) {
    abandonMove();
    if (board != grid_.size()) resizeBoard(board);
    seating_.unseatComputer();
    menuShown_ = false;
    // In a match the side that opens stays: the new board is his to move on.
    const Byte opener = sideToMove_;
    resetBoard();
    if (seated(Seat::Kind::Network)) sideToMove_ = opener;
    shownBoard_ = gameAtThisPc() ? ShownBoard::AtThisPc : ShownBoard::Match;
    beginScore();
    showTurn();
    seatsMoved();
    flow_.shown();
    if (onMatchBoard) onMatchBoard();
}

void Game::challengeSent(const Seat& opponent) {
    // A challenge sent during a match leaves that match.
    tellAbandoned();
    seating_.seatMatch(opponent);
    // The board of the match left, if any, is no match now.
    matchBoardLeft();
    seatsMoved();
}

void Game::beginMatch(const Seat& opponent, bool opponentOpens) {
    seating_.seatMatch(opponent);
    sideToMove_ = opponentOpens ? kYellow : kRed;
    seatsMoved();
}

void Game::watchRequested(const Seat& first, const Seat& second) {
    seating_.seatWatched(first, second);
    matchBoardLeft();
    seatsMoved();
}

void Game::setPosition(const Grid& position, Byte toMove) {
    assert(position.size() == grid_.size());
    grid_ = position;
    takeBacks_.forgetHistory();
    sideToMove_ = toMove;
}

void Game::endMatch() {
    if (!seated(Seat::Kind::Network)) return;
    const bool wasHeld = suspended();
    tellAbandoned();
    // The board stays: a game at this PC from here, unless it was the opponent's move,
    // which nobody makes now.
    seating_.matchEnded(sideToMove_);
    matchBoardLeft();
    if (wasHeld) showTurn();
    seatsMoved();
}

void Game::dropIrc() {
    const bool wasHeld = suspended();
    tellAbandoned();
    seating_.seatThisPcOnly();
    matchBoardLeft();
    if (wasHeld) showTurn();
    seatsMoved();
}

void Game::leaveSeat(const Seat& seat) {
    seating_.leave(seat);
    if (gameAtThisPc()) matchBoardLeft();
    seatsMoved();
}

void Game::opponentRenamed() {
    if (spectatorMode()) return;
    score_.renameSecond(opponentName());
    summaryChanged();
}

void Game::renameWatched(const std::string& oldNick, const std::string& newNick) {
    // The seats already go by the new name.
    if (watchedOpponent() == newNick) {
        score_.renameSecond(newNick);
        summaryChanged();
    }
    if (spectatorMover_ == oldNick) spectatorMover_ = newNick;
}

// --- The steps of a move ----------------------------------------------------------------

void Game::resetBoard() {
    grid_.reset();
    takeBacks_.clear();
    sideToMove_ = kRed;
    flow_.dropInput();
    view.paintEmptyGrid();
}

void Game::resizeBoard(BoardSize board) {
    assert(Grid::isSupported(board.width, board.height));
    grid_ = Grid(board);
    takeBacks_.clear();
    view.resizeBoard(board);
}

bool Game::drop(int x, int y, Byte c, std::function<void()> landed) {
    if (!isOnBoard(x) || y < 0 || y >= grid_.height() || grid_(x, y) != kEmpty) return false;
    const int rest = landingRow(grid_, x);
    grid_.set(x, rest, c);
    takeBacks_.made(x, rest, c);
    flow_.animationStarted();
    // What the move did is known now; its sounds wait for the token to come to rest.
    const bool line = grid_.hasFour(c);
    const bool full = !line && grid_.isFull();
    animation_.fall(x, y, rest, c, [this, line, full, landed = std::move(landed)] {
        flow_.animationEnded([this, line, full, &landed] {
            if (onCue) {
                onCue(Cue::Landed);
                if (line) onCue(Cue::Line);
                if (full) onCue(Cue::Draw);
            }
            if (landed) landed();
        });
    });
    return true;
}

Byte Game::findFours(std::function<void(Byte)> flashed) {
    // Almost every scan finds nothing; the bitboards say so without touching the cells.
    if (!grid_.hasLine()) {
        flashed(kNoWinner);
        return kNoWinner;
    }
    std::vector<Grid::Four> lines = grid_.fours();
    const Byte result = lines.back().c;
    flashLines(std::move(lines), 0, result, std::move(flashed));
    return result;
}

void Game::flashLines(std::vector<Grid::Four> lines, std::size_t next, Byte result,
                      std::function<void(Byte)> flashed) {
    if (next == lines.size()) {
        flashed(result);
        return;
    }
    const Grid::Four l = lines[next];
    flashLine(
        l.x, l.y, l.d, l.c,
        [this, lines = std::move(lines), next, result, flashed = std::move(flashed)]() mutable {
            flashLines(std::move(lines), next + 1, result, std::move(flashed));
        });
}

void Game::flashLine(int x, int y, Byte d, Byte c, std::function<void()> done) {
    if (d >= kLineDirections.size()) {
        if (done) done();
        return;
    }
    flow_.animationStarted();
    animation_.flash(x, y, d, c, [this, done = std::move(done)] { flow_.animationEnded(done); });
}

void Game::passTurn(std::function<void()> then) {
    const Byte moved = sideToMove_;  // the colour of the drop just made
    lastGameDrawn_ = false;
    if ((grid_.hasFour(moved) || grid_.isFull()) && gameAtThisPc())
        lastFinished_ = {history.moves(), grid_.size(), computerPlays(), computerLevel_,
                         humanColour_};
    if (grid_.hasFour(moved))
        tellOutcome(computerPlays() && !spectatorMode()
                        ? (moved == humanColour_ ? GameOutcome::End::Won : GameOutcome::End::Lost)
                        : (moved == kRed ? GameOutcome::End::Won : GameOutcome::End::Lost));
    else if (grid_.isFull())
        tellOutcome(GameOutcome::End::Drawn);
    findFours([this, moved, then = std::move(then)](Byte r) {
        if (r != kNoWinner) {
            showNews(r == kRed ? News::GameWon : News::GameLost,
                     toPlayer(r == kRed ? QT_TRANSLATE_NOOP("tq4::Game", "Ha vinto il rosso")
                                        : QT_TRANSLATE_NOOP("tq4::Game", "Ha vinto il giallo")),
                     [this, r, then] {
                         countWin(r);
                         resetBoard();
                         if (fixedOpening()) {
                             openFixed();
                             return;
                         }
                         sideToMove_ = sideToMove_ == kRed ? kYellow : kRed;
                         turnLabel.showTurn(toPlayer(sideToMove_ == kRed ? kTurnRed : kTurnYellow));
                         if (then) then();
                     });
            return;
        }
        if (grid_.isFull()) {
            showNews(News::GameDrawn, toPlayer(kDrawText), [this, moved, then] {
                score_.draw();
                resetBoard();
                if (fixedOpening()) {
                    summaryChanged();
                    openFixed();
                    return;
                }
                // The side that made the last move did not open this game: it opens the
                // next one.
                sideToMove_ = moved;
                lastGameDrawn_ = true;
                showTurn();
                summaryChanged();
                if (then) then();
            });
            return;
        }
        sideToMove_ = sideToMove_ == kRed ? kYellow : kRed;
        turnLabel.showTurn(toPlayer(sideToMove_ == kRed ? kTurnRed : kTurnYellow));
        if (then) then();
    });
}

// --- Moves ------------------------------------------------------------------------------

bool Game::turnIsFree() const {
    return !spectatorMode() && !awaitingOpponent() && !menuShown_ && !suspended() &&
           computerTurn_ == ComputerTurn::None;
}

void Game::columnChosen(int column) {
    if (!isOnBoard(column) || !turnIsFree()) return;
    if (busy()) {
        // The move before is still being shown: this one is played once it has been.
        flow_.keepInput([this, column] { columnChosen(column); });
        return;
    }
    // A finished game shown (a kept one, or one stepped through) takes no more tokens.
    if (grid_.hasLine()) return;
    if (seating_.at(sideToMove_).kind() == Seat::Kind::Computer) {
        computerGoesOn();
        return;
    }
    if (!grid_.isColumnOpen(column)) return;
    playClick(column);
}

void Game::computerGoesOn() {
    if (computerOpponent != nullptr)
        askComputer();
    else if (computerMove)
        computerReply(nullptr);
}

void Game::playClick(int column) {
    if (seated(Seat::Kind::Network)) {
        sideToMove_ = kYellow;
        if (match_ != nullptr) match_->ownMove(column);
        turnLabel.showTurn(toPlayer(kTurnOpponent));
        drop(column, 0, kRed, [this] { findFours([this](Byte r) { finishIrcMove(r, true); }); });
        return;
    }
    computerTurn_ = computerPlays() ? ComputerTurn::ReplyDue : ComputerTurn::None;
    drop(column, 0, sideToMove_, [this] { passTurn([this] { replyAfterPlayer(); }); });
}

void Game::replyAfterPlayer() {
    if (computerTurn_ != ComputerTurn::ReplyDue) return;
    // A draw made by the player's move leaves him the opening of the next game.
    if (lastGameDrawn_) {
        computerTurn_ = ComputerTurn::None;
        return;
    }
    if (computerOpponent != nullptr) {
        computerTurn_ = ComputerTurn::None;
        askComputer();
        return;
    }
    if (!computerMove) {
        computerTurn_ = ComputerTurn::None;
        return;
    }
    computerReply([this] {
        // A draw made by the reply gives the computer the opening of the next game.
        if (lastGameDrawn_) computerReply(nullptr);
    });
}

void Game::computerReply(const std::function<void()>& then) {
    computerTurn_ = ComputerTurn::None;
    const Byte c = sideToMove_;
    const int answer = computerMove(grid_, c);
    // The computer never writes over a token: no open column, no reply.
    if (!drop(answer, 0, c, [this, then] { passTurn(then); })) {
        if (answer < 0) computerRefused(answer);
        if (then) then();
    }
}

void Game::computerRefused(int answer) {
    if (onComputerRefused && !grid_.isFull()) onComputerRefused(answer);
}

void Game::askComputer() {
    // The player's drop filled the board without a line: there is nothing to answer.
    if (grid_.isFull()) return;
    const unsigned mine = ++request_;
    computerTurn_ = ComputerTurn::Searching;
    asked_ = computerOpponent;
    turnLabel.showTurn(toPlayer(kTurnComputerThinking));
    // The answer waits for the game like a received move, so it never starts inside another
    // move; the request number drops it once the game has moved on.
    asked_->start(grid_, sideToMove_, [this, mine](int column) {
        post([this, mine, column] { playComputerAnswer(mine, column); });
    });
}

void Game::playComputerAnswer(unsigned request, int column) {
    if (computerTurn_ != ComputerTurn::Searching || request != request_) return;
    computerTurn_ = ComputerTurn::None;
    asked_ = nullptr;
    showTurn();
    // Checked here too: the turn stays with the computer's colour, as when the cascade
    // finds no move, rather than writing over a token.
    if (!isOnBoard(column) || !grid_.isColumnOpen(column)) {
        if (column < 0) computerRefused(column);
        return;
    }
    drop(column, 0, sideToMove_, [this] {
        passTurn([this] {
            // A draw made by the reply gives the computer the opening of the next game.
            if (lastGameDrawn_) askComputer();
        });
    });
}

void Game::finishIrcMove(Byte winner, bool ownMove) {
    const bool full = winner == kNoWinner && grid_.isFull();
    if (winner == kNoWinner && !full) return;
    tellOutcome(full             ? GameOutcome::End::Drawn
                : winner == kRed ? GameOutcome::End::Won
                                 : GameOutcome::End::Lost);
    if (match_ != nullptr) match_->gameEnded();
    showNews(full             ? News::GameDrawn
             : winner == kRed ? News::GameWon
                              : News::GameLost,
             toPlayer(full             ? kDrawText
                      : winner == kRed ? QT_TRANSLATE_NOOP("tq4::Game", "Hai vinto")
                                       : QT_TRANSLATE_NOOP("tq4::Game", "Hai perso")),
             [this, full, winner, ownMove] {
                 if (full)
                     score_.draw();
                 else if (winner == kRed)
                     score_.firstWins();
                 else
                     score_.secondWins();
                 resetBoard();
                 // After a line the loser opens; after a draw the side that made the
                 // last move, which is the one that did not open this game.
                 sideToMove_ = full == ownMove ? kRed : kYellow;
                 showTurn();
                 summaryChanged();
             });
}

void Game::opponentMoved(int column) {
    if (!isOnBoard(column) || !grid_.isColumnOpen(column)) return;
    sideToMove_ = kRed;
    drop(column, 0, kYellow, [this] {
        turnLabel.showTurn(toPlayer(kTurnYours));
        findFours([this](Byte r) { finishIrcMove(r, false); });
    });
}

Game::Outcome Game::watchedMove(int column, const std::string& mover) {
    if (!isOnBoard(column) || !grid_.isColumnOpen(column)) return Outcome::None;
    // What the move does is known before it is shown (and its game possibly reset).
    Grid after = grid_;
    after.set(column, landingRow(grid_, column), sideToMove_);
    const Outcome outcome = after.hasLine()  ? Outcome::Line
                            : after.isFull() ? Outcome::Draw
                                             : Outcome::None;
    spectatorMover_ = mover;
    if (mover != watchedPlayer() && score_.second() != mover) {
        score_.renameSecond(mover);
        summaryChanged();
    }
    drop(column, 0, sideToMove_, [this] { passTurn(nullptr); });
    return outcome;
}

void Game::tellOutcome(GameOutcome::End end) {
    if (!onGameOver || !gameChosen()) return;
    GameOutcome o;
    o.mode = mode();
    o.computerLevel = computerLevel_;
    o.opponent = o.mode == Mode::Match ? opponentName() : std::string();
    o.end = end;
    o.board = grid_.size();
    onGameOver(o);
}

void Game::tellAbandoned() {
    // A match with a game under way; a challenge not yet answered has none.
    if (!seated(Seat::Kind::Network) || history.empty()) return;
    tellOutcome(GameOutcome::End::Abandoned);
}

void Game::countWin(Byte winner) {
    if (spectatorMode()) {
        if (spectatorMover_ == watchedPlayer())
            score_.firstWins();
        else
            score_.secondWins();
    } else if (computerPlays()) {
        if (winner == humanColour_)
            score_.firstWins();
        else
            score_.secondWins();
        if (opener_ == Opener::ByTurns) humanColour_ = winner == humanColour_ ? kRed : kYellow;
        seating_.seatLocalGame(humanColour_, true);
    } else if (winner == kRed) {
        score_.firstWins();
    } else {
        score_.secondWins();
    }
    summaryChanged();
}

void Game::showTurn() {
    if (seated(Seat::Kind::Network))
        turnLabel.showTurn(toPlayer(awaitingOpponent() ? kTurnOpponent : kTurnYours));
    else
        turnLabel.showTurn(toPlayer(sideToMove_ == kRed ? kTurnRed : kTurnYellow));
}

std::string Game::coloursLine() const {
    if (!computerPlays() || !gameAtThisPc()) return {};
    auto name = [this](Byte c) {
        return toPlayer(c == kRed ? QT_TRANSLATE_NOOP("tq4::Game", "Rosso")
                                  : QT_TRANSLATE_NOOP("tq4::Game", "Giallo"));
    };
    return fillIn(toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Tu: %1 · Computer: %2")),
                  {name(humanColour_), name(humanColour_ == kRed ? kYellow : kRed)});
}

void Game::beginScore() {
    const Mode m = mode();
    // Each board size has a count of its own too.
    const int sized = static_cast<int>(m) + 1000 * (grid_.width() * Grid::kBits + grid_.height());
    switch (m) {
        case Mode::Watching:
            score_.begin(static_cast<int>(m), watchedPlayer(),
                         watchedOpponent().empty()
                             ? toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Avversario"))
                             : watchedOpponent());
            break;
        case Mode::Match:
            score_.begin(static_cast<int>(m), toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Tu")),
                         opponentName());
            break;
        case Mode::AgainstComputer:
            // Each level has a count of its own.
            score_.begin(sized + 10 * (computerLevel_ + 1),
                         toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Tu")),
                         toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Computer")));
            break;
        case Mode::TwoPlayers:
            score_.begin(sized, toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Rosso")),
                         toPlayer(QT_TRANSLATE_NOOP("tq4::Game", "Giallo")));
            break;
    }
    summaryChanged();
}

// --- Undo and hint ----------------------------------------------------------------------

bool Game::canUndo() const {
    if (!gameAtThisPc() || inputLocked() || awaitingOpponent() || computerThinking()) return false;
    return computerPlays() ? history.has(humanColour_) : !history.empty();
}

bool Game::undo() {
    if (!canUndo()) return false;
    // Against the computer the player's last move goes, and the reply after it.
    if (computerPlays())
        takeBack(takeBacks_.undoTo(humanColour_));
    else
        takeBack({takeBacks_.stepBack()});
    return true;
}

bool Game::canStepBack() const {
    return gameAtThisPc() && !inputLocked() && !awaitingOpponent() && !computerThinking() &&
           !history.empty();
}

bool Game::stepBack() {
    if (!canStepBack()) return false;
    takeBack({takeBacks_.stepBack()});
    return true;
}

void Game::takeBack(const std::vector<MoveHistory::Move>& moves) {
    for (const MoveHistory::Move& m : moves) grid_.set(m.x, m.y, kEmpty);
    // The side of the first token taken back is to move again.
    sideToMove_ = moves.front().colour;
    repaintFromBoard();
    showTurn();
}

bool Game::canRedo() const {
    return gameAtThisPc() && !inputLocked() && !awaitingOpponent() && !computerThinking() &&
           takeBacks_.canRedo();
}

bool Game::redo() {
    if (!canRedo()) return false;
    const std::vector<MoveHistory::Move> moves = takeBacks_.redo();
    for (const MoveHistory::Move& m : moves) grid_.set(m.x, m.y, m.colour);
    sideToMove_ = moves.back().colour == kRed ? kYellow : kRed;
    repaintFromBoard();
    showTurn();
    return true;
}

void Game::repaintFromBoard() {
    // The picture shows the sum of its paints; after tokens are taken away or put back it
    // is painted anew.
    view.paintEmptyGrid();
    for (int x = 0; x < grid_.width(); ++x)
        for (int y = 0; y < grid_.height(); ++y)
            if (grid_(x, y) != kEmpty) view.drawToken(x, y, grid_(x, y));
    view.refresh();
}

bool Game::canHint() const {
    return gameAtThisPc() && !inputLocked() && !awaitingOpponent() && !computerThinking() &&
           pendingHint_ == 0 && (hintMove || hintOpponent != nullptr) && !grid_.isFull();
}

bool Game::hint() {
    if (!canHint()) return false;
    if (hintOpponent != nullptr) {
        const unsigned mine = ++hintRequest_;
        pendingHint_ = mine;
        const Grid askedOn = grid_;
        hintOpponent->start(grid_, sideToMove_, [this, mine, askedOn](int column) {
            post([this, mine, askedOn, column] { showHint(mine, askedOn, column); });
        });
        return true;
    }
    return flashHint(hintMove(grid_, sideToMove_));
}

void Game::showHint(unsigned request, const Grid& askedOn, int column) {
    if (request == 0 || request != pendingHint_) return;
    pendingHint_ = 0;
    // A move, an undo or a new game since the question: the answer is for another board.
    if (!(grid_ == askedOn) || !canHint()) return;
    flashHint(column);
}

bool Game::flashHint(int x) {
    if (!isOnBoard(x) || !grid_.isColumnOpen(x)) return false;
    if (onHintShown) onHintShown(x);
    const int y = landingRow(grid_, x);
    flow_.animationStarted();
    view.drawToken(x, y, sideToMove_);
    view.refresh();
    frames.after(2 * kHalfFlashMs, [this, x, y] {
        view.eraseToken(x, y);
        view.refresh();
        flow_.animationEnded(nullptr);
    });
    return true;
}

void Game::abandonMove() {
    if (pendingHint_ != 0) {
        pendingHint_ = 0;
        hintOpponent->abandon();
    }
    if (computerTurn_ == ComputerTurn::Searching) {
        computerTurn_ = ComputerTurn::None;
        ComputerOpponent* asked = asked_;
        asked_ = nullptr;
        showTurn();
        asked->abandon();
    }
    frames.cancel();
    flow_.abandon();
    computerTurn_ = ComputerTurn::None;
}

void Game::leaveMatch() {
    if (seated(Seat::Kind::Network) && match_ != nullptr) match_->leaving();
}

}  // namespace tq4
