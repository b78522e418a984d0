#include "IrcClientNetwork.h"

#include "IrcClient.h"
#include "IrcLobby.h"
#include "StsPolicies.h"
#include "TrustedCertificates.h"
#include "interfaces.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

namespace tq4 {

namespace {

// The texts of a failed or lost connection, under the translations' context
// "tq4::IrcClientNetwork".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tq4::IrcClientNetwork)
};

QString withDetail(const QString& reason, const QString& detail) {
    return detail.isEmpty() ? reason : reason + QStringLiteral(" (") + detail + QStringLiteral(")");
}

// What became of one refused nickname, in the player's words.
QString refusedNickname(const irc::NicknameRefusal& r, int nickLength) {
    const bool cut = !r.named.isEmpty() && r.named.size() < r.sent.size();
    switch (r.code) {
        case 433:
            //: %1 the nickname sent, %2 what the server made of it
            return cut ? Texts::tr("%1, accorciato dal server a %2, è già in uso")
                             .arg(r.sent, r.named)
                       : Texts::tr("%1 è già in uso").arg(r.sent);
        case 432:
            if (nickLength > 0 && r.sent.size() > nickLength)
                //: %1 the nickname, %n the server's longest
                return Texts::tr("%1 è troppo lungo (al massimo %n caratteri)", nullptr, nickLength)
                    .arg(r.sent);
            if (nickLength <= 0 && r.sent.size() > irc::IrcClient::kRfc1459NickLength)
                return Texts::tr("%1 non è accettato, forse perché troppo lungo").arg(r.sent);
            return Texts::tr("%1 non è accettato").arg(r.sent);
        default:
            return Texts::tr("%1 è rifiutato").arg(r.sent);
    }
}

// The nicknames refused, one after the other. Every one taken, none cut: the words of old.
QString refusedNicknames(const QList<irc::NicknameRefusal>& nicknames, int nickLength) {
    const bool allTaken = std::all_of(nicknames.cbegin(), nicknames.cend(), [](const auto& r) {
        return r.code == 433 && (r.named.isEmpty() || r.named.size() >= r.sent.size());
    });
    if (allTaken && nicknames.size() > 1)
        return Texts::tr("il nick è già in uso, e anche il secondo");
    QStringList parts;
    for (const irc::NicknameRefusal& r : nicknames) parts << refusedNickname(r, nickLength);
    //: %1 what became of each nickname ("Anna è già in uso"), one after the other, each
    //: followed by "; " but the last
    return Texts::tr("il server non accetta i nick provati: %1")
        .arg(parts.join(QStringLiteral("; ")));
}

// "host:port", with an IPv6 address in brackets.
QString serverText(const irc::ConnectionSettings& settings) {
    const QString host = settings.host.contains(u':') ? u'[' + settings.host + u']' : settings.host;
    return host + u':' + QString::number(settings.port);
}

// The certificate's errors in the system's words, each once.
QString reasonsText(const irc::RejectedCertificate& rejected) {
    QStringList reasons;
    for (const QSslError& e : rejected.errors)
        if (!reasons.contains(e.errorString())) reasons.append(e.errorString());
    return reasons.join(QStringLiteral("; "));
}

}  // namespace

QString certificateFailureText(const irc::ConnectionSettings& settings,
                               const irc::RejectedCertificate& rejected) {
    //: %1 the server and its port, %2 why its certificate failed (the system's words), %3 the
    //: certificate's SHA-256 fingerprint
    return Texts::tr(
               "connessione cifrata non riuscita: il certificato di %1 non è verificato "
               "(%2); impronta SHA-256 %3")
        .arg(serverText(settings), reasonsText(rejected),
             TrustedCertificates::fingerprint(rejected.sha256));
}

QString caSourceFailureText(const irc::CaSourceFailure& failure) {
    const bool folder = failure.source.kind == irc::CaSource::Kind::Folder;
    const bool unreadable = failure.problem == irc::CaSource::Problem::Unreadable;
    QString text;
    if (folder)
        //: %1 a folder, %2 where it was named (SSL_CERT_DIR)
        text = unreadable ? Texts::tr("la cartella dei certificati %1 (%2) non si può leggere")
                          : Texts::tr(
                                "la cartella dei certificati %1 (%2) non contiene nessun "
                                "certificato");
    else
        //: %1 a file, %2 where it was named (SSL_CERT_FILE, or caFile in the settings file)
        text = unreadable ? Texts::tr("il file dei certificati %1 (%2) non si può leggere")
                          : Texts::tr(
                                "il file dei certificati %1 (%2) non contiene nessun "
                                "certificato");
    return text.arg(failure.source.path, failure.source.origin);
}

QString certificateQuestionText(const irc::ConnectionSettings& settings,
                                const irc::RejectedCertificate& rejected,
                                const std::optional<QByteArray>& previous) {
    const QString server = serverText(settings);
    const QString fingerprint = TrustedCertificates::fingerprint(rejected.sha256);
    if (previous)
        //: A box. %1 the server and its port, %2 why its certificate failed (the system's
        //: words), %3 the new certificate's SHA-256 fingerprint, %4 the one trusted before
        return Texts::tr(
                   "Attenzione: il certificato del server %1 è cambiato da quando ti sei "
                   "fidato di quello di prima, e non è verificato: %2.\n\n"
                   "Impronta SHA-256 del nuovo certificato:\n%3\n"
                   "(quella di prima: %4)\n\n"
                   "Ti fidi del nuovo certificato? Rispondi sì solo se sai perché è "
                   "cambiato: il gioco lo accetterà per %1 al posto di quello di prima.")
            .arg(server, reasonsText(rejected), fingerprint,
                 TrustedCertificates::fingerprint(*previous));
    //: A box. %1 the server and its port, %2 why its certificate failed (the system's words),
    //: %3 the certificate's SHA-256 fingerprint
    return Texts::tr(
               "Il certificato del server %1 non è verificato: %2.\n\n"
               "Impronta SHA-256:\n%3\n\n"
               "Ti fidi di questo certificato? Se rispondi sì, il gioco lo accetterà da ora "
               "in poi per %1, e solo per questo server.")
        .arg(server, reasonsText(rejected), fingerprint);
}

QString loginFailureText(irc::ConnectError kind, const QString& detail,
                         const irc::ConnectionSettings& settings, int loginRefusal) {
    const irc::SaslLogin& login = settings.login;
    const QString account = login.account;
    if (kind == irc::ConnectError::LoginRefused) {
        QString reason;
        switch (loginRefusal) {
            case 902:
                //: %1 the account
                reason = Texts::tr("l'account %1 non può usare questo nick").arg(account);
                break;
            case 905:
                reason = Texts::tr("il nome dell'account o la password sono troppo lunghi");
                break;
            case 906:
            case 907:
                reason = Texts::tr("il server ha interrotto l'accesso all'account");
                break;
            default:
                reason = login.method == irc::SaslLogin::Method::External
                             //: %1 the account
                             ? Texts::tr("il server non accetta il certificato per l'account %1")
                                   .arg(account)
                             //: %1 the account
                             : Texts::tr(
                                   "accesso all'account %1 non riuscito: nome o password "
                                   "sbagliati, o account bloccato")
                                   .arg(account);
                break;
        }
        return withDetail(reason, detail);
    }
    const bool external = login.method == irc::SaslLogin::Method::External;
    if (external && !settings.tls)
        return Texts::tr(
            "l'accesso con il certificato (SASL EXTERNAL) chiede una connessione cifrata (TLS)");
    // The client names the file it could not read.
    if (external && !detail.isEmpty() &&
        (detail == login.certificateFile || detail == login.keyFile))
        //: %1 a file
        return Texts::tr("il certificato o la chiave %1 non si possono leggere").arg(detail);
    if (!detail.isEmpty())
        //: %1 the methods the server offers (PLAIN,EXTERNAL)
        return Texts::tr("il server non offre questo modo di accedere all'account (offre: %1)")
            .arg(detail);
    return Texts::tr("il server non permette di accedere a un account (SASL)");
}

QString connectFailureText(irc::ConnectError kind, const QString& detail,
                           const irc::ConnectionSettings& settings, int refusal, int nickLength,
                           const QList<irc::NicknameRefusal>& nicknames, int loginRefusal) {
    using E = irc::ConnectError;
    QString reason;
    switch (kind) {
        case E::HostNotFound:
            reason = Texts::tr("server sconosciuto");
            break;
        case E::Refused:
            reason = Texts::tr("connessione rifiutata");
            break;
        case E::TimedOut:
            // Without the system's words it was the client's own time limit that ran out.
            if (detail.isEmpty())
                //: %1 the server, %2 its port, %3 the seconds waited
                return Texts::tr("nessuna risposta da %1:%2 entro %3 s")
                    .arg(settings.host)
                    .arg(settings.port)
                    .arg(settings.connectTimeoutMs / 1000.0);
            reason = Texts::tr("nessuna risposta");
            break;
        case E::NetworkUnreachable:
            reason = Texts::tr("rete non raggiungibile");
            break;
        case E::TlsUnavailable:
            return Texts::tr("connessione cifrata (TLS) non disponibile su questo sistema");
        case E::Tls:
            reason = Texts::tr("connessione cifrata non riuscita");
            break;
        case E::CaSource:
            reason = Texts::tr("i certificati delle autorità non si possono leggere");
            break;
        case E::TlsNotSpoken:
            reason = Texts::tr(
                "connessione cifrata non riuscita: il server non risponde in TLS su questa "
                "porta; per una connessione in chiaro, avvia il gioco con --no-tls");
            break;
        case E::Network:
            reason = Texts::tr("errore di rete");
            break;
        case E::ServerClosed:
            reason = refusal == 465 ? Texts::tr("sei bandito da questo server")
                                    : Texts::tr("il server ha chiuso la connessione");
            break;
        case E::LoginRefused:
        case E::LoginUnavailable:
            return loginFailureText(kind, detail, settings, loginRefusal);
        case E::NicknameRefused:
            if (!nicknames.isEmpty())
                reason = refusedNicknames(nicknames, nickLength);
            else if (refusal == 433)
                reason = Texts::tr("il nick è già in uso, e anche il secondo");
            else if (nickLength > 0)
                reason = Texts::tr(
                    "il server non accetta il nick, che può avere al massimo %n caratteri", nullptr,
                    nickLength);
            else
                reason = Texts::tr("il server non accetta il nick");
            break;
    }
    return withDetail(reason, detail);
}

QString connectionLostText(irc::LossReason reason, const QString& detail) {
    switch (reason) {
        case irc::LossReason::ServerClosed:
            return withDetail(Texts::tr("il server ha chiuso la connessione"), detail);
        case irc::LossReason::Broken:
            return withDetail(Texts::tr("la connessione si è interrotta"), detail);
        case irc::LossReason::NoPong:
            return Texts::tr("il server non risponde più");
    }
    return withDetail(Texts::tr("connessione chiusa"), detail);
}

IrcClientNetwork::IrcClientNetwork(irc::IrcClient& client) : client_(client) {
    using C = irc::IrcClient;
    // A listener may be set after construction, or changed: each event looks it up.
    auto to = [this](auto call) {
        return [this, call](const auto&... args) {
            if (listener_ != nullptr) call(*listener_, args...);
        };
    };
    connect(&client_, &C::ready, this, to([](Listener& l) { l.networkReady(); }));
    connect(&client_, &C::joined, this,
            to([](Listener& l, const QString& ch) { l.joinedChannel(ch); }));
    connect(&client_, &C::joinedBy, this,
            to([](Listener& l, const QString& n, const QString& ch) { l.memberJoined(n, ch); }));
    connect(&client_, &C::parted, this,
            to([](Listener& l, const QString& n, const QString& ch) { l.memberParted(n, ch); }));
    connect(&client_, &C::quit, this,
            to([](Listener& l, const QString& n, const QString& r) { l.memberQuit(n, r); }));
    connect(&client_, &C::nickChanged, this,
            to([](Listener& l, const QString& o, const QString& n) { l.nickChanged(o, n); }));
    connect(&client_, &C::channelMessage, this,
            to([](Listener& l, const QString& n, const QString& ch, const QString& t) {
                l.channelMessage(n, ch, t);
            }));
    connect(&client_, &C::privateMessage, this,
            to([](Listener& l, const QString& n, const QString& t) { l.privateMessage(n, t); }));
    connect(&client_, &C::disconnected, this, to([](Listener& l) { l.disconnected(); }));
    connect(&client_, &C::watchedOnline, this,
            to([](Listener& l, const QString& n, const QString&) { l.memberOnline(n); }));
    connect(&client_, &C::memberLookedUp, this,
            to([](Listener& l, const QString& n, const QString&) { l.memberLookedUp(n); }));
    connect(&client_, &C::connectFailed, this, &IrcClientNetwork::connectFailed);
    connect(&client_, &C::userNotice, this, &IrcClientNetwork::userNotice);
    connect(&client_, &C::stsUpgrade, this, [this](quint16) { stsRequired_ = true; });
    connect(&client_, &C::stsPolicy, this,
            [this](const QString& host, quint16 port, qint64 duration) {
                if (stsPolicies_ != nullptr) stsPolicies_->remember(host, port, duration);
            });
    connect(&client_, &C::connectionLost, this,
            to([](Listener& l, irc::LossReason reason, const QString& detail) {
                l.connectionLost(connectionLostText(reason, detail));
            }));
    // A refusal during the registration words the failure that follows it; afterwards each
    // one is the listener's.
    connect(&client_, &C::refused, this,
            [this](int code, const QStringList& params, const QString& text) {
                if (client_.status() != irc::IrcClient::Status::Ready) {
                    if (code != 0) registrationRefusal_ = code;
                    return;
                }
                if (listener_ != nullptr) listener_->refused(code, params, text);
            });
    // ircd-hybrid (and the ratbox family) drop a private message to a user who receives
    // too many and tell the sender only: "*** Message to Anna throttled due to flooding".
    connect(&client_, &C::serverNotice, this, [this](const QString&, const QString& text) {
        static const QRegularExpression throttle(
            QStringLiteral(R"(^\W*Message to (\S+) throttled)"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = throttle.match(text);
        if (m.hasMatch() && listener_ != nullptr) listener_->throttled(m.captured(1), text);
    });
}

void IrcClientNetwork::connectTo(const QString& host, quint16 port, bool tls, const QString& nick,
                                 bool onlyThisNick) {
    irc::ConnectionSettings cfg = client_.settings();
    // A host whose sts policy holds is reached over TLS on the policy's port, whatever was
    // asked.
    stsRequired_ = false;
    if (!tls && stsPolicies_ != nullptr) {
        if (const std::optional<quint16> tlsPort = stsPolicies_->tlsPortFor(host)) {
            qCInfo(irc::lcIrc) << "sts policy of" << host << ": TLS on port" << *tlsPort;
            tls = true;
            port = *tlsPort;
            stsRequired_ = true;
        }
    }
    cfg.host = host;
    cfg.port = port;
    cfg.tls = tls;
    cfg.nick = nick;
    // The client's own second choice is the nickname and "_2", with the nickname cut so that
    // "_2" stays when the server's limit is short; a second choice given in full would be
    // cut at its end, to the first one. One the player set is his. A held match falls back
    // to none: its player must be found again under the same name.
    cfg.altNick = onlyThisNick ? nick : secondNick_ == nick ? QString() : secondNick_;
    cfg.caSources.clear();
    if (!caFile_.isEmpty())
        cfg.caSources.append({irc::CaSource::Kind::File, caFile_, QStringLiteral("caFile")});
    cfg.acceptedCertificates.clear();
    if (trusted_ != nullptr && tls) {
        if (const std::optional<QByteArray> digest = trusted_->trustedFor(host, port))
            cfg.acceptedCertificates.append(*digest);
    }
    cfg.login = login_;
    cfg.userName = QStringLiteral("tq4");
    cfg.realName = QStringLiteral("Tarvo Quinzo 4 player");
    cfg.versionReply = QStringLiteral("1");
    cfg.clientInfoReply = QStringLiteral("Tarvo Quinzo 4 player - four in a row over IRC");
    registrationRefusal_ = 0;
    toldNickRegistered_ = false;
    openQuestion_ = 0;  // a new attempt: the answer to an open question changes nothing
    client_.connectToServer(cfg);
}

void IrcClientNetwork::connectFailed(irc::ConnectError kind, const QString& detail) {
    if (kind == irc::ConnectError::Tls && client_.rejectedCertificate() && !stsRequired_ &&
        askAboutCertificate())
        return;
    if (listener_ == nullptr) return;
    QString text;
    if (kind == irc::ConnectError::Tls && client_.rejectedCertificate())
        text = certificateFailureText(client_.settings(), *client_.rejectedCertificate());
    else if (kind == irc::ConnectError::CaSource && client_.caFailure())
        text = caSourceFailureText(*client_.caFailure());
    else
        text = connectFailureText(kind, detail, client_.settings(), registrationRefusal_,
                                  client_.nickLength(), client_.nicknameRefusals(),
                                  client_.loginRefusal());
    if (kind == irc::ConnectError::LoginRefused) {
        const int refusal = client_.loginRefusal();
        listener_->loginFailed(text, refusal == 902 || refusal == 906 || refusal == 907
                                         ? LoginFailure::Refused
                                         : LoginFailure::Credentials);
        return;
    }
    if (kind == irc::ConnectError::LoginUnavailable) {
        listener_->loginFailed(text, LoginFailure::Unavailable);
        return;
    }
    listener_->connectFailed(text);
}

bool IrcClientNetwork::askAboutCertificate() {
    if (trusted_ == nullptr || dialogs_ == nullptr) return false;
    const irc::ConnectionSettings attempt = client_.settings();
    const irc::RejectedCertificate rejected = *client_.rejectedCertificate();
    const std::optional<QByteArray> previous = trusted_->trustedFor(attempt.host, attempt.port);
    // Trusted already and refused all the same (an error outside its chain): asking again
    // would go round in a circle.
    if (previous == rejected.sha256) return false;
    const quint64 question = ++questions_;
    openQuestion_ = question;
    const QPointer<IrcClientNetwork> self(this);
    dialogs_->ask(certificateQuestionText(attempt, rejected, previous).toStdString(),
                  [self, question, attempt, rejected](bool yes) {
                      if (self.isNull() || self->openQuestion_ != question) return;
                      self->openQuestion_ = 0;
                      if (!yes) {
                          if (self->listener_ != nullptr)
                              //: %1 the server and its port
                              self->listener_->connectFailed(
                                  Texts::tr("certificato del server %1 non accettato")
                                      .arg(serverText(attempt)));
                          return;
                      }
                      self->trusted_->trust(attempt.host, attempt.port, rejected.sha256);
                      // The same attempt again, with that certificate and no other accepted.
                      irc::ConnectionSettings again = attempt;
                      again.acceptedCertificates = {rejected.sha256};
                      self->registrationRefusal_ = 0;
                      self->client_.connectToServer(again);
                  });
    return true;
}

void IrcClientNetwork::userNotice(const QString& nick, const QString& text) {
    if (listener_ == nullptr || toldNickRegistered_ || !client_.sameName(nick, u"NickServ")) return;
    // Anope: "This nick is owned by someone else"; Atheme: "This nickname is registered";
    // both add how to IDENTIFY.
    static const QRegularExpression registered(
        QStringLiteral(R"(\bis registered\b|\bowned by someone else\b)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!registered.match(text).hasMatch()) return;
    toldNickRegistered_ = true;
    const QString nickInUse = client_.currentNick();
    const irc::SaslLogin& login = client_.settings().login;
    if (login.wanted() && !client_.account().isEmpty())
        //: %1 the nickname in use, %2 the account this program is logged in to
        listener_->nickRegistered(
            nickInUse, true,
            Texts::tr("Il nick %1 è registrato a un altro account, non al tuo (%2): scegli un "
                      "altro nick.")
                .arg(nickInUse, client_.account()));
    else
        //: %1 the nickname in use
        listener_->nickRegistered(
            nickInUse, false,
            Texts::tr("Il nick %1 è registrato: se è tuo, accedi al suo account (nome e "
                      "password nella connessione); altrimenti scegli un altro nick.")
                .arg(nickInUse));
}

MatchNetwork::Status IrcClientNetwork::status() const {
    // The attempt goes on while the player is asked about the server's certificate.
    if (openQuestion_ != 0) return Status::Connecting;
    switch (client_.status()) {
        case irc::IrcClient::Status::Disconnected:
            return Status::Disconnected;
        case irc::IrcClient::Status::Connecting:
        case irc::IrcClient::Status::Registering:
            return Status::Connecting;
        case irc::IrcClient::Status::Ready:
            return Status::Ready;
    }
    return Status::Disconnected;
}

void IrcClientNetwork::send(const QString& target, const QString& text, Traffic traffic) {
    if (target.isEmpty()) return;
    // Only moves skip the pacing: a flood of answers must never make the server hold them.
    const irc::Priority priority = traffic == Traffic::Game     ? irc::Priority::Immediate
                                   : traffic == Traffic::Answer ? irc::Priority::Automatic
                                                                : irc::Priority::Normal;
    client_.sendMessage(target, text, priority);
}

QStringList IrcClientNetwork::pieces(const QString& target, const QString& text) const {
    return irc::IrcClient::splitMessage(target, text);
}

static_assert(IrcLobby::kAnswerWindowMs == irc::AnswerBudget::kWindowMs,
              "the match's answers and the client's share one window");

bool IrcClientNetwork::mayAnswer(const QString& nick) {
    return client_.mayAnswer(nick);
}

void IrcClientNetwork::notice(const QString& nick, const QString& text) {
    if (nick.isEmpty() || text.isEmpty()) return;
    client_.sendLine("NOTICE", {nick}, text, irc::Priority::Automatic);
}

void IrcClientNetwork::join(const QString& channel, const QString& key) {
    client_.join(channel, key);
}

void IrcClientNetwork::part(const QString& channel) {
    client_.part(channel);
}

QString IrcClientNetwork::currentNick() const {
    return client_.currentNick();
}

int IrcClientNetwork::nickLength() const {
    return client_.nickLength();
}

QString IrcClientNetwork::addressOf(const QString& nick) const {
    // Logged in to an account, this program knows the others by theirs as well: after a
    // split or a change of nickname only the same account is the same member, whatever
    // user@host a stranger on his nickname shares with him.
    QString address = client_.addressOf(nick);
    if (address.isEmpty() || client_.account().isEmpty()) return address;
    const QString account = client_.accountOf(nick);
    return account.isEmpty() ? address : address + u' ' + account;
}

QString IrcClientNetwork::accountOf(const QString& nick) const {
    return client_.accountOf(nick);
}

bool IrcClientNetwork::isAway(const QString& nick) const {
    return client_.isAway(nick);
}

bool IrcClientNetwork::watchPresence(const QString& nick) {
    return client_.watch(nick);
}

void IrcClientNetwork::unwatchPresence(const QString& nick) {
    client_.unwatch(nick);
}

bool IrcClientNetwork::lookUpMember(const QString& nick) {
    // Where he is, when nothing told it (a presence reply names him alone); his account only
    // for an identity that holds accounts (see addressOf()), and only where the server has
    // not told it.
    if (!client_.addressOf(nick).isEmpty() &&
        (client_.account().isEmpty() || client_.accountKnown(nick)))
        return false;
    return client_.lookUpMember(nick);
}

bool IrcClientNetwork::sameName(const QString& a, const QString& b) const {
    return client_.sameName(a, b);
}

std::optional<QStringList> IrcClientNetwork::members(const QString& channel) const {
    const irc::IrcChannel* record = client_.channel(channel);
    if (record == nullptr) return std::nullopt;
    return record->members();
}

std::optional<QStringList> IrcClientNetwork::firstChannelMembers() const {
    return client_.firstChannelMembers();
}

}  // namespace tq4
