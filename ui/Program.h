#pragma once

#include <QTimer>
#include <cstdint>
#include <optional>

#include "IrcClient.h"
#include "IrcClientNetwork.h"
#include "IrcPanel.h"
#include "IrcPlay.h"
#include "IrcSettings.h"
#include "TForm1.h"
#include "TForm2.h"
#include "casuale.h"

namespace tq4 {

// One running copy of the game: the IRC client, both windows and the IRC side wired to
// their controls. main() makes one; tests make several in one process.
class Program {
public:
    struct Options {
        IrcSettings irc;
        TForm1::Sostituti sostituti;        // tests: waits without time, boxes that answer
        std::optional<std::uint32_t> seme;  // tests: a repeatable random sequence
        std::optional<irc::ConnectionSettings> connessione;  // tests: timeouts and pacing
    };

    explicit Program(Options opzioni);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    irc::IrcClient client;
    IrcClientNetwork network{client};
    IrcSender rete{network};
    RandomSource caso;
    TForm1 Form1;
    TForm2 Form2;
    IrcPanel pannello{Form1, Form2};
    IrcPlay irc;

    Partita& partita() { return Form1.partita; }
};

}  // namespace tq4
