#pragma once

// Anope's services for a network of InspIRCd servers on 127.0.0.1 (LinkedNetwork, a chain of
// any length): NickServ with REGISTER, IDENTIFY and LOGOUT, and SASL, linked to one server of
// the network as an operator links them. Every server loads the modules serverConfig() names
// (linked servers must agree on them); the one the services link to also takes their link.
// Nicknames of accounts are not enforced: a member may use one without logging in.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

#include "AnopeProcess.h"

namespace tq4::test {

class AnopeServices {
public:
    struct Account {
        QByteArray name;      // the account, registered under the nickname of the same name
        QByteArray password;  // at least 5 characters, and not the name
    };

    // inspircd and anope installed, and setpriv where the tests run as root.
    static bool available();
    // A free port for the services' link, to pass to serverConfig() and start().
    static quint16 pickLinkPort();
    // What an InspIRCd server of the network adds to its configuration: the modules of
    // capabilities, SASL, accounts and their notifications, and the services' U-line; with
    // linkPort (not 0), the port and the link block that the services link to.
    static QString serverConfig(quint16 linkPort);
    // The attributes of the servers' <options> tag: Anope compares names in ascii.
    static QString serverOptions() { return QStringLiteral("casemapping=\"ascii\""); }

    // Starts the services linked to the server that took linkPort; returns once each of the
    // servers on clientPorts sees NickServ, or nullptr with a qWarning (their log).
    static std::unique_ptr<AnopeServices> start(quint16 linkPort,
                                                const QList<quint16>& clientPorts);
    AnopeServices(const AnopeServices&) = delete;
    AnopeServices& operator=(const AnopeServices&) = delete;

    // Registers each account from a connection of its own to the server on clientPort, one
    // after the other, each once the last was confirmed (900); false, with a qWarning, at the
    // first that was not.
    bool registerAccounts(quint16 clientPort, const QList<Account>& accounts);
    // The services' own log.
    QByteArray log() const;

private:
    AnopeServices() = default;
    QString config(quint16 linkPort) const;

    AnopeProcess process_;
};

}  // namespace tq4::test
