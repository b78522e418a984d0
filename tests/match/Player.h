#pragma once

// A whole copy of the game (both windows, the IRC client and the IRC side) for tests that
// play over a real IRC server. Waits take no time and boxes answer at once, so several
// players run in one process and a test drives them with real clicks.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "IrcServers.h"
#include "Program.h"
#include "recorders.h"

namespace tq4::test {

inline constexpr int kMaxWaitMs = 10000;

// Runs the event loop until cond holds (true) or ms milliseconds have passed (false). Unlike
// QTest::qWaitFor it never sleeps between looks, so the sockets of every player in the
// process are read as soon as data arrives.
template <class Cond>
bool waitUntil(Cond cond, int ms = kMaxWaitMs) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        const qint64 remaining = ms - t.elapsed();
        if (remaining <= 0) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                        int(std::min<qint64>(remaining, 20)));
    }
    return true;
}

class Player {
public:
    // realOnes: the program's own frame timer and boxes (QtFrameTimer and QMessageBox)
    // instead of the recorder's; the test then answers the boxes itself.
    Player(quint16 port, const QString& nick, std::uint32_t seed, bool realOnes = false)
        : nick_(nick) {
        Program::Options o;
        o.irc.host = QStringLiteral("127.0.0.1");
        o.irc.port = port;
        o.irc.tls = false;  // the test servers listen in plain text
        if (!realOnes) {
            o.substitutes.frames = &world;
            o.substitutes.dialogs = &world;
        }
        o.seed = seed;
        // A settings file of its own: a test never counts its games in the user's.
        o.settingsPath = settingsDir.filePath(QStringLiteral("tarvoquinzo4.conf"));
        irc::ConnectionSettings c;
        c.floodBurst = 1000;  // the test servers do not throttle; neither need we
        o.connection = c;
        program = std::make_unique<Program>(o);
        program->mainWindow.soundButton->setChecked(false);  // silent, through the toggle
        program->ircSide().irc.timeFormat = QStringLiteral("HH:mm:ss");
        program->mainWindow.show();
    }

    Program& p() { return *program; }
    Game& game() { return program->game(); }
    // What the match side keeps: the game channel, whether a game of it is under way.
    std::string gameChannel() const {
        return program->ircSide().irc.match().gameChannel.toStdString();
    }
    bool gameUnderWay() const { return program->ircSide().irc.match().gameUnderWay; }
    const QString& nick() const { return nick_; }
    // The turn label of the main window.
    std::string turnLabel() const { return program->mainWindow.turnText->text().toStdString(); }

    // Types the nickname, presses "Connetti" and waits until the lobby is joined.
    bool goOnline() {
        p().mainWindow.nickEdit->setText(nick_);
        QTest::mouseClick(p().mainWindow.connectButton, Qt::LeftButton);
        return waitUntil(
            [&] {
                // "Stato: connesso", or "... come" the nickname the server took.
                return p().mainWindow.statusLabel->text().startsWith(
                           QLatin1String(kStatusConnected)) &&
                       p().ircSide().client.channel(QString::fromLatin1(kLobbyChannel)) != nullptr;
            },
            kMaxWaitMs);
    }

    // Waits until nick is a lobby member, refreshes the member list as the timer would and
    // selects nick in it.
    bool select(const QString& other) {
        const bool seen = waitUntil(
            [&] {
                const auto* lobby =
                    p().ircSide().client.channel(QString::fromLatin1(kLobbyChannel));
                return lobby != nullptr && lobby->members().contains(other);
            },
            kMaxWaitMs);
        if (!seen) return false;
        p().ircSide().irc.refreshMembers();
        const auto found = p().mainWindow.memberList->findItems(other, Qt::MatchExactly);
        if (found.isEmpty()) return false;
        p().mainWindow.memberList->setCurrentItem(found.front());
        return true;
    }

    void challenge(const QString& other) {
        ASSERT_TRUE(select(other))
            << nick_.toStdString() << " does not see " << other.toStdString();
        QTest::mouseClick(p().mainWindow.challengeButton, Qt::LeftButton);
    }
    void watch(const QString& other) {
        ASSERT_TRUE(select(other));
        QTest::mouseClick(p().mainWindow.watchButton, Qt::LeftButton);
    }
    void abandon() { QTest::mouseClick(p().mainWindow.abandonButton, Qt::LeftButton); }

    // A press on the board picture in the middle of a column.
    void click(int column) {
        const QRect cell = p().mainWindow.board->cellRect(column, 0);
        QTest::mouseClick(p().mainWindow.board, Qt::LeftButton, {}, QPoint(cell.center().x(), 300));
    }

    QString selectedPanelMember() const { return program->ircSide().panel.selectedMember(); }

    bool hasMessage(const std::string& text) const {
        return std::find(world.messages.begin(), world.messages.end(), text) !=
               world.messages.end();
    }
    bool waitForMessageStartingWith(const std::string& prefix) {
        return waitUntil([&] {
            for (const auto& m : world.messages)
                if (m.rfind(prefix, 0) == 0) return true;
            return false;
        });
    }
    bool waitForMessage(const std::string& text) {
        return waitUntil([&] { return hasMessage(text); }, kMaxWaitMs);
    }

    QTemporaryDir settingsDir;  // before the program, which writes into it until it goes
    RecordingWorld world;
    std::unique_ptr<Program> program;

private:
    QString nick_;
};

// A real server of the kind the test is instantiated with, started afresh for each test.
class OnEachServer : public ::testing::TestWithParam<IrcServerProcess::Kind> {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(GetParam())) GTEST_SKIP() << "server not installed";
        server = IrcServerProcess::start(GetParam());
        ASSERT_NE(server, nullptr);
    }
    std::unique_ptr<IrcServerProcess> server;
};

// Names the instances of a OnEachServer suite after the server.
inline std::string serverName(const ::testing::TestParamInfo<IrcServerProcess::Kind>& testCase) {
    return IrcServerProcess::name(testCase.param).toStdString();
}

// The same board seen from the other side: red and yellow swapped.
inline Grid swapColours(const Grid& g) {
    Grid r(g.size());
    for (int x = 0; x < g.width(); ++x)
        for (int y = 0; y < g.height(); ++y) {
            const Byte c = g(x, y);
            r.set(x, y, c == kRed ? kYellow : c == kYellow ? kRed : kEmpty);
        }
    return r;
}

// A raw member in the lobby, registered and joined; nullptr when that failed. A copy of the
// game that does not know a word answers nothing to it, which is what this one does.
inline std::unique_ptr<RawIrcClient> member(IrcServerProcess& server, const QByteArray& nick) {
    auto m = std::make_unique<RawIrcClient>(server.host(), server.port());
    if (!m->connectToServer() || !m->registerAs(nick)) return nullptr;
    m->send("JOIN #TarvoBrelo4 zd7");
    if (!m->waitForCommand("366")) return nullptr;
    return m;
}

// Connects every player (in parallel: InspIRCd holds each registration for a second).
inline bool connectAll(std::initializer_list<Player*> players) {
    for (Player* g : players) {
        g->p().mainWindow.nickEdit->setText(g->nick());
        QTest::mouseClick(g->p().mainWindow.connectButton, Qt::LeftButton);
    }
    for (Player* g : players)
        if (!g->goOnline()) return false;
    return true;
}

// True once g's lobby log shows a line `mark` from who: g has handled everything who sent
// before it (a marker line instead of a sleep).
inline bool hasRead(Player& g, const QString& who, const QString& mark) {
    return waitUntil([&] {
        return g.p().mainWindow.chatLogView->toPlainText().contains(
            QStringLiteral("<%1>%2").arg(who, mark));
    });
}

// True once g has joined the game channel channel and made it its own.
inline bool isOnChannel(Player& g, const std::string& channel) {
    return waitUntil(
        [&] {
            return g.gameChannel() == channel &&
                   g.p().ircSide().client.channel(QString::fromStdString(channel)) != nullptr;
        },
        kMaxWaitMs);
}

// Challenger a, challenged b who accepts; returns when both are on the game channel with
// their boards shown, a to move and b waiting.
inline bool startMatch(Player& a, Player& b) {
    b.world.answer = true;
    a.world.messages.clear();
    a.challenge(b.nick());
    const bool ready = waitUntil(
        [&] {
            return a.hasMessage("L'avversario ha accettato la sfida") && !a.gameUnderWay() &&
                   !a.game().awaitingOpponent() && b.game().awaitingOpponent();
        },
        kMaxWaitMs);
    return ready && isOnChannel(a, a.gameChannel()) && isOnChannel(b, a.gameChannel());
}

// who plays column; returns when the other player and every spectator have applied it.
// Each spectator is paired with the player whose board (colours included) it shows.
inline bool play(Player& who, Player& other, int column,
                 std::initializer_list<std::pair<Player*, Player*>> spectators = {}) {
    who.click(column);
    return waitUntil(
        [&] {
            if (other.game().grid != swapColours(who.game().grid)) return false;
            if (other.game().busy() || who.game().busy()) return false;
            for (auto [s, mirrored] : spectators)
                if (s->game().grid != mirrored->game().grid) return false;
            return true;
        },
        kMaxWaitMs);
}

}  // namespace tq4::test
