#include <gtest/gtest.h>

#include "CaseName.h"

#include <stdexcept>

#include "EventLog.h"
#include "IrcClient.h"

using tq4::irc::ConnectionSettings;
using tq4::irc::IrcClient;
using tq4::irc::test::EventLog;

using tq4::irc::test::caseName;

namespace {

// Lines fed straight into the client's dispatch, as if received; no socket involved.
class Dispatch : public ::testing::Test {
protected:
    // The nickname has to be set before any line is fed, because the client tells its own JOIN,
    // KICK and private messages from those of others by it.
    Dispatch() : log(client) {
        ConnectionSettings s;
        s.nick = QStringLiteral("Anna");
        client.setSettings(s);
    }
    void feed(std::initializer_list<const char*> lines) {
        for (const char* l : lines) client.handleLine(l);
    }
    // The own JOIN comes first because it creates the record that the names reply fills. The reply
    // lists both Bob and bob, which are one member, so the lobby ends as Anna, Bob, Carla. It
    // leaves one joined and two system events in the log, so a test that compares the whole log
    // clears it afterwards.
    void joinLobby() {
        feed({":Anna!tq4@h JOIN #TarvoBrelo4", ":irc 353 Anna = #TarvoBrelo4 :@Anna +Bob Carla bob",
              ":irc 366 Anna #TarvoBrelo4 :End of NAMES list"});
    }
    // Without a channel this returns a text with a space in it, which no nickname can contain, so
    // a missing record never passes for an empty list or a real member.
    QStringList lobby() const {
        const auto m = client.firstChannelMembers();
        return m ? *m : QStringList{QStringLiteral("no channel")};
    }

    // Declared before the log, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    IrcClient client;
    EventLog log;
};

TEST_F(Dispatch, OwnJoinCreatesAnEmptyRecordThenNamesFillItInServerOrder) {
    EXPECT_EQ(client.firstChannelMembers(), std::nullopt);
    joinLobby();
    // The brackets are empty because the log reads the list while the signal is being emitted,
    // before the names reply is handled.
    EXPECT_EQ(log.only({"joined"}), QStringList{"joined #TarvoBrelo4 []"});
    EXPECT_EQ(lobby(), (QStringList{"Anna", "Bob", "Carla"}));
    EXPECT_EQ(log.only({"system"}), (QStringList{"system 353 NAMES @Anna +Bob Carla bob",
                                                 "system 366 NAMES End of NAMES list"}));
}

// The address each member's lines come from is known while they arrive, follows a new
// nickname, and is let go with the member: his QUIT, or his PART from the last channel
// shared. Another member under a nickname that was somebody's is known by his own.
TEST_F(Dispatch, EachMembersAddressIsKnownWhileHeIsAround) {
    joinLobby();
    QStringList seen;
    QObject::connect(&client, &IrcClient::privateMessage,
                     [&](const QString& nick, const QString&) { seen << client.addressOf(nick); });
    feed({":Bob!bob@home.example PRIVMSG Anna :7", ":Dino!dino@far.example JOIN #TarvoBrelo4",
          ":Dino!dino@far.example NICK Dino_2", ":Ugo!ugo@stranger.example PRIVMSG Anna :ciao"});
    EXPECT_EQ(seen, (QStringList{"bob@home.example", "ugo@stranger.example"}));
    EXPECT_EQ(client.addressOf(u"bob"), QStringLiteral("bob@home.example")) << "folded names";
    EXPECT_EQ(client.addressOf(u"Dino_2"), QStringLiteral("dino@far.example"));
    EXPECT_EQ(client.addressOf(u"Dino"), QString());
    EXPECT_EQ(client.addressOf(u"Carla"), QString()) << "names only: no address yet";

    feed({":Bob!bob@home.example QUIT :Ping timeout", ":Dino_2!dino@far.example PART #TarvoBrelo4",
          ":Bob!evil@stranger.example PRIVMSG Anna :7"});
    EXPECT_EQ(client.addressOf(u"Dino_2"), QString());
    EXPECT_EQ(seen.last(), QStringLiteral("evil@stranger.example"));
}

// A member's account and absence go with him as his address does: his QUIT, or his PART
// from the last channel shared, lets them go, so a lobby whose crowd comes and goes under
// ever new names keeps nothing of those gone, and whoever comes next under a name that was
// somebody's is neither logged in to his account nor away. A PART from one channel of two
// keeps them.
TEST_F(Dispatch, AMembersAccountAndAbsenceAreLetGoWithHim) {
    joinLobby();
    feed({":Anna!tq4@h JOIN #altro", ":irc 353 Anna = #altro :Anna Carla Dino",
          ":irc 366 Anna #altro :End of NAMES list", ":Dino!dino@h JOIN #TarvoBrelo4"});
    for (const char* nick : {"Bob", "Carla", "Dino"}) {
        const QByteArray from = QByteArray(":") + nick + "!u@h ";
        client.handleLine(from + "ACCOUNT " + nick);
        client.handleLine(from + "AWAY :a cena");
    }
    feed({":Bob!u@h QUIT :Ping timeout", ":Carla!u@h PART #TarvoBrelo4",
          ":Dino!u@h PART #TarvoBrelo4", ":Dino!u@h PART #altro"});
    EXPECT_EQ(client.accountOf(u"Carla"), QStringLiteral("Carla")) << "still in #altro";
    EXPECT_TRUE(client.isAway(u"Carla"));
    feed({":Bob!other@far JOIN #TarvoBrelo4", ":Dino!other@far JOIN #TarvoBrelo4"});
    for (const char16_t* gone : {u"Bob", u"Dino"}) {
        SCOPED_TRACE(QString::fromUtf16(gone).toStdString());
        EXPECT_EQ(client.accountOf(gone), QString());
        EXPECT_FALSE(client.isAway(gone));
    }
}

// Each presence event sees the member list already updated (join, part) or still holding
// the nickname (quit), so the program can copy the list inside its handler.
TEST_F(Dispatch, PresenceEventsSeeTheListAtTheRightMoment) {
    joinLobby();
    // The order matters: Dino is renamed before the KICK, which names him Dino_2, so the kick only
    // empties the list down to Anna if the rename reached the record.
    feed({":Dino!u@h JOIN :#TarvoBrelo4", ":Bob!u@h PART #TarvoBrelo4 :ciao",
          ":Carla!u@h QUIT :Ping timeout", ":Dino!u@h NICK Dino_2",
          ":Anna!tq4@h KICK #TarvoBrelo4 Dino_2 :basta"});
    EXPECT_EQ(log.only({"joinedBy", "parted", "quit", "nick", "kicked"}),
              (QStringList{"joinedBy Dino #TarvoBrelo4 [Anna,Bob,Carla,Dino]",
                           "parted Bob #TarvoBrelo4 [Anna,Carla,Dino]",
                           "quit Carla Ping timeout [Anna,Carla,Dino]", "nick Dino Dino_2",
                           "kicked Dino_2 #TarvoBrelo4 Anna basta"}));
    EXPECT_EQ(lobby(), QStringList{"Anna"});
}

TEST_F(Dispatch, NickChangeRenamesInPlaceInEveryChannel) {
    joinLobby();
    // Here Bob stands before Anna, so a rename done by removing and appending would show up as
    // Anna, Bobby.
    feed({":Anna!tq4@h JOIN #TB4S12345", ":irc 353 Anna = #TB4S12345 :Bob @Anna",
          ":Bob!u@h NICK :Bobby"});
    EXPECT_EQ(lobby(), (QStringList{"Anna", "Bobby", "Carla"}));
    EXPECT_EQ(client.channel(u"#TB4S12345")->members(), (QStringList{"Bobby", "Anna"}));
}

TEST_F(Dispatch, OwnNickChangeFollowsTheServer) {
    joinLobby();
    feed({":Anna!tq4@h NICK Anna_x"});
    // Not connected: the current nickname is the configured one; the list follows anyway.
    EXPECT_EQ(lobby(), (QStringList{"Anna_x", "Bob", "Carla"}));
}

// Servers echo a JOIN in the case the client typed it; the record and the events must use
// one record whatever the case.
TEST_F(Dispatch, ChannelNamesCompareWithoutCase) {
    // Four spellings of one channel. The events carry the spelling of the JOIN that created the
    // record, not that of the line being handled.
    feed({":anna!tq4@h JOIN #tarvobrelo4", ":irc 353 Anna = #TarvoBrelo4 :Anna Bob",
          ":Bob!u@h PRIVMSG #TARVOBRELO4 :ciao", ":Carla!u@h JOIN #TarvoBRELO4"});
    EXPECT_EQ(log.only({"joined", "channelMessage", "joinedBy"}),
              (QStringList{"joined #tarvobrelo4 []", "channelMessage Bob #tarvobrelo4 ciao",
                           "joinedBy Carla #tarvobrelo4 [Anna,Bob,Carla]"}));
    EXPECT_NE(client.channel(u"#TarvoBrelo4"), nullptr);
}

TEST_F(Dispatch, ChannelsInJoinOrderAndARejoinGoesToTheEnd) {
    feed({":Anna!u@h JOIN #TarvoBrelo4", ":Anna!u@h JOIN #TB4S1", ":Anna!u@h PART #TarvoBrelo4",
          ":Anna!u@h JOIN #TarvoBrelo4"});
    // Asserted, not just expected, since the next lines index the list and must not run if it is
    // shorter.
    ASSERT_EQ(client.channels().size(), 2u);
    EXPECT_EQ(client.channels()[0]->name(), QStringLiteral("#TB4S1"));
    EXPECT_EQ(client.channels()[1]->name(), QStringLiteral("#TarvoBrelo4"));
    EXPECT_EQ(log.only({"left"}), QStringList{"left #TarvoBrelo4"});
}

TEST_F(Dispatch, OwnKickRemovesTheRecord) {
    joinLobby();
    // The kicked name is written anna while the nickname is Anna, so the own nickname has to be
    // matched without case. The event keeps the spelling of the line.
    feed({":Bob!u@h KICK #TarvoBrelo4 anna :via"});
    EXPECT_EQ(client.firstChannel(), nullptr);
    EXPECT_EQ(log.only({"kicked"}), QStringList{"kicked anna #TarvoBrelo4 Bob via"});
}

struct MessageCase {
    const char* name;
    const char* line;
    const char* event;  // nullptr: no event at all
};
TQ4_PRINT_CASE_NAME(MessageCase)

// Only plain PRIVMSGs to a joined channel or to the own nickname reach the program.
const MessageCase messageCases[] = {
    {"lobby message", ":Bob!u@h PRIVMSG #TarvoBrelo4 :perch\xc3\xa9 no?",
     "channelMessage Bob #TarvoBrelo4 perché no?"},
    {"private message", ":Bob!u@h PRIVMSG Anna :3", "privateMessage Bob 3"},
    {"private message to the nickname in other case", ":Bob!u@h PRIVMSG ANNA :Esco",
     "privateMessage Bob Esco"},
    {"8-bit text", ":Bob!u@h PRIVMSG Anna :citt\xe0", "privateMessage Bob città"},
    {"channel not joined", ":Bob!u@h PRIVMSG #altro :x", nullptr},
    {"someone else's nickname", ":Bob!u@h PRIVMSG Carla :x", nullptr},
    {"notice", ":Bob!u@h NOTICE Anna :x", nullptr},
    {"notice to the lobby", ":Bob!u@h NOTICE #TarvoBrelo4 :x", nullptr},
    {"ctcp action",
     ":Bob!u@h PRIVMSG #TarvoBrelo4 :\x01"
     "ACTION waves\x01",
     nullptr},
    {"ctcp version", ":Bob!u@h PRIVMSG Anna :\x01VERSION\x01", nullptr},
    {"unterminated ctcp", ":Bob!u@h PRIVMSG Anna :\x01VERSION", nullptr},
    {"server message", ":irc.tq4.test PRIVMSG Anna :x", nullptr},
    {"no text", ":Bob!u@h PRIVMSG Anna", nullptr},
    {"empty text", ":Bob!u@h PRIVMSG Anna :", "privateMessage Bob "},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one Dispatch already has.
class DispatchMessages : public Dispatch, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(DispatchMessages, ReachTheRightHandler) {
    joinLobby();
    // With the events of the join gone, the whole log can be compared, so an unexpected event of
    // any kind fails the case too.
    log.events.clear();
    client.handleLine(GetParam().line);
    // The expected text is always UTF-8, whatever the line uses: the lone byte E0 in the 8-bit
    // case is not valid UTF-8, yet must arrive as à.
    const QStringList expected =
        GetParam().event ? QStringList{QString::fromUtf8(GetParam().event)} : QStringList{};
    EXPECT_EQ(log.events, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DispatchMessages, ::testing::ValuesIn(messageCases),
                         caseName<MessageCase>);

TEST_F(Dispatch, ServerCaseMappingDecidesWhatIsTheSameName) {
    // PREFIX is announced as well so that ~, & and % are stripped; what remains differs only in a[
    // and a{, which ascii keeps apart.
    feed({":irc 005 Anna CASEMAPPING=ascii PREFIX=(qaohv)~&@%+ :are supported by this server",
          ":Anna!u@h JOIN #c", ":irc 353 Anna = #c :~Anna &a[ %a{ +b @c"});
    EXPECT_EQ(client.channel(u"#c")->members(), (QStringList{"Anna", "a[", "a{", "b", "c"}));
    // Under rfc1459 { is the lower case of [, so a{ now equals a[. The lists already held are
    // folded again: the earlier entry stays, the later one goes, and five members become four.
    feed({":irc 005 Anna CASEMAPPING=rfc1459 :are supported by this server"});
    EXPECT_EQ(client.channel(u"#c")->members(), (QStringList{"Anna", "a[", "b", "c"}));
}

// Informational replies reach system(); refusals and errors (400..599, ERROR) reach refused()
// with their parameters, so the program can say what the server refused.
TEST_F(Dispatch, NumericRepliesReachSystemAndErrorsReachRefused) {
    // 599 is the last number that counts as a refusal, and 671 lies above the range and goes to
    // system. ERROR has no number and is reported as 000.
    feed({":irc 001 Anna :Welcome", ":irc 372 Anna :- riga", ":irc 376 Anna :End of MOTD command",
          ":irc 401 Anna Bob :No such nick", ":irc 475 Anna #TarvoBrelo4 :Cannot join (+k)",
          ":irc 599 Anna :x", ":irc 671 Anna Bob :is using a secure connection",
          ":irc 404 Anna #TarvoBrelo4 :Cannot send to channel",
          "ERROR :Closing Link: 127.0.0.1 (Killed)"});
    EXPECT_EQ(log.only({"system"}),
              (QStringList{"system 001 WELCOME Welcome", "system 372 MOTD - riga",
                           "system 376 MOTD End of MOTD command",
                           "system 671 REPLY is using a secure connection"}));
    // The leading Anna, the addressee of each numeric, is not among the parameters. ERROR has no
    // addressee, so its only parameter is kept whole.
    EXPECT_EQ(
        log.only({"refused"}),
        (QStringList{
            "refused 401 [Bob No such nick] No such nick",
            "refused 475 [#TarvoBrelo4 Cannot join (+k)] Cannot join (+k)", "refused 599 [x] x",
            "refused 404 [#TarvoBrelo4 Cannot send to channel] Cannot send to channel",
            "refused 000 [Closing Link: 127.0.0.1 (Killed)] Closing Link: 127.0.0.1 (Killed)"}));
}

struct PrefixCase {
    const char* name;
    const char* isupport;  // a 005 line, or nullptr for none
    const char* names;     // the 353 entries
    QStringList members;
};
TQ4_PRINT_CASE_NAME(PrefixCase)

// Without PREFIX only the RFC 1459 marks are marks; with it, exactly what it announces.
const PrefixCase prefixCases[] = {
    {"no PREFIX: only @ and +", nullptr, "@Anna +Bob ~Carla", {"Anna", "Bob", "~Carla"}},
    {"PREFIX with five marks",
     ":irc 005 Anna PREFIX=(qaohv)~&@%+ :are supported",
     "~Anna &Bob @Carla %Dario +Elio",
     {"Anna", "Bob", "Carla", "Dario", "Elio"}},
    {"PREFIX without voice keeps +",
     ":irc 005 Anna PREFIX=(qo)~@ :are supported",
     "~Anna @Bob +Carla",
     {"Anna", "Bob", "+Carla"}},
    {"PREFIX as the last token, no closing text",
     ":irc 005 Anna NETWORK=x PREFIX=(qaohv)~&@%+",
     "~Anna %Bob",
     {"Anna", "Bob"}},
    {"several marks on one name",
     ":irc 005 Anna PREFIX=(qaohv)~&@%+ :are supported",
     "~@Anna @+Bob",
     {"Anna", "Bob"}},
};

class MemberMarks : public Dispatch, public ::testing::WithParamInterface<PrefixCase> {};

// Marks are stripped repeatedly from the front, so ~@Anna gives Anna. One that was not announced
// belongs to the name: with (qo)~@ the entry +Carla stays as it is.
TEST_P(MemberMarks, StripExactlyTheServersMarks) {
    // The announcement goes in before the names, so the marks are known when the entries are read.
    if (GetParam().isupport != nullptr) feed({GetParam().isupport});
    feed({":Anna!u@h JOIN #c"});
    // The colon makes all the entries one last parameter, spaces included.
    client.handleLine(QByteArray(":irc 353 Anna = #c :") + GetParam().names);
    EXPECT_EQ(client.channel(u"#c")->members(), GetParam().members);
}

INSTANTIATE_TEST_SUITE_P(Table, MemberMarks, ::testing::ValuesIn(prefixCases),
                         caseName<PrefixCase>);

TEST_F(Dispatch, BadLinesAreIgnoredAndLaterOnesStillHandled) {
    joinLobby();
    log.events.clear();
    // Several of these are known commands cut short. The KICK names the lobby but nobody to
    // remove, so the list must stay untouched. The good message at the end shows that handling
    // goes on.
    feed({"", ":", "@tags", "::: ::", "\x01\x02\x03", ":Bob!u@h JOIN", ":Bob!u@h PART",
          ":Bob!u@h KICK #TarvoBrelo4", ":irc 353 Anna", ":Bob!u@h PRIVMSG Anna :ok"});
    // A short 353 is still an informational reply; it just names no member.
    EXPECT_EQ(log.events, (QStringList{"system 353 NAMES Anna", "privateMessage Bob ok"}));
    EXPECT_EQ(lobby(), (QStringList{"Anna", "Bob", "Carla"}));
}

// One failing handler must not cost the program its connection or its later events.
TEST_F(Dispatch, AThrowingHandlerDoesNotStopTheNextLines) {
    joinLobby();
    int calls = 0;
    // Slots run in the order they were connected, so the fixture's log has recorded each event
    // before this handler throws.
    QObject::connect(&client, &IrcClient::privateMessage, [&] {
        if (++calls == 1) throw std::runtime_error("handler failed");
    });
    QObject::connect(&client, &IrcClient::quit, [] { throw std::runtime_error("quit failed"); });
    feed({":Bob!u@h PRIVMSG Anna :1", ":Bob!u@h PRIVMSG Anna :2", ":Bob!u@h QUIT :bye"});
    // Two calls mean that the second message was still delivered after the first one threw.
    EXPECT_EQ(calls, 2);
    // The quitting nickname leaves the lists even though its handler threw.
    EXPECT_EQ(lobby(), (QStringList{"Anna", "Carla"}));
}

// A line that arrives while a handler is still running (it opened a modal box, whose event
// loop reads the socket) waits until that handler has returned.
TEST_F(Dispatch, ALineReceivedInsideAHandlerWaitsForIt) {
    joinLobby();
    log.events.clear();
    bool nested = false;
    QObject::connect(&client, &IrcClient::privateMessage, [&](const QString&, const QString& text) {
        // Only the first message feeds another line; without this test the handler would do so
        // again for its own message.
        if (text == u"1") {
            client.handleLine(":Bob!u@h PRIVMSG Anna :2");
            // Read straight after the inner call returns: had the line been handled at once, its
            // event would already be in the log.
            nested = log.events.contains(QStringLiteral("privateMessage Bob 2"));
            log.events << QStringLiteral("handler of 1 returns");
        }
    });
    client.handleLine(":Bob!u@h PRIVMSG Anna :1");
    EXPECT_FALSE(nested);
    // The waiting line has been handled by the time the outer handleLine returns, so no event loop
    // is needed before comparing.
    EXPECT_EQ(log.events, (QStringList{"privateMessage Bob 1", "handler of 1 returns",
                                       "privateMessage Bob 2"}));
}

TEST_F(Dispatch, CurrentNickIsTheConfiguredOneWhileNotConnected) {
    EXPECT_EQ(client.currentNick(), QStringLiteral("Anna"));
    EXPECT_EQ(client.status(), IrcClient::Status::Disconnected);
}

}  // namespace
