/*
 * Runs real IRC servers as child processes for tests and drives them with plain socket clients. A
 * server's settings, ports and link text are fixed first, then launch() writes them into a
 * temporary folder, starts the program, and counts it as up once a probe client registers and
 * finds that server's random token in the ADMIN reply. A linked pair sends its server-to-server
 * connection through a relay on a thread of its own, so a test can break the link and restore it
 * while both servers and their clients stay up. Whether the pair is linked is judged from outside,
 * by one probe client per server asking ISON about the other. Clients take lines in order of
 * arrival, and a line that a wait has looked at is gone for later waits.
 */
#include "IrcServers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <utility>
#include <vector>

namespace tq4::test {

namespace {

// Covers the probing in one launch() call. The wait of up to 5 s for the process to start comes
// before it, and both start() functions may launch up to three times.
constexpr int kStartTimeoutMs = 10000;
// Counted from the moment both servers are up. It leaves room for a failed first link attempt,
// since ngircd tries again after 5 seconds and InspIRCd after 1.
constexpr int kLinkTimeoutMs = 15000;

// ngircd drops to "nobody" when started as root, so everything it reads must be readable
// by everyone; the folder itself is created private.
constexpr QFile::Permissions kWorldReadableDir =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
    QFile::ReadOther | QFile::ExeOther;
// No execute bits here; the folders have them because a folder cannot be entered without.
constexpr QFile::Permissions kWorldReadableFile =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

// Writes the text as UTF-8, replacing what was there. A short write counts as failure. Permissions
// are set explicitly because the mode a new file gets depends on the umask of the test process.
bool writeFile(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size()) return false;
    f.close();
    return f.setPermissions(kWorldReadableFile);
}

// Both the constructor, which names the temporary folder, and stopOrphanedServers(), which
// searches for such folders, take the prefix from here. If the two differed, orphans would no
// longer be found.
QString folderPrefix() {
    return QDir::tempPath() + QStringLiteral("/tq4-ircd-");
}

// A test process that dies (a crash, a sanitizer abort) leaves its servers running: ngircd
// switches to "nobody" and so loses the parent-death signal. Each server's folder names the
// process that started it; servers whose starter is gone are killed here, once per process.
void stopOrphanedServers() {
    // Set before the scan, so a later call in the same process returns at once. There is no lock,
    // so two threads must not make the first call together.
    static bool done = false;
    if (done) return;
    done = true;
    const QString prefix = folderPrefix();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        // /proc also holds folders such as "self" and "sys"; a name that is a number is a process.
        if (!ok) continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmdline.open(QIODevice::ReadOnly)) continue;
        // The kernel ends each argument with a zero byte.
        // "ngircd\0--nodaemon\0--config\0/tmp/x.conf\0" splits into five parts, the last one
        // empty: the flag is at index 2 and the path at index 3.
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        // These must be the spellings launch() passes: "--config" for ngircd and InspIRCd,
        // "-configfile" for ircd-hybrid. A server started with another flag would be overlooked
        // here.
        qsizetype at = args.indexOf(QByteArrayLiteral("--config"));
        if (at < 0) at = args.indexOf(QByteArrayLiteral("-configfile"));
        if (at < 0 || at + 1 >= args.size()) continue;
        const QString config = QString::fromLocal8Bit(args[at + 1]);
        // Keeps the scan off servers that merely use the same flag, such as a system ngircd with
        // its configuration under /etc.
        if (!config.startsWith(prefix)) continue;
        const QString dir = QFileInfo(config).absolutePath();
        QFile ownerFile(dir + QStringLiteral("/owner"));
        if (!ownerFile.open(QIODevice::ReadOnly)) continue;
        const qint64 owner = ownerFile.readAll().trimmed().toLongLong(&ok);
        if (!ok || owner == QCoreApplication::applicationPid()) continue;
        // Signal 0 delivers nothing and just tests whether the process exists. Success means it is
        // alive, and EPERM means it is alive under another user, so ESRCH alone shows that the
        // starter is gone.
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
    // Folders of starters that are gone, whether their server was killed above or ended alone.
    const QFileInfo prefixInfo(prefix);
    // Splits the prefix into folder and name pattern: "/tmp/tq4-ircd-" becomes a search in "/tmp"
    // for "tq4-ircd-*".
    const QFileInfoList dirs = QDir(prefixInfo.path())
                                   .entryInfoList({prefixInfo.fileName() + QLatin1Char('*')},
                                                  QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& dir : dirs) {
        QFile ownerFile(dir.filePath() + QStringLiteral("/owner"));
        // A folder exists from the constructor on, but "owner" is written later, in launch(). A
        // folder without it may belong to a server that is just being set up, so it is left alone.
        if (!ownerFile.open(QIODevice::ReadOnly)) continue;
        bool ok = false;
        const qint64 owner = ownerFile.readAll().trimmed().toLongLong(&ok);
        if (!ok || owner == QCoreApplication::applicationPid()) continue;
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        QDir(dir.filePath()).removeRecursively();
    }
}

}  // namespace

// Finds a port by binding it and letting it go again. The result was free a moment ago and is not
// reserved, which is why the callers retry with new ports when a server fails to come up. Returns
// 0 if no port could be bound at all.
quint16 freeLocalPort() {
    // Ports below the kernel's ephemeral range (32768 up), so that neither bind(0) in another
    // process nor the local end of an outgoing connection takes the port before the server
    // binds it; random, so that test processes running side by side rarely pick the same one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The upper bound is exclusive, so the result lies between 20000 and 31999.
        const auto port = quint16(QRandomGenerator::global()->bounded(20000, 32000));
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port)) return port;
    }
    // After 100 taken ports the kernel chooses, which gives up the protection of staying below its
    // own range.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

// ---------------------------------------------------------------------------------------------

namespace {

// Serves as the path of an installed server and also as the path inside an unpacked tree, where
// binary() appends it to the root. It must therefore start with a slash.
const QString kInstalledHybrid = QStringLiteral("/usr/sbin/ircd-hybrid");
const QString kSetpriv = QStringLiteral("/usr/bin/setpriv");

// Tells just that no installed executable exists. Whether an unpacked one is really there is
// settled in available(), through binary().
bool hybridIsUnpacked() {
    return !QFileInfo(kInstalledHybrid).isExecutable();
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

}  // namespace

// An empty variable counts as unset. launch() hands the resulting folder on to the server under
// the same variable name.
QString IrcServerProcess::hybridRoot() {
    const QString root = qEnvironmentVariable("TQ4_IRCD_HYBRID_ROOT");
    return root.isEmpty() ? QStringLiteral("/usr/local/lib/tarvoquinzo4-tests/ircd-hybrid") : root;
}

QString IrcServerProcess::binary(Kind kind) {
    switch (kind) {
        case Kind::Ngircd:
            return QStringLiteral("/usr/sbin/ngircd");
        case Kind::Inspircd:
            return QStringLiteral("/usr/sbin/inspircd");
        case Kind::Hybrid:
            // With the default root this gives
            // "/usr/local/lib/tarvoquinzo4-tests/ircd-hybrid/usr/sbin/ircd-hybrid". An installed
            // server takes precedence over an unpacked one.
            return hybridIsUnpacked() ? hybridRoot() + kInstalledHybrid : kInstalledHybrid;
    }
    // Reached for a value outside the enum. The switch has no default label, so a compiler that
    // warns about unhandled enum values points here when a kind is added.
    return {};
}

// Used in messages and also as the name of the configuration file, for example "ngircd.conf".
QString IrcServerProcess::name(Kind kind) {
    switch (kind) {
        case Kind::Ngircd:
            return QStringLiteral("ngircd");
        case Kind::Inspircd:
            return QStringLiteral("inspircd");
        case Kind::Hybrid:
            return QStringLiteral("ircd-hybrid");
    }
    return {};
}

// Checks what launch() will need, so that a test can be skipped before anything is started. For
// ircd-hybrid this includes setpriv when running as root and the preloaded library when the server
// is an unpacked one.
bool IrcServerProcess::available(Kind kind) {
    if (!QFileInfo(binary(kind)).isExecutable()) return false;
    if (kind != Kind::Hybrid) return true;
    if (runningAsRoot() && !QFileInfo(kSetpriv).isExecutable()) return false;
    return !hybridIsUnpacked() || QFileInfo(QStringLiteral(TQ4_HYBRID_MODULE_PATHS)).isReadable();
}

// Creates the temporary folder and picks the token but starts nothing. The TLS port, server id and
// link text are set between construction and launch(), because configText() reads them there. The
// token is a random 64-bit number in base 36, so it consists of digits and lower-case letters and
// fits into the e-mail address of the ADMIN reply.
IrcServerProcess::IrcServerProcess(Kind kind, Options options, quint16 port)
    : kind_(kind),
      options_(std::move(options)),
      port_(port),
      token_(QStringLiteral("tq4-") +
             QString::number(QRandomGenerator::global()->generate64(), 36)),
      dir_(folderPrefix() + QStringLiteral("XXXXXX")) {
    serverName_ =
        options_.serverName.isEmpty() ? QStringLiteral("irc.tq4.test") : options_.serverName;
}

// Runs before the members are destroyed, so the server gets its chance to end on SIGTERM while its
// folder still exists, instead of being killed by the destructor of QProcess.
IrcServerProcess::~IrcServerProcess() {
    stop();
}

// Is the server itself even when it was started through setpriv, which replaces itself with the
// program it runs. Returns 0 when nothing is running.
qint64 IrcServerProcess::processId() const {
    return process_.processId();
}

bool IrcServerProcess::isRunning() const {
    return process_.state() != QProcess::NotRunning;
}

QByteArray IrcServerProcess::log() const {
    QByteArray text;
    // ircd-hybrid writes its own log file; its standard output says little.
    for (const char* name : {"server.log", "hybrid.log"}) {
        // A file that does not exist adds nothing, so the same loop serves all kinds: ngircd and
        // InspIRCd have no hybrid.log.
        QFile f(dir_.filePath(QString::fromLatin1(name)));
        if (f.open(QIODevice::ReadOnly)) text += f.readAll();
    }
    return text;
}

// Asks with SIGTERM, waits up to 5 s, then uses SIGKILL and waits up to 5 s more, so a call can
// take about ten seconds. Does nothing when the process has already ended.
void IrcServerProcess::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    // Read before waiting, as QProcess forgets the id once the process has finished. The checks
    // for a positive id matter because kill() with 0 would signal the whole process group of the
    // test.
    const qint64 pid = process_.processId();
    if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (!process_.waitForFinished(5000)) {
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
        process_.waitForFinished(5000);
    }
}

// Builds the whole configuration from the members without touching the disk. ngircd's format is
// divided into sections, so in that branch each added line belongs to the last header above it and
// the order of the appends matters.
QString IrcServerProcess::configText() const {
    const QString dir = dir_.path();
    const QString port = QString::number(port_);
    QString text;
    if (kind_ == Kind::Ngircd) {
        // Penalties, per-address limits and lookups are off so that tests may connect many
        // clients at once and send in bursts; ConnectRetry is ngircd's minimum.
        text = QStringLiteral(
                   "[Global]\n"
                   "\tName = %1\n"
                   "\tInfo = Tarvo Quinzo 4 test server\n"
                   "\tAdminInfo1 = Tarvo Quinzo 4 tests\n"
                   "\tAdminInfo2 = 127.0.0.1\n"
                   "\tAdminEMail = %4@tq4.test\n"
                   "\tListen = 127.0.0.1\n"
                   "\tPorts = %2\n"
                   "\tMotdFile = %3/motd.txt\n"
                   "[Limits]\n"
                   "\tConnectRetry = 5\n"
                   "\tMaxConnections = 0\n"
                   "\tMaxConnectionsIP = 0\n"
                   "\tMaxJoins = 0\n")
                   .arg(serverName_, port, dir, token_);
        // Still inside [Limits], so this must come before [Options] is added. With debianLimits
        // the two lines are left out and ngircd uses its own values.
        if (!options_.debianLimits)
            text += QStringLiteral("\tMaxNickLength = 30\n\tMaxPenaltyTime = 0\n");
        if (options_.pingTimeoutSeconds > 0) {
            // Values below 5 are raised to 5: 2 gives 5, while 20 stays 20. The number is used
            // twice, as the silence before a PING and as the wait for its answer, so with 20 a
            // dead client is dropped after about 40 seconds.
            const QString s = QString::number(qMax(5, options_.pingTimeoutSeconds));
            text += QStringLiteral("\tPingTimeout = %1\n\tPongTimeout = %1\n").arg(s);
        }
        // IncludeDir points to the empty conf.d that launch() creates, so no snippets from the
        // system's own ngircd setup get in.
        text += QStringLiteral(
                    "[Options]\n"
                    "\tDNS = no\n"
                    "\tIdent = no\n"
                    "\tPAM = no\n"
                    "\tIncludeDir = %1/conf.d\n")
                    .arg(dir);
        // Empty for a single server. For a linked one it opens its own [Server] section, so
        // nothing meant for [Options] may follow it.
        text += linkText_;
        // The two files are the copies launch() puts into the folder, not the paths given in the
        // options.
        if (tlsPort_ != 0)
            text += QStringLiteral(
                        "[SSL]\n"
                        "\tCertFile = %1/tls-certificate.pem\n"
                        "\tKeyFile = %1/tls-key.pem\n"
                        "\tPorts = %2\n")
                        .arg(dir, QString::number(tlsPort_));
    } else if (kind_ == Kind::Inspircd) {
        // Flood control is off ("fakelag" and a threshold no test reaches) and a single
        // address may hold any number of connections.
        const QString ping = options_.pingTimeoutSeconds > 0
                                 ? QString::number(options_.pingTimeoutSeconds)
                                 : QStringLiteral("120");
        // The first call fills %1 to %9 in one pass and leaves %10 for the second call, so none of
        // the first nine values may contain a percent marker of its own. The limit per address is
        // inspircdClientLimit as given, while the limit of the whole class is at least 5000: a
        // client limit of 200 gives 200 and 5000, one of 8000 gives 8000 for both.
        text =
            QStringLiteral(
                "<config format=\"xml\">\n"
                "<server name=\"%1\" description=\"Tarvo Quinzo 4 test server\" "
                "network=\"TQ4Test\"%7>\n"
                "<admin name=\"Tarvo Quinzo 4 tests\" nick=\"tq4\" email=\"%5@tq4.test\">\n"
                "<bind address=\"127.0.0.1\" port=\"%2\" type=\"clients\">\n"
                "<connect name=\"main\" allow=\"*\" timeout=\"60\" pingfreq=\"%4\" "
                "hardsendq=\"1M\" softsendq=\"1M\" recvq=\"64K\" %6"
                "localmax=\"%8\" globalmax=\"%8\" maxchans=\"1000\" limit=\"%9\" "
                "resolvehostnames=\"no\" useident=\"no\">\n"
                "<path configdir=\"%3\" datadir=\"%3\" logdir=\"%3\" "
                "moduledir=\"/usr/lib/inspircd/modules\">\n"
                "<dns server=\"127.0.0.1\" timeout=\"1\">\n"
                "<limits maxnick=\"30\" maxchan=\"60\">\n"
                "<security hideserver=\"\" userstats=\"Pu\" flatlinks=\"no\">\n"
                "<options prefixquit=\"Quit: \" syntaxhints=\"no\" %10>\n")
                .arg(serverName_, port, dir, ping, token_,
                     options_.debianLimits ? QString()
                                           : QStringLiteral("fakelag=\"no\" threshold=\"100000\" "
                                                            "commandrate=\"1000000\" "),
                     serverId_.isEmpty() ? QString() : QStringLiteral(" id=\"%1\"").arg(serverId_),
                     QString::number(options_.inspircdClientLimit),
                     QString::number(qMax(5000, options_.inspircdClientLimit)))
                .arg(options_.inspircdOptions);
        // Must depend on the same option as the writing of motd.txt in launch(). Without a message
        // of the day, registration ends with 422 instead of 376, and waitUntilReady() accepts
        // both.
        if (options_.motd) text += QStringLiteral("<files motd=\"%1/motd.txt\">\n").arg(dir);
        text += linkText_;
    } else {
        // Debian's limits where they make the case (the flood counts, the nickname length,
        // the receive queue, the pace of a client's own lines, which has no setting); the
        // limits on connections per address and their rate, and ident lookups, are off so
        // that tests may connect many clients at once.
        const QString modules = hybridIsUnpacked()
                                    ? hybridRoot() + QStringLiteral("/usr/lib/ircd-hybrid/modules")
                                    : QStringLiteral("/usr/lib/ircd-hybrid/modules");
        // When no ping timeout is asked for, 90 seconds are written out, so the value in force can
        // be read in the configuration.
        const QString ping = options_.pingTimeoutSeconds > 0
                                 ? QString::number(options_.pingTimeoutSeconds)
                                 : QStringLiteral("90");
        // The server id is a constant because these servers are not linked to one another:
        // LinkedServers refuses this kind. The module path %5 is used twice, for the folder itself
        // and for its "autoload" subfolder.
        text = QStringLiteral(
                   "serverinfo {\n"
                   "\tname = \"%1\";\n"
                   "\tsid = \"0TQ\";\n"
                   "\tdescription = \"Tarvo Quinzo 4 test server\";\n"
                   "\tnetwork_name = \"TQ4Test\";\n"
                   "\thub = no;\n"
                   "\tdefault_max_clients = 1000;\n"
                   "\tmax_nick_length = 15;\n"
                   "};\n"
                   "admin {\n"
                   "\tname = \"Tarvo Quinzo 4 tests\";\n"
                   "\tdescription = \"127.0.0.1\";\n"
                   "\temail = \"<%4@tq4.test>\";\n"
                   "};\n"
                   "class {\n"
                   "\tname = \"users\";\n"
                   "\tping_time = %3 seconds;\n"
                   "\tnumber_per_ip_local = 1000;\n"
                   "\tnumber_per_ip_global = 1000;\n"
                   "\tmax_number = 1000;\n"
                   "\tnumber_per_cidr = 1000;\n"
                   "\tsendq = 100 kbytes;\n"
                   "\trecvq = 2560 bytes;\n"
                   "};\n"
                   "listen {\n"
                   "\thost = \"127.0.0.1\";\n"
                   "\tport = %2;\n"
                   "};\n"
                   "auth {\n"
                   "\tuser = \"*@*\";\n"
                   "\tclass = \"users\";\n"
                   "};\n"
                   "general {\n"
                   "\tdisable_auth = yes;\n"
                   "\tdefault_floodcount = 10;\n"
                   "\tdefault_floodtime = 1 second;\n"
                   "\tthrottle_count = 1000;\n"
                   "\tthrottle_time = 1 second;\n"
                   "\tping_cookie = no;\n"
                   "\tmax_targets = 4;\n"
                   "};\n"
                   "modules {\n"
                   "\tpath = \"%5\";\n"
                   "\tpath = \"%5/autoload\";\n"
                   "};\n")
                   .arg(serverName_, port, ping, token_, modules);
        if (options_.motd)
            text +=
                QStringLiteral("motd {\n\tmask = \"*\";\n\tfile = \"%1/motd.txt\";\n};\n").arg(dir);
    }
    // Comes last for each kind. For ngircd the text continues whichever section is open at that
    // point, [Options], [Server] or [SSL], so it should begin with a section header of its own.
    if (!options_.extraConfig.isEmpty()) text += options_.extraConfig + QLatin1Char('\n');
    return text;
}

// Writes the folder's contents, starts the program and waits until it answers as this very server.
// Returns false with a warning on failure. Once the process has started, a failure also stops it,
// so no server is left running behind a false result.
bool IrcServerProcess::launch(int timeoutMs) {
    if (!dir_.isValid()) {
        qWarning("%s: no temporary folder", qPrintable(name(kind_)));
        return false;
    }
    const QString dir = dir_.path();
    // The folder is created for its owner alone. Without this, a server running as "nobody" could
    // not reach its configuration.
    QFile::setPermissions(dir, kWorldReadableDir);
    const QString configPath = dir + QLatin1Char('/') + name(kind_) + QStringLiteral(".conf");
    const QString motdPath = dir + QStringLiteral("/motd.txt");
    // The first failure ends the chain. "owner" has to be on disk before the program starts,
    // because it is what lets a later test process recognise this server as an orphan.
    if (!writeFile(configPath, configText()) ||
        (options_.motd && !writeFile(motdPath, QStringLiteral("Tarvo Quinzo 4 test server\n"))) ||
        !writeFile(dir + QStringLiteral("/owner"),
                   QString::number(QCoreApplication::applicationPid())) ||
        !QDir(dir).mkpath(QStringLiteral("conf.d")) ||
        !QFile::setPermissions(dir + QStringLiteral("/conf.d"), kWorldReadableDir)) {
        qWarning("%s: cannot write the configuration in %s", qPrintable(name(kind_)),
                 qPrintable(dir));
        return false;
    }

    // Copies that ngircd can still read once it runs as "nobody".
    if (tlsPort_ != 0) {
        for (const auto& [from, to] :
             {std::pair{options_.tlsCertificateFile, QStringLiteral("tls-certificate.pem")},
              std::pair{options_.tlsKeyFile, QStringLiteral("tls-key.pem")}}) {
            QFile in(from);
            // The detour through Latin-1 and UTF-8 keeps the bytes unchanged just for ASCII, which
            // PEM files are. In a binary DER file each byte from 0x80 up would turn into two.
            if (!in.open(QIODevice::ReadOnly) ||
                !writeFile(dir + QLatin1Char('/') + to, QString::fromLatin1(in.readAll()))) {
                qWarning("%s: cannot copy %s", qPrintable(name(kind_)), qPrintable(from));
                return false;
            }
        }
    }

    QString program = binary(kind_);
    QStringList args;
    switch (kind_) {
        case Kind::Ngircd:
            // Staying in the foreground is essential: a daemon would fork and let its first
            // process exit, and QProcess would then report the server as ended and hold the wrong
            // process id.
            args << QStringLiteral("--nodaemon") << QStringLiteral("--config") << configPath;
            break;
        case Kind::Inspircd:
            // "--nofork" keeps the server as the direct child for the same reason. "--runasroot"
            // lets it start when the tests run as root.
            args << QStringLiteral("--nofork") << QStringLiteral("--nopid")
                 << QStringLiteral("--runasroot") << QStringLiteral("--config") << configPath;
            break;
        case Kind::Hybrid: {
            // Expands to "-klinefile <folder>/kline.db" and so on, so that servers running side by
            // side do not share their ban databases.
            for (const char* option : {"kline", "dline", "xline", "resv"})
                args << QStringLiteral("-%1file").arg(QLatin1String(option))
                     << QStringLiteral("%1/%2.db").arg(dir, QLatin1String(option));
            // The log name must stay the one that log() reads.
            args << QStringLiteral("-foreground") << QStringLiteral("-configfile") << configPath
                 << QStringLiteral("-logfile") << dir + QStringLiteral("/hybrid.log")
                 << QStringLiteral("-pidfile") << dir + QStringLiteral("/hybrid.pid");
            if (runningAsRoot()) {
                // ircd-hybrid will not run as root: it runs as nobody, in a folder of its own
                // where it writes its log and databases, with the parent-death signal set
                // again after the change of user, which clears it.
                const passwd* nobody = ::getpwnam("nobody");
                // Changes the owner of the folder alone. The files already in it keep theirs and
                // remain readable through the permissions set by writeFile(); the server needs the
                // folder itself in order to create new files.
                if (nobody == nullptr || ::chown(QFile::encodeName(dir).constData(), nobody->pw_uid,
                                                 nobody->pw_gid) != 0) {
                    qWarning("ircd-hybrid: no user \"nobody\" to run as");
                    return false;
                }
                // The old program and its arguments move behind "--", which ends setpriv's own
                // options. The right side is built completely before the assignment, so using args
                // inside it is fine.
                args = QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                   QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                   QStringLiteral("--clear-groups"),
                                   QStringLiteral("--pdeathsig=TERM"),
                                   QStringLiteral("--"),
                                   program} +
                       args;
                program = kSetpriv;
            }
            if (hybridIsUnpacked()) {
                // The unpacked server looks for its modules where the package puts them; the
                // preloaded library turns that folder into the unpacked one.
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TQ4_HYBRID_MODULE_PATHS));
                // Passed on already resolved, so the child also receives the default folder when
                // the variable is not set in the test process.
                env.insert(QStringLiteral("TQ4_IRCD_HYBRID_ROOT"), hybridRoot());
                process_.setProcessEnvironment(env);
            }
            break;
        }
    }

    // Both output streams end up in server.log. Writing to a file rather than a pipe means that a
    // talkative server cannot block while the test is not reading.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(dir + QStringLiteral("/server.log"));
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setWorkingDirectory(dir);
    // InspIRCd stays root and so ends with the test process; ngircd is handled by
    // stopOrphanedServers().
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Linux ties the parent-death signal to the thread that created the child, not to the whole
    // process. The thread calling launch() must therefore live as long as the server is needed, or
    // the server receives SIGTERM early.
    process_.start(program, args);
    if (!process_.waitForStarted(5000)) {
        qWarning("%s: cannot start: %s", qPrintable(name(kind_)),
                 qPrintable(process_.errorString()));
        return false;
    }

    // Connections are refused until the server listens; then one client must register.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // A server that exits by itself, for instance over a bad configuration, ends the wait at
        // once instead of using up the timeout.
        if (process_.state() == QProcess::NotRunning) break;
        RawIrcClient probe(host(), port_);
        // Each try gets at most 500 ms and no more than the time left, but at least 1 ms: with
        // 9700 ms left it gets 500, with 120 ms left it gets 120.
        if (probe.connectToServer(
                int(qMax<qint64>(1, qMin<qint64>(500, deadline.remainingTime()))))) {
            // Another server may hold the port if this one failed to bind it: only ours
            // knows the token in its ADMIN reply.
            const int left = int(qMax<qint64>(1, deadline.remainingTime()));
            // Registration is tried once. Something is listening by now, so whether this fails or
            // the token is missing, the break below gives up and the caller can try another port.
            if (probe.registerAs("tq4probe", left)) {
                probe.send("ADMIN");
                bool ours = false;
                probe.waitFor(
                    [&](const QByteArray& line) {
                        const QByteArray cmd = RawIrcClient::commandOf(line);
                        // Checked before the reply codes, since the token is in the e-mail line,
                        // which is 259 itself. 259 ends the ADMIN reply and 423 says there is
                        // none, so either one without the token settles that this is another
                        // server.
                        if (line.contains(token_.toLatin1())) ours = true;
                        return ours || cmd == "259" || cmd == "423";
                    },
                    left);
                probe.send("QUIT");
                if (ours) return true;
            }
            break;
        }
        // Keeps the loop from spinning, as a refused connection fails almost immediately.
        QThread::msleep(10);
    }
    // Stopping first makes the exit code final and lets the last output reach the log before both
    // are reported.
    stop();
    qWarning("%s on port %u did not come up (exit %d); its output:\n%s", qPrintable(name(kind_)),
             unsigned(port_), process_.exitCode(), log().constData());
    return false;
}

// Returns a running server that has answered a client, or null. The caller owns it, and destroying
// it ends the process.
std::unique_ptr<IrcServerProcess> IrcServerProcess::start(Kind kind, const Options& options) {
    if (!available(kind)) {
        qWarning("%s is not installed", qPrintable(binary(kind)));
        return nullptr;
    }
    // Both files are needed; with just one of them the server starts without TLS.
    const bool tls = !options.tlsCertificateFile.isEmpty() && !options.tlsKeyFile.isEmpty();
    if (tls && kind != Kind::Ngircd) {
        qWarning("%s: TLS only with ngircd", qPrintable(name(kind)));
        return nullptr;
    }
    stopOrphanedServers();
    // A port found free may be taken by someone else before the server binds it: try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const quint16 port = freeLocalPort();
        // Without TLS this is 0, which configText() and launch() take as "no TLS". A port given in
        // the options is kept for all three attempts, while a chosen one is new each time.
        const quint16 tlsPort = !tls ? 0 : options.tlsPort != 0 ? options.tlsPort : freeLocalPort();
        // Two independent searches can return the same port. Skipping uses up one of the three
        // attempts.
        if (port == 0 || (tls && (tlsPort == 0 || tlsPort == port))) continue;
        std::unique_ptr<IrcServerProcess> server(new IrcServerProcess(kind, options, port));
        // Has to be set before launch(), which decides by it whether to copy the certificate and
        // write the [SSL] section. A server that fails to launch is destroyed at the end of the
        // round, together with its folder.
        server->tlsPort_ = tlsPort;
        if (server->launch(kStartTimeoutMs)) return server;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

// Runs on the relay's thread: everything it owns is made, used and destroyed there.
class TcpRelay::Worker : public QObject {
public:
    // Runs on the thread that creates the relay, so it stores the target and makes no sockets yet.
    explicit Worker(quint16 target) : target_(target) {}

    // Creates a new listener for each call, which lets heal() use it after cut() has destroyed the
    // previous one. On failure no listener remains.
    bool listen(quint16 port) {
        server_ = std::make_unique<QTcpServer>();
        if (!server_->listen(QHostAddress::LocalHost, port)) {
            server_.reset();
            return false;
        }
        QObject::connect(server_.get(), &QTcpServer::newConnection, this, &Worker::accept);
        return true;
    }

    void cut() {
        // Without a listener, new connections are refused until listen() is called again, as on a
        // link that is down.
        server_.reset();
        for (const std::shared_ptr<Link>& link : links_) close(*link, false);
        links_.clear();
    }

    // Counts from the creation of the relay on; neither cut() nor a new listen() resets it.
    int accepted() const { return accepted_; }

private:
    // One relayed connection: "in" comes from the connecting side, "out" goes to the target. The
    // pointers turn null when a socket is deleted. The signal handlers hold shared ownership, so a
    // Link remains valid for a handler that is still running.
    struct Link {
        QPointer<QTcpSocket> in, out;
        bool closed = false;
    };

    void accept() {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied each time.
        while (QTcpSocket* in = server_->nextPendingConnection()) {
            ++accepted_;
            // An accepted socket is a child of its QTcpServer and would be deleted with it. Moving
            // it to the worker leaves the closing of connections to close().
            in->setParent(this);
            auto link = std::make_shared<Link>();
            link->in = in;
            link->out = new QTcpSocket(this);
            links_.push_back(link);
            QTcpSocket* out = link->out;
            // What arrives before the far end is connected waits in the near end's buffer.
            QObject::connect(in, &QTcpSocket::readyRead, this, [in, out] { pass(*in, *out); });
            QObject::connect(out, &QTcpSocket::connected, this, [in, out] { pass(*in, *out); });
            QObject::connect(out, &QTcpSocket::readyRead, this, [in, out] { pass(*out, *in); });
            for (QTcpSocket* end : {in, out}) {
                // Both signals are needed: when the target refuses the connection there is an
                // error but no disconnected signal. When both do arrive, the closed flag makes the
                // second one harmless.
                QObject::connect(end, &QTcpSocket::disconnected, this,
                                 [this, link] { close(*link, true); });
                QObject::connect(end, &QTcpSocket::errorOccurred, this,
                                 [this, link] { close(*link, true); });
            }
            out->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            in->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            // Returns at once; the connected handler above then forwards whatever has come in
            // meanwhile.
            out->connectToHost(QHostAddress::LocalHost, target_);
        }
    }

    static void pass(QTcpSocket& from, QTcpSocket& to) {
        // Returning before readAll() leaves the data in the buffer of "from". Reading first would
        // lose what a client sends before the far end is connected.
        if (to.state() != QAbstractSocket::ConnectedState) return;
        const QByteArray data = from.readAll();
        if (data.isEmpty()) return;
        acknowledgeAtOnce(from);
        to.write(data);
    }

    // The relay stands for a network link, not for a host: what it has read is acknowledged
    // now rather than after the kernel's delayed-ACK timer (40 ms). A server that leaves
    // Nagle's algorithm on (InspIRCd does) holds its next short line until that
    // acknowledgement, so every hop through a relay would add up to 40 ms to a line. The
    // kernel falls back to delayed ACKs after a while, hence every read.
    static void acknowledgeAtOnce(QTcpSocket& socket) {
#ifdef TCP_QUICKACK
        const int on = 1;
        ::setsockopt(int(socket.socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#else
        Q_UNUSED(socket);
#endif
    }

    // gently: one end closed, so what it sent last goes on and the other end is closed in
    // order; otherwise both ends are dropped as they are, as a broken link would.
    void close(Link& link, bool gently) {
        // Closing one end can bring further signals for the same pair, so only the first call does
        // any work.
        if (link.closed) return;
        link.closed = true;
        for (QTcpSocket* end : {link.in.data(), link.out.data()}) {
            if (end == nullptr) continue;
            // Removes the connections from this socket to the worker, so that closing it below
            // triggers neither pass() nor close() again.
            end->disconnect(this);
        }
        // Forwards bytes that were received but not yet passed on, such as a final ERROR line just
        // before a server hangs up.
        if (gently && link.in && link.out) {
            if (link.out->state() == QAbstractSocket::ConnectedState)
                link.out->write(link.in->readAll());
            if (link.in->state() == QAbstractSocket::ConnectedState)
                link.in->write(link.out->readAll());
        }
        for (QTcpSocket* end : {link.in.data(), link.out.data()}) {
            if (end == nullptr) continue;
            // disconnectFromHost() sends what is still queued before it closes; abort() throws it
            // away.
            if (gently)
                end->disconnectFromHost();
            else
                end->abort();
            // close() may be running inside a signal of this very socket, so deleting it directly
            // would pull it away from under its own code.
            end->deleteLater();
        }
        std::erase_if(links_, [&](const std::shared_ptr<Link>& l) { return l.get() == &link; });
    }

    quint16 target_;
    int accepted_ = 0;
    std::unique_ptr<QTcpServer> server_;
    std::vector<std::shared_ptr<Link>> links_;
};

// Tries up to five ports. If none can be bound, port_ stays 0, and the creator has to check for
// that, as LinkedServers::start() does.
TcpRelay::TcpRelay(quint16 targetPort)
    : thread_(std::make_unique<QThread>()), worker_(new Worker(targetPort)) {
    // Done before the first listen(), so that the sockets are created on the relay's thread. The
    // worker may have no parent, since an object with one cannot be moved.
    worker_->moveToThread(thread_.get());
    thread_->start();
    for (int attempt = 0; attempt < 5 && port_ == 0; ++attempt) {
        const quint16 candidate = freeLocalPort();
        bool ok = false;
        // Blocks until the worker has finished, which is why the lambda may refer to local
        // variables. Calling this from the relay's own thread would deadlock; the same holds for
        // cut(), heal() and connectionsAccepted().
        QMetaObject::invokeMethod(
            worker_, [&] { ok = worker_->listen(candidate); }, Qt::BlockingQueuedConnection);
        if (ok) port_ = candidate;
    }
}

// The order counts: cut() needs the thread's event loop to be running, so it comes before quit().
// The worker is deleted after wait(), when none of its handlers can still be active.
TcpRelay::~TcpRelay() {
    cut();
    thread_->quit();
    thread_->wait();
    delete worker_;
}

void TcpRelay::cut() {
    QMetaObject::invokeMethod(
        worker_, [this] { worker_->cut(); }, Qt::BlockingQueuedConnection);
}

// Listens on the port chosen in the constructor, because the connecting server has that number in
// its configuration. Returns false if something else has taken the port in the meantime.
bool TcpRelay::heal() {
    bool ok = false;
    QMetaObject::invokeMethod(
        worker_, [&] { ok = worker_->listen(port_); }, Qt::BlockingQueuedConnection);
    return ok;
}

int TcpRelay::connectionsAccepted() const {
    int n = 0;
    QMetaObject::invokeMethod(
        worker_, [&] { n = worker_->accepted(); }, Qt::BlockingQueuedConnection);
    return n;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The probe on server i uses the name at index i and asks for the other one. Eight characters fit
// even the classic nickname limit of nine.
const QByteArray kProbeNicks[2] = {"tq4linkA", "tq4linkB"};

}  // namespace

// Takes the names after the first " :" of a 303 reply. ":a.tq4.test 303 tq4linkA :tq4linkB " gives
// one name, tq4linkB; the trailing space would otherwise add an empty one. A reply that names
// nobody gives an empty list.
QList<QByteArray> isonNames(const QByteArray& line) {
    const qsizetype colon = line.indexOf(" :");
    if (colon < 0) return {};
    QList<QByteArray> names = line.mid(colon + 2).split(' ');
    names.removeAll(QByteArray());
    return names;
}

// Waits in an event loop, so sockets and timers on this thread go on working, which they would not
// during a sleep.
void pauseMs(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

LinkedServers::~LinkedServers() = default;

// Passes an empty function, which the other overload tests for before calling it.
std::unique_ptr<LinkedServers> LinkedServers::start(Kind kind) {
    return start(kind, {});
}

// Index 0 is server a, which opens the link, and index 1 is server b, which waits for it. Port
// clashes and failed launches lead to another attempt with new ports, while two servers that run
// but do not link end in null straight away.
std::unique_ptr<LinkedServers> LinkedServers::start(
    Kind kind, const std::function<void(int i, IrcServerProcess::Options&)>& configure) {
    if (kind == Kind::Hybrid) {
        qWarning("LinkedServers: ngircd or InspIRCd only");
        return nullptr;
    }
    if (!IrcServerProcess::available(kind)) {
        qWarning("%s is not installed", qPrintable(IrcServerProcess::binary(kind)));
        return nullptr;
    }
    stopOrphanedServers();
    const QString names[2] = {QStringLiteral("a.tq4.test"), QStringLiteral("b.tq4.test")};
    // Entry i is what server i sends and what the other one expects, so each server's
    // configuration holds both, in opposite roles.
    const QString passwords[2] = {QStringLiteral("a-to-b-secret"), QStringLiteral("b-to-a-secret")};
    // Server ids must differ within one InspIRCd network. ngircd's link text does not use them.
    const QString ids[2] = {QStringLiteral("0AA"), QStringLiteral("0BB")};

    for (int attempt = 0; attempt < 3; ++attempt) {
        const quint16 ports[2] = {freeLocalPort(), freeLocalPort()};
        // InspIRCd takes servers on a port of its own; ngircd on its clients' port.
        const quint16 linkPort = kind == Kind::Inspircd ? freeLocalPort() : ports[1];
        // All ports must be distinct, except that for ngircd the link port is b's client port by
        // design.
        if (ports[0] == 0 || ports[1] == 0 || linkPort == 0 || ports[0] == ports[1] ||
            linkPort == ports[0] || (kind == Kind::Inspircd && linkPort == ports[1]))
            continue;
        std::unique_ptr<LinkedServers> pair(new LinkedServers(kind));
        // Made before the configurations, because a's link block needs the relay's port number.
        pair->relay_ = std::make_unique<TcpRelay>(linkPort);
        if (pair->relay_->port() == 0) continue;
        for (int i = 0; i < 2; ++i) {
            IrcServerProcess::Options options;
            options.serverName = names[i];
            // Runs after the server name is set and must leave it as it is: the other server's
            // link block refers to the names in the array above.
            if (configure) configure(i, options);
            auto& server = pair->servers_[i];
            server.reset(new IrcServerProcess(kind, options, ports[i]));
            // The other server: 0 and 1 swap.
            const int j = 1 - i;
            // Only a connects, through the relay; b waits for it, so the two never race
            // with links both ways.
            if (kind == Kind::Ngircd) {
                // Only a gets the relay's port and "Passive = no". Since b is passive, it does not
                // use the port in its block to connect.
                server->linkText_ =
                    QStringLiteral(
                        "[Server]\n"
                        "\tName = %1\n"
                        "\tHost = 127.0.0.1\n"
                        "\tPort = %2\n"
                        "\tMyPassword = %3\n"
                        "\tPeerPassword = %4\n"
                        "\tPassive = %5\n")
                        .arg(names[j], QString::number(i == 0 ? pair->relay_->port() : ports[0]),
                             passwords[i], passwords[j],
                             i == 0 ? QStringLiteral("no") : QStringLiteral("yes"));
            } else {
                server->serverId_ = ids[i];
                server->linkText_ =
                    QStringLiteral(
                        "<module name=\"spanningtree\">\n"
                        "<link name=\"%1\" ipaddr=\"127.0.0.1\" port=\"%2\" "
                        "allowmask=\"127.0.0.0/8\" timeout=\"5s\" sendpass=\"%3\" "
                        "recvpass=\"%4\">\n")
                        .arg(names[j], QString::number(i == 0 ? pair->relay_->port() : ports[0]),
                             passwords[i], passwords[j]);
                // a tries every second, which also restores the link after heal(). b opens the
                // separate port for servers that the relay forwards to.
                if (i == 0)
                    server->linkText_ +=
                        QStringLiteral("<autoconnect period=\"1s\" server=\"%1\">\n").arg(names[j]);
                else
                    server->linkText_ +=
                        QStringLiteral(
                            "<bind address=\"127.0.0.1\" port=\"%1\" type=\"servers\">\n")
                            .arg(linkPort);
            }
        }
        // b first, so that a's first attempt to link finds it listening.
        if (!pair->servers_[1]->launch(kStartTimeoutMs)) continue;
        // Leaving the round destroys the pair, so b, which is already running, is stopped before
        // the next attempt.
        if (!pair->servers_[0]->launch(kStartTimeoutMs)) continue;
        if (pair->waitUntilLinked(kLinkTimeoutMs)) return pair;
        qWarning("%s servers on ports %u and %u did not link; their output:\n%s\n---\n%s",
                 qPrintable(IrcServerProcess::name(kind)), unsigned(ports[0]), unsigned(ports[1]),
                 pair->servers_[0]->log().constData(), pair->servers_[1]->log().constData());
        return nullptr;
    }
    qWarning("could not start two linked %s servers", qPrintable(IrcServerProcess::name(kind)));
    return nullptr;
}

// Affects just the link between the servers. Clients, the probes included, are connected to the
// servers directly and stay on.
void LinkedServers::cut() {
    relay_->cut();
}

bool LinkedServers::heal() {
    // True means the relay is listening again, not that the servers have linked: a still has to
    // reconnect, so follow this with waitUntilLinked().
    return relay_->heal();
}

// Asks each server whether it knows the probe on the other one and returns true if both do.
// *answered tells a real "no" from a failed question: it is false when a probe could not connect,
// register or get its reply, and the return value then says nothing about the link.
bool LinkedServers::probesSeeEachOther(bool* answered) {
    *answered = true;
    bool both = true;
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<RawIrcClient>& probe = probes_[i];
        // Probes are made on first use and kept between calls; one that has lost its connection is
        // replaced.
        if (!probe || probe->socket().state() != QAbstractSocket::ConnectedState) {
            probe = std::make_unique<RawIrcClient>(host(), port(i));
            if (!probe->connectToServer() || !probe->registerAs(kProbeNicks[i])) {
                probe.reset();
                *answered = false;
                return false;
            }
        }
        probe->send("ISON " + kProbeNicks[1 - i]);
        const std::optional<QByteArray> reply = probe->waitForCommand("303", 5000);
        if (!reply) {
            *answered = false;
            return false;
        }
        // Both directions must hold. In the very first round A asks before B has registered, so
        // the result is false even on a working link, and the next round puts it right.
        both = both && isonNames(*reply).contains(kProbeNicks[1 - i]);
    }
    return both;
}

// Asks again every 100 ms. The deadline is checked between rounds, so a round already begun can
// run past it.
bool LinkedServers::waitUntilLinked(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        bool answered = false;
        if (probesSeeEachOther(&answered)) return true;
        pauseMs(100);
    }
    return false;
}

bool LinkedServers::waitUntilSplit(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        bool answered = false;
        const bool linked = probesSeeEachOther(&answered);
        // A round without an answer is no proof of a split, as the server may merely be slow. One
        // server losing sight of the other's probe is enough.
        if (answered && !linked) return true;
        pauseMs(100);
    }
    return false;
}

// The conventional quit message of a netsplit is the names of the two servers: for 0 this is
// "a.tq4.test b.tq4.test", for 1 the reverse.
QByteArray LinkedServers::splitReason(int i) const {
    return (serverName(i) + u' ' + serverName(1 - i)).toLatin1();
}

bool LinkedServers::isSplitQuit(const QByteArray& line, const QByteArray& nick) const {
    // The "!" ends the nickname, so looking for "bob" does not match a line from "bobby".
    if (!line.startsWith(':' + nick + '!') || RawIrcClient::commandOf(line) != "QUIT") return false;
    const qsizetype colon = line.indexOf(" :");
    const QByteArray reason = colon < 0 ? QByteArray() : line.mid(colon + 2);
    // Either order is accepted, because which name comes first can depend on the server that
    // reports the split.
    return reason == splitReason(0) || reason == splitReason(1);
}

// Lines that arrive before the quit are used up by this wait, as in waitFor(), so waits for
// several users must follow the order in which their lines arrive.
bool LinkedServers::waitForSplitQuit(RawIrcClient& client, const QByteArray& nick, int timeoutMs) {
    return client
        .waitFor([&](const QByteArray& line) { return isSplitQuit(line, nick); }, timeoutMs)
        .has_value();
}

// Waits for the JOIN by which a user from the other server reappears in a channel after the link
// is back. It also matches an ordinary join, so it should be called after the split has been seen.
bool LinkedServers::waitForNetJoin(RawIrcClient& client, const QByteArray& nick,
                                   const QByteArray& channel, int timeoutMs) {
    return client
        .waitFor(
            [&](const QByteArray& line) {
                if (!line.startsWith(':' + nick + '!') || RawIrcClient::commandOf(line) != "JOIN")
                    return false;
                QList<QByteArray> words = line.split(' ');
                words.removeAll(QByteArray());
                // The line starts with its source, so the channel is the third word: ":bob!u@h
                // JOIN :#Test" gives ":#Test", and without the colon "#Test". The comparison
                // ignores case, so "#test" matches.
                QByteArray target = words.size() > 2 ? words[2] : QByteArray();
                if (target.startsWith(':')) target.remove(0, 1);
                return target.compare(channel, Qt::CaseInsensitive) == 0;
            },
            timeoutMs)
        .has_value();
}
// ---------------------------------------------------------------------------------------------

RawIrcClient::RawIrcClient(QString host, quint16 port) : host_(std::move(host)), port_(port) {}

// Waits in an event loop until the socket connects, fails or runs out of time. Returns false in
// the last two cases, with the socket reset so that it can be used again.
bool RawIrcClient::connectToServer(int timeoutMs) {
    socket_.connectToHost(host_, port_);
    // If the connection already stands, the connected signal has passed and the loop below would
    // wait for the whole timeout.
    if (socket_.state() == QAbstractSocket::ConnectedState) return true;
    QEventLoop loop;
    QObject::connect(&socket_, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket_, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (socket_.state() == QAbstractSocket::ConnectedState) return true;
    socket_.abort();
    return false;
}

// Takes the line without its ending. flush() hands the bytes to the system now, so that a QUIT
// still goes out when the client is destroyed right afterwards.
void RawIrcClient::send(const QByteArray& line) {
    socket_.write(line + "\r\n");
    socket_.flush();
}

// Sends without waiting, so a caller can start many clients and then call waitUntilReady() on
// each. The user name is the nickname cut to ten characters.
void RawIrcClient::sendRegistration(const QByteArray& nick) {
    nick_ = nick;
    send("NICK " + nick);
    send("USER " + nick.left(10) + " 0 * :Tarvo Quinzo 4 test client");
}

bool RawIrcClient::waitUntilReady(int timeoutMs) {
    auto line = waitFor(
        [](const QByteArray& l) {
            const QByteArray cmd = commandOf(l);
            // 376 ends the message of the day and 422 says there is none; either comes at the end
            // of a successful registration. 433, 432 and ERROR mean a taken nickname, an invalid
            // one and a closed connection, and are included so that failure shows at once and not
            // after the timeout.
            return cmd == "376" || cmd == "422" || cmd == "433" || cmd == "432" || cmd == "ERROR";
        },
        timeoutMs);
    if (!line) return false;
    const QByteArray cmd = commandOf(*line);
    return cmd == "376" || cmd == "422";
}

bool RawIrcClient::registerAs(const QByteArray& nick, int timeoutMs) {
    sendRegistration(nick);
    return waitUntilReady(timeoutMs);
}

// Skips message tags and the source, if present: "@time=1 :a.tq4.test 303 me :x" gives "303", and
// "PING :abc" gives "PING". A line without a command gives an empty result.
QByteArray RawIrcClient::commandOf(const QByteArray& line) {
    QList<QByteArray> words = line.split(' ');
    words.removeAll(QByteArray());
    int i = 0;
    if (i < words.size() && words[i].startsWith('@')) ++i;
    if (i < words.size() && words[i].startsWith(':')) ++i;
    return i < words.size() ? words[i] : QByteArray();
}

// Splits the received bytes into lines and keeps an unfinished one in buffer_ for next time: after
// "PING :x\r\n:a.tq" the PING is handled and ":a.tq" stays.
void RawIrcClient::readLines() {
    buffer_ += socket_.readAll();
    for (;;) {
        const qsizetype lf = buffer_.indexOf('\n');
        if (lf < 0) break;
        QByteArray line = buffer_.left(lf);
        buffer_.remove(0, lf + 1);
        if (line.endsWith('\r')) line.chop(1);
        if (commandOf(line) == "PING") {
            // Returns the parameters unchanged: "PING :abc" is answered with "PONG :abc". This
            // happens while reading, so a client whose lines are not being read does not answer
            // and can be dropped by a server with a short ping timeout.
            const qsizetype sp = line.indexOf("PING");
            send("PONG" + line.mid(sp + 4));
        }
        // history_ keeps each line, while waitFor() takes lines out of pending_. PINGs go into
        // both, so a test can wait for them too.
        history_.append(line);
        pending_.append(line);
    }
}

// Returns the first waiting line that matches. Lines that do not match are removed as well, so a
// later wait cannot find them; those after the match stay for the next call. Returns nothing on
// timeout or once the connection is gone.
std::optional<QByteArray> RawIrcClient::waitFor(const std::function<bool(const QByteArray&)>& match,
                                                int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readLines();
        while (!pending_.isEmpty()) {
            const QByteArray line = pending_.takeFirst();
            if (match(line)) return line;
        }
        // Comes after the waiting lines have been examined, so lines that arrived just before a
        // disconnect are still seen, and a timeout of 0 checks what is already there.
        if (deadline.hasExpired() || socket_.state() != QAbstractSocket::ConnectedState)
            return std::nullopt;
        QEventLoop loop;
        QObject::connect(&socket_, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
        QObject::connect(&socket_, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
        // The minimum of 1 ms covers a deadline that passes between the check above and this line.
        // The timer belongs to the loop object and is cancelled with it.
        QTimer::singleShot(int(qMax<qint64>(1, deadline.remainingTime())), &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
}

// Compares just the command and returns the first such line whatever its parameters, so an earlier
// unread reply with the same number would match as well.
std::optional<QByteArray> RawIrcClient::waitForCommand(const QByteArray& command, int timeoutMs) {
    return waitFor([&](const QByteArray& l) { return commandOf(l) == command; }, timeoutMs);
}

}  // namespace tq4::test
