#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace tq4 {

// The chat window: a second copy of the chat log and a second input box. Its close box
// only hides it; it lives as long as the program and keeps receiving lines while hidden.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QPlainTextEdit* Memo2;
    QLineEdit* Edit2;
};

}  // namespace tq4
