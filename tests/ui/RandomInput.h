#pragma once

// Random input to the main window, the way an impatient player gives it: clicks of every
// mouse button at any pixel of the board, keys, Escape and the menu buttons, at random
// moments, also while tokens fall, lines flash and the computer replies. The window runs
// the real frame timer; the events come from a timer, so they also arrive between frames.
// After every event the run checks what must always hold, and keeps the first fault found
// with the events that led to it.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "MainWindow.h"

namespace tq4::test {

// The program's frame timer with its times divided: events still arrive between the
// frames, but many more moves end within a run's few seconds.
class ScaledFrames : public FrameTimer {
public:
    explicit ScaledFrames(int divisor) : divisor_(divisor) {}
    void after(int ms, std::function<void()> next) override {
        real_.after(ms / divisor_, std::move(next));
    }
    void cancel() override { real_.cancel(); }

private:
    QtFrameTimer real_;
    int divisor_;
};

class RandomInput {
public:
    // Drives form with `events` events drawn from seed. The form must be shown.
    RandomInput(MainWindow& form, std::uint32_t seed, int events)
        : form_(form), rng_(seed), left_(events) {
        repaint_ = form_.canvas.onChange;
        form_.canvas.onChange = [this](const QRect& area) {
            if (repaint_) repaint_(area);
            watchBoard();
        };
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { step(); });
        timer_.start(0);
    }

    ~RandomInput() { form_.canvas.onChange = repaint_; }
    RandomInput(const RandomInput&) = delete;
    RandomInput& operator=(const RandomInput&) = delete;

    bool done() const { return left_ <= 0 && !form_.game.busy(); }
    // Empty while every check held; else the first fault and the events before it.
    const std::string& fault() const { return fault_; }
    int moves() const { return moves_; }
    int games() const { return games_; }

private:
    static Byte other(Byte c) { return c == kRed ? kYellow : kRed; }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void note(const std::string& what) {
        events_.push_back(what);
        if (events_.size() > 40) events_.pop_front();
    }

    void fail(const std::string& why) {
        if (!fault_.empty()) return;
        std::ostringstream s;
        s << why << "\nboard (top row first):\n";
        for (int y = 0; y < kWindowBoard.height; ++y) {
            for (int x = 0; x < kWindowBoard.width; ++x) {
                const Byte c = form_.game.grid(x, y);
                s << (c == kRed ? 'R' : c == kYellow ? 'Y' : '.');
            }
            s << '\n';
        }
        s << "label: " << form_.turnText->text().toStdString() << "\nlast events:";
        for (const auto& e : events_) s << "\n  " << e;
        fault_ = s.str();
    }

    bool menuShown() const { return !form_.menu->isHidden(); }

    // The colour the turn label names, or kEmpty when it names none.
    Byte labelColour() const {
        const QString t = form_.turnText->text();
        if (t.contains(QStringLiteral("Rosso"))) return kRed;
        if (t.contains(QStringLiteral("Giallo"))) return kYellow;
        return kEmpty;
    }

    // Every change of the picture: a token stored since the last look must be the only new
    // one, of the other colour than the one before it in this game; an empty board is a
    // new game.
    void watchBoard() {
        const Grid& g = form_.game.grid;
        int added = 0;
        Byte colour = kEmpty;
        bool empty = true;
        for (int x = 0; x < kWindowBoard.width; ++x)
            for (int y = 0; y < kWindowBoard.height; ++y) {
                const Byte now = g(x, y);
                if (now != kEmpty) empty = false;
                if (now == seen_(x, y)) continue;
                if (seen_(x, y) != kEmpty && now != kEmpty) fail("a token changed colour");
                if (now != kEmpty) {
                    ++added;
                    colour = now;
                }
            }
        if (empty) {
            if (last_ != kEmpty || seen_ != Grid{}) ++games_;
            last_ = kEmpty;
            lastByPlayer_ = false;
        } else if (added > 1) {
            fail("two tokens stored at once");
        } else if (added == 1) {
            ++moves_;
            if (colour == last_) fail("the same side moved twice in a row");
            // Against the computer the first token of a click is the player's; two of his in
            // a row mean the computer did not answer (whenever its answer comes).
            const bool players = clicked_;
            clicked_ = false;
            if (form_.game.computerPlays() && players && lastByPlayer_)
                fail("the player moved twice in a row: the computer did not answer");
            lastByPlayer_ = players;
            if (expected_ != kEmpty && colour != expected_)
                fail("the click dropped the colour the turn label did not name");
            expected_ = kEmpty;
            last_ = colour;
        }
        seen_ = g;
    }

    void check() {
        const Grid& g = form_.game.grid;
        std::array<int, 2> count{};
        for (int x = 0; x < kWindowBoard.width; ++x) {
            bool hole = false;
            for (int y = kWindowBoard.height - 1; y >= 0; --y) {
                const Byte c = g(x, y);
                if (c == kEmpty) {
                    hole = true;
                } else {
                    if (hole) fail("a token floats over an empty cell");
                    ++count[c];
                }
            }
        }
        if (std::abs(count[kRed] - count[kYellow]) > 1) fail("the colours' counts differ by two");
        // Once a move has ended the label names the side to move: the other one than the
        // last token's. An empty board says nothing (see clickBoard()).
        if (!menuShown() && !form_.game.busy() && last_ != kEmpty && labelColour() != other(last_))
            fail("the turn label does not name the side to move");
    }

    void clickBoard() {
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
        const Qt::MouseButton b = buttons[below(3)];
        const QPoint at(below(form_.board->width()), below(form_.board->height()));
        std::ostringstream s;
        s << "click " << int(b) << " at " << at.x() << "," << at.y();
        note(s.str());
        // A click that starts a move must drop the colour the label names, the first move of
        // a game included: every new game writes the label.
        if (!menuShown() && !form_.game.busy() && !form_.game.computerThinking())
            expected_ = labelColour();
        const bool starts = !menuShown() && !form_.game.busy();
        if (starts) clicked_ = true;
        QTest::mouseClick(form_.board, b, {}, at);
        if (starts) clicked_ = false;
        if (!form_.game.busy()) expected_ = kEmpty;
    }

    void pressKey() {
        static constexpr Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Escape,
                                           Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Down,
                                           Qt::Key_Return, Qt::Key_Space,  Qt::Key_0,
                                           Qt::Key_5,      Qt::Key_9};
        const Qt::Key k = keys[below(int(std::size(keys)))];
        note("key " + QKeySequence(k).toString().toStdString());
        QTest::keyClick(&form_, k);
    }

    // A visible menu button; then, at times, a burst of clicks at once, as a player eager
    // to start gives them.
    void pressMenu() {
        std::vector<QPushButton*> visible;
        for (QPushButton* b :
             {form_.playComputerButton, form_.twoPlayersButton, form_.backToGameButton})
            if (b->isVisible()) visible.push_back(b);
        if (visible.empty()) return;
        QPushButton* b = visible[below(int(visible.size()))];
        note("button " + b->text().toStdString());
        QTest::mouseClick(b, Qt::LeftButton);
        if (below(2) == 0)
            for (int k = below(5) + 1; k > 0; --k) clickBoard();
    }

    void step() {
        if (left_ <= 0) return;
        --left_;
        check();
        // The next event is due whatever this one starts: it comes between a fall's frames.
        timer_.start(below(3));
        const int r = below(100);
        if (r < 60) {
            clickBoard();
        } else if (r < 68) {
            for (int k = below(6) + 2; k > 0; --k) clickBoard();
        } else if (r < 85) {
            pressKey();
        } else {
            pressMenu();
        }
        check();
    }

    MainWindow& form_;
    std::function<void(const QRect&)> repaint_;
    std::mt19937 rng_;
    int left_;
    QTimer timer_;
    Grid seen_;
    Byte last_ = kEmpty;      // the colour of the last token of this game
    Byte expected_ = kEmpty;  // the colour the click under way must drop, if any
    bool clicked_ = false;    // a click that may start a move is under way, nothing stored yet
    bool lastByPlayer_ = false;
    int moves_ = 0;
    int games_ = 0;
    std::deque<std::string> events_;
    std::string fault_;
};

}  // namespace tq4::test
