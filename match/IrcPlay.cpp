#include "IrcPlay.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QTime>
#include <utility>
#include <variant>

Q_LOGGING_CATEGORY(lcMatch, "tarvoquinzo4.match")

namespace tq4 {

namespace {

constexpr int kFirstRoundMs = 2000;
constexpr int kRoundMs = 15000;
constexpr int kMaxChannelNumber = 99999;

using Traffic = MatchNetwork::Traffic;

QString longFormatWithoutZone() {
    QString f = QLocale::system().timeFormat(QLocale::LongFormat);
    f.remove(QLatin1Char('t'));
    return f.trimmed();
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void IrcSender::send(const std::string& recipient, const std::string& text) {
    network_.send(QString::fromStdString(recipient), QString::fromStdString(text),
                  Traffic::Game);
}

IrcPlay::IrcPlay(Game& game, MatchNetwork& network, LobbyView& view, QTimer& timer,
                 RandomSource& random, IrcSettings settings, QObject* parent)
    : QObject(parent),
      timeFormat(longFormatWithoutZone()),
      game_(game),
      network_(network),
      view_(view),
      timer_(timer),
      random_(random),
      settings_(std::move(settings)) {
    network_.setListener(this);
    game_.chiama_spettatori = [this] { chiama_spettatori(); };
    timer_.setInterval(kFirstRoundMs);
    connect(&timer_, &QTimer::timeout, this, &IrcPlay::Timer1Timer);
}

IrcPlay::~IrcPlay() {
    network_.setListener(nullptr);
    game_.chiama_spettatori = nullptr;
}

// --- Network events, queued ----------------------------------------------------------------

void IrcPlay::networkReady() {
    game_.events.post([this] { IdIRC1System(); });
}
void IrcPlay::joinedChannel(const QString& channel) {
    game_.events.post([this, channel] { IdIRC1Joined(channel); });
}
void IrcPlay::memberJoined(const QString& nick, const QString& channel) {
    game_.events.post([this, nick, channel] { IdIRC1Join(nick, channel); });
}
void IrcPlay::memberParted(const QString& nick, const QString& channel) {
    game_.events.post([this, nick, channel] { IdIRC1Part(nick, channel); });
}
void IrcPlay::memberQuit(const QString& nick) {
    game_.events.post([this, nick] { IdIRC1Quit(nick); });
}
void IrcPlay::nickChanged(const QString&, const QString&) {
    // A renamed opponent is not followed: his later words come from a stranger.
}
void IrcPlay::channelMessage(const QString& nick, const QString& channel, const QString& text) {
    game_.events.post([this, nick, channel, text] { IdIRC1Message(nick, channel, text); });
}
void IrcPlay::privateMessage(const QString& nick, const QString& text) {
    game_.events.post([this, nick, text] { IdIRC1Message(nick, QString(), text); });
}
void IrcPlay::disconnected() {
    game_.events.post([this] { IdIRC1Disconnected(); });
}
void IrcPlay::connectFailed(const QString& reason) {
    game_.events.post([this, reason] { IdIRC1ConnectFailed(reason); });
}

QString IrcPlay::ora() const {
    return QStringLiteral("--::") + QTime::currentTime().toString(timeFormat) +
           QStringLiteral("::--");
}

void IrcPlay::appendToLog(const QString& text) {
    view_.appendMainLog(ora() + text);
    view_.appendChatWindowLog(ora() + text);
}

void IrcPlay::send(const QString& recipient, const match::Message& message,
                    Traffic traffic) {
    network_.send(recipient, match::encode(message), traffic);
}

void IrcPlay::leaveChannel(const QString& channel) {
    if (!channel.isEmpty()) network_.part(channel);
}

// --- Connection and lobby ----------------------------------------------------------------

void IrcPlay::Button7Click() {
    const QString nick = view_.nickname();
    if (!isValidNick(nick)) {
        game_.dialogs.message(
            "Nick non valido: usa da 1 a 30 caratteri, senza spazi né , * ? ! @, "
            "e non iniziare con $ : # & o con una cifra");
        return;
    }
    view_.setConnectEnabled(false);
    view_.setStatus(QString::fromLatin1(kStatusConnecting));
    network_.connectTo(settings_.host, settings_.port, settings_.tls, nick);
    game_.nomeavversario.clear();
}

void IrcPlay::IdIRC1ConnectFailed(const QString& reason) {
    view_.setConnectEnabled(true);
    view_.setStatus(QString::fromLatin1(kStatusNotConnected));
    game_.dialogs.message(s(QStringLiteral("Connessione non riuscita: ") + reason));
}

void IrcPlay::IdIRC1System() {
    view_.clearMainLog();
    view_.setStatus(QString::fromLatin1(kStatusConnected));
    appendToLog(QStringLiteral("connesso a IRC"));
    network_.join(QString::fromLatin1(kLobbyChannel), settings_.lobbyKey);
    if (!timer_.isActive()) timer_.start();
}

QStringList IrcPlay::membersOf(const QString& channel) const {
    return network_.members(channel).value_or(QStringList());
}

void IrcPlay::IdIRC1Joined(const QString& channel) {
    // The record is still empty: the list is emptied now, and a join asked before is void.
    membersToShow_.reset();
    view_.setMembers(membersOf(channel));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::IdIRC1Join(const QString& nick, const QString& channel) {
    refreshMembersSoon(channel);
    appendToLog(nick + QStringLiteral(" è entrato"));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::opponentGone() {
    game_.dialogs.message("L'avversario ha abbandonato la partita");
    game_.nomeavversario.clear();
    view_.Action1Execute();
}

void IrcPlay::IdIRC1Part(const QString& nick, const QString&) {
    if (!game_.nomeavversario.empty() && s(nick) == game_.nomeavversario) opponentGone();
    appendToLog(nick + QStringLiteral(" ha lasciato il canale"));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::IdIRC1Quit(const QString& nick) {
    if (!game_.nomeavversario.empty() && s(nick) == game_.nomeavversario) opponentGone();
    appendToLog(nick + QStringLiteral(" si è disconesso"));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::IdIRC1Disconnected() {
    view_.setConnectEnabled(true);
    view_.setStatus(QString::fromLatin1(kStatusNotConnected));
}

// A burst of joins in a big lobby would copy the member list once for each of them: the
// copy is made once, after the burst, from the channel the last join named.
void IrcPlay::refreshMembersSoon(const QString& channel) {
    const bool scheduled = membersToShow_.has_value();
    membersToShow_ = channel;
    if (scheduled) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!membersToShow_) return;
            const QString toShow = *std::exchange(membersToShow_, std::nullopt);
            view_.setMembers(membersOf(toShow));
        },
        Qt::QueuedConnection);
}

void IrcPlay::Timer1Timer() {
    const auto members = network_.firstChannelMembers();
    if (!members) return;
    // The lobby's list, now, replaces what a join asked for before.
    membersToShow_.reset();
    view_.setMembers(*members);
    timer_.setInterval(kRoundMs);
}

// --- Lobby chat --------------------------------------------------------------------------

bool IrcPlay::Edit2KeyPress(const QString& text) {
    if (network_.status() != MatchNetwork::Status::Ready) return false;
    const QString lobby = QString::fromLatin1(kLobbyChannel);
    // A long text goes out in pieces that a server relays whole; the echo shows the same.
    const QStringList pieces = network_.pieces(lobby, text);
    for (const QString& piece : pieces) {
        network_.send(lobby, piece, Traffic::Chat);
        appendToLog(QStringLiteral(" <") + network_.currentNick() + QStringLiteral(">") +
                             piece);
    }
    return true;
}

// --- Match protocol ----------------------------------------------------------------------

void IrcPlay::Button8Click() {
    const QString chosen = view_.selectedMember();
    if (chosen.isEmpty()) {
        game_.dialogs.message("Prima seleziona una persona da sfidare");
        return;
    }
    send(chosen, match::Challenge{}, Traffic::Game);
    game_.nomeavversario = s(chosen);
    channelExpectedFrom_.clear();
    const int first = random_.below(kMaxChannelNumber);
    const int number = random_.below(kMaxChannelNumber);
    game_.canalepartita =
        std::string(kGameChannelPrefix) + std::to_string(first) + std::to_string(number);
    network_.join(QString::fromStdString(game_.canalepartita));
    clearWaitingList();
    game_.modospettatore = false;
    game_.partitainiziata = true;
}

void IrcPlay::Button9Click() {
    send(QString::fromStdString(game_.nomeavversario), match::Refuse{}, Traffic::Game);
    leaveChannel(QString::fromStdString(game_.canalepartita));
    game_.nomeavversario.clear();
}

void IrcPlay::Button13Click() {
    const QString chosen = view_.selectedMember();
    if (chosen.isEmpty()) return;
    send(chosen, match::WatchRequest{}, Traffic::Game);
    watchAskedOf_.insert(chosen);
    game_.attesa = true;
    game_.modospettatore = true;
}

bool IrcPlay::spettatore_presente(const QString& nick) const {
    for (int i = 0; i < game_.nspettatori; ++i)
        if (game_.spettatori[i] == s(nick)) return true;
    return false;
}

void IrcPlay::chiama_spettatori() {
    const match::GameChannel channel{QString::fromStdString(game_.canalepartita)};
    for (int i = 0; i < game_.nspettatori; ++i)
        send(QString::fromStdString(game_.spettatori[i]), channel, Traffic::Answer);
}

void IrcPlay::IdIRC1Message(const QString& nick, const QString& channel, const QString& text) {
    if (channel == QLatin1String(kLobbyChannel)) {
        appendToLog(QStringLiteral(" <") + nick + QStringLiteral(">") + text);
    } else if (!channel.isEmpty()) {
        if (s(channel) == game_.canalepartita && game_.modospettatore)
            moveSeen(nick, text);
    } else {
        privateMessageReceived(nick, text);
    }
}

bool IrcPlay::fromOpponent(const QString& senderNick) const {
    return !game_.nomeavversario.empty() && s(senderNick) == game_.nomeavversario;
}

bool IrcPlay::maySendChannel(const QString& senderNick) const {
    return senderNick == channelExpectedFrom_ || watchAskedOf_.contains(senderNick);
}

void IrcPlay::privateMessageReceived(const QString& senderNick, const QString& text) {
    // The member list holds this program's own nickname: what it sends itself comes back.
    if (senderNick == network_.currentNick()) return;
    const std::optional<match::Message> message = match::decode(text, senderNick);
    if (!message) {
        if (fromOpponent(senderNick))
            qCInfo(lcMatch) << "move ignored from the opponent:" << text.left(40);
        return;
    }
    std::visit(Overloaded{
                   [&](const match::Challenge&) { on_challenge(senderNick); },
                   [&](const match::Accept&) { on_accept(senderNick); },
                   [&](const match::Refuse&) { on_refuse(senderNick); },
                   [&](const match::Leave&) { on_leave(senderNick); },
                   [&](const match::WatchRequest&) { on_watch_request(senderNick); },
                   [&](const match::AlreadyStarted&) { on_already_started(senderNick); },
                   [&](const match::GameChannel& g) { on_game_channel(senderNick, g.name); },
                   [&](const match::Move& m) { moveReceived(senderNick, m.column); },
               },
               *message);
}

// "Sfida", from anyone: answered "No" at once while this program has an opponent, else the
// player is asked.
void IrcPlay::on_challenge(const QString& senderNick) {
    if (!game_.nomeavversario.empty()) {
        send(senderNick, match::Refuse{}, Traffic::Answer);
        return;
    }
    if (!game_.dialogs.ask(s(senderNick + " vuole sfidarti a brelo 4, accetti la sfida ?"))) {
        send(senderNick, match::Refuse{}, Traffic::Game);
        return;
    }
    game_.nomeavversario = s(senderNick);
    channelExpectedFrom_ = senderNick;
    send(senderNick, match::Accept{}, Traffic::Game);
    game_.partitainiziata = false;
    clearWaitingList();
    game_.modospettatore = false;
    view_.IniziaGioco();
    game_.attesa = true;
    game_.showTurn();
}

// "Si", from the challenged member only: the match begins with this side's move.
void IrcPlay::on_accept(const QString& senderNick) {
    if (!fromOpponent(senderNick)) return;
    game_.dialogs.message("L'avversario ha accettato la sfida");
    send(senderNick, match::GameChannel{QString::fromStdString(game_.canalepartita)},
          Traffic::Game);
    game_.partitainiziata = false;
    view_.IniziaGioco();
    chiama_spettatori();
    game_.attesa = false;
    game_.showTurn();
}

// "No", from the opponent only: a refused challenge, or an abandoned match.
void IrcPlay::on_refuse(const QString& senderNick) {
    if (!fromOpponent(senderNick)) return;
    leaveChannel(QString::fromStdString(game_.canalepartita));
    game_.dialogs.message("L'avversario ha rifiutato la sfida");
    game_.nomeavversario.clear();
}

// "Esco", from the opponent only: he closed his program.
void IrcPlay::on_leave(const QString& senderNick) {
    if (!fromOpponent(senderNick)) return;
    game_.dialogs.message("L'avversario ha abbandonato la partita");
    leaveChannel(QString::fromStdString(game_.canalepartita));
    game_.nomeavversario.clear();
    view_.Action1Execute();
}

// "Spettatore", from anyone but the opponent: admitted now before the first move, else
// told "Iniziata" and put on the waiting list (once, while there is room).
void IrcPlay::on_watch_request(const QString& senderNick) {
    if (fromOpponent(senderNick)) return;
    if (!game_.partitainiziata) {
        game_.dialogs.message(s(senderNick + " partecipa alla partita come spettatore"));
        // The last game channel played or watched; nothing goes out while there is none.
        send(senderNick, match::GameChannel{QString::fromStdString(game_.canalepartita)},
              Traffic::Answer);
        return;
    }
    send(senderNick, match::AlreadyStarted{}, Traffic::Answer);
    if (!spettatore_presente(senderNick) && game_.nspettatori < kMaxSpectators)
        game_.spettatori[game_.nspettatori++] = s(senderNick);
}

// "Iniziata", from anyone.
void IrcPlay::on_already_started(const QString&) {
    game_.dialogs.message(
        "La partita è gia iniziata, verrai chiamato all'inizio della prossima");
}

// A game channel's name, only from a member entitled to send one: anything else could make
// this program leave its match or join what a stranger chose.
void IrcPlay::on_game_channel(const QString& senderNick, const QString& channel) {
    if (!maySendChannel(senderNick)) {
        qCInfo(lcMatch) << "game channel name ignored from" << senderNick << channel;
        return;
    }
    joinGameChannel(senderNick, channel);
}

void IrcPlay::joinGameChannel(const QString& senderNick, const QString& channel) {
    if (senderNick == channelExpectedFrom_) channelExpectedFrom_.clear();
    watchAskedOf_.remove(senderNick);
    leaveChannel(QString::fromStdString(game_.canalepartita));
    game_.canalepartita = s(channel);
    network_.join(channel);
    admittedBy_ = senderNick;
    otherPlayer_.clear();
    lastSender_.clear();
    game_.watchedPlayer = s(senderNick);
    view_.IniziaGioco();
}

// A column, from the opponent only, and only while this side waits for one: the opponent
// never moves twice.
void IrcPlay::moveReceived(const QString& senderNick, int column) {
    if (!fromOpponent(senderNick)) return;
    if (!game_.griglia.isColumnOpen(column) || !game_.attesa) {
        qCInfo(lcMatch) << "move ignored from the opponent:" << column;
        return;
    }
    Game::MoveGuard guard(game_);
    const unsigned myEpoch = game_.epoch();
    game_.partitainiziata = true;
    if (!game_.cadi(column, 0, giallo)) return;
    game_.attesa = false;
    game_.turnLabel.showTurn(kTurnYours);
    const Byte r = game_.vincitore();
    if (game_.epoch() != myEpoch) return;
    game_.finishIrcMove(r, false);
}

void IrcPlay::moveSeen(const QString& senderNick, const QString& text) {
    // Only the two players of the watched match move, and they alternate.
    const bool player =
        senderNick == admittedBy_ || senderNick == otherPlayer_ || otherPlayer_.isEmpty();
    const std::optional<match::Message> message = match::decode(text, senderNick);
    const auto* readMove = message ? std::get_if<match::Move>(&*message) : nullptr;
    if (!player || senderNick == lastSender_ || readMove == nullptr ||
        !game_.griglia.isColumnOpen(readMove->column)) {
        qCInfo(lcMatch) << "game channel text ignored from" << senderNick << text.left(40);
        return;
    }
    if (senderNick != admittedBy_) otherPlayer_ = senderNick;
    lastSender_ = senderNick;
    Game::MoveGuard guard(game_);
    const unsigned myEpoch = game_.epoch();
    game_.spectatorMoveFrom(s(senderNick));
    if (!game_.cadi(readMove->column, 0, game_.turno)) return;
    if (game_.epoch() != myEpoch) return;
    game_.cambioturno();
    // After a draw the player who made the last move also makes the next one.
    if (game_.lastGameDrawn())
        lastSender_ = senderNick == admittedBy_ ? otherPlayer_ : admittedBy_;
}

}  // namespace tq4
