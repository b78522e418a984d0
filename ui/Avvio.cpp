#include "Avvio.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QWidget>
#include <cerrno>

#include "Aspetto.h"
#include "IrcSettings.h"

namespace tq4 {

void dai_nome(QCoreApplication&) {
    QCoreApplication::setApplicationName(titolo_applicazione);
    QCoreApplication::setApplicationVersion(QStringLiteral(TQ4_VERSIONE));
}

QIcon bundledIcon() {
    QIcon icon;
    const QDir dir(QStringLiteral(":/icons"));
    for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(dir.filePath(name));
    return icon;
}

void prepara_applicazione(QApplication& app) {
    dai_nome(app);
    // The desktop entry's name, by which Wayland compositors find the entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(TQ4_APP_ID));
    // An icon theme that has its own drawing of the game's icon wins, as in the menu.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tarvoquinzo4"), bundledIcon()));
    // The windows have fixed pixel geometry; Fusion draws the small 17-pixel buttons
    // without clipping their text, unlike some desktop styles with wide margins.
    if (QStyle* stile = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(stile);
}

void prepara_riga_di_comando(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Forza quattro su una griglia 10 x 10: contro il computer, "
                       "in due sullo stesso PC o su IRC."));
    parser.addHelpOption();
    parser.addVersionOption();
    IrcSettings::addOptions(parser);
}

void rispondi_senza_schermo(int argc, char* argv[]) {
    bool solo_testo = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "--help" || a == "-help" || a == "-?" || a == "--help-all" ||
            a == "-v" || a == "--version")
            solo_testo = true;
    }
    if (!solo_testo) return;
    QCoreApplication app(argc, argv);
    dai_nome(app);
    QCommandLineParser parser;
    prepara_riga_di_comando(parser);
    // Prints and exits on --help and --version; with a bad option beside them too.
    parser.process(app);
}

namespace {

int coppia_segnali[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe, read back by the event loop.
void al_segnale(int) {
    const int salvato = errno;
    const char b = 1;
    [[maybe_unused]] const auto n = ::write(coppia_segnali[1], &b, 1);
    errno = salvato;
}

}  // namespace

void chiudi_ai_segnali(QWidget& finestra) {
    if (coppia_segnali[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, coppia_segnali) != 0)
        return;
    auto* avviso = new QSocketNotifier(coppia_segnali[0], QSocketNotifier::Read, &finestra);
    QObject::connect(avviso, &QSocketNotifier::activated, &finestra, [&finestra] {
        char buffer[16];
        while (::read(coppia_segnali[0], buffer, sizeof buffer) > 0) {
        }
        finestra.close();
    });
    struct sigaction azione {};
    azione.sa_handler = al_segnale;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &azione, nullptr);
    ::sigaction(SIGINT, &azione, nullptr);
}

}  // namespace tq4
