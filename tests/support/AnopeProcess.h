#pragma once

// One run of Anope's services in a folder of its own: its configuration and message of the
// day written there, started without forking (as nobody, through setpriv, where the tests
// run as root), its output and logs read back, and stopped with its owner.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tq4::test {

class AnopeProcess {
public:
    // anope installed, and setpriv where the tests run as root.
    static bool available();
    // Waits, on a fresh client of the server at host:port, until it sees NickServ.
    static bool seenOn(const QString& host, quint16 port, const QDeadlineTimer& deadline);

    AnopeProcess() = default;
    ~AnopeProcess();
    AnopeProcess(const AnopeProcess&) = delete;
    AnopeProcess& operator=(const AnopeProcess&) = delete;

    // The folder the configuration names for the pid file and the message of the day.
    QString folder() const { return dir_.path(); }
    // Writes config as services.conf and starts the services; false, with a qWarning
    // (who names the caller), when they cannot start.
    bool start(const QString& config, const char* who);
    // The services' output and their logs.
    QByteArray log() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
};

}  // namespace tq4::test
