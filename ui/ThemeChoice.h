#pragma once

#include <QObject>
#include <functional>

#include "BoardTheme.h"
#include "SettingsFile.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace tq4 {

// The menu's choice of the board's look ("Classico", the default, "Moderno", "Alto
// contrasto") and of the shapes that mark the two colours ("Forme"), kept in the settings
// file. Modern follows the desktop's light or dark palette, also when it changes. Every
// change is told to changed.
class ThemeChoice : public QObject {
    Q_OBJECT
public:
    // The two controls are made children of menu.
    explicit ThemeChoice(QWidget* menu);

    BoardTheme theme() const;
    void setTheme(const BoardTheme& theme);

    // Restores the choice kept in the settings file (missing or unknown values leave the
    // current one) and keeps every later choice there. file must outlive this.
    void remember(SettingsFile& file);

    static const QString kLookKey;    // "appearance/look": "Classico", "Moderno", "Alto contrasto"
    static const QString kShapesKey;  // "appearance/shapes": true or false

    QComboBox* lookBox;
    QCheckBox* shapesBox;
    std::function<void(const BoardTheme&)> changed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell();
};

}  // namespace tq4
