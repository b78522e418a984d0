#pragma once

#include <QTimer>
#include <cstdint>
#include <optional>

#include "ChatWindow.h"
#include "ConnectFlow.h"
#include "IrcClient.h"
#include "IrcClientNetwork.h"
#include "IrcLobby.h"
#include "IrcPanel.h"
#include "IrcSettings.h"
#include "MainWindow.h"
#include "RandomSource.h"
#include "SettingsFile.h"
#include "SoundPlayer.h"
#include "StatisticsStore.h"
#include "StsPolicies.h"
#include "TrustedCertificates.h"

namespace tq4 {

// One running copy of the game: the IRC client, both windows and the IRC side wired to
// their controls. main() makes one; tests make several in one process.
class Program {
public:
    struct Options {
        IrcSettings irc;
        MainWindow::Substitutes substitutes;  // tests: waits without time, boxes that answer
        std::optional<std::uint32_t> seed;    // tests: a repeatable random sequence
        std::optional<irc::ConnectionSettings> connection;  // tests: timeouts and pacing
        QString settingsPath;  // the settings file; empty: the user's own
    };

    explicit Program(Options options);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Before everything that keeps something in it.
    SettingsFile settings;
    StatisticsStore statistics{settings};
    SoundPlayer sounds{settings};
    TrustedCertificates trustedCertificates{settings};
    StsPolicies stsPolicies{settings};
    irc::IrcClient client;
    IrcClientNetwork network{client};
    RandomSource random;
    MainWindow mainWindow;
    ChatWindow chatWindow;
    IrcPanel panel{mainWindow, chatWindow};
    IrcLobby irc;
    ConnectFlow connectFlow;

    Game& game() { return mainWindow.game; }

private:
    // A game's end, counted in the statistics (a watched game is not this player's).
    void count(const GameOutcome& outcome);
    // A connection succeeded: what it used is kept for the next start.
    void rememberConnection();
};

}  // namespace tq4
