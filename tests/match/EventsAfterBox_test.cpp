// What arrives while a real window-modal box or a piece of news is open is handled as soon as
// it is closed, in arrival order, with the program's own boxes, news banner and frame timer
// over a real server.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <optional>

#include "NewsBanner.h"
#include "Player.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

// Answers the real boxes of the process, and the news of window's banner, from a timer, which
// keeps firing inside their own event loops. For each the rule returns the button to press
// (for news any button presses its first action), or nothing to leave it open for now; the
// rule may run event loops itself (it is not called again meanwhile).
class BoxAnswerer {
public:
    using Rule = std::function<std::optional<QMessageBox::StandardButton>(const QString& text)>;

    BoxAnswerer(const NewsBanner& banner, Rule rule) : banner_(banner), rule_(std::move(rule)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { look(); });
        timer_.start(5);
    }

    QStringList seen;  // the text of every box, once each time one opens

private:
    void look() {
        if (busy_) return;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr && banner_.telling()) {
            const QString text = banner_.text();
            if (text != lastNews_) seen << text;
            lastNews_ = text;
            busy_ = true;
            const bool press = rule_(text).has_value();
            busy_ = false;
            if (press && banner_.telling() && banner_.text() == text) {
                lastNews_.clear();
                banner_.actionButtons.front()->click();
            }
            return;
        }
        if (box == nullptr) return;
        if (box != last_) {
            last_ = box;
            seen << box->text();
        }
        busy_ = true;
        const std::optional<QMessageBox::StandardButton> button = rule_(box->text());
        busy_ = false;
        if (button && QApplication::activeModalWidget() == box) box->button(*button)->click();
    }

    const NewsBanner& banner_;
    Rule rule_;
    QTimer timer_;
    QString lastNews_;
    QMessageBox* last_ = nullptr;
    bool busy_ = false;
};

class EventsAfterBox : public OnEachServer {};

// Anna waits for Bruno's first move when a stranger's "Spettatore" is told on her screen.
// While it is shown, Bruno moves and the stranger challenges her. Once she presses
// OK the move falls and the stranger gets his "No", in that order, without the server
// having to send anything more.
TEST_P(EventsAfterBox, MoveAndRequestQueuedBehindABoxRunWhenItCloses) {
    Player anna(server->port(), QStringLiteral("Anna"), 1, /*realOnes=*/true);
    Player bruno(server->port(), QStringLiteral("Bruno"), 2);
    RawIrcClient sandro(server->host(), server->port());
    ASSERT_TRUE(sandro.connectToServer());
    sandro.sendRegistration("Sandro");
    ASSERT_TRUE(connectAll({&anna, &bruno}));
    ASSERT_TRUE(sandro.waitUntilReady());
    // The order of events behind a box is the point here, not the pacing of answers: the
    // clock of Anna's answers jumps a minute at every look, so no answer falls in a window.
    qint64 answerClock = 0;
    anna.p().ircSide().client.setAnswerClock([&] { return answerClock += 60000; });

    constexpr int column = 3;
    const QString spectator = QStringLiteral("Sandro partecipa alla partita come spettatore");
    std::string channel;
    bool doneWithTheBoxOpen = false;
    std::optional<bool> moveBeforeTheNo;
    bool challengeRead = false;
    QObject::connect(
        &anna.p().ircSide().client, &irc::IrcClient::lineReceived, &anna.p().ircSide().client,
        [&](const QByteArray& row) { challengeRead |= row.endsWith("PRIVMSG Anna :Sfida"); });
    QObject::connect(&anna.p().ircSide().client, &irc::IrcClient::lineSent,
                     &anna.p().ircSide().client, [&](const QByteArray& row) {
                         if (row == "PRIVMSG Sandro :No")
                             moveBeforeTheNo =
                                 anna.game().grid(column, kWindowBoard.height - 1) == kYellow;
                     });

    BoxAnswerer answers(
        *anna.p().mainWindow.newsBanner,
        [&](const QString& text) -> std::optional<QMessageBox::StandardButton> {
            if (text.contains(QStringLiteral("vuole sfidarti"))) return QMessageBox::Yes;
            if (text != spectator) return QMessageBox::Ok;
            if (!doneWithTheBoxOpen) {
                doneWithTheBoxOpen = true;
                bruno.click(column);
                const QByteArray guard = "PRIVMSG " + QByteArray::fromStdString(channel) + " :" +
                                         QByteArray::number(column);
                EXPECT_TRUE(sandro.waitFor([&](const QByteArray& l) { return l.endsWith(guard); }));
                sandro.send("PRIVMSG Anna :Sfida");
                sandro.send("PING :dopo-la-sfida");
                EXPECT_TRUE(sandro.waitFor([](const QByteArray& l) {
                    return l.contains("PONG") && l.contains("dopo-la-sfida");
                }));
                // Both lines have reached Anna's side of the connection (read or still buffered)
                // before the box goes.
                auto* socket = anna.p().ircSide().client.findChild<QTcpSocket*>();
                EXPECT_TRUE(waitUntil([&] {
                    return challengeRead || (socket != nullptr && socket->bytesAvailable() > 0);
                }));
            }
            return QMessageBox::Ok;
        });

    bruno.world.messages.clear();
    bruno.challenge(anna.nick());
    ASSERT_TRUE(bruno.waitForMessage("L'avversario ha accettato la sfida"));
    channel = bruno.gameChannel();
    ASSERT_TRUE(isOnChannel(anna, channel));
    ASSERT_TRUE(isOnChannel(bruno, channel));
    ASSERT_TRUE(waitUntil(
        [&] { return anna.game().awaitingOpponent() && !bruno.game().awaitingOpponent(); }));
    sandro.send("JOIN " + QByteArray::fromStdString(channel));
    ASSERT_TRUE(sandro.waitForCommand("JOIN"));

    sandro.send("PRIVMSG Anna :Spettatore");
    ASSERT_TRUE(waitUntil([&] { return doneWithTheBoxOpen; }));
    // A fall of ten rows takes about a second with the real waits; the limit is far above.
    EXPECT_TRUE(waitUntil([&] { return moveBeforeTheNo.has_value(); }, 5000))
        << "the move and the challenge waited for another line from the server";
    EXPECT_TRUE(moveBeforeTheNo.value_or(false))
        << "the stranger was answered before the move fell";
    EXPECT_TRUE(waitUntil([&] { return !anna.game().busy(); }));
    EXPECT_EQ(anna.game().grid(column, kWindowBoard.height - 1), kYellow);
    EXPECT_FALSE(anna.game().awaitingOpponent());
    EXPECT_TRUE(
        sandro.waitFor([](const QByteArray& l) { return l.endsWith("PRIVMSG Sandro :No"); }));
    EXPECT_EQ(answers.seen.count(spectator), 1);
}

INSTANTIATE_TEST_SUITE_P(Server, EventsAfterBox, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         serverName);

}  // namespace
}  // namespace tq4::test
