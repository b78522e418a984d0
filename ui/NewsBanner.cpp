/*
 * Shows queued news one at a time; the front of pending_ is the one on screen. tell() appends,
 * showFront() rebuilds the strip from the front, and finish(), reached by a button, the countdown
 * or takeDefault(), removes the front, runs the chosen action and shows the next. withdrawAll()
 * empties the queue without running anything.
 */
#include "NewsBanner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tq4 {

namespace {
constexpr int kTickMs = 1000;
}  // namespace

NewsBanner::NewsBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("newsBanner"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    // Dark text on a pale yellow: it stands apart from the blue of the window.
    QPalette own = palette();
    own.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xb8));
    own.setColor(QPalette::WindowText, QColor(0x10, 0x10, 0x10));
    setPalette(own);
    setAccessibleName(tr("Notizie"));

    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(6, 1, 4, 1);
    row_->setSpacing(6);
    textLabel = new QLabel(this);
    textLabel->setObjectName(QStringLiteral("newsText"));
    // The text's own width is ignored, so long news cannot widen the window; elideText() fits it
    // to the room the layout gives.
    textLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    textLabel->setMinimumWidth(40);
    pauseLabel = new QLabel(this);
    pauseLabel->setObjectName(QStringLiteral("newsPause"));
    textLabel->installEventFilter(this);
    row_->addWidget(textLabel, 1);
    row_->addWidget(pauseLabel);

    tick_ = new QTimer(this);
    tick_->setInterval(kTickMs);
    connect(tick_, &QTimer::timeout, this, [this] {
        // A pause of 4000 goes to 3000, 2000, 1000 and 0, so the default action runs on the fourth
        // tick.
        leftMs_ -= kTickMs;
        if (leftMs_ <= 0)
            takeDefault();
        else
            showPause();
    });
    QFont bold = font();
    bold.setBold(true);
    textLabel->setFont(bold);
    hide();
}

void NewsBanner::tell(const QString& text, std::vector<Action> actions, int pauseMs) {
    Q_ASSERT(!actions.empty());
    pending_.push_back(Item{text, std::move(actions), pauseMs});
    // News told by a running action finds finishing_ set and is left to finish(), which would
    // otherwise show it a second time.
    if (pending_.size() == 1 && !finishing_) showFront();
}

QString NewsBanner::text() const {
    return pending_.empty() ? QString() : pending_.front().text;
}

void NewsBanner::showFront() {
    // Deleted later because the click of one of these buttons may be what led here, and its signal
    // is still being delivered.
    for (QPushButton* b : actionButtons) b->deleteLater();
    actionButtons.clear();
    tick_->stop();
    if (pending_.empty()) {
        hide();
        Q_EMIT cleared();
        return;
    }
    const Item& item = pending_.front();
    textLabel->setToolTip(item.text);
    textLabel->setAccessibleName(item.text);
    for (std::size_t i = 0; i < item.actions.size(); ++i) {
        auto* b = new QPushButton(item.actions[i].text, this);
        b->setObjectName(QStringLiteral("newsAction%1").arg(i));
        b->setDefault(i == 0);
        connect(b, &QPushButton::clicked, this, [this, i] { finish(i); });
        row_->addWidget(b);
        actionButtons.push_back(b);
    }
    leftMs_ = item.pauseMs;
    // Must precede showPause(), which shows the seconds only while the timer is active.
    if (leftMs_ > 0) tick_->start();
    showPause();
    show();
    raise();
    elideText();
    Q_EMIT told(item.text);
}

void NewsBanner::showPause() {
    const bool counting = tick_->isActive();
    pauseLabel->setVisible(counting);
    if (counting) {
        //: Beside a piece of news: its first action runs by itself in this many seconds.
        pauseLabel->setText(tr("fra %1 s").arg((leftMs_ + kTickMs - 1) / kTickMs));
    }
}

void NewsBanner::takeDefault() {
    if (!pending_.empty()) finish(0);
}

void NewsBanner::finish(std::size_t action) {
    if (pending_.empty()) return;
    // Moved out before the action runs, because the action may change the queue; the local copy
    // also keeps the function alive during its own call.
    Item item = std::move(pending_.front());
    pending_.pop_front();
    tick_->stop();
    // The action may tell news of its own: it queues behind those already waiting, and the
    // next is shown once the action is done.
    finishing_ = true;
    // An action without a function just ends the news.
    if (action < item.actions.size() && item.actions[action].run) item.actions[action].run();
    finishing_ = false;
    showFront();
}

void NewsBanner::withdrawAll() {
    pending_.clear();
    showFront();
}

void NewsBanner::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // The text in bold, at the banner's size.
    if (event->type() == QEvent::FontChange) {
        QFont bold = font();
        bold.setBold(true);
        textLabel->setFont(bold);
        elideText();
    }
}

bool NewsBanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textLabel && event->type() == QEvent::Resize) elideText();
    return QFrame::eventFilter(watched, event);
}

void NewsBanner::elideText() {
    // Starts from the whole text, not from what the label holds, so a wider label gets its words
    // back.
    const QString full = text();
    const int room = textLabel->contentsRect().width();
    textLabel->setText(textLabel->fontMetrics().elidedText(full, Qt::ElideRight, room));
}

}  // namespace tq4
