// The chat logs keep a scrollback: the newest lines, up to a limit, read-only and scrolled
// to the last line, in the order they came also when a burst is put in at once.

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

#include "ChatLog.h"
#include "IrcPanel.h"
#include "WindowTest.h"

namespace tq4::test {
namespace {

using ChatLogTest = WindowTest;

// The lines as the player copies them and the screen reader reads them.
QStringList linesOf(const QPlainTextEdit& log) {
    return log.toPlainText().split(u'\n');
}
QString firstLine(const QPlainTextEdit& log) {
    return linesOf(log).first();
}
QString lastLine(const QPlainTextEdit& log) {
    return linesOf(log).last();
}

// A busy lobby must not grow the program without end, and the player must still read the
// latest lines: past the limit the oldest ones go, in both copies of the log, also after the
// log was cleared by a new connection.
TEST_F(ChatLogTest, BothLogsKeepOnlyTheNewestLines) {
    IrcPanel panel{form, chat};
    press(form.ircButton);
    chat.show();
    constexpr int extra = 7;
    auto typeInto = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const QString row = QStringLiteral("riga %1").arg(i);
            panel.appendMainLog(row);
            panel.appendChatWindowLog(row);
        }
    };

    typeInto(kChatLogLines + extra);
    QCoreApplication::processEvents();
    for (QPlainTextEdit* log : {form.chatLogView, chat.chatLogView}) {
        SCOPED_TRACE(log->window()->objectName().toStdString());
        EXPECT_EQ(linesOf(*log).size(), kChatLogLines);
        EXPECT_EQ(firstLine(*log), QStringLiteral("riga %1").arg(extra));
        EXPECT_EQ(lastLine(*log), QStringLiteral("riga %1").arg(kChatLogLines + extra - 1));
        EXPECT_TRUE(log->isReadOnly());
        EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
        EXPECT_GT(log->verticalScrollBar()->maximum(), 0);
    }

    panel.clearMainLog();
    typeInto(kChatLogLines + 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(linesOf(*form.chatLogView).size(), kChatLogLines);
    EXPECT_EQ(firstLine(*form.chatLogView), QStringLiteral("riga 1"));
    EXPECT_EQ(linesOf(*chat.chatLogView).size(), kChatLogLines);
    EXPECT_EQ(lastLine(*chat.chatLogView), QStringLiteral("riga %1").arg(kChatLogLines));
}

// Now and then a log is written anew so that the text of the lines it let go is given
// back: the lines it holds, their order and where the reader stands stay as they were.
TEST_F(ChatLogTest, AWrittenAnewLogKeepsItsLinesAndTheReadersPlace) {
    chat.show();
    ChatLog log(*chat.chatLogView, 40);
    const int lines = ChatLog::kLinesBetweenRebuilds + 100;
    for (int i = 0; i < lines; ++i) {
        log.append(QStringLiteral("riga %1").arg(i));
        QCoreApplication::processEvents();
    }
    QStringList newest;
    for (int i = lines - 40; i < lines; ++i) newest << QStringLiteral("riga %1").arg(i);
    EXPECT_EQ(chat.chatLogView->toPlainText().split(u'\n'), newest);
    EXPECT_TRUE(chat.chatLogView->isReadOnly());
    QScrollBar& bar = *chat.chatLogView->verticalScrollBar();
    EXPECT_EQ(bar.value(), bar.maximum());

    // A reader who scrolled up is not thrown to the end by the next rewriting.
    bar.setValue(0);
    for (int i = lines; i < lines + ChatLog::kLinesBetweenRebuilds; ++i) {
        log.append(QStringLiteral("riga %1").arg(i));
        QCoreApplication::processEvents();
    }
    EXPECT_LT(bar.value(), bar.maximum());
    EXPECT_EQ(lastLine(*chat.chatLogView),
              QStringLiteral("riga %1").arg(lines + ChatLog::kLinesBetweenRebuilds - 1));
}

// A burst longer than what goes in at once: every line shows, in order, the first ones at
// once and the rest by the end of the turn, and a clear drops the lines still waiting.
TEST_F(ChatLogTest, ABurstShowsWholeAndInOrder) {
    ChatLog log(*chat.chatLogView, 10);
    QStringList waiter;
    for (int i = 0; i < ChatLog::kImmediateLines + 9; ++i) {
        log.append(QStringLiteral("riga %1").arg(i));
        waiter << QStringLiteral("riga %1").arg(i);
    }
    EXPECT_EQ(chat.chatLogView->toPlainText().split(u'\n'),
              waiter.mid(0, ChatLog::kImmediateLines));
    QCoreApplication::processEvents();
    EXPECT_EQ(chat.chatLogView->toPlainText().split(u'\n'), waiter.mid(waiter.size() - 10));

    for (int i = 0; i < ChatLog::kImmediateLines + 2; ++i) log.append(QStringLiteral("vecchia"));
    log.clear();
    log.append(QStringLiteral("nuova"));
    QCoreApplication::processEvents();
    EXPECT_EQ(chat.chatLogView->toPlainText(), QStringLiteral("nuova"));
}

// Lines share blocks, kLinesPerBlock to one, whether they come one at a time or in a burst
// and after the oldest went from the middle of a block; a line separator inside a line
// leaves it one line; the text the player selects and copies has one line to a line.
TEST_F(ChatLogTest, LinesShareBlocksAndStayLinesOfTheirOwn) {
    chat.show();
    ChatLog log(*chat.chatLogView, 40);
    QStringList all;
    for (int i = 0; i < 21; ++i) {
        all << QStringLiteral("riga %1").arg(i);
        log.append(all.last());
        QCoreApplication::processEvents();
    }
    QTextDocument& doc = *chat.chatLogView->document();
    EXPECT_EQ(doc.blockCount(), 2);
    for (int i = 21; i < 45; ++i) all << QStringLiteral("riga %1").arg(i);
    for (const QString& line : all.mid(21)) log.append(line);
    QCoreApplication::processEvents();
    EXPECT_EQ(linesOf(*chat.chatLogView), all.mid(5));
    EXPECT_EQ(log.lines(), 40);
    EXPECT_EQ(doc.blockCount(), 3) << "the first block lost its first 5 lines";
    for (QTextBlock b = doc.firstBlock(); b.isValid(); b = b.next())
        EXPECT_LE(b.text().count(QChar::LineSeparator) + 1, ChatLog::kLinesPerBlock);

    log.append(QStringLiteral("una") + QChar(QChar::LineSeparator) + QStringLiteral("riga"));
    QCoreApplication::processEvents();
    EXPECT_EQ(lastLine(*chat.chatLogView), QStringLiteral("una riga"));
    EXPECT_EQ(linesOf(*chat.chatLogView).size(), 40);

    // From "riga 15", the first block's last line, to the end: what a copy takes.
    QTextCursor cursor(&doc);
    cursor.setPosition(doc.findBlockByNumber(1).position() - 8);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    const QStringList shown = linesOf(*chat.chatLogView);
    EXPECT_EQ(cursor.selection().toPlainText().split(u'\n'),
              shown.mid(shown.indexOf(QStringLiteral("riga 15"))));
}

// A document keeps the room its largest size needed: the lines that go make room before a
// burst's waiting lines come in, and a burst of many times the limit (a long stall, the heal
// of a split in a big channel) waits within the limit and replaces the whole log. Either
// way the newest lines are left, in order.
TEST_F(ChatLogTest, ABurstComesInWithinTheLimit) {
    ChatLog log(*chat.chatLogView, 40);
    int most = 0;
    QObject::connect(chat.chatLogView->document(), &QTextDocument::contentsChanged,
                     [&] { most = std::max(most, int(linesOf(*chat.chatLogView).size())); });
    QStringList all;
    auto burst = [&](int n) {
        for (int i = 0; i < n; ++i) {
            all << QStringLiteral("riga %1").arg(all.size());
            log.append(all.last());
            EXPECT_LE(log.waiting(), 40);
        }
        QCoreApplication::processEvents();
    };
    burst(30);
    EXPECT_EQ(chat.chatLogView->toPlainText().split(u'\n'), all);
    burst(ChatLog::kImmediateLines + 20);
    EXPECT_EQ(chat.chatLogView->toPlainText().split(u'\n'), all.mid(all.size() - 40));
    EXPECT_LE(most, 30 + ChatLog::kImmediateLines) << "the waiting lines came in first";

    most = 0;
    burst(1000);
    EXPECT_EQ(chat.chatLogView->toPlainText().split(u'\n'), all.mid(all.size() - 40));
    EXPECT_LE(most, 40 + ChatLog::kImmediateLines);
}

}  // namespace
}  // namespace tq4::test
