/*
 * Runs the lobby and a two-player column game over IRC. Client signals become handlers posted to
 * the match's event queue, which update the view and the shared match state in partita_. Private
 * texts carry the challenge, the match channel's name and the opponent's moves; a spectator
 * instead reads the moves from the match channel. The sender fields record whose channel name is
 * awaited and who plays in a watched match. A challenge goes from Sfida to Si, then the channel
 * name, then single-digit moves.
 */
#include "IrcPlay.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QTime>
#include <utility>

#include "IrcClient.h"

Q_LOGGING_CATEGORY(lcMatch, "tarvoquinzo4.match")

namespace tq4 {

namespace {

// The first value is used until Timer1Timer obtains a member list, the second from then on.
constexpr int primo_giro_ms = 2000;
constexpr int giro_ms = 15000;
constexpr int max_numero_canale = 99999;

// These words are the protocol between two running programs. They are compared exactly, case
// included, so both sides must spell them alike.
const QString sfida = QStringLiteral("Sfida");
const QString si = QStringLiteral("Si");
const QString no = QStringLiteral("No");
const QString esco = QStringLiteral("Esco");
const QString spettatore = QStringLiteral("Spettatore");
const QString iniziata = QStringLiteral("Iniziata");

// In a Qt time format 't' is the time zone. "HH:mm:ss t" loses the letter and then the blank left
// behind.
QString formato_lungo_senza_zona() {
    QString f = QLocale::system().timeFormat(QLocale::LongFormat);
    f.remove(QLatin1Char('t'));
    return f.trimmed();
}

}  // namespace

// The length is counted in UTF-16 units. The first character may not be one that starts a channel
// name or a trailing parameter.
bool nick_valido(const QString& nick) {
    if (nick.isEmpty() || nick.size() > 30) return false;
    const QChar primo = nick.front();
    if (primo == u'$' || primo == u':' || primo == u'#' || primo == u'&' || primo.isDigit())
        return false;
    for (QChar c : nick) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.unicode() == 0) return false;
        // '!' and '@' separate the parts of a prefix, ',' separates message targets, and '*' and
        // '?' are mask wildcards.
        if (QStringView(u",*?!@").contains(c)) return false;
    }
    return true;
}

// Counts on prefisso_canale_partita being five characters long: the 5 here and in the loop must
// change with it. One to ten ASCII digits must follow, and nothing else.
bool canale_partita_valido(const QString& testo) {
    const qsizetype cifre = testo.size() - 5;
    if (!testo.startsWith(QLatin1String(prefisso_canale_partita)) || cifre < 1 || cifre > 10)
        return false;
    for (qsizetype i = 5; i < testo.size(); ++i)
        if (testo[i] < u'0' || testo[i] > u'9') return false;
    return true;
}

// "7" gives 7; "12", "" and "x" give -1. Whether the board has that column, with room in it, is
// left to the caller to ask.
int colonna_da_testo(const QString& testo) {
    if (testo.size() != 1 || testo[0] < u'0' || testo[0] > u'9') return -1;
    return testo[0].unicode() - u'0';
}

// An empty recipient is dropped, which covers a match with no opponent set. Match texts ask for
// Immediate priority, while lobby chat uses the client's default.
void IrcSender::invia(const std::string& destinatario, const std::string& testo) {
    if (destinatario.empty()) return;
    client_.sendMessage(QString::fromStdString(destinatario), QString::fromStdString(testo),
                        irc::Priority::Immediate);
}

IrcPlay::IrcPlay(Partita& partita, irc::IrcClient& client, LobbyView& vista, QTimer& timer,
                 RandomSource& caso, irc::IrcSettings impostazioni, QObject* parent)
    : QObject(parent),
      formato_ora(formato_lungo_senza_zona()),
      partita_(partita),
      client_(client),
      vista_(vista),
      timer_(timer),
      caso_(caso),
      impostazioni_(std::move(impostazioni)) {
    using C = irc::IrcClient;
    // Each event is queued behind any move or handler under way, and handled in order.
    auto coda = [this](auto f) { partita_.eventi.post(std::move(f)); };
    // coda is a local of this constructor, so the [=] captures copy it into each connection.
    connect(&client_, &C::ready, this, [=, this] { coda([this] { IdIRC1System(); }); });
    connect(&client_, &C::joined, this,
            [=, this](const QString& ch) { coda([this, ch] { IdIRC1Joined(ch); }); });
    // The inner lambda copies the strings: the signal's references may no longer be valid when the
    // queue runs it.
    connect(&client_, &C::joinedBy, this, [=, this](const QString& n, const QString& ch) {
        coda([this, n, ch] { IdIRC1Join(n, ch); });
    });
    connect(&client_, &C::parted, this, [=, this](const QString& n, const QString& ch) {
        coda([this, n, ch] { IdIRC1Part(n, ch); });
    });
    connect(&client_, &C::quit, this,
            [=, this](const QString& n, const QString&) { coda([this, n] { IdIRC1Quit(n); }); });
    connect(&client_, &C::channelMessage, this,
            [=, this](const QString& n, const QString& ch, const QString& t) {
                coda([this, n, ch, t] { IdIRC1Message(n, ch, t); });
            });
    // The empty channel is what marks a text as private for IdIRC1Message.
    connect(&client_, &C::privateMessage, this, [=, this](const QString& n, const QString& t) {
        coda([this, n, t] { IdIRC1Message(n, QString(), t); });
    });
    connect(&client_, &C::disconnected, this,
            [=, this] { coda([this] { IdIRC1Disconnected(); }); });
    connect(&client_, &C::connectFailed, this,
            [=, this](const QString& m) { coda([this, m] { IdIRC1ConnectFailed(m); }); });

    // The hook captures this, so the match may call it only while this object lives.
    partita_.chiama_spettatori = [this] { chiama_spettatori(); };
    timer_.setInterval(primo_giro_ms);
    // The tick bypasses the event queue: it touches the member list and its own interval, not the
    // match.
    connect(&timer_, &QTimer::timeout, this, &IrcPlay::Timer1Timer);
}

QString IrcPlay::ora() const {
    return QStringLiteral("--::") + QTime::currentTime().toString(formato_ora) +
           QStringLiteral("::--");
}

void IrcPlay::aggiungi_al_registro(const QString& testo) {
    vista_.appendMainLog(ora() + testo);
    vista_.appendChatWindowLog(ora() + testo);
}

void IrcPlay::invia(const QString& destinatario, const QString& testo) {
    partita_.rete.invia(s(destinatario), s(testo));
}

void IrcPlay::esci_dal_canale(const QString& canale) {
    if (!canale.isEmpty()) client_.part(canale);
}

// --- Connection and lobby ----------------------------------------------------------------

void IrcPlay::Button7Click() {
    // Checked before anything changes, so a refused nickname leaves the button and the status as
    // they were.
    const QString nick = vista_.nickname();
    if (!nick_valido(nick)) {
        partita_.dialoghi.messaggio(
            "Nick non valido: usa da 1 a 30 caratteri, senza spazi né , * ? ! @, "
            "e non iniziare con $ : # & o con una cifra");
        return;
    }
    // Stays disabled until IdIRC1ConnectFailed or IdIRC1Disconnected enables it again, so a second
    // click cannot start a parallel attempt.
    vista_.setConnectEnabled(false);
    vista_.setStatus(QString::fromLatin1(stato_in_corso));
    // Starts from the client's current settings so that the fields not assigned below keep their
    // values.
    irc::ConnectionSettings cfg = client_.settings();
    cfg.host = impostazioni_.host;
    cfg.port = impostazioni_.port;
    cfg.tls = impostazioni_.tls;
    cfg.nick = nick;
    cfg.altNick = nick + QStringLiteral("_2");
    client_.connectToServer(cfg);
    // A name left from an earlier session would make messaggio_privato refuse every new challenge.
    partita_.nomeavversario.clear();
}

void IrcPlay::IdIRC1ConnectFailed(const QString& motivo) {
    vista_.setConnectEnabled(true);
    vista_.setStatus(QString::fromLatin1(stato_non_connesso));
    partita_.dialoghi.messaggio(s(QStringLiteral("Connessione non riuscita: ") + motivo));
}

void IrcPlay::IdIRC1System() {
    vista_.clearMainLog();
    // Edit2KeyPress compares the status with this same text to decide whether chat may be sent.
    vista_.setStatus(QString::fromLatin1(stato_connesso));
    aggiungi_al_registro(QStringLiteral("connesso a IRC"));
    client_.join(QString::fromLatin1(canale_lobby), impostazioni_.lobbyKey);
    // Calling start() on a running timer restarts its countdown, so a steady flow of events could
    // keep it from ever firing. The other handlers test for the same reason.
    if (!timer_.isActive()) timer_.start();
}

// An unknown channel gives an empty list, so callers can pass the result straight to the view.
QStringList IrcPlay::membri_di(const QString& canale) const {
    const irc::IrcChannel* record = client_.channel(canale);
    return record != nullptr ? record->members() : QStringList();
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

// Common to a part and a quit. The name is cleared before Action1Execute, so whatever that runs no
// longer finds an opponent.
void IrcPlay::opponent_gone() {
    partita_.dialoghi.messaggio("L'avversario ha abbandonato la partita");
    partita_.nomeavversario.clear();
    vista_.Action1Execute();
}

void IrcPlay::IdIRC1Part(const QString& nick, const QString&) {
    // The empty test keeps an empty sender from matching the "no opponent" value.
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
    // Read before the assignment below; afterwards it would be true every time and no call would
    // be posted. Of three joins in a burst, the first posts the call and the other two only
    // replace the name.
    const bool scheduled = membersToShow_.has_value();
    membersToShow_ = canale;
    if (scheduled) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // IdIRC1Joined and Timer1Timer empty the request when they show a list themselves,
            // which turns this pending call into a no-op.
            if (!membersToShow_) return;
            // Emptied before the view is updated, so a join arriving from then on schedules a call
            // of its own.
            const QString da_mostrare = *std::exchange(membersToShow_, std::nullopt);
            vista_.setMembers(membri_di(da_mostrare));
        },
        Qt::QueuedConnection);
}

void IrcPlay::Timer1Timer() {
    const auto membri = client_.firstChannelMembers();
    // With no list yet, the short interval stays and the next try comes soon.
    if (!membri) return;
    // The lobby's list, now, replaces what a join asked for before.
    membersToShow_.reset();
    vista_.setMembers(*membri);
    timer_.setInterval(giro_ms);
}

// --- Lobby chat --------------------------------------------------------------------------

bool IrcPlay::Edit2KeyPress(const QString& testo) {
    if (vista_.status() != QLatin1String(stato_connesso)) return false;
    const QString lobby = QString::fromLatin1(canale_lobby);
    // A long text goes out in pieces that a server relays whole; the echo shows the same.
    const QStringList pezzi = client_.splitMessage(lobby, testo);
    for (const QString& pezzo : pezzi) {
        // An IRC server does not send a message back to its sender, so the log line is written
        // here.
        client_.sendMessage(lobby, pezzo);
        aggiungi_al_registro(QStringLiteral(" <") + client_.currentNick() + QStringLiteral(">") +
                             pezzo);
    }
    return true;
}

// --- Match protocol ----------------------------------------------------------------------

void IrcPlay::Button8Click() {
    // The challenger's side. The challenge is sent and the match channel is joined at once, but
    // its name goes to the opponent only when Si arrives.
    const QString scelto = vista_.selectedMember();
    if (scelto.isEmpty()) {
        partita_.dialoghi.messaggio("Prima seleziona una persona da sfidare");
        return;
    }
    invia(scelto, sfida);
    partita_.nomeavversario = s(scelto);
    // This side picks the channel, so a name promised by an earlier challenger is no longer
    // accepted.
    canale_atteso_da_.clear();
    const int primo = caso_.sotto(max_numero_canale);
    const int secondo = caso_.sotto(max_numero_canale);
    // The numbers are joined without a separator: 123 and 45678 give the prefix followed by
    // 12345678. At five digits each at most, the name stays within the ten that
    // canale_partita_valido accepts.
    partita_.canalepartita =
        std::string(prefisso_canale_partita) + std::to_string(primo) + std::to_string(secondo);
    client_.join(QString::fromStdString(partita_.canalepartita));
    svuota_attesa();
    partita_.modospettatore = false;
    // While the answer is pending, a member asking to watch gets Iniziata and a place in the list;
    // the Si branch then calls those who wait.
    partita_.partitainiziata = true;
}

void IrcPlay::Button9Click() {
    invia(QString::fromStdString(partita_.nomeavversario), no);
    esci_dal_canale(QString::fromStdString(partita_.canalepartita));
    // Cleared last because the refusal above is addressed to this name.
    partita_.nomeavversario.clear();
}

void IrcPlay::Button13Click() {
    const QString scelto = vista_.selectedMember();
    if (scelto.isEmpty()) return;
    invia(scelto, spettatore);
    // Entitles this member to send a channel name later, even after first answering Iniziata.
    // Requests to several members can be open together.
    visione_chiesta_a_.insert(scelto);
    partita_.attesa = true;
    partita_.modospettatore = true;
}

bool IrcPlay::spettatore_presente(const QString& nick) const {
    for (int i = 0; i < partita_.nspettatori; ++i)
        if (partita_.spettatori[i] == s(nick)) return true;
    return false;
}

// Each waiting spectator receives the channel name as a private text, which their program handles
// as an admission. The list is not emptied here, so a later call reaches the same members again.
void IrcPlay::chiama_spettatori() {
    for (int i = 0; i < partita_.nspettatori; ++i)
        invia(QString::fromStdString(partita_.spettatori[i]),
              QString::fromStdString(partita_.canalepartita));
}

// Routes by channel: lobby text is only logged, an empty channel means the private protocol, and
// other channels matter only to a spectator of that match. A player ignores the match channel,
// since the opponent's moves arrive privately.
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

// Two ways to be entitled: this side accepted the sender's challenge, or asked the sender to let
// it watch.
bool IrcPlay::puo_mandare_canale(const QString& mittente) const {
    return mittente == canale_atteso_da_ || visione_chiesta_a_.contains(mittente);
}

void IrcPlay::entra_nel_canale_partita(const QString& mittente, const QString& canale) {
    // The entitlement is used up here, so a second channel name from the same sender is ignored
    // until a new request or challenge.
    if (mittente == canale_atteso_da_) canale_atteso_da_.clear();
    visione_chiesta_a_.remove(mittente);
    // The old channel must be left before the field is overwritten, or its name would be lost.
    esci_dal_canale(QString::fromStdString(partita_.canalepartita));
    partita_.canalepartita = s(canale);
    client_.join(canale);
    // The admitting member counts as one player of a watched match. The other is unknown until
    // someone else makes a valid move.
    ammesso_da_ = mittente;
    altro_giocatore_.clear();
    ultimo_mittente_.clear();
    vista_.IniziaGioco();
}

void IrcPlay::messaggio_privato(const QString& mittente, const QString& testo) {
    if (mittente == client_.currentNick()) return;
    // Worked out once, before any branch changes the opponent. Si, No, Esco and moves count only
    // from that member.
    const bool da_avversario =
        !partita_.nomeavversario.empty() && s(mittente) == partita_.nomeavversario;

    if (testo == sfida) {
        // One opponent at a time: a further challenge is refused without asking the user.
        if (!partita_.nomeavversario.empty()) {
            invia(mittente, no);
            return;
        }
        if (partita_.dialoghi.domanda(
                s(mittente + " vuole sfidarti a brelo 4, accetti la sfida ?"))) {
            partita_.nomeavversario = s(mittente);
            // Set before Si goes out, because the reply to Si is the channel name and it is
            // accepted only from this sender.
            canale_atteso_da_ = mittente;
            invia(mittente, si);
            partita_.partitainiziata = false;
            svuota_attesa();
            partita_.modospettatore = false;
            vista_.IniziaGioco();
            // The challenged side waits while the Si branch clears the flag on the challenger's
            // side, so the challenger moves first. Both set it after IniziaGioco, so their value
            // is the one that stands.
            partita_.attesa = true;
        } else {
            invia(mittente, no);
        }
    } else if (testo == si && da_avversario) {
        partita_.dialoghi.messaggio("L'avversario ha accettato la sfida");
        // The other side cannot join until it has this name; the channel itself was already joined
        // in Button8Click.
        invia(mittente, QString::fromStdString(partita_.canalepartita));
        // Until the first move arrives, members who ask to watch are still given the channel
        // directly.
        partita_.partitainiziata = false;
        vista_.IniziaGioco();
        chiama_spettatori();
        partita_.attesa = false;
    } else if (testo.startsWith(QLatin1String(prefisso_canale_partita))) {
        // Only a well-formed name, and only from a member entitled to send one: anything
        // else could make this program leave its match or join what a stranger chose.
        if (canale_partita_valido(testo) && puo_mandare_canale(mittente))
            entra_nel_canale_partita(mittente, testo);
        else
            qCInfo(lcMatch) << "game channel name ignored from" << mittente << testo.left(40);
    } else if (testo == no && da_avversario) {
        esci_dal_canale(QString::fromStdString(partita_.canalepartita));
        partita_.dialoghi.messaggio("L'avversario ha rifiutato la sfida");
        partita_.nomeavversario.clear();
    } else if (testo == esco && da_avversario) {
        partita_.dialoghi.messaggio("L'avversario ha abbandonato la partita");
        esci_dal_canale(QString::fromStdString(partita_.canalepartita));
        partita_.nomeavversario.clear();
        vista_.Action1Execute();
    } else if (testo == spettatore && !da_avversario) {
        // Before the first move a spectator can follow the whole game. Later they would miss
        // moves, so they are listed for the next match instead.
        if (!partita_.partitainiziata) {
            partita_.dialoghi.messaggio(s(mittente + " partecipa alla partita come spettatore"));
            invia(mittente, QString::fromStdString(partita_.canalepartita));
        } else {
            invia(mittente, iniziata);
            // A repeated request is answered again but takes no second place, and the count never
            // passes max_spettatori.
            if (!spettatore_presente(mittente) && partita_.nspettatori < max_spettatori)
                partita_.spettatori[partita_.nspettatori++] = s(mittente);
        }
    } else if (testo == iniziata) {
        // Nothing else changes: the sender stays in visione_chiesta_a_, so their later channel
        // name is still accepted.
        partita_.dialoghi.messaggio(
            "La partita è gia iniziata, verrai chiamato all'inizio della prossima");
    } else if (da_avversario) {
        // Any other text from the opponent is tried as a move, so the protocol words have to be
        // tested above.
        mossa_ricevuta(testo);
    }
}

void IrcPlay::mossa_ricevuta(const QString& testo) {
    // A move counts only while this side waits for one: the opponent never moves twice.
    const int colonna = colonna_da_testo(testo);
    // The sign is tested first so that colonna_aperta never receives -1. Text that is no column, a
    // full column or a move out of turn leaves the match untouched.
    if (colonna < 0 || !partita_.griglia.colonna_aperta(colonna) || !partita_.attesa) {
        qCInfo(lcMatch) << "move ignored from the opponent:" << testo.left(40);
        return;
    }
    Partita::MoveGuard mossa(partita_);
    // The epoch is compared again after calls that may let other code run. A different value means
    // the match this move belonged to is no longer current, and the rest must not touch the new
    // one.
    const unsigned mia = partita_.epoca();
    partita_.partitainiziata = true;
    // The opponent's pieces are giallo on this side and the local player's are rosso, which is why
    // rosso below means a win.
    if (!partita_.cadi(colonna, 0, giallo)) return;
    // Reached only when the drop succeeded, so a failed one does not hand over the turn.
    partita_.attesa = false;
    partita_.etichetta.mostra_turno(turno_tuo);
    const Byte r = partita_.vincitore();
    if (partita_.epoca() != mia || r == nessun_vincitore) return;
    // Sent before the result dialog, so spectators need not wait for the user to close it.
    chiama_spettatori();
    partita_.dialoghi.messaggio(r == rosso ? "Hai vinto" : "Hai perso");
    if (partita_.epoca() != mia) return;
    svuota_attesa();
    partita_.inizializza();
}

void IrcPlay::mossa_vista(const QString& mittente, const QString& testo) {
    // Only the two players of the watched match move, and they alternate.
    const bool giocatore =
        mittente == ammesso_da_ || mittente == altro_giocatore_ || altro_giocatore_.isEmpty();
    const int colonna = colonna_da_testo(testo);
    // Suppose A admitted this spectator. A's "3" counts, a second text from A does not, then B's
    // "4" counts and makes B the other player; from then on C is ignored.
    if (!giocatore || mittente == ultimo_mittente_ || colonna < 0 ||
        !partita_.griglia.colonna_aperta(colonna)) {
        qCInfo(lcMatch) << "game channel text ignored from" << mittente << testo.left(40);
        return;
    }
    // Recorded only once the text has passed as a move, so a bystander who merely chats does not
    // take the second player's place.
    if (mittente != ammesso_da_) altro_giocatore_ = mittente;
    ultimo_mittente_ = mittente;
    Partita::MoveGuard mossa(partita_);
    const unsigned mia = partita_.epoca();
    // The colour comes from the board's turn and not from the sender. The turn passes only after a
    // completed drop in the same epoch.
    if (!partita_.cadi(colonna, 0, partita_.turno)) return;
    if (partita_.epoca() != mia) return;
    partita_.cambioturno();
}

}  // namespace tq4
