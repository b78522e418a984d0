// What arrives while a real modal box is open is handled as soon as the box is closed, in
// arrival order, with the program's own QtWaiter and QMessageBox over a real server.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <optional>

#include "Giocatore.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

// Answers the real boxes of the process from a timer, which keeps firing inside their own
// event loops. For each box the rule returns the button to press, or nothing to leave the
// box open for now; the rule may run event loops itself (it is not called again meanwhile).
class BoxAnswerer {
public:
    using Rule = std::function<std::optional<QMessageBox::StandardButton>(const QString& text)>;

    explicit BoxAnswerer(Rule rule) : rule_(std::move(rule)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { look(); });
        timer_.start(5);
    }

    QStringList seen;  // the text of every box, once each time one opens

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || busy_) return;
        if (box != last_) {
            last_ = box;
            seen << box->text();
        }
        busy_ = true;
        const std::optional<QMessageBox::StandardButton> button = rule_(box->text());
        busy_ = false;
        if (button && QApplication::activeModalWidget() == box) box->button(*button)->click();
    }

    Rule rule_;
    QTimer timer_;
    QMessageBox* last_ = nullptr;
    bool busy_ = false;
};

class EventsAfterBox : public SuOgniServer {};

// Anna waits for Bruno's first move when a stranger's "Spettatore" opens a box on her
// screen. While it is open, Bruno moves and the stranger challenges her. Once she presses
// OK the move falls and the stranger gets his "No", in that order, without the server
// having to send anything more.
TEST_P(EventsAfterBox, MoveAndRequestQueuedBehindABoxRunWhenItCloses) {
    Giocatore anna(server->port(), QStringLiteral("Anna"), 1, /*veri=*/true);
    Giocatore bruno(server->port(), QStringLiteral("Bruno"), 2);
    RawIrcClient sandro(server->host(), server->port());
    ASSERT_TRUE(sandro.connectToServer());
    sandro.sendRegistration("Sandro");
    ASSERT_TRUE(connetti_tutti({&anna, &bruno}));
    ASSERT_TRUE(sandro.waitUntilReady());

    constexpr int colonna = 3;
    const QString spettatore = QStringLiteral("Sandro partecipa alla partita come spettatore");
    std::string canale;
    bool fatto_col_box_aperto = false;
    std::optional<bool> mossa_prima_del_no;
    bool sfida_letta = false;
    QObject::connect(
        &anna.p().client, &irc::IrcClient::lineReceived, &anna.p().client,
        [&](const QByteArray& riga) { sfida_letta |= riga.endsWith("PRIVMSG Anna :Sfida"); });
    QObject::connect(
        &anna.p().client, &irc::IrcClient::lineSent, &anna.p().client, [&](const QByteArray& riga) {
            if (riga == "PRIVMSG Sandro :No")
                mossa_prima_del_no = anna.partita().griglia(colonna, righe - 1) == giallo;
        });

    BoxAnswerer risposte([&](const QString& testo) -> std::optional<QMessageBox::StandardButton> {
        if (testo.contains(QStringLiteral("vuole sfidarti"))) return QMessageBox::Yes;
        if (testo != spettatore) return QMessageBox::Ok;
        if (!fatto_col_box_aperto) {
            fatto_col_box_aperto = true;
            bruno.clicca(colonna);
            const QByteArray mossa =
                "PRIVMSG " + QByteArray::fromStdString(canale) + " :" + QByteArray::number(colonna);
            EXPECT_TRUE(sandro.waitFor([&](const QByteArray& l) { return l.endsWith(mossa); }));
            sandro.send("PRIVMSG Anna :Sfida");
            sandro.send("PING :dopo-la-sfida");
            EXPECT_TRUE(sandro.waitFor([](const QByteArray& l) {
                return l.contains("PONG") && l.contains("dopo-la-sfida");
            }));
            // Both lines have reached Anna's side of the connection (read or still buffered)
            // before the box goes.
            auto* presa = anna.p().client.findChild<QTcpSocket*>();
            EXPECT_TRUE(aspetta(
                [&] { return sfida_letta || (presa != nullptr && presa->bytesAvailable() > 0); }));
        }
        return QMessageBox::Ok;
    });

    bruno.mondo.messaggi.clear();
    bruno.sfida(anna.nick());
    ASSERT_TRUE(bruno.aspetta_messaggio("L'avversario ha accettato la sfida"));
    canale = bruno.partita().canalepartita;
    ASSERT_TRUE(su_canale(anna, canale));
    ASSERT_TRUE(su_canale(bruno, canale));
    ASSERT_TRUE(aspetta([&] { return anna.partita().attesa && !bruno.partita().attesa; }));
    sandro.send("JOIN " + QByteArray::fromStdString(canale));
    ASSERT_TRUE(sandro.waitForCommand("JOIN"));

    sandro.send("PRIVMSG Anna :Spettatore");
    ASSERT_TRUE(aspetta([&] { return fatto_col_box_aperto; }));
    // A fall of ten rows takes about a second with the real waits; the limit is far above.
    EXPECT_TRUE(aspetta([&] { return mossa_prima_del_no.has_value(); }, 5000))
        << "the move and the challenge waited for another line from the server";
    EXPECT_TRUE(mossa_prima_del_no.value_or(false))
        << "the stranger was answered before the move fell";
    EXPECT_TRUE(aspetta([&] { return !anna.partita().mossa_in_corso(); }));
    EXPECT_EQ(anna.partita().griglia(colonna, righe - 1), giallo);
    EXPECT_FALSE(anna.partita().attesa);
    EXPECT_TRUE(
        sandro.waitFor([](const QByteArray& l) { return l.endsWith("PRIVMSG Sandro :No"); }));
    EXPECT_EQ(risposte.seen.count(spettatore), 1);
}

INSTANTIATE_TEST_SUITE_P(Server, EventsAfterBox, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         nome_server);

}  // namespace
}  // namespace tq4::test
