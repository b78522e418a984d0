#pragma once

// Recorders that stand in for the outside world of a game: the board picture, the frame
// timer, the boxes, the turn label and the match. Frames take no time; boxes answer at once.

#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "Game.h"
#include "Seat.h"
#include "interfaces.h"

namespace tq4::test {

// One call made on the outside world, in the order it happened.
struct Call {
    std::string
        what;  // "paintEmptyGrid", "disegna_gettoni", "cancella_gettone", "refresh", "wait", ...
    int x = 0, y = 0, value = 0;
    std::string text;

    Call(std::string c, int column = 0, int row = 0, int v = 0, std::string t = {})
        : what(std::move(c)), x(column), y(row), value(v), text(std::move(t)) {}
    bool operator==(const Call&) const = default;
    friend void PrintTo(const Call& c, std::ostream* os) {
        *os << c.what << "(" << c.x << "," << c.y << "," << c.value;
        if (!c.text.empty()) *os << ",\"" << c.text << "\"";
        *os << ")";
    }
};

// Keeps what each cell of the picture shows, so frames can be checked at every refresh.
// The picture is of a board of `board`'s size (the window's unless the test says otherwise);
// cells off it are clipped away, as the window's picture does.
//
// By default a frame step runs at once (logged as a "wait" of its time) and a box is
// answered at once; a test that wants to look at a moment in between sets holdFrames or
// holdBoxes, and moves on with advance() or closeBox().
class RecordingWorld : public BoardView,
                       public FrameTimer,
                       public Dialogs,
                       public TurnLabel,
                       public MatchPort {
public:
    static constexpr int kNoToken = -1;  // a cell showing no token

    void paintEmptyGrid() override {
        for (auto& column : shown) column.fill(kNoToken);
        log.emplace_back("paintEmptyGrid");
    }
    void drawToken(int x, int y, Byte c) override {
        if (inside(x, y)) shown[x][y] = c;
        log.emplace_back("disegna_gettoni", x, y, c);
    }
    void eraseToken(int x, int y) override {
        if (inside(x, y)) shown[x][y] = kNoToken;
        log.emplace_back("cancella_gettone", x, y);
    }
    void refresh() override {
        log.emplace_back("refresh");
        if (onRefresh) onRefresh();
    }
    void after(int ms, std::function<void()> next) override {
        log.emplace_back("wait", 0, 0, ms);
        if (holdFrames) {
            steps.push_back(std::move(next));
            return;
        }
        const int cancelled = cancels;
        if (onWait) onWait(ms);
        if (cancels != cancelled) return;  // the wait's own animation was dropped meanwhile
        next();
    }
    void cancel() override {
        ++cancels;
        steps.clear();
    }
    void message(const std::string& text, std::function<void()> closed) override {
        log.emplace_back("message", 0, 0, 0, text);
        messages.push_back(text);
        if (onMessage) onMessage(text);
        if (holdBoxes) {
            boxes.push_back([closed = std::move(closed)](bool) {
                if (closed) closed();
            });
            return;
        }
        if (closed) closed();
    }
    void ask(const std::string& text, std::function<void(bool)> answered) override {
        log.emplace_back("ask", 0, 0, 0, text);
        questions.push_back(text);
        if (onQuestion) onQuestion(text);
        if (holdBoxes) {
            boxes.push_back(std::move(answered));
            questionBoxes.push_back(boxes.size() - 1);
            return;
        }
        answered(answer);
    }
    // The question held is closed unanswered, as the window's box would be.
    void closeQuestion() override {
        log.emplace_back("closeQuestion");
        if (questionBoxes.empty()) return;
        const std::size_t at = questionBoxes.back();
        questionBoxes.pop_back();
        auto answered = std::move(boxes[at]);
        boxes.erase(boxes.begin() + std::ptrdiff_t(at));
        for (std::size_t& q : questionBoxes)
            if (q > at) --q;
        answered(false);
    }
    void showTurn(const std::string& text) override {
        log.emplace_back("showTurn", 0, 0, 0, text);
        turnLabel = text;
    }
    void ownMove(int column) override {
        log.emplace_back("ownMove", column);
        ownMoves.push_back(column);
    }
    void gameEnded() override { log.emplace_back("gameEnded"); }
    void matchDropped() override { log.emplace_back("matchDropped"); }
    void leaving() override { log.emplace_back("leaving"); }

    // With holdFrames: runs the oldest step held; false when none is.
    bool advance() {
        if (steps.empty()) return false;
        auto next = std::move(steps.front());
        steps.erase(steps.begin());
        next();
        return true;
    }
    // Runs held steps until none is left; returns how many ran.
    int finishFrames() {
        int ran = 0;
        while (advance()) ++ran;
        return ran;
    }
    // With holdBoxes: closes the oldest box held (yes answers a question); false when none is.
    bool closeBox(bool yes = true) {
        if (boxes.empty()) return false;
        auto answered = std::move(boxes.front());
        boxes.erase(boxes.begin());
        std::erase(questionBoxes, std::size_t{0});
        for (std::size_t& q : questionBoxes) --q;
        answered(yes);
        return true;
    }

    // Calls of one kind, in order.
    std::vector<Call> callsTo(const std::string& what) const {
        std::vector<Call> r;
        for (const auto& c : log)
            if (c.what == what) r.push_back(c);
        return r;
    }
    void forget() {
        log.clear();
        messages.clear();
        questions.clear();
        ownMoves.clear();
    }

    std::vector<Call> log;
    std::vector<std::string> messages, questions;
    std::vector<int> ownMoves;
    std::string turnLabel = "Turno : Rosso";
    bool answer = true;
    // The widest and the tallest board a Grid supports.
    static constexpr int kMostColumns = Grid::kBits / (Grid::kMinSide + 1);
    static constexpr int kMostRows = Grid::kBits / Grid::kMinSide - 1;
    BoardSize board = kWindowBoard;
    std::array<std::array<int, kMostRows>, kMostColumns> shown{};

    bool holdFrames = false;
    int cancels = 0;
    bool holdBoxes = false;
    std::vector<std::size_t> questionBoxes;  // where the questions stand among boxes
    std::vector<std::function<void()>> steps;
    std::vector<std::function<void(bool)>> boxes;

    std::function<void()> onRefresh;
    std::function<void(int)> onWait;
    std::function<void(const std::string&)> onMessage;
    std::function<void(const std::string&)> onQuestion;  // while the question is open

private:
    bool inside(int x, int y) const {
        return x >= 0 && x < board.width && y >= 0 && y < board.height;
    }
};

// A computer opponent that answers when the test says so.
class RecordingOpponent : public ComputerOpponent {
public:
    struct Request {
        Grid board;
        Byte colour;
        Answer answer;
    };

    void start(const Grid& board, Byte colour, Answer answer) override {
        requests.push_back({board, colour, std::move(answer)});
    }
    void abandon() override { ++abandoned; }

    // The answer to request i (the latest by default), as it would arrive.
    void answer(int column, int i = -1) {
        const auto k = static_cast<std::size_t>(i < 0 ? int(requests.size()) - 1 : i);
        requests.at(k).answer(column);
    }

    std::vector<Request> requests;
    int abandoned = 0;
};

// 100 moves, alternating from the first mover, that fill the window's 10 x 10 board without
// a line of four for either colour (cell colours (x / 2 + row from the bottom) % 2): a drawn
// game.
inline constexpr const char* kDrawnGame =
    "2000000000011111111112222222223333333333644444444445555555555666666666"
    "777777777888888888899999999997";

// A board's size as a test's name, "7x6", for the suites run on several sizes.
inline std::string boardName(BoardSize board) {
    return std::to_string(board.width) + "x" + std::to_string(board.height);
}
struct BoardNamer {
    template <class Param>
    std::string operator()(const Param& tested) const {
        return boardName(tested.param);
    }
};

// Plays a string of column digits into a board, alternating red and yellow from `first`.
// Returns how many tokens were placed, so a fixture that hits a full column shows.
inline int play(Grid& g, const std::string& moves, Byte first = kRed) {
    int played = 0;
    Byte c = first;
    for (char ch : moves) {
        const int x = ch - '0';
        if (x < 0 || x >= g.width() || !g.isColumnOpen(x)) break;
        int y = g.height() - 1;
        while (g(x, y) != kEmpty) --y;
        g.set(x, y, c);
        c = c == kRed ? kYellow : kRed;
        ++played;
    }
    return played;
}

// Puts tokens of one colour at the listed cells.
inline void put(Grid& g, Byte c, std::initializer_list<std::pair<int, int>> cells) {
    for (auto [x, y] : cells) g.set(x, y, c);
}

// The same on a game's board, the side to move unchanged.
inline int play(Game& game, const std::string& moves, Byte first = kRed) {
    Grid g = game.grid;
    const int played = play(g, moves, first);
    game.setPosition(g, game.sideToMove);
    return played;
}
inline void put(Game& game, Byte c, std::initializer_list<std::pair<int, int>> cells) {
    Grid g = game.grid;
    put(g, c, cells);
    game.setPosition(g, game.sideToMove);
}

// A seat a test gives the game: the opponent over the network, or a player of a watched
// match, with the name (and the absence) the test sets.
class TestSeat final : public Seat {
public:
    TestSeat(Kind kind, std::string name) : seatKind(kind), seatName(std::move(name)) {}
    Kind kind() const override { return seatKind; }
    std::string name() const override { return seatName; }
    std::string absence() const override { return away; }
    Kind seatKind;
    std::string seatName;
    std::string away;
};

// A new seat for the test's run, which the game may keep as long as it likes.
inline TestSeat& testSeat(Seat::Kind kind, std::string name = {}) {
    static std::deque<TestSeat> seats;
    return seats.emplace_back(kind, std::move(name));
}
inline TestSeat& opponentSeat(std::string name) {
    return testSeat(Seat::Kind::Network, std::move(name));
}
// Watching the match of first (who admitted this program) and second (empty: not named).
inline void watchMatchOf(Game& game, std::string first = {}, std::string second = {}) {
    game.watchRequested(testSeat(Seat::Kind::Watched, std::move(first)),
                        testSeat(Seat::Kind::Watched, std::move(second)));
}

}  // namespace tq4::test
