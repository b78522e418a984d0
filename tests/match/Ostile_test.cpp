// A hostile member and a multi-server network: the match protocol over real servers.

#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "Giocatore.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

// What chi sent has been handled by g once g shows chi's marker line in its chat log.
bool ha_letto(Giocatore& g, const QString& chi, const QString& segno) {
    return aspetta([&] {
        return g.p().Form1.Memo2->toPlainText().contains(QStringLiteral("<%1>%2").arg(chi, segno));
    });
}

class Ostile : public SuOgniServer {};

// Nothing a third member sends, and no malformed text from the opponent, changes a board;
// the match goes on.
TEST_P(Ostile, StrangersAndMalformedMovesChangeNothing) {
    Giocatore a(server->port(), QStringLiteral("Anna"), 1), b(server->port(), QStringLiteral("Bruno"), 2),
        s(server->port(), QStringLiteral("Sara"), 3);
    RawIrcClient m(server->host(), server->port());
    ASSERT_TRUE(m.connectToServer());
    m.sendRegistration("Mallory");
    ASSERT_TRUE(connetti_tutti({&a, &b, &s}));
    ASSERT_TRUE(m.waitUntilReady());
    m.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(inizia(a, b));
    const std::string canale = a.partita().canalepartita;
    s.guarda(a.nick());
    ASSERT_TRUE(su_canale(s, canale));
    m.send("JOIN " + QByteArray::fromStdString(canale));
    ASSERT_TRUE(gioca(a, b, 0, {{&s, &a}}));
    ASSERT_TRUE(gioca(b, a, 1, {{&s, &a}}));

    const Griglia ga = a.partita().griglia, gb = b.partita().griglia, gs = s.partita().griglia;
    for (Giocatore* g : {&a, &b, &s}) g->mondo.dimentica();
    const QByteArray lungo(400, '7');
    const QList<QByteArray> testi{"3", "Si", "No", "Esco", "Sfida", "#TB4S12345", "#TB4S1 JOIN #x",
                                  "#TB4Sabc", "10", "x", " 3", lungo};
    for (const char* chi : {"Anna", "Bruno", "Sara"})
        for (const QByteArray& t : testi)
            if (t != "Sfida") m.send("PRIVMSG " + QByteArray(chi) + " :" + t);
    for (const QByteArray& t : {QByteArray("5"), QByteArray("6"), QByteArray("x"), lungo})
        m.send("PRIVMSG " + QByteArray::fromStdString(canale) + " :" + t);
    m.send("PRIVMSG #TarvoBrelo4 :fine");
    for (Giocatore* g : {&a, &b, &s}) ASSERT_TRUE(ha_letto(*g, QStringLiteral("Mallory"), QStringLiteral("fine")));

    // The opponent's own malformed moves, and a move out of turn: Anna is to move.
    for (const char* t : {"10", "x", "-1", "00", "9 ", "\xc2\xb3", "7"})
        b.p().client.sendMessage(QStringLiteral("Anna"), QString::fromUtf8(t));
    b.p().client.sendMessage(QStringLiteral("Anna"), QString(400, u'4'));
    b.p().client.sendMessage(QString::fromStdString(canale), QStringLiteral("8"));
    // Bruno's own lobby line comes after them on his connection.
    b.p().client.sendMessage(QString::fromLatin1(canale_lobby), QStringLiteral("fine2"));
    for (Giocatore* g : {&a, &s}) ASSERT_TRUE(ha_letto(*g, QStringLiteral("Bruno"), QStringLiteral("fine2")));

    EXPECT_EQ(a.partita().griglia, ga);
    EXPECT_EQ(b.partita().griglia, gb);
    EXPECT_EQ(s.partita().griglia, gs);
    EXPECT_EQ(a.partita().nomeavversario, "Bruno");
    EXPECT_EQ(b.partita().nomeavversario, "Anna");
    EXPECT_EQ(a.partita().canalepartita, canale);
    EXPECT_EQ(s.partita().canalepartita, canale);
    EXPECT_TRUE(a.mondo.domande.empty());
    EXPECT_EQ(a.mondo.messaggi, std::vector<std::string>{});
    EXPECT_EQ(b.mondo.messaggi, std::vector<std::string>{});
    EXPECT_EQ(s.mondo.messaggi, std::vector<std::string>{});

    // The match goes on, and the spectator still follows it.
    ASSERT_TRUE(gioca(a, b, 0, {{&s, &a}}));
    ASSERT_TRUE(gioca(b, a, 1, {{&s, &a}}));
}

INSTANTIATE_TEST_SUITE_P(Server, Ostile, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         nome_server);

// On a network of two linked servers, a player on each plays a whole game and a spectator
// on either watches it.
TEST(DueServer, AGameAcrossTwoLinkedServersWithASpectator) {
    if (!IrcServerProcess::available(Kind::Ngircd)) GTEST_SKIP() << "ngircd not installed";
    auto rete = LinkedNgircdPair::start();
    ASSERT_NE(rete, nullptr);
    Giocatore a(rete->port(0), QStringLiteral("Anna"), 1), b(rete->port(1), QStringLiteral("Bruno"), 2),
        s(rete->port(1), QStringLiteral("Sara"), 3), t(rete->port(0), QStringLiteral("Tito"), 4);
    ASSERT_TRUE(connetti_tutti({&a, &b, &s, &t}));
    ASSERT_TRUE(inizia(a, b));
    s.guarda(a.nick());
    ASSERT_TRUE(su_canale(s, a.partita().canalepartita));
    t.guarda(b.nick());
    ASSERT_TRUE(su_canale(t, a.partita().canalepartita));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(gioca(a, b, 0, {{&s, &a}}));
        ASSERT_TRUE(gioca(b, a, 1, {{&t, &a}}));
    }
    ASSERT_TRUE(gioca(a, b, 0, {{&s, &a}}));
    EXPECT_TRUE(a.ha_messaggio("Hai vinto"));
    EXPECT_TRUE(b.aspetta_messaggio("Hai perso"));
    EXPECT_TRUE(s.aspetta_messaggio("Ha vinto il rosso"));
    EXPECT_TRUE(t.aspetta_messaggio("Ha vinto il rosso"));
}

}  // namespace
}  // namespace tq4::test
