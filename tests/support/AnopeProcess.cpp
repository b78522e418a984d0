/*
 * Runs Anope as a child process in a temporary folder and tells when a server of the network can
 * see it. start() fills the folder, hands it to nobody where the tests run as root, then launches
 * the program; the destructor ends the process before the folder is removed. A started process is
 * not yet a linked one, so seenOn() asks from the IRC side, and log() gathers what the run has
 * written so far.
 */
#include "AnopeProcess.h"

#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "IrcServers.h"

namespace tq4::test {

namespace {

const QString kAnope = QStringLiteral("/usr/sbin/anope");
const QString kSetpriv = QStringLiteral("/usr/bin/setpriv");

bool writeFile(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

}  // namespace

bool AnopeProcess::available() {
    return QFileInfo(kAnope).isExecutable() &&
           (::geteuid() != 0 || QFileInfo(kSetpriv).isExecutable());
}

// The nickname carries the port, so that probes on several servers of one network do not collide:
// port 6667 gives tq4anope6667. ISON is answered with 303 even when nobody it names is online, so
// the text of the reply decides, compared in lower case. The deadline is looked at only between
// rounds: one begun just before it may run about 2.2 seconds over.
bool AnopeProcess::seenOn(const QString& host, quint16 port, const QDeadlineTimer& deadline) {
    RawIrcClient probe(host, port);
    if (!probe.connectToServer() || !probe.registerAs("tq4anope" + QByteArray::number(port)))
        return false;
    while (!deadline.hasExpired()) {
        probe.send("ISON NickServ");
        const std::optional<QByteArray> reply = probe.waitForCommand("303", 2000);
        if (reply && reply->toLower().contains("nickserv")) {
            probe.send("QUIT");
            return true;
        }
        pauseMs(200);
    }
    return false;
}

AnopeProcess::~AnopeProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    // Taken before the waits, because processId() is 0 once the process has ended, and kill() with
    // 0 would signal the tests' own process group.
    const qint64 pid = process_.processId();
    if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (!process_.waitForFinished(5000)) {
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
        process_.waitForFinished(5000);
    }
}

bool AnopeProcess::start(const QString& config, const char* who) {
    if (!dir_.isValid()) return false;
    const QString dir = dir_.path();
    if (!writeFile(dir + QStringLiteral("/services.conf"), config) ||
        !writeFile(dir + QStringLiteral("/services.motd"), QStringLiteral("Test services\n")) ||
        !QDir(dir).mkpath(QStringLiteral("data/backups")) ||
        !QDir(dir).mkpath(QStringLiteral("logs"))) {
        qWarning("%s: cannot write the services' configuration in %s", who, qPrintable(dir));
        return false;
    }
    QString program = kAnope;
    QStringList args{QStringLiteral("--nofork"),
                     QStringLiteral("--confdir=%1").arg(dir),
                     QStringLiteral("--dbdir=%1/data").arg(dir),
                     QStringLiteral("--logdir=%1/logs").arg(dir),
                     QStringLiteral("--modulesdir=/usr/lib/anope"),
                     QStringLiteral("--localedir=/usr/share/anope/locale")};
    if (::geteuid() == 0) {
        // Services do not run as root: they run as nobody, in a folder of their own.
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr) {
            qWarning("%s: no user \"nobody\" to run the services as", who);
            return false;
        }
        // chown() does not descend into folders, so each path is named. The temporary folder is
        // open to its owner alone: without this, nobody could not enter it.
        for (const QString& path :
             {dir, dir + QStringLiteral("/data"), dir + QStringLiteral("/data/backups"),
              dir + QStringLiteral("/logs"), dir + QStringLiteral("/services.conf"),
              dir + QStringLiteral("/services.motd")}) {
            if (::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
                return false;
        }
        // setpriv replaces itself with the program after "--", so the pid stays the same and the
        // destructor's signals reach the services. The change of user clears the parent-death
        // signal that the child modifier below sets; --pdeathsig sets it again.
        args = QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                           QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                           QStringLiteral("--clear-groups"),
                           QStringLiteral("--pdeathsig=TERM"),
                           QStringLiteral("--"),
                           program} +
               args;
        program = kSetpriv;
    }
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(dir + QStringLiteral("/output.log"));
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setWorkingDirectory(dir);
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(program, args);
    if (!process_.waitForStarted(5000)) {
        qWarning("%s: anope does not start: %s", who, qPrintable(process_.errorString()));
        return false;
    }
    return true;
}

// The output of the process comes first, then the log files in order of name; a file that cannot
// be opened is left out.
QByteArray AnopeProcess::log() const {
    QByteArray text;
    QFile output(dir_.filePath(QStringLiteral("output.log")));
    if (output.open(QIODevice::ReadOnly)) text += output.readAll();
    for (const QFileInfo& info :
         QDir(dir_.filePath(QStringLiteral("logs"))).entryInfoList(QDir::Files)) {
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly)) text += f.readAll();
    }
    return text;
}

}  // namespace tq4::test
