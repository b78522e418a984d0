#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include "ChatLog.h"
#include "LobbyView.h"

namespace tq4 {

class MainWindow;
class ChatWindow;

// The IRC panel of the main window and the chat window, as the IRC side of the game sees
// them.
class IrcPanel : public LobbyView {
    Q_DECLARE_TR_FUNCTIONS(tq4::IrcPanel)

public:
    IrcPanel(MainWindow& form1, ChatWindow& form2);

    QString nickname() const override;
    void setConnectEnabled(bool enabled) override;
    void setStatus(const QString& text) override;
    void setMembers(const QStringList& members) override;
    // Logged in: in bold; away: in grey and italics; the tooltip says which.
    void markMembers(const QSet<QString>& loggedIn, const QSet<QString>& away) override;
    QString selectedMember() const override;
    BoardSize chosenBoard() const override;
    void clearMainLog() override;
    void appendMainLog(const QString& line) override;
    void appendChatWindowLog(const QString& line) override;
    void showMenuOverBoard() override;

private:
    MainWindow& form1_;
    ChatWindow& form2_;
    QStringList shown_;  // what memberList lists, row by row
    // The members shown marked, so that a refresh touches only the rows that change.
    QSet<QString> markedLoggedIn_;
    QSet<QString> markedAway_;
    ChatLog mainLog_;
    ChatLog chatWindowLog_;
};

}  // namespace tq4
