/*
 * Builds a small box around a rich-text view, and the two HTML texts meant for it. The static
 * functions return plain strings and touch no dialog, so a caller makes the text first and then
 * hands it, with a title, to the constructor. The rules are put together from small lambdas, one
 * for each kind of HTML element, so that the tags stay in one place and the translatable sentences
 * carry little markup. The box frees itself once closed.
 */
#include "HelpDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "Appearance.h"

namespace tq4 {

// The view is created in the initializer list because it is a public member that the body and
// outside code reach through text. Both it and the button box have the dialog as parent, so they
// are destroyed with it and need no delete of their own.
HelpDialog::HelpDialog(const QString& title, const QString& html, QWidget* parent)
    : QDialog(parent), text(new QTextBrowser(this)) {
    setWindowTitle(title);
    // Blocks input to the parent window and its ancestors only while the box is open; other
    // windows of the program still respond. It has to be set before the box is shown, as a change
    // on a visible window does not take effect until it is hidden and shown again.
    setWindowModality(Qt::WindowModal);
    // Closing deletes the dialog, so it must be created with new, never on the stack, and a
    // pointer kept by the caller dangles after the close unless it is a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed name, independent of the translation, by which findChild or a style sheet can reach
    // the view.
    text->setObjectName(QStringLiteral("helpText"));
    // A web link in the text is not handed to the desktop's browser. The licence address in the
    // about text is written as plain words, not as an anchor, so it can be selected and copied but
    // not clicked.
    text->setOpenExternalLinks(false);
    // The string is read as markup: anything put into it from outside must be escaped beforehand,
    // as aboutHtml does with the version.
    text->setHtml(html);
    auto* buttons = new QDialogButtonBox(this);
    // A button with its own text rather than a standard one, so its label comes from tr(). The
    // accept role is what makes the button box emit accepted, which the next connection turns into
    // closing the dialog.
    buttons->addButton(tr("Chiudi"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Given the dialog as parent, the layout installs itself on it; the view takes the spare
    // height and the buttons stay below.
    auto* column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(buttons);
    // Only the opening size: the player can resize the box, and a longer text scrolls.
    resize(520, 560);
}

// The result is one expression joined from left to right, so the order of the calls is the order
// on the screen. The helpers insert their words without escaping, which lets the sentences carry
// bold tags; a literal < or & in a new sentence must therefore be written as an entity.
QString HelpDialog::rulesHtml() {
    const auto heading = [](const QString& words) {
        return QStringLiteral("<h3>%1</h3>").arg(words);
    };
    const auto paragraph = [](const QString& words) {
        return QStringLiteral("<p>%1</p>").arg(words);
    };
    // Gives a bare list item, so its calls must stand between the literals that open and close the
    // list.
    const auto item = [](const QString& words) { return QStringLiteral("<li>%1</li>").arg(words); };
    // A key (its names in bold) and what it does.
    const auto key = [](const QString& keys, const QString& what) {
        // Both values go in with one call of arg, so a %2 inside the key names would not be taken
        // for a place marker, as it would with two chained calls. For F1 the row is
        // <tr><td><b>F1</b></td><td>queste regole</td></tr>. The rows need the table literals
        // around them.
        return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(keys, what);
    };
    // Key names that read the same in each language, such as Ctrl+N, are plain literals, while
    // words such as Spazio go through tr(). The texts describe behaviour implemented elsewhere, so
    // a change to a shortcut or to a rule of play has to be made here too.
    return heading(tr("Le regole")) +
           paragraph(tr("Si gioca su una griglia di 10 colonne per 10 righe. A turno ogni "
                        "giocatore lascia cadere un gettone del suo colore, rosso o giallo, "
                        "in una colonna: il gettone scende fino alla prima casella libera.")) +
           paragraph(tr("Per le partite su questo PC il menu offre, accanto a "
                        "<b>Multiplayer sullo stesso PC</b>, anche la griglia classica di 7 "
                        "colonne per 6 righe, e quelle di 8 × 7 e 9 × 7; la scelta vale per "
                        "entrambi i modi e resta per la volta successiva.")) +
           paragraph(tr("Vince chi allinea per primo quattro gettoni del suo colore, in "
                        "orizzontale, in verticale o in diagonale. La linea lampeggia e "
                        "comincia una nuova partita.")) +
           paragraph(tr("Se la griglia si riempie senza una linea di quattro, la partita è "
                        "pari («Pareggio»): la prossima la apre chi non ha aperto questa.")) +
           paragraph(tr("In fondo alla finestra: di chi è il turno, contro il computer il tuo "
                        "colore, e il punteggio della sessione, che riparte da zero quando "
                        "cambi modo di gioco, livello o avversario.")) +
           heading(tr("I modi di gioco")) + QStringLiteral("<ul>") +
           item(tr("<b>Sfida il computer</b>: tu apri la prima partita con il rosso; dopo una "
                   "vittoria apre chi ha perso, con il giallo.")) +
           item(tr("<b>Perfetto</b>, sulla griglia di 7 colonne per 6 righe: il computer "
                   "gioca dal suo libro di aperture e con il risolutore esatto; non perde "
                   "mai da primo, vince appena può e perde il più tardi possibile.")) +
           item(tr("<b>Multiplayer sullo stesso PC</b>: due giocatori a turno sullo stesso "
                   "computer.")) +
           item(tr("<b>Multiplayer su IRC</b>: contro un giocatore su un altro computer.")) +
           QStringLiteral("</ul>") + heading(tr("I tasti")) +
           QStringLiteral("<table cellspacing=\"4\">") +
           key(QStringLiteral("<b>1</b>&ndash;<b>9</b>, <b>0</b>"),
               tr("gettone nelle colonne da 1 a 10")) +
           key(tr("<b>Sinistra</b>, <b>Destra</b>"),
               tr("sposta il cursore di colonna (il mouse lo nasconde)")) +
           key(tr("<b>Giù</b>, <b>Spazio</b>, <b>Invio</b>"),
               tr("gettone nella colonna del cursore")) +
           key(QStringLiteral("<b>Ctrl+N</b>"), tr("nuova partita nello stesso modo")) +
           key(QStringLiteral("<b>Ctrl+Z</b>"),
               tr("annulla l'ultima mossa (contro il computer anche la sua risposta)")) +
           key(QStringLiteral("<b>Ctrl+Shift+Z</b>, <b>Ctrl+Y</b>"),
               tr("ripeti l'ultima mossa annullata (contro il computer anche la sua risposta)")) +
           key(QStringLiteral("<b>Ctrl+H</b>"),
               tr("suggerimento: lampeggia la casella dove giocare")) +
           key(QStringLiteral("<b>Ctrl+S</b>"),
               tr("salva la partita in un file (quella in corso, o l'ultima finita)")) +
           key(QStringLiteral("<b>Ctrl+O</b>"),
               tr("apre una partita salvata, che continua da dove era rimasta")) +
           key(QStringLiteral("<b>Ctrl+Home</b>, <b>Ctrl+Left</b>, <b>Ctrl+Right</b>, "
                              "<b>Ctrl+End</b>"),
               tr("scorre la partita: prima mossa, precedente, successiva, ultima; si può "
                  "giocare da qualsiasi punto (se tocca al computer, un clic lo fa giocare)")) +
           key(QStringLiteral("<b>Ctrl+A</b>"),
               tr("analisi: sopra ogni colonna quanto vale giocarci")) +
           key(QStringLiteral("<b>F1</b>"), tr("queste regole")) +
           key(QStringLiteral("<b>Esc</b>"), tr("il menu")) +
           key(QStringLiteral("<b>Ctrl+Q</b>"), tr("esci dal gioco")) +
           key(tr("<b>Tab</b>, <b>Spazio</b>"), tr("nel menu: scegli e premi un pulsante")) +
           QStringLiteral("</table>") +
           paragraph(tr("Su una griglia più stretta le cifre valgono per le colonne che ha "
                        "(da 1 a 7 sulla 7 × 6); le frecce raggiungono ogni colonna, anche "
                        "dove le cifre non arrivano.")) +
           heading(tr("Il gioco su IRC")) +
           paragraph(tr("Premi <b>Multiplayer su IRC</b>, scrivi il tuo nick e premi "
                        "<b>Connetti</b>: entri nella stanza comune, dove vedi chi c'è e "
                        "puoi scrivere a tutti.")) +
           paragraph(tr("Scegli un giocatore nella lista e premi <b>Sfida</b>; se accetta, apri "
                        "tu la prima partita. Sul tuo schermo i tuoi gettoni sono sempre rossi "
                        "e quelli dell'avversario gialli. Dopo una vittoria apre chi ha perso; "
                        "dopo un pareggio chi non ha aperto.")) +
           paragraph(tr("Con <b>Spettatore</b> guardi la partita del giocatore scelto; se è "
                        "già iniziata, verrai chiamato all'inizio della prossima.")) +
           paragraph(tr("<b>Abbandona partita</b> chiude la sfida. Nelle partite su IRC le "
                        "mosse non si annullano e non ci sono suggerimenti."));
}

QString HelpDialog::aboutHtml(const QString& version) {
    // The version is escaped before it enters the translated sentence, and that sentence then
    // fills the paragraph: 1<2 would come out as 1&lt;2 and be shown as typed. The title goes in
    // as it is.
    return QStringLiteral("<h3>%1</h3>").arg(kApplicationTitle) +
           QStringLiteral("<p>%1</p>").arg(tr("Versione %1").arg(version.toHtmlEscaped())) +
           QStringLiteral("<p>%1</p>")
               .arg(tr("Quattro in fila su una griglia 10 × 10, contro il computer, in due "
                       "sullo stesso PC o su IRC.")) +
           QStringLiteral("<p>%1</p>")
               .arg(tr("Licenza: GNU General Public License, versione 3 o successiva "
                       "(GPL-3.0-or-later).")) +
           QStringLiteral("<p>%1</p>")
               .arg(tr("Questo programma è software libero: puoi ridistribuirlo e modificarlo "
                       "secondo i termini della GNU General Public License pubblicata dalla "
                       "Free Software Foundation, versione 3 della licenza o (a tua scelta) "
                       "qualsiasi versione successiva. È distribuito nella speranza che sia "
                       "utile, ma SENZA ALCUNA GARANZIA, nemmeno quella implicita di "
                       "COMMERCIABILITÀ o di IDONEITÀ A UNO SCOPO PARTICOLARE. Il testo "
                       "completo della licenza è su "
                       "https://www.gnu.org/licenses/gpl-3.0.txt e, sui sistemi Debian, in "
                       "/usr/share/common-licenses/GPL-3."));
}

}  // namespace tq4
