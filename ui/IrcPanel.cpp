/*
 * Carries the lobby's requests to the widgets of the two windows and reads the player's choices
 * back from them. The member list is the part with state: setMembers changes its rows by the
 * difference from the names last shown, and markMembers then restyles only the rows whose marks
 * changed. The two share the sets of marked names, which setMembers corrects whenever it inserts a
 * row. The windows are held by reference and must outlive the panel.
 */
#include "IrcPanel.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "BoardSizeBox.h"
#include "ChatWindow.h"
#include "MainWindow.h"
#include "MemberListEdit.h"

namespace tq4 {

IrcPanel::IrcPanel(MainWindow& form1, ChatWindow& form2)
    : form1_(form1),
      form2_(form2),
      mainLog_(*form1.chatLogView),
      chatWindowLog_(*form2.chatLogView) {}

QString IrcPanel::nickname() const {
    return form1_.nickEdit->text();
}

// The nickname and the network box are locked together with the button, so neither can be changed
// while connecting is disabled.
void IrcPanel::setConnectEnabled(bool enabled) {
    form1_.connectButton->setEnabled(enabled);
    form1_.nickEdit->setEnabled(enabled);
    form1_.networkButton->setEnabled(enabled);
}

void IrcPanel::setStatus(const QString& text) {
    form1_.showStatus(text);
}

void IrcPanel::setMembers(const QStringList& members) {
    QListWidget& list = *form1_.memberList;
    // The list is edited, not rebuilt: a join or a part in a lobby of thousands touches one
    // row, and the selection stays on its member without being looked for.
    if (shown_.size() != list.count()) {
        // Reads the names back when the row count shows that the list was changed elsewhere; a
        // change that keeps the count is not noticed.
        shown_.clear();
        shown_.reserve(list.count());
        for (int i = 0; i < list.count(); ++i) shown_.append(list.item(i)->text());
    }
    if (shown_ == members) return;

    // Taken by name before the edit, because row numbers shift during it.
    const QString chosen = selectedMember();
    list.setUpdatesEnabled(false);
    MemberListEdit edit(shown_, members);
    edit.apply(
        [&](qsizetype row, qsizetype count) { list.model()->removeRows(int(row), int(count)); },
        [&](qsizetype row, const QStringList& names) {
            list.insertItems(int(row), names);
            // A row put in comes unmarked.
            for (const QString& name : names) {
                // Forgetting the old mark makes the nick count as changed at the next markMembers.
                // Otherwise an away member who was moved would stay plain, since the away set
                // itself had not changed.
                markedLoggedIn_.remove(name);
                markedAway_.remove(name);
            }
        });
    shown_ = members;
    // A member who moved in the list was taken out and put back: select him again. When the
    // selected row went, the list moved the selection to a neighbour: nobody is selected.
    if (selectedMember() != chosen) {
        const qsizetype row = chosen.isEmpty() ? -1 : members.indexOf(chosen);
        if (row >= 0) {
            list.setCurrentRow(int(row));
        } else {
            // Clears the current row as well as the selection, which the list tracks separately.
            list.setCurrentItem(nullptr);
            list.clearSelection();
        }
    }
    list.setUpdatesEnabled(true);
}

void IrcPanel::markMembers(const QSet<QString>& loggedIn, const QSet<QString>& away) {
    if (loggedIn == markedLoggedIn_ && away == markedAway_) return;
    QListWidget& list = *form1_.memberList;
    // Names in just one of the old and new sets: with a, b before and b, c now, a and c are
    // restyled and b is left alone.
    QSet<QString> changed = (loggedIn - markedLoggedIn_) + (markedLoggedIn_ - loggedIn);
    changed += (away - markedAway_) + (markedAway_ - away);
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        const QString nick = item->text();
        if (!changed.contains(nick)) continue;
        const bool account = loggedIn.contains(nick);
        const bool isAway = away.contains(nick);
        QFont font = item->font();
        font.setBold(account);
        font.setItalic(isAway);
        item->setFont(font);
        item->setForeground(isAway ? list.palette().brush(QPalette::Disabled, QPalette::Text)
                                   : list.palette().brush(QPalette::Active, QPalette::Text));
        QStringList notes;
        if (account) notes << IrcPanel::tr("ha fatto l'accesso a un account");
        if (isAway) notes << IrcPanel::tr("è assente");
        // With no notes the joined text is empty, which removes an earlier tooltip.
        item->setToolTip(notes.join(QStringLiteral(", ")));
    }
    markedLoggedIn_ = loggedIn;
    markedAway_ = away;
}

BoardSize IrcPanel::chosenBoard() const {
    return form1_.boardSizeBox->board();
}

QString IrcPanel::selectedMember() const {
    const QList<QListWidgetItem*> chosenItems = form1_.memberList->selectedItems();
    return chosenItems.isEmpty() ? QString() : chosenItems.front()->text();
}

void IrcPanel::clearMainLog() {
    mainLog_.clear();
}

void IrcPanel::appendMainLog(const QString& line) {
    mainLog_.append(line);
}

void IrcPanel::appendChatWindowLog(const QString& line) {
    chatWindowLog_.append(line);
}

void IrcPanel::showMenuOverBoard() {
    form1_.showMenuOverBoard();
}

}  // namespace tq4
