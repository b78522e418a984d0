/*
 * Builds a fixed-size tool window with a read-only log above a one-line input, placed by hand in
 * pixels. It connects no signals: the log is filled and the input read through the two public
 * pointers, whose widgets the window owns as their parent.
 */
#include "ChatWindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "Appearance.h"

namespace tq4 {

ChatWindow::ChatWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("chatWindow"));
    setWindowTitle(tr("Chat"));
    setFont(windowFont());
    setFixedSize(339, 222);
    move(602, 335);
    // The program ends with the main window, whether or not the chat is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    chatLogView = new QPlainTextEdit(this);
    chatLogView->setObjectName(QStringLiteral("chatLogView"));
    // The log covers y from -1 to 200 and the input starts at 200, so they share one row.
    chatLogView->setGeometry(2, -1, 335, 202);
    chatLogView->setReadOnly(true);
    chatLogView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    chatLogView->setAccessibleName(tr("Chat"));

    chatInput = new QLineEdit(this);
    chatInput->setObjectName(QStringLiteral("chatInput"));
    chatInput->setGeometry(2, 200, 335, 21);
    chatInput->setAccessibleName(tr("Messaggio alla lobby"));
}

}  // namespace tq4
