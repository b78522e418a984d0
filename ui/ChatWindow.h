#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace tq4 {

// The chat window: a second copy of the chat log and a second input box. Its close box
// only hides it; it lives as long as the program and keeps receiving lines while hidden.
class ChatWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChatWindow(QWidget* parent = nullptr);

    QPlainTextEdit* chatLogView;
    QLineEdit* chatInput;
};

}  // namespace tq4
