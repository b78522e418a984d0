/*
 * Sets up a private D-Bus session in a temporary folder, with a gnome-keyring daemon on it when
 * asked, and points the current process at it. start() works in a fixed order: folders, bus
 * configuration, bus daemon, the address that daemon prints, this process's variables, and last
 * the keyring daemon, which needs the address. environment() builds the same settings for child
 * processes, so the keyring daemon and the secret-tool run by lookUp() meet on the same bus.
 */
#include "SecretService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace tq4::test {

namespace {

// Only builds the path; start() creates the folders.
QString folder(const QTemporaryDir& root, const char* name) {
    return root.filePath(QString::fromLatin1(name));
}

}  // namespace

// Searches the PATH for all three programs; secret-tool is there for lookUp(), not for start().
bool SecretService::available() {
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("secret-tool")).isEmpty();
}

QString SecretService::home() const {
    return folder(root_, "home");
}
QString SecretService::dataFolder() const {
    return folder(root_, "data");
}
QString SecretService::configFolder() const {
    return folder(root_, "config");
}

// Needs address_, so it is meaningful only once start() has read the bus's address. It begins with
// the system environment, which keeps PATH and the like for the child processes.
QProcessEnvironment SecretService::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder(root_, "run"));
    // Nothing of a desktop's own, so the keyring library takes the Secret Service.
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.remove(QStringLiteral("DESKTOP_SESSION"));
    // Removed for child processes only; start() leaves it set in this process.
    env.remove(QStringLiteral("DISPLAY"));
    return env;
}

// Every early return of null destroys the half-built object, and its destructor stops any daemon
// already running.
std::unique_ptr<SecretService> SecretService::start(bool withKeyring) {
    std::unique_ptr<SecretService> s(new SecretService);
    if (!s->root_.isValid()) return nullptr;
    for (const char* name : {"home", "data", "config", "run"})
        QDir().mkpath(folder(s->root_, name));
    // The XDG base directory specification wants the runtime folder to be accessible to its owner
    // alone.
    QFile::setPermissions(folder(s->root_, "run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A session bus that starts nothing on demand: no servicedir, so no keyring comes by
    // activation where the test wants none.
    const QString config = s->root_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return nullptr;
    file.write(
        QStringLiteral(
            R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
            .arg(s->root_.filePath(QStringLiteral("bus")))
            .toUtf8());
    // Closing flushes the text to disk before the daemon reads it.
    file.close();
    s->bus_ = std::make_unique<QProcess>();
    // The address is read from standard output, so error messages must not be mixed into it.
    s->bus_->setProcessChannelMode(QProcess::SeparateChannels);
    // With --nofork the daemon stays this QProcess's own child, which the destructor can then
    // stop; the address goes to descriptor 1, standard output.
    s->bus_->start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!s->bus_->waitForStarted(5000)) return nullptr;
    QByteArray line;
    const QDeadlineTimer deadline(10000);
    // The address can arrive in pieces, so it reads up to the newline. It also gives up when a
    // second passes without output, as when the daemon has exited.
    while (!line.contains('\n') && !deadline.hasExpired() && s->bus_->waitForReadyRead(1000))
        line += s->bus_->readAllStandardOutput();
    s->address_ = QString::fromUtf8(line.trimmed());
    if (s->address_.isEmpty()) return nullptr;

    // This process's session is the private one from now on.
    const QProcessEnvironment env = s->environment();
    // Qt reads the bus address when it first opens the session bus and then keeps that connection,
    // so these must be set before any such use.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                             "XDG_RUNTIME_DIR"})
        qputenv(name, env.value(QString::fromLatin1(name)).toUtf8());
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"}) qunsetenv(name);

    if (!withKeyring) return s;
    s->keyring_ = std::make_unique<QProcess>();
    s->keyring_->setProcessEnvironment(env);
    // --unlock reads the login keyring's password on its input, and makes that keyring
    // (the default one) when there is none.
    s->keyring_->start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"),
                        QStringLiteral("--unlock")});
    if (!s->keyring_->waitForStarted(5000)) return nullptr;
    s->keyring_->write(kKeyringPassword);
    s->keyring_->waitForBytesWritten(5000);  // written out before the channel closes
    // The end of input tells the daemon that the password is complete.
    s->keyring_->closeWriteChannel();
    // A named connection of its own, so that waiting here does not open the process's shared
    // session bus.
    QDBusConnection probe = QDBusConnection::connectToBus(s->address_, QStringLiteral("probe"));
    bool registered = false;
    const QDeadlineTimer ready(15000);
    while (!registered && !ready.hasExpired()) {
        // A running process is not enough: clients can reach the service only once its name is on
        // the bus. The connection is tested first because interface() gives null without one.
        registered = probe.isConnected() && probe.interface()->isServiceRegistered(
                                                QStringLiteral("org.freedesktop.secrets"));
        if (!registered) QThread::msleep(50);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("probe"));
    if (!registered) {
        qWarning() << "the Secret Service did not come up:" << s->keyring_->readAllStandardError()
                   << s->keyring_->readAllStandardOutput();
        return nullptr;
    }
    return s;
}

// The keyring goes first, being a client of the bus. Either pointer can be null, when no keyring
// was asked for or start() gave up early. The temporary folder is a member, so it is removed after
// this body, when the daemons no longer use it.
SecretService::~SecretService() {
    for (std::unique_ptr<QProcess>* p : {&keyring_, &bus_}) {
        if (!*p || (*p)->state() == QProcess::NotRunning) continue;
        (*p)->terminate();
        if (!(*p)->waitForFinished(5000)) {
            (*p)->kill();
            (*p)->waitForFinished(5000);
        }
    }
}

// Empty output means that no item was found, but also that the tool did not start or gave nothing
// within ten seconds; the exit code is not looked at.
QByteArray SecretService::lookUp(const QString& service, const QString& key) const {
    QProcess tool;
    tool.setProcessEnvironment(environment());
    // qtkeychain's items: the key under "user", the service under "server".
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("user"),
                                               key, QStringLiteral("server"), service});
    tool.waitForFinished(10000);
    return tool.readAllStandardOutput();
}

}  // namespace tq4::test
