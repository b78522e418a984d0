#include "LinkedNetwork.h"

#include <gtest/gtest.h>

#include <initializer_list>

using tq4::test::IrcServerProcess;
using tq4::test::LinkedNetwork;
using tq4::test::LinkedServers;
using tq4::test::RawIrcClient;

namespace {

bool quitOf(const QByteArray& line, const QByteArray& nick) {
    return line.startsWith(':' + nick + '!') && RawIrcClient::commandOf(line) == "QUIT";
}

// Three servers in a chain, a client on each in one channel. Cutting the link between the
// first two splits the first server from the other two and nobody else: the client on the
// far end sees only the first one's client go, and the middle and far ones keep each other.
// Healing it brings the first one's client back to both.
TEST(LinkedNetwork, ACutSplitsTheChainAtThatLinkAndTheHealJoinsItAgain) {
    if (!IrcServerProcess::available(IrcServerProcess::Kind::Inspircd))
        GTEST_SKIP() << "inspircd missing";
    auto network = LinkedNetwork::start({});
    ASSERT_TRUE(network);
    ASSERT_EQ(network->size(), 3);

    RawIrcClient onA(network->host(), network->port(0)), onB(network->host(), network->port(1)),
        onC(network->host(), network->port(2));
    const std::initializer_list<RawIrcClient*> clients = {&onA, &onB, &onC};
    for (RawIrcClient* c : clients) ASSERT_TRUE(c->connectToServer());
    onA.sendRegistration("sulA");
    onB.sendRegistration("sulB");
    onC.sendRegistration("sulC");
    for (RawIrcClient* c : clients) ASSERT_TRUE(c->waitUntilReady());
    onA.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(onA.waitForCommand("366"));
    onB.send("JOIN #TarvoBrelo4 zd7");
    onC.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(LinkedServers::waitForNetJoin(onA, "sulB", "#TarvoBrelo4"));
    ASSERT_TRUE(LinkedServers::waitForNetJoin(onA, "sulC", "#TarvoBrelo4"));
    ASSERT_TRUE(LinkedServers::waitForNetJoin(onB, "sulC", "#TarvoBrelo4"));

    const qsizetype fromC = onC.history().size();
    network->cut(0);
    ASSERT_TRUE(onA.waitFor([](const QByteArray& l) { return quitOf(l, "sulC"); }));
    ASSERT_TRUE(onC.waitFor([](const QByteArray& l) { return quitOf(l, "sulA"); }));
    ASSERT_TRUE(network->waitUntilSplit(0));
    onC.send("PRIVMSG sulB :ancora qui");
    const auto got =
        onB.waitFor([](const QByteArray& l) { return RawIrcClient::commandOf(l) == "PRIVMSG"; });
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->startsWith(":sulC!")) << got->constData();
    for (const QByteArray& l : onC.history().mid(fromC))
        EXPECT_FALSE(quitOf(l, "sulB")) << l.constData();

    ASSERT_TRUE(network->heal(0));
    ASSERT_TRUE(network->waitUntilLinked());
    EXPECT_TRUE(LinkedServers::waitForNetJoin(onC, "sulA", "#TarvoBrelo4"));
    EXPECT_TRUE(LinkedServers::waitForNetJoin(onB, "sulA", "#TarvoBrelo4"));
    EXPECT_TRUE(LinkedServers::waitForNetJoin(onA, "sulC", "#TarvoBrelo4"));
}

}  // namespace
