#pragma once

#include <QObject>

#include "MatchNetwork.h"

namespace tq4 {

namespace irc {
class IrcClient;
enum class ConnectError;
struct ConnectionSettings;
}  // namespace irc

// The text after "Connessione non riuscita: " when connecting failed: the reason in the
// player's words, then the system's own in brackets.
QString connect_failure_text(irc::ConnectError kind, const QString& detail,
                             const irc::ConnectionSettings& settings);

// The game's network over the IRC client: the game's identity on the server (user name,
// real name, CTCP answers), its second nickname, and the client's events handed on.
class IrcClientNetwork : public QObject, public MatchNetwork {
public:
    explicit IrcClientNetwork(irc::IrcClient& client);

    void setListener(Listener* listener) override { listener_ = listener; }
    void connectTo(const QString& host, quint16 port, bool tls, const QString& nick) override;
    Status status() const override;
    void send(const QString& target, const QString& text, Traffic traffic) override;
    QStringList pieces(const QString& target, const QString& text) const override;
    void join(const QString& channel, const QString& key = {}) override;
    void part(const QString& channel) override;
    QString currentNick() const override;
    bool sameName(const QString& a, const QString& b) const override;
    std::optional<QStringList> members(const QString& channel) const override;
    std::optional<QStringList> firstChannelMembers() const override;

private:
    irc::IrcClient& client_;
    Listener* listener_ = nullptr;
};

}  // namespace tq4
