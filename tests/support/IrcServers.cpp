#include "IrcServers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

#include <sys/prctl.h>
#include <sys/types.h>
#include <cerrno>
#include <csignal>

namespace tq4::test {

namespace {

constexpr int startTimeoutMs = 10000;
constexpr int linkTimeoutMs = 15000;

// ngircd drops to "nobody" when started as root, so everything it reads must be readable
// by everyone; the folder itself is created private.
constexpr QFile::Permissions worldReadableDir =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
    QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions worldReadableFile =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

bool writeFile(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size()) return false;
    f.close();
    return f.setPermissions(worldReadableFile);
}

QString folderPrefix() {
    return QDir::tempPath() + QStringLiteral("/tq4-ircd-");
}

// A test process that dies (a crash, a sanitizer abort) leaves its servers running: ngircd
// switches to "nobody" and so loses the parent-death signal. Each server's folder names the
// process that started it; servers whose starter is gone are killed here, once per process.
void stopOrphanedServers() {
    static bool done = false;
    if (done) return;
    done = true;
    const QString prefix = folderPrefix();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok) continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmdline.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        const qsizetype at = args.indexOf(QByteArrayLiteral("--config"));
        if (at < 0 || at + 1 >= args.size()) continue;
        const QString config = QString::fromLocal8Bit(args[at + 1]);
        if (!config.startsWith(prefix)) continue;
        const QString dir = QFileInfo(config).absolutePath();
        QFile ownerFile(dir + QStringLiteral("/owner"));
        if (!ownerFile.open(QIODevice::ReadOnly)) continue;
        const qint64 owner = ownerFile.readAll().trimmed().toLongLong(&ok);
        if (!ok || owner == QCoreApplication::applicationPid()) continue;
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
    // Folders of starters that are gone, whether their server was killed above or ended alone.
    const QFileInfo prefixInfo(prefix);
    const QFileInfoList dirs = QDir(prefixInfo.path())
                                   .entryInfoList({prefixInfo.fileName() + QLatin1Char('*')},
                                                  QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& dir : dirs) {
        QFile ownerFile(dir.filePath() + QStringLiteral("/owner"));
        if (!ownerFile.open(QIODevice::ReadOnly)) continue;
        bool ok = false;
        const qint64 owner = ownerFile.readAll().trimmed().toLongLong(&ok);
        if (!ok || owner == QCoreApplication::applicationPid()) continue;
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        QDir(dir.filePath()).removeRecursively();
    }
}

}  // namespace

quint16 freeLocalPort() {
    // Ports below the kernel's ephemeral range (32768 up), so that neither bind(0) in another
    // process nor the local end of an outgoing connection takes the port before the server
    // binds it; random, so that test processes running side by side rarely pick the same one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto port = quint16(QRandomGenerator::global()->bounded(20000, 32000));
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port)) return port;
    }
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

// ---------------------------------------------------------------------------------------------

QString IrcServerProcess::binary(Kind kind) {
    return kind == Kind::Ngircd ? QStringLiteral("/usr/sbin/ngircd")
                                : QStringLiteral("/usr/sbin/inspircd");
}

QString IrcServerProcess::name(Kind kind) {
    return kind == Kind::Ngircd ? QStringLiteral("ngircd") : QStringLiteral("inspircd");
}

bool IrcServerProcess::available(Kind kind) {
    return QFileInfo(binary(kind)).isExecutable();
}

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

IrcServerProcess::~IrcServerProcess() {
    stop();
}

qint64 IrcServerProcess::processId() const {
    return process_.processId();
}

bool IrcServerProcess::isRunning() const {
    return process_.state() != QProcess::NotRunning;
}

QByteArray IrcServerProcess::log() const {
    QFile f(dir_.filePath(QStringLiteral("server.log")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void IrcServerProcess::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    const qint64 pid = process_.processId();
    if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (!process_.waitForFinished(5000)) {
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
        process_.waitForFinished(5000);
    }
}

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
        if (!options_.debianLimits)
            text += QStringLiteral("\tMaxNickLength = 30\n\tMaxPenaltyTime = 0\n");
        if (options_.pingTimeoutSeconds > 0) {
            const QString s = QString::number(qMax(5, options_.pingTimeoutSeconds));
            text += QStringLiteral("\tPingTimeout = %1\n\tPongTimeout = %1\n").arg(s);
        }
        text += QStringLiteral(
                    "[Options]\n"
                    "\tDNS = no\n"
                    "\tIdent = no\n"
                    "\tPAM = no\n"
                    "\tIncludeDir = %1/conf.d\n")
                    .arg(dir);
        text += linkText_;
    } else {
        // Flood control is off ("fakelag" and a threshold no test reaches) and a single
        // address may hold any number of connections.
        const QString ping = options_.pingTimeoutSeconds > 0
                                 ? QString::number(options_.pingTimeoutSeconds)
                                 : QStringLiteral("120");
        text =
            QStringLiteral(
                "<config format=\"xml\">\n"
                "<server name=\"%1\" description=\"Tarvo Quinzo 4 test server\" "
                "network=\"TQ4Test\">\n"
                "<admin name=\"Tarvo Quinzo 4 tests\" nick=\"tq4\" email=\"%5@tq4.test\">\n"
                "<bind address=\"127.0.0.1\" port=\"%2\" type=\"clients\">\n"
                "<connect name=\"main\" allow=\"*\" timeout=\"60\" pingfreq=\"%4\" "
                "hardsendq=\"1M\" softsendq=\"1M\" recvq=\"64K\" %6"
                "localmax=\"1000\" "
                "globalmax=\"1000\" maxchans=\"1000\" limit=\"5000\" "
                "resolvehostnames=\"no\" useident=\"no\">\n"
                "<path configdir=\"%3\" datadir=\"%3\" logdir=\"%3\" "
                "moduledir=\"/usr/lib/inspircd/modules\">\n"
                "<dns server=\"127.0.0.1\" timeout=\"1\">\n"
                "<limits maxnick=\"30\" maxchan=\"60\">\n"
                "<security hideserver=\"\" userstats=\"Pu\" flatlinks=\"no\">\n"
                "<options prefixquit=\"Quit: \" syntaxhints=\"no\">\n")
                .arg(serverName_, port, dir, ping, token_,
                     options_.debianLimits ? QString()
                                           : QStringLiteral("fakelag=\"no\" threshold=\"100000\" "
                                                            "commandrate=\"1000000\" "));
        if (options_.motd) text += QStringLiteral("<files motd=\"%1/motd.txt\">\n").arg(dir);
    }
    if (!options_.extraConfig.isEmpty()) text += options_.extraConfig + QLatin1Char('\n');
    return text;
}

bool IrcServerProcess::launch(int timeoutMs) {
    if (!dir_.isValid()) {
        qWarning("%s: no temporary folder", qPrintable(name(kind_)));
        return false;
    }
    const QString dir = dir_.path();
    QFile::setPermissions(dir, worldReadableDir);
    const QString configPath = dir + (kind_ == Kind::Ngircd ? QStringLiteral("/ngircd.conf")
                                                            : QStringLiteral("/inspircd.conf"));
    const QString motdPath = dir + QStringLiteral("/motd.txt");
    if (!writeFile(configPath, configText()) ||
        (options_.motd && !writeFile(motdPath, QStringLiteral("Tarvo Quinzo 4 test server\n"))) ||
        !writeFile(dir + QStringLiteral("/owner"),
                   QString::number(QCoreApplication::applicationPid())) ||
        !QDir(dir).mkpath(QStringLiteral("conf.d")) ||
        !QFile::setPermissions(dir + QStringLiteral("/conf.d"), worldReadableDir)) {
        qWarning("%s: cannot write the configuration in %s", qPrintable(name(kind_)),
                 qPrintable(dir));
        return false;
    }

    QStringList args;
    if (kind_ == Kind::Ngircd)
        args << QStringLiteral("--nodaemon") << QStringLiteral("--config") << configPath;
    else
        args << QStringLiteral("--nofork") << QStringLiteral("--nopid")
             << QStringLiteral("--runasroot") << QStringLiteral("--config") << configPath;

    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(dir + QStringLiteral("/server.log"));
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setWorkingDirectory(dir);
    // InspIRCd stays root and so ends with the test process; ngircd is handled by
    // stopOrphanedServers().
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(binary(kind_), args);
    if (!process_.waitForStarted(5000)) {
        qWarning("%s: cannot start: %s", qPrintable(name(kind_)),
                 qPrintable(process_.errorString()));
        return false;
    }

    // Connections are refused until the server listens; then one client must register.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (process_.state() == QProcess::NotRunning) break;
        RawIrcClient probe(host(), port_);
        if (probe.connectToServer(
                int(qMax<qint64>(1, qMin<qint64>(500, deadline.remainingTime()))))) {
            // Another server may hold the port if this one failed to bind it: only ours
            // knows the token in its ADMIN reply.
            const int left = int(qMax<qint64>(1, deadline.remainingTime()));
            if (probe.registerAs("tq4probe", left)) {
                probe.send("ADMIN");
                bool ours = false;
                probe.waitFor(
                    [&](const QByteArray& line) {
                        const QByteArray cmd = RawIrcClient::commandOf(line);
                        if (line.contains(token_.toLatin1())) ours = true;
                        return ours || cmd == "259" || cmd == "423";
                    },
                    left);
                probe.send("QUIT");
                if (ours) return true;
            }
            break;
        }
        QThread::msleep(10);
    }
    stop();
    qWarning("%s on port %u did not come up (exit %d); its output:\n%s", qPrintable(name(kind_)),
             unsigned(port_), process_.exitCode(), log().constData());
    return false;
}

std::unique_ptr<IrcServerProcess> IrcServerProcess::start(Kind kind, const Options& options) {
    if (!available(kind)) {
        qWarning("%s is not installed", qPrintable(binary(kind)));
        return nullptr;
    }
    stopOrphanedServers();
    // A port found free may be taken by someone else before the server binds it: try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const quint16 port = freeLocalPort();
        if (port == 0) continue;
        std::unique_ptr<IrcServerProcess> server(new IrcServerProcess(kind, options, port));
        if (server->launch(startTimeoutMs)) return server;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

namespace {

// True once the server named by `client`'s connection answers LINKS with `peer` in it.
bool listsServer(RawIrcClient& client, const QString& peer, int timeoutMs) {
    client.send("LINKS");
    bool seen = false;
    const QByteArray name = peer.toLatin1();
    auto end = client.waitFor(
        [&](const QByteArray& line) {
            const QByteArray cmd = RawIrcClient::commandOf(line);
            if (cmd == "364" && line.contains(" " + name + " ")) seen = true;
            return cmd == "365";
        },
        timeoutMs);
    return end && seen;
}

}  // namespace

std::unique_ptr<LinkedNgircdPair> LinkedNgircdPair::start() {
    using Kind = IrcServerProcess::Kind;
    if (!IrcServerProcess::available(Kind::Ngircd)) {
        qWarning("ngircd is not installed");
        return nullptr;
    }
    stopOrphanedServers();
    const QString names[2] = {QStringLiteral("a.tq4.test"), QStringLiteral("b.tq4.test")};
    const QString passwords[2] = {QStringLiteral("a-to-b-secret"), QStringLiteral("b-to-a-secret")};

    for (int attempt = 0; attempt < 3; ++attempt) {
        const quint16 ports[2] = {freeLocalPort(), freeLocalPort()};
        if (ports[0] == 0 || ports[1] == 0 || ports[0] == ports[1]) continue;
        std::unique_ptr<LinkedNgircdPair> pair(new LinkedNgircdPair);
        for (int i = 0; i < 2; ++i) {
            IrcServerProcess::Options options;
            options.serverName = names[i];
            pair->servers_[i].reset(new IrcServerProcess(Kind::Ngircd, options, ports[i]));
            const int j = 1 - i;
            // Only a connects; b waits for it, so the two never race with links both ways.
            pair->servers_[i]->linkText_ =
                QStringLiteral(
                    "[Server]\n"
                    "\tName = %1\n"
                    "\tHost = 127.0.0.1\n"
                    "\tPort = %2\n"
                    "\tMyPassword = %3\n"
                    "\tPeerPassword = %4\n"
                    "\tPassive = %5\n")
                    .arg(names[j], QString::number(ports[j]), passwords[i], passwords[j],
                         i == 0 ? QStringLiteral("no") : QStringLiteral("yes"));
        }
        // b first, so that a's first attempt to link finds it listening.
        if (!pair->servers_[1]->launch(startTimeoutMs)) continue;
        if (!pair->servers_[0]->launch(startTimeoutMs)) continue;

        RawIrcClient onA(pair->host(), ports[0]);
        RawIrcClient onB(pair->host(), ports[1]);
        if (!onA.connectToServer() || !onB.connectToServer()) continue;
        onA.sendRegistration("tq4linkA");
        onB.sendRegistration("tq4linkB");
        if (!onA.waitUntilReady() || !onB.waitUntilReady()) continue;

        const QDeadlineTimer deadline(linkTimeoutMs);
        while (!deadline.hasExpired()) {
            if (listsServer(onA, names[1], 2000) && listsServer(onB, names[0], 2000)) {
                onA.send("QUIT");
                onB.send("QUIT");
                return pair;
            }
            QThread::msleep(50);
        }
        qWarning("ngircd servers on ports %u and %u did not link; their output:\n%s\n---\n%s",
                 unsigned(ports[0]), unsigned(ports[1]), pair->servers_[0]->log().constData(),
                 pair->servers_[1]->log().constData());
        return nullptr;
    }
    qWarning("could not start two ngircd servers");
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

RawIrcClient::RawIrcClient(QString host, quint16 port) : host_(std::move(host)), port_(port) {}

bool RawIrcClient::connectToServer(int timeoutMs) {
    socket_.connectToHost(host_, port_);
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

void RawIrcClient::send(const QByteArray& line) {
    socket_.write(line + "\r\n");
    socket_.flush();
}

void RawIrcClient::sendRegistration(const QByteArray& nick) {
    nick_ = nick;
    send("NICK " + nick);
    send("USER " + nick.left(10) + " 0 * :Tarvo Quinzo 4 test client");
}

bool RawIrcClient::waitUntilReady(int timeoutMs) {
    auto line = waitFor(
        [](const QByteArray& l) {
            const QByteArray cmd = commandOf(l);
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

QByteArray RawIrcClient::commandOf(const QByteArray& line) {
    QList<QByteArray> words = line.split(' ');
    words.removeAll(QByteArray());
    int i = 0;
    if (i < words.size() && words[i].startsWith('@')) ++i;
    if (i < words.size() && words[i].startsWith(':')) ++i;
    return i < words.size() ? words[i] : QByteArray();
}

void RawIrcClient::readLines() {
    buffer_ += socket_.readAll();
    for (;;) {
        const qsizetype lf = buffer_.indexOf('\n');
        if (lf < 0) break;
        QByteArray line = buffer_.left(lf);
        buffer_.remove(0, lf + 1);
        if (line.endsWith('\r')) line.chop(1);
        if (commandOf(line) == "PING") {
            const qsizetype sp = line.indexOf("PING");
            send("PONG" + line.mid(sp + 4));
        }
        history_.append(line);
        pending_.append(line);
    }
}

std::optional<QByteArray> RawIrcClient::waitFor(const std::function<bool(const QByteArray&)>& match,
                                                int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readLines();
        while (!pending_.isEmpty()) {
            const QByteArray line = pending_.takeFirst();
            if (match(line)) return line;
        }
        if (deadline.hasExpired() || socket_.state() != QAbstractSocket::ConnectedState)
            return std::nullopt;
        QEventLoop loop;
        QObject::connect(&socket_, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
        QObject::connect(&socket_, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(int(qMax<qint64>(1, deadline.remainingTime())), &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
}

std::optional<QByteArray> RawIrcClient::waitForCommand(const QByteArray& command, int timeoutMs) {
    return waitFor([&](const QByteArray& l) { return commandOf(l) == command; }, timeoutMs);
}

}  // namespace tq4::test
