// The program itself, started as a user starts it, without a screen.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QProcessEnvironment environment(bool withScreen) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (withScreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

struct Outcome {
    int status = -1;
    QByteArray out, err;
};

// Runs the program to its end.
Outcome run(const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TQ4_EXECUTABLE), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Starts the program on the offscreen platform, waits for its window, then closes it with
// SIGTERM the way the close box does; returns what it wrote on stderr.
QByteArray showAndClose(const QStringList& args, QProcessEnvironment env) {
    QTemporaryDir runtime;
    EXPECT_TRUE(runtime.isValid());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tarvoquinzo4.ui.debug=true"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // The window's place is written to the settings file on closing: not the user's.
    QTemporaryDir config;
    EXPECT_TRUE(config.isValid());
    if (!env.contains(QStringLiteral("XDG_CONFIG_HOME")))
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TQ4_EXECUTABLE), args);
    EXPECT_TRUE(p.waitForStarted());

    QByteArray err;
    const QDeadlineTimer deadline(60000);
    while (!err.contains("main window shown") && !deadline.hasExpired() &&
           p.state() == QProcess::Running) {
        p.waitForReadyRead(1000);
        err += p.readAllStandardError();
    }
    EXPECT_TRUE(err.contains("main window shown")) << err.toStdString();
    if (p.state() != QProcess::Running) return err;

    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    EXPECT_TRUE(p.waitForFinished(60000));
    err += p.readAllStandardError();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    return err;
}

// Shows its window, and SIGTERM closes it the way the close box does: a clean exit. Usable
// options, in either spelling, change nothing of that.
TEST(ExecutableTest, ShowsItsWindowAndQuitsCleanlyOnSigterm) {
    for (const QStringList& args :
         {QStringList{},
          QStringList{QStringLiteral("--server"), QStringLiteral("127.0.0.1"),
                      QStringLiteral("-port"), QStringLiteral("7000"), QStringLiteral("--tls")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        EXPECT_EQ(showAndClose(args, environment(true)).trimmed(),
                  QByteArray("tarvoquinzo4.ui: main window shown"));
    }
}

// A value in the settings file that cannot be used is passed over with a warning, and the
// game starts; only the command line's own values stop it.
TEST(ExecutableTest, ABadValueInTheSettingsFileIsOnlyWarnedAbout) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("TarvoQuinzo4")));
    QFile file(config.filePath(QStringLiteral("TarvoQuinzo4/tarvoquinzo4.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nport=abc\n");
    file.close();
    QProcessEnvironment env = environment(true);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    const QByteArray err = showAndClose({}, env);
    EXPECT_TRUE(
        err.contains("tarvoquinzo4: Porta non valida nel file delle impostazioni: \"abc\"\n"))
        << err.toStdString();
}

// --version and --help answer in Italian, on stdout, without any screen.
TEST(ExecutableTest, VersionAndHelpNeedNoScreen) {
    struct Case {
        const char* argument;
        const char* expected;
    };
    for (const Case c : {Case{"--version", "Tarvo Quinzo 4 1.0.0\n"}, Case{"-v", "Tarvo Quinzo 4"},
                         Case{"--help", "--version"}, Case{"-h", "Uso: "},
                         Case{"--help", "Mostra questo aiuto sulle opzioni."},
                         Case{"--help", "--port <porta>"}, Case{"--help-all", "Opzioni:"}}) {
        SCOPED_TRACE(c.argument);
        const Outcome e = run({QString::fromLatin1(c.argument)}, environment(false));
        EXPECT_EQ(e.status, 0);
        EXPECT_TRUE(e.out.contains(c.expected)) << e.out.toStdString();
        EXPECT_FALSE(e.out.contains("Usage")) << e.out.toStdString();
        EXPECT_TRUE(e.err.isEmpty()) << e.err.toStdString();
    }
}

// A command line the program cannot use stops it before any window, with status 2 and the
// reason in Italian, whether or not there is a screen; before, a bad value fell back to the
// file's or the default and the game started anyway.
TEST(ExecutableTest, AnUnusableCommandLineStopsWithStatus2) {
    struct Case {
        QStringList args;
        const char* expected;
    };
    const Case cases[] = {
        {{"--port", "abc"}, "tarvoquinzo4: Porta non valida: \"abc\""},
        {{"--port", "0"}, "Porta non valida: \"0\""},
        {{"--port", "65536"}, "Porta non valida: \"65536\""},
        {{"--port=-1"}, "Porta non valida: \"-1\""},
        {{"--server", ""}, "Server non valido: \"\""},
        {{"--server=a b"}, "Server non valido: \"a b\""},
        {{"--lobby-key", "a,b"}, "Chiave della lobby non valida: \"a,b\""},
        {{"--colore"}, "tarvoquinzo4: Opzione sconosciuta: \"colore\"."},
        {{"--port"}, "Manca il valore dopo \"--port\"."},
        {{"--tls=si"}, "Valore inatteso dopo \"--tls\"."},
        {{"partita"}, "Argomento inatteso: \"partita\"."},
        // An error wins over --help, as Qt's own parser has it.
        {{"--help", "--colore"}, "Opzione sconosciuta: \"colore\"."},
    };
    for (const bool withScreen : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.args.join(u' ').toStdString() +
                         (withScreen ? " (screen)" : " (no screen)"));
            const Outcome e = run(c.args, environment(withScreen));
            EXPECT_EQ(e.status, 2);
            EXPECT_TRUE(e.err.contains(c.expected)) << e.err.toStdString();
            EXPECT_TRUE(e.err.contains("tarvoquinzo4 --help")) << e.err.toStdString();
            EXPECT_FALSE(e.err.contains("Unknown") || e.err.contains("Missing") ||
                         e.err.contains("Unexpected"))
                << e.err.toStdString();
            EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();
        }
    }
}

// Without a display the program says so in one Italian line and ends with status 1, where
// the platform would abort with its advice to reinstall.
TEST(ExecutableTest, NoDisplaySaysSoInOneLine) {
    struct Case {
        const char* name;
        const char* display;   // nullptr: none
        const char* platform;  // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"nothing named", nullptr, nullptr, "nessuno schermo disponibile"},
        {"xcb asked for, nothing named", nullptr, "xcb", "nessuno schermo disponibile"},
        {"a display that is not there", ":4242", nullptr,
         "impossibile aprire lo schermo \":4242\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = environment(false);
        if (c.display) env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        if (c.platform)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        const Outcome e = run({}, env);
        EXPECT_EQ(e.status, 1);
        EXPECT_TRUE(e.err.contains(c.expected)) << e.err.toStdString();
        EXPECT_TRUE(e.err.contains("sessione grafica")) << e.err.toStdString();
        EXPECT_EQ(e.err.count('\n'), 1) << e.err.toStdString();
        EXPECT_TRUE(e.err.endsWith('\n'));
        EXPECT_TRUE(e.out.isEmpty());
    }
}

}  // namespace
