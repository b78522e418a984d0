#pragma once

#include <optional>

#include "ChatWindow.h"
#include "ConnectFlow.h"
#include "IrcClient.h"
#include "IrcClientNetwork.h"
#include "IrcLobby.h"
#include "IrcPanel.h"
#include "IrcSettings.h"
#include "StsPolicies.h"
#include "TrustedCertificates.h"

namespace tq4 {

class Dialogs;
class MainWindow;
class RandomSource;
class SettingsFile;

// The network side of one running copy: the IRC client, the chat window, the lobby and the
// steps before a connect, wired to the main window's IRC panel. Program makes it when the
// player first opens that panel (or a test first asks for it); a game at this PC never
// needs it.
class IrcSide {
public:
    struct Parts {
        MainWindow& mainWindow;
        SettingsFile& settings;
        RandomSource& random;
        Dialogs& dialogs;  // the boxes with one button and the certificate's question
    };
    IrcSide(Parts parts, const IrcSettings& ircSettings,
            const std::optional<irc::ConnectionSettings>& connection);
    // Unhooks the chat window and the disconnect from the main window.
    ~IrcSide();
    IrcSide(const IrcSide&) = delete;
    IrcSide& operator=(const IrcSide&) = delete;

    TrustedCertificates trustedCertificates;
    StsPolicies stsPolicies;
    irc::IrcClient client;
    IrcClientNetwork network{client};
    ChatWindow chatWindow;
    IrcPanel panel;
    IrcLobby irc;
    ConnectFlow connectFlow;

private:
    // A connection succeeded: what it used is kept for the next start.
    void rememberConnection();

    MainWindow& mainWindow_;
    SettingsFile& settings_;
};

}  // namespace tq4
