/*
 * Ties one game's parts together by callbacks set in the constructor: a finished game goes to the
 * statistics, a cue to the sounds, the sound button's state to the settings. The callbacks capture
 * this, so they hold only while the Program stays where it was made. The IRC side is left out
 * until ircSide() is first called, by the main window's openingIrc or by another caller.
 */
#include "Program.h"

#include <QCheckBox>
#include <QPushButton>

#include "StatisticsBox.h"

namespace tq4 {

namespace {

RandomSource makeRandomSource(const std::optional<std::uint32_t>& seed) {
    // The test is on the optional, so a seed of 0 is a seed like another.
    return seed ? RandomSource(*seed) : RandomSource();
}

}  // namespace

Program::Program(Options options)
    : settings(options.settingsPath.isEmpty() ? SettingsFile()
                                              : SettingsFile(options.settingsPath)),
      random(makeRandomSource(options.seed)),
      mainWindow(random, options.substitutes),
      ircSettings_(std::move(options.irc)),
      connection_(std::move(options.connection)),
      dialogs_(options.substitutes.dialogs) {
    mainWindow.game.onGameOver = [this](const GameOutcome& outcome) {
        count(outcome);
        // The engine's tables serve the moves of one game: a session of many games keeps
        // the memory of one.
        mainWindow.search.forgetTables();
        mainWindow.hintSearch.forgetTables();
    };
    mainWindow.game.onCue = [this](Cue cue) {
        sounds.play(cue == Cue::Landed ? Sound::Drop : cue == Cue::Line ? Sound::Win : Sound::Draw);
    };
    // Set before the connection below: a toggled signal from this line would reach setEnabled(),
    // which writes to the settings file.
    mainWindow.soundButton->setChecked(sounds.isEnabled());
    QObject::connect(mainWindow.soundButton, &QCheckBox::toggled, &sounds,
                     &SoundPlayer::setEnabled);
    QObject::connect(mainWindow.statisticsButton, &QPushButton::clicked, &mainWindow, [this] {
        auto* box = new StatisticsBox(statistics, &mainWindow);
        box->open();
    });
    mainWindow.openingIrc = [this] { ircSide(); };
}

IrcSide& Program::ircSide() {
    if (!ircSide_) {
        // Without substitutes the main window itself is the Dialogs the IRC side asks.
        Dialogs& dialogs = dialogs_ != nullptr ? *dialogs_ : static_cast<Dialogs&>(mainWindow);
        ircSide_ = std::make_unique<IrcSide>(IrcSide::Parts{mainWindow, settings, random, dialogs},
                                             ircSettings_, connection_);
    }
    return *ircSide_;
}

void Program::count(const GameOutcome& outcome) {
    using End = GameOutcome::End;
    using Result = Statistics::Result;
    // An end that is neither Won nor Lost, Abandoned too, becomes Drawn here, so the Match case
    // tests for Abandoned before it uses result.
    const Result result = outcome.end == End::Won    ? Result::Won
                          : outcome.end == End::Lost ? Result::Lost
                                                     : Result::Drawn;
    switch (outcome.mode) {
        case Mode::TwoPlayers:
            // Here Won stands for red's win and Lost for yellow's.
            statistics.addOnePcGame(outcome.end == End::Won    ? kRed
                                    : outcome.end == End::Lost ? kYellow
                                                               : kEmpty,
                                    outcome.board);
            break;
        case Mode::AgainstComputer:
            statistics.addComputerGame(static_cast<ComputerLevel>(outcome.computerLevel), result,
                                       outcome.board);
            break;
        case Mode::Match:
            if (outcome.end == End::Abandoned)
                statistics.addAbandonedGame(QString::fromStdString(outcome.opponent));
            else
                statistics.addMatchGame(QString::fromStdString(outcome.opponent), result);
            break;
        case Mode::Watching:
            break;
    }
}

}  // namespace tq4
