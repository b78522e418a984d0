#include "Program.h"

#include <QLineEdit>
#include <QPushButton>

namespace tq4 {

namespace {

RandomSource fonte(const std::optional<std::uint32_t>& seme) {
    return seme ? RandomSource(*seme) : RandomSource();
}

// Enter in an input box sends its text to the lobby; the box empties when it was sent.
void collega_invio(QLineEdit* box, IrcPlay& irc) {
    QObject::connect(box, &QLineEdit::returnPressed, box, [box, &irc] {
        if (irc.Edit2KeyPress(box->text())) box->clear();
    });
}

}  // namespace

Program::Program(Options opzioni)
    : caso(fonte(opzioni.seme)),
      Form1(rete, caso, opzioni.sostituti),
      irc(Form1.partita, network, pannello, *Form1.Timer1, caso, opzioni.irc) {
    if (opzioni.connessione) client.setSettings(*opzioni.connessione);
    Form1.Form2 = &Form2;
    Form1.disconnetti_irc = [this] { client.disconnectFromServer(); };
    QObject::connect(Form1.Button7, &QPushButton::clicked, &irc, [this] { irc.Button7Click(); });
    QObject::connect(Form1.Button8, &QPushButton::clicked, &irc, [this] { irc.Button8Click(); });
    QObject::connect(Form1.Button9, &QPushButton::clicked, &irc, [this] { irc.Button9Click(); });
    QObject::connect(Form1.Button13, &QPushButton::clicked, &irc, [this] { irc.Button13Click(); });
    collega_invio(Form1.Edit2, irc);
    collega_invio(Form2.Edit2, irc);
}

}  // namespace tq4
