// Takes the README's pictures of the main window with the real fonts, offscreen:
//   ui_screenshots DIR
// writes DIR/screenshot.png (the menu at start), DIR/screenshot-keys.png (a game with the
// column cursor, the colours and the score), DIR/screenshot-small.png and
// DIR/screenshot-large.png (the same game in a window resized to 520 x 540 and 900 x 930)
// and DIR/screenshot-rules.png (the rules box). With a second argument, also
// DIR/check-*.png: the menu and the IRC panel at both sizes.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QTimer>
#include <utility>

#include "HelpDialog.h"
#include "TForm1.h"
#include "recorders.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    tq4::test::RecordingWorld world;
    tq4::RandomSource random{7};
    tq4::TForm1 form(random, tq4::TForm1::Substitutes{&world, &world});
    form.show();
    form.activateWindow();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    // The start: the menu, with the keyboard's focus frame on its first button.
    bool ok = form.grab().save(dir.filePath(QStringLiteral("screenshot.png")));

    form.Button1Click();
    // A game against the computer after a first one that the computer won.
    for (int column : {0, 0, 0, 0, 4, 5, 3}) form.Image1MouseDown(column * tq4::kCellSide + 30);
    form.Image1->setCursorColumn(6);
    ok = form.grab().save(dir.filePath(QStringLiteral("screenshot-keys.png"))) && ok;
    const bool checks = argc > 2;
    for (const auto& [name, size] :
         {std::pair{"small", QSize(520, 540)}, {"large", QSize(900, 930)}}) {
        form.resize(size);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        const QString suffix = QString::fromLatin1(name) + QStringLiteral(".png");
        ok = form.grab().save(dir.filePath(QStringLiteral("screenshot-") + suffix)) && ok;
        if (!checks) continue;
        form.Action1Execute();
        ok = form.grab().save(dir.filePath(QStringLiteral("check-menu-") + suffix)) && ok;
        form.Button3Click();
        ok = form.grab().save(dir.filePath(QStringLiteral("check-panel-") + suffix)) && ok;
        form.Button6Click();
        form.Button5Click();
    }
    form.resize(651, 673);

    form.showRules();
    auto* rules = form.findChild<tq4::HelpDialog*>(QStringLiteral("rulesBox"));
    if (rules == nullptr) return 1;
    ok = rules->grab().save(dir.filePath(QStringLiteral("screenshot-rules.png"))) && ok;
    return ok ? 0 : 1;
}
