#pragma once

#include <QFrame>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;

namespace tq4 {

// A strip of the main window that tells the player what happened (a game's end, an answer
// to a challenge, an opponent gone) without stopping him: the text, the actions that fit,
// and, for news that has a pause, the seconds left before its first action runs by itself.
// News that comes while another is shown waits for it, in order.
class NewsBanner : public QFrame {
    Q_OBJECT
public:
    struct Action {
        QString text;
        std::function<void()> run;
    };
    // How long news stays before its first action runs by itself.
    static constexpr int kGameOverPauseMs = 4000;
    static constexpr int kNoticePauseMs = 8000;

    explicit NewsBanner(QWidget* parent = nullptr);

    // Shows text with actions (at least one; the first is the default, pressed by Return
    // and by the end of the pause); pauseMs 0: no pause, the news waits for the player.
    void tell(const QString& text, std::vector<Action> actions, int pauseMs);
    // The news shown, if any, and the number of those waiting after it.
    bool telling() const { return !pending_.empty(); }
    QString text() const;
    std::size_t waiting() const { return pending_.empty() ? 0 : pending_.size() - 1; }
    // The news shown ends as by its default action.
    void takeDefault();
    // Every news is taken away without running its actions (the game they were about is
    // gone).
    void withdrawAll();

    QLabel* textLabel;
    QLabel* pauseLabel;
    std::vector<QPushButton*> actionButtons;

Q_SIGNALS:
    // A news is shown (for the screen reader and the focus).
    void told(const QString& text);
    // No news is shown any more.
    void cleared();

protected:
    // The text is shortened to the room its label has, whole in its tooltip.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Item {
        QString text;
        std::vector<Action> actions;
        int pauseMs = 0;
    };
    void showFront();
    void finish(std::size_t action);
    void showPause();
    void elideText();

    QHBoxLayout* row_;
    QTimer* tick_;
    std::deque<Item> pending_;
    int leftMs_ = 0;
    bool finishing_ = false;  // an action is running
};

}  // namespace tq4
