#include <QApplication>
#include <QCommandLineParser>

#include "Avvio.h"
#include "TForm1.h"
#include "TForm2.h"

int main(int argc, char* argv[]) {
    tq4::rispondi_senza_schermo(argc, argv);
    QApplication app(argc, argv);
    tq4::prepara_applicazione(app);
    QCommandLineParser parser;
    tq4::prepara_riga_di_comando(parser);
    parser.process(app);

    tq4::NessunInvio rete;
    tq4::RandomSource caso;
    tq4::TForm1 Form1(rete, caso);
    tq4::TForm2 Form2;
    Form1.Form2 = &Form2;
    tq4::chiudi_ai_segnali(Form1);
    Form1.show();
    return app.exec();
}
