#include "PasswordStore.h"

#include <qt6keychain/keychain.h>

#include <QLoggingCategory>

namespace tq4 {

namespace {

Q_LOGGING_CATEGORY(lcKeyring, "tarvoquinzo4.keyring")

using Outcome = PasswordStore::Answer::Outcome;

// Starts job, whose end is handed to done as an answer while store lives: a job without
// error is outcome; an entry the keyring does not have is NotStored; anything else is a
// keyring that did not answer. Only the key and the keyring's words are logged, never a
// password.
//
// A job has no parent and deletes itself once it has finished: the keyring library calls
// back into it, so it must outlive whoever started it (a game that closes meanwhile).
void run(QKeychain::Job* job, const PasswordStore* store, Outcome outcome,
         PasswordStore::Done done) {
    job->setAutoDelete(true);
    // Never a file of qtkeychain's own in place of the keyring.
    job->setInsecureFallback(false);
    QObject::connect(
        job, &QKeychain::Job::finished, store,
        [outcome, done = std::move(done)](QKeychain::Job* finished) {
            PasswordStore::Answer answer;
            switch (finished->error()) {
                case QKeychain::NoError:
                    answer.outcome = outcome;
                    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
                        answer.password = read->textData();
                    break;
                case QKeychain::EntryNotFound:
                    answer.outcome = Outcome::NotStored;
                    break;
                default:
                    answer.outcome = Outcome::NoKeyring;
                    answer.reason = finished->errorString();
                    qCInfo(lcKeyring) << "the keyring did not answer for" << finished->key() << ":"
                                      << answer.reason;
                    break;
            }
            done(answer);
        });
    job->start();
}

}  // namespace

const QString PasswordStore::kService = QStringLiteral("TarvoQuinzo4");

QString PasswordStore::keyFor(const QString& account, const QString& server) {
    return account + u'@' + server.toLower();
}

void PasswordStore::read(const QString& key, Done done) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    run(job, this, Outcome::Found, std::move(done));
}

void PasswordStore::write(const QString& key, const QString& password, Done done) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(password);
    run(job, this, Outcome::Found, std::move(done));
}

void PasswordStore::forget(const QString& key, Done done) {
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    run(job, this, Outcome::NotStored, std::move(done));
}

}  // namespace tq4
