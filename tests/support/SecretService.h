#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tq4::test {

// A private desktop session for the keyring's tests: a D-Bus session bus of its own (Debian's
// dbus-daemon, with no service to start on demand) and, when asked, a real Secret Service on
// it (gnome-keyring-daemon), whose login keyring it makes and unlocks with a known password.
// It points this process's session bus, home, data and configuration folders into a scratch
// folder, so that nothing touches the real user's, and stops both daemons when it goes.
//
// Start it before anything in the process uses the session bus (each test runs in its own
// process).
class SecretService {
public:
    // The password of the test keyring (never one of the game's).
    static constexpr const char* kKeyringPassword = "keyring-of-the-tests";

    // With withKeyring false, the bus has no Secret Service: nobody answers for a keyring.
    static std::unique_ptr<SecretService> start(bool withKeyring);
    ~SecretService();
    SecretService(const SecretService&) = delete;
    SecretService& operator=(const SecretService&) = delete;

    static bool available();  // dbus-daemon and gnome-keyring-daemon are installed

    QString busAddress() const { return address_; }
    QString home() const;          // HOME
    QString dataFolder() const;    // XDG_DATA_HOME (the keyring's files are under keyrings/)
    QString configFolder() const;  // XDG_CONFIG_HOME
    // What a fresh process finds in the keyring for the game's service and key, through
    // libsecret's own tool (secret-tool): the item as the desktop keeps it.
    QByteArray lookUp(const QString& service, const QString& key) const;

private:
    SecretService() = default;
    QProcessEnvironment environment() const;

    QTemporaryDir root_;
    QString address_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> keyring_;
};

}  // namespace tq4::test
