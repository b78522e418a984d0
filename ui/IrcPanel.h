#pragma once

#include <QStringList>

#include "ChatLog.h"
#include "LobbyView.h"

namespace tq4 {

class MainWindow;
class ChatWindow;

// The IRC panel of the main window and the chat window, as the IRC side of the game sees
// them.
class IrcPanel : public LobbyView {
public:
    IrcPanel(MainWindow& form1, ChatWindow& form2);

    QString nickname() const override;
    void setConnectEnabled(bool enabled) override;
    void setStatus(const QString& text) override;
    void setMembers(const QStringList& members) override;
    QString selectedMember() const override;
    void clearMainLog() override;
    void appendMainLog(const QString& line) override;
    void appendChatWindowLog(const QString& line) override;
    void showMenuOverBoard() override;

private:
    MainWindow& form1_;
    ChatWindow& form2_;
    QStringList shown_;  // what memberList lists, row by row
    ChatLog mainLog_;
    ChatLog chatWindowLog_;
};

}  // namespace tq4
