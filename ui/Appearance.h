#pragma once

#include <QFont>
#include <QString>

namespace tq4 {

inline const QString kApplicationTitle = QStringLiteral("Tarvo Quinzo 4");

// The windows' font: "MS Sans Serif" where the system has it, else DejaVu Sans, at the
// largest pixel size up to 11 with which every button text fits its button.
QFont windowFont();

// The menu's title: "Indigo Joker" where the system has it, else a plain sans serif,
// 32 pixels high.
QFont titleFont(bool bold);

}  // namespace tq4
