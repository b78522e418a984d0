#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "MainWindow.h"
#include "NewsBanner.h"
#include "recorders.h"

namespace tq4::test {
namespace {

// The window with its own boxes and news banner; the animations take no time.
class NewsBannerTest : public ::testing::Test {
public:
    NewsBannerTest() {
        form.game.attachMatch(&world);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void click(int column) { form.chooseColumn(column); }
    const NewsBanner& banner() const { return *form.newsBanner; }

    RecordingWorld world;
    RandomSource random{3};
    MainWindow form{random, MainWindow::Substitutes{&world, nullptr}};
    const PlainSeat opponent{Seat::Kind::Network};
};

// A game at one PC, against the computer and in a match ends with news in the window, no
// box: the board stays with its line until the player takes the banner's first action with
// Return; then the next game begins and the score counts the one that ended. The moves that
// went out are the clicks' own.
TEST_F(NewsBannerTest, AGameEndsWithNewsAndTheNextBeginsOnReturn) {
    struct Case {
        const char* name;
        std::function<void(NewsBannerTest&)> start;
        std::function<void(NewsBannerTest&, int)> afterOwnMove;
        const char* news;
        const char* action;
    };
    const Case cases[] = {
        {"two at this PC", [](NewsBannerTest& t) { t.form.twoPlayersClicked(); },
         [](NewsBannerTest& t, int) { t.click(9); }, "Ha vinto il rosso", "Nuova partita"},
        {"against the computer",
         [](NewsBannerTest& t) {
             t.form.game.computerMove = [](const Grid&, Byte) { return 9; };
             t.form.levelBox->setLevel(ComputerLevel::Easy);
             t.form.playComputerClicked();
         },
         [](NewsBannerTest&, int) {}, "Ha vinto il rosso", "Nuova partita"},
        {"an IRC match",
         [](NewsBannerTest& t) {
             t.form.game.beginMatch(t.opponent, false);
             t.form.startMatchBoard();
         },
         [](NewsBannerTest& t, int) { t.form.game.opponentMoved(9); }, "Hai vinto", "Rivincita"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.ownMoves.clear();
        c.start(*this);
        const std::string before = form.game.scoreText();
        for (int i = 0; i < 4; ++i) {
            click(0);
            if (i < 3) c.afterOwnMove(*this, i);
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box";
        ASSERT_TRUE(banner().telling());
        EXPECT_TRUE(banner().isVisible());
        EXPECT_EQ(banner().text(), QString::fromUtf8(c.news));
        EXPECT_EQ(form.announcer.lastAnnouncement(), QString::fromUtf8(c.news))
            << "read by the screen reader";
        ASSERT_EQ(banner().actionButtons.size(), 1u);
        EXPECT_EQ(banner().actionButtons.front()->text(), QString::fromUtf8(c.action));
        EXPECT_TRUE(form.game.busy()) << "the next game waits for the player";
        EXPECT_EQ(form.game.scoreText(), before);

        QTest::keyClick(banner().actionButtons.front(), Qt::Key_Return);
        EXPECT_FALSE(banner().telling());
        EXPECT_FALSE(banner().isVisible());
        EXPECT_FALSE(form.game.busy());
        EXPECT_EQ(form.game.grid(0, kWindowBoard.height - 1), kEmpty) << "a new board";
        EXPECT_NE(form.game.scoreText(), before);
        if (std::string(c.name) == "an IRC match") {
            EXPECT_EQ(world.ownMoves, (std::vector<int>{0, 0, 0, 0}));
        }
    }
}

// News takes the keyboard from the board, so that Return takes its first action, but not
// from a player typing in the chat.
TEST_F(NewsBannerTest, NewsTakesTheKeyboardFromTheBoardOnly) {
    form.twoPlayersClicked();
    form.board->setFocus();
    form.message("uno", nullptr);
    EXPECT_EQ(form.focusWidget(), banner().actionButtons.front());
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(banner().telling());
    EXPECT_EQ(form.focusWidget(), form.board) << "back to the board";

    form.showMenuOverBoard();
    form.ircClicked();
    form.chatInput->setFocus();
    form.message("due", nullptr);
    EXPECT_EQ(form.focusWidget(), form.chatInput);
}

// Without the player the first action runs by itself once the pause shown beside the news
// is over.
TEST_F(NewsBannerTest, TheFirstActionRunsByItselfAfterThePauseShown) {
    bool closed = false;
    form.news(News::GameDrawn, "Pareggio", [&] { closed = true; });
    EXPECT_TRUE(banner().pauseLabel->isVisible());
    EXPECT_EQ(banner().pauseLabel->text(),
              QStringLiteral("fra %1 s").arg(NewsBanner::kGameOverPauseMs / 1000));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, NewsBanner::kGameOverPauseMs + 2000));
    EXPECT_FALSE(banner().telling());
}

// Each kind of news offers its own action; each runs what the news was waiting for, and news
// of a challenge refused or an opponent gone goes back to the lobby.
TEST_F(NewsBannerTest, EachKindOfNewsOffersTheActionThatFits) {
    struct Case {
        News kind;
        const char* action;
        bool toLobby;
    };
    const Case cases[] = {
        {News::GameWon, "Nuova partita", false},
        {News::GameDrawn, "Nuova partita", false},
        {News::ChallengeAccepted, "Gioca", false},
        {News::ChallengeRefused, "Torna alla lobby", true},
        {News::OpponentLeft, "Torna alla lobby", true},
        {News::Notice, "OK", false},
    };
    form.twoPlayersClicked();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        bool closed = false;
        form.news(c.kind, "notizia", [&] { closed = true; });
        ASSERT_EQ(banner().actionButtons.size(), 1u);
        EXPECT_EQ(banner().actionButtons.front()->text(), QString::fromUtf8(c.action));
        banner().actionButtons.front()->click();
        EXPECT_TRUE(closed);
        EXPECT_EQ(!form.menu->isHidden() && !form.ircPanel->isHidden(), c.toLobby);
        form.backFromIrcClicked();
        form.twoPlayersClicked();
    }
}

// News that comes while other news is shown waits for it, in order; a new game from the menu
// takes all of it away without running what it waited for (the game dropped that).
TEST_F(NewsBannerTest, NewsWaitsInOrderAndANewGameTakesItAway) {
    std::vector<int> closed;
    form.message("uno", [&] { closed.push_back(1); });
    form.message("due", [&] { closed.push_back(2); });
    EXPECT_EQ(banner().text(), QStringLiteral("uno"));
    EXPECT_EQ(banner().waiting(), 1u);
    QTest::keyClick(banner().actionButtons.front(), Qt::Key_Return);
    EXPECT_EQ(banner().text(), QStringLiteral("due"));
    EXPECT_EQ(form.announcer.lastAnnouncement(), QStringLiteral("due"));
    form.message("tre", [&] { closed.push_back(3); });
    form.twoPlayersClicked();
    EXPECT_FALSE(banner().telling());
    EXPECT_EQ(closed, (std::vector<int>{1}));
}

// A text longer than the strip is shortened to fit, whole in its tooltip and for the screen
// reader.
TEST_F(NewsBannerTest, ALongTextIsShortenedAndKeptWholeInItsTooltip) {
    const QString nick = QString(30, QLatin1Char('N'));
    const QString text =
        QStringLiteral("%1 ha lasciato la partita, e con lui %1 e ancora %1").arg(nick);
    form.news(News::OpponentLeft, text.toStdString(), nullptr);
    QApplication::processEvents();
    const QLabel& label = *banner().textLabel;
    EXPECT_NE(label.text(), text);
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
    EXPECT_EQ(label.toolTip(), text);
    EXPECT_EQ(label.accessibleName(), text);
}

}  // namespace
}  // namespace tq4::test
