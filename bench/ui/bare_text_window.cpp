#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// The usual first Qt Widgets program: a label and a push button in a layout, so that it draws
// text and opens a font as every Widgets program does; at the size the game's window opens at,
// built with the game's flags. startup_floor.py measures the game against it and against the
// window with a title only (bare_window.cpp), which draws no text.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare text window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world")));
    auto* quit = new QPushButton(QStringLiteral("Quit"));
    QObject::connect(quit, &QPushButton::clicked, &app, &QApplication::quit);
    layout->addWidget(quit);
    window.resize(651, 673);
    window.show();
    return app.exec();
}
