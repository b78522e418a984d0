// The game's network over the IRC client: the texts a failed connect is told with, and the
// one budget of automatic answers it shares with the client. No sockets.

#include "IrcClientNetwork.h"

#include <gtest/gtest.h>

#include "CaseName.h"
#include "IrcClient.h"

namespace tq4::test {
namespace {

using irc::NicknameRefusal;
using irc::test::caseName;

struct NicknamesCase {
    const char* name;
    QList<NicknameRefusal> refused;
    int nickLength;
    const char* detail;
    const char* text;
};
TQ4_PRINT_CASE_NAME(NicknamesCase)

// Every nickname refused, each for its own reason: one refused for its length (ngircd) or
// cut by the server (ircd-hybrid) is not said to be in use.
const NicknamesCase nicknamesCases[] = {
    {"both taken",
     {{433, "Anna", "Anna"}, {433, "Anna_2", "Anna_2"}},
     0,
     "Nickname is already in use",
     "il nick è già in uso, e anche il secondo (Nickname is already in use)"},
    {"too long, then taken",
     {{432, "Annamaria12", "Annamaria12"}, {433, "Annamar_2", "Annamar_2"}},
     0,
     "Nickname is already in use",
     "il server non accetta i nick provati: Annamaria12 non è accettato, forse perché troppo "
     "lungo; Annamar_2 è già in uso (Nickname is already in use)"},
    {"too long for a known length, then taken",
     {{432, "Annamaria12", "Annamaria12"}, {433, "Annamar_2", "Annamar_2"}},
     9,
     "Nickname is already in use",
     "il server non accetta i nick provati: Annamaria12 è troppo lungo (al massimo 9 "
     "caratteri); Annamar_2 è già in uso (Nickname is already in use)"},
    {"cut, then taken",
     {{433, "Giocatore_lungo_nome", "Giocatore_lungo"},
      {433, "Giocatore_lun_2", "Giocatore_lun_2"}},
     0,
     "Nickname is already in use",
     "il server non accetta i nick provati: Giocatore_lungo_nome, accorciato dal server a "
     "Giocatore_lungo, è già in uso; Giocatore_lun_2 è già in uso (Nickname is already in use)"},
    {"not a nickname",
     {{432, "9Anna", "9Anna"}, {432, "9Anna_2", "9Anna_2"}},
     0,
     "Erroneous Nickname",
     "il server non accetta i nick provati: 9Anna non è accettato; 9Anna_2 non è accettato "
     "(Erroneous Nickname)"},
};

class NicknamesText : public ::testing::TestWithParam<NicknamesCase> {};

TEST_P(NicknamesText, SaysWhatBecameOfEach) {
    const NicknamesCase& c = GetParam();
    EXPECT_EQ(connectFailureText(irc::ConnectError::NicknameRefused, QString::fromUtf8(c.detail),
                                 irc::ConnectionSettings(), c.refused.last().code, c.nickLength,
                                 c.refused),
              QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Table, NicknamesText, ::testing::ValuesIn(nicknamesCases),
                         caseName<NicknamesCase>);

// TLS to a port that does not speak it: the player is told, and how to connect in the clear.
TEST(TlsText, APortWithoutTlsIsToldWithTheWayOut) {
    const irc::ConnectionSettings s;
    EXPECT_EQ(connectFailureText(irc::ConnectError::TlsNotSpoken, QString(), s),
              QStringLiteral("connessione cifrata non riuscita: il server non risponde in TLS su "
                             "questa porta; per una connessione in chiaro, avvia il gioco con "
                             "--no-tls"));
    EXPECT_EQ(connectFailureText(irc::ConnectError::TlsNotSpoken,
                                 QStringLiteral("wrong version number"), s),
              QStringLiteral("connessione cifrata non riuscita: il server non risponde in TLS su "
                             "questa porta; per una connessione in chiaro, avvia il gioco con "
                             "--no-tls (wrong version number)"));
}

// The match layer's answers and the client's CTCP answers come out of one budget.
TEST(AnswerBudgetShared, TheNetworkAndTheClientCountTheSameAnswers) {
    irc::IrcClient client;
    qint64 now = 0;
    client.setAnswerClock([&] { return now; });
    IrcClientNetwork network(client);
    EXPECT_TRUE(network.mayAnswer(QStringLiteral("Bob")));
    EXPECT_FALSE(client.mayAnswer(u"BOB"));
    EXPECT_FALSE(network.mayAnswer(QStringLiteral("bob")));
    now += irc::AnswerBudget::kWindowMs;
    EXPECT_TRUE(client.mayAnswer(u"Bob"));
    EXPECT_FALSE(network.mayAnswer(QStringLiteral("Bob")));
}

}  // namespace
}  // namespace tq4::test
