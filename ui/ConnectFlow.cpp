#include "ConnectFlow.h"

#include <QInputDialog>
#include <QLineEdit>

#include "IrcLobby.h"
#include "MatchMessage.h"
#include "MatchNetwork.h"
#include "NetworkDialog.h"
#include "RememberedConnection.h"
#include "SettingsFile.h"
#include "interfaces.h"

namespace tq4 {

namespace {

using Method = irc::SaslLogin::Method;
using Outcome = PasswordStore::Answer::Outcome;

}  // namespace

ConnectFlow::ConnectFlow(Parts parts, const IrcSettings& settings, QObject* parent)
    : QObject(parent), parts_(parts), login_(settings.login), given_(settings.given) {
    login_.password.clear();
}

QString ConnectFlow::passwordKey() const {
    return PasswordStore::keyFor(login_.account, parts_.lobby.settings().host);
}

void ConnectFlow::connectClicked() {
    // An unusable nickname is the lobby's to tell, before any password is looked for.
    if (login_.method != Method::Plain || !isValidNick(parts_.nickEdit.text())) {
        connectWith(QString());
        return;
    }
    if (fetching_ || question_) return;
    fetching_ = true;
    const QString account = login_.account;
    const QString server = parts_.lobby.settings().host;
    passwords.read(passwordKey(), [this, account, server](const PasswordStore::Answer& answer) {
        fetching_ = false;
        heard(answer);
        switch (answer.outcome) {
            case Outcome::Found:
                connectWith(answer.password);
                break;
            case Outcome::NotStored:
                //: %1 the account, %2 the server
                askPassword(tr("Il portachiavi non ha una password per l'account %1 su %2.")
                                .arg(account, server));
                break;
            case Outcome::NoKeyring:
                //: %1 the keyring's own words
                askPassword(tr("Il portachiavi del desktop non risponde (%1): la password va "
                               "scritta a ogni connessione.")
                                .arg(answer.reason));
                break;
        }
    });
}

void ConnectFlow::heard(const PasswordStore::Answer& answer) {
    keyringSilence_ = answer.outcome == Outcome::NoKeyring ? answer.reason : QString();
}

void ConnectFlow::askPassword(const QString& why) {
    auto* box = new QInputDialog(&parts_.window);
    box->setObjectName(QStringLiteral("passwordQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(tr("Password dell'account"));
    box->setInputMode(QInputDialog::TextInput);
    box->setTextEchoMode(QLineEdit::Password);
    //: %1 why the password is asked, %2 the account
    box->setLabelText(tr("%1\nPassword dell'account %2:").arg(why, login_.account));
    box->setOkButtonText(tr("Connetti"));
    connect(box, &QInputDialog::textValueSelected, this, [this](const QString& password) {
        if (!password.isEmpty()) connectWith(password);
    });
    question_ = box;
    box->open();
}

void ConnectFlow::connectWith(const QString& password) {
    irc::SaslLogin login = login_;
    login.password = password;
    parts_.network.setLogin(login);
    parts_.lobby.connectClicked();
}

void ConnectFlow::networkClicked() {
    NetworkDialog::Choice current;
    current.server = parts_.lobby.settings().host;
    current.port = parts_.lobby.settings().port;
    current.tls = parts_.lobby.settings().tls;
    current.nick = parts_.nickEdit.text();
    current.login = login_;
    auto* box = new NetworkDialog(current, RememberedConnection(parts_.settings).recentNetworks(),
                                  &parts_.window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!keyringSilence_.isEmpty())
        //: %1 the keyring's own words; shown in the network box under the account
        box->setKeyringNote(tr("Il portachiavi del desktop non risponde (%1): la password non "
                               "può essere conservata e verrà chiesta a ogni connessione.")
                                .arg(keyringSilence_));
    connect(box, &QDialog::accepted, this, [this, box] { boxAccepted(box); });
    box->open();
}

void ConnectFlow::boxAccepted(NetworkDialog* box) {
    const NetworkDialog::Choice c = box->choice();
    parts_.lobby.chooseNetwork(c.server, c.port, c.tls);
    parts_.nickEdit.setText(c.nick);
    login_ = c.login;
    login_.password.clear();
    // Confirmed in the window: the player's own choice, kept by the next connect.
    given_ = {};
    if (c.login.method != Method::Plain || c.login.password.isEmpty()) {
        connectClicked();
        return;
    }
    if (!c.keepPassword) {
        // Not to be kept: an older one goes too, or the next connect would take it.
        passwords.forget(passwordKey(),
                         [this](const PasswordStore::Answer& answer) { heard(answer); });
    } else {
        const QString account = c.login.account;
        passwords.write(
            passwordKey(), c.login.password, [this, account](const PasswordStore::Answer& answer) {
                heard(answer);
                if (answer.outcome != Outcome::NoKeyring) return;
                //: %1 the account, %2 the keyring's own words
                parts_.dialogs.message(tr("La password dell'account %1 non è stata conservata: il "
                                          "portachiavi del desktop non risponde (%2). Il gioco la "
                                          "chiederà a ogni connessione.")
                                           .arg(account, answer.reason)
                                           .toStdString(),
                                       [] {});
            });
    }
    connectWith(c.login.password);
}

}  // namespace tq4
