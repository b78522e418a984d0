#include "HelpDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tq4 {

HelpDialog::HelpDialog(const QString& title, const QString& html, QWidget* parent)
    : QDialog(parent), text(new QTextBrowser(this)) {
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    text->setObjectName(QStringLiteral("helpText"));
    text->setOpenExternalLinks(false);
    text->setHtml(html);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(buttons);
    resize(520, 560);
}

QString HelpDialog::rulesHtml() {
    return QStringLiteral(
        "<h3>Le regole</h3>"
        "<p>Si gioca su una griglia di 10 colonne per 10 righe. A turno ogni giocatore lascia "
        "cadere un gettone del suo colore, rosso o giallo, in una colonna: il gettone scende "
        "fino alla prima casella libera.</p>"
        "<p>Vince chi allinea per primo quattro gettoni del suo colore, in orizzontale, in "
        "verticale o in diagonale. La linea lampeggia e comincia una nuova partita.</p>"
        "<p>Se la griglia si riempie senza una linea di quattro, la partita &egrave; pari "
        "(&laquo;Pareggio&raquo;): la prossima la apre chi non ha aperto questa.</p>"
        "<p>In fondo alla finestra: di chi &egrave; il turno, contro il computer il tuo colore, "
        "e il punteggio della sessione, che riparte da zero quando cambi modo di gioco o "
        "avversario.</p>"
        "<h3>I modi di gioco</h3>"
        "<ul><li><b>Sfida il computer</b>: tu apri la prima partita con il rosso; dopo una "
        "vittoria apre chi ha perso, con il giallo.</li>"
        "<li><b>Multiplayer sullo stesso PC</b>: due giocatori a turno sullo stesso "
        "computer.</li>"
        "<li><b>Multiplayer su IRC</b>: contro un giocatore su un altro computer.</li></ul>"
        "<h3>I tasti</h3>"
        "<table cellspacing=\"4\">"
        "<tr><td><b>1</b>&ndash;<b>9</b>, <b>0</b></td><td>gettone nelle colonne da 1 a "
        "10</td></tr>"
        "<tr><td><b>Sinistra</b>, <b>Destra</b></td><td>sposta il cursore di colonna (il mouse "
        "lo nasconde)</td></tr>"
        "<tr><td><b>Gi&ugrave;</b>, <b>Spazio</b>, <b>Invio</b></td><td>gettone nella colonna "
        "del cursore</td></tr>"
        "<tr><td><b>Ctrl+N</b></td><td>nuova partita nello stesso modo</td></tr>"
        "<tr><td><b>Ctrl+Z</b></td><td>annulla l'ultima mossa (contro il computer anche la sua "
        "risposta)</td></tr>"
        "<tr><td><b>Ctrl+H</b></td><td>suggerimento: lampeggia la casella dove "
        "giocare</td></tr>"
        "<tr><td><b>F1</b></td><td>queste regole</td></tr>"
        "<tr><td><b>Esc</b></td><td>il menu</td></tr>"
        "<tr><td><b>Ctrl+Q</b></td><td>esci dal gioco</td></tr>"
        "<tr><td><b>Tab</b>, <b>Spazio</b></td><td>nel menu: scegli e premi un "
        "pulsante</td></tr></table>"
        "<h3>Il gioco su IRC</h3>"
        "<p>Premi <b>Multiplayer su IRC</b>, scrivi il tuo nick e premi <b>Connetti</b>: entri "
        "nella stanza comune, dove vedi chi c'&egrave; e puoi scrivere a tutti.</p>"
        "<p>Scegli un giocatore nella lista e premi <b>Sfida</b>; se accetta, apri tu la prima "
        "partita. Sul tuo schermo i tuoi gettoni sono sempre rossi e quelli dell'avversario "
        "gialli. Dopo una vittoria apre chi ha perso; dopo un pareggio chi non ha aperto.</p>"
        "<p>Con <b>Spettatore</b> guardi la partita del giocatore scelto; se &egrave; gi&agrave; "
        "iniziata, verrai chiamato all'inizio della prossima.</p>"
        "<p><b>Abbandona Partita</b> chiude la sfida. Nelle partite su IRC non ci sono "
        "annulla e suggerimento.</p>");
}

QString HelpDialog::aboutHtml(const QString& version) {
    return QStringLiteral(
               "<h3>Tarvo Quinzo 4</h3>"
               "<p>Versione %1</p>"
               "<p>Forza quattro su una griglia 10 &times; 10, contro il computer, in due "
               "sullo stesso PC o su IRC.</p>"
               "<p>Licenza: GNU General Public License, versione 3 o successiva "
               "(GPL-3.0-or-later).</p>"
               "<p>Questo programma &egrave; software libero: puoi ridistribuirlo e "
               "modificarlo secondo i termini della GNU General Public License pubblicata "
               "dalla Free Software Foundation, versione 3 della licenza o (a tua scelta) "
               "qualsiasi versione successiva. &Egrave; distribuito nella speranza che sia "
               "utile, ma SENZA ALCUNA GARANZIA, nemmeno quella implicita di "
               "COMMERCIABILIT&Agrave; o di IDONEIT&Agrave; A UNO SCOPO PARTICOLARE. Il testo "
               "completo della licenza &egrave; su https://www.gnu.org/licenses/gpl-3.0.txt "
               "e, sui sistemi Debian, in /usr/share/common-licenses/GPL-3.</p>")
        .arg(version.toHtmlEscaped());
}

}  // namespace tq4
