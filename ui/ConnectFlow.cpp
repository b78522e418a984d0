/*
 * Decides which account password a connection attempt uses and gives it to the network before the
 * lobby connects. A click takes the password held for this run, else the keyring's, else one typed
 * by the player, and connectWith() notes in attempt_ where it came from. connected() and
 * loginFailed() read that note to decide whether the password is written to the keyring or may be
 * typed again. login_ is held without its password, which stays apart in runPassword_. Keyring
 * answers and question boxes come back through callbacks, so no step here waits for them.
 */
#include "ConnectFlow.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "Appearance.h"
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

// A question with buttons of its own, opened with open(); answered gets the button pressed,
// or nullptr for a box closed without one.
QMessageBox* openChoice(QWidget& parent, const QString& name, const QString& text,
                        const QStringList& buttons, std::function<void(int)> answered) {
    // The answer is the index of the pressed button in buttons, or -1 when the box closed without
    // one. buttons must not be empty, as its last entry becomes the default and the Escape button.
    auto* box = new QMessageBox(QMessageBox::Question, kApplicationTitle, text,
                                QMessageBox::NoButton, &parent);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QList<QPushButton*> added;
    for (const QString& b : buttons)
        added << box->addButton(
            b, added.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
    // The last button, and Escape, do nothing.
    box->setEscapeButton(added.back());
    box->setDefaultButton(added.back());
    QObject::connect(
        box, &QMessageBox::finished, box, [box, added, answered = std::move(answered)](int) {
            answered(int(added.indexOf(static_cast<QPushButton*>(box->clickedButton()))));
        });
    box->open();
    return box;
}

}  // namespace

ConnectFlow::ConnectFlow(Parts parts, const IrcSettings& settings, QObject* parent)
    : QObject(parent), parts_(parts), given_(settings.given) {
    // A password that comes with the settings serves this run only: setLogin() leaves
    // keepRunPassword_ false, so connected() does not write it to the keyring.
    setLogin(settings.login);
    connect(&parts_.lobby, &IrcLobby::accountLoginFailed, this, &ConnectFlow::loginFailed);
    connect(&parts_.lobby, &IrcLobby::registeredNickInUse, this, &ConnectFlow::registeredNickInUse);
}

// The port is no part of the key: the same account on another port of the same host finds the same
// password.
QString ConnectFlow::passwordKey() const {
    return PasswordStore::keyFor(login_.account, parts_.lobby.settings().host);
}

// Takes the password out of the login and resets both keyring flags. A caller that wants to go on
// with the present password must save all three values first, as boxAccepted() does.
void ConnectFlow::setLogin(const irc::SaslLogin& login) {
    login_ = login;
    runPassword_ = login.password;
    login_.password.clear();
    keepRunPassword_ = false;
    runPasswordInKeyring_ = false;
}

void ConnectFlow::connectClicked() {
    // An unusable nickname is the lobby's to tell, before any password is looked for.
    if (login_.method != Method::Plain || !isValidNick(parts_.nickEdit.text())) {
        connectWith({});
        return;
    }
    // A click while the keyring is being read, or while a question is open, must not start a
    // second attempt beside the first.
    if (fetching_ || question_ || (choice_ && choice_->isVisible())) return;
    if (!runPassword_.isEmpty()) {
        connectWith({runPassword_, Origin::Run});
        return;
    }
    // Raised before the read, so that it is right even if the answer comes at once.
    fetching_ = true;
    const QString account = login_.account;
    const QString server = parts_.lobby.settings().host;
    passwords.read(passwordKey(), [this, account, server](const PasswordStore::Answer& answer) {
        fetching_ = false;
        heard(answer);
        switch (answer.outcome) {
            case Outcome::Found:
                connectWith({answer.password, Origin::Keyring});
                break;
            // A keyring without this password and one that does not answer both lead to the
            // question; only the reason given to the player differs.
            case Outcome::NotStored:
                //: %1 the account, %2 the server
                askPassword(tr("Il portachiavi non ha una password per l'account %1 su %2.")
                                .arg(account, server),
                            Origin::Asked, false);
                break;
            case Outcome::NoKeyring:
                //: %1 the keyring's own words
                askPassword(tr("Il portachiavi del desktop non risponde (%1): la password va "
                               "scritta a ogni connessione.")
                                .arg(answer.reason),
                            Origin::Asked, false);
                break;
        }
    });
}

void ConnectFlow::heard(const PasswordStore::Answer& answer) {
    // Any other answer clears the reason, so the note in the network box goes once the keyring
    // responds again.
    keyringSilence_ = answer.outcome == Outcome::NoKeyring ? answer.reason : QString();
}

// origin tells connected() what to do with the password once it is accepted. A replacement for a
// refused one keeps the origin of the refused one and sets retyped, so that it can take its place
// in the keyring.
void ConnectFlow::askPassword(const QString& why, Origin origin, bool retyped) {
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
    connect(box, &QInputDialog::textValueSelected, this,
            [this, origin, retyped](const QString& password) {
                // An empty password, like a cancelled box, starts no connection.
                if (!password.isEmpty()) connectWith({password, origin, retyped});
            });
    question_ = box;
    box->open();
}

void ConnectFlow::connectWith(const Attempt& attempt) {
    attempt_ = attempt;
    // The password goes to the network in this copy only; login_ stays without it.
    irc::SaslLogin login = login_;
    login.password = attempt.password;
    // The network needs the login before the lobby starts connecting.
    parts_.network.setLogin(login);
    parts_.lobby.connectClicked();
}

// login_ is left as it was, so the guest connection is for this time only and the next click tries
// the account again. The cleared attempt_ leaves no password to keep or to type again.
void ConnectFlow::connectAsGuest() {
    attempt_ = {};
    parts_.network.setLogin(irc::SaslLogin{});
    parts_.lobby.connectClicked();
}

void ConnectFlow::connected(bool loggedIn) {
    const Attempt attempt = attempt_;
    // The automatic return after a lost connection logs in with the same password: what it
    // fails with may be typed again, and what is kept is kept once.
    attempt_.retyped = false;
    // A connection without login, such as a guest's, proves nothing about a password, so nothing
    // is kept.
    if (!loggedIn) return;
    switch (attempt.origin) {
        case Origin::Run:
            // A retyped password replaces the refused one for the rest of the run.
            runPassword_ = attempt.password;
            // Written when the player asked for it, and then once: a later automatic return finds
            // runPasswordInKeyring_ set and retyped false. A retyped password is written again, as
            // it differs from the one tried before.
            if (keepRunPassword_ && (attempt.retyped || !runPasswordInKeyring_)) {
                runPasswordInKeyring_ = true;
                keep(attempt.password);
            }
            break;
        case Origin::Keyring:
            // A password read from the keyring is already there; only one typed in its place needs
            // writing.
            if (attempt.retyped) keep(attempt.password);
            break;
        case Origin::None:
        // A password typed because the keyring had none is not kept, so the next click on connect
        // asks again.
        case Origin::Asked:
            break;
    }
}

// Runs only after the server accepted the login, so a mistyped password does not reach the
// keyring. Success is silent; the player hears only of a keyring that does not respond.
void ConnectFlow::keep(const QString& password) {
    const QString account = login_.account;
    passwords.write(passwordKey(), password, [this, account](const PasswordStore::Answer& answer) {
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

void ConnectFlow::loginFailed(const QString& reason, MatchNetwork::LoginFailure failure) {
    // Emptied at once, so that no later event treats the refused password as the current attempt;
    // the copy serves the handler below.
    const Attempt refused = std::exchange(attempt_, {});
    // The newest failure replaces a question still open, whose own handler then starts nothing.
    if (choice_ && choice_->isVisible()) choice_->reject();
    // Typing the password again helps only when the server refused the password.
    const bool retype = failure == MatchNetwork::LoginFailure::Credentials &&
                        login_.method == Method::Plain && refused.origin != Origin::None;
    const QString account = login_.account;
    QStringList buttons;
    QString text;
    if (retype) {
        //: A box. %1 why the login failed
        text = tr("Connessione non riuscita: %1.\n\nPuoi scrivere di nuovo la password, o "
                  "connetterti ora senza account, come ospite.")
                   .arg(reason);
        buttons << tr("Scrivi la password…");
    } else {
        //: A box. %1 why the login failed
        text = tr("Connessione non riuscita: %1.\n\nVuoi connetterti ora senza account, come "
                  "ospite?")
                   .arg(reason);
    }
    buttons << tr("Connetti come ospite") << tr("Non connettere");
    choice_ = openChoice(parts_.window, QStringLiteral("loginQuestion"), text, buttons,
                         [this, retype, refused, account](int pressed) {
                             // With the retype button the indexes are 0 type, 1 guest, 2 do
                             // nothing; without it they are 0 guest, 1 do nothing.
                             const int guest = retype ? 1 : 0;
                             if (retype && pressed == 0) {
                                 //: %1 the account
                                 const QString why = tr("Il server non ha accettato la password "
                                                        "dell'account %1.")
                                                         .arg(account);
                                 // With origin Keyring, for example, a password accepted now
                                 // overwrites the refused one in the keyring.
                                 askPassword(why, refused.origin, true);
                             } else if (pressed == guest) {
                                 connectAsGuest();
                             }
                         });
}

void ConnectFlow::registeredNickInUse(const QString& nick, bool loggedIn) {
    // Unlike a failed login, this question does not push aside one already open.
    if (choice_ && choice_->isVisible()) return;
    QStringList buttons;
    QString text;
    if (loggedIn) {
        //: A box. %1 the nickname in use
        text =
            tr("Il nick %1 è registrato a un altro account. Vuoi usare un altro nick?").arg(nick);
    } else {
        //: A box. %1 the nickname in use
        text = tr("Il nick %1 è registrato a un account. Se è tuo, accedi all'account; "
                  "altrimenti usa un altro nick.")
                   .arg(nick);
        buttons << tr("Accedi all'account…");
    }
    buttons << tr("Cambia nick…") << tr("Chiudi");
    choice_ = openChoice(parts_.window, QStringLiteral("registeredNickQuestion"), text, buttons,
                         [this, nick, loggedIn](int pressed) {
                             // Logged in, the buttons are 0 change nick, 1 close; otherwise 0 log
                             // in, 1 change nick, 2 close.
                             const int other = loggedIn ? 0 : 1;
                             if (!loggedIn && pressed == 0) {
                                 // A proposal for the box only: login_ changes when the player
                                 // accepts it, not when the box opens.
                                 irc::SaslLogin login = login_;
                                 login.method = Method::Plain;
                                 login.account = nick;
                                 openNetworkBox(BoxFocus::Password, login);
                             } else if (pressed == other) {
                                 openNetworkBox(BoxFocus::Nick, login_);
                             }
                         });
}

void ConnectFlow::networkClicked() {
    openNetworkBox(BoxFocus::Network, login_);
}

// login is passed apart from login_ so that the box can open on an account not chosen yet. Server,
// port, encryption and nickname are those in use now.
void ConnectFlow::openNetworkBox(BoxFocus focus, const irc::SaslLogin& login) {
    NetworkDialog::Choice current;
    current.server = parts_.lobby.settings().host;
    current.port = parts_.lobby.settings().port;
    current.tls = parts_.lobby.settings().tls;
    current.nick = parts_.nickEdit.text();
    current.login = login;
    auto* box = new NetworkDialog(current, RememberedConnection(parts_.settings).recentNetworks(),
                                  &parts_.window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!keyringSilence_.isEmpty())
        //: %1 the keyring's own words; shown in the network box under the account
        box->setKeyringNote(tr("Il portachiavi del desktop non risponde (%1): la password non "
                               "può essere conservata e verrà chiesta a ogni connessione.")
                                .arg(keyringSilence_));
    // The box can still be read in the handler, because WA_DeleteOnClose deletes it later, from
    // the event loop.
    connect(box, &QDialog::accepted, this, [this, box] { boxAccepted(box); });
    box->open();
    if (focus == BoxFocus::Password) {
        box->passwordEdit->setFocus(Qt::OtherFocusReason);
    } else if (focus == BoxFocus::Nick) {
        box->nickEdit->setFocus(Qt::OtherFocusReason);
        // Selected whole, so that typing replaces the nickname in use.
        box->nickEdit->selectAll();
    }
}

void ConnectFlow::boxAccepted(NetworkDialog* box) {
    const NetworkDialog::Choice c = box->choice();
    // Taken before chooseNetwork() and setLogin(), since the key is made from the lobby's host and
    // the account in login_.
    const QString keyBefore = passwordKey();
    parts_.lobby.chooseNetwork(c.server, c.port, c.tls);
    parts_.nickEdit.setText(c.nick);
    // The run's password stays for the same account on the same server, unless another was
    // typed.
    const QString runPassword = runPassword_;
    // Saved here because setLogin() clears them.
    const bool keepRunPassword = keepRunPassword_;
    const bool runPasswordInKeyring = runPasswordInKeyring_;
    setLogin(c.login);
    // Changing only the nickname or the port keeps the run's password; another account or host
    // drops it, as it belongs to the old pair.
    if (c.login.password.isEmpty() && c.login.method == Method::Plain &&
        passwordKey() == keyBefore) {
        runPassword_ = runPassword;
        keepRunPassword_ = keepRunPassword;
        runPasswordInKeyring_ = runPasswordInKeyring;
    }
    // Confirmed in the window: the player's own choice, kept by the next connect.
    given_ = {};
    if (c.login.method == Method::Plain && !c.login.password.isEmpty()) {
        // Must follow setLogin(), which resets the flag. The password itself is written later, by
        // connected(), once the server has accepted it.
        keepRunPassword_ = c.keepPassword;
        // Not to be kept: an older one goes too, or the next start would take it.
        if (!c.keepPassword)
            passwords.forget(passwordKey(),
                             [this](const PasswordStore::Answer& answer) { heard(answer); });
    }
    // Accepting the box also connects. A password typed in it is now in runPassword_, so it is
    // used without asking the keyring.
    connectClicked();
}

}  // namespace tq4
