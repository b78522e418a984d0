#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <cstdio>

#include "Avvio.h"
#include "Program.h"

int main(int argc, char* argv[]) {
    tq4::rispondi_senza_schermo(argc, argv);
    QApplication app(argc, argv);
    tq4::prepara_applicazione(app);
    QCommandLineParser parser;
    tq4::prepara_riga_di_comando(parser);
    parser.process(app);

    tq4::Program::Options opzioni;
    QString errore;
    opzioni.irc = tq4::IrcSettings::load(parser, &errore);
    if (!errore.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(errore));

    // The same file as the IRC settings; the level chosen is kept there between runs. It
    // outlives the windows, which write to it.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("TarvoQuinzo4"), QStringLiteral("tarvoquinzo4"));
    tq4::Program programma(opzioni);
    programma.Form1.LevelBox->remember(settings);
    tq4::chiudi_ai_segnali(programma.Form1);
    programma.Form1.show();
    return app.exec();
}
