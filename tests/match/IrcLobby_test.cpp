// IrcLobby's state machine against recorders: the network, the panel and the game's outside
// world. No sockets, no waits: each test feeds the events a server would deliver.

#include "IrcLobby.h"

#include <gtest/gtest.h>

#include "CaseName.h"
#include "IrcClient.h"
#include "IrcClientNetwork.h"
#include "RecordingNetwork.h"
#include "recorders.h"

namespace tq4::test {
namespace {

using irc::test::caseName;

// One player's program: Anna, connected, in the lobby.
class Play : public ::testing::Test {
protected:
    Play() {
        game.windowCreated();
        game.setMenuShown(false);
        // The window shows the match's board when the game has started it.
        game.onMatchBoard = [this] { lobby.log << QStringLiteral("match board"); };
        play.timeFormat = QStringLiteral("HH:mm:ss");
    }

    // The name Anna's first challenge gives its game channel.
    static QString firstGameChannel() {
        RandomSource same(kSeed);
        const int first = same.below(99999);
        const int second = same.below(99999);
        return QStringLiteral("#TB4S%1%2").arg(first).arg(second);
    }
    void from(const char* who, const QString& text) {
        net.privateFrom(QString::fromUtf8(who), text);
    }
    void from(const char* who, const char* text) { from(who, QString::fromUtf8(text)); }
    void forget() {
        net.log.clear();
        net.traffics.clear();
        lobby.log.clear();
        world.forget();
    }
    // Anna challenges Bruno, who accepts: Anna is to move.
    void playingAgainstBruno() {
        lobby.selected = QStringLiteral("Bruno");
        play.challengeClicked();
        from("Bruno", "Si");
        forget();
    }
    // Carla challenges Anna, who accepts and is sent the game channel: Anna waits.
    void challengedByCarla() {
        world.answer = true;
        from("Carla", "Sfida");
        from("Carla", "#TB4S777");
        forget();
    }
    // Members who ask to watch once a game of the match is under way: the waiting list.
    void queueSpectators(std::initializer_list<const char*> names) {
        ASSERT_TRUE(play.match().gameUnderWay);
        const int before = play.match().spectatorCount;
        for (const char* n : names) from(n, "Spettatore");
        ASSERT_EQ(play.match().spectatorCount, before + int(names.size()));
        forget();
    }
    // The match's first move, made by this side.
    void moveFirst(int column) {
        game.columnChosen(column);
        forget();
    }
    QString gameChannel() const { return play.match().gameChannel; }

    static constexpr std::uint32_t kSeed = 7;
    RecordingWorld world;
    Game game{world, world, world, world};
    RecordingNetwork net;
    RecordingLobby lobby;
    QTimer timer;
    RandomSource random{kSeed};
    IrcLobby play{game, net, lobby, timer, random, IrcSettings{}};
};

// --- Challenge, accept, refuse ------------------------------------------------------------

TEST_F(Play, AChallengeNeedsASelectedMemberThenSendsSfidaAndJoinsANewGameChannel) {
    play.challengeClicked();
    EXPECT_EQ(world.messages, std::vector<std::string>{"Prima seleziona una persona da sfidare"});
    EXPECT_TRUE(net.log.isEmpty());

    lobby.selected = QStringLiteral("Bruno");
    play.challengeClicked();
    EXPECT_EQ(net.log, (QStringList{"send Bruno Sfida", "join " + firstGameChannel()}));
    EXPECT_EQ(game.opponentName(), "Bruno");
    EXPECT_EQ(gameChannel(), firstGameChannel());
    EXPECT_TRUE(play.match().gameUnderWay) << "a watch request meanwhile goes on the waiting list";
    EXPECT_EQ(play.phase(), IrcLobby::Phase::ChallengeSent);

    // A challenge sent while watching, with spectators waiting: it ends the watching and
    // starts a new waiting list.
    queueSpectators({"Sara", "Tito"});
    lobby.selected = QStringLiteral("Ugo");
    play.watchClicked();
    ASSERT_TRUE(game.spectatorMode());
    lobby.selected = QStringLiteral("Carla");
    play.challengeClicked();
    EXPECT_EQ(game.opponentName(), "Carla");
    EXPECT_FALSE(game.spectatorMode());
    EXPECT_EQ(play.match().spectatorCount, 0);
    EXPECT_EQ(play.phase(), IrcLobby::Phase::ChallengeSent);
}

// "Si" counts only from the challenged member; then the channel goes to him and to the
// waiting spectators, and the challenger moves first.
TEST_F(Play, AnAcceptanceFromTheChallengedStartsTheMatch) {
    lobby.selected = QStringLiteral("Bruno");
    play.challengeClicked();
    queueSpectators({"Sara"});

    from("Carla", "Si");
    EXPECT_TRUE(net.log.isEmpty());
    EXPECT_TRUE(world.messages.empty());

    from("Bruno", "Si");
    EXPECT_EQ(world.messages, std::vector<std::string>{"L'avversario ha accettato la sfida"});
    EXPECT_EQ(net.log,
              (QStringList{"send Bruno " + firstGameChannel(), "send Sara Giocatori Anna Bruno",
                           "send Sara " + firstGameChannel()}));
    EXPECT_EQ(lobby.log, QStringList{"match board"});
    forget();
    from("Bruno", "Si");
    EXPECT_TRUE(net.log.isEmpty()) << "an acceptance counts once per challenge";
    EXPECT_TRUE(world.messages.empty());
    EXPECT_TRUE(lobby.log.isEmpty());
    EXPECT_FALSE(game.awaitingOpponent());
    EXPECT_FALSE(play.match().gameUnderWay);
    EXPECT_EQ(play.phase(), IrcLobby::Phase::Playing);
}

TEST_F(Play, ARefusalFromTheChallengedLeavesTheGameChannel) {
    lobby.selected = QStringLiteral("Bruno");
    play.challengeClicked();
    forget();
    from("Carla", "No");
    EXPECT_EQ(game.opponentName(), "Bruno") << "a stranger's No changes nothing";
    EXPECT_TRUE(net.log.isEmpty());

    from("Bruno", "No");
    EXPECT_EQ(net.log, QStringList{"part " + firstGameChannel()});
    EXPECT_EQ(world.messages, std::vector<std::string>{"L'avversario ha rifiutato la sfida"});
    EXPECT_TRUE(game.opponentName().empty());
}

struct ChallengeCase {
    const char* name;
    const char* opponent;  // "" for none
    bool answer;           // the player's answer, when asked
    bool asked;
    const char* sent;
    const char* opponentAfter;
};
TQ4_PRINT_CASE_NAME(ChallengeCase)

// A challenge is put to the player only while he has no opponent; a busy player's program
// answers "No" without asking.
const ChallengeCase challengeCases[] = {
    {"accepted", "", true, true, "send Bruno Si", "Bruno"},
    {"refused", "", false, true, "send Bruno No", ""},
    {"while playing", "Carla", true, false, "send Bruno No", "Carla"},
};

class ChallengeReceived : public Play, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(ChallengeReceived, IsAskedOnlyWithoutAnOpponent) {
    const ChallengeCase& c = GetParam();
    if (*c.opponent != '\0') {
        lobby.selected = QString::fromUtf8(c.opponent);
        play.challengeClicked();
        forget();
    }
    world.answer = c.answer;
    from("Bruno", "Sfida");
    EXPECT_EQ(world.questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(world.questions[0], "Bruno vuole sfidarti a quattro in fila: accetti la sfida?");
    }
    EXPECT_EQ(net.log, QStringList{QString::fromUtf8(c.sent)});
    EXPECT_EQ(game.opponentName(), c.opponentAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, ChallengeReceived, ::testing::ValuesIn(challengeCases),
                         caseName<ChallengeCase>);

// A challenge on another board than 10 x 10 names it in the question, and the match is
// played on it; a board the window does not offer is answered "No" without asking, and the
// log says why.
TEST_F(Play, AChallengeOnAnotherBoardIsAskedAboutAndPlayedOnIt) {
    world.answer = true;
    from("Bruno", "Sfida 7x6");
    ASSERT_EQ(world.questions.size(), 1u);
    EXPECT_EQ(world.questions.front(),
              "Bruno vuole sfidarti a quattro in fila sulla griglia 7 × 6: accetti la sfida?");
    EXPECT_EQ(net.log, QStringList{"send Bruno Si"});
    EXPECT_EQ(game.grid.size(), (BoardSize{7, 6}));
}

TEST_F(Play, AChallengeOnABoardNotOfferedIsRefusedWithoutAsking) {
    world.answer = true;
    from("Bruno", "Sfida 11x4");
    EXPECT_TRUE(world.questions.empty());
    EXPECT_EQ(net.log, QStringList{"send Bruno No"});
    EXPECT_TRUE(game.opponentName().empty());
    ASSERT_FALSE(lobby.mainLog.isEmpty());
    EXPECT_TRUE(lobby.mainLog.back().contains(
        QString::fromUtf8("Bruno ti sfida sulla griglia 11 × 4, che questo programma non offre")))
        << lobby.mainLog.back().toStdString();
}

TEST_F(Play, AcceptingWaitsForTheChallengersMoveAndEndsWatching) {
    // Watching, with a waiting list left from a challenge of this side's that is over.
    lobby.selected = QStringLiteral("Carla");
    play.challengeClicked();
    queueSpectators({"Sara", "Tito", "Ugo"});
    play.abandonClicked();
    lobby.selected = QStringLiteral("Dario");
    play.watchClicked();
    forget();
    world.answer = true;
    from("Bruno", "Sfida");
    EXPECT_TRUE(game.awaitingOpponent());
    EXPECT_FALSE(game.spectatorMode());
    EXPECT_FALSE(play.match().gameUnderWay);
    EXPECT_EQ(play.match().spectatorCount, 0);
    EXPECT_EQ(lobby.log, QStringList{"match board"});
    EXPECT_EQ(play.phase(), IrcLobby::Phase::AwaitingChannel);
}

// What this program sends itself (its own nickname is in the member list) comes back and
// is ignored, whatever it says.
TEST_F(Play, OwnMessagesAreIgnored) {
    forget();
    for (const char* t : {"Sfida", "Spettatore", "Iniziata", "#TB4S1", "3"}) from("Anna", t);
    EXPECT_TRUE(world.log.empty());
    EXPECT_TRUE(net.log.isEmpty());
}

TEST_F(Play, AbandoningSendsNoAndLeavesTheChannelWhateverTheState) {
    playingAgainstBruno();
    play.abandonClicked();
    EXPECT_EQ(net.log, (QStringList{"send Bruno No", "part " + firstGameChannel()}));
    EXPECT_TRUE(game.opponentName().empty());
    forget();
    play.abandonClicked();
    EXPECT_EQ(net.log, QStringList{"part " + firstGameChannel()}) << "no opponent: the No is lost";
}

// --- Game channel names -------------------------------------------------------------------

// Only the challenger just accepted, or a member asked to watch, may name a channel, and
// each only once.
TEST_F(Play, AGameChannelNameCountsOnlyFromAMemberEntitledToSendOne) {
    world.answer = true;
    from("Bruno", "Sfida");
    forget();
    from("Carla", "#TB4S111");
    EXPECT_TRUE(net.log.isEmpty()) << "a stranger";
    from("Bruno", "#TB4S222");
    EXPECT_EQ(net.log, QStringList{"join #TB4S222"});
    EXPECT_EQ(gameChannel(), "#TB4S222");
    EXPECT_EQ(play.phase(), IrcLobby::Phase::Playing);
    EXPECT_EQ(lobby.log, QStringList{"match board"});
    forget();
    from("Bruno", "#TB4S333");
    EXPECT_TRUE(net.log.isEmpty()) << "the challenger's entitlement is used up";

    lobby.selected = QStringLiteral("Sara");
    play.watchClicked();
    from("Sara", "#TB4S444");
    EXPECT_EQ(net.log, (QStringList{"send Sara Spettatore", "part #TB4S222", "join #TB4S444"}));
    EXPECT_EQ(gameChannel(), "#TB4S444");
    EXPECT_EQ(play.phase(), IrcLobby::Phase::Watching);
}

// --- Spectators ---------------------------------------------------------------------------

TEST_F(Play, AWatchRequestNeedsASelectedMember) {
    play.watchClicked();
    EXPECT_TRUE(net.log.isEmpty());
    EXPECT_TRUE(world.messages.empty());
    lobby.selected = QStringLiteral("Bruno");
    play.watchClicked();
    EXPECT_EQ(net.log, QStringList{"send Bruno Spettatore"});
    EXPECT_TRUE(game.awaitingOpponent());
    EXPECT_TRUE(game.spectatorMode());
}

// Before the first move a spectator is admitted at once; afterwards he is told "Iniziata"
// and waits, listed once however often he asks, while the list has room.
TEST_F(Play, WatchRequestsAreAdmittedOrListed) {
    playingAgainstBruno();
    from("Sara", "Spettatore");
    EXPECT_EQ(world.messages,
              std::vector<std::string>{"Sara partecipa alla partita come spettatore"});
    EXPECT_EQ(net.log,
              (QStringList{"send Sara Giocatori Anna Bruno", "send Sara " + firstGameChannel()}));
    forget();

    from("Bruno", "Spettatore");
    EXPECT_TRUE(net.log.isEmpty()) << "the opponent is no spectator";

    moveFirst(4);
    from("Tito", "Spettatore");
    from("Tito", "Spettatore");
    EXPECT_EQ(net.log, (QStringList{"send Tito Iniziata"})) << "one answer in the window";
    EXPECT_EQ(play.match().spectatorCount, 1);
    EXPECT_TRUE(play.isWaiting(QStringLiteral("Tito")));
    EXPECT_TRUE(world.messages.empty());

    for (int i = 0; i < kMaxSpectators; ++i)
        from(QStringLiteral("S%1").arg(i).toUtf8().constData(), "Spettatore");
    EXPECT_EQ(play.match().spectatorCount, kMaxSpectators);
    EXPECT_EQ(net.log.last(), QStringLiteral("send S24 Iniziata")) << "a full list still answers";
    EXPECT_FALSE(play.isWaiting(QStringLiteral("S24")));
}

TEST_F(Play, AWatchRequestWithNoGameChannelSendsNothing) {
    from("Sara", "Spettatore");
    EXPECT_EQ(world.messages,
              std::vector<std::string>{"Sara partecipa alla partita come spettatore"});
    EXPECT_TRUE(net.log.isEmpty());
}

// "Iniziata" opens its box only as the answer to this program's own watch request, once.
TEST_F(Play, IniziataOpensTheNoticeOnlyForAnOwnRequestOnce) {
    from("Carla", "Iniziata");
    EXPECT_TRUE(world.messages.empty()) << "never asked";
    lobby.selected = QStringLiteral("Bruno");
    play.watchClicked();
    from("Carla", "Iniziata");
    EXPECT_TRUE(world.messages.empty()) << "asked someone else";
    from("bruno", "Iniziata");
    from("Bruno", "Iniziata");
    EXPECT_EQ(world.messages,
              std::vector<std::string>{
                  "La partita è già iniziata, verrai chiamato all'inizio della prossima"});
    from("Bruno", "#TB4S5");
    EXPECT_EQ(gameChannel(), "#TB4S5") << "the call still counts after the notice";
}

// --- The opponent goes --------------------------------------------------------------------

TEST_F(Play, EscoFromTheOpponentEndsTheMatch) {
    playingAgainstBruno();
    from("Carla", "Esco");
    EXPECT_EQ(game.opponentName(), "Bruno");
    from("Bruno", "Esco");
    EXPECT_EQ(world.messages, std::vector<std::string>{"L'avversario ha abbandonato la partita"});
    EXPECT_EQ(net.log, QStringList{"part " + firstGameChannel()});
    EXPECT_EQ(lobby.log, QStringList{"showMenuOverBoard"});
    EXPECT_TRUE(game.opponentName().empty());
}

// Leaving the game channel or quitting IRC ends the match too, without leaving the game
// channel; a stranger who goes ends nothing, and neither does the opponent leaving the lobby:
// the match goes on in private and on its channel.
TEST_F(Play, TheOpponentLeavingOrQuittingEndsTheMatch) {
    for (bool quits : {false, true}) {
        SCOPED_TRACE(quits);
        playingAgainstBruno();
        auto goes = [&](const QString& who) {
            quits ? net.listener->memberQuit(who, QStringLiteral("Quit: a domani"))
                  : net.listener->memberParted(who, play.match().gameChannel);
        };
        goes(QStringLiteral("Carla"));
        net.listener->memberParted(QStringLiteral("Bruno"), QString::fromLatin1(kLobbyChannel));
        EXPECT_TRUE(world.messages.empty());
        EXPECT_EQ(game.opponentName(), "Bruno");
        goes(QStringLiteral("Bruno"));
        EXPECT_EQ(world.messages,
                  std::vector<std::string>{"L'avversario ha abbandonato la partita"});
        EXPECT_EQ(lobby.log, QStringList{"showMenuOverBoard"});
        EXPECT_TRUE(net.log.isEmpty());
        EXPECT_TRUE(game.opponentName().empty());
        EXPECT_EQ(lobby.mainLog.last().section(u'-', -1),
                  quits ? QStringLiteral("Bruno si è disconnesso")
                        : QStringLiteral("Bruno ha lasciato il canale"));
    }
}

// --- Moves --------------------------------------------------------------------------------

// A column counts only from the opponent, only while this side waits, and only into an
// open column.
TEST_F(Play, AReceivedMoveCountsOnlyFromTheWaitedOpponent) {
    challengedByCarla();
    from("Bruno", "3");
    EXPECT_EQ(game.grid, Grid{}) << "a stranger";
    ASSERT_EQ(test::play(game, "5555555555"), kWindowBoard.height);
    const Grid isFull = game.grid;
    from("Carla", "5");
    EXPECT_EQ(game.grid, isFull) << "a full column";
    EXPECT_TRUE(game.awaitingOpponent());

    from("Carla", "3");
    EXPECT_EQ(game.grid(3, 9), kYellow);
    EXPECT_FALSE(game.awaitingOpponent());
    EXPECT_TRUE(play.match().gameUnderWay);
    EXPECT_EQ(world.turnLabel, kTurnYours);
    const Grid later = game.grid;
    from("Carla", "4");
    EXPECT_EQ(game.grid, later) << "never twice in a row";
}

// An own click in a match sends the column to the opponent, then to the game channel.
TEST_F(Play, AnOwnMoveGoesToTheOpponentThenToTheGameChannel) {
    playingAgainstBruno();
    game.columnChosen(4);
    EXPECT_EQ(net.log, (QStringList{"send Bruno 4", "send " + firstGameChannel() + " 4"}));
    EXPECT_EQ(net.traffics, (std::vector<MatchNetwork::Traffic>{MatchNetwork::Traffic::Game,
                                                                MatchNetwork::Traffic::Game}));
    EXPECT_EQ(game.grid(4, 9), kRed);
    EXPECT_TRUE(game.awaitingOpponent());
    EXPECT_TRUE(play.match().gameUnderWay);
}

// A received move that ends the game calls the waiting spectators before the box, then
// empties the list and resets the board; this side opens the next game.
TEST_F(Play, AReceivedMoveThatEndsTheGameCallsTheWaitingListThenResets) {
    challengedByCarla();
    from("Carla", "8");
    moveFirst(8);
    queueSpectators({"Sara", "Tito"});
    test::put(game, kYellow, {{0, 9}, {1, 9}, {2, 9}});
    world.onMessage = [&](const std::string&) {
        EXPECT_EQ(net.log, (QStringList{"send Sara Giocatori Anna Carla", "send Sara #TB4S777",
                                        "send Tito Giocatori Anna Carla", "send Tito #TB4S777"}))
            << "called before the box";
    };
    from("Carla", "3");
    EXPECT_EQ(world.messages, std::vector<std::string>{"Hai perso"});
    EXPECT_EQ(game.grid, Grid{});
    EXPECT_EQ(play.match().spectatorCount, 0);
    EXPECT_FALSE(game.awaitingOpponent());
}

// A spectator applies the moves of the two players of the watched match, who alternate.
// Admitted by a copy that does not name the players, the second one is the first member of
// the channel to move in turn.
TEST_F(Play, ASpectatorAppliesOnlyThePlayersAlternateMoves) {
    lobby.selected = QStringLiteral("Bruno");
    play.watchClicked();
    from("Bruno", "#TB4S55");
    const QString channel = QStringLiteral("#TB4S55");
    net.channels[channel] = QStringList{"Anna", "Bruno", "Carla", "Mallory"};
    net.channelFrom(QStringLiteral("Ospite"), channel, QStringLiteral("2"));
    EXPECT_EQ(game.grid(2, 9), kEmpty) << "not a member of the channel";
    net.channelFrom(QStringLiteral("Bruno"), channel, QStringLiteral("2"));
    EXPECT_EQ(game.grid(2, 9), kRed) << "the first move seen is red";
    net.channelFrom(QStringLiteral("Bruno"), channel, QStringLiteral("3"));
    EXPECT_EQ(game.grid(3, 9), kEmpty) << "the same player twice";
    net.channelFrom(QStringLiteral("Carla"), channel, QStringLiteral("x"));
    EXPECT_EQ(game.grid(3, 9), kEmpty) << "not a move";
    net.channelFrom(QStringLiteral("Carla"), channel, QStringLiteral("3"));
    EXPECT_EQ(game.grid(3, 9), kYellow);
    net.channelFrom(QStringLiteral("Mallory"), channel, QStringLiteral("4"));
    EXPECT_EQ(game.grid(4, 9), kEmpty) << "a third member";
    net.channelFrom(QStringLiteral("Bruno"), QStringLiteral("#TB4S66"), QStringLiteral("4"));
    EXPECT_EQ(game.grid(4, 9), kEmpty) << "another channel";
}

// --- Connecting and the lobby -------------------------------------------------------------

TEST_F(Play, ConnectingAsksTheNetworkAndAFailureGivesThePanelBack) {
    lobby.nick = QStringLiteral("1anna");
    play.connectClicked();
    ASSERT_EQ(world.messages.size(), 1u);
    EXPECT_TRUE(net.log.isEmpty());

    lobby.nick = QStringLiteral("Anna");
    play.connectClicked();
    EXPECT_EQ(net.log, QStringList{"connect irc.libera.chat 6697 1 Anna"});
    EXPECT_EQ(lobby.status, QLatin1String(kStatusConnecting));
    EXPECT_FALSE(lobby.connectEnabled);

    net.listener->connectFailed(QStringLiteral("connessione rifiutata (x)"));
    EXPECT_EQ(world.messages.back(), "Connessione non riuscita: connessione rifiutata (x)");
    EXPECT_EQ(lobby.status, QLatin1String(kStatusNotConnected));
    EXPECT_TRUE(lobby.connectEnabled);
}

TEST_F(Play, TheWelcomeJoinsTheLobbyWithItsKey) {
    lobby.mainLog << QStringLiteral("old");
    net.listener->networkReady();
    EXPECT_EQ(net.log, QStringList{"join #TarvoBrelo4 zd7"});
    EXPECT_EQ(lobby.status, QLatin1String(kStatusConnected));
    ASSERT_EQ(lobby.mainLog.size(), 1);
    EXPECT_TRUE(lobby.mainLog[0].endsWith(QStringLiteral("::--connesso a IRC")));
    EXPECT_TRUE(timer.isActive());
}

// Chat goes out only while connected, piece by piece, each piece echoed.
TEST_F(Play, ChatIsSentOnlyWhileConnected) {
    net.state = MatchNetwork::Status::Connecting;
    EXPECT_FALSE(play.chatEntered(QStringLiteral("ciao")));
    EXPECT_TRUE(net.log.isEmpty());
    net.state = MatchNetwork::Status::Ready;
    EXPECT_TRUE(play.chatEntered(QStringLiteral("0123456789abc")));
    EXPECT_EQ(net.log, (QStringList{"send #TarvoBrelo4 0123456789", "send #TarvoBrelo4 abc"}));
    EXPECT_EQ(net.traffics, (std::vector<MatchNetwork::Traffic>{MatchNetwork::Traffic::Chat,
                                                                MatchNetwork::Traffic::Chat}));
    ASSERT_EQ(lobby.mainLog.size(), 2);
    EXPECT_TRUE(lobby.mainLog[1].endsWith(QStringLiteral("::-- <Anna>abc")));
}

// Words a member's message makes this program send on its own are answers; the player's
// own words and moves are game traffic.
TEST_F(Play, AutomaticAnswersAreMarkedAsSuch) {
    lobby.selected = QStringLiteral("Carla");
    play.challengeClicked();
    forget();
    from("Bruno", "Sfida");
    from("Tito", "Spettatore");
    EXPECT_EQ(net.traffics, (std::vector<MatchNetwork::Traffic>{MatchNetwork::Traffic::Answer,
                                                                MatchNetwork::Traffic::Answer}));
}

// Named by the admitting player, the two players are the only ones whose moves count: a
// member of the game channel who moves first, in turn or between their moves, changes
// nothing, and the score names both from the start.
TEST_F(Play, ASpectatorToldThePlayersAppliesOnlyTheirMoves) {
    lobby.selected = QStringLiteral("Bruno");
    play.watchClicked();
    from("Mallory", "Giocatori Mallory Bruno");
    from("Bruno", "Giocatori Carla Mallory");
    from("Bruno", "Giocatori Bruno Carla");
    from("Bruno", "#TB4S55");
    EXPECT_EQ(game.watchedOpponent(), "Carla") << "a stranger's or a foreign pair is ignored";
    const QString channel = QStringLiteral("#TB4S55");
    net.channels[channel] = QStringList{"Anna", "Bruno", "Carla", "Mallory"};
    auto move = [&](const char* who, const char* column) {
        net.channelFrom(QString::fromUtf8(who), channel, QString::fromUtf8(column));
    };
    move("Mallory", "0");
    move("Carla", "1");
    move("Mallory", "2");
    move("Bruno", "3");
    move("Mallory", "4");
    Grid awaitingOpponent;
    test::put(awaitingOpponent, kRed, {{1, 9}});
    test::put(awaitingOpponent, kYellow, {{3, 9}});
    EXPECT_EQ(game.grid, awaitingOpponent);
    EXPECT_EQ(game.score.second(), "Carla");
}

// Automatic answers (to a challenge while busy, to a watch request) go once per sender in
// the window, on the lane that drops them under a flood; own words are paced but never
// dropped; only moves skip the pacing.
TEST_F(Play, AnswersToStrangersGoOncePerSenderInTheWindowOnTheirOwnLane) {
    qint64& now = net.now;
    playingAgainstBruno();
    moveFirst(0);
    from("Bruno", "0");
    forget();
    for (int volta = 0; volta < 5; ++volta)
        for (int i = 0; i < 20; ++i)
            from(QStringLiteral("S%1").arg(i).toUtf8().constData(), i % 2 ? "Sfida" : "Spettatore");
    EXPECT_EQ(net.log.size(), 20);
    EXPECT_EQ(std::count(net.traffics.begin(), net.traffics.end(), MatchNetwork::Traffic::Answer),
              20);
    now = IrcLobby::kAnswerWindowMs - 1;
    from("S1", "Sfida");
    EXPECT_EQ(net.log.size(), 20);
    now = IrcLobby::kAnswerWindowMs;
    from("S1", "Sfida");
    from("s1", "Sfida");
    EXPECT_EQ(net.log.size(), 21) << "the window is per name, under the server's case mapping";

    forget();
    game.columnChosen(4);
    EXPECT_EQ(net.traffics, (std::vector<MatchNetwork::Traffic>(2, MatchNetwork::Traffic::Game)))
        << "the move and its copy";
    forget();
    play.abandonClicked();
    lobby.selected = QStringLiteral("Carla");
    play.challengeClicked();
    play.watchClicked();
    EXPECT_EQ(net.traffics, (std::vector<MatchNetwork::Traffic>(3, MatchNetwork::Traffic::Own)));
}

// Every box has one rule: a challenge that arrived while the question was open is refused
// without a second box; a spectator's admission is told once per sender and game channel.
// A member whose challenge the player refused is not asked about again within the window.
TEST_F(Play, NoBoxStacksOnAnotherOrRepeats) {
    qint64& now = net.now;
    play.stopwatch = [&] { return now; };
    world.answer = false;
    world.onQuestion = [&](const std::string&) {
        if (world.questions.size() == 1) from("Carla", "Sfida");
    };
    from("Bruno", "Sfida");
    EXPECT_EQ(world.questions.size(), 1u);
    EXPECT_EQ(net.log, (QStringList{"send Bruno No", "send Carla No"}));
    world.onQuestion = nullptr;
    from("Carla", "Sfida");
    EXPECT_EQ(world.questions.size(), 2u) << "asked afresh once the question has closed";
    from("Bruno", "Sfida");
    EXPECT_EQ(world.questions.size(), 2u) << "refused by the player a moment ago";
    now = IrcLobby::kAnswerWindowMs;
    from("Bruno", "Sfida");
    EXPECT_EQ(world.questions.size(), 3u) << "asked again after the window";

    playingAgainstBruno();
    for (int volta = 0; volta < 3; ++volta) {
        from("Sara", "Spettatore");
        now += IrcLobby::kAnswerWindowMs;
    }
    EXPECT_EQ(world.messages,
              std::vector<std::string>{"Sara partecipa alla partita come spettatore"});
    EXPECT_EQ(net.log.count("send Sara " + firstGameChannel()), 3) << "each answered";

    // Admissions that arrive while an admission's box is open are logged, not boxed.
    forget();
    world.onMessage = [&](const std::string&) {
        if (world.messages.size() == 1) from("Tito", "Spettatore");
    };
    from("Ugo", "Spettatore");
    EXPECT_EQ(world.messages,
              std::vector<std::string>{"Ugo partecipa alla partita come spettatore"});
    EXPECT_TRUE(lobby.mainLog.last().endsWith(
        QStringLiteral("::--Tito partecipa alla partita come spettatore")));
    EXPECT_EQ(net.log.count("send Tito " + firstGameChannel()), 1) << "admitted all the same";
}

// A renamed opponent keeps the match under his new name; his old name is a stranger's.
// The members asked to watch, the waiting list and the lobby list follow too.
TEST_F(Play, NicknameChangesAreFollowed) {
    lobby.selected = QStringLiteral("Sara");
    play.watchClicked();
    challengedByCarla();
    from("Carla", "5");
    moveFirst(6);
    queueSpectators({"Tito"});
    net.channels[QString::fromLatin1(kLobbyChannel)] = QStringList{"Anna", "Carlotta", "Carla"};
    net.listener->nickChanged(QStringLiteral("carla"), QStringLiteral("Carlotta"));
    net.listener->nickChanged(QStringLiteral("Sara"), QStringLiteral("Sara2"));
    net.listener->nickChanged(QStringLiteral("Tito"), QStringLiteral("Tito2"));
    EXPECT_EQ(game.opponentName(), "Carlotta");
    EXPECT_EQ(game.score.second(), "Carlotta");
    EXPECT_TRUE(lobby.mainLog.last().endsWith(QStringLiteral("::--carla ora si chiama Carlotta")))
        << lobby.mainLog.last().toStdString();
    EXPECT_EQ(play.match().spectators[0], "Tito2");
    EXPECT_EQ(lobby.members, (QStringList{"Anna", "Carlotta", "Carla"}));

    const Grid before = game.grid;
    from("Carla", "3");
    EXPECT_EQ(game.grid, before) << "a move under the old name";
    from("Carla", "No");
    EXPECT_EQ(game.opponentName(), "Carlotta");
    from("Carlotta", "3");
    EXPECT_EQ(game.grid(3, 9), kYellow);

    from("Sara", "#TB4S9");
    EXPECT_NE(gameChannel(), "#TB4S9");
    from("Sara2", "#TB4S9");
    EXPECT_EQ(gameChannel(), "#TB4S9");
}

// While watching, a player who renames goes on moving under his new name; whoever takes
// his old one is a stranger.
TEST_F(Play, AWatchedPlayerWhoRenamesIsFollowed) {
    lobby.selected = QStringLiteral("Bruno");
    play.watchClicked();
    from("Bruno", "Giocatori Bruno Carla");
    from("Bruno", "#TB4S55");
    const QString channel = QStringLiteral("#TB4S55");
    net.channels[channel] = QStringList{"Anna", "Bruno", "Carlotta", "Carla"};
    net.channelFrom(QStringLiteral("Bruno"), channel, QStringLiteral("2"));
    net.listener->nickChanged(QStringLiteral("Carla"), QStringLiteral("Carlotta"));
    EXPECT_EQ(game.watchedOpponent(), "Carlotta");
    EXPECT_EQ(game.score.second(), "Carlotta");
    net.channelFrom(QStringLiteral("Carla"), channel, QStringLiteral("3"));
    EXPECT_EQ(game.grid(3, 9), kEmpty) << "the old name is a stranger's";
    net.channelFrom(QStringLiteral("Carlotta"), channel, QStringLiteral("3"));
    EXPECT_EQ(game.grid(3, 9), kYellow);
    net.listener->nickChanged(QStringLiteral("Bruno"), QStringLiteral("Bruno2"));
    EXPECT_EQ(game.watchedPlayer(), "Bruno2");
    net.channelFrom(QStringLiteral("Bruno2"), channel, QStringLiteral("4"));
    EXPECT_EQ(game.grid(4, 9), kRed);
}

// A lost connection is told in the log and the status, without a box: a match or a watch is
// held for the client's own new attempt (HeldMatch_test.cpp), and outside them the log says
// it all.
TEST_F(Play, ALostConnectionIsTold) {
    playingAgainstBruno();
    lobby.connectEnabled = false;
    net.listener->connectionLost(QStringLiteral("il server ha chiuso la connessione (bye)"));
    net.listener->disconnected();
    EXPECT_TRUE(world.messages.empty());
    EXPECT_EQ(game.opponentName(), "Bruno") << "held";
    EXPECT_TRUE(std::any_of(lobby.mainLog.cbegin(), lobby.mainLog.cend(), [](const QString& l) {
        return l.endsWith(
            QStringLiteral("::--Connessione persa: il server ha chiuso la connessione (bye)"));
    }));
    EXPECT_TRUE(lobby.status.startsWith(QStringLiteral("Stato: nuovo tentativo fra ")));
    EXPECT_TRUE(lobby.connectEnabled);

    forget();
    game.startLocalGame(false);
    lobby.selected = QStringLiteral("Bruno");
    play.watchClicked();
    from("Bruno", "#TB4S5");
    net.listener->connectionLost(QStringLiteral("il server non risponde più"));
    EXPECT_TRUE(world.messages.empty());
    EXPECT_TRUE(game.spectatorMode()) << "the watch goes on once connected again";

    forget();
    game.startLocalGame(false);
    net.listener->connectionLost(QStringLiteral("x"));
    EXPECT_TRUE(world.messages.empty()) << "no match: no box";
    EXPECT_TRUE(lobby.mainLog.last().endsWith(
        QStringLiteral("::--Nuovo tentativo di connessione fra 2 s")));
}

struct RefusalCase {
    const char* name;
    int code;
    const char* channel;
    const char* text;
    const char* box;  // "" for none
    const char* logLine;
};
TQ4_PRINT_CASE_NAME(RefusalCase)

// Each refusal after the welcome is told with the server's text; the lobby's join refusals
// with a box, since the panel still reads connected.
const RefusalCase refusalCases[] = {
    {"full lobby", 471, "#TarvoBrelo4", "Cannot join channel (+l)",
     "Non sei entrato nella lobby #TarvoBrelo4: è piena (Cannot join channel (+l))", ""},
    {"invite only", 473, "#tarvobrelo4", "Cannot join channel (+i)",
     "Non sei entrato nella lobby #TarvoBrelo4: è solo su invito (Cannot join channel (+i))", ""},
    {"banned", 474, "#TarvoBrelo4", "Cannot join channel (+b)",
     "Non sei entrato nella lobby #TarvoBrelo4: ti ha bandito (Cannot join channel (+b))", ""},
    {"wrong key", 475, "#TarvoBrelo4", "Cannot join channel (+k)",
     "Non sei entrato nella lobby #TarvoBrelo4: chiede un'altra chiave (Cannot join channel "
     "(+k))",
     ""},
    {"chat refused", 404, "#TarvoBrelo4", "Cannot send to channel", "",
     "(non consegnato: Cannot send to channel)"},
    {"chat outside", 442, "#TarvoBrelo4", "You're not on that channel", "",
     "(non consegnato: You're not on that channel)"},
    {"banned from the server", 465, "", "You are banned", "",
     "Il server ti ha bandito (You are banned)"},
    {"another channel", 471, "#TB4S1", "Cannot join channel (+l)", "", ""},
};

class RefusalTold : public Play, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTold, WithTheServersText) {
    const RefusalCase& c = GetParam();
    lobby.status = QString::fromLatin1(kStatusConnected);
    const QStringList params = *c.channel ? QStringList{c.channel, c.text} : QStringList{c.text};
    net.listener->refused(c.code, params, QString::fromUtf8(c.text));
    const std::string row = *c.box ? c.box : c.logLine;
    EXPECT_EQ(world.messages,
              *c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    if (row.empty())
        EXPECT_TRUE(lobby.mainLog.isEmpty());
    else
        EXPECT_EQ(lobby.mainLog.value(0).section(QStringLiteral("::--"), 1).toStdString(), row);
    EXPECT_EQ(lobby.status, QLatin1String(kStatusConnected)) << "still connected";
}

INSTANTIATE_TEST_SUITE_P(Table, RefusalTold, ::testing::ValuesIn(refusalCases),
                         caseName<RefusalCase>);

// A listed name that still carries a server's marks is no nickname: nothing goes to it.
TEST_F(Play, ChallengeAndWatchGoOnlyToANickname) {
    for (const char* listed : {"@Bruno", "~&%Bruno", "%Bruno", "+Bruno", "Bruno Rossi"}) {
        lobby.selected = QString::fromUtf8(listed);
        play.challengeClicked();
        play.watchClicked();
    }
    EXPECT_TRUE(net.log.isEmpty());
    EXPECT_TRUE(game.opponentName().empty());
}

struct FailureCase {
    const char* name;
    irc::ConnectError kind;
    const char* detail;
    const char* text;
    int refusal = 0;
    int nickLength = 0;
};
TQ4_PRINT_CASE_NAME(FailureCase)

// The player reads why connecting failed in his words, with the system's after them.
const FailureCase failureCases[] = {
    {"unknown host", irc::ConnectError::HostNotFound, "Host not found",
     "server sconosciuto (Host not found)"},
    {"refused", irc::ConnectError::Refused, "Connection refused",
     "connessione rifiutata (Connection refused)"},
    {"socket time-out", irc::ConnectError::TimedOut, "Socket operation timed out",
     "nessuna risposta (Socket operation timed out)"},
    {"time limit", irc::ConnectError::TimedOut, "",
     "nessuna risposta da irc.test:6697 entro 2.5 s"},
    {"unreachable", irc::ConnectError::NetworkUnreachable, "Network unreachable",
     "rete non raggiungibile (Network unreachable)"},
    {"no tls", irc::ConnectError::TlsUnavailable, "",
     "connessione cifrata (TLS) non disponibile su questo sistema"},
    {"tls", irc::ConnectError::Tls, "Handshake failed: bad certificate",
     "connessione cifrata non riuscita (Handshake failed: bad certificate)"},
    {"other", irc::ConnectError::Network, "Broken", "errore di rete (Broken)"},
    {"closed in the welcome", irc::ConnectError::ServerClosed, "Too many user connections",
     "il server ha chiuso la connessione (Too many user connections)"},
    {"nickname taken twice", irc::ConnectError::NicknameRefused, "Nickname is already in use",
     "il nick è già in uso, e anche il secondo (Nickname is already in use)", 433},
    {"nickname too long", irc::ConnectError::NicknameRefused, "Erroneous nickname",
     "il server non accetta il nick, che può avere al massimo 9 caratteri (Erroneous nickname)",
     432, 9},
    {"nickname, no length known", irc::ConnectError::NicknameRefused, "Erroneous nickname",
     "il server non accetta il nick (Erroneous nickname)", 432},
    {"banned", irc::ConnectError::ServerClosed, "Closing Link: banned",
     "sei bandito da questo server (Closing Link: banned)", 465},
};

class ConnectFailureText : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ConnectFailureText, InThePlayersWords) {
    irc::ConnectionSettings s;
    s.host = QStringLiteral("irc.test");
    s.port = 6697;
    s.connectTimeoutMs = 2500;
    const FailureCase& c = GetParam();
    EXPECT_EQ(connectFailureText(c.kind, QString::fromUtf8(c.detail), s, c.refusal, c.nickLength),
              QString::fromUtf8(c.text));
}

TEST(ConnectionLostText, InThePlayersWords) {
    EXPECT_EQ(connectionLostText(irc::LossReason::ServerClosed, QStringLiteral("Killed")),
              QStringLiteral("il server ha chiuso la connessione (Killed)"));
    EXPECT_EQ(connectionLostText(irc::LossReason::Broken, QStringLiteral("Connection reset")),
              QStringLiteral("la connessione si è interrotta (Connection reset)"));
    EXPECT_EQ(connectionLostText(irc::LossReason::NoPong, QString()),
              QStringLiteral("il server non risponde più"));
}

INSTANTIATE_TEST_SUITE_P(Table, ConnectFailureText, ::testing::ValuesIn(failureCases),
                         caseName<FailureCase>);

}  // namespace
}  // namespace tq4::test
