#pragma once

#include <QObject>

#include "MatchNetwork.h"

namespace tq4 {

namespace irc {
class IrcClient;
enum class ConnectError;
enum class LossReason;
struct ConnectionSettings;
struct NicknameRefusal;
}  // namespace irc

// The text after "Connessione non riuscita: " when connecting failed, in the language of
// the translators installed: the reason in the player's words, then the system's or the
// server's own in brackets. refusal is the last numeric refusal of the registration (432,
// 433, 465, ...; 0 for none), and nickLength the server's NICKLEN when known (0 otherwise).
// nicknames, when given, are the nicknames the server refused, in order: the text then says
// what became of each, so that a nickname refused for its length is never said to be in use.
QString connectFailureText(irc::ConnectError kind, const QString& detail,
                           const irc::ConnectionSettings& settings, int refusal = 0,
                           int nickLength = 0, const QList<irc::NicknameRefusal>& nicknames = {});

// The text after "Connessione persa: " when a ready connection ended, in the language of the
// translators installed.
QString connectionLostText(irc::LossReason reason, const QString& detail);

// The game's network over the IRC client: the game's identity on the server (user name,
// real name, CTCP answers), its second nickname, and the client's events handed on.
class IrcClientNetwork : public QObject, public MatchNetwork {
public:
    explicit IrcClientNetwork(irc::IrcClient& client);

    void setListener(Listener* listener) override { listener_ = listener; }
    void connectTo(const QString& host, quint16 port, bool tls, const QString& nick,
                   bool onlyThisNick = false) override;
    Status status() const override;
    // The second choice of nickname to connect with (the settings file's); empty: the
    // nickname followed by "_2".
    void setSecondNick(const QString& nick) { secondNick_ = nick; }
    void send(const QString& target, const QString& text, Traffic traffic) override;
    QStringList pieces(const QString& target, const QString& text) const override;
    bool mayAnswer(const QString& nick) override;
    void notice(const QString& nick, const QString& text) override;
    void join(const QString& channel, const QString& key = {}) override;
    void part(const QString& channel) override;
    QString currentNick() const override;
    int nickLength() const override;
    QString addressOf(const QString& nick) const override;
    bool sameName(const QString& a, const QString& b) const override;
    std::optional<QStringList> members(const QString& channel) const override;
    std::optional<QStringList> firstChannelMembers() const override;

private:
    irc::IrcClient& client_;
    Listener* listener_ = nullptr;
    QString secondNick_;
    int registrationRefusal_ = 0;  // the last numeric refusal before the welcome ended
};

}  // namespace tq4
