#include "LevelBox.h"

#include <QEvent>
#include <QSettings>
#include <QSignalBlocker>
#include <algorithm>
#include <iterator>

namespace tq4 {

namespace {

constexpr ComputerLevel kLevels[] = {ComputerLevel::Easy, ComputerLevel::Medium,
                                     ComputerLevel::Hard, ComputerLevel::Perfect};

// The names the box shows, in the order of kLevels: levelName()'s, which the settings file
// keeps whatever the language, marked here for the translations.
const char* const kShownNames[] = {
    QT_TRANSLATE_NOOP("tq4::LevelBox", "Facile"),
    QT_TRANSLATE_NOOP("tq4::LevelBox", "Medio"),
    QT_TRANSLATE_NOOP("tq4::LevelBox", "Difficile"),
    QT_TRANSLATE_NOOP("tq4::LevelBox", "Perfetto"),
};
static_assert(std::size(kShownNames) == std::size(kLevels));

}  // namespace

const QString LevelBox::kSettingsKey = QStringLiteral("computer/level");

LevelBox::LevelBox(QWidget* cover, QWidget* parent)
    : QComboBox(parent),
      cover_(cover),
      offered_(levelsFor(kWindowBoard.width, kWindowBoard.height)) {
    setObjectName(QStringLiteral("LevelBox"));
    for (const ComputerLevel l : offered_) addItem(shownName(l));
    setGeometry(385, 80, 110, 25);
    // The panel is a sibling drawn over the menu: its own show and hide decide.
    cover_->installEventFilter(this);
    stackUnder(cover_);
    setHidden(!cover_->isHidden());
}

QString LevelBox::shownName(ComputerLevel level) {
    for (std::size_t i = 0; i < std::size(kLevels); ++i)
        if (kLevels[i] == level) return tr(kShownNames[i]);
    return QString::fromUtf8(levelName(level));
}

ComputerLevel LevelBox::level() const {
    const int i = currentIndex();
    return i >= 0 && i < offered_.count ? offered_.levels[i] : ComputerLevel::Easy;
}

void LevelBox::setLevel(ComputerLevel level) {
    for (int i = 0; i < offered_.count; ++i)
        if (offered_.levels[i] == level) setCurrentIndex(i);
}

void LevelBox::offerLevelsFor(int width, int height) {
    const OfferedLevels offered = levelsFor(width, height);
    const ComputerLevel kept =
        offered.offers(level()) ? level() : offered.levels[offered.count - 1];
    if (offered.count == offered_.count &&
        std::equal(offered.begin(), offered.end(), offered_.begin())) {
        setLevel(kept);
        return;
    }
    // Rebuilt without a word to the settings file: it keeps the level the player chose.
    const QSignalBlocker quiet(this);
    offered_ = offered;
    clear();
    for (const ComputerLevel l : offered_) addItem(shownName(l));
    setLevel(kept);
}

void LevelBox::remember(SettingsFile& file) {
    const QByteArray saved = file.read().value(kSettingsKey).toString().toUtf8();
    if (const auto l = levelFromName(std::string_view(saved.constData(), saved.size())))
        setLevel(*l);
    connect(this, &QComboBox::currentIndexChanged, this, [this, &file] {
        file.write([this](QSettings& s) {
            s.setValue(kSettingsKey, QString::fromUtf8(levelName(level())));
        });
    });
}

bool LevelBox::eventFilter(QObject* watched, QEvent* event) {
    // ShowToParent and HideToParent come only when the panel itself is shown or hidden, not
    // when the whole menu is.
    if (watched == cover_ && event->type() == QEvent::ShowToParent) hide();
    if (watched == cover_ && event->type() == QEvent::HideToParent) show();
    return QComboBox::eventFilter(watched, event);
}

}  // namespace tq4
