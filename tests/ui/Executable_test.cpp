// The program itself, started as a user starts it, without a screen.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// An empty folder for the settings: a player's own file is not read.
QString emptyConfigFolder() {
    static const QTemporaryDir folder;
    return folder.path();
}

// The system's environment with the program in Italian, the settings file gone and a screen
// or none.
QProcessEnvironment environment(bool withScreen) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), emptyConfigFolder());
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

// A settings folder whose file holds contents; it goes with the object.
class SettingsFile {
public:
    explicit SettingsFile(const QByteArray& contents) {
        EXPECT_TRUE(folder_.isValid());
        EXPECT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("TarvoQuinzo4")));
        QFile file(folder_.filePath(QStringLiteral("TarvoQuinzo4/tarvoquinzo4.conf")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // env reading this folder.
    QProcessEnvironment in(QProcessEnvironment env) const {
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.path());
        return env;
    }

private:
    QTemporaryDir folder_;
};

// A value in the settings file that cannot be used is passed over with a warning, and the
// game starts; only the command line's own values stop it.
TEST(ExecutableTest, ABadValueInTheSettingsFileIsOnlyWarnedAbout) {
    struct Case {
        const char* contents;
        const char* warning;
    };
    for (const Case c : {Case{"[General]\nport=abc\n",
                              "tarvoquinzo4: Porta non valida nel file delle impostazioni: "
                              "\"abc\"\n"},
                         Case{"[General]\nlanguage=pt\n",
                              "tarvoquinzo4: Lingua non valida nel file delle impostazioni: "
                              "\"pt\" (serve it, en, de, fr o es)\n"},
                         Case{"[General]\nlanguage=en\nport=abc\n",
                              "tarvoquinzo4: Invalid port in the settings file: \"abc\"\n"}}) {
        SCOPED_TRACE(c.contents);
        const SettingsFile file(c.contents);
        const QByteArray err = showAndClose({}, file.in(environment(true)));
        EXPECT_TRUE(err.contains(c.warning)) << err.toStdString();
    }
}

// The language that --lang, the settings file or the system's settings choose is the one
// of the help and of the errors; started with none of them the program speaks Italian.
TEST(ExecutableTest, TheCommandLineSpeaksTheLanguageChosen) {
    struct Case {
        const char* name;
        QStringList args;
        const char* settings;     // the file's contents; nullptr: no file
        const char* environment;  // LANG, then LANGUAGE; nullptr: left as environment() has it
        const char* language;     // nullptr: unset
        const char* expected;
        const char* other;  // what the other language would have said
    };
    const Case cases[] = {
        {"nothing chosen", {"--help"}, nullptr, nullptr, nullptr, "Uso: ", "Usage: "},
        {"the option", {"--lang", "en", "--help"}, nullptr, nullptr, nullptr, "Usage: ", "Uso: "},
        {"the option, after",
         {"--help", "--lang=EN"},
         nullptr,
         nullptr,
         nullptr,
         "Usage: ",
         "Uso: "},
        {"the file", {"--help"}, "[General]\nlanguage=en\n", nullptr, nullptr, "Usage: ", "Uso: "},
        {"the option over the file",
         {"-lang", "it", "--help"},
         "[General]\nlanguage=en\n",
         nullptr,
         nullptr,
         "Uso: ",
         "Usage: "},
        {"the system's locale", {"--help"}, nullptr, "en_GB.UTF-8", nullptr, "Usage: ", "Uso: "},
        {"the system's list", {"--help"}, nullptr, "pt_PT.UTF-8", "pt:en", "Usage: ", "Uso: "},
        {"German by the option",
         {"--lang", "de", "--help"},
         nullptr,
         nullptr,
         nullptr,
         "--lang <Sprache>",
         "--lang <lingua>"},
        {"French by the locale",
         {"--help"},
         nullptr,
         "fr_CA.UTF-8",
         nullptr,
         "--lang <langue>",
         "--lang <lingua>"},
        {"Spanish by the system's list",
         {"--help"},
         nullptr,
         "de_DE.UTF-8",
         "pt:es:en",
         "--lang <idioma>",
         "--lang <Sprache>"},
        {"the C locale", {"--help"}, nullptr, "C.UTF-8", "en", "Uso: ", "Usage: "},
        {"the file over the system",
         {"--help"},
         "[General]\nlanguage=it\n",
         "en_US.UTF-8",
         nullptr,
         "Uso: ",
         "Usage: "},
        {"the English help in full",
         {"--lang", "en", "--help"},
         nullptr,
         nullptr,
         nullptr,
         "Four in a row on a 10 x 10 board",
         "Quattro in fila"},
        {"the Italian help in full",
         {"--help"},
         nullptr,
         nullptr,
         nullptr,
         "--lang <lingua>",
         "--lang <language>"},
        {"the English options",
         {"--lang", "en", "--help"},
         nullptr,
         nullptr,
         nullptr,
         "--port <port>",
         "--port <porta>"},
        {"the English options' descriptions",
         {"--lang", "en", "--help"},
         nullptr,
         nullptr,
         nullptr,
         "IRC server to connect to",
         "Server IRC"},
        {"an Italian locale",
         {"--help"},
         nullptr,
         "it_IT.UTF-8",
         nullptr,
         "Connessione in chiaro, senza TLS",
         "Plain-text connection"},
        {"the plain C locale",
         {"--help"},
         nullptr,
         "C",
         nullptr,
         "--lobby-key <chiave>",
         "--lobby-key <key>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsFile file(c.settings ? c.settings : "");
        QProcessEnvironment env = environment(false);
        if (c.settings) env = file.in(env);
        if (c.environment) env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.environment));
        if (c.language) env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
        const Outcome e = run(c.args, env);
        EXPECT_EQ(e.status, 0);
        // A locale that the system lacks gets Qt's warning on stderr; the help is on stdout.
        EXPECT_TRUE(e.out.contains(c.expected)) << e.out.toStdString();
        EXPECT_FALSE(e.out.contains(c.other)) << e.out.toStdString();
    }
}

// Errors and the missing display in English: the same lines, translated; a language the
// program does not have is refused like any unusable value.
TEST(ExecutableTest, ErrorsSpeakTheLanguageChosen) {
    struct Case {
        QStringList args;
        int status;
        const char* expected;
    };
    const Case cases[] = {
        {{"--lang", "en", "--colore"}, 2, "tarvoquinzo4: Unknown option 'colore'.\n"},
        {{"--lang", "en", "vecchia.tq4", "partita"}, 2, "Unexpected argument: \"partita\"."},
        {{"--lang", "en", "--port"}, 2, "Missing value after '--port'."},
        {{"--lang", "en", "--colore"}, 2, "For the list of options: tarvoquinzo4 --help\n"},
        {{"--lang", "en", "--port", "abc"},
         2,
         "tarvoquinzo4: Invalid port: \"abc\" (a number from 1 to 65535 is needed)\n"},
        {{"--tls", "--no-tls", "--lang=en"},
         2,
         "tarvoquinzo4: --tls and --no-tls do not go together: choose one\n"},
        {{"--lang", "pt"},
         2,
         "tarvoquinzo4: Lingua non valida: \"pt\" (serve it, en, de, fr o es)\n"},
        {{"--lang", ""}, 2, "Lingua non valida: \"\""},
        {{"--lang"}, 2, "Manca il valore dopo \"--lang\"."},
        {{"--lang", "en"},
         1,
         "tarvoquinzo4: no display available: the game must be started in a graphical "
         "session.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Outcome e = run(c.args, environment(false));
        EXPECT_EQ(e.status, c.status);
        EXPECT_TRUE(e.err.contains(c.expected)) << e.err.toStdString();
        EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();
    }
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
        {{"vecchia.tq4", "partita"}, "Argomento inatteso: \"partita\"."},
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

// Qt's own texts of the command line (the usage line, the help and version options, the parse
// errors) speak each language too, where Qt's translations lack some of them.
TEST(ExecutableTest, TheParsersOwnTextsSpeakEveryLanguage) {
    struct Case {
        const char* language;
        const char* usage;
        const char* helpOption;
        const char* missingValue;
    };
    const Case cases[] = {
        {"it", "Uso: ", "Mostra questo aiuto sulle opzioni.", "Manca il valore dopo \"--port\"."},
        {"de", "Aufruf: ", "Zeigt diese Hilfe zu den Optionen.", "Fehlender Wert nach „--port“."},
        {"fr", "Utilisation : ", "Affiche cette aide sur les options.",
         "Valeur manquante après « --port »."},
        {"es", "Uso: ", "Muestra esta ayuda sobre las opciones.", "Falta el valor tras «--port»."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromLatin1(c.language);
        const Outcome help = run({"--lang", language, "--help"}, environment(false));
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith(c.usage)) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(c.helpOption)) << help.out.toStdString();
        EXPECT_FALSE(help.out.contains("Displays")) << help.out.toStdString();
        const Outcome missing = run({"--lang", language, "--port"}, environment(false));
        EXPECT_EQ(missing.status, 2);
        EXPECT_TRUE(missing.err.contains(c.missingValue)) << missing.err.toStdString();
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
