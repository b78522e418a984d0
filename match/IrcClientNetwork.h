#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

#include "MatchNetwork.h"

namespace tq4 {

class Dialogs;
class StsPolicies;
class TrustedCertificates;

namespace irc {
class IrcClient;
enum class ConnectError;
enum class LossReason;
struct CaSourceFailure;
struct ConnectionSettings;
struct NicknameRefusal;
struct RejectedCertificate;
}  // namespace irc

// The text after "Connessione non riuscita: " when connecting failed, in the language of
// the translators installed: the reason in the player's words, then the system's or the
// server's own in brackets. refusal is the last numeric refusal of the registration (432,
// 433, 465, ...; 0 for none), and nickLength the server's NICKLEN when known (0 otherwise).
// nicknames, when given, are the nicknames the server refused, in order: the text then says
// what became of each, so that a nickname refused for its length is never said to be in use.
// A failed login (ConnectError::LoginRefused or LoginUnavailable) is worded from the login of
// settings and loginRefusal, the numeric reply that refused it (904, ...; 0 for none).
QString connectFailureText(irc::ConnectError kind, const QString& detail,
                           const irc::ConnectionSettings& settings, int refusal = 0,
                           int nickLength = 0, const QList<irc::NicknameRefusal>& nicknames = {},
                           int loginRefusal = 0);

// The text after "Connessione non riuscita: " when the server's certificate failed
// verification: the server, its port, the reasons (each once) and the certificate's SHA-256
// fingerprint, in the language of the translators installed.
QString certificateFailureText(const irc::ConnectionSettings& settings,
                               const irc::RejectedCertificate& rejected);
// The text after "Connessione non riuscita: " when a file or folder of authorities gave no
// certificate: which one, where it was named, and why.
QString caSourceFailureText(const irc::CaSourceFailure& failure);
// The question put to the player about a certificate that failed verification: the server,
// the reasons, the fingerprint and whether to trust it for that server. previous: the
// digest of the certificate trusted for that server before, when there was one (the
// question then says that the server's certificate changed).
QString certificateQuestionText(const irc::ConnectionSettings& settings,
                                const irc::RejectedCertificate& rejected,
                                const std::optional<QByteArray>& previous);

// The text after "Connessione persa: " when a ready connection ended, in the language of the
// translators installed.
QString connectionLostText(irc::LossReason reason, const QString& detail);

// The game's network over the IRC client: the game's identity on the server (user name,
// real name, CTCP answers), its second nickname, the authorities and certificates it
// trusts, and the client's events handed on.
//
// With a store of trusted certificates and a place for boxes (setCertificateTrust()), a
// connect that fails on the server's certificate is not handed on at once: the player is
// asked whether to trust that certificate for that server. Yes keeps it in the store and
// connects again, accepting that certificate and no other; no hands the failure on. Until
// the answer the network is Connecting.
class IrcClientNetwork : public QObject, public MatchNetwork {
public:
    explicit IrcClientNetwork(irc::IrcClient& client);

    void setListener(Listener* listener) override { listener_ = listener; }
    void connectTo(const QString& host, quint16 port, bool tls, const QString& nick,
                   bool onlyThisNick = false) override;
    Status status() const override;
    void setLogin(const irc::SaslLogin& login) override { login_ = login; }
    // The second choice of nickname to connect with (the settings file's); empty: the
    // nickname followed by "_2".
    void setSecondNick(const QString& nick) { secondNick_ = nick; }
    // A PEM file of authorities to trust besides the system's and the environment's (the
    // settings file's caFile); empty: none.
    void setCaFile(const QString& path) { caFile_ = path; }
    // Where the certificates the player trusts are kept, and where the question is asked;
    // both must outlive this object. Unset: a failed certificate fails the connect.
    void setCertificateTrust(TrustedCertificates* trusted, Dialogs* dialogs) {
        trusted_ = trusted;
        dialogs_ = dialogs;
    }
    // Where the servers' sts policies are kept (must outlive this object): a plain connect to
    // a host with a policy goes to TLS on the policy's port, and each policy a server tells
    // over TLS is kept. A connection that is TLS because of a policy or of the server's sts
    // never asks about a certificate that fails verification: it fails. Unset: none kept.
    void setStsPolicies(StsPolicies* policies) { stsPolicies_ = policies; }
    void send(const QString& target, const QString& text, Traffic traffic) override;
    QStringList pieces(const QString& target, const QString& text) const override;
    bool mayAnswer(const QString& nick) override;
    void notice(const QString& nick, const QString& text) override;
    void join(const QString& channel, const QString& key = {}) override;
    void part(const QString& channel) override;
    QString currentNick() const override;
    int nickLength() const override;
    QString addressOf(const QString& nick) const override;
    QString accountOf(const QString& nick) const override;
    bool isAway(const QString& nick) const override;
    bool watchPresence(const QString& nick) override;
    void unwatchPresence(const QString& nick) override;
    bool lookUpMember(const QString& nick) override;
    bool sameName(const QString& a, const QString& b) const override;
    std::optional<QStringList> members(const QString& channel) const override;
    std::optional<QStringList> firstChannelMembers() const override;

private:
    void connectFailed(irc::ConnectError kind, const QString& detail);
    // Asks about the certificate that failed the last connect; false when there is nobody
    // to ask, or the certificate is the one trusted already.
    bool askAboutCertificate();
    // A notice from a user: the services' word that the nickname is registered is told once
    // a connection.
    void userNotice(const QString& nick, const QString& text);

    irc::IrcClient& client_;
    Listener* listener_ = nullptr;
    QString secondNick_;
    QString caFile_;
    irc::SaslLogin login_;
    TrustedCertificates* trusted_ = nullptr;
    StsPolicies* stsPolicies_ = nullptr;
    bool stsRequired_ = false;
    bool toldNickRegistered_ =
        false;  // the services' word on the nickname, this connection  // this attempt is TLS
                // because of a policy or the server's sts
    Dialogs* dialogs_ = nullptr;
    quint64 questions_ = 0;        // questions asked so far
    quint64 openQuestion_ = 0;     // the one waiting for its answer (0: none)
    int registrationRefusal_ = 0;  // the last numeric refusal before the welcome ended
};

}  // namespace tq4
