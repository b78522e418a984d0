// A match on a real network survives its troubles: a netsplit or a lost connection holds it
// until the players are back, the two sides then compare where they stand and recover a
// lost move, a move whose private copy a server dropped still counts from the game channel,
// and the client connects again by itself after its own connection was lost. Against
// recorders: each test feeds the events a server would deliver.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "CaseName.h"
#include "IrcLobby.h"
#include "RecordingNetwork.h"
#include "recorders.h"

namespace tq4::test {
namespace {

using irc::test::caseName;
using Phase = IrcLobby::Phase;

class Held : public ::testing::Test {
protected:
    Held() {
        game.windowCreated();
        game.setMenuShown(false);
        // The window shows the match's board when the game has started it.
        game.onMatchBoard = [this] { lobby.log << QStringLiteral("match board"); };
        play.timeFormat = QStringLiteral("HH:mm:ss");
    }
    void from(const char* who, const char* text) {
        net.privateFrom(QString::fromUtf8(who), QString::fromUtf8(text));
    }
    void onChannel(const char* who, const char* text) {
        net.channelFrom(QString::fromUtf8(who), channel(), QString::fromUtf8(text));
    }
    void forget() {
        net.log.clear();
        net.traffics.clear();
        lobby.log.clear();
        world.forget();
    }
    QString channel() const { return play.match().gameChannel; }
    // Anna challenged Bruno, who accepted; Anna played column 4 and Bruno column 5: Anna
    // to move, two moves applied on each side.
    void aMatchUnderWay() {
        lobby.selected = QStringLiteral("Bruno");
        play.challengeClicked();
        from("Bruno", "Si");
        game.columnChosen(4);
        from("Bruno", "5");
        ASSERT_EQ(play.match().movesApplied, 2);
        forget();
    }
    void quits(const char* who, const char* reason) {
        net.listener->memberQuit(QString::fromUtf8(who), QString::fromUtf8(reason));
    }
    void joins(const char* who) {
        net.listener->memberJoined(QString::fromUtf8(who), QString::fromLatin1(kLobbyChannel));
    }
    bool logEndsWith(const QString& text) const {
        return !lobby.mainLog.isEmpty() && lobby.mainLog.last().endsWith(text);
    }

    RecordingWorld world;
    Game game{world, world, world, world};
    RecordingNetwork net;
    RecordingLobby lobby;
    QTimer timer;
    RandomSource random{7};
    IrcLobby play{game, net, lobby, timer, random, IrcSettings{}};
};

struct QuitCase {
    const char* name;
    const char* reason;
    bool held;
};
TQ4_PRINT_CASE_NAME(QuitCase)

// The opponent's QUIT tells whether he may come back: a link that broke holds the match,
// one who left ends it at once, as before.
const QuitCase quitCases[] = {
    {"netsplit", "a.tq4.test b.tq4.test", true},
    {"masked netsplit", "*.net *.split", true},
    {"ping timeout", "Ping timeout: 120 seconds", true},
    {"read error", "Read error: Connection reset by peer", true},
    {"his server going down", "Server going down", true},
    {"plain quit", "Quit: a domani", false},
    {"own words", "devo andare", false},
    {"program gone without a word", "Client closed connection", true},
    {"connection closed", "Connection closed", true},
    {"TLS connection cut", "The TLS connection was non-properly terminated.", true},
    {"no reason", "", false},
    {"three names", "a.tq4.test b.tq4.test c.tq4.test", false},
};

class OpponentQuits : public Held, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(OpponentQuits, AMatchIsHeldOnlyWhenHisLinkBroke) {
    const QuitCase& c = GetParam();
    aMatchUnderWay();
    quits("Bruno", c.reason);
    if (!c.held) {
        EXPECT_EQ(world.messages,
                  std::vector<std::string>{"L'avversario ha abbandonato la partita"});
        EXPECT_TRUE(game.opponentName().empty());
        EXPECT_EQ(play.phase(), Phase::Lobby);
        return;
    }
    const QString waiting =
        QStringLiteral("In attesa di Bruno… (%1)").arg(QString::fromUtf8(c.reason));
    EXPECT_TRUE(world.messages.empty()) << "no box: the match is only held";
    EXPECT_EQ(play.phase(), Phase::Suspended);
    EXPECT_EQ(game.opponentName(), "Bruno");
    EXPECT_EQ(QString::fromStdString(world.turnLabel), waiting);
    EXPECT_TRUE(std::any_of(lobby.mainLog.cbegin(), lobby.mainLog.cend(),
                            [&](const QString& l) { return l.endsWith(waiting); }));
    const Grid before = game.grid;
    game.columnChosen(6);
    EXPECT_EQ(game.grid, before) << "no move while held";
    EXPECT_TRUE(net.log.isEmpty());

    joins("Bruno");
    EXPECT_EQ(play.phase(), Phase::Playing);
    EXPECT_EQ(world.turnLabel, kTurnYours);
    EXPECT_TRUE(logEndsWith(QStringLiteral("Bruno è tornato: la partita continua")));
    EXPECT_EQ(net.log, QStringList{"send Bruno Stato 2 5"}) << "where this side stands";
    EXPECT_EQ(net.traffics, std::vector<MatchNetwork::Traffic>{MatchNetwork::Traffic::Game});
    game.columnChosen(6);
    EXPECT_EQ(game.grid(6, 9), kRed) << "moves again";
}

INSTANTIATE_TEST_SUITE_P(Table, OpponentQuits, ::testing::ValuesIn(quitCases), caseName<QuitCase>);

// The opponent back after a split tells his state; a message from him is enough to resume.
TEST_F(Held, AMessageFromTheOpponentResumesTheMatch) {
    aMatchUnderWay();
    quits("Bruno", "a.tq4.test b.tq4.test");
    from("Bruno", "Stato 2 5");
    EXPECT_EQ(play.phase(), Phase::Playing);
    EXPECT_EQ(net.log, QStringList{"send Bruno Stato 2 5"}) << "once, in answer";
    from("Bruno", "Stato 2 5");
    EXPECT_EQ(net.log.size(), 1) << "not again: this side has told its state";
}

struct StateCase {
    const char* name;
    bool ownMoveLast;  // this side made the last move before the split
    const char* theirs;
    QStringList sent;
    int movesAfter;  // applied here once his state is read; 0: the match ended
};
TQ4_PRINT_CASE_NAME(StateCase)

// What the two states tell (this side told its own as the match resumed): the same boards;
// the opponent's last move lost on the way, which his state carries; this side's lost, which
// its state carried to him; a state older than the moves that crossed it, which changes
// nothing; or boards that no lost move explains, which end the match on both sides.
const StateCase stateCases[] = {
    {"the same", false, "Stato 2 5", {}, 2},
    {"his move missing here", true, "Stato 4 8", {}, 4},
    {"own move missing there", true, "Stato 2 5", {}, 3},
    {"another last column", false, "Stato 2 6", {"part #TB4S *"}, 0},
    {"two moves apart", false, "Stato 4 1", {"part #TB4S *"}, 0},
    {"his state older than a move that crossed it", false, "Stato 1 4", {}, 2},
};

class StatesCompared : public Held, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StatesCompared, TheMissingMoveComesWithTheStateOrTheMatchEnds) {
    const StateCase& c = GetParam();
    aMatchUnderWay();
    if (c.ownMoveLast) game.columnChosen(7);  // three moves here, the last one own
    quits("Bruno", "a.tq4.test b.tq4.test");
    joins("Bruno");
    forget();
    from("Bruno", c.theirs);
    QStringList expected;
    for (QString line : c.sent) expected << line.replace(QStringLiteral("#TB4S *"), channel());
    if (c.movesAfter == 0) {
        EXPECT_EQ(world.messages,
                  std::vector<std::string>{
                      "La partita non può continuare: le due griglie non coincidono"});
        EXPECT_TRUE(game.opponentName().empty());
        return;
    }
    EXPECT_EQ(net.log, expected);
    EXPECT_TRUE(world.messages.empty());
    EXPECT_EQ(game.opponentName(), "Bruno");
    EXPECT_EQ(play.match().movesApplied, c.movesAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, StatesCompared, ::testing::ValuesIn(stateCases),
                         caseName<StateCase>);

// The opponent's move that his state carried lands once, whatever copies of it follow: the
// count in the state says which move it is.
TEST_F(Held, TheOpponentsMoveCarriedByHisStateLandsOnce) {
    aMatchUnderWay();
    game.columnChosen(7);
    quits("Bruno", "a.tq4.test b.tq4.test");
    forget();
    joins("Bruno");
    EXPECT_EQ(net.log, (QStringList{"send " + channel() + " Stato 3 7", "send Bruno Stato 3 7"}))
        << "the last move was this side's: the spectators beside him may lack it";
    from("Bruno", "Stato 4 8");  // he played column 8; it did not come
    EXPECT_EQ(game.grid(8, 9), kYellow);
    from("Bruno", "Stato 4 8");
    from("Bruno", "8");
    onChannel("Bruno", "8");
    EXPECT_EQ(game.grid(8, 8), kEmpty) << "neither copy counts again";
    EXPECT_EQ(play.match().movesApplied, 4);
    EXPECT_EQ(world.turnLabel, kTurnYours);
}

// The limit passes without the opponent: the match ends as abandoned.
TEST_F(Held, AnOpponentWhoDoesNotComeBackHasAbandoned) {
    play.suspendLimitMs = 30;
    aMatchUnderWay();
    quits("Bruno", "Ping timeout: 120 seconds");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !world.messages.empty(); }, 2000));
    EXPECT_EQ(world.messages, std::vector<std::string>{"L'avversario ha abbandonato la partita"});
    EXPECT_TRUE(game.opponentName().empty());
    EXPECT_EQ(play.phase(), Phase::Lobby);
    EXPECT_FALSE(game.suspended());
    joins("Bruno");
    EXPECT_TRUE(net.log.isEmpty()) << "too late";
}

// The opponent's moves come in private and on the game channel: a copy counts when its
// private one did not come, and every move counts once.
TEST_F(Held, AMoveOnTheGameChannelCountsWhenItsPrivateCopyDidNotCome) {
    aMatchUnderWay();
    onChannel("Bruno", "5");  // the copy of his move in column 5, which came in private
    EXPECT_EQ(play.match().movesApplied, 2) << "passed over";
    game.columnChosen(4);
    onChannel("Bruno", "6");  // his next move: a server dropped its private copy
    EXPECT_EQ(game.grid(6, 9), kYellow) << "the channel's copy counts";
    EXPECT_EQ(play.match().movesApplied, 4);
    onChannel("Carla", "7");
    game.columnChosen(3);
    from("Bruno", "7");
    onChannel("Bruno", "7");
    EXPECT_EQ(game.grid(7, 9), kYellow);
    EXPECT_EQ(game.grid(7, 8), kEmpty) << "the copy after the private move counts not";
    EXPECT_EQ(play.match().movesApplied, 6);
    onChannel("Mallory", "2");
    EXPECT_EQ(game.grid(2, 9), kEmpty) << "a stranger on the channel";
}

// A server that dropped a message to the opponent (its flood control, or a nickname it no
// longer knows): after a pause this side tells him its state, which carries its last move,
// and tells it again after each further drop; his next move shows he had it. A nickname the
// server does not know holds the match as a split would.
TEST_F(Held, AMessageTheServerDroppedIsFollowedByTheState) {
    play.deliveryRetryMs = 20;
    aMatchUnderWay();
    game.columnChosen(7);
    forget();
    net.listener->throttled(QStringLiteral("bruno"),
                            QStringLiteral("*** Message to bruno throttled due to flooding"));
    EXPECT_TRUE(logEndsWith(QStringLiteral(
        "Il server non ha consegnato un messaggio a Bruno (*** Message to bruno throttled due "
        "to flooding): nuovo invio fra poco")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !net.log.isEmpty(); }, 2000));
    EXPECT_EQ(net.log, QStringList{"send Bruno Stato 3 7"});
    net.listener->throttled(QStringLiteral("Bruno"),
                            QStringLiteral("*** Message to Bruno throttled"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return net.log.size() == 2; }, 2000));
    EXPECT_EQ(net.log.last(), "send Bruno Stato 3 7") << "told again after another drop";

    forget();
    net.listener->throttled(QStringLiteral("Carla"),
                            QStringLiteral("*** Message to Carla throttled"));
    net.listener->throttled(QStringLiteral("Bruno"),
                            QStringLiteral("*** Message to Bruno throttled"));
    from("Bruno", "2");
    QTest::qWait(100);
    EXPECT_TRUE(net.log.isEmpty()) << "his move came: nothing to tell";

    net.listener->refused(401, {QStringLiteral("Bruno")}, QStringLiteral("No such nick"));
    EXPECT_EQ(play.phase(), Phase::Suspended);
    EXPECT_EQ(world.turnLabel, "In attesa di Bruno… (No such nick)");
    joins("Bruno");
    EXPECT_EQ(play.phase(), Phase::Playing);
}

// This side's connection goes: the match is held, the client connects again by itself
// after growing pauses under the same nickname, joins the lobby and the game channel again
// and asks the opponent where he stands.
TEST_F(Held, AfterALostConnectionTheClientConnectsAgainAndTheMatchResumes) {
    play.reconnectDelaysMs = {20, 40};
    aMatchUnderWay();
    net.listener->connectionLost(QStringLiteral("il server non risponde più"));
    net.listener->disconnected();
    EXPECT_TRUE(world.messages.empty()) << "no box";
    EXPECT_EQ(play.phase(), Phase::Suspended);
    EXPECT_EQ(world.turnLabel, "In attesa della connessione… (il server non risponde più)");
    EXPECT_EQ(lobby.status, QStringLiteral("Stato: nuovo tentativo fra 1 s"));
    EXPECT_TRUE(lobby.connectEnabled) << "the player may connect himself meanwhile";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !net.log.isEmpty(); }, 2000));
    EXPECT_EQ(net.log, QStringList{"connect irc.libera.chat 6697 1 Anna only"});
    EXPECT_EQ(lobby.status, QLatin1String(kStatusConnecting));

    net.log.clear();
    net.listener->connectFailed(QStringLiteral("connessione rifiutata"));
    EXPECT_TRUE(world.messages.empty()) << "no box for an attempt of its own";
    EXPECT_TRUE(logEndsWith(QStringLiteral("Nuovo tentativo di connessione fra 1 s")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !net.log.isEmpty(); }, 2000));

    net.log.clear();
    lobby.mainLog << QStringLiteral("a line of before");
    net.listener->networkReady();
    EXPECT_TRUE(lobby.mainLog.contains(QStringLiteral("a line of before"))) << "the log goes on";
    EXPECT_EQ(net.log,
              (QStringList{"join #TarvoBrelo4 zd7", "join " + channel(), "send Bruno Stato 2 5"}));
    EXPECT_EQ(world.turnLabel, "In attesa di Bruno… (il server non risponde più)");
    net.log.clear();
    from("Bruno", "Stato 2 5");
    EXPECT_EQ(play.phase(), Phase::Playing);
    EXPECT_EQ(world.turnLabel, kTurnYours);
    EXPECT_TRUE(net.log.isEmpty()) << "he had this side's state; the last move was his";
}

// Without a match the client connects again too, and may take the second nickname; the
// player can give up a held match; a disconnect he asked for never connects again.
TEST_F(Held, ReconnectingWithoutAMatchGivingUpAndAnAskedDisconnect) {
    play.reconnectDelaysMs = {10};
    net.listener->connectionLost(QStringLiteral("x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !net.log.isEmpty(); }, 2000));
    EXPECT_EQ(net.log, QStringList{"connect irc.libera.chat 6697 1 Anna"});
    net.listener->networkReady();

    aMatchUnderWay();
    net.listener->connectionLost(QStringLiteral("y"));
    play.abandonClicked();
    EXPECT_TRUE(game.opponentName().empty());
    EXPECT_EQ(play.phase(), Phase::Lobby);
    EXPECT_FALSE(game.suspended());

    net.listener->networkReady();
    forget();
    net.listener->disconnected();
    QTest::qWait(50);
    EXPECT_TRUE(net.log.isEmpty()) << "nobody lost it: nothing is tried";
}

// A challenger who takes his challenge back while the player is being asked (his "No", or
// he quits IRC) closes the question at once, and the player is told why; the same from a
// stranger, or from somebody else under the challenger's name, closes nothing.
TEST_F(Held, AChallengeWithdrawnWhileAskedClosesTheQuestion) {
    auto withdraw = [this](bool quit, const char* who) {
        quit ? quits(who, "Quit: ciao") : from(who, "No");
    };
    struct Case {
        bool quits;
        const char* told;
    };
    const Case cases[] = {
        {false, "Bruno ha ritirato la sfida"},
        {true, "Bruno è uscito da IRC: la sfida non vale più"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quits ? "QUIT" : "No");
        forget();
        world.holdBoxes = true;
        from("Bruno", "Sfida");
        ASSERT_EQ(world.questions.size(), 1u);
        withdraw(c.quits, "Carla");
        net.addresses["bruno"] = QStringLiteral("evil@stranger.example");
        withdraw(c.quits, "Bruno");
        EXPECT_TRUE(world.messages.empty()) << "neither a stranger nor a name taken";
        net.addresses.erase("bruno");

        withdraw(c.quits, "Bruno");
        EXPECT_EQ(world.messages, std::vector<std::string>{c.told});
        EXPECT_TRUE(world.questionBoxes.empty()) << "the question is closed";
        world.closeBox();
        EXPECT_TRUE(net.log.filter(QStringLiteral("send Bruno")).isEmpty())
            << "no answer to a challenge withdrawn";
        EXPECT_TRUE(game.opponentName().empty());
        EXPECT_FALSE(game.busy());
        world.holdBoxes = false;
        // Another challenge is asked about as usual.
        from("Bruno", "Sfida");
        EXPECT_EQ(game.opponentName(), "Bruno");
        play.abandonClicked();
    }
}

// A game channel the server will not let this program join is told with the server's words;
// the match goes on in private, a watch ends.
TEST_F(Held, ARefusedGameChannelIsTold) {
    aMatchUnderWay();
    net.listener->refused(473, {channel(), QStringLiteral("Cannot join channel (+i)")},
                          QStringLiteral("Cannot join channel (+i)"));
    ASSERT_EQ(world.messages.size(), 1u);
    EXPECT_EQ(world.messages[0],
              QStringLiteral("Non sei entrato nel canale della partita %1: è solo su invito "
                             "(Cannot join channel (+i)) La partita continua con i messaggi "
                             "privati, senza spettatori.")
                  .arg(channel())
                  .toStdString());
    EXPECT_EQ(game.opponentName(), "Bruno");

    forget();
    game.startLocalGame(false);
    lobby.selected = QStringLiteral("Carla");
    play.watchClicked();
    from("Carla", "#TB4S9");
    net.listener->refused(474, {QStringLiteral("#TB4S9"), QStringLiteral("Banned")},
                          QStringLiteral("Banned"));
    EXPECT_EQ(world.messages,
              std::vector<std::string>{
                  "Non sei entrato nel canale della partita #TB4S9: ti ha bandito (Banned)"});
    EXPECT_FALSE(game.spectatorMode());
}

// A spectator waits for a watched player whose link broke, and stops watching when one
// leaves for good.
// A spectator beside one player misses the other's move in a split: the state that player
// sends on the game channel as he comes back carries it, once. A state at any other time, or
// from a player whose move this board had when he went, changes nothing.
TEST_F(Held, ASpectatorGetsTheMoveHeMissedFromTheStateOnTheChannel) {
    lobby.selected = QStringLiteral("Bruno");
    play.watchClicked();
    from("Bruno", "Giocatori Bruno Carla");
    from("Bruno", "#TB4S55");
    auto onGameChannel = [&](const char* who, const char* text) {
        net.channelFrom(QString::fromUtf8(who), QStringLiteral("#TB4S55"), QString::fromUtf8(text));
    };
    onGameChannel("Bruno", "4");
    onGameChannel("Carla", "Stato 2 6");
    EXPECT_EQ(game.grid(6, 9), kEmpty) << "nobody was away";
    quits("Carla", "a.tq4.test b.tq4.test");  // her move 6 went into the split
    joins("Carla");
    onGameChannel("Carla", "Stato 2 6");
    EXPECT_EQ(game.grid(6, 9), kYellow);
    onGameChannel("Carla", "Stato 2 6");
    onGameChannel("Carla", "6");
    EXPECT_EQ(game.grid(6, 8), kEmpty) << "once";
    onGameChannel("Bruno", "3");
    EXPECT_EQ(game.grid(3, 9), kRed);

    onGameChannel("Carla", "7");
    quits("Carla", "a.tq4.test b.tq4.test");  // her move 7 came before she went
    onGameChannel("Bruno", "8");              // his, sent as she went
    joins("Carla");
    onGameChannel("Carla", "Stato 4 7");
    EXPECT_EQ(game.grid(7, 8), kEmpty) << "a move this board has, though another followed";
    EXPECT_EQ(game.grid(8, 9), kRed);
}

TEST_F(Held, SpectatorsFollowTheSameRule) {
    lobby.selected = QStringLiteral("Bruno");
    play.watchClicked();
    from("Bruno", "Giocatori Bruno Carla");
    from("Bruno", "#TB4S55");
    quits("Carla", "a.tq4.test b.tq4.test");
    EXPECT_EQ(world.turnLabel, "In attesa di Carla… (a.tq4.test b.tq4.test)");
    EXPECT_TRUE(world.messages.empty());
    joins("Carla");
    EXPECT_TRUE(logEndsWith(QStringLiteral("Carla è tornato")));
    EXPECT_EQ(world.turnLabel, kTurnRed);
    quits("Bruno", "Quit: basta");
    EXPECT_EQ(world.messages, std::vector<std::string>{"Bruno ha lasciato la partita"});
    EXPECT_FALSE(game.spectatorMode());
    EXPECT_EQ(play.phase(), Phase::Lobby);
}

// --- Who the opponent is, and each of his moves once ----------------------------------------

// After the opponent's split QUIT, somebody else under his nickname (another user@host)
// takes no seat: his join resumes nothing, his move lands nowhere, the member list does not
// bring the match back, and he is told in a notice; the player reads it once in the log.
// The opponent himself, back from where he came, resumes the match.
TEST_F(Held, AnotherMemberUnderTheOpponentsNameTakesNoSeat) {
    aMatchUnderWay();
    game.columnChosen(4);
    quits("Bruno", "irc.a.net irc.b.net");
    ASSERT_EQ(play.phase(), Phase::Suspended);
    const Grid before = game.grid;
    forget();

    net.addresses["bruno"] = QStringLiteral("evil@stranger.example");
    joins("Bruno");
    from("Bruno", "7");
    from("Bruno", "Stato 4 7");
    net.channels[QString::fromLatin1(kLobbyChannel)] = QStringList{"Anna", "Bruno"};
    play.refreshMembers();
    EXPECT_EQ(play.phase(), Phase::Suspended);
    EXPECT_EQ(game.grid, before);
    const QStringList told = lobby.mainLog.filter(QStringLiteral("non è l'avversario"));
    ASSERT_EQ(told.size(), 1) << "once for his address";
    EXPECT_TRUE(told[0].endsWith(
        QStringLiteral("Bruno (evil@stranger.example) non è l'avversario di questa partita: i "
                       "suoi messaggi sono ignorati")));
    EXPECT_EQ(net.log.filter(QStringLiteral("notice Bruno")),
              QStringList{QStringLiteral("notice Bruno Il posto di Bruno in questa partita è di "
                                         "un altro giocatore: i tuoi messaggi non valgono")})
        << "once in the answers' window";
    EXPECT_TRUE(net.log.filter(QStringLiteral("send Bruno")).isEmpty());
    EXPECT_FALSE(logEndsWith(QStringLiteral("la partita continua")));
    quits("Bruno", "Quit: ops");
    EXPECT_EQ(play.phase(), Phase::Suspended) << "his going ends nothing either";

    net.addresses.erase("bruno");
    joins("Bruno");
    EXPECT_EQ(play.phase(), Phase::Playing);
    EXPECT_TRUE(logEndsWith(QStringLiteral("Bruno è tornato: la partita continua")));
    from("Bruno", "7");
    EXPECT_EQ(game.grid(7, 9), kYellow);
}

struct WatchCase {
    const char* name;
    bool monitor;
    enum class End { Online, Joins, GivesUp, StaysAway } end;
    Phase after;
};
TQ4_PRINT_CASE_NAME(WatchCase)

const WatchCase watchCases[] = {
    {"he comes online", true, WatchCase::End::Online, Phase::Playing},
    {"he joins", true, WatchCase::End::Joins, Phase::Playing},
    {"the player gives up", true, WatchCase::End::GivesUp, Phase::Lobby},
    {"he stays away too long", true, WatchCase::End::StaysAway, Phase::Lobby},
    {"no MONITOR", false, WatchCase::End::Online, Phase::Suspended},
};

class HeldOpponentWatched : public Held, public ::testing::WithParamInterface<WatchCase> {};

// Where the server offers MONITOR the held opponent's nickname is watched from the hold
// until he is back or the match ends, whichever comes first; a stranger who comes online
// under it is told off and brings nothing back. Without MONITOR nothing is watched.
TEST_P(HeldOpponentWatched, UntilHeIsBackOrTheMatchEnds) {
    const WatchCase& c = GetParam();
    net.monitor = c.monitor;
    play.suspendLimitMs = c.end == WatchCase::End::StaysAway ? 30 : 60000;
    aMatchUnderWay();
    quits("Bruno", "irc.a.net irc.b.net");
    ASSERT_EQ(play.phase(), Phase::Suspended);
    EXPECT_EQ(net.log.filter(QStringLiteral("watch ")),
              c.monitor ? QStringList{QStringLiteral("watch Bruno")} : QStringList{});
    net.addresses["bruno"] = QStringLiteral("evil@stranger.example");
    net.listener->memberOnline(QStringLiteral("Bruno"));
    EXPECT_EQ(play.phase(), Phase::Suspended);
    EXPECT_EQ(net.log.filter(QStringLiteral("notice Bruno")).size(), c.monitor ? 1 : 0);
    net.addresses.erase("bruno");
    net.log.clear();

    switch (c.end) {
        case WatchCase::End::Online:
            net.listener->memberOnline(QStringLiteral("Bruno"));
            break;
        case WatchCase::End::Joins:
            joins("Bruno");
            break;
        case WatchCase::End::GivesUp:
            play.abandonClicked();
            break;
        case WatchCase::End::StaysAway:
            ASSERT_TRUE(QTest::qWaitFor([&] { return play.phase() == Phase::Lobby; }, 2000));
            break;
    }
    EXPECT_EQ(play.phase(), c.after);
    EXPECT_EQ(net.log.filter(QStringLiteral("watch ")),
              c.monitor ? QStringList{QStringLiteral("unwatch Bruno")} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Table, HeldOpponentWatched, ::testing::ValuesIn(watchCases),
                         caseName<WatchCase>);

// A spectator knows each player by where his lines come from: the admitting one from the
// game channel's name, the other from his first move. Another member who takes the name
// of a player away moves nothing and brings nothing back.
TEST_F(Held, ASpectatorKnowsThePlayersBeyondTheirNames) {
    lobby.selected = QStringLiteral("Bruno");
    play.watchClicked();
    from("Bruno", "Giocatori Bruno Carla");
    from("Bruno", "#TB4S55");
    const QString ch = QStringLiteral("#TB4S55");
    net.channels[ch] = QStringList{"Anna", "Bruno", "Carla"};
    net.channelFrom(QStringLiteral("Bruno"), ch, QStringLiteral("2"));
    net.addresses["carla"] = QStringLiteral("carla@home.example");
    net.channelFrom(QStringLiteral("Carla"), ch, QStringLiteral("3"));
    ASSERT_EQ(game.grid(3, 9), kYellow);
    quits("Carla", "a.tq4.test b.tq4.test");
    net.addresses["carla"] = QStringLiteral("evil@stranger.example");
    joins("Carla");
    EXPECT_EQ(world.turnLabel, "In attesa di Carla… (a.tq4.test b.tq4.test)");
    net.channelFrom(QStringLiteral("Bruno"), ch, QStringLiteral("4"));
    net.channelFrom(QStringLiteral("Carla"), ch, QStringLiteral("5"));
    EXPECT_EQ(game.grid(5, 9), kEmpty) << "not the player";
    net.addresses["carla"] = QStringLiteral("carla@home.example");
    joins("Carla");
    EXPECT_TRUE(logEndsWith(QStringLiteral("Carla è tornato")));
    net.channelFrom(QStringLiteral("Carla"), ch, QStringLiteral("5"));
    EXPECT_EQ(game.grid(5, 9), kYellow);
}

// Each of the opponent's moves counts once, by its place in the match, however its private
// delivery, its copy on the game channel, his chat there and this side's own move come in
// order; and his next move, into the same column, still counts.
class EachMoveOnce : public Held, public ::testing::WithParamInterface<std::string> {};

std::vector<std::string> possibleOrders() {
    // P his private 7, C its copy on the channel, T his chat there, O the player's own 8,
    // which is only possible once his move has landed.
    std::string order = "COPT";
    std::vector<std::string> orders;
    do {
        const auto own = order.find('O');
        if (order.find('P') < own || order.find('C') < own) orders.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

TEST_P(EachMoveOnce, WhateverTheOrder) {
    aMatchUnderWay();
    game.columnChosen(4);
    ASSERT_EQ(play.match().movesApplied, 3);
    for (const char event : GetParam()) {
        switch (event) {
            case 'P':
                from("Bruno", "7");
                break;
            case 'C':
                onChannel("Bruno", "7");
                break;
            case 'T':
                onChannel("Bruno", "ciao a tutti");
                break;
            default:
                game.columnChosen(8);
        }
    }
    EXPECT_EQ(game.grid(7, 9), kYellow);
    EXPECT_EQ(game.grid(7, 8), kEmpty) << "his move landed twice";
    EXPECT_EQ(game.grid(8, 9), kRed);
    EXPECT_EQ(play.match().movesApplied, 5);
    from("Bruno", "7");
    onChannel("Bruno", "7");
    EXPECT_EQ(game.grid(7, 8), kYellow) << "his next move into the same column";
    EXPECT_EQ(game.grid(7, 7), kEmpty);
    EXPECT_EQ(play.match().movesApplied, 6);
}

INSTANTIATE_TEST_SUITE_P(Orders, EachMoveOnce, ::testing::ValuesIn(possibleOrders()),
                         [](const auto& order) { return order.param; });

// "Sfida" while a match is held asks the player first, as during a running one; a
// challenge still unanswered is withdrawn by the next one, its channel left.
TEST_F(Held, ANewChallengeAsksDuringAMatchAndWithdrawsOneUnanswered) {
    aMatchUnderWay();
    quits("Bruno", "irc.a.net irc.b.net");
    world.answer = false;
    lobby.selected = QStringLiteral("Carla");
    play.challengeClicked();
    EXPECT_EQ(world.questions, std::vector<std::string>{"Stai giocando con Bruno: sfidare Carla "
                                                        "chiude questa partita. Continuare?"});
    EXPECT_TRUE(net.log.isEmpty());
    EXPECT_EQ(play.phase(), Phase::Suspended);
    world.answer = true;
    const QString held = channel();
    play.challengeClicked();
    EXPECT_EQ(net.log, (QStringList{"send Bruno No", "part " + held, "send Carla Sfida",
                                    "join " + channel()}));
    forget();
    const QString first = channel();
    lobby.selected = QStringLiteral("Dario");
    play.challengeClicked();
    EXPECT_EQ(net.log, (QStringList{"send Carla No", "part " + first, "send Dario Sfida",
                                    "join " + channel()}));
    EXPECT_EQ(game.opponentName(), "Dario");
}

}  // namespace
}  // namespace tq4::test
