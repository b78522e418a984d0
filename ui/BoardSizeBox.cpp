/*
 * Fills a combo box with the offered board sizes, converts a size to and from its written name,
 * and ties the current choice to the settings file. Restoring, choosing and saving all work on the
 * box's current index, which is the only place the choice is held. An event filter on cover_ shows
 * the box when the cover goes and hides it when the cover comes back.
 */
#include "BoardSizeBox.h"

#include <QEvent>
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
    // stackUnder() works between siblings only, so cover_ must have the same parent as this box.
    stackUnder(cover_);
    // isHidden() tells whether the cover itself was hidden; isVisible() would also be false while
    // the whole window has yet to be shown.
    setHidden(!cover_->isHidden());
}

std::span<const BoardSize> BoardSizeBox::offered() {
    return kOffered;
}

QString BoardSizeBox::nameOf(BoardSize board) {
    return QStringLiteral("%1x%2").arg(board.width).arg(board.height);
}

std::optional<BoardSize> BoardSizeBox::fromName(const QString& name) {
    // One or two digits, x or X, one or two digits. Read by hand: the start reads the
    // settings file's board, and a regular expression would bring its library in for it.
    const QString text = name.trimmed();
    const qsizetype cross = text.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
    auto number = [](QStringView digits) -> std::optional<int> {
        // Two digits at most keep value within 99. "7x6x5" fails here, as "6x5" is left for the
        // height.
        if (digits.isEmpty() || digits.size() > 2) return std::nullopt;
        int value = 0;
        for (const QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    };
    if (cross < 0) return std::nullopt;
    const std::optional<int> width = number(QStringView(text).left(cross));
    const std::optional<int> height = number(QStringView(text).mid(cross + 1));
    if (!width || !height) return std::nullopt;
    const BoardSize board{*width, *height};
    for (const BoardSize b : kOffered)
        if (b == board) return board;
    return std::nullopt;
}

BoardSize BoardSizeBox::board() const {
    const int i = currentIndex();
    // A box with no current item has index -1 and falls back to kWindowBoard.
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
    // Restored before the connection below exists, so reading the stored size does not write it
    // again.
    if (const auto b = fromName(file.read().value(kSettingsKey).toString())) setBoard(*b);
    connect(this, &QComboBox::currentIndexChanged, this, [this, &file] {
        if (!remembering_) return;
        file.write([this](QSettings& s) { s.setValue(kSettingsKey, nameOf(board())); });
    });
}

void BoardSizeBox::chooseForThisRun(BoardSize board) {
    // The index signal arrives inside setBoard(), so the flag has to be down only around that
    // call.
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
