#include <QApplication>

#include "Heap.h"
#include "OpenerBox.h"
#include "Program.h"
#include "SavedGames.h"
#include "Startup.h"
#include "ThemeChoice.h"
#include "Translations.h"

int main(int argc, char* argv[]) {
    tq4::heap::mapLargeBlocksApart();
    tq4::Program::Options options;
    tq4::Language language = tq4::Language::Italian;
    tq4::StartRequest request;
    if (const std::optional<int> status =
            tq4::readCommandLine(argc, argv, &options.irc, &language, &request))
        return *status;
    // Before the application object: the check tells a missing display in this language.
    tq4::Translations translations(language);
    tq4::DisplayCheck display(argc, argv, translations);
    QApplication app(argc, argv);
    display.release();
    translations.install();
    tq4::prepareApplication(app);

    // The program's settings file (the same as the IRC settings') keeps the level chosen and
    // the window's size and place between runs.
    tq4::Program program(options);
    program.mainWindow.levelBox->remember(program.settings);
    program.mainWindow.openerBox->remember(program.settings);
    program.mainWindow.themeChoice->remember(program.settings);
    program.mainWindow.boardSizeBox->remember(program.settings);
    if (request.board) program.mainWindow.boardSizeBox->chooseForThisRun(*request.board);
    program.mainWindow.rememberPlace(program.settings);
    tq4::closeOnSignals(program.mainWindow);
    // The icon goes to the window system once the window is on its way: looking it up in the
    // icon theme, decoding its eight sizes and sending them do not hold the window back. The
    // decoded sizes are let go at once, in the middle of the heap: given back with the rest
    // that the start-up let go.
    QObject::connect(
        &program.mainWindow, &tq4::MainWindow::shown, &app,
        [] {
            tq4::setApplicationIcon();
            tq4::heap::giveBack();
        },
        Qt::QueuedConnection);
    program.mainWindow.show();
    // A saved game named on the command line, over the shown window (a box tells why one
    // cannot be played).
    if (!request.gameFile.isEmpty()) program.mainWindow.savedGames->openFile(request.gameFile);
    return app.exec();
}
