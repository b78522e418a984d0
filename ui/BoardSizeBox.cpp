#include "BoardSizeBox.h"

#include <QEvent>
#include <QRegularExpression>
#include <QSettings>
#include <array>

namespace tq4 {

namespace {

constexpr const auto& kOffered = kOfferedBoards;

}  // namespace

const QString BoardSizeBox::kSettingsKey = QStringLiteral("board/size");

BoardSizeBox::BoardSizeBox(QWidget* cover, QWidget* parent) : QComboBox(parent), cover_(cover) {
    setObjectName(QStringLiteral("BoardSizeBox"));
    //: The board sizes in the menu: columns × rows.
    for (const BoardSize b : kOffered) addItem(tr("%1 × %2").arg(b.width).arg(b.height));
    setAccessibleName(tr("Griglia delle partite su questo PC"));
    setGeometry(385, 136, 110, 25);
    cover_->installEventFilter(this);
    stackUnder(cover_);
    setHidden(!cover_->isHidden());
}

std::span<const BoardSize> BoardSizeBox::offered() {
    return kOffered;
}

QString BoardSizeBox::nameOf(BoardSize board) {
    return QStringLiteral("%1x%2").arg(board.width).arg(board.height);
}

std::optional<BoardSize> BoardSizeBox::fromName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,2})[xX]([0-9]{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(name.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const BoardSize board{m.captured(1).toInt(), m.captured(2).toInt()};
    for (const BoardSize b : kOffered)
        if (b == board) return board;
    return std::nullopt;
}

BoardSize BoardSizeBox::board() const {
    const int i = currentIndex();
    return i >= 0 && i < int(kOffered.size()) ? kOffered[std::size_t(i)] : kWindowBoard;
}

bool BoardSizeBox::setBoard(BoardSize board) {
    for (std::size_t i = 0; i < kOffered.size(); ++i) {
        if (kOffered[i] == board) {
            setCurrentIndex(int(i));
            return true;
        }
    }
    return false;
}

void BoardSizeBox::remember(SettingsFile& file) {
    if (const auto b = fromName(file.read().value(kSettingsKey).toString())) setBoard(*b);
    connect(this, &QComboBox::currentIndexChanged, this, [this, &file] {
        if (!remembering_) return;
        file.write([this](QSettings& s) { s.setValue(kSettingsKey, nameOf(board())); });
    });
}

void BoardSizeBox::chooseForThisRun(BoardSize board) {
    remembering_ = false;
    setBoard(board);
    remembering_ = true;
}

bool BoardSizeBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cover_ && event->type() == QEvent::ShowToParent) hide();
    if (watched == cover_ && event->type() == QEvent::HideToParent) show();
    return QComboBox::eventFilter(watched, event);
}

}  // namespace tq4
