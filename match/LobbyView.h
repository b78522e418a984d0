#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "Grid.h"

namespace tq4 {

// What the IRC side of the game needs from the main window and the chat window: the
// controls of the IRC panel, the two chat logs, and the menu brought back over the board.
class LobbyView {
public:
    virtual ~LobbyView() = default;

    // The nickname box (nickEdit).
    virtual QString nickname() const = 0;
    // "Connetti" and the nickname box, together.
    virtual void setConnectEnabled(bool enabled) = 0;
    // The status label (statusLabel). It only shows the state: the state itself is the client's.
    virtual void setStatus(const QString& text) = 0;

    // Replaces the member list (memberList). A member that was selected and is still listed
    // stays selected.
    virtual void setMembers(const QStringList& members) = 0;
    // Marks, among the listed members, those logged in to an account and those away; every
    // other member is shown unmarked. By default the list shows no marks.
    virtual void markMembers(const QSet<QString>& loggedIn, const QSet<QString>& away) {
        Q_UNUSED(loggedIn);
        Q_UNUSED(away);
    }
    // The selected member, or an empty text.
    virtual QString selectedMember() const = 0;
    // The board the player chose for the games he starts (a challenge's among them).
    virtual BoardSize chosenBoard() const { return kWindowBoard; }

    // The main window's chat log, then the chat window's.
    virtual void clearMainLog() = 0;
    virtual void appendMainLog(const QString& line) = 0;
    virtual void appendChatWindowLog(const QString& line) = 0;

    // Back to the menu over the board (Escape).
    virtual void showMenuOverBoard() = 0;
};

}  // namespace tq4
