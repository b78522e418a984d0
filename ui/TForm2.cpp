/*
 * Builds the chat window at a fixed size, a read-only log above a one-line input, and connects no
 * signals: filling the log and reading the input are left to code that holds the window.
 */
#include "TForm2.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "Appearance.h"

namespace tq4 {

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Chat"));
    setFont(windowFont());
    setFixedSize(339, 222);
    move(602, 335);
    // The program ends with the main window, whether or not the chat is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    // The log covers rows -1 to 200 and the input starts at row 200, so their borders share one
    // row.
    Memo2->setGeometry(2, -1, 335, 202);
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setAccessibleName(tr("Chat"));

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(2, 200, 335, 21);
    Edit2->setAccessibleName(tr("Messaggio alla lobby"));
}

}  // namespace tq4
