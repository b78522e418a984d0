// The program itself, started as a user starts it, without a screen.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs the built program as a child process and judges it by its output and exit status. Both
// tests take their environment from one helper, which drops the inherited display variables and
// either selects Qt's offscreen platform or leaves no platform chosen. The first test waits for a
// log line before sending SIGTERM; the second expects the program to print and exit unaided.
QProcessEnvironment ambiente(bool schermo) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (schermo)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

// Shows its window, and SIGTERM closes it the way the close box does: a clean exit.
TEST(EseguibileTest, ShowsItsWindowAndQuitsCleanlyOnSigterm) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = ambiente(true);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tarvoquinzo4.ui.debug=true"));
    // A private, existing directory keeps Qt from warning about the runtime path on standard
    // error, which is compared whole below.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TQ4_ESEGUIBILE), {});
    ASSERT_TRUE(p.waitForStarted());

    QByteArray err;
    const QDeadlineTimer scadenza(60000);
    while (!err.contains("main window shown") && !scadenza.hasExpired() &&
           p.state() == QProcess::Running) {
        // This waits on standard output, the default read channel, so the one-second limit is what
        // gets standard error polled.
        p.waitForReadyRead(1000);
        err += p.readAllStandardError();
    }
    ASSERT_TRUE(err.contains("main window shown")) << err.toStdString();
    // processId() is 0 once the child has ended, and kill(0, ...) would signal the test's own
    // process group.
    ASSERT_EQ(p.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(60000));
    err += p.readAllStandardError();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    // Equality, not contains: one extra warning, even during shutdown, fails the test.
    EXPECT_EQ(err.trimmed(), QByteArray("tarvoquinzo4.ui: main window shown"));
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
}

// --version and --help answer without any screen.
TEST(EseguibileTest, VersionAndHelpNeedNoScreen) {
    struct Caso {
        const char* argomento;
        const char* atteso;
    };
    for (const Caso c : {Caso{"--version", "Tarvo Quinzo 4 1.0.0"}, Caso{"-v", "Tarvo Quinzo 4"},
                         Caso{"--help", "--version"}, Caso{"-h", "Usage:"}}) {
        SCOPED_TRACE(c.argomento);
        QProcess p;
        p.setProcessEnvironment(ambiente(false));
        p.start(QStringLiteral(TQ4_ESEGUIBILE), {QString::fromLatin1(c.argomento)});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(p.readAllStandardOutput().contains(c.atteso));
    }
}

}  // namespace
