/*
 * A combo box whose rows follow kChoices, so one index gives the opener, the translated text and
 * the stored value. remember() ties it to the settings file, and an event filter on the cover
 * panel switches its visibility.
 */
#include "OpenerBox.h"

#include <QEvent>
#include <QSettings>
#include <iterator>

namespace tq4 {

namespace {

struct Choice {
    Opener opener;
    const char* shown;  // marked for the translations
    const char* kept;   // the settings file's value, the same in every language
};

const Choice kChoices[] = {
    {Opener::Player, QT_TRANSLATE_NOOP("tq4::OpenerBox", "Inizi tu"), "Tu"},
    {Opener::Computer, QT_TRANSLATE_NOOP("tq4::OpenerBox", "Inizia il computer"), "Computer"},
    {Opener::ByTurns, QT_TRANSLATE_NOOP("tq4::OpenerBox", "A turno"), "A turno"},
};

}  // namespace

const QString OpenerBox::kSettingsKey = QStringLiteral("computer/opener");

OpenerBox::OpenerBox(QWidget* cover, QWidget* parent) : QComboBox(parent), cover_(cover) {
    setObjectName(QStringLiteral("openerBox"));
    //: The menu's choice of who makes the first move against the computer.
    setAccessibleName(tr("Chi inizia"));
    for (const Choice& c : kChoices) addItem(tr(c.shown));
    setOpener(Opener::ByTurns);
    setGeometry(385, 108, 130, 25);
    cover_->installEventFilter(this);
    // Stacking works only between siblings, so cover and the box need the same parent.
    stackUnder(cover_);
    // isHidden() tells the panel's own state even before the window is on screen, when isVisible()
    // would be false in either case.
    setHidden(!cover_->isHidden());
}

Opener OpenerBox::opener() const {
    const int i = currentIndex();
    // With no row selected the index is -1, and the answer is ByTurns.
    return i >= 0 && i < int(std::size(kChoices)) ? kChoices[i].opener : Opener::ByTurns;
}

void OpenerBox::setOpener(Opener opener) {
    for (int i = 0; i < int(std::size(kChoices)); ++i)
        if (kChoices[i].opener == opener) setCurrentIndex(i);
}

void OpenerBox::remember(SettingsFile& file) {
    const QString saved = file.read().value(kSettingsKey).toString();
    for (const Choice& c : kChoices)
        if (saved == QLatin1String(c.kept)) setOpener(c.opener);
    // Connected after the restore, so loading a value does not write it straight back.
    connect(this, &QComboBox::currentIndexChanged, this, [this, &file] {
        for (const Choice& c : kChoices) {
            if (c.opener != opener()) continue;
            file.write([&c](QSettings& s) { s.setValue(kSettingsKey, QLatin1String(c.kept)); });
        }
    });
}

bool OpenerBox::eventFilter(QObject* watched, QEvent* event) {
    // The panel's own show and hide, as for the level box.
    if (watched == cover_ && event->type() == QEvent::ShowToParent) hide();
    if (watched == cover_ && event->type() == QEvent::HideToParent) show();
    // The event is passed on, not swallowed, so the panel still handles its own show and hide.
    return QComboBox::eventFilter(watched, event);
}

}  // namespace tq4
