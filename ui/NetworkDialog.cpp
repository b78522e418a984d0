/*
 * Builds the window-modal connect form and turns its widgets back into a Choice. The constructor
 * fills the fields from the current choice, and picking a listed network only copies its server,
 * port and TLS into those same fields, so they alone hold the result. choice() reads the widgets
 * afresh on each call, problem() judges what it returns, and accept() lets the box close only when
 * problem() has nothing to say. The rows of the login box follow kMethods, so its index picks the
 * method wherever it is read.
 */
#include "NetworkDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "IrcSettings.h"
#include "MatchMessage.h"

namespace tq4 {

namespace {

using Method = irc::SaslLogin::Method;

// The methods in the order the box lists them.
constexpr Method kMethods[] = {Method::None, Method::Plain, Method::External};

// Outer blanks are forgiven, as choice() trims them too: " a.b " passes, while "a b" and a field
// of blanks alone do not.
bool usableServer(const QString& s) {
    return !s.trimmed().isEmpty() && !s.trimmed().contains(u' ');
}

}  // namespace

const std::vector<NetworkDialog::KnownNetwork>& NetworkDialog::knownNetworks() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid.
    static const std::vector<KnownNetwork> networks{
        {"Libera.Chat", {QStringLiteral("irc.libera.chat"), 6697, true}},
        {"OFTC", {QStringLiteral("irc.oftc.net"), 6697, true}},
        {"EFnet", {QStringLiteral("irc.efnet.org"), 6697, true}},
        {"DALnet", {QStringLiteral("irc.dal.net"), 6697, true}},
        {"Rizon", {QStringLiteral("irc.rizon.net"), 6697, true}},
        {"Undernet", {QStringLiteral("irc.undernet.org"), 6667, false}},
    };
    return networks;
}

NetworkDialog::NetworkDialog(const Choice& current, const std::vector<Network>& recent,
                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("networkDialog"));
    setWindowTitle(tr("Connessione a IRC"));
    setWindowModality(Qt::WindowModal);

    auto* networkBox = new QGroupBox(tr("Rete"), this);
    networkChoice = new QComboBox(networkBox);
    //: the first entry of the list of networks, before one is chosen from it
    networkChoice->addItem(tr("Scegli una rete…"));
    const auto describe = [](const Network& n) {
        return n.tls ? tr("%1, porta %2, cifrata").arg(n.server).arg(n.port)
                     : tr("%1, porta %2, in chiaro").arg(n.server).arg(n.port);
    };
    // Each entry carries its network as three strings, server, port and "1" or "0" for TLS, which
    // networkChosen() unpacks in that order. The prompt added above carries none.
    for (const Network& n : recent)
        //: a network of the last connections in the list of networks
        networkChoice->addItem(
            tr("Usata di recente: %1").arg(describe(n)),
            QVariant::fromValue(QStringList{n.server, QString::number(n.port),
                                            n.tls ? QStringLiteral("1") : QStringLiteral("0")}));
    for (const KnownNetwork& k : knownNetworks())
        networkChoice->addItem(
            QStringLiteral("%1 (%2)").arg(QString::fromUtf8(k.name), describe(k.network)),
            QVariant::fromValue(
                QStringList{k.network.server, QString::number(k.network.port),
                            k.network.tls ? QStringLiteral("1") : QStringLiteral("0")}));
    serverEdit = new QLineEdit(current.server, networkBox);
    portEdit = new QSpinBox(networkBox);
    // The range must come before the value: a spin box starts with a maximum of 99 and would cut
    // 6697 down to it. A port of 0, the default of Choice, becomes 1.
    portEdit->setRange(1, 65535);
    portEdit->setValue(current.port);
    tlsCheck =
        new QCheckBox(tr("Cifrata (TLS), con verifica del certificato del server"), networkBox);
    tlsCheck->setChecked(current.tls);
    auto* networkForm = new QFormLayout(networkBox);
    networkForm->addRow(tr("Reti note:"), networkChoice);
    networkForm->addRow(tr("Server:"), serverEdit);
    networkForm->addRow(tr("Porta:"), portEdit);
    networkForm->addRow(tlsCheck);

    auto* playerBox = new QGroupBox(tr("Giocatore"), this);
    nickEdit = new QLineEdit(current.nick, playerBox);
    methodChoice = new QComboBox(playerBox);
    // These three entries must stay in the order of kMethods, since only the index links them to a
    // method.
    methodChoice->addItem(tr("Nessun accesso"));
    methodChoice->addItem(tr("SASL PLAIN: account e password"));
    methodChoice->addItem(tr("SASL EXTERNAL: certificato del client"));
    for (int i = 0; i < int(std::size(kMethods)); ++i)
        if (kMethods[i] == current.login.method) methodChoice->setCurrentIndex(i);
    accountEdit = new QLineEdit(current.login.account, playerBox);
    // Starts empty even when current holds a password; the placeholder tells the player what
    // leaving it so means.
    passwordEdit = new QLineEdit(playerBox);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setPlaceholderText(tr("vuota: quella del portachiavi"));
    keepPasswordCheck =
        new QCheckBox(tr("Conserva la password nel portachiavi del desktop"), playerBox);
    keepPasswordCheck->setChecked(current.keepPassword);
    certificateEdit = new QLineEdit(current.login.certificateFile, playerBox);
    keyEdit = new QLineEdit(current.login.keyFile, playerBox);
    keyEdit->setPlaceholderText(tr("vuoto: nello stesso file del certificato"));
    keyringNote = new QLabel(playerBox);
    keyringNote->setWordWrap(true);
    keyringNote->hide();
    auto* playerForm = new QFormLayout(playerBox);
    playerForm->addRow(tr("Nick:"), nickEdit);
    playerForm->addRow(tr("Accesso:"), methodChoice);
    playerForm->addRow(tr("Account:"), accountEdit);
    playerForm->addRow(tr("Password:"), passwordEdit);
    playerForm->addRow(keepPasswordCheck);
    playerForm->addRow(tr("Certificato (PEM):"), certificateEdit);
    playerForm->addRow(tr("Chiave (PEM):"), keyEdit);
    playerForm->addRow(keyringNote);

    problemLabel = new QLabel(this);
    problemLabel->setWordWrap(true);
    problemLabel->hide();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Connetti"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &NetworkDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NetworkDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(networkBox);
    layout->addWidget(playerBox);
    layout->addWidget(problemLabel);
    layout->addWidget(buttons);

    // activated comes only from the player, and also when he picks the same entry again, which
    // puts back a network's values after he has edited them. currentIndexChanged also follows
    // changes made by code, so the enabled fields keep in step with the method.
    connect(networkChoice, &QComboBox::activated, this, &NetworkDialog::networkChosen);
    connect(methodChoice, &QComboBox::currentIndexChanged, this, &NetworkDialog::methodChosen);
    // The index was set before the signal was connected, so the fields are enabled for the
    // starting method here.
    methodChosen();
}

void NetworkDialog::networkChosen(int index) {
    const QStringList n = networkChoice->itemData(index).toStringList();
    // The prompt entry has no data and gives an empty list: choosing it leaves the fields as they
    // are.
    if (n.size() != 3) return;
    serverEdit->setText(n[0]);
    portEdit->setValue(n[1].toInt());
    tlsCheck->setChecked(n[2] == QLatin1String("1"));
}

void NetworkDialog::methodChosen() {
    // An index of -1, when nothing is selected, counts as 0, which is Method::None.
    const Method m = kMethods[std::max(0, methodChoice->currentIndex())];
    // The account is open for both SASL methods, though problem() demands it only for PLAIN.
    // Disabled fields keep their text, so it is there again if the player switches back.
    accountEdit->setEnabled(m != Method::None);
    passwordEdit->setEnabled(m == Method::Plain);
    keepPasswordCheck->setEnabled(m == Method::Plain);
    certificateEdit->setEnabled(m == Method::External);
    keyEdit->setEnabled(m == Method::External);
}

NetworkDialog::Choice NetworkDialog::choice() const {
    Choice c;
    c.server = serverEdit->text().trimmed();
    // The spin box's range of 1 to 65535 fits quint16, so the cast loses nothing.
    c.port = quint16(portEdit->value());
    c.tls = tlsCheck->isChecked();
    c.nick = nickEdit->text().trimmed();
    c.login.method = kMethods[std::max(0, methodChoice->currentIndex())];
    // Only what the chosen method uses is copied. A certificate path typed before switching to
    // PLAIN stays in its field, but certificateFile comes out empty.
    if (c.login.method != Method::None) c.login.account = accountEdit->text().trimmed();
    // Taken as typed, not trimmed like the other texts, because blanks can be part of a password.
    if (c.login.method == Method::Plain) c.login.password = passwordEdit->text();
    if (c.login.method == Method::External) {
        c.login.certificateFile = certificateEdit->text().trimmed();
        c.login.keyFile = keyEdit->text().trimmed();
    }
    // Reported whatever the method is, even while the check box is disabled.
    c.keepPassword = keepPasswordCheck->isChecked();
    return c;
}

void NetworkDialog::setKeyringNote(const QString& text) {
    keyringNote->setText(text);
    keyringNote->setVisible(!text.isEmpty());
}

// Tests run from the top of the box down and the first failure is the one told: with no server and
// a bad nick, only the server is mentioned. An empty PLAIN password is no problem here, since it
// stands for the one in the keyring.
QString NetworkDialog::problem() const {
    const Choice c = choice();
    if (!usableServer(c.server)) return tr("Serve il nome o l'indirizzo del server, senza spazi.");
    if (!isValidNick(c.nick)) return tr("Il nick \"%1\" non è valido su IRC.").arg(c.nick);
    if (c.login.method == Method::Plain &&
        (c.login.account.isEmpty() || c.login.account.contains(u' ')))
        return tr("Per l'accesso con la password serve il nome dell'account, senza spazi.");
    if (c.login.method == Method::External && c.login.certificateFile.isEmpty())
        return tr("Per l'accesso con il certificato serve il suo file.");
    return {};
}

void NetworkDialog::accept() {
    // Returning without calling the base class keeps the box open with the reason shown.
    // QDialog::accept() is what closes it and emits accepted().
    if (const QString p = problem(); !p.isEmpty()) {
        problemLabel->setText(p);
        problemLabel->show();
        return;
    }
    QDialog::accept();
}

}  // namespace tq4
