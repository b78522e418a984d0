/*
 * Brings up two linked InspIRCd servers with Anope's services attached to server 0, and registers
 * the wanted accounts with NickServ before a test gets the network. Each stage feeds the next:
 * certificates and ports go into the servers' configuration, the services connect to a port that
 * server 0 opened for them, and accounts are registered through ordinary client connections once
 * both servers know the services. The link settings appear in both the InspIRCd and the Anope
 * configuration, from the same constants and the same port member, and have to agree.
 */
#include "ServicesNetwork.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

namespace tq4::test {

namespace {

// Appears in InspIRCd's sasl, uline and link tags and as Anope's own server name. If one differed,
// the link or the SASL requests would not find the services.
const QString kServicesName = QStringLiteral("services.tq4.test");
// One password serves both directions, so it is sendpass and recvpass on server 0 and the uplink
// password in Anope.
const QString kServicesPassword = QStringLiteral("services-link-secret");
constexpr int kServicesTimeoutMs = 30000;

}  // namespace

bool ServicesNetwork::available() {
    return IrcServerProcess::available(IrcServerProcess::Kind::Inspircd) &&
           AnopeProcess::available();
}

ServicesNetwork::~ServicesNetwork() = default;

// Gives a network only when every account is registered; the first failure at any stage returns
// null, and what was already built goes with the unique_ptr.
std::unique_ptr<ServicesNetwork> ServicesNetwork::start(const QList<Account>& accounts,
                                                        int stsDurationSeconds) {
    if (!available()) {
        qWarning("ServicesNetwork: inspircd, anope or setpriv missing");
        return nullptr;
    }
    std::unique_ptr<ServicesNetwork> network(new ServicesNetwork);
    network->certificates_ = std::make_unique<TestCertificates>();
    // The server's certificate is signed by the test authority, which registerAccount() trusts.
    // The player's is self-signed: no authority vouches for it, and the services know it by its
    // fingerprint.
    const std::optional<TestCertificates::Files> server =
        network->certificates_->signedByAuthority(QStringLiteral("network"));
    const std::optional<TestCertificates::Files> client =
        network->certificates_->selfSigned(QStringLiteral("player"));
    // Tested before the two optionals are dereferenced below.
    if (!network->certificates_->valid() || !server || !client) {
        qWarning("ServicesNetwork: no certificates (openssl)");
        return nullptr;
    }
    network->serverCertificate_ = *server;
    network->clientCertificate_ = *client;
    // Chosen before the servers start, because the callback below writes these ports into their
    // configuration.
    for (quint16& port : network->tlsPorts_) port = freeLocalPort();
    network->servicesPort_ = freeLocalPort();

    // The callback keeps a plain pointer to the object on the heap, whose address stays the same
    // when the unique_ptr is handed to the caller.
    ServicesNetwork* self = network.get();
    network->servers_ = LinkedServers::start(
        IrcServerProcess::Kind::Inspircd,
        [self, stsDurationSeconds](int i, IrcServerProcess::Options& options) {
            // Anope compares names in ascii; the creator of a channel gets its op status, so
            // that a test sets its modes.
            options.inspircdOptions = QStringLiteral("casemapping=\"ascii\" defaultmodes=\"not\"");
            // Both servers get this part, each with its own TLS port. That port, %4, is used
            // twice: the sts tag must announce the very port that the TLS bind opens.
            // requestclientcert makes the server ask for the player's certificate, and hash sets
            // the kind of fingerprint it takes from it, on which CERT ADD depends. All arguments
            // go into one arg() call, which fills the places in a single pass, so a percent sign
            // inside a file path is not taken for another place.
            QString config =
                QStringLiteral(
                    "<module name=\"cap\">\n"
                    "<module name=\"sasl\">\n"
                    "<module name=\"services_account\">\n"
                    "<module name=\"ircv3\">\n"
                    "<module name=\"ircv3_servertime\">\n"
                    "<module name=\"ircv3_echomessage\">\n"
                    "<module name=\"ircv3_accounttag\">\n"
                    "<module name=\"ircv3_capnotify\">\n"
                    "<module name=\"ircv3_sts\">\n"
                    "<module name=\"monitor\">\n"
                    "<module name=\"chghost\">\n"
                    "<module name=\"ssl_gnutls\">\n"
                    "<module name=\"sslinfo\">\n"
                    // What Anope's protocol module asks of its uplink.
                    "<module name=\"hidechans\">\n"
                    "<module name=\"servprotect\">\n"
                    "<module name=\"chgident\">\n"
                    "<module name=\"chgname\">\n"
                    "<sasl target=\"%1\" requiressl=\"no\">\n"
                    "<uline server=\"%1\" silent=\"yes\">\n"
                    "<sslprofile name=\"clients\" provider=\"gnutls\" "
                    "certfile=\"%2\" keyfile=\"%3\" requestclientcert=\"yes\" "
                    "hash=\"sha256\">\n"
                    "<bind address=\"127.0.0.1\" port=\"%4\" type=\"clients\" "
                    "ssl=\"clients\">\n"
                    "<sts host=\"*\" port=\"%4\" duration=\"%5\">\n")
                    .arg(kServicesName, self->serverCertificate_.certificate,
                         self->serverCertificate_.key, QString::number(self->tlsPorts_[i]),
                         QString::number(stsDurationSeconds));
            // Only server 0 gets the port and the link for the services; server 1 learns of them
            // through server 0. There is no autoconnect here, since Anope makes this connection
            // itself.
            if (i == 0)
                config += QStringLiteral(
                              "<bind address=\"127.0.0.1\" port=\"%1\" type=\"servers\">\n"
                              "<link name=\"%2\" ipaddr=\"127.0.0.1\" port=\"%1\" "
                              "allowmask=\"127.0.0.0/8\" sendpass=\"%3\" recvpass=\"%3\">\n")
                              .arg(QString::number(self->servicesPort_), kServicesName,
                                   kServicesPassword);
            options.extraConfig = config;
        });
    if (!network->servers_) return nullptr;
    // Comes after the servers, as the services need their uplink, and before the accounts, which
    // need NickServ.
    if (!network->startServices()) return nullptr;
    for (const Account& account : accounts) {
        if (!network->registerAccount(account)) {
            qWarning("ServicesNetwork: account %s not registered; the services' log:\n%s",
                     account.name.constData(), network->servicesLog().constData());
            return nullptr;
        }
    }
    return network;
}

// Fills in the services' name, the port server 0 opened for them, the link password and the
// working folder. Some settings carry the rest of this code: casemap is ascii as on the servers,
// regdelay 0s allows REGISTER right after connecting, and registration none with usemail no lets
// an account be used without a mailed code. ns_cert provides the CERT command, and m_sasl answers
// the logins that the servers pass on.
QString ServicesNetwork::servicesConfig() const {
    const QString dir = services_.folder();
    return QStringLiteral(
               "define { name = \"services.host\"; value = \"%1\"; }\n"
               "uplink { host = \"127.0.0.1\"; ipv6 = no; ssl = no; port = %2; "
               "password = \"%3\"; }\n"
               "serverinfo { name = \"%1\"; description = \"Tarvo Quinzo 4 test services\"; "
               "pid = \"%4/anope.pid\"; motd = \"%4/services.motd\"; }\n"
               "module { name = \"inspircd3\"; use_server_side_mlock = yes; "
               "use_server_side_topiclock = yes; }\n"
               "networkinfo { networkname = \"TQ4Test\"; nicklen = 30; userlen = 10; "
               "hostlen = 64; chanlen = 32; modelistsize = 100; "
               "vhost_chars = "
               "\"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-\"; "
               "allow_undotted_vhosts = false; disallow_start_or_end = \".-\"; }\n"
               "options { casemap = \"ascii\"; seed = 4711; strictpasswords = no; badpasslimit = "
               "0; "
               "badpasstimeout = 1h; updatetimeout = 5m; expiretimeout = 30m; "
               "readtimeout = 5s; warningtimeout = 4h; timeoutcheck = 3s; retrywait = 1s; "
               "hideprivilegedcommands = yes; hideregisteredcommands = yes; }\n"
               "mail { usemail = no; }\n"
               "log { target = \"services.log\"; admin = \"*\"; commands = \"*\"; "
               "servers = \"*\"; users = \"connect disconnect nick\"; other = \"*\"; }\n"
               "module { name = \"db_flatfile\"; database = \"anope.db\"; fork = no; }\n"
               "module { name = \"enc_sha256\" }\n"
               "service { nick = \"NickServ\"; user = \"services\"; host = \"services.host\"; "
               "gecos = \"Nickname Registration Service\"; }\n"
               "module { name = \"nickserv\"; client = \"NickServ\"; forceemail = no; "
               "confirmemailchanges = no; "
               "defaults = \"killprotect ns_secure ns_private hide_email hide_mask\"; "
               "regdelay = 0s; expire = 21d; secureadmins = yes; modeonid = yes; "
               "hidenetsplitquit = no; killquick = 20s; kill = 60s; "
               "enforceruser = \"enforcer\"; enforcerhost = \"services.host\"; "
               "releasetimeout = 1m; guestnickprefix = \"Guest\"; "
               "nonicknameownership = no; passlen = 32; }\n"
               "command { service = \"NickServ\"; name = \"HELP\"; command = \"generic/help\"; }\n"
               "module { name = \"ns_register\"; registration = \"none\"; resenddelay = 90s; }\n"
               "command { service = \"NickServ\"; name = \"REGISTER\"; "
               "command = \"nickserv/register\"; }\n"
               "module { name = \"ns_identify\"; maxlogins = 10; }\n"
               "command { service = \"NickServ\"; name = \"IDENTIFY\"; "
               "command = \"nickserv/identify\"; }\n"
               "module { name = \"ns_cert\"; max = 5; }\n"
               "command { service = \"NickServ\"; name = \"CERT\"; command = \"nickserv/cert\"; }\n"
               "module { name = \"m_sasl\" }\n")
        .arg(kServicesName, QString::number(servicesPort_), kServicesPassword, dir);
}

bool ServicesNetwork::startServices() {
    if (!services_.start(servicesConfig(), "ServicesNetwork")) return false;
    // Both checks share this one deadline, so the second has only the time the first left over.
    const QDeadlineTimer deadline(kServicesTimeoutMs);
    // Looks from a client's side on each server. Seeing the services on server 1 as well shows
    // that the link between the servers carries them, not just that Anope reached server 0.
    if (AnopeProcess::seenOn(host(), port(0), deadline) &&
        AnopeProcess::seenOn(host(), port(1), deadline))
        return true;
    qWarning("ServicesNetwork: the services did not link; their log:\n%s\n---\n%s",
             servicesLog().constData(), servers_->server(0).log().constData());
    return false;
}

// Plays a small IRC client on server 0: connect, wait for the welcome, REGISTER, and CERT ADD when
// the account has a certificate. The services must already be linked, for NickServ has to be there
// to answer.
bool ServicesNetwork::registerAccount(const Account& account) {
    // An account with a certificate registers over TLS with it, and adds the certificate
    // the services see on that connection.
    QSslSocket socket;
    if (account.certificate) {
        socket.setLocalCertificate(clientCertificate_.certificate);
        QFile keyFile(clientCertificate_.key);
        if (!keyFile.open(QIODevice::ReadOnly)) return false;
        // The key type is stated because QSslKey does not work it out; a key of another type would
        // load as null.
        socket.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));  // TestCertificates' keys
        // Taken after the certificate and key are set, so that the copy holds them. Taken earlier,
        // it would wipe them out when it is set back below.
        QSslConfiguration config = socket.sslConfiguration();
        // Without the test authority, the handshake would fail on the server's certificate.
        config.setCaCertificates(QSslCertificate::fromPath(certificates_->caCertificate()));
        socket.setSslConfiguration(config);
        socket.connectToHostEncrypted(host(), tlsPorts_[0]);
        if (!socket.waitForEncrypted(10000)) {
            qWarning("ServicesNetwork: TLS: %s; the server's log:\n%s",
                     qPrintable(socket.errorString()), servers_->server(0).log().constData());
            return false;
        }
    } else {
        socket.connectToHost(host(), port(0));
        if (!socket.waitForConnected(5000)) return false;
    }
    QByteArray received;
    const auto send = [&](const QByteArray& line) { socket.write(line + "\r\n"); };
    // Searches everything received since connecting, not just new text, and ignores case. A part
    // must therefore be one that no earlier step can have produced, or the wait ends at once. Each
    // call has ten seconds of its own.
    const auto waitFor = [&](const QByteArray& part) {
        const QDeadlineTimer deadline(10000);
        while (!received.toLower().contains(part.toLower())) {
            if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
                return false;
            // PINGs are answered while waiting, since a server drops a client that stays silent.
            // For "PING :abc" followed by a carriage return, mid(5) and trimmed() leave ":abc",
            // and the answer is "PONG :abc".
            received += socket.readAll();
            for (const QByteArray& line : received.split('\n'))
                if (line.startsWith("PING ")) send("PONG " + line.mid(5).trimmed());
        }
        return true;
    };
    send("NICK " + account.name);
    send("USER " + account.name + " 0 * :" + account.name);
    // 376 ends the message of the day, and with it the welcome; from here the server accepts
    // commands such as PRIVMSG.
    if (!waitFor(" 376 ")) {
        qWarning("ServicesNetwork: no welcome: %s", received.constData());
        return false;
    }
    // NickServ takes the password and then an email address, here made from the account's name; no
    // mail is sent to it.
    send("PRIVMSG NickServ :REGISTER " + account.password + ' ' + account.name + "@tq4.test");
    // The numeric is followed by the client's nick. The space after the name keeps a longer name
    // that begins the same way from matching.
    if (!waitFor(" 900 " + account.name + ' ')) {  // logged in to the new account
        qWarning("ServicesNetwork: REGISTER: %s", received.constData());
        return false;
    }
    if (account.certificate) {
        send("PRIVMSG NickServ :CERT ADD");
        // Matches part of NickServ's reply, so it depends on the wording of Anope's messages.
        if (!waitFor("certificate list")) {
            qWarning("ServicesNetwork: CERT ADD: %s", received.constData());
            return false;
        }
    }
    // Leaving frees the nick for the test's own client. The result of the wait is ignored, because
    // the account is registered by now.
    send("QUIT");
    socket.waitForDisconnected(1000);
    return true;
}

QByteArray ServicesNetwork::servicesLog() const {
    return services_.log();
}

}  // namespace tq4::test
