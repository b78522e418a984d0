#include "IrcSide.h"

#include <QLineEdit>
#include <QPushButton>

#include "MainWindow.h"
#include "MatchMessage.h"
#include "RememberedConnection.h"

namespace tq4 {

namespace {

// Enter in an input box sends its text to the lobby; the box empties when it was sent.
void connectSend(QLineEdit* box, IrcLobby& irc) {
    QObject::connect(box, &QLineEdit::returnPressed, &irc, [box, &irc] {
        if (irc.chatEntered(box->text())) box->clear();
    });
}

}  // namespace

IrcSide::IrcSide(Parts parts, const IrcSettings& ircSettings,
                 const std::optional<irc::ConnectionSettings>& connection)
    : trustedCertificates(parts.settings),
      stsPolicies(parts.settings),
      panel(parts.mainWindow, chatWindow),
      irc(parts.mainWindow.game, network, panel, *parts.mainWindow.memberRefreshTimer, parts.random,
          ircSettings),
      connectFlow({irc, network, parts.settings, parts.dialogs, parts.mainWindow,
                   *parts.mainWindow.nickEdit},
                  ircSettings),
      mainWindow_(parts.mainWindow),
      settings_(parts.settings) {
    MainWindow& mainWindow = parts.mainWindow;
    if (connection) client.setSettings(*connection);
    // The nicknames of the last connection that succeeded; the server, the port and TLS
    // came with the IRC settings, from the same file.
    const RememberedConnection::Connection kept = RememberedConnection(settings_).load();
    if (!kept.nick.isEmpty()) mainWindow.nickEdit->setText(kept.nick);
    network.setSecondNick(kept.altNick);
    network.setCaFile(ircSettings.caFile);
    network.setStsPolicies(&stsPolicies);
    // The question about a server's certificate opens as the game's other boxes do.
    network.setCertificateTrust(&trustedCertificates, &parts.dialogs);
    QObject::connect(&client, &irc::IrcClient::ready, &irc, [this] { rememberConnection(); });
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

IrcSide::~IrcSide() {
    mainWindow_.chatWindow = nullptr;
    mainWindow_.disconnectIrc = nullptr;
}

void IrcSide::rememberConnection() {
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
    RememberedConnection(settings_).remember(c, connectFlow.given());
}

}  // namespace tq4
