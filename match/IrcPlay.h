#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <optional>

#include "IrcSettings.h"
#include "LobbyView.h"
#include "MatchMessage.h"
#include "MatchNetwork.h"
#include "casuale.h"
#include "interfaces.h"
#include "partita.h"

namespace tq4 {

inline constexpr const char* canale_lobby = "#TarvoBrelo4";

inline constexpr const char* stato_non_connesso = "Status : Non connesso";
inline constexpr const char* stato_in_corso = "Status : Connessione in corso";
inline constexpr const char* stato_connesso = "Status : Connesso";

// Sends the game's moves through the network. They go out ahead of any chat waiting to be
// paced; nothing is sent to an empty target.
class IrcSender : public MessageSender {
public:
    explicit IrcSender(MatchNetwork& network) : network_(network) {}
    void invia(const std::string& destinatario, const std::string& testo) override;

private:
    MatchNetwork& network_;
};

// The IRC side of one player's program: connecting, the lobby with its member list and
// presence lines, the lobby chat, and the match protocol between two players and their
// spectators. Every network event is handled through the game's event queue, one at a time
// and never in the middle of a move. A received text is decoded first (MatchMessage.h);
// each message then has a handler of its own, which checks who sent it.
class IrcPlay : public QObject, private MatchNetwork::Listener {
    Q_OBJECT
public:
    IrcPlay(Partita& partita, MatchNetwork& network, LobbyView& vista, QTimer& timer,
            RandomSource& caso, IrcSettings impostazioni, QObject* parent = nullptr);
    ~IrcPlay() override;

    // The timestamp that begins every chat and presence line: "--::" time "::--".
    QString ora() const;
    // The time format of ora(); by default the user's long time format without a zone.
    QString formato_ora;

    // "Connetti".
    void Button7Click();
    // Enter in either input box; `testo` is the box's text. Returns true when the box is
    // to be emptied (the text was sent).
    bool Edit2KeyPress(const QString& testo);
    // "Sfida", "Abbandona Partita", "Spettatore".
    void Button8Click();
    void Button9Click();
    void Button13Click();
    // Member-list refresh.
    void Timer1Timer();

    bool spettatore_presente(const QString& nick) const;
    void chiama_spettatori();

    // The event handlers, as the network's events reach them through the event queue.
    void IdIRC1System();
    void IdIRC1Joined(const QString& canale);
    void IdIRC1Join(const QString& nick, const QString& canale);
    void IdIRC1Part(const QString& nick, const QString& canale);
    void IdIRC1Quit(const QString& nick);
    void IdIRC1Disconnected();
    void IdIRC1ConnectFailed(const QString& motivo);
    // `canale` is empty for a private message.
    void IdIRC1Message(const QString& nick, const QString& canale, const QString& testo);

    const IrcSettings& impostazioni() const { return impostazioni_; }

private:
    // MatchNetwork::Listener: each event is queued behind any move or handler under way.
    void networkReady() override;
    void joinedChannel(const QString& channel) override;
    void memberJoined(const QString& nick, const QString& channel) override;
    void memberParted(const QString& nick, const QString& channel) override;
    void memberQuit(const QString& nick) override;
    void nickChanged(const QString& oldNick, const QString& newNick) override;
    void channelMessage(const QString& nick, const QString& channel, const QString& text) override;
    void privateMessage(const QString& nick, const QString& text) override;
    void disconnected() override;
    void connectFailed(const QString& reason) override;

    // One handler per message of the protocol received in private.
    void on_challenge(const QString& mittente);
    void on_accept(const QString& mittente);
    void on_refuse(const QString& mittente);
    void on_leave(const QString& mittente);
    void on_watch_request(const QString& mittente);
    void on_already_started(const QString& mittente);
    void on_game_channel(const QString& mittente, const QString& canale);
    void mossa_ricevuta(const QString& mittente, int colonna);

    void aggiungi_al_registro(const QString& testo);
    void invia(const QString& destinatario, const match::Message& messaggio,
               MatchNetwork::Traffic traffico);
    void esci_dal_canale(const QString& canale);
    void opponent_gone();
    void messaggio_privato(const QString& mittente, const QString& testo);
    void mossa_vista(const QString& mittente, const QString& testo);
    void entra_nel_canale_partita(const QString& mittente, const QString& canale);
    bool puo_mandare_canale(const QString& mittente) const;
    bool da_avversario(const QString& mittente) const;
    QStringList membri_di(const QString& canale) const;
    void refreshMembersSoon(const QString& canale);
    void svuota_attesa() { partita_.nspettatori = 0; }
    std::string s(const QString& q) const { return q.toStdString(); }

    Partita& partita_;
    MatchNetwork& network_;
    LobbyView& vista_;
    QTimer& timer_;
    RandomSource& caso_;
    IrcSettings impostazioni_;

    // Who may send this program a game channel name: the challenger it has just accepted,
    // and the members it asked to watch.
    QString canale_atteso_da_;
    QSet<QString> visione_chiesta_a_;

    // While watching: the member who admitted this program, the other player once seen,
    // and the sender of the last move applied (the two players alternate).
    QString ammesso_da_;
    QString altro_giocatore_;
    QString ultimo_mittente_;

    // The channel whose members ListBox2 is to show once the events now queued are handled.
    std::optional<QString> membersToShow_;
};

}  // namespace tq4
