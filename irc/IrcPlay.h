#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <optional>

#include "IrcSettings.h"
#include "LobbyView.h"
#include "casuale.h"
#include "interfaces.h"
#include "partita.h"

namespace tq4 {

namespace irc {
class IrcClient;
}

inline constexpr const char* canale_lobby = "#TarvoBrelo4";
inline constexpr const char* prefisso_canale_partita = "#TB4S";

inline constexpr const char* stato_non_connesso = "Status : Non connesso";
inline constexpr const char* stato_in_corso = "Status : Connessione in corso";
inline constexpr const char* stato_connesso = "Status : Connesso";

// True for a nickname that IRC servers accept as it is: 1..30 characters, no blank or
// control character, none of , * ? ! @, and not starting with $ : # & or a digit.
bool nick_valido(const QString& nick);

// True for a game channel name: "#TB4S" followed by one to ten digits and nothing else.
bool canale_partita_valido(const QString& testo);

// A move as it travels: one digit. Returns the column, or -1 for any other text.
int colonna_da_testo(const QString& testo);

// Sends the game's private messages through the IRC client. Moves and the other words of
// the match go out ahead of any chat waiting in the flood queue; nothing is sent to an
// empty target.
class IrcSender : public MessageSender {
public:
    explicit IrcSender(irc::IrcClient& client) : client_(client) {}
    void invia(const std::string& destinatario, const std::string& testo) override;

private:
    irc::IrcClient& client_;
};

// The IRC side of one player's program: connecting, the lobby with its member list and
// presence lines, the lobby chat, and the match protocol between two players and their
// spectators. Every IRC event is handled through the game's event queue, one at a time and
// never in the middle of a move.
class IrcPlay : public QObject {
    Q_OBJECT
public:
    IrcPlay(Partita& partita, irc::IrcClient& client, LobbyView& vista, QTimer& timer,
            RandomSource& caso, irc::IrcSettings impostazioni, QObject* parent = nullptr);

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

    // The event handlers, as the IRC client's signals reach them through the event queue.
    void IdIRC1System();
    void IdIRC1Joined(const QString& canale);
    void IdIRC1Join(const QString& nick, const QString& canale);
    void IdIRC1Part(const QString& nick, const QString& canale);
    void IdIRC1Quit(const QString& nick);
    void IdIRC1Disconnected();
    void IdIRC1ConnectFailed(const QString& motivo);
    // `canale` is empty for a private message.
    void IdIRC1Message(const QString& nick, const QString& canale, const QString& testo);

    const irc::IrcSettings& impostazioni() const { return impostazioni_; }

private:
    void aggiungi_al_registro(const QString& testo);
    void invia(const QString& destinatario, const QString& testo);
    void esci_dal_canale(const QString& canale);
    void opponent_gone();
    void messaggio_privato(const QString& mittente, const QString& testo);
    void mossa_ricevuta(const QString& testo);
    void mossa_vista(const QString& mittente, const QString& testo);
    void entra_nel_canale_partita(const QString& mittente, const QString& canale);
    bool puo_mandare_canale(const QString& mittente) const;
    QStringList membri_di(const QString& canale) const;
    void refreshMembersSoon(const QString& canale);
    void svuota_attesa() { partita_.nspettatori = 0; }
    std::string s(const QString& q) const { return q.toStdString(); }

    Partita& partita_;
    irc::IrcClient& client_;
    LobbyView& vista_;
    QTimer& timer_;
    RandomSource& caso_;
    irc::IrcSettings impostazioni_;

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
