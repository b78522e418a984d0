#include <QApplication>
#include <QWidget>

// The floor of a Qt Widgets program: one window with a title and nothing in it, at the size
// the game's window opens at, built with the game's flags. startup_floor.py starts it beside
// the game and compares their memory and the time to their windows' map.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(651, 673);
    window.show();
    return app.exec();
}
