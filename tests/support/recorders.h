#pragma once

// Recorders that stand in for the outside world of a game: the board picture, the waits,
// the boxes, the turn label and the IRC sends. Waits take no time; boxes answer at once.

#include <array>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "interfaces.h"

namespace tq4::test {

// One call made on the outside world, in the order it happened.
struct Chiamata {
    std::string cosa;  // "vuota", "disegna", "cancella", "aggiorna", "attendi", ...
    int x = 0, y = 0, valore = 0;
    std::string testo;

    Chiamata(std::string c, int x_ = 0, int y_ = 0, int v = 0, std::string t = {})
        : cosa(std::move(c)), x(x_), y(y_), valore(v), testo(std::move(t)) {}
    bool operator==(const Chiamata&) const = default;
    friend void PrintTo(const Chiamata& c, std::ostream* os) {
        *os << c.cosa << "(" << c.x << "," << c.y << "," << c.valore;
        if (!c.testo.empty()) *os << ",\"" << c.testo << "\"";
        *os << ")";
    }
};

// Keeps what each cell of the picture shows, so frames can be checked at every refresh.
class RecordingWorld : public BoardView,
                       public Waiter,
                       public Dialogs,
                       public TurnLabel,
                       public MessageSender {
public:
    static constexpr int nulla = -1;  // a cell showing no token

    void dipingi_griglia_vuota() override {
        for (auto& colonna : mostrato) colonna.fill(nulla);
        log.emplace_back("vuota");
    }
    void disegna_gettoni(int x, int y, Byte c) override {
        if (dentro(x, y)) mostrato[x][y] = c;
        log.emplace_back("disegna", x, y, c);
    }
    void cancella_gettone(int x, int y) override {
        if (dentro(x, y)) mostrato[x][y] = nulla;
        log.emplace_back("cancella", x, y);
    }
    void aggiorna() override {
        log.emplace_back("aggiorna");
        if (on_refresh) on_refresh();
    }
    void attendi(int ms) override {
        log.emplace_back("attendi", 0, 0, ms);
        if (on_wait) on_wait(ms);
    }
    void interrompi() override { log.emplace_back("interrompi"); }
    void messaggio(const std::string& testo) override {
        log.emplace_back("messaggio", 0, 0, 0, testo);
        messaggi.push_back(testo);
        if (on_message) on_message(testo);
    }
    bool domanda(const std::string& testo) override {
        log.emplace_back("domanda", 0, 0, 0, testo);
        domande.push_back(testo);
        return risposta;
    }
    void mostra_turno(const std::string& testo) override {
        log.emplace_back("turno", 0, 0, 0, testo);
        etichetta = testo;
    }
    void invia(const std::string& destinatario, const std::string& testo) override {
        log.emplace_back("invia", 0, 0, 0, destinatario + " " + testo);
        inviati.emplace_back(destinatario, testo);
    }

    // Calls of one kind, in order.
    std::vector<Chiamata> solo(const std::string& cosa) const {
        std::vector<Chiamata> r;
        for (const auto& c : log)
            if (c.cosa == cosa) r.push_back(c);
        return r;
    }
    void dimentica() {
        log.clear();
        messaggi.clear();
        domande.clear();
        inviati.clear();
    }

    std::vector<Chiamata> log;
    std::vector<std::string> messaggi, domande;
    std::vector<std::pair<std::string, std::string>> inviati;
    std::string etichetta = "Turno : Rosso";
    bool risposta = true;
    std::array<std::array<int, righe>, colonne> mostrato{};

    std::function<void()> on_refresh;
    std::function<void(int)> on_wait;
    std::function<void(const std::string&)> on_message;

private:
    static bool dentro(int x, int y) { return x >= 0 && x < colonne && y >= 0 && y < righe; }
};

// A computer opponent that answers when the test says so.
class RecordingOpponent : public ComputerOpponent {
public:
    struct Request {
        Griglia board;
        Byte colour;
        Answer answer;
    };

    void start(const Griglia& board, Byte colour, Answer answer) override {
        requests.push_back({board, colour, std::move(answer)});
    }
    void abandon() override { ++abandoned; }

    // The answer to request i (the latest by default), as it would arrive.
    void answer(int column, int i = -1) {
        const auto k = static_cast<std::size_t>(i < 0 ? int(requests.size()) - 1 : i);
        requests.at(k).answer(column);
    }

    std::vector<Request> requests;
    int abandoned = 0;
};

// 100 moves, alternating from the first mover, that fill the board without a line of four
// for either colour (cell colours (x / 2 + row from the bottom) % 2): a drawn game.
inline constexpr const char* drawn_game =
    "2000000000011111111112222222223333333333644444444445555555555666666666"
    "777777777888888888899999999997";

// Plays a string of column digits into a board, alternating red and yellow from `primo`.
// Returns how many tokens were placed, so a fixture that hits a full column shows.
inline int gioca(Griglia& g, const std::string& mosse, Byte primo = rosso) {
    int fatte = 0;
    Byte c = primo;
    for (char ch : mosse) {
        const int x = ch - '0';
        if (x < 0 || x >= colonne || !g.colonna_aperta(x)) break;
        int y = righe - 1;
        while (g(x, y) != vuoto) --y;
        g.imposta(x, y, c);
        c = c == rosso ? giallo : rosso;
        ++fatte;
    }
    return fatte;
}

// Puts tokens of one colour at the listed cells.
inline void metti(Griglia& g, Byte c, std::initializer_list<std::pair<int, int>> celle) {
    for (auto [x, y] : celle) g.imposta(x, y, c);
}

}  // namespace tq4::test
