#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace tq4 {

inline const QString kApplicationTitle = QStringLiteral("Tarvo Quinzo 4");

// The main window's background, the menu's and the IRC panel's: pure blue.
inline const QColor kWindowBackground{0, 0, 255};
// The texts drawn on it: white, 8.6:1 against the blue (black was 2.4:1).
inline const QColor kWindowText{255, 255, 255};

// The high-contrast look's background round the board, and the red of the menu's title on
// it (7.4:1; the classic title's pure red is 5.3:1 on black).
inline const QColor kHighContrastBackground{0, 0, 0};
inline const QColor kHighContrastTitleRed{255, 102, 102};

// The contrast ratio of two colours as WCAG 2 defines it, from their relative luminance:
// 1 (the same) to 21 (black and white); 4.5 is the least for small text.
double contrastRatio(const QColor& a, const QColor& b);

// The windows' font at a scale of the main window's layout: "MS Sans Serif" where the
// system has it, else DejaVu Sans, at the largest pixel size up to 11 times the scale with
// which every button text fits its button at that scale.
QFont windowFont(double scale = 1);

// The menu's title: "Indigo Joker" where the system has it, else a plain sans serif,
// 32 pixels high at a scale of 1.
QFont titleFont(bool bold, double scale = 1);

}  // namespace tq4
