// memberList over a real server: after joins, parts, quits and nickname changes, and the
// timer's refreshes, it lists the lobby's members in the server's order and keeps the
// selected member selected while he is listed.

#include <QListWidget>
#include <QPlainTextEdit>

#include "Player.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

QStringList shown(const QListWidget* list) {
    QStringList r;
    for (int i = 0; i < list->count(); ++i) r << list->item(i)->text();
    return r;
}

class MemberListView : public OnEachServer {};

TEST_P(MemberListView, FollowsTheLobbyInServerOrderAndKeepsTheSelection) {
    Player anna(server->port(), QStringLiteral("Anna"), 1);
    ASSERT_TRUE(anna.goOnline());
    std::vector<std::unique_ptr<RawIrcClient>> others;
    for (const char* nick : {"Carlo", "Dino", "Elena", "Fabio"}) {
        others.push_back(std::make_unique<RawIrcClient>(server->host(), server->port()));
        ASSERT_TRUE(others.back()->connectToServer());
        others.back()->sendRegistration(nick);
    }
    for (auto& c : others) {
        ASSERT_TRUE(c->waitUntilReady());
        c->send("JOIN #TarvoBrelo4 zd7");
        ASSERT_TRUE(c->waitForCommand("JOIN"));
    }
    QListWidget* list = anna.p().mainWindow.memberList;
    const auto* lobby = anna.p().ircSide().client.channel(QString::fromLatin1(kLobbyChannel));
    ASSERT_NE(lobby, nullptr);
    auto listsTheLobby = [&] { return shown(list) == lobby->members(); };
    auto logEndsWith = [&](const QString& end) {
        return waitUntil(
            [&] { return anna.p().mainWindow.chatLogView->toPlainText().endsWith(end); });
    };
    // The joins refresh the list by themselves.
    ASSERT_TRUE(waitUntil([&] { return lobby->memberCount() == 5 && listsTheLobby(); }));
    ASSERT_TRUE(anna.select(QStringLiteral("Elena")));

    struct Step {
        const char* what;
        std::function<void()> act;
        QString logEnd;  // what Anna's log shows once she has handled it
        const char* selected;
    };
    const Step steps[] = {
        {"a part", [&] { others[0]->send("PART #TarvoBrelo4"); },
         QStringLiteral("Carlo ha lasciato il canale"), "Elena"},
        {"a join after a part", [&] { others[0]->send("JOIN #TarvoBrelo4 zd7"); },
         QStringLiteral("Carlo è entrato"), "Elena"},
        {"a quit", [&] { others[1]->send("QUIT :ciao"); }, QStringLiteral("Dino si è disconnesso"),
         "Elena"},
        {"a nickname change", [&] { others[3]->send("NICK Fulvio"); }, QString(), "Elena"},
        {"the selected member leaves", [&] { others[2]->send("PART #TarvoBrelo4"); },
         QStringLiteral("Elena ha lasciato il canale"), ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        if (!s.logEnd.isEmpty()) {
            ASSERT_TRUE(logEndsWith(s.logEnd));
        } else {
            ASSERT_TRUE(waitUntil([&] { return lobby->contains(u"Fulvio"); }));
        }
        // Joins refresh at once; the rest wait for the timer's refresh.
        anna.p().ircSide().irc.refreshMembers();
        EXPECT_TRUE(listsTheLobby()) << shown(list).join(u' ').toStdString() << " / "
                                     << lobby->members().join(u' ').toStdString();
        EXPECT_EQ(anna.selectedPanelMember(), QString::fromLatin1(s.selected));
        EXPECT_LE(list->selectedItems().size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Server, MemberListView, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         serverName);

}  // namespace
}  // namespace tq4::test
