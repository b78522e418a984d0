#pragma once

#include <QComboBox>
#include <QString>
#include <optional>
#include <span>

#include "Grid.h"
#include "SettingsFile.h"

namespace tq4 {

// The board of the games at this PC, in the menu beside "Multiplayer sullo stesso PC": the
// game's own 10 x 10 (the default), the classic 7 x 6, 8 x 7 and 9 x 7. Both "Sfida il
// computer" and "Multiplayer sullo stesso PC" play on it, and a challenge over IRC names it. Like
// the level box it stays hidden while `cover` (the IRC panel drawn over the menu) is shown.
class BoardSizeBox : public QComboBox {
    Q_OBJECT
public:
    BoardSizeBox(QWidget* cover, QWidget* parent);

    // The sizes offered, in the box's order.
    static std::span<const BoardSize> offered();
    // "7x6", as the settings file and the command line write a size.
    static QString nameOf(BoardSize board);
    // The offered size that name writes ("7x6", also "7X6"), or nullopt.
    static std::optional<BoardSize> fromName(const QString& name);

    BoardSize board() const;
    // Chooses board when it is one of the offered ones; returns whether it is.
    bool setBoard(BoardSize board);

    // Restores the size kept in the settings file (a missing or unknown value leaves the
    // current one) and keeps every later choice there. file must outlive the box.
    void remember(SettingsFile& file);
    // Chooses board for this run only: the settings file keeps the choice it had.
    void chooseForThisRun(BoardSize board);

    static const QString kSettingsKey;  // "board/size"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* cover_;
    bool remembering_ = true;  // choices are written to the settings file
};

}  // namespace tq4
