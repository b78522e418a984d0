#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "IrcSettings.h"
#include "PasswordStore.h"
#include "SaslLogin.h"

class QInputDialog;
class QLineEdit;
class QWidget;

namespace tq4 {

class Dialogs;
class IrcLobby;
class MatchNetwork;
class NetworkDialog;
class SettingsFile;

// The steps before a connect: the network box ("Rete…"), which chooses the network, the
// nickname and the account, and "Connetti", which fetches the account's password from the
// keyring (or asks for it) before the lobby connects. It owns the login chosen for this run
// (without its password) and which of the IRC settings came from the command line: what the
// player confirms in the box is the player's choice, kept by the next successful connect.
//
// The password goes from the keyring or the player's typing to the network's login and
// nowhere else: never into the settings file, the log or a text shown.
class ConnectFlow : public QObject {
    Q_OBJECT
public:
    struct Parts {
        IrcLobby& lobby;
        MatchNetwork& network;
        SettingsFile& settings;
        Dialogs& dialogs;     // the boxes with one button
        QWidget& window;      // the parent of the network box and of the password question
        QLineEdit& nickEdit;  // the main window's nickname
    };
    ConnectFlow(Parts parts, const IrcSettings& settings, QObject* parent = nullptr);

    // "Connetti": with a password login, once the keyring has answered or the player has
    // typed the password; at once otherwise.
    void connectClicked();
    // "Rete…": opens the network box; its "Connetti" takes what it holds and connects. A
    // password typed there is kept in the keyring, or forgotten there when the player
    // unticks its keeping.
    void networkClicked();

    // What the command line gave, for this run only (nothing after the box was confirmed).
    const IrcSettings::Given& given() const { return given_; }
    // The login of the next connect, without its password.
    const irc::SaslLogin& login() const { return login_; }

    PasswordStore passwords;

private:
    void connectWith(const QString& password);
    // The password question, with why it is asked.
    void askPassword(const QString& why);
    void boxAccepted(NetworkDialog* box);
    QString passwordKey() const;
    // Notes whether the keyring answered, for the network box's note.
    void heard(const PasswordStore::Answer& answer);

    Parts parts_;
    irc::SaslLogin login_;
    IrcSettings::Given given_;
    bool fetching_ = false;  // a keyring job of "Connetti" has not answered yet
    // The keyring's words when it last did not answer; empty once it has answered.
    QString keyringSilence_;
    QPointer<QInputDialog> question_;
};

}  // namespace tq4
