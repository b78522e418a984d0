// Corners of the match protocol, on a real ngircd.

#include <gtest/gtest.h>
#include <QPlainTextEdit>

#include "Giocatore.h"

namespace tq4::test {
namespace {

class Casi : public ::testing::Test {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(IrcServerProcess::Kind::Ngircd)) GTEST_SKIP();
        server = IrcServerProcess::start(IrcServerProcess::Kind::Ngircd);
        ASSERT_NE(server, nullptr);
    }
    std::unique_ptr<Giocatore> nuovo(const char* nick, std::uint32_t seme) {
        auto g = std::make_unique<Giocatore>(server->port(), QString::fromLatin1(nick), seme);
        EXPECT_TRUE(g->connetti());
        return g;
    }
    std::unique_ptr<IrcServerProcess> server;
};

// The waiting list holds 25 names: one more asker is told "Iniziata" and not stored.
TEST_F(Casi, AFullWaitingListAnswersButStoresNoMore) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2);
    ASSERT_TRUE(inizia(*a, *b));
    ASSERT_TRUE(gioca(*a, *b, 0));

    std::vector<std::unique_ptr<RawIrcClient>> folla;
    for (int i = 0; i < 26; ++i) {
        folla.push_back(std::make_unique<RawIrcClient>(server->host(), server->port()));
        ASSERT_TRUE(folla.back()->connectToServer());
        ASSERT_TRUE(folla.back()->registerAs("Spett" + QByteArray::number(i)));
        folla.back()->send("PRIVMSG Anna :Spettatore");
    }
    for (auto& s : folla)
        ASSERT_TRUE(s->waitFor([](const QByteArray& l) { return l.endsWith(":Iniziata"); }))
            << s->nick().toStdString();
    EXPECT_EQ(a->partita().nspettatori, max_spettatori);
    EXPECT_EQ(a->partita().spettatori.back(), "Spett24");
}

// Asked to be watched with no game channel yet, a member shows the notice and sends
// nothing: no empty text goes out, and the asker keeps waiting.
TEST_F(Casi, AWatchRequestWithNothingToWatchSendsNothing) {
    auto a = nuovo("Anna", 1), s = nuovo("Sara", 3);
    s->guarda(a->nick());
    ASSERT_TRUE(a->aspetta_messaggio("Sara partecipa alla partita come spettatore"));
    EXPECT_TRUE(s->partita().modospettatore);
    EXPECT_TRUE(s->partita().attesa);
    EXPECT_TRUE(s->partita().canalepartita.empty());
}

// A watcher who accepts a challenge leaves spectator mode and plays; a challenge sent to
// oneself comes back, is ignored, and leaves the challenger waiting for an answer.
TEST_F(Casi, AWatcherCanBeChallengedAndASelfChallengeIsIgnored) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2);
    b->guarda(a->nick());
    ASSERT_TRUE(a->aspetta_messaggio("Bruno partecipa alla partita come spettatore"));
    ASSERT_TRUE(b->partita().modospettatore);
    ASSERT_TRUE(inizia(*a, *b));
    EXPECT_FALSE(b->partita().modospettatore);
    ASSERT_TRUE(gioca(*a, *b, 2));
    ASSERT_TRUE(gioca(*b, *a, 3));

    auto c = nuovo("Carla", 3);
    c->sfida(c->nick());
    ASSERT_TRUE(aspetta([&] { return c->partita().nomeavversario == "Carla"; }, attesa_massima_ms));
    c->mondo.risposta = true;
    // Its own "Sfida" comes back and must not be asked. A marker it sends itself next comes
    // back after it on the same connection: once that has been handled, so has the "Sfida".
    bool marker_back = false;
    QObject scope;
    QObject::connect(&c->p().client, &irc::IrcClient::privateMessage, &scope,
                     [&](const QString&, const QString& text) {
                         if (text == QLatin1String("marker")) marker_back = true;
                     });
    c->p().client.sendMessage(c->nick(), QStringLiteral("marker"));
    ASSERT_TRUE(aspetta([&] { return marker_back; }));
    EXPECT_TRUE(c->mondo.domande.empty());
    EXPECT_TRUE(c->partita().partitainiziata);
}

// A new challenge during a match leaves the old opponent unaware; his moves are ignored.
TEST_F(Casi, ANewChallengeAbandonsTheOldOpponentSilently) {
    auto a = nuovo("Anna", 1), b = nuovo("Bruno", 2), c = nuovo("Carla", 3);
    ASSERT_TRUE(inizia(*a, *b));
    ASSERT_TRUE(gioca(*a, *b, 0));
    ASSERT_TRUE(inizia(*a, *c));
    EXPECT_EQ(b->partita().nomeavversario, "Anna") << "nothing tells him";
    b->clicca(5);
    // A lobby line Bruno sends after his move reaches Anna after it.
    b->p().client.sendMessage(QString::fromLatin1(canale_lobby), QStringLiteral("dopo"));
    ASSERT_TRUE(aspetta(
        [&] { return a->p().Form1.Memo2->toPlainText().endsWith(QStringLiteral("<Bruno>dopo")); },
        attesa_massima_ms));
    EXPECT_EQ(a->partita().griglia, Griglia{});
    ASSERT_TRUE(gioca(*a, *c, 7));
}

}  // namespace
}  // namespace tq4::test
