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
void connectSend(QLineEdit* box, IrcPlay& irc) {
    QObject::connect(box, &QLineEdit::returnPressed, box, [box, &irc] {
        if (irc.Edit2KeyPress(box->text())) box->clear();
    });
}

}  // namespace

Program::Program(Options options)
    : settings(options.settingsPath.isEmpty() ? SettingsFile()
                                              : SettingsFile(options.settingsPath)),
      random(makeRandomSource(options.seed)),
      Form1(random, options.substitutes),
      irc(Form1.game, network, panel, *Form1.Timer1, random, options.irc),
      given_(options.irc.given) {
    if (options.connection) client.setSettings(*options.connection);
    // The nicknames of the last connection that succeeded; the server, the port and TLS
    // came with the IRC settings, from the same file.
    const RememberedConnection::Connection kept = RememberedConnection(settings).load();
    if (!kept.nick.isEmpty()) Form1.Edit1->setText(kept.nick);
    network.setSecondNick(kept.altNick);
    network.setCaFile(options.irc.caFile);
    // The question about a server's certificate opens as the game's other boxes do.
    network.setCertificateTrust(&trustedCertificates, options.substitutes.dialogs != nullptr
                                                          ? options.substitutes.dialogs
                                                          : static_cast<Dialogs*>(&Form1));
    QObject::connect(&client, &irc::IrcClient::ready, &irc, [this] { rememberConnection(); });
    Form1.game.onGameOver = [this](const GameOutcome& outcome) { count(outcome); };
    Form1.game.onCue = [this](Cue cue) {
        sounds.play(cue == Cue::Landed ? Sound::Drop : cue == Cue::Line ? Sound::Win : Sound::Draw);
    };
    Form1.soundButton->setChecked(sounds.isEnabled());
    QObject::connect(Form1.soundButton, &QCheckBox::toggled, &sounds, &SoundPlayer::setEnabled);
    QObject::connect(Form1.statisticsButton, &QPushButton::clicked, &Form1, [this] {
        auto* box = new StatisticsBox(statistics, &Form1);
        box->open();
    });
    Form1.Form2 = &Form2;
    Form1.disconnectIrc = [this] { client.disconnectFromServer(); };
    QObject::connect(Form1.Button7, &QPushButton::clicked, &irc, [this] { irc.Button7Click(); });
    QObject::connect(Form1.Button8, &QPushButton::clicked, &irc, [this] { irc.Button8Click(); });
    QObject::connect(Form1.Button9, &QPushButton::clicked, &irc, [this] { irc.Button9Click(); });
    QObject::connect(Form1.Button13, &QPushButton::clicked, &irc, [this] { irc.Button13Click(); });
    connectSend(Form1.Edit2, irc);
    connectSend(Form2.Edit2, irc);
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
    RememberedConnection(settings).remember(c, given_);
}

void Program::count(const GameOutcome& outcome) {
    using End = GameOutcome::End;
    using Result = Statistics::Result;
    const Result result = outcome.end == End::Won    ? Result::Won
                          : outcome.end == End::Lost ? Result::Lost
                                                     : Result::Drawn;
    switch (outcome.mode) {
        case Mode::TwoPlayers:
            statistics.addOnePcGame(outcome.end == End::Won    ? rosso
                                    : outcome.end == End::Lost ? giallo
                                                               : vuoto);
            break;
        case Mode::AgainstComputer:
            statistics.addComputerGame(static_cast<ComputerLevel>(outcome.computerLevel), result);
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
