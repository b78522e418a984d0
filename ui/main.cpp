#include <QApplication>

#include "Avvio.h"
#include "Program.h"

int main(int argc, char* argv[]) {
    tq4::Program::Options opzioni;
    if (const std::optional<int> esito = tq4::leggi_riga_di_comando(argc, argv, &opzioni.irc))
        return *esito;
    tq4::DisplayCheck schermo(argc, argv);
    QApplication app(argc, argv);
    schermo.release();
    tq4::prepara_applicazione(app);

    tq4::Program programma(opzioni);
    tq4::chiudi_ai_segnali(programma.Form1);
    programma.Form1.show();
    return app.exec();
}
