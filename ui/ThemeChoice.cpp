/*
 * Shows the board's look and the shapes switch as two controls and turns their state into a
 * BoardTheme. The controls themselves hold the choice: theme() reads them, setTheme() moves them,
 * and their change signals lead through tell() to the changed callback. The settings file joins in
 * only once remember() is called.
 */
#include "ThemeChoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPalette>
#include <QSettings>
#include <iterator>

namespace tq4 {

namespace {

struct Look {
    BoardTheme::Look look;
    const char* shown;  // marked for the translations
    const char* kept;   // the settings file's value, the same in every language
};

// A row's position here is also its index in lookBox, which is filled in this order; theme() and
// setTheme() rely on that.
const Look kLooks[] = {
    {BoardTheme::Look::Classic, QT_TRANSLATE_NOOP("tq4::ThemeChoice", "Classico"), "Classico"},
    {BoardTheme::Look::Modern, QT_TRANSLATE_NOOP("tq4::ThemeChoice", "Moderno"), "Moderno"},
    {BoardTheme::Look::HighContrast, QT_TRANSLATE_NOOP("tq4::ThemeChoice", "Alto contrasto"),
     "Alto contrasto"},
};

// Lightness runs from 0 to 255, so a window background of 127 counts as dark and one of 128 as
// light.
bool desktopIsDark() {
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

}  // namespace

const QString ThemeChoice::kLookKey = QStringLiteral("appearance/look");
const QString ThemeChoice::kShapesKey = QStringLiteral("appearance/shapes");

ThemeChoice::ThemeChoice(QWidget* menu) : QObject(menu) {
    lookBox = new QComboBox(menu);
    lookBox->setObjectName(QStringLiteral("lookBox"));
    //: The menu's choice of how the board is drawn.
    lookBox->setAccessibleName(tr("Aspetto"));
    // Translated once, here, so the translators must be installed before this object is built.
    for (const Look& l : kLooks) lookBox->addItem(tr(l.shown));
    lookBox->setGeometry(40, 400, 150, 25);
    //: Marks the two colours with shapes: a cross on red, a diamond on yellow.
    shapesBox = new QCheckBox(tr("Forme sui gettoni"), menu);
    shapesBox->setObjectName(QStringLiteral("shapesBox"));
    shapesBox->setGeometry(40, 432, 150, 25);
    connect(lookBox, &QComboBox::currentIndexChanged, this, [this] { tell(); });
    connect(shapesBox, &QCheckBox::toggled, this, [this] { tell(); });
    // The desktop's palette changing (light to dark) is told to the application.
    qApp->installEventFilter(this);
}

BoardTheme ThemeChoice::theme() const {
    BoardTheme t;
    const int i = lookBox->currentIndex();
    // The index is -1 while nothing is selected; Classic then stands in.
    t.look = i >= 0 && i < int(std::size(kLooks)) ? kLooks[i].look : BoardTheme::Look::Classic;
    t.shapes = shapesBox->isChecked();
    t.dark = t.look == BoardTheme::Look::Modern && desktopIsDark();
    return t;
}

void ThemeChoice::setTheme(const BoardTheme& theme) {
    for (int i = 0; i < int(std::size(kLooks)); ++i)
        if (kLooks[i].look == theme.look) lookBox->setCurrentIndex(i);
    // Each control signals only a real change, so a theme that differs in both look and shapes is
    // told twice, first with the old shapes.
    shapesBox->setChecked(theme.shapes);
}

void ThemeChoice::remember(SettingsFile& file) {
    const QSettings& s = file.read();
    BoardTheme saved = theme();
    for (const Look& l : kLooks)
        if (s.value(kLookKey).toString() == QLatin1String(l.kept)) saved.look = l.look;
    if (s.contains(kShapesKey)) saved.shapes = s.value(kShapesKey).toBool();
    setTheme(saved);
    // Connected only after setTheme(), so that restoring does not write the values straight back.
    auto keep = [this, &file] {
        const BoardTheme t = theme();
        for (const Look& l : kLooks) {
            if (l.look != t.look) continue;
            file.write([&](QSettings& out) {
                out.setValue(kLookKey, QLatin1String(l.kept));
                out.setValue(kShapesKey, t.shapes);
            });
        }
    };
    connect(lookBox, &QComboBox::currentIndexChanged, this, keep);
    connect(shapesBox, &QCheckBox::toggled, this, keep);
}

// Only Modern's theme depends on the palette, so the other looks need no redraw from here. The
// event is passed on in either case.
bool ThemeChoice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange &&
        theme().look == BoardTheme::Look::Modern)
        tell();
    return QObject::eventFilter(watched, event);
}

void ThemeChoice::tell() {
    // Calling an empty std::function would throw, and changes can come before changed is set.
    if (changed) changed(theme());
}

}  // namespace tq4
