// Takes the README's pictures of the main window with the real fonts, offscreen:
//   ui_screenshots DIR
// writes DIR/screenshot-keys.png (a game with the column cursor and the score line) and
// DIR/screenshot-rules.png (the rules box).

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QTimer>

#include "HelpDialog.h"
#include "TForm1.h"
#include "recorders.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    tq4::test::RecordingWorld world;
    tq4::RandomSource random{7};
    tq4::TForm1 form(world, random, tq4::TForm1::Sostituti{&world, &world});
    form.show();
    form.Button1Click();
    // Two games against the computer: one won by the player, then a few moves.
    for (int column : {0, 0, 0, 0, 4, 5, 3}) {
        form.Image1MouseDown(column * tq4::lato_cella + 30);
    }
    form.Image1->setFocus();
    form.Image1->setCursorColumn(6);
    bool ok = form.grab().save(dir.filePath(QStringLiteral("screenshot-keys.png")));

    form.showRules();
    auto* rules = form.findChild<tq4::HelpDialog*>(QStringLiteral("rulesBox"));
    if (rules == nullptr) return 1;
    ok = rules->grab().save(dir.filePath(QStringLiteral("screenshot-rules.png"))) && ok;
    rules->close();

    form.Action1Execute();
    form.Button2Click();
    form.Action1Execute();
    form.Button1->setFocus(Qt::TabFocusReason);
    ok = form.grab().save(dir.filePath(QStringLiteral("screenshot-menu.png"))) && ok;
    return ok ? 0 : 1;
}
