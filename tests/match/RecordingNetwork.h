#pragma once

// Recorders for the game's IRC side: the network as IrcLobby sees it, and the IRC panel of
// the windows. Every call is written as one line of text, in order.

#include <QStringList>
#include <functional>
#include <map>

#include "AnswerBudget.h"
#include "LobbyView.h"
#include "MatchNetwork.h"

namespace tq4::test {

class RecordingNetwork : public MatchNetwork {
public:
    void setListener(Listener* l) override { listener = l; }
    void connectTo(const QString& host, quint16 port, bool tls, const QString& as,
                   bool onlyThisNick = false) override {
        log << QStringLiteral("connect %1 %2 %3 %4%5")
                   .arg(host)
                   .arg(port)
                   .arg(tls)
                   .arg(as, onlyThisNick ? QStringLiteral(" only") : QString());
        state = Status::Connecting;
    }
    Status status() const override { return state; }
    void setLogin(const irc::SaslLogin& l) override { login = l; }
    void send(const QString& target, const QString& text, Traffic traffic) override {
        if (target.isEmpty() || text.isEmpty()) return;
        log << QStringLiteral("send %1 %2").arg(target, text);
        traffics.push_back(traffic);
    }
    QStringList pieces(const QString&, const QString& text) const override {
        // Ten characters a piece: enough to see that the echo follows the pieces.
        QStringList r;
        for (qsizetype i = 0; i < text.size(); i += 10) r << text.mid(i, 10);
        return r;
    }
    // The client's own budget, on the test's clock.
    bool mayAnswer(const QString& who) override {
        if (!answering || !budget.take(who)) return false;
        answered << who;
        return true;
    }
    void join(const QString& channel, const QString& key = {}) override {
        log << (key.isEmpty() ? QStringLiteral("join %1").arg(channel)
                              : QStringLiteral("join %1 %2").arg(channel, key));
    }
    void part(const QString& channel) override { log << QStringLiteral("part %1").arg(channel); }
    void notice(const QString& target, const QString& text) override {
        log << QStringLiteral("notice %1 %2").arg(target, text);
    }
    // MONITOR, where the test says the server offers it.
    bool watchPresence(const QString& who) override {
        if (!monitor) return false;
        log << QStringLiteral("watch %1").arg(who);
        return true;
    }
    void unwatchPresence(const QString& who) override {
        log << QStringLiteral("unwatch %1").arg(who);
    }
    // One address for every member unless the test gives one another: a test about who is
    // who says so.
    QString addressOf(const QString& who) const override {
        const auto it = addresses.find(who.toLower());
        return it != addresses.end() ? it->second : QStringLiteral("tq4@peer.test");
    }
    QString currentNick() const override { return nick; }
    int nickLength() const override { return nickLen; }
    bool sameName(const QString& a, const QString& b) const override {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }
    std::optional<QStringList> members(const QString& channel) const override {
        const auto it = channels.find(channel);
        if (it == channels.end()) return std::nullopt;
        return it->second;
    }
    std::optional<QStringList> firstChannelMembers() const override {
        if (channels.empty()) return std::nullopt;
        return channels.begin()->second;
    }

    // What the server would deliver.
    void privateFrom(const QString& from, const QString& text) {
        listener->privateMessage(from, text);
    }
    void channelFrom(const QString& from, const QString& channel, const QString& text) {
        listener->channelMessage(from, channel, text);
    }

    Listener* listener = nullptr;
    QStringList log;
    std::vector<Traffic> traffics;  // of each send, in order
    bool answering = true;          // false: mayAnswer() refuses everyone
    qint64 now = 0;                 // the budget's clock
    irc::AnswerBudget budget{irc::AnswerBudget::kWindowMs, irc::AnswerBudget::kMaxSenders,
                             [this] { return now; }};
    QStringList answered;  // to whom mayAnswer() said yes, in order
    QString nick = QStringLiteral("Anna");
    Status state = Status::Ready;
    irc::SaslLogin login;
    int nickLen = 0;
    bool monitor = false;
    std::map<QString, QStringList> channels;
    std::map<QString, QString> addresses;  // by lower-case nickname
};

class RecordingLobby : public LobbyView {
public:
    QString nickname() const override { return nick; }
    void setConnectEnabled(bool enabled) override { connectEnabled = enabled; }
    void setStatus(const QString& text) override { status = text; }
    void setMembers(const QStringList& m) override { members = m; }
    QString selectedMember() const override { return selected; }
    void clearMainLog() override { mainLog.clear(); }
    void appendMainLog(const QString& line) override { mainLog << line; }
    void appendChatWindowLog(const QString& line) override { chatLog << line; }
    void showMenuOverBoard() override { log << QStringLiteral("showMenuOverBoard"); }

    QString nick = QStringLiteral("Anna");
    QString selected;
    bool connectEnabled = true;
    QString status;
    QStringList members, mainLog, chatLog, log;
};

}  // namespace tq4::test
