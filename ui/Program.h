#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "IrcSettings.h"
#include "IrcSide.h"
#include "MainWindow.h"
#include "RandomSource.h"
#include "SettingsFile.h"
#include "SoundPlayer.h"
#include "StatisticsStore.h"

namespace tq4 {

// One running copy of the game: the main window, the statistics and the sounds, and the IRC
// side (the client, the chat window, the lobby), made when the player first opens the IRC
// panel. main() makes one; tests make several in one process.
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
    RandomSource random;
    MainWindow mainWindow;

    Game& game() { return mainWindow.game; }
    // The IRC side, made at the first call (the main window's "Multiplayer su IRC" makes it
    // before its panel shows).
    IrcSide& ircSide();
    bool hasIrcSide() const { return ircSide_ != nullptr; }

private:
    // A game's end, counted in the statistics (a watched game is not this player's).
    void count(const GameOutcome& outcome);

    IrcSettings ircSettings_;
    std::optional<irc::ConnectionSettings> connection_;
    Dialogs* dialogs_;  // the substitutes' boxes, or null for the main window's
    // Last: it wires itself to the main window and holds the main window's chat window.
    std::unique_ptr<IrcSide> ircSide_;
};

}  // namespace tq4
