/*
 * Links Anope's services to a network of InspIRCd servers and fills them with accounts for the
 * tests. The calls have an order: the link port is picked first, since serverConfig() writes it
 * into one server's configuration and start() into the services' own. The servers must be up
 * before start(), which connects to them as a client to see whether NickServ is there.
 * registerAccounts() comes last, as it talks to NickServ through one of those servers.
 */
#include "AnopeServices.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <vector>

#include "IrcServers.h"

namespace tq4::test {

namespace {

// Both ends of the link are written from this name and the password below, so they cannot
// disagree: the server's link, U-line and SASL target, and the services' serverinfo and uplink.
const QString kServicesName = QStringLiteral("services.tq4.test");
const QString kLinkPassword = QStringLiteral("services-link-secret");
constexpr int kLinkTimeoutMs = 30000;
// Registrations wait about a second on InspIRCd: the accounts are made this many at a time.
constexpr qsizetype kAccountsAtOnce = 50;

}  // namespace

bool AnopeServices::available() {
    return IrcServerProcess::available(IrcServerProcess::Kind::Inspircd) &&
           AnopeProcess::available();
}

quint16 AnopeServices::pickLinkPort() {
    return freeLocalPort();
}

QString AnopeServices::serverConfig(quint16 linkPort) {
    QString config = QStringLiteral(
                         "<module name=\"cap\">\n"
                         "<module name=\"sasl\">\n"
                         "<module name=\"services_account\">\n"
                         "<module name=\"ircv3\">\n"
                         "<module name=\"ircv3_accounttag\">\n"
                         "<module name=\"ircv3_capnotify\">\n"
                         // What Anope's protocol module asks of its uplink.
                         "<module name=\"hidechans\">\n"
                         "<module name=\"servprotect\">\n"
                         "<module name=\"chgident\">\n"
                         "<module name=\"chgname\">\n"
                         "<module name=\"chghost\">\n"
                         "<sasl target=\"%1\" requiressl=\"no\">\n"
                         "<uline server=\"%1\" silent=\"yes\">\n")
                         .arg(kServicesName);
    // One server takes the link; the others pass 0 and get only the modules, the SASL target and
    // the U-line. With 7000, the bind and the link tag both carry port 7000, and the one password
    // serves both directions.
    if (linkPort != 0)
        config += QStringLiteral(
                      "<bind address=\"127.0.0.1\" port=\"%1\" type=\"servers\">\n"
                      "<link name=\"%2\" ipaddr=\"127.0.0.1\" port=\"%1\" "
                      "allowmask=\"127.0.0.0/8\" sendpass=\"%3\" recvpass=\"%3\">\n")
                      .arg(QString::number(linkPort), kServicesName, kLinkPassword);
    return config;
}

std::unique_ptr<AnopeServices> AnopeServices::start(quint16 linkPort,
                                                    const QList<quint16>& clientPorts) {
    if (!available()) {
        qWarning("AnopeServices: inspircd, anope or setpriv missing");
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique. From here on each early return
    // destroys the object, which stops the services and removes their folder, so the log has to be
    // read before returning.
    std::unique_ptr<AnopeServices> services(new AnopeServices);
    if (!services->process_.start(services->config(linkPort), "AnopeServices")) return nullptr;
    // Shared by all the ports: if the first takes 20 seconds to show NickServ, 10 are left for the
    // second. With an empty list the services are returned as soon as their process has started,
    // linked or not.
    const QDeadlineTimer deadline(kLinkTimeoutMs);
    for (quint16 port : clientPorts) {
        if (!AnopeProcess::seenOn(QStringLiteral("127.0.0.1"), port, deadline)) {
            qWarning("AnopeServices: the services are not seen on port %u; their log:\n%s",
                     unsigned(port), services->log().constData());
            return nullptr;
        }
    }
    return services;
}

// The placeholders are the services' name, the link port, the password and the folder, where the
// pid file and the message of the day are. Several settings serve registerAccounts(): regdelay =
// 0s lets a client register as soon as it is welcomed, and registration = "none" completes the
// account without a mailed code. The ascii casemap has to match the one serverOptions() gives the
// servers.
QString AnopeServices::config(quint16 linkPort) const {
    const QString dir = process_.folder();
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
               "options { casemap = \"ascii\"; seed = 4711; strictpasswords = no; "
               "badpasslimit = 0; badpasstimeout = 1h; updatetimeout = 5m; "
               "expiretimeout = 30m; readtimeout = 5s; warningtimeout = 4h; timeoutcheck = 3s; "
               "retrywait = 1s; hideprivilegedcommands = yes; hideregisteredcommands = yes; }\n"
               "mail { usemail = no; }\n"
               "log { target = \"services.log\"; admin = \"*\"; servers = \"*\"; "
               "other = \"*\"; }\n"
               "module { name = \"db_flatfile\"; database = \"anope.db\"; fork = no; }\n"
               "module { name = \"enc_sha256\" }\n"
               "service { nick = \"NickServ\"; user = \"services\"; host = \"services.host\"; "
               "gecos = \"Nickname Registration Service\"; }\n"
               // No kill protection: a member of the crowd keeps his nickname while he is
               // logged out.
               "module { name = \"nickserv\"; client = \"NickServ\"; forceemail = no; "
               "confirmemailchanges = no; defaults = \"ns_private hide_email hide_mask\"; "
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
               "module { name = \"ns_logout\" }\n"
               "command { service = \"NickServ\"; name = \"LOGOUT\"; "
               "command = \"nickserv/logout\"; }\n"
               "module { name = \"m_sasl\" }\n")
        .arg(kServicesName, QString::number(linkPort), kLinkPassword, dir);
}

// Works in batches: 120 accounts are made as 50, 50 and 20. Within a batch, connecting, sending
// REGISTER and waiting for the confirmation each have a loop of their own, so the clients' delays
// overlap instead of adding up. The first failure ends the whole call, and accounts confirmed
// before it stay registered; an empty list gives true.
bool AnopeServices::registerAccounts(quint16 clientPort, const QList<Account>& accounts) {
    for (qsizetype first = 0; first < accounts.size(); first += kAccountsAtOnce) {
        const QList<Account> batch = accounts.mid(first, kAccountsAtOnce);
        std::vector<std::unique_ptr<RawIrcClient>> clients;
        for (const Account& account : batch) {
            clients.push_back(
                std::make_unique<RawIrcClient>(QStringLiteral("127.0.0.1"), clientPort));
            if (!clients.back()->connectToServer()) {
                qWarning("AnopeServices: no connection for %s", account.name.constData());
                return false;
            }
            clients.back()->sendRegistration(account.name);
        }
        // A client can write to NickServ only after its welcome. The index pairs each client with
        // its account, as both lists were filled in the same order.
        for (qsizetype i = 0; i < batch.size(); ++i) {
            RawIrcClient& client = *clients[std::size_t(i)];
            const Account& account = batch[i];
            if (!client.waitUntilReady()) {
                qWarning("AnopeServices: %s was not welcomed", account.name.constData());
                return false;
            }
            client.send("PRIVMSG NickServ :REGISTER " + account.password + ' ' + account.name +
                        "@tq4.test");
        }
        for (qsizetype i = 0; i < batch.size(); ++i) {
            RawIrcClient& client = *clients[std::size_t(i)];
            // 900: logged in to the new account.
            if (!client.waitForCommand("900", 10000)) {
                qWarning("AnopeServices: %s not registered; the services' log:\n%s",
                         batch[i].name.constData(), log().constData());
                return false;
            }
            // Sent only after the confirmation, so that no client leaves with its registration
            // pending. The wait after this loop accepts no line: it is there for the time it
            // gives, at most 2000 ms a client.
            client.send("QUIT");
        }
        // Gone from the server before the next batch, or the caller, takes the nickname.
        for (auto& client : clients) client->waitFor([](const QByteArray&) { return false; }, 2000);
    }
    return true;
}

QByteArray AnopeServices::log() const {
    return process_.log();
}

}  // namespace tq4::test
