// The analysis over the board: the toggle and its key, the values that come from the
// worker while the window goes on answering, the screen reader's sentence, and when the game
// hides it.

#include <QAction>
#include <QSignalSpy>

#include "ColumnAnalysisView.h"
#include "WindowTest.h"

namespace tq4::test {
namespace {

using ColumnAnalysisTest = WindowTest;

bool settled(const MainWindow& form) {
    return form.columnAnalysis->settled();
}

TEST_F(ColumnAnalysisTest, TheKeyShowsEstimatesOfEveryColumnAndTellsTheScreenReader) {
    press(form.twoPlayersButton);
    clickColumns("4545");
    EXPECT_FALSE(form.columnAnalysis->isVisible()) << "off until asked for";
    QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(form.analysisAction->isChecked());
    EXPECT_TRUE(form.columnAnalysis->isVisible());
    // 10 x 10 far from the end: the search's estimates, marked as such.
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(form); }, 10000));
    const BoardAnalysis& shown = form.columnAnalysis->shown();
    ASSERT_EQ(shown.columns.size(), 10u);
    for (const ColumnValue& v : shown.columns) EXPECT_EQ(v.kind, ColumnValue::Kind::Estimate);
    EXPECT_TRUE(
        form.announcer.lastAnnouncement().startsWith(QStringLiteral("Analisi: colonna 1 stimata")))
        << form.announcer.lastAnnouncement().toStdString();
    // A move starts over: the next position's values, not the old ones.
    clickColumns("0");
    EXPECT_FALSE(settled(form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(form); }, 10000));
    // The key again turns it off.
    QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(form.columnAnalysis->isVisible());
}

TEST_F(ColumnAnalysisTest, TheMenuHidesItAndAGameAgainstTheComputerStartsWithItOff) {
    press(form.twoPlayersButton);
    form.analysisAction->setChecked(true);
    EXPECT_TRUE(form.columnAnalysis->isVisible());
    esc();
    ASSERT_TRUE(menu());
    EXPECT_FALSE(form.columnAnalysis->isVisible());
    press(form.backToGameButton);
    EXPECT_TRUE(form.columnAnalysis->isVisible());
    esc();
    press(form.playComputerButton);
    EXPECT_FALSE(form.analysisAction->isChecked());
    EXPECT_FALSE(form.columnAnalysis->isVisible());
}

// The short labels and the spoken sentences of each kind of value.
TEST(ColumnAnalysisTexts, SayWinsLossesDrawsAndEstimatesApart) {
    using Kind = ColumnValue::Kind;
    struct Case {
        ColumnValue value;
        const char* label;
        const char* spoken;
    };
    const Case cases[] = {
        {{Kind::Win, 1, 0}, "+1", "colonna 3 vince subito"},
        {{Kind::Win, 5, 0}, "+5", "colonna 3 vince in 5 mosse"},
        {{Kind::Win, 0, 0}, "+", "colonna 3 vince"},
        {{Kind::Loss, 1, 0}, "−1", "colonna 3 perde subito"},
        {{Kind::Loss, 4, 0}, "−4", "colonna 3 perde in 4 mosse"},
        {{Kind::Draw, 0, 0}, "=", "colonna 3 patta"},
        {{Kind::Estimate, 0, -57}, "≈-5", "colonna 3 stimata -5"},
        {{Kind::Unknown, 0, 0}, "…", "colonna 3 da calcolare"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColumnAnalysisView::label(c.value), QString::fromUtf8(c.label));
        EXPECT_EQ(ColumnAnalysisView::spoken(2, c.value), QString::fromUtf8(c.spoken));
    }
}

}  // namespace
}  // namespace tq4::test
