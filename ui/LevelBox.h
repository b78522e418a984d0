#pragma once

#include <QComboBox>

#include "ComputerLevel.h"
#include "SettingsFile.h"

class QSettings;

namespace tq4 {

// The computer's level in the menu, beside "Sfida il computer": "Facile" (the default),
// "Medio", "Difficile", and "Perfetto" on a board that offers it. It stays hidden while `cover`
// (the IRC panel drawn over the menu) is shown, so it can be neither seen nor reached with Tab
// through the panel.
class LevelBox : public QComboBox {
    Q_OBJECT
public:
    LevelBox(QWidget* cover, QWidget* parent);

    ComputerLevel level() const;
    void setLevel(ComputerLevel level);

    // Lists the levels a board of this size offers (levelsFor); a level it does not offer
    // gives way to the strongest one it does. The box starts with those of kWindowBoard.
    void offerLevelsFor(int width, int height);

    // Restores the level kept in the settings file (a missing or unknown value leaves the
    // current one) and keeps every later choice there. file must outlive the box.
    void remember(SettingsFile& file);

    // The level's name as the box shows it, in the language of the translators installed
    // (levelName()'s is the Italian one the settings file keeps).
    static QString shownName(ComputerLevel level);

    static const QString kSettingsKey;  // "computer/level", the level's Italian name

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* cover_;
    OfferedLevels offered_;
};

}  // namespace tq4
