// The words two copies of the game and their spectators exchange, as whole IRC private
// messages (or, for moves, on the game channel):
//
//   message      = challenge / accept / refuse / leave / watch / started / game-channel / move
//                  / players / state
//   challenge    = "Sfida" [SP board] ; I challenge you, on that board (none: 10 x 10)
//   board        = size "x" size    ; columns by rows, a board other than 10x10
//                                     ; ("Sfida 7x6"); 10 x 10 is never named
//   size         = %x34-39 / %x31-39 DIGIT ; 4..99, without leading zeros
//   accept       = "Si"             ; to a challenge
//   refuse       = "No"             ; to a challenge, or abandoning the match
//   leave        = "Esco"           ; closing the program during a match
//   watch        = "Spettatore"     ; may I watch your match?
//   started      = "Iniziata"       ; no: it has begun, you are called at the next game
//   game-channel = "#TB4S" 1*10DIGIT ["-" board] ; the match's channel: join it; its board
//                                     ; is named as the challenge's was (none: 10 x 10)
//   move         = DIGIT            ; the column, "0".."9"
//   players      = "Giocatori" SP nick SP nick ; the two players of the match you are about
//                                     ; to watch, sent just before game-channel
//   state        = "Stato" SP count SP last ; where this side's match stands, sent to the
//                                     ; opponent when the match resumes after he or this side
//                                     ; was away (a netsplit, a lost connection) or after a
//                                     ; server dropped a message to him; also on the game
//                                     ; channel, for the spectators, when a resumed side made
//                                     ; the last move (last is then that move)
//   count        = 1*5DIGIT         ; moves applied in the match so far, every game counted,
//                                     ; without leading zeros
//   last         = DIGIT / "-"      ; the column of the last of them; "-" before the first
//
// The whole text is the word: no case folding, nothing before or after, and no blank but
// the two single ones of players. Any other text is no message of this protocol and
// decodes to nothing, so a later copy's new words are ignored by this one.
//
// board is an extension too, made so that no copy plays on another board than its
// opponent's: a 10 x 10 challenge is "Sfida" word for word as before, and a copy that does
// not know boards finds no message in "Sfida 7x6" (a longer text is no word of its own), so
// it never answers, never accepts and never starts that match; the challenger hears
// nothing back and must not take silence for a yes. The game channel of such a match
// names its board as well ("#TB4S4711-7x6"), which is no game channel for such a copy: a
// spectator that does not know boards never joins a match on another board than its own.
//
// players and state are extensions: a copy that does not know them ignores them (as a player
// it finds no move in them, as a spectator no game-channel), and they change nothing of the
// other words or their order. A spectator that never gets players still watches, under the
// rule of the match's code for an unnamed second player; a match whose opponent never
// sends state goes on as both boards stand. Who may send what (only the opponent moves,
// ...) is the match's business, not this file's.
#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace tq4 {

// True for a nickname that IRC servers accept as it is: 1..30 characters, no blank or
// control character, none of , * ? ! @, and not starting with $ : # & or a digit.
bool isValidNick(const QString& nick);

// True for a member this program may send a word of the protocol to: a nickname by
// isValidNick holding none of the status marks ~ & @ % + that servers put before names in
// their member lists (a listed name that still carries one is no nickname).
bool peerNickValid(const QString& nick);

// True for a game channel name: "#TB4S" followed by one to ten digits, then nothing or the
// board of a match on another board than 10 x 10 ("-7x6").
bool isValidGameChannel(const QString& text);

// A move as it travels: one digit. Returns the column, or -1 for any other text.
int columnFromText(const QString& text);

inline constexpr const char* kGameChannelPrefix = "#TB4S";

namespace match {

// A board, columns by rows, as the words name it.
struct Board {
    int columns = 10;
    int rows = 10;
    bool operator==(const Board&) const = default;
};

// The board a valid game channel's name names (10 x 10 when none, or for an invalid name).
Board boardOfGameChannel(const QString& name);
// The game channel "#TB4S" number, naming board unless it is 10 x 10; empty when number is
// not one to ten digits or board has a side outside 4..99.
QString gameChannelName(const QString& number, const Board& board);

struct Challenge {
    // The board, columns by rows, each 4..99; whether this program plays it is the
    // match's business.
    int columns = 10;
    int rows = 10;
    Board board() const { return {columns, rows}; }
    bool operator==(const Challenge&) const = default;
};
struct Accept {
    bool operator==(const Accept&) const = default;
};
struct Refuse {
    bool operator==(const Refuse&) const = default;
};
struct Leave {
    bool operator==(const Leave&) const = default;
};
struct WatchRequest {
    bool operator==(const WatchRequest&) const = default;
};
struct AlreadyStarted {
    bool operator==(const AlreadyStarted&) const = default;
};
struct GameChannel {
    QString name;  // a valid name (isValidGameChannel)
    bool operator==(const GameChannel&) const = default;
};
struct Move {
    int column = 0;  // 0..9
    bool operator==(const Move&) const = default;
};
struct Players {
    QString first, second;  // two different nicknames, each one a sender could have
    bool operator==(const Players&) const = default;
};

struct State {
    int moves = 0;        // 0..99999
    int lastColumn = -1;  // 0..9, or -1 while moves is 0
    bool operator==(const State&) const = default;
};

using Message = std::variant<Challenge, Accept, Refuse, Leave, WatchRequest, AlreadyStarted,
                             GameChannel, Move, Players, State>;

// The message a text from sender carries, or nothing: for a text outside the grammar, and
// for a sender that cannot be a nickname (empty, a channel, holding a blank, ...).
std::optional<Message> decode(const QString& text, const QString& sender);

// The text that carries m. A Challenge with a side outside 4..99, a GameChannel or Move
// outside its range, Players with a name no
// sender could have or the same name twice, and a State whose count and column disagree
// (no column after a move, a column before any) give an empty text, which nothing sends.
QString encode(const Message& m);

}  // namespace match
}  // namespace tq4
