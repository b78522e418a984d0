#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "RememberedConnection.h"
#include "SaslLogin.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tq4 {

// The connect box: the network (a well-known one or one of the last used, or any server,
// port and TLS), the nickname and the account to log in to (none, SASL PLAIN with a
// password, SASL EXTERNAL with a client certificate). "Connetti" accepts it once what it
// holds can be used; the owner reads choice() on accepted(). Opened with open().
class NetworkDialog : public QDialog {
    Q_OBJECT
public:
    using Network = RememberedConnection::Network;
    struct KnownNetwork {
        const char* name;
        Network network;
    };
    // The public networks offered by name.
    static const std::vector<KnownNetwork>& knownNetworks();

    struct Choice {
        QString server;
        quint16 port = 0;
        bool tls = true;
        QString nick;
        irc::SaslLogin login;  // password: the one typed, empty when none was
        bool keepPassword = true;
    };

    // current fills the box (its password is not shown); recent are the networks of the
    // last connections, most recent first.
    NetworkDialog(const Choice& current, const std::vector<Network>& recent,
                  QWidget* parent = nullptr);

    Choice choice() const;
    // A line under the account, such as why the password cannot be kept.
    void setKeyringNote(const QString& text);

    void accept() override;

    QComboBox* networkChoice;
    QLineEdit* serverEdit;
    QSpinBox* portEdit;
    QCheckBox* tlsCheck;
    QLineEdit* nickEdit;
    QComboBox* methodChoice;
    QLineEdit* accountEdit;
    QLineEdit* passwordEdit;
    QCheckBox* keepPasswordCheck;
    QLineEdit* certificateEdit;
    QLineEdit* keyEdit;
    QLabel* keyringNote;
    QLabel* problemLabel;

private:
    void networkChosen(int index);
    void methodChosen();
    // What keeps the box from being accepted, in the player's words; empty when nothing.
    QString problem() const;
};

}  // namespace tq4
