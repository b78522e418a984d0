#include "IrcPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "TForm1.h"
#include "TForm2.h"

namespace tq4 {

QString IrcPanel::nickname() const { return form1_.Edit1->text(); }

void IrcPanel::setConnectEnabled(bool enabled) {
    form1_.Button7->setEnabled(enabled);
    form1_.Edit1->setEnabled(enabled);
}

void IrcPanel::setStatus(const QString& text) {
    form1_.Label9->setText(text);
    form1_.Label9->adjustSize();
}

void IrcPanel::setMembers(const QStringList& members) {
    QListWidget& lista = *form1_.ListBox2;
    // Unchanged contents (the common case of the periodic refresh) leave the list, its
    // scroll position and its selection alone.
    bool uguale = lista.count() == members.size();
    for (int i = 0; uguale && i < lista.count(); ++i) uguale = lista.item(i)->text() == members[i];
    if (uguale) return;

    const QString scelto = selectedMember();
    lista.setUpdatesEnabled(false);
    lista.clear();
    lista.addItems(members);
    if (!scelto.isEmpty()) {
        const int riga = static_cast<int>(members.indexOf(scelto));
        if (riga >= 0) lista.setCurrentRow(riga);
    }
    lista.setUpdatesEnabled(true);
}

QString IrcPanel::selectedMember() const {
    const QList<QListWidgetItem*> scelti = form1_.ListBox2->selectedItems();
    return scelti.isEmpty() ? QString() : scelti.front()->text();
}

void IrcPanel::clearMainLog() { form1_.Memo2->clear(); }

void IrcPanel::appendMainLog(const QString& line) { form1_.Memo2->appendPlainText(line); }

void IrcPanel::appendChatWindowLog(const QString& line) { form2_.Memo2->appendPlainText(line); }

void IrcPanel::Action1Execute() { form1_.Action1Execute(); }

void IrcPanel::IniziaGioco() { form1_.IniziaGioco(); }

}  // namespace tq4
