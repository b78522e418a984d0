#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace tq4 {

// The passwords of the player's IRC accounts, kept in the desktop's keyring through the
// Secret Service (qtkeychain), one for each account on each server; never in a file of the
// game's. Every call is a job of the keyring's that answers later, through the event loop,
// in the function it was given; nothing waits for it. Where no keyring answers (no Secret
// Service on the session bus, a locked or refused keyring), the answer says so and why, and
// the game asks for the password at each connect instead.
class PasswordStore : public QObject {
    Q_OBJECT
public:
    // The keyring's service under which the game's passwords are kept.
    static const QString kService;

    struct Answer {
        enum class Outcome {
            Found,      // password holds the kept password
            NotStored,  // the keyring answered: it keeps none for this account
            NoKeyring,  // no keyring answered; reason says why, in the keyring's words
        };
        Outcome outcome = Outcome::NoKeyring;
        QString password;
        QString reason;
    };
    using Done = std::function<void(const Answer&)>;

    explicit PasswordStore(QObject* parent = nullptr) : QObject(parent) {}

    // The keyring's name for an account's password on a server: "account@server".
    static QString keyFor(const QString& account, const QString& server);

    // The password kept for key; done gets Found, NotStored or NoKeyring.
    void read(const QString& key, Done done);
    // Keeps password under key, replacing an older one; done gets Found (kept) or
    // NoKeyring.
    void write(const QString& key, const QString& password, Done done);
    // Forgets the password under key; done gets NotStored (gone) or NoKeyring.
    void forget(const QString& key, Done done);
};

}  // namespace tq4
