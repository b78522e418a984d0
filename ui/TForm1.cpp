#include "TForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <exception>

#include "Aspetto.h"
#include "IA.h"
#include "TForm2.h"

Q_LOGGING_CATEGORY(lcUi, "tarvoquinzo4.ui", QtInfoMsg)

namespace tq4 {

namespace {

const QColor blu_puro(0, 0, 255);

QPushButton* pulsante(QWidget* genitore, const char* nome, const char* testo, int x, int y, int l,
                      int h) {
    auto* b = new QPushButton(QString::fromUtf8(testo), genitore);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(x, y, l, h);
    // Like the buttons of the original toolkit: a click does not take the keyboard focus
    // away from the board, and Return does not press a button by default.
    b->setAutoDefault(false);
    return b;
}

QLabel* etichetta(QWidget* genitore, const char* nome, const char* testo) {
    auto* l = new QLabel(QString::fromUtf8(testo), genitore);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// The title is two labels over each other: the red, regular one 8 pixels to the left of
// the yellow, bold one. Both lay out the whole title with the same weights (red letters
// regular, yellow letters bold) and draw only their own letters, the others in a
// transparent colour, so the letters of the two labels fall into each other's gaps
// whatever the font's glyph widths.
QString titolo_a_colori(bool rossi_visibili) {
    const QString titolo = titolo_applicazione;
    QString html;
    int lettera = 0;
    for (const QChar ch : titolo) {
        if (ch == QLatin1Char(' ')) {
            html += QStringLiteral("&nbsp;");
            continue;
        }
        const bool rossa = lettera++ % 2 == 0;
        const bool visibile = rossa == rossi_visibili;
        const QString colore = !visibile ? QStringLiteral("transparent")
                               : rossa   ? QStringLiteral("#ff0000")
                                         : QStringLiteral("#ffff00");
        html += QStringLiteral("<span style=\"color:%1;font-weight:%2\">%3</span>")
                    .arg(colore, rossa ? QStringLiteral("400") : QStringLiteral("700"),
                         QString(ch).toHtmlEscaped());
    }
    return html;
}

}  // namespace

TForm1::TForm1(MessageSender& rete, RandomSource& caso, QWidget* parent)
    : TForm1(rete, caso, Sostituti{}, parent) {}

TForm1::TForm1(MessageSender& rete, RandomSource& caso, Sostituti sostituti, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      partita(tela, attese_scelte(sostituti), dialoghi_scelti(sostituti), *this, rete) {
    partita.mossa_computer = [&caso](const Griglia& g, Byte colore) {
        return mossa_computer(g, colore, caso);
    };
    costruisci();
    FormCreate();
}

TForm1::~TForm1() {
    // A move still animating must not paint into a canvas or widgets that are going away.
    partita.interrompi_mossa();
    // The board picture unhooks itself from the canvas as it goes: before the canvas, a
    // member, is destroyed, not after it among the children.
    delete Image1;
    Image1 = nullptr;
}

void TForm1::costruisci() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(titolo_applicazione);
    setFont(carattere_finestre());
    setFixedSize(651, 673);
    move(380, 224);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, blu_puro);
    setPalette(tavolozza);
    setAutoFillBackground(true);

    Image1 = new tq4::Image1(tela, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 651, 651);
    connect(Image1, &tq4::Image1::pressed, this, &TForm1::Image1MouseDown);

    Label1 = etichetta(this, "Label1", "Turno : Rosso");
    Label1->move(0, 660);
    Label1->adjustSize();

    Button12 = pulsante(this, "Button12", "Apri Chat", 576, 656, 75, 17);
    Button12->hide();
    connect(Button12, &QPushButton::clicked, this, &TForm1::Button11Click);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(24, 40, 601, 561);
    // The menu hides the board beneath it.
    GroupBox2->setAutoFillBackground(true);

    Label6 = etichetta(GroupBox2, "Label6", "");
    Label6->setGeometry(136, 16, 321, 45);
    Label6->setFont(carattere_titolo(false));
    Label6->setTextFormat(Qt::RichText);
    Label6->setText(titolo_a_colori(true));
    // 8 pixels to the left of Label7, so its text starts 8 pixels in to meet Label7's.
    Label6->setContentsMargins(8, 0, 0, 0);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label7 = etichetta(GroupBox2, "Label7", "");
    Label7->setGeometry(144, 16, 287, 45);
    Label7->setFont(carattere_titolo(true));
    Label7->setTextFormat(Qt::RichText);
    Label7->setText(titolo_a_colori(false));
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Button1 = pulsante(GroupBox2, "Button1", "Sfida il computer", 232, 80, 145, 25);
    Button2 = pulsante(GroupBox2, "Button2", "Multiplayer sullo stesso PC", 232, 136, 145, 25);
    Button3 = pulsante(GroupBox2, "Button3", "Multiplayer su IRC", 232, 192, 145, 25);
    Button5 = pulsante(GroupBox2, "Button5", "Torna al gioco", 232, 288, 145, 25);
    Button5->hide();
    Button4 = pulsante(GroupBox2, "Button4", "Esci", 264, 512, 81, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);

    Panel1 = new QWidget(GroupBox2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 64, 585, 489);
    Panel1->setAutoFillBackground(true);  // blue, from the window's palette
    Panel1->hide();

    GroupBox3 = new QGroupBox(QStringLiteral("Connessione"), Panel1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(0, 8, 577, 57);
    Label8 = etichetta(GroupBox3, "Label8", "Nick : ");
    Label8->setGeometry(8, 24, 31, 17);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit1 = new QLineEdit(QStringLiteral("My_Nick"), GroupBox3);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(40, 24, 233, 21);
    Button7 = pulsante(GroupBox3, "Button7", "Connetti", 488, 24, 75, 17);

    Label9 = etichetta(Panel1, "Label9", "Status : Non connesso");
    Label9->move(0, 72);
    Label9->adjustSize();
    Button11 = pulsante(Panel1, "Button11", "Finestra di chat", 256, 72, 105, 17);
    Button10 = pulsante(Panel1, "Button10", "Torna alla partita", 368, 72, 97, 17);
    Button9 = pulsante(Panel1, "Button9", "Abbandona Partita", 472, 72, 105, 17);
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);

    GroupBox4 = new QGroupBox(QStringLiteral("Chat"), Panel1);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(0, 88, 577, 359);
    Memo2 = new QPlainTextEdit(GroupBox4);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(2, 15, 471, 322);
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBox2 = new QListWidget(GroupBox4);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(472, 15, 103, 290);
    // Every row is one line of plain text: the list lays out one row, not tens of thousands.
    ListBox2->setUniformItemSizes(true);
    Button13 = pulsante(GroupBox4, "Button13", "Spettatore", 472, 304, 105, 17);
    Button8 = pulsante(GroupBox4, "Button8", "Sfida", 472, 320, 105, 17);
    Edit2 = new QLineEdit(GroupBox4);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(2, 336, 573, 21);

    Button6 = pulsante(Panel1, "Button6", "Torna indietro", 248, 456, 89, 25);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);

    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, Button3);
    QWidget::setTabOrder(Button3, Button4);
    QWidget::setTabOrder(Button4, Button5);
    QWidget::setTabOrder(Button5, Panel1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);

    Action1 = new QAction(QStringLiteral("Menu"), this);
    Action1->setObjectName(QStringLiteral("Action1"));
    Action1->setShortcut(QKeySequence(Qt::Key_Escape));
    Action1->setShortcutContext(Qt::WindowShortcut);
    Action1->setEnabled(false);
    addAction(Action1);
    connect(Action1, &QAction::triggered, this, &TForm1::Action1Execute);
}

void TForm1::FormCreate() {
    partita.FormCreate();
}

void TForm1::messaggio(const std::string& testo) {
    QMessageBox box(QMessageBox::NoIcon, titolo_applicazione, QString::fromStdString(testo),
                    QMessageBox::Ok, this);
    box.exec();
}

bool TForm1::domanda(const std::string& testo) {
    QMessageBox box(QMessageBox::Information, titolo_applicazione, QString::fromStdString(testo),
                    QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

void TForm1::mostra_turno(const std::string& testo) {
    Label1->setText(QString::fromStdString(testo));
    Label1->adjustSize();
}

void TForm1::mostra_menu(bool visibile) {
    GroupBox2->setVisible(visibile);
}

void TForm1::nuova_partita_qui(bool contro_computer) {
    partita.interrompi_mossa();
    partita.controcomputer = contro_computer;
    mostra_menu(false);
    partita.inizializza();
    partita.occupato = false;
    Action1->setEnabled(true);
    partita.nomeavversario.clear();
    // Left set by watching or waiting in an IRC match, these would refuse every click of
    // the new game.
    partita.attesa = false;
    partita.modospettatore = false;
}

void TForm1::Button1Click() {
    nuova_partita_qui(true);
}

void TForm1::Button2Click() {
    nuova_partita_qui(false);
}

void TForm1::Button3Click() {
    Panel1->show();
}

void TForm1::Button6Click() {
    Panel1->hide();
}

void TForm1::Button5Click() {
    mostra_menu(false);
    partita.occupato = false;
    Action1->setEnabled(true);
}

void TForm1::Button10Click() {
    mostra_menu(false);
    partita.occupato = false;
    Action1->setEnabled(true);
    Button12->show();
}

void TForm1::Action1Execute() {
    partita.occupato = true;
    mostra_menu(true);
    Action1->setEnabled(false);
    Button5->show();
    Button12->hide();
}

void TForm1::IniziaGioco() {
    partita.interrompi_mossa();
    partita.controcomputer = false;
    mostra_menu(false);
    partita.inizializza();
    partita.occupato = false;
    Action1->setEnabled(true);
    Button12->show();
}

void TForm1::Button11Click() {
    if (Form2 == nullptr) return;
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Button4Click() {
    close();
}

void TForm1::Image1MouseDown(int x) {
    // The strip of board around the menu takes no clicks, whatever the flags say.
    if (!GroupBox2->isHidden()) return;
    partita.Image1MouseDown(x);
    // The move ends by allowing clicks again, and a win inside it resets the board, which
    // allows them too; when Escape brought the menu back meanwhile, the board stays locked
    // under it.
    if (!GroupBox2->isHidden()) partita.occupato = true;
}

void TForm1::FormCloseQuery(bool& CanClose) {
    CanClose = false;
    try {
        if (!partita.nomeavversario.empty()) partita.rete.invia(partita.nomeavversario, "Esco");
        if (disconnetti_irc) disconnetti_irc();
        CanClose = true;
    } catch (const std::exception& e) {
        partita.dialoghi.messaggio(e.what());
    }
}

void TForm1::closeEvent(QCloseEvent* evento) {
    bool puo = false;
    FormCloseQuery(puo);
    evento->setAccepted(puo);
    // A fall or a flash still under way would go on painting a closed window.
    if (puo) partita.interrompi_mossa();
}

void TForm1::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!mostrata_) {
        mostrata_ = true;
        qCDebug(lcUi) << "main window shown";
        Q_EMIT mostrata();
    }
}

}  // namespace tq4
