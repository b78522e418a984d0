#include "AnopeServices.h"

#include <gtest/gtest.h>

#include "LinkedNetwork.h"

using tq4::test::AnopeServices;
using tq4::test::IrcServerProcess;
using tq4::test::LinkedNetwork;
using tq4::test::RawIrcClient;

namespace {

bool accountLineOf(const QByteArray& line, const QByteArray& nick, const QByteArray& account) {
    // The account comes as the last parameter, trailing or not.
    const QByteArray last = line.trimmed().split(' ').last();
    return line.startsWith(':' + nick + '!') && RawIrcClient::commandOf(line) == "ACCOUNT" &&
           (last == account || last == ':' + account);
}

// Services linked to the middle of a chain of three: the accounts made at start log in and
// out from either end, and a member on the other end, with account-notify and extended-join,
// sees both changes and the account a member joins with.
TEST(AnopeServices, AccountsMadeAtStartLogInAndOutAcrossTheChain) {
    if (!AnopeServices::available()) GTEST_SKIP() << "inspircd or anope missing";
    LinkedNetwork::Options options;
    const quint16 servicesLink = AnopeServices::pickLinkPort();
    options.configure = [servicesLink](int i, IrcServerProcess::Options& o) {
        o.extraConfig += AnopeServices::serverConfig(i == 1 ? servicesLink : 0);
        o.inspircdOptions = AnopeServices::serverOptions();
    };
    auto network = LinkedNetwork::start(options);
    ASSERT_TRUE(network);
    auto services = AnopeServices::start(servicesLink, {network->port(0), network->port(2)});
    ASSERT_TRUE(services);
    ASSERT_TRUE(services->registerAccounts(network->port(1),
                                           {{"sulA", "parola-sulA"}, {"sulC", "parola-sulC"}}));

    RawIrcClient onA(network->host(), network->port(0)), onC(network->host(), network->port(2));
    ASSERT_TRUE(onA.connectToServer());
    ASSERT_TRUE(onC.connectToServer());
    onC.send("CAP REQ :account-notify extended-join");
    // Nicknames of their own: the accounts' nicknames may still be held a moment by the
    // connections that made them.
    onA.sendRegistration("daA");
    onC.sendRegistration("daC");
    onC.send("CAP END");
    ASSERT_TRUE(onA.waitUntilReady());
    ASSERT_TRUE(onC.waitUntilReady());
    onC.send("PRIVMSG NickServ :IDENTIFY sulC parola-sulC");
    ASSERT_TRUE(onC.waitForCommand("900"));
    onC.send("JOIN #TarvoBrelo4 zd7");
    ASSERT_TRUE(onC.waitForCommand("366"));
    onA.send("JOIN #TarvoBrelo4 zd7");
    // extended-join: JOIN #channel account :real name, "*" for none.
    const auto joined = onC.waitFor([](const QByteArray& l) {
        return l.startsWith(":daA!") && RawIrcClient::commandOf(l) == "JOIN";
    });
    ASSERT_TRUE(joined);
    EXPECT_TRUE(joined->contains(" #TarvoBrelo4 * :")) << joined->constData();

    onA.send("PRIVMSG NickServ :IDENTIFY sulA parola-sulA");
    ASSERT_TRUE(onA.waitForCommand("900"));
    EXPECT_TRUE(onC.waitFor([](const QByteArray& l) { return accountLineOf(l, "daA", "sulA"); }));
    onA.send("PRIVMSG NickServ :LOGOUT");
    ASSERT_TRUE(onA.waitForCommand("901"));
    EXPECT_TRUE(onC.waitFor([](const QByteArray& l) { return accountLineOf(l, "daA", "*"); }));
}

}  // namespace
