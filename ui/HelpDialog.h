#pragma once

#include <QDialog>

class QTextBrowser;

namespace tq4 {

// A window-modal box with a scrollable text and a "Chiudi" button: the rules of the game
// and the keys, or the version and the licence. It opens without blocking the caller.
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    HelpDialog(const QString& title, const QString& html, QWidget* parent);

    // The rules, the keys and how IRC play works, in Italian.
    static QString rulesHtml();
    // The version and the licence.
    static QString aboutHtml(const QString& version);

    QTextBrowser* text;
};

}  // namespace tq4
