#pragma once

#include <QComboBox>

#include "Game.h"
#include "SettingsFile.h"

namespace tq4 {

// Who opens the games of "Sfida il computer", in the menu under the level: "Inizi tu",
// "Inizia il computer", "A turno" (the default: the loser of a game opens the next). Like
// the level box it stays hidden while `cover` (the IRC panel) is shown.
class OpenerBox : public QComboBox {
    Q_OBJECT
public:
    OpenerBox(QWidget* cover, QWidget* parent);

    Opener opener() const;
    void setOpener(Opener opener);

    // Restores the choice kept in the settings file (a missing or unknown value leaves the
    // current one) and keeps every later choice there. file must outlive the box.
    void remember(SettingsFile& file);

    static const QString kSettingsKey;  // "computer/opener": "Tu", "Computer" or "A turno"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* cover_;
};

}  // namespace tq4
