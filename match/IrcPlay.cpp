#include "IrcPlay.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QTime>
#include <utility>
#include <variant>

Q_LOGGING_CATEGORY(lcMatch, "tarvoquinzo4.match")

namespace tq4 {

namespace {

constexpr int primo_giro_ms = 2000;
constexpr int giro_ms = 15000;
constexpr int max_numero_canale = 99999;

using Traffic = MatchNetwork::Traffic;

QString formato_lungo_senza_zona() {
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

void IrcSender::invia(const std::string& destinatario, const std::string& testo) {
    network_.send(QString::fromStdString(destinatario), QString::fromStdString(testo),
                  Traffic::Game);
}

IrcPlay::IrcPlay(Partita& partita, MatchNetwork& network, LobbyView& vista, QTimer& timer,
                 RandomSource& caso, IrcSettings impostazioni, QObject* parent)
    : QObject(parent),
      formato_ora(formato_lungo_senza_zona()),
      partita_(partita),
      network_(network),
      vista_(vista),
      timer_(timer),
      caso_(caso),
      impostazioni_(std::move(impostazioni)) {
    network_.setListener(this);
    partita_.chiama_spettatori = [this] { chiama_spettatori(); };
    timer_.setInterval(primo_giro_ms);
    connect(&timer_, &QTimer::timeout, this, &IrcPlay::Timer1Timer);
}

IrcPlay::~IrcPlay() {
    network_.setListener(nullptr);
    partita_.chiama_spettatori = nullptr;
}

// --- Network events, queued ----------------------------------------------------------------

void IrcPlay::networkReady() {
    partita_.eventi.post([this] { IdIRC1System(); });
}
void IrcPlay::joinedChannel(const QString& channel) {
    partita_.eventi.post([this, channel] { IdIRC1Joined(channel); });
}
void IrcPlay::memberJoined(const QString& nick, const QString& channel) {
    partita_.eventi.post([this, nick, channel] { IdIRC1Join(nick, channel); });
}
void IrcPlay::memberParted(const QString& nick, const QString& channel) {
    partita_.eventi.post([this, nick, channel] { IdIRC1Part(nick, channel); });
}
void IrcPlay::memberQuit(const QString& nick) {
    partita_.eventi.post([this, nick] { IdIRC1Quit(nick); });
}
void IrcPlay::nickChanged(const QString&, const QString&) {
    // A renamed opponent is not followed: his later words come from a stranger.
}
void IrcPlay::channelMessage(const QString& nick, const QString& channel, const QString& text) {
    partita_.eventi.post([this, nick, channel, text] { IdIRC1Message(nick, channel, text); });
}
void IrcPlay::privateMessage(const QString& nick, const QString& text) {
    partita_.eventi.post([this, nick, text] { IdIRC1Message(nick, QString(), text); });
}
void IrcPlay::disconnected() {
    partita_.eventi.post([this] { IdIRC1Disconnected(); });
}
void IrcPlay::connectFailed(const QString& reason) {
    partita_.eventi.post([this, reason] { IdIRC1ConnectFailed(reason); });
}

QString IrcPlay::ora() const {
    return QStringLiteral("--::") + QTime::currentTime().toString(formato_ora) +
           QStringLiteral("::--");
}

void IrcPlay::aggiungi_al_registro(const QString& testo) {
    vista_.appendMainLog(ora() + testo);
    vista_.appendChatWindowLog(ora() + testo);
}

void IrcPlay::invia(const QString& destinatario, const match::Message& messaggio,
                    Traffic traffico) {
    network_.send(destinatario, match::encode(messaggio), traffico);
}

void IrcPlay::esci_dal_canale(const QString& canale) {
    if (!canale.isEmpty()) network_.part(canale);
}

// --- Connection and lobby ----------------------------------------------------------------

void IrcPlay::Button7Click() {
    const QString nick = vista_.nickname();
    if (!nick_valido(nick)) {
        partita_.dialoghi.messaggio(
            "Nick non valido: usa da 1 a 30 caratteri, senza spazi né , * ? ! @, "
            "e non iniziare con $ : # & o con una cifra");
        return;
    }
    vista_.setConnectEnabled(false);
    vista_.setStatus(QString::fromLatin1(stato_in_corso));
    network_.connectTo(impostazioni_.host, impostazioni_.port, impostazioni_.tls, nick);
    partita_.nomeavversario.clear();
}

void IrcPlay::IdIRC1ConnectFailed(const QString& motivo) {
    vista_.setConnectEnabled(true);
    vista_.setStatus(QString::fromLatin1(stato_non_connesso));
    partita_.dialoghi.messaggio(s(QStringLiteral("Connessione non riuscita: ") + motivo));
}

void IrcPlay::IdIRC1System() {
    vista_.clearMainLog();
    vista_.setStatus(QString::fromLatin1(stato_connesso));
    aggiungi_al_registro(QStringLiteral("connesso a IRC"));
    network_.join(QString::fromLatin1(canale_lobby), impostazioni_.lobbyKey);
    if (!timer_.isActive()) timer_.start();
}

QStringList IrcPlay::membri_di(const QString& canale) const {
    return network_.members(canale).value_or(QStringList());
}

void IrcPlay::IdIRC1Joined(const QString& canale) {
    // The record is still empty: the list is emptied now, and a join asked before is void.
    membersToShow_.reset();
    vista_.setMembers(membri_di(canale));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::IdIRC1Join(const QString& nick, const QString& canale) {
    refreshMembersSoon(canale);
    aggiungi_al_registro(nick + QStringLiteral(" è entrato"));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::opponent_gone() {
    partita_.dialoghi.messaggio("L'avversario ha abbandonato la partita");
    partita_.nomeavversario.clear();
    vista_.Action1Execute();
}

void IrcPlay::IdIRC1Part(const QString& nick, const QString&) {
    if (!partita_.nomeavversario.empty() && s(nick) == partita_.nomeavversario) opponent_gone();
    aggiungi_al_registro(nick + QStringLiteral(" ha lasciato il canale"));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::IdIRC1Quit(const QString& nick) {
    if (!partita_.nomeavversario.empty() && s(nick) == partita_.nomeavversario) opponent_gone();
    aggiungi_al_registro(nick + QStringLiteral(" si è disconesso"));
    if (!timer_.isActive()) timer_.start();
}

void IrcPlay::IdIRC1Disconnected() {
    vista_.setConnectEnabled(true);
    vista_.setStatus(QString::fromLatin1(stato_non_connesso));
}

// A burst of joins in a big lobby would copy the member list once for each of them: the
// copy is made once, after the burst, from the channel the last join named.
void IrcPlay::refreshMembersSoon(const QString& canale) {
    const bool scheduled = membersToShow_.has_value();
    membersToShow_ = canale;
    if (scheduled) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!membersToShow_) return;
            const QString da_mostrare = *std::exchange(membersToShow_, std::nullopt);
            vista_.setMembers(membri_di(da_mostrare));
        },
        Qt::QueuedConnection);
}

void IrcPlay::Timer1Timer() {
    const auto membri = network_.firstChannelMembers();
    if (!membri) return;
    // The lobby's list, now, replaces what a join asked for before.
    membersToShow_.reset();
    vista_.setMembers(*membri);
    timer_.setInterval(giro_ms);
}

// --- Lobby chat --------------------------------------------------------------------------

bool IrcPlay::Edit2KeyPress(const QString& testo) {
    if (network_.status() != MatchNetwork::Status::Ready) return false;
    const QString lobby = QString::fromLatin1(canale_lobby);
    // A long text goes out in pieces that a server relays whole; the echo shows the same.
    const QStringList pezzi = network_.pieces(lobby, testo);
    for (const QString& pezzo : pezzi) {
        network_.send(lobby, pezzo, Traffic::Chat);
        aggiungi_al_registro(QStringLiteral(" <") + network_.currentNick() + QStringLiteral(">") +
                             pezzo);
    }
    return true;
}

// --- Match protocol ----------------------------------------------------------------------

void IrcPlay::Button8Click() {
    const QString scelto = vista_.selectedMember();
    if (scelto.isEmpty()) {
        partita_.dialoghi.messaggio("Prima seleziona una persona da sfidare");
        return;
    }
    invia(scelto, match::Challenge{}, Traffic::Game);
    partita_.nomeavversario = s(scelto);
    canale_atteso_da_.clear();
    const int primo = caso_.sotto(max_numero_canale);
    const int secondo = caso_.sotto(max_numero_canale);
    partita_.canalepartita =
        std::string(prefisso_canale_partita) + std::to_string(primo) + std::to_string(secondo);
    network_.join(QString::fromStdString(partita_.canalepartita));
    svuota_attesa();
    partita_.modospettatore = false;
    partita_.partitainiziata = true;
}

void IrcPlay::Button9Click() {
    invia(QString::fromStdString(partita_.nomeavversario), match::Refuse{}, Traffic::Game);
    esci_dal_canale(QString::fromStdString(partita_.canalepartita));
    partita_.nomeavversario.clear();
}

void IrcPlay::Button13Click() {
    const QString scelto = vista_.selectedMember();
    if (scelto.isEmpty()) return;
    invia(scelto, match::WatchRequest{}, Traffic::Game);
    visione_chiesta_a_.insert(scelto);
    partita_.attesa = true;
    partita_.modospettatore = true;
}

bool IrcPlay::spettatore_presente(const QString& nick) const {
    for (int i = 0; i < partita_.nspettatori; ++i)
        if (partita_.spettatori[i] == s(nick)) return true;
    return false;
}

void IrcPlay::chiama_spettatori() {
    const match::GameChannel canale{QString::fromStdString(partita_.canalepartita)};
    for (int i = 0; i < partita_.nspettatori; ++i)
        invia(QString::fromStdString(partita_.spettatori[i]), canale, Traffic::Answer);
}

void IrcPlay::IdIRC1Message(const QString& nick, const QString& canale, const QString& testo) {
    if (canale == QLatin1String(canale_lobby)) {
        aggiungi_al_registro(QStringLiteral(" <") + nick + QStringLiteral(">") + testo);
    } else if (!canale.isEmpty()) {
        if (s(canale) == partita_.canalepartita && partita_.modospettatore)
            mossa_vista(nick, testo);
    } else {
        messaggio_privato(nick, testo);
    }
}

bool IrcPlay::da_avversario(const QString& mittente) const {
    return !partita_.nomeavversario.empty() && s(mittente) == partita_.nomeavversario;
}

bool IrcPlay::puo_mandare_canale(const QString& mittente) const {
    return mittente == canale_atteso_da_ || visione_chiesta_a_.contains(mittente);
}

void IrcPlay::messaggio_privato(const QString& mittente, const QString& testo) {
    // The member list holds this program's own nickname: what it sends itself comes back.
    if (mittente == network_.currentNick()) return;
    const std::optional<match::Message> messaggio = match::decode(testo, mittente);
    if (!messaggio) {
        if (da_avversario(mittente))
            qCInfo(lcMatch) << "move ignored from the opponent:" << testo.left(40);
        return;
    }
    std::visit(Overloaded{
                   [&](const match::Challenge&) { on_challenge(mittente); },
                   [&](const match::Accept&) { on_accept(mittente); },
                   [&](const match::Refuse&) { on_refuse(mittente); },
                   [&](const match::Leave&) { on_leave(mittente); },
                   [&](const match::WatchRequest&) { on_watch_request(mittente); },
                   [&](const match::AlreadyStarted&) { on_already_started(mittente); },
                   [&](const match::GameChannel& g) { on_game_channel(mittente, g.name); },
                   [&](const match::Move& m) { mossa_ricevuta(mittente, m.column); },
               },
               *messaggio);
}

// "Sfida", from anyone: answered "No" at once while this program has an opponent, else the
// player is asked.
void IrcPlay::on_challenge(const QString& mittente) {
    if (!partita_.nomeavversario.empty()) {
        invia(mittente, match::Refuse{}, Traffic::Answer);
        return;
    }
    if (!partita_.dialoghi.domanda(s(mittente + " vuole sfidarti a brelo 4, accetti la sfida ?"))) {
        invia(mittente, match::Refuse{}, Traffic::Game);
        return;
    }
    partita_.nomeavversario = s(mittente);
    canale_atteso_da_ = mittente;
    invia(mittente, match::Accept{}, Traffic::Game);
    partita_.partitainiziata = false;
    svuota_attesa();
    partita_.modospettatore = false;
    vista_.IniziaGioco();
    partita_.attesa = true;
    partita_.showTurn();
}

// "Si", from the challenged member only: the match begins with this side's move.
void IrcPlay::on_accept(const QString& mittente) {
    if (!da_avversario(mittente)) return;
    partita_.dialoghi.messaggio("L'avversario ha accettato la sfida");
    invia(mittente, match::GameChannel{QString::fromStdString(partita_.canalepartita)},
          Traffic::Game);
    partita_.partitainiziata = false;
    vista_.IniziaGioco();
    chiama_spettatori();
    partita_.attesa = false;
    partita_.showTurn();
}

// "No", from the opponent only: a refused challenge, or an abandoned match.
void IrcPlay::on_refuse(const QString& mittente) {
    if (!da_avversario(mittente)) return;
    esci_dal_canale(QString::fromStdString(partita_.canalepartita));
    partita_.dialoghi.messaggio("L'avversario ha rifiutato la sfida");
    partita_.nomeavversario.clear();
}

// "Esco", from the opponent only: he closed his program.
void IrcPlay::on_leave(const QString& mittente) {
    if (!da_avversario(mittente)) return;
    partita_.dialoghi.messaggio("L'avversario ha abbandonato la partita");
    esci_dal_canale(QString::fromStdString(partita_.canalepartita));
    partita_.nomeavversario.clear();
    vista_.Action1Execute();
}

// "Spettatore", from anyone but the opponent: admitted now before the first move, else
// told "Iniziata" and put on the waiting list (once, while there is room).
void IrcPlay::on_watch_request(const QString& mittente) {
    if (da_avversario(mittente)) return;
    if (!partita_.partitainiziata) {
        partita_.dialoghi.messaggio(s(mittente + " partecipa alla partita come spettatore"));
        // The last game channel played or watched; nothing goes out while there is none.
        invia(mittente, match::GameChannel{QString::fromStdString(partita_.canalepartita)},
              Traffic::Answer);
        return;
    }
    invia(mittente, match::AlreadyStarted{}, Traffic::Answer);
    if (!spettatore_presente(mittente) && partita_.nspettatori < max_spettatori)
        partita_.spettatori[partita_.nspettatori++] = s(mittente);
}

// "Iniziata", from anyone.
void IrcPlay::on_already_started(const QString&) {
    partita_.dialoghi.messaggio(
        "La partita è gia iniziata, verrai chiamato all'inizio della prossima");
}

// A game channel's name, only from a member entitled to send one: anything else could make
// this program leave its match or join what a stranger chose.
void IrcPlay::on_game_channel(const QString& mittente, const QString& canale) {
    if (!puo_mandare_canale(mittente)) {
        qCInfo(lcMatch) << "game channel name ignored from" << mittente << canale;
        return;
    }
    entra_nel_canale_partita(mittente, canale);
}

void IrcPlay::entra_nel_canale_partita(const QString& mittente, const QString& canale) {
    if (mittente == canale_atteso_da_) canale_atteso_da_.clear();
    visione_chiesta_a_.remove(mittente);
    esci_dal_canale(QString::fromStdString(partita_.canalepartita));
    partita_.canalepartita = s(canale);
    network_.join(canale);
    ammesso_da_ = mittente;
    altro_giocatore_.clear();
    ultimo_mittente_.clear();
    partita_.watchedPlayer = s(mittente);
    vista_.IniziaGioco();
}

// A column, from the opponent only, and only while this side waits for one: the opponent
// never moves twice.
void IrcPlay::mossa_ricevuta(const QString& mittente, int colonna) {
    if (!da_avversario(mittente)) return;
    if (!partita_.griglia.colonna_aperta(colonna) || !partita_.attesa) {
        qCInfo(lcMatch) << "move ignored from the opponent:" << colonna;
        return;
    }
    Partita::MoveGuard mossa(partita_);
    const unsigned mia = partita_.epoca();
    partita_.partitainiziata = true;
    if (!partita_.cadi(colonna, 0, giallo)) return;
    partita_.attesa = false;
    partita_.etichetta.mostra_turno(turno_tuo);
    const Byte r = partita_.vincitore();
    if (partita_.epoca() != mia) return;
    partita_.finishIrcMove(r, false);
}

void IrcPlay::mossa_vista(const QString& mittente, const QString& testo) {
    // Only the two players of the watched match move, and they alternate.
    const bool giocatore =
        mittente == ammesso_da_ || mittente == altro_giocatore_ || altro_giocatore_.isEmpty();
    const std::optional<match::Message> messaggio = match::decode(testo, mittente);
    const auto* mossa_letta = messaggio ? std::get_if<match::Move>(&*messaggio) : nullptr;
    if (!giocatore || mittente == ultimo_mittente_ || mossa_letta == nullptr ||
        !partita_.griglia.colonna_aperta(mossa_letta->column)) {
        qCInfo(lcMatch) << "game channel text ignored from" << mittente << testo.left(40);
        return;
    }
    if (mittente != ammesso_da_) altro_giocatore_ = mittente;
    ultimo_mittente_ = mittente;
    Partita::MoveGuard mossa(partita_);
    const unsigned mia = partita_.epoca();
    partita_.spectatorMoveFrom(s(mittente));
    if (!partita_.cadi(mossa_letta->column, 0, partita_.turno)) return;
    if (partita_.epoca() != mia) return;
    partita_.cambioturno();
    // After a draw the player who made the last move also makes the next one.
    if (partita_.lastGameDrawn())
        ultimo_mittente_ = mittente == ammesso_da_ ? altro_giocatore_ : ammesso_da_;
}

}  // namespace tq4
