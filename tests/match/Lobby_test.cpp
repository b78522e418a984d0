// Connecting, the lobby, its member list and presence lines, and the lobby chat, with whole
// copies of the game on real IRC servers.

#include <gtest/gtest.h>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTcpServer>

#include "Player.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

// Blank rows are skipped, so an empty log gives an empty list. Callers that take last() need at
// least one row to be there.
QStringList kRows(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

// The lines of a log with their timestamp "--::HH:mm:ss::--" checked and cut off.
QStringList withoutTime(const QPlainTextEdit* memo) {
    // The pattern is anchored, so only a stamp at the very start of a row is cut:
    // "--::12:34:56::--ciao" becomes "ciao". It checks the shape of the time and not its range, so
    // 99:99:99 would pass as well.
    static const QRegularExpression timestamp(QStringLiteral("^--::\\d\\d:\\d\\d:\\d\\d::--"));
    QStringList r;
    for (const QString& row : kRows(memo)) {
        const auto m = timestamp.match(row);
        // A row without a stamp is kept and marked instead of dropped, so a line logged without
        // its time makes the comparison fail unless the test expects the mark.
        r << (m.hasMatch() ? row.mid(m.capturedLength()) : QStringLiteral("SENZA ORA: ") + row);
    }
    return r;
}

// The texts come in row order, so an index in the result is also the row number in the list.
QStringList itemTexts(const QListWidget* list) {
    QStringList r;
    for (int i = 0; i < list->count(); ++i) r << list->item(i)->text();
    return r;
}

// The text replaces whatever the box held, and the Return key then submits it as a player would,
// through the box's own key handling.
void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

class Lobby : public OnEachServer {};

// The steps build on one another. Each event is awaited as the last line of Anna's log before the
// next one is caused, because a later line would hide the one being looked for.
TEST_P(Lobby, ConnectingJoinsTheLobbyAndWritesThePresenceLines) {
    Player a(server->port(), QStringLiteral("Anna"), 1);
    // These rows carry no timestamp, which makes them easy to tell apart after connecting: the
    // main log must have lost its row, while the chat window's log must still show it, marked as
    // having no time.
    a.p().ircSide().chatWindow.chatLogView->appendPlainText(QStringLiteral("riga di prima"));
    a.p().mainWindow.chatLogView->appendPlainText(QStringLiteral("riga di prima"));
    EXPECT_EQ(a.p().mainWindow.statusLabel->text(), QLatin1String(kStatusNotConnected));
    a.p().mainWindow.nickEdit->setText(a.nick());
    QTest::mouseClick(a.p().mainWindow.connectButton, Qt::LeftButton);
    // Nothing waits between the click and these checks, so the status and the locked button and
    // nickname box must be in place by the time the click returns.
    EXPECT_EQ(a.p().mainWindow.statusLabel->text(), QLatin1String(kStatusConnecting));
    EXPECT_FALSE(a.p().mainWindow.connectButton->isEnabled());
    EXPECT_FALSE(a.p().mainWindow.nickEdit->isEnabled());
    ASSERT_TRUE(a.goOnline());
    EXPECT_EQ(withoutTime(a.p().mainWindow.chatLogView),
              QStringList{QStringLiteral("connesso a IRC")})
        << "the main log starts empty at each connection";
    EXPECT_EQ(withoutTime(a.p().ircSide().chatWindow.chatLogView),
              (QStringList{QStringLiteral("SENZA ORA: riga di prima"),
                           QStringLiteral("connesso a IRC")}));

    Player b(server->port(), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(b.goOnline());
    // A join refills the list at once and writes the line in both logs.
    ASSERT_TRUE(waitUntil(
        [&] { return itemTexts(a.p().mainWindow.memberList).contains(QStringLiteral("Bruno")); },
        kMaxWaitMs));
    EXPECT_TRUE(itemTexts(a.p().mainWindow.memberList).contains(QStringLiteral("Anna")));
    EXPECT_EQ(withoutTime(a.p().mainWindow.chatLogView).last(), QStringLiteral("Bruno è entrato"));
    EXPECT_EQ(withoutTime(a.p().ircSide().chatWindow.chatLogView).last(),
              QStringLiteral("Bruno è entrato"));

    // The first tick of the member-list timer fills Bruno's list, then it runs every 15 s.
    ASSERT_TRUE(
        waitUntil([&] { return itemTexts(b.p().mainWindow.memberList).size() == 2; }, 5000));
    EXPECT_EQ(b.p().mainWindow.memberRefreshTimer->interval(), 15000);

    // Bruno is selected before he leaves, so that the check after his return can show that
    // refilling the list did not drop the selection. The wait above has made sure that he is
    // listed; otherwise indexOf would give -1.
    a.p().mainWindow.memberList->setCurrentRow(
        int(itemTexts(a.p().mainWindow.memberList).indexOf(QStringLiteral("Bruno"))));
    // Leaving the channel keeps the connection open, so the line differs from the one for a
    // disconnection, which closing the window causes further down.
    b.p().ircSide().client.part(QString::fromLatin1(kLobbyChannel));
    ASSERT_TRUE(waitUntil(
        [&] {
            return withoutTime(a.p().mainWindow.chatLogView).last() ==
                   QStringLiteral("Bruno ha lasciato il canale");
        },
        kMaxWaitMs));
    EXPECT_TRUE(itemTexts(a.p().mainWindow.memberList).contains(QStringLiteral("Bruno")))
        << "the list keeps the name until the next tick";
    b.p().ircSide().client.join(QString::fromLatin1(kLobbyChannel), QStringLiteral("zd7"));
    ASSERT_TRUE(waitUntil(
        [&] {
            // The same text was already logged at Bruno's first arrival, so only a comparison with
            // the last row proves that this is the second one.
            return withoutTime(a.p().mainWindow.chatLogView).last() ==
                   QStringLiteral("Bruno è entrato");
        },
        kMaxWaitMs));
    EXPECT_EQ(a.selectedPanelMember(), QStringLiteral("Bruno"))
        << "a refresh keeps a selection still listed";

    b.p().mainWindow.close();
    ASSERT_TRUE(waitUntil(
        [&] {
            return withoutTime(a.p().mainWindow.chatLogView).last() ==
                   QStringLiteral("Bruno si è disconnesso");
        },
        kMaxWaitMs));
    EXPECT_EQ(b.p().mainWindow.statusLabel->text(), QLatin1String(kStatusNotConnected));
    EXPECT_TRUE(b.p().mainWindow.connectButton->isEnabled());
    EXPECT_TRUE(a.world.messages.empty()) << "no opponent, no box";
}

// Chat in both directions and from both input boxes, accents included; a long text goes out
// in pieces that arrive as they were echoed.
TEST_P(Lobby, ChatLinesTravelBothWaysFromEitherBox) {
    Player a(server->port(), QStringLiteral("Anna"), 1),
        b(server->port(), QStringLiteral("Bruno"), 2);
    a.p().mainWindow.nickEdit->setText(a.nick());
    b.p().mainWindow.nickEdit->setText(b.nick());
    QTest::mouseClick(a.p().mainWindow.connectButton, Qt::LeftButton);
    QTest::mouseClick(b.p().mainWindow.connectButton, Qt::LeftButton);
    ASSERT_TRUE(a.goOnline());
    ASSERT_TRUE(b.goOnline());
    ASSERT_TRUE(a.select(b.nick()));

    typeInto(a.p().mainWindow.chatInput, QStringLiteral("perché così, città"));
    // The sender's side is checked without waiting: the box is emptied and the line echoed in both
    // logs before the key press returns. Only the receiver's side depends on the network.
    EXPECT_TRUE(a.p().mainWindow.chatInput->text().isEmpty());
    EXPECT_EQ(withoutTime(a.p().mainWindow.chatLogView).last(),
              QStringLiteral(" <Anna>perché così, città"));
    EXPECT_EQ(withoutTime(a.p().ircSide().chatWindow.chatLogView).last(),
              QStringLiteral(" <Anna>perché così, città"));
    ASSERT_TRUE(waitUntil(
        [&] {
            return withoutTime(b.p().mainWindow.chatLogView).last() ==
                   QStringLiteral(" <Anna>perché così, città");
        },
        kMaxWaitMs));
    EXPECT_EQ(withoutTime(b.p().ircSide().chatWindow.chatLogView).last(),
              QStringLiteral(" <Anna>perché così, città"));

    typeInto(b.p().ircSide().chatWindow.chatInput, QStringLiteral("ciao"));
    ASSERT_TRUE(waitUntil(
        [&] {
            return withoutTime(a.p().ircSide().chatWindow.chatLogView).last() ==
                   QStringLiteral(" <Bruno>ciao");
        },
        kMaxWaitMs));
    EXPECT_EQ(withoutTime(b.p().mainWindow.chatLogView).last(), QStringLiteral(" <Bruno>ciao"));

    // Each of the 300 groups, such as "è0 ", is 3 characters but 4 bytes in UTF-8, so with "fine"
    // the text has 904 characters and 1204 bytes. An IRC line holds at most 512 bytes, so it must
    // be cut, and the cuts must fall between characters and not inside an "è".
    QString longLine;
    for (int i = 0; i < 300; ++i) longLine += QStringLiteral("è%1 ").arg(i % 10);
    longLine += QStringLiteral("fine");  // ngircd drops a trailing blank
    // Counting the rows first lets mid(before) pick out just the pieces that this text adds.
    const qsizetype before = kRows(a.p().mainWindow.chatLogView).size();
    typeInto(a.p().mainWindow.chatInput, longLine);
    const QStringList echo = withoutTime(a.p().mainWindow.chatLogView).mid(before);
    ASSERT_GT(echo.size(), 1);
    // Joined without their prefixes, the pieces must give back the exact text, so a character lost
    // or doubled at a cut shows up here.
    EXPECT_EQ(echo.join(QString()).remove(QStringLiteral(" <Anna>")), longLine);
    // The last piece ends in "fine", so no trailing blank can spoil this exact match. Once it has
    // arrived, the earlier pieces have too, since they travel in order.
    ASSERT_TRUE(
        waitUntil([&] { return withoutTime(b.p().mainWindow.chatLogView).endsWith(echo.last()); },
                  kMaxWaitMs));
    // Pieces arrive as echoed, but for a blank at a piece's end, which ngircd drops.
    auto withoutTrailingBlank = [](QStringList l) {
        // The list is taken by value, so the trimming leaves the caller's rows as they were.
        for (QString& r : l)
            while (r.endsWith(u' ')) r.chop(1);
        return l;
    };
    const QStringList received = withoutTime(b.p().mainWindow.chatLogView);
    EXPECT_EQ(withoutTrailingBlank(received.mid(received.size() - echo.size())),
              withoutTrailingBlank(echo));

    // Private texts outside the match protocol never reach the chat log.
    b.p().ircSide().client.sendMessage(QStringLiteral("Anna"), QStringLiteral("segreto"));
    // This line is sent after the private text on the same connection, so once it shows, the
    // private one has had its turn and its absence from the log means something.
    typeInto(b.p().mainWindow.chatInput, QStringLiteral("dopo"));
    ASSERT_TRUE(waitUntil(
        [&] {
            return withoutTime(a.p().mainWindow.chatLogView).last() ==
                   QStringLiteral(" <Bruno>dopo");
        },
        kMaxWaitMs));
    EXPECT_FALSE(a.p().mainWindow.chatLogView->toPlainText().contains(QStringLiteral("segreto")));
}

INSTANTIATE_TEST_SUITE_P(Server, Lobby, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         serverName);

// What the connect button does before and without a server.
TEST(ConnectPanel, EnterWhileNotConnectedSendsNothingAndKeepsTheText) {
    // The connect button is never pressed here, so the port number plays no part.
    Player a(1, QStringLiteral("Anna"), 1);
    typeInto(a.p().mainWindow.chatInput, QStringLiteral("ciao"));
    EXPECT_EQ(a.p().mainWindow.chatInput->text(), QStringLiteral("ciao"));
    EXPECT_TRUE(a.p().mainWindow.chatLogView->toPlainText().isEmpty());
}

TEST(ConnectPanel, ABadNicknameIsRefusedWithABox) {
    // The last name has 31 characters, one more than the longest name accepted below, which has
    // 30. The others break on being empty, on a blank, on a leading digit or on a forbidden sign.
    for (const char* nick : {"", "Anna Bella", "1anna", "#anna", "anna!", "a,b", "$x", ":x", "&x",
                             "abcdefghijklmnopqrstuvwxyz12345"}) {
        // A new player for each name starts with no messages, so the count of exactly one box
        // belongs to this name alone.
        Player a(1, QString::fromUtf8(nick), 1);
        a.p().mainWindow.nickEdit->setText(QString::fromUtf8(nick));
        QTest::mouseClick(a.p().mainWindow.connectButton, Qt::LeftButton);
        ASSERT_EQ(a.world.messages.size(), 1u) << nick;
        EXPECT_EQ(a.p().mainWindow.statusLabel->text(), QLatin1String(kStatusNotConnected)) << nick;
        EXPECT_TRUE(a.p().mainWindow.connectButton->isEnabled()) << nick;
        EXPECT_EQ(a.p().ircSide().client.status(), irc::IrcClient::Status::Disconnected) << nick;
    }
    // Accepted names are put to the check directly, without connecting. They show that digits and
    // "-" are fine after the first character and that brackets may come first.
    for (const char* nick :
         {"Anna", "My_Nick", "[x]", "a-b_c`d^e{f}|g\\h", "abcdefghijklmnopqrstuvwxyz1234"})
        EXPECT_TRUE(isValidNick(QString::fromUtf8(nick))) << nick;
}

// A refused connection shows the reason and gives the panel back for another try.
TEST(ConnectPanel, AFailedConnectShowsWhyAndRestoresThePanel) {
    // The test relies on nothing listening on this port, so that the connection is refused.
    const quint16 port = freeLocalPort();
    Player a(port, QStringLiteral("Anna"), 1);
    a.p().mainWindow.nickEdit->setText(a.nick());
    QTest::mouseClick(a.p().mainWindow.connectButton, Qt::LeftButton);
    // The failure is reported only once the event loop runs, hence the wait. It also guarantees
    // that front() below has a message to read, of which only the fixed beginning is compared, as
    // the reason after it can vary.
    ASSERT_TRUE(waitUntil([&] { return !a.world.messages.empty(); }, kMaxWaitMs));
    EXPECT_TRUE(QString::fromStdString(a.world.messages.front())
                    .startsWith(QStringLiteral("Connessione non riuscita: ")));
    EXPECT_EQ(a.p().mainWindow.statusLabel->text(), QLatin1String(kStatusNotConnected));
    EXPECT_TRUE(a.p().mainWindow.connectButton->isEnabled());
    EXPECT_TRUE(a.p().mainWindow.nickEdit->isEnabled());
}

}  // namespace
}  // namespace tq4::test
