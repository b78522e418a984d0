// Connecting, the lobby, its member list and presence lines, and the lobby chat, with whole
// copies of the game on real IRC servers.

#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTcpServer>
#include <gtest/gtest.h>

#include "Giocatore.h"

namespace tq4::test {
namespace {

using Kind = IrcServerProcess::Kind;

QStringList righe(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

// The lines of a log with their timestamp "--::HH:mm:ss::--" checked and cut off.
QStringList senza_ora(const QPlainTextEdit* memo) {
    static const QRegularExpression ora(QStringLiteral("^--::\\d\\d:\\d\\d:\\d\\d::--"));
    QStringList r;
    for (const QString& riga : righe(memo)) {
        const auto m = ora.match(riga);
        r << (m.hasMatch() ? riga.mid(m.capturedLength()) : QStringLiteral("SENZA ORA: ") + riga);
    }
    return r;
}

QStringList elenco(const QListWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
    return r;
}

void scrivi(QLineEdit* box, const QString& testo) {
    box->setFocus();
    box->setText(testo);
    QTest::keyClick(box, Qt::Key_Return);
}

class Lobby : public SuOgniServer {};

TEST_P(Lobby, ConnectingJoinsTheLobbyAndWritesThePresenceLines) {
    Giocatore a(server->port(), QStringLiteral("Anna"), 1);
    a.p().Form2.Memo2->appendPlainText(QStringLiteral("riga di prima"));
    a.p().Form1.Memo2->appendPlainText(QStringLiteral("riga di prima"));
    EXPECT_EQ(a.p().Form1.Label9->text(), QLatin1String(stato_non_connesso));
    a.p().Form1.Edit1->setText(a.nick());
    QTest::mouseClick(a.p().Form1.Button7, Qt::LeftButton);
    EXPECT_EQ(a.p().Form1.Label9->text(), QLatin1String(stato_in_corso));
    EXPECT_FALSE(a.p().Form1.Button7->isEnabled());
    EXPECT_FALSE(a.p().Form1.Edit1->isEnabled());
    ASSERT_TRUE(a.connetti());
    EXPECT_EQ(senza_ora(a.p().Form1.Memo2), QStringList{QStringLiteral("connesso a IRC")})
        << "the main log starts empty at each connection";
    EXPECT_EQ(senza_ora(a.p().Form2.Memo2),
              (QStringList{QStringLiteral("SENZA ORA: riga di prima"), QStringLiteral("connesso a IRC")}));

    Giocatore b(server->port(), QStringLiteral("Bruno"), 2);
    ASSERT_TRUE(b.connetti());
    // A join refills the list at once and writes the line in both logs.
    ASSERT_TRUE(aspetta([&] { return elenco(a.p().Form1.ListBox2).contains(QStringLiteral("Bruno")); },
                                attesa_massima_ms));
    EXPECT_TRUE(elenco(a.p().Form1.ListBox2).contains(QStringLiteral("Anna")));
    EXPECT_EQ(senza_ora(a.p().Form1.Memo2).last(), QStringLiteral("Bruno è entrato"));
    EXPECT_EQ(senza_ora(a.p().Form2.Memo2).last(), QStringLiteral("Bruno è entrato"));

    // The first tick of the member-list timer fills Bruno's list, then it runs every 15 s.
    ASSERT_TRUE(aspetta([&] { return elenco(b.p().Form1.ListBox2).size() == 2; }, 5000));
    EXPECT_EQ(b.p().Form1.Timer1->interval(), 15000);

    a.p().Form1.ListBox2->setCurrentRow(int(elenco(a.p().Form1.ListBox2).indexOf(QStringLiteral("Bruno"))));
    b.p().client.part(QString::fromLatin1(canale_lobby));
    ASSERT_TRUE(aspetta(
        [&] { return senza_ora(a.p().Form1.Memo2).last() == QStringLiteral("Bruno ha lasciato il canale"); },
        attesa_massima_ms));
    EXPECT_TRUE(elenco(a.p().Form1.ListBox2).contains(QStringLiteral("Bruno")))
        << "the list keeps the name until the next tick";
    b.p().client.join(QString::fromLatin1(canale_lobby), QStringLiteral("zd7"));
    ASSERT_TRUE(aspetta(
        [&] { return senza_ora(a.p().Form1.Memo2).last() == QStringLiteral("Bruno è entrato"); },
        attesa_massima_ms));
    EXPECT_EQ(a.pannello_scelto(), QStringLiteral("Bruno")) << "a refresh keeps a selection still listed";

    b.p().Form1.close();
    ASSERT_TRUE(aspetta(
        [&] { return senza_ora(a.p().Form1.Memo2).last() == QStringLiteral("Bruno si è disconesso"); },
        attesa_massima_ms));
    EXPECT_EQ(b.p().Form1.Label9->text(), QLatin1String(stato_non_connesso));
    EXPECT_TRUE(b.p().Form1.Button7->isEnabled());
    EXPECT_TRUE(a.mondo.messaggi.empty()) << "no opponent, no box";
}

// Chat in both directions and from both input boxes, accents included; a long text goes out
// in pieces that arrive as they were echoed.
TEST_P(Lobby, ChatLinesTravelBothWaysFromEitherBox) {
    Giocatore a(server->port(), QStringLiteral("Anna"), 1), b(server->port(), QStringLiteral("Bruno"), 2);
    a.p().Form1.Edit1->setText(a.nick());
    b.p().Form1.Edit1->setText(b.nick());
    QTest::mouseClick(a.p().Form1.Button7, Qt::LeftButton);
    QTest::mouseClick(b.p().Form1.Button7, Qt::LeftButton);
    ASSERT_TRUE(a.connetti());
    ASSERT_TRUE(b.connetti());
    ASSERT_TRUE(a.seleziona(b.nick()));

    scrivi(a.p().Form1.Edit2, QStringLiteral("perché così, città"));
    EXPECT_TRUE(a.p().Form1.Edit2->text().isEmpty());
    EXPECT_EQ(senza_ora(a.p().Form1.Memo2).last(), QStringLiteral(" <Anna>perché così, città"));
    EXPECT_EQ(senza_ora(a.p().Form2.Memo2).last(), QStringLiteral(" <Anna>perché così, città"));
    ASSERT_TRUE(aspetta(
        [&] { return senza_ora(b.p().Form1.Memo2).last() == QStringLiteral(" <Anna>perché così, città"); },
        attesa_massima_ms));
    EXPECT_EQ(senza_ora(b.p().Form2.Memo2).last(), QStringLiteral(" <Anna>perché così, città"));

    scrivi(b.p().Form2.Edit2, QStringLiteral("ciao"));
    ASSERT_TRUE(aspetta(
        [&] { return senza_ora(a.p().Form2.Memo2).last() == QStringLiteral(" <Bruno>ciao"); },
        attesa_massima_ms));
    EXPECT_EQ(senza_ora(b.p().Form1.Memo2).last(), QStringLiteral(" <Bruno>ciao"));

    QString lungo;
    for (int i = 0; i < 300; ++i) lungo += QStringLiteral("è%1 ").arg(i % 10);
    lungo += QStringLiteral("fine");  // ngircd drops a trailing blank
    const qsizetype prima = righe(a.p().Form1.Memo2).size();
    scrivi(a.p().Form1.Edit2, lungo);
    const QStringList eco = senza_ora(a.p().Form1.Memo2).mid(prima);
    ASSERT_GT(eco.size(), 1);
    EXPECT_EQ(eco.join(QString()).remove(QStringLiteral(" <Anna>")), lungo);
    ASSERT_TRUE(aspetta(
        [&] { return senza_ora(b.p().Form1.Memo2).endsWith(eco.last()); }, attesa_massima_ms));
    // Pieces arrive as echoed, but for a blank at a piece's end, which ngircd drops.
    auto senza_blank_finale = [](QStringList l) {
        for (QString& r : l)
            while (r.endsWith(u' ')) r.chop(1);
        return l;
    };
    const QStringList ricevute = senza_ora(b.p().Form1.Memo2);
    EXPECT_EQ(senza_blank_finale(ricevute.mid(ricevute.size() - eco.size())), senza_blank_finale(eco));

    // Private texts outside the match protocol never reach the chat log.
    b.p().client.sendMessage(QStringLiteral("Anna"), QStringLiteral("segreto"));
    scrivi(b.p().Form1.Edit2, QStringLiteral("dopo"));
    ASSERT_TRUE(aspetta(
        [&] { return senza_ora(a.p().Form1.Memo2).last() == QStringLiteral(" <Bruno>dopo"); },
        attesa_massima_ms));
    EXPECT_FALSE(a.p().Form1.Memo2->toPlainText().contains(QStringLiteral("segreto")));
}

INSTANTIATE_TEST_SUITE_P(Server, Lobby, ::testing::Values(Kind::Ngircd, Kind::Inspircd),
                         nome_server);

// What the connect button does before and without a server.
TEST(Connessione, EnterWhileNotConnectedSendsNothingAndKeepsTheText) {
    Giocatore a(1, QStringLiteral("Anna"), 1);
    scrivi(a.p().Form1.Edit2, QStringLiteral("ciao"));
    EXPECT_EQ(a.p().Form1.Edit2->text(), QStringLiteral("ciao"));
    EXPECT_TRUE(a.p().Form1.Memo2->toPlainText().isEmpty());
}

TEST(Connessione, ABadNicknameIsRefusedWithABox) {
    for (const char* nick : {"", "Anna Bella", "1anna", "#anna", "anna!", "a,b", "$x", ":x", "&x",
                             "abcdefghijklmnopqrstuvwxyz12345"}) {
        Giocatore a(1, QString::fromUtf8(nick), 1);
        a.p().Form1.Edit1->setText(QString::fromUtf8(nick));
        QTest::mouseClick(a.p().Form1.Button7, Qt::LeftButton);
        ASSERT_EQ(a.mondo.messaggi.size(), 1u) << nick;
        EXPECT_EQ(a.p().Form1.Label9->text(), QLatin1String(stato_non_connesso)) << nick;
        EXPECT_TRUE(a.p().Form1.Button7->isEnabled()) << nick;
        EXPECT_EQ(a.p().client.status(), irc::IrcClient::Status::Disconnected) << nick;
    }
    for (const char* nick : {"Anna", "My_Nick", "[x]", "a-b_c`d^e{f}|g\\h", "abcdefghijklmnopqrstuvwxyz1234"})
        EXPECT_TRUE(nick_valido(QString::fromUtf8(nick))) << nick;
}

// A refused connection shows the reason and gives the panel back for another try.
TEST(Connessione, AFailedConnectShowsWhyAndRestoresThePanel) {
    const quint16 porta = freeLocalPort();
    Giocatore a(porta, QStringLiteral("Anna"), 1);
    a.p().Form1.Edit1->setText(a.nick());
    QTest::mouseClick(a.p().Form1.Button7, Qt::LeftButton);
    ASSERT_TRUE(aspetta([&] { return !a.mondo.messaggi.empty(); }, attesa_massima_ms));
    EXPECT_TRUE(QString::fromStdString(a.mondo.messaggi.front()).startsWith(QStringLiteral("Connessione non riuscita: ")));
    EXPECT_EQ(a.p().Form1.Label9->text(), QLatin1String(stato_non_connesso));
    EXPECT_TRUE(a.p().Form1.Button7->isEnabled());
    EXPECT_TRUE(a.p().Form1.Edit1->isEnabled());
}

}  // namespace
}  // namespace tq4::test
