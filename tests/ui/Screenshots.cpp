// Takes the README's pictures of the main window with the real fonts, offscreen:
//   ui_screenshots DIR [LANGUAGE]
// writes DIR/screenshot.png (the menu at start), DIR/screenshot-keys.png (a game with the
// column cursor, the colours and the score), DIR/screenshot-small.png and
// DIR/screenshot-large.png (the same game in a window resized to 520 x 540 and 900 x 930),
// DIR/screenshot-rules.png (the rules box) and DIR/screenshot-statistics.png (the box
// "Statistiche", with games from a scratch file); with a language's code (en, de, fr, es),
// the same in that language, as screenshot-en.png, screenshot-keys-de.png, ... With a third
// argument, also DIR/check-*.png:
// the menu and the IRC panel at both sizes.
//   ui_screenshots DIR themes
// writes only DIR/screenshot-theme-LOOK@Nx.png, a game in each look of the board, and
// DIR/screenshot-news@Nx.png, a game's end in the news banner; N is the screen's scale (run
// it again with QT_SCALE_FACTOR=2 for the pictures at 2x).

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <tuple>
#include <utility>

#include "HelpDialog.h"
#include "MainWindow.h"
#include "SettingsFile.h"
#include "StatisticsBox.h"
#include "StatisticsStore.h"
#include "ThemeChoice.h"
#include "Translations.h"
#include "recorders.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const tq4::Language language = argc > 2
                                       ? tq4::LanguageChoice::fromName(QString::fromLatin1(argv[2]))
                                             .value_or(tq4::Language::Italian)
                                       : tq4::Language::Italian;
    tq4::Translations translations(language);
    translations.install();
    const QString languageSuffix =
        language == tq4::Language::Italian
            ? QStringLiteral(".png")
            : QStringLiteral("-%1.png").arg(QLatin1String(tq4::languageCode(language)));
    const auto file = [languageSuffix](const char* name) {
        return QString::fromLatin1(name) + languageSuffix;
    };

    tq4::test::RecordingWorld world;
    tq4::RandomSource random{7};
    tq4::MainWindow form(random, tq4::MainWindow::Substitutes{&world, &world});
    // As the program shows it by default: the sounds on (the window alone plays none).
    form.soundButton->setChecked(true);
    form.show();
    form.activateWindow();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    if (argc > 2 && qstrcmp(argv[2], "themes") == 0) {
        form.playComputerClicked();
        for (int column : {3, 3, 4, 2, 5, 2}) form.boardPressed(column * tq4::kCellSide + 30);
        const QString scale = QString::number(form.devicePixelRatioF());
        bool saved = true;
        using Look = tq4::BoardTheme::Look;
        for (const auto& [name, look, shapes] : {std::tuple{"classic", Look::Classic, false},
                                                 {"classic-shapes", Look::Classic, true},
                                                 {"modern", Look::Modern, false},
                                                 {"high-contrast", Look::HighContrast, true}}) {
            tq4::BoardTheme theme;
            theme.look = look;
            theme.shapes = shapes;
            form.themeChoice->setTheme(theme);
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
            saved = form.grab().save(dir.filePath(QStringLiteral("screenshot-theme-%1@%2x.png")
                                                      .arg(QLatin1String(name), scale))) &&
                    saved;
        }
        // A game's end told in the banner over the foot strip.
        form.themeChoice->setTheme(tq4::BoardTheme{});
        form.twoPlayersClicked();
        // (The recorder answers the game's own news at once: the banner is shown by hand.)
        for (int column : {0, 1, 0, 1, 0, 1}) form.boardPressed(column * tq4::kCellSide + 30);
        form.news(tq4::News::GameWon,
                  QCoreApplication::translate("tq4::Game", "Ha vinto il rosso").toStdString(),
                  nullptr);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        saved =
            form.grab().save(dir.filePath(QStringLiteral("screenshot-news@%1x.png").arg(scale))) &&
            saved;
        return saved ? 0 : 1;
    }
    // The start: the menu, with the keyboard's focus frame on its first button.
    bool ok = form.grab().save(dir.filePath(file("screenshot")));

    form.playComputerClicked();
    // A game against the computer after a first one that the computer won.
    for (int column : {0, 0, 0, 0, 4, 5, 3}) form.boardPressed(column * tq4::kCellSide + 30);
    form.board->setCursorColumn(6);
    ok = form.grab().save(dir.filePath(file("screenshot-keys"))) && ok;
    const bool checks = argc > 2;
    for (const auto& [name, size] :
         {std::pair{"small", QSize(520, 540)}, {"large", QSize(900, 930)}}) {
        form.resize(size);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        const QString suffix = QString::fromLatin1(name) + QStringLiteral(".png");
        ok = form.grab().save(
                 dir.filePath(file((QStringLiteral("screenshot-") + QString::fromLatin1(name))
                                       .toLatin1()
                                       .constData()))) &&
             ok;
        if (!checks) continue;
        form.showMenuOverBoard();
        ok = form.grab().save(dir.filePath(QStringLiteral("check-menu-") + suffix)) && ok;
        form.ircClicked();
        ok = form.grab().save(dir.filePath(QStringLiteral("check-panel-") + suffix)) && ok;
        form.backFromIrcClicked();
        form.backToGameClicked();
    }
    form.resize(651, 673);

    form.showRules();
    auto* rules = form.findChild<tq4::HelpDialog*>(QStringLiteral("rulesBox"));
    if (rules == nullptr) return 1;
    ok = rules->grab().save(dir.filePath(file("screenshot-rules"))) && ok;

    QTemporaryDir scratch;
    tq4::SettingsFile settings(scratch.filePath(QStringLiteral("tarvoquinzo4.conf")));
    tq4::StatisticsStore store(settings);
    using Result = tq4::Statistics::Result;
    for (Result r : {Result::Won, Result::Won, Result::Lost, Result::Won, Result::Drawn})
        store.addComputerGame(tq4::ComputerLevel::Easy, r);
    for (Result r : {Result::Won, Result::Lost, Result::Lost})
        store.addComputerGame(tq4::ComputerLevel::Medium, r);
    store.addComputerGame(tq4::ComputerLevel::Hard, Result::Lost);
    for (tq4::Byte w : {tq4::kRed, tq4::kYellow, tq4::kRed, tq4::kEmpty}) store.addOnePcGame(w);
    store.addMatchGame(QStringLiteral("Bruno"), Result::Won);
    store.addMatchGame(QStringLiteral("Bruno"), Result::Lost);
    store.addAbandonedGame(QStringLiteral("Bruno"));
    store.addMatchGame(QStringLiteral("Sara"), Result::Won);
    store.addMatchGame(QStringLiteral("Anna"), Result::Drawn);
    store.addMatchGame(QStringLiteral("Anna"), Result::Won);
    auto* statistics = new tq4::StatisticsBox(store, &form);
    statistics->open();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    ok = statistics->grab().save(dir.filePath(file("screenshot-statistics"))) && ok;
    return ok ? 0 : 1;
}
