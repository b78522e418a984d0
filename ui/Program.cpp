#include "Program.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "MatchMessage.h"
#include "RememberedConnection.h"
#include "StatisticsBox.h"

namespace tq4 {

namespace {

RandomSource makeRandomSource(const std::optional<std::uint32_t>& seed) {
    return seed ? RandomSource(*seed) : RandomSource();
}

// Enter in an input box sends its text to the lobby; the box empties when it was sent.
void connectSend(QLineEdit* box, IrcLobby& irc) {
    QObject::connect(box, &QLineEdit::returnPressed, box, [box, &irc] {
        if (irc.chatEntered(box->text())) box->clear();
    });
}

}  // namespace

Program::Program(Options options)
    : settings(options.settingsPath.isEmpty() ? SettingsFile()
                                              : SettingsFile(options.settingsPath)),
      random(makeRandomSource(options.seed)),
      mainWindow(random, options.substitutes),
      irc(mainWindow.game, network, panel, *mainWindow.memberRefreshTimer, random, options.irc),
      connectFlow({irc, network, settings,
                   options.substitutes.dialogs != nullptr ? *options.substitutes.dialogs
                                                          : static_cast<Dialogs&>(mainWindow),
                   mainWindow, *mainWindow.nickEdit},
                  options.irc) {
    if (options.connection) client.setSettings(*options.connection);
    // The nicknames of the last connection that succeeded; the server, the port and TLS
    // came with the IRC settings, from the same file.
    const RememberedConnection::Connection kept = RememberedConnection(settings).load();
    if (!kept.nick.isEmpty()) mainWindow.nickEdit->setText(kept.nick);
    network.setSecondNick(kept.altNick);
    network.setCaFile(options.irc.caFile);
    network.setStsPolicies(&stsPolicies);
    // The question about a server's certificate opens as the game's other boxes do.
    network.setCertificateTrust(&trustedCertificates, options.substitutes.dialogs != nullptr
                                                          ? options.substitutes.dialogs
                                                          : static_cast<Dialogs*>(&mainWindow));
    QObject::connect(&client, &irc::IrcClient::ready, &irc, [this] { rememberConnection(); });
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
    mainWindow.soundButton->setChecked(sounds.isEnabled());
    QObject::connect(mainWindow.soundButton, &QCheckBox::toggled, &sounds,
                     &SoundPlayer::setEnabled);
    QObject::connect(mainWindow.statisticsButton, &QPushButton::clicked, &mainWindow, [this] {
        auto* box = new StatisticsBox(statistics, &mainWindow);
        box->open();
    });
    mainWindow.chatWindow = &chatWindow;
    mainWindow.disconnectIrc = [this] { client.disconnectFromServer(); };
    QObject::connect(mainWindow.connectButton, &QPushButton::clicked, &connectFlow,
                     [this] { connectFlow.connectClicked(); });
    QObject::connect(mainWindow.networkButton, &QPushButton::clicked, &connectFlow,
                     [this] { connectFlow.networkClicked(); });
    // Welcomed: a password that waited for the server's word is kept.
    QObject::connect(&client, &irc::IrcClient::ready, &connectFlow,
                     [this] { connectFlow.connected(!client.account().isEmpty()); });
    QObject::connect(mainWindow.challengeButton, &QPushButton::clicked, &irc,
                     [this] { irc.challengeClicked(); });
    QObject::connect(mainWindow.abandonButton, &QPushButton::clicked, &irc,
                     [this] { irc.abandonClicked(); });
    QObject::connect(mainWindow.watchButton, &QPushButton::clicked, &irc,
                     [this] { irc.watchClicked(); });
    connectSend(mainWindow.chatInput, irc);
    connectSend(chatWindow.chatInput, irc);
}

void Program::rememberConnection() {
    const irc::ConnectionSettings& used = client.settings();
    if (!isValidNick(used.nick)) return;
    RememberedConnection::Connection c;
    c.nick = used.nick;
    // The second choice that was set, not one made for a held match (the nickname itself).
    if (used.altNick != used.nick) c.altNick = used.altNick;
    c.server = used.host;
    c.port = used.port;
    c.tls = used.tls;
    // The login chosen, also after a connect without it that the player chose for once.
    const irc::SaslLogin& login = connectFlow.login();
    c.login = {login.method, login.account, login.certificateFile, login.keyFile};
    RememberedConnection(settings).remember(c, connectFlow.given());
}

void Program::count(const GameOutcome& outcome) {
    using End = GameOutcome::End;
    using Result = Statistics::Result;
    const Result result = outcome.end == End::Won    ? Result::Won
                          : outcome.end == End::Lost ? Result::Lost
                                                     : Result::Drawn;
    switch (outcome.mode) {
        case Mode::TwoPlayers:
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
