#pragma once

// Recorders that stand in for the outside world of a game: the board picture, the waits,
// the boxes, the turn label and the IRC sends. Waits take no time; boxes answer at once.

#include <array>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "interfaces.h"

namespace tq4::test {

// One call made on the outside world, in the order it happened.
struct Call {
    std::string
        what;  // "paintEmptyGrid", "disegna_gettoni", "cancella_gettone", "refresh", "wait", ...
    int x = 0, y = 0, value = 0;
    std::string text;

    Call(std::string c, int x_ = 0, int y_ = 0, int v = 0, std::string t = {})
        : what(std::move(c)), x(x_), y(y_), value(v), text(std::move(t)) {}
    bool operator==(const Call&) const = default;
    friend void PrintTo(const Call& c, std::ostream* os) {
        *os << c.what << "(" << c.x << "," << c.y << "," << c.value;
        if (!c.text.empty()) *os << ",\"" << c.text << "\"";
        *os << ")";
    }
};

// Keeps what each cell of the picture shows, so frames can be checked at every refresh.
class RecordingWorld : public BoardView,
                       public Waiter,
                       public Dialogs,
                       public TurnLabel,
                       public MessageSender {
public:
    static constexpr int kNoToken = -1;  // a cell showing no token

    void paintEmptyGrid() override {
        for (auto& column : shown) column.fill(kNoToken);
        log.emplace_back("paintEmptyGrid");
    }
    void disegna_gettoni(int x, int y, Byte c) override {
        if (inside(x, y)) shown[x][y] = c;
        log.emplace_back("disegna_gettoni", x, y, c);
    }
    void cancella_gettone(int x, int y) override {
        if (inside(x, y)) shown[x][y] = kNoToken;
        log.emplace_back("cancella_gettone", x, y);
    }
    void refresh() override {
        log.emplace_back("refresh");
        if (onRefresh) onRefresh();
    }
    void wait(int ms) override {
        log.emplace_back("wait", 0, 0, ms);
        if (onWait) onWait(ms);
    }
    void interrupt() override { log.emplace_back("interrupt"); }
    void message(const std::string& text) override {
        log.emplace_back("message", 0, 0, 0, text);
        messages.push_back(text);
        if (onMessage) onMessage(text);
    }
    bool ask(const std::string& text) override {
        log.emplace_back("ask", 0, 0, 0, text);
        questions.push_back(text);
        if (on_question) on_question(text);
        return answer;
    }
    void showTurn(const std::string& text) override {
        log.emplace_back("showTurn", 0, 0, 0, text);
        turnLabel = text;
    }
    void send(const std::string& recipient, const std::string& text) override {
        log.emplace_back("send", 0, 0, 0, recipient + " " + text);
        sent.emplace_back(recipient, text);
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
        sent.clear();
    }

    std::vector<Call> log;
    std::vector<std::string> messages, questions;
    std::vector<std::pair<std::string, std::string>> sent;
    std::string turnLabel = "Turno : Rosso";
    bool answer = true;
    std::array<std::array<int, kRows>, kColumns> shown{};

    std::function<void()> onRefresh;
    std::function<void(int)> onWait;
    std::function<void(const std::string&)> onMessage;
    std::function<void(const std::string&)> on_question;  // while the question is open

private:
    static bool inside(int x, int y) { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }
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

// 100 moves, alternating from the first mover, that fill the board without a line of four
// for either colour (cell colours (x / 2 + row from the bottom) % 2): a drawn game.
inline constexpr const char* drawn_game =
    "2000000000011111111112222222223333333333644444444445555555555666666666"
    "777777777888888888899999999997";

// Plays a string of column digits into a board, alternating red and yellow from `first`.
// Returns how many tokens were placed, so a fixture that hits a full column shows.
inline int play(Grid& g, const std::string& moves, Byte first = rosso) {
    int played = 0;
    Byte c = first;
    for (char ch : moves) {
        const int x = ch - '0';
        if (x < 0 || x >= kColumns || !g.isColumnOpen(x)) break;
        int y = kRows - 1;
        while (g(x, y) != vuoto) --y;
        g.set(x, y, c);
        c = c == rosso ? giallo : rosso;
        ++played;
    }
    return played;
}

// Puts tokens of one colour at the listed cells.
inline void put(Grid& g, Byte c, std::initializer_list<std::pair<int, int>> cells) {
    for (auto [x, y] : cells) g.set(x, y, c);
}

}  // namespace tq4::test
