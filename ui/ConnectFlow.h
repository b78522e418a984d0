#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "IrcSettings.h"
#include "MatchNetwork.h"
#include "PasswordStore.h"
#include "SaslLogin.h"

class QInputDialog;
class QMessageBox;
class QLineEdit;
class QWidget;

namespace tq4 {

class Dialogs;
class IrcLobby;
class MatchNetwork;
class NetworkDialog;
class SettingsFile;

// The steps before a connect: the network box ("Rete…"), which chooses the network, the
// nickname and the account, and "Connetti", which takes the account's password given for
// this run, or fetches it from the keyring (or asks for it), before the lobby connects. It
// owns the login chosen for this run and which of the IRC settings came from the command
// line: what the player confirms in the box is the player's choice, kept by the next
// successful connect. After a connect that failed at the login it asks the player what next
// (type the password again, connect without the account, or nothing), once; when the
// services say the nickname is somebody else's, it offers the network box on the account
// or on the nickname.
//
// The password goes from the keyring, the network box or the player's typing to the
// network's login and, once the server has taken it, to the keyring where it is to be kept;
// it stays in memory for this run and goes nowhere else: never into the settings file, the
// log or a text shown.
class ConnectFlow : public QObject {
    Q_OBJECT
public:
    struct Parts {
        IrcLobby& lobby;
        MatchNetwork& network;
        SettingsFile& settings;
        Dialogs& dialogs;     // the boxes with one button
        QWidget& window;      // the parent of the network box and of the questions
        QLineEdit& nickEdit;  // the main window's nickname
    };
    ConnectFlow(Parts parts, const IrcSettings& settings, QObject* parent = nullptr);

    // "Connetti": with a password login, once the keyring has answered or the player has
    // typed the password; at once otherwise.
    void connectClicked();
    // "Rete…": opens the network box; its "Connetti" takes what it holds and connects. A
    // password typed there is the run's, kept in the keyring once the server has taken it,
    // or forgotten there when the player unticks its keeping.
    void networkClicked();
    // The login of the next connects of this run. Its password, when it has one, is given for
    // this run, as the network box gives it without keeping it: "Connetti" uses it without
    // asking the keyring.
    void setLogin(const irc::SaslLogin& login);
    // The server's welcome has ended; loggedIn: to the login's account. A password that
    // waited for the server's word is kept now.
    void connected(bool loggedIn);

    // What the command line gave, for this run only (nothing after the box was confirmed).
    const IrcSettings::Given& given() const { return given_; }
    // The login of the next connect, without its password.
    const irc::SaslLogin& login() const { return login_; }

    PasswordStore passwords;

private:
    // Where the password of a connect came from, and so where it goes once the server takes
    // it: the run's (and the keyring's when the box said to keep it), the keyring's, or
    // nowhere (asked because the keyring had none).
    enum class Origin { None, Run, Keyring, Asked };
    struct Attempt {
        QString password;
        Origin origin = Origin::None;
        bool retyped = false;  // typed again after the server refused the one of origin
    };
    // Where the network box opens: on the network, on the account's password or on the
    // nickname.
    enum class BoxFocus { Network, Password, Nick };

    void connectWith(const Attempt& attempt);
    void connectAsGuest();
    // The password question, with why it is asked; what is typed comes from origin.
    void askPassword(const QString& why, Origin origin, bool retyped);
    void openNetworkBox(BoxFocus focus, const irc::SaslLogin& login);
    void boxAccepted(NetworkDialog* box);
    void loginFailed(const QString& reason, MatchNetwork::LoginFailure failure);
    void registeredNickInUse(const QString& nick, bool loggedIn);
    void keep(const QString& password);
    QString passwordKey() const;
    // Notes whether the keyring answered, for the network box's note.
    void heard(const PasswordStore::Answer& answer);

    Parts parts_;
    irc::SaslLogin login_;  // without its password
    IrcSettings::Given given_;
    QString runPassword_;                // given for this run; empty: none
    bool keepRunPassword_ = false;       // the network box said to keep it in the keyring
    bool runPasswordInKeyring_ = false;  // and the keyring has it since the server took it
    Attempt attempt_;                    // the connect under way, until the server's word
    bool fetching_ = false;              // a keyring job of "Connetti" has not answered yet
    // The keyring's words when it last did not answer; empty once it has answered.
    QString keyringSilence_;
    QPointer<QInputDialog> question_;
    QPointer<QMessageBox> choice_;  // what next after a login that failed, or a nickname
};

}  // namespace tq4
