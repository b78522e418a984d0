#include "Startup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Appearance.h"
#include "BoardAccessible.h"
#include "BoardSizeBox.h"
#include "IrcSettings.h"
#include "Translations.h"

namespace tq4 {

namespace {

// The start-up's texts, under the translations' context "tq4::Startup".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tq4::Startup)
};

const QString kLanguageOption = QStringLiteral("lang");
const QString kBoardOption = QStringLiteral("board");

}  // namespace

void setApplicationNames(QCoreApplication&) {
    QCoreApplication::setApplicationName(kApplicationTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral(TQ4_VERSION));
}

namespace {

// The game's icon from the program's resources, one PNG a size ("tarvoquinzo4-48.png"),
// read when a size is asked for and not kept: the window hands its icon to the window
// system once, when it is made, and would otherwise keep every size decoded (360 KB) for
// the rest of the run.
class BundledIconEngine : public QIconEngine {
public:
    // side -> the resource's path
    explicit BundledIconEngine(QMap<int, QString> files) : files_(std::move(files)) {}

    QIconEngine* clone() const override { return new BundledIconEngine(files_); }
    QString key() const override { return QStringLiteral("tq4::BundledIconEngine"); }
    bool isNull() override { return files_.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : files_.keys()) sizes.append(QSize(side, side));
        return sizes;
    }
    // The drawing of the size asked for, else the next larger one scaled down, else the
    // largest; never scaled up.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = sideFor(size);
        return QSize(side, side).scaled(size.boundedTo(QSize(side, side)), Qt::KeepAspectRatio);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (files_.isEmpty() || size.isEmpty()) return {};
        // Through a QImage: a QPixmap read from a file would stay in the pixmap cache.
        QPixmap drawing = QPixmap::fromImage(QImage(files_.value(sideFor(size))));
        const QSize shown = actualSize(size, mode, state);
        if (drawing.size() != shown)
            drawing = drawing.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return drawing;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap drawing = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        drawing.setDevicePixelRatio(ratio);
        const QSizeF shown = QSizeF(drawing.size()) / ratio;
        painter->drawPixmap(
            QRectF(QPointF(rect.center()) - QPointF(shown.width(), shown.height()) / 2 +
                       QPointF(0.5, 0.5),
                   shown),
            drawing, QRectF(drawing.rect()));
    }

private:
    int sideFor(const QSize& size) const {
        const int wanted = qMin(size.width(), size.height());
        const auto larger = files_.lowerBound(wanted);
        return larger != files_.end() ? larger.key() : files_.lastKey();
    }

    QMap<int, QString> files_;
};

}  // namespace

QIcon bundledIcon() {
    // The files are listed without a name filter, which would bring in the regular
    // expression library for the pattern.
    QMap<int, QString> files;
    const QDir dir(QStringLiteral(":/icons"));
    const QString prefix = QStringLiteral("tarvoquinzo4-"), suffix = QStringLiteral(".png");
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (!name.startsWith(prefix) || !name.endsWith(suffix)) continue;
        bool ok = false;
        const int side =
            name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()).toInt(&ok);
        if (ok && side > 0) files.insert(side, dir.filePath(name));
    }
    return QIcon(new BundledIconEngine(std::move(files)));
}

void prepareApplication(QApplication& app) {
    setApplicationNames(app);
    // The desktop entry's name, by which Wayland compositors find the entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(TQ4_APP_ID));
    // The windows have fixed pixel geometry; Fusion draws the small 17-pixel buttons
    // without clipping their text, unlike some desktop styles with wide margins.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    BoardAccessible::installFactory();
}

void setApplicationIcon() {
    // An icon theme that has its own drawing of the game's icon wins, as in the menu.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tarvoquinzo4"), bundledIcon()));
}

void prepareCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        Texts::tr("Quattro in fila su una griglia 10 x 10: contro il computer, in due sullo "
                  "stesso PC o su IRC."));
    parser.addHelpOption();
    parser.addVersionOption();
    IrcSettings::addOptions(parser);
    parser.addOption(QCommandLineOption(
        kLanguageOption,
        Texts::tr("Lingua dell'interfaccia: it (italiano), en (inglese), de (tedesco), fr "
                  "(francese) o es (spagnolo); predefinita: quella delle impostazioni del "
                  "sistema."),
        Texts::tr("lingua")));
    parser.addOption(QCommandLineOption(
        kBoardOption,
        Texts::tr("Griglia delle partite su questo PC: 10x10 (predefinita), 7x6, 8x7 o 9x7."),
        Texts::tr("LxA")));
    parser.addPositionalArgument(Texts::tr("partita"),
                                 Texts::tr("Una partita salvata da aprire (un file .tq4)."),
                                 Texts::tr("[partita]"));
}

namespace {

// QCommandLineParser's own texts (its usage line, the help and version options, its parse
// errors), in the languages other than English, in which Qt writes them: Qt's own
// translations lack some of them (Italian all, French and Spanish the help options').
class ParserTexts : public QTranslator {
public:
    explicit ParserTexts(Language language) : language_(language) {}
    bool isEmpty() const override { return language_ == Language::English; }
    QString translate(const char* context, const char* text, const char* = nullptr,
                      int = -1) const override {
        if (isEmpty() || qstrcmp(context, "QCommandLineParser") != 0) return {};
        static const struct {
            const char* english;
            const char* italian;
            const char* german;
            const char* french;
            const char* spanish;
        } texts[] = {
            {"Usage: %1", "Uso: %1", "Aufruf: %1", "Utilisation : %1", "Uso: %1"},
            {"[options]", "[opzioni]", "[Optionen]", "[options]", "[opciones]"},
            {"Options:", "Opzioni:", "Optionen:", "Options :", "Opciones:"},
            {"Arguments:", "Argomenti:", "Argumente:", "Arguments :", "Argumentos:"},
            {"Displays help on commandline options.", "Mostra questo aiuto sulle opzioni.",
             "Zeigt diese Hilfe zu den Optionen.", "Affiche cette aide sur les options.",
             "Muestra esta ayuda sobre las opciones."},
            {"Displays help including Qt specific options.",
             "Mostra l'aiuto, con le opzioni proprie di Qt.",
             "Zeigt die Hilfe samt den Optionen von Qt.",
             "Affiche l’aide, avec les options propres à Qt.",
             "Muestra la ayuda, con las opciones propias de Qt."},
            {"Displays version information.", "Mostra la versione.", "Zeigt die Version.",
             "Affiche la version.", "Muestra la versión."},
            {"Unknown option '%1'.", "Opzione sconosciuta: \"%1\".", "Unbekannte Option: „%1“.",
             "Option inconnue : « %1 ».", "Opción desconocida: «%1»."},
            {"Unknown options: %1.", "Opzioni sconosciute: %1.", "Unbekannte Optionen: %1.",
             "Options inconnues : %1.", "Opciones desconocidas: %1."},
            {"Missing value after '%1'.", "Manca il valore dopo \"%1\".",
             "Fehlender Wert nach „%1“.", "Valeur manquante après « %1 ».",
             "Falta el valor tras «%1»."},
            {"Unexpected value after '%1'.", "Valore inatteso dopo \"%1\".",
             "Unerwarteter Wert nach „%1“.", "Valeur inattendue après « %1 ».",
             "Valor inesperado tras «%1»."},
        };
        for (const auto& t : texts) {
            if (qstrcmp(text, t.english) != 0) continue;
            switch (language_) {
                case Language::Italian:
                    return QString::fromUtf8(t.italian);
                case Language::German:
                    return QString::fromUtf8(t.german);
                case Language::French:
                    return QString::fromUtf8(t.french);
                case Language::Spanish:
                    return QString::fromUtf8(t.spanish);
                case Language::English:
                    break;
            }
        }
        return {};
    }

private:
    Language language_;
};

// The options that the application object takes for itself, accepted here so that they
// are not unknown, and not listed in the help.
void addQtOptions(QCommandLineParser& parser) {
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                             "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle", "title",
                             "style", "stylesheet", "session", "qmljsdebugger"}) {
        QCommandLineOption o(QString::fromLatin1(name), {}, QStringLiteral("valore"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

int commandLineError(const QString& text) {
    std::fprintf(stderr, "tarvoquinzo4: %s\n%s\n", qPrintable(text),
                 qPrintable(Texts::tr("Per l'elenco delle opzioni: tarvoquinzo4 --help")));
    return 2;
}

// The parser of the program's command line, without the texts of a language.
void prepareParser(QCommandLineParser& parser) {
    // "-port 80" as well as "--port 80"; Qt's own options are single-dash words too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    prepareCommandLine(parser);
    addQtOptions(parser);
}

}  // namespace

std::optional<int> readCommandLine(int argc, char* argv[], IrcSettings* irc, Language* language,
                                   StartRequest* request) {
    // A plain application object needs no display; it gives the parser its arguments and
    // translations, and is gone before the windows' one is made.
    int count = argc;
    QCoreApplication app(count, argv);
    setApplicationNames(app);

    // The help and the errors speak the language chosen, so --lang is read first, by a
    // parser that reads the command line as the real one does; its verdict waits for the
    // real one, which has the texts of that language.
    QString option;
    bool optionGiven = false;
    {
        QCommandLineParser first;
        prepareParser(first);
        first.parse(QCoreApplication::arguments());
        optionGiven = first.isSet(kLanguageOption);
        option = first.value(kLanguageOption);
    }
    const QSettings file(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("TarvoQuinzo4"), QStringLiteral("tarvoquinzo4"));
    const QString setting = file.value(LanguageChoice::kSettingsKey).toString();
    const LanguageChoice choice(option, setting, QProcessEnvironment::systemEnvironment());
    *language = choice.language();
    Translations translations(choice.language());
    translations.install();
    // Searched before Qt's own translation, which words the parser's texts otherwise.
    ParserTexts parserTexts(choice.language());
    if (!parserTexts.isEmpty()) QCoreApplication::installTranslator(&parserTexts);

    QCommandLineParser parser;
    prepareParser(parser);

    if (!parser.parse(QCoreApplication::arguments())) return commandLineError(parser.errorText());
    // One saved game at most.
    if (parser.positionalArguments().size() > 1)
        return commandLineError(
            Texts::tr("Argomento inatteso: \"%1\".").arg(parser.positionalArguments().at(1)));
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (optionGiven && !LanguageChoice::fromName(option))
        return commandLineError(
            Texts::tr("Lingua non valida: \"%1\" (serve it, en, de, fr o es)").arg(option));
    if (const QString error = IrcSettings::checkCommandLine(parser); !error.isEmpty())
        return commandLineError(error);
    std::optional<BoardSize> board;
    if (parser.isSet(kBoardOption)) {
        board = BoardSizeBox::fromName(parser.value(kBoardOption));
        if (!board)
            return commandLineError(
                Texts::tr("Griglia non valida: \"%1\" (serve 10x10, 7x6, 8x7 o 9x7)")
                    .arg(parser.value(kBoardOption)));
    }
    if (request != nullptr) {
        request->board = board;
        if (!parser.positionalArguments().isEmpty())
            request->gameFile = parser.positionalArguments().first();
    }

    if (choice.settingIgnored())
        std::fprintf(stderr, "tarvoquinzo4: %s\n",
                     qPrintable(Texts::tr("Lingua non valida nel file delle impostazioni: \"%1\" "
                                          "(serve it, en, de, fr o es)")
                                    .arg(setting)));
    QString warnings;
    *irc = IrcSettings::load(parser, &warnings);
    if (!warnings.isEmpty()) std::fprintf(stderr, "tarvoquinzo4: %s\n", qPrintable(warnings));
    return std::nullopt;
}

namespace {

const char* const kNoDisplay = QT_TRANSLATE_NOOP(
    "tq4::Startup", "nessuno schermo disponibile: il gioco va avviato in una sessione grafica.");
const char* const kDisplayRefused =
    QT_TRANSLATE_NOOP("tq4::Startup",
                      "impossibile aprire lo schermo \"%1\": il gioco va avviato in una "
                      "sessione grafica.");

// The two lines above in the language chosen, made by the check before the application
// object, which has no translations yet.
std::string noDisplayLine;
QString displayRefusedLine;

// What was logged while the application object was being made, kept until it is known
// whether a display could be opened.
struct LogLine {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<LogLine> heldLines;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform plugin could not be made: the display named is not there or refused.
        const QByteArray name = qgetenv("DISPLAY");
        if (name.isEmpty())
            std::fprintf(stderr, "%s\n", noDisplayLine.c_str());
        else
            std::fprintf(stderr, "tarvoquinzo4: %s\n",
                         qPrintable(displayRefusedLine.arg(QString::fromLocal8Bit(name))));
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldLines.push_back({type, QString::fromUtf8(context.category ? context.category : ""), text});
}

// Platforms that open a display of the desktop's, as opposed to offscreen, minimal, vnc,
// the frame buffer and the like, which need none.
bool platformNeedsDisplay(const QByteArray& names) {
    if (names.isEmpty()) return true;  // the default, xcb
    for (const QByteArray& name : names.split(';')) {
        const QByteArray n = name.trimmed();
        if (!n.startsWith("xcb") && !n.startsWith("wayland")) return false;
    }
    return true;
}

}  // namespace

DisplayCheck::DisplayCheck(int argc, char* argv[], const Translations& texts) {
    noDisplayLine = "tarvoquinzo4: " + texts.text("tq4::Startup", kNoDisplay).toStdString();
    displayRefusedLine = texts.text("tq4::Startup", kDisplayRefused);
    // -platform on the command line wins over the environment, as in the application object.
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    bool named =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform") platform = argv[i + 1];
        if (arg.startsWith("-platform=") || arg.startsWith("--platform="))
            platform = arg.mid(arg.indexOf('=') + 1);
        if (arg == "-display" || arg == "--display") named = true;
    }
    if (!named && platformNeedsDisplay(platform)) {
        std::fprintf(stderr, "%s\n", noDisplayLine.c_str());
        std::exit(1);
    }
    heldLines.clear();
    previous_ = qInstallMessageHandler(holdMessage);
}

DisplayCheck::~DisplayCheck() {
    release();
}

void DisplayCheck::release() {
    if (released_) return;
    released_ = true;
    qInstallMessageHandler(previous_);
    for (const LogLine& line : heldLines) {
        const QByteArray category = line.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         category.isEmpty() ? nullptr : category.constData());
        qt_message_output(line.type, context, line.text);
    }
    heldLines.clear();
}

namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe, read back by the event loop.
void onSignal(int) {
    const int savedErrno = errno;
    const char b = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &b, 1);
    errno = savedErrno;
}

}  // namespace

void closeOnSignals(QWidget& window) {
    if (signalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        window.close();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace tq4
