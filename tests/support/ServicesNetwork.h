#pragma once

// A network as today's large ones are, on 127.0.0.1: two linked InspIRCd servers (the pair of
// LinkedServers, whose link a test cuts and heals) with capabilities, SASL, accounts (+R
// channels), account tags, away and account notifications, MONITOR and strict transport
// security, a TLS port on each with a certificate of the tests' own authority, and Anope's
// services linked to server 0, with accounts registered before start() returns.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

#include "AnopeProcess.h"
#include "IrcServers.h"
#include "TestCertificates.h"

namespace tq4::test {

class ServicesNetwork {
public:
    struct Account {
        QByteArray name;      // the account, registered under the nickname of the same name
        QByteArray password;  // at least 5 characters, and not the name
        // Whether the fingerprint of clientCertificate() is added to the account, for SASL
        // EXTERNAL.
        bool certificate = false;
    };

    // Everything the tests need: inspircd and anope installed, openssl for the certificates.
    static bool available();
    // Returns once the servers are linked, the services see both, and every account is
    // registered; nullptr with a qWarning (the logs) otherwise. stsDurationSeconds is the
    // duration the servers advertise with their sts policy.
    static std::unique_ptr<ServicesNetwork> start(const QList<Account>& accounts,
                                                  int stsDurationSeconds = 300);
    ~ServicesNetwork();
    ServicesNetwork(const ServicesNetwork&) = delete;
    ServicesNetwork& operator=(const ServicesNetwork&) = delete;

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port(int i) const { return servers_->port(i); }
    quint16 tlsPort(int i) const { return tlsPorts_[i]; }
    LinkedServers& servers() { return *servers_; }
    // The authority that signs the servers' certificates, a PEM file.
    QString caCertificate() const { return certificates_->caCertificate(); }
    // A self-signed client certificate and its key, made at start, for EXTERNAL logins.
    const TestCertificates::Files& clientCertificate() const { return clientCertificate_; }
    // The services' own log.
    QByteArray servicesLog() const;

private:
    ServicesNetwork() = default;
    bool startServices();
    bool registerAccount(const Account& account);
    QString servicesConfig() const;

    std::unique_ptr<TestCertificates> certificates_;
    TestCertificates::Files serverCertificate_;
    TestCertificates::Files clientCertificate_;
    std::unique_ptr<LinkedServers> servers_;
    quint16 tlsPorts_[2] = {0, 0};
    quint16 servicesPort_ = 0;
    AnopeProcess services_;
};

}  // namespace tq4::test
