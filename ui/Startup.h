#pragma once

#include <QString>
#include <QtMessageHandler>
#include <optional>

#include "Grid.h"
#include "LanguageChoice.h"

class QApplication;
class QCoreApplication;
class QCommandLineParser;
class QIcon;
class QWidget;

namespace tq4 {

struct IrcSettings;
class Translations;

// Application name and version.
void setApplicationNames(QCoreApplication& app);
// The game's icon at every size of the hicolor theme, from the program's own resources.
QIcon bundledIcon();
// The name, version and desktop entry, the style every window is laid out for, and the
// board's accessible interface.
void prepareApplication(QApplication& app);
// The windows' icon: the icon theme's drawing of the game's icon, else bundledIcon(). The
// windows shown already take it too.
void setApplicationIcon();

// --help, --version, the program's options (the IRC ones, --lang) and its description, in
// the language of the translators installed; callers add their own options before
// processing.
void prepareCommandLine(QCommandLineParser& parser);

// What the command line asks of the game itself, beside the IRC settings and the language.
struct StartRequest {
    std::optional<BoardSize> board;  // --board WxH: the board of the games at this PC
    QString gameFile;                // a saved game to open; empty: none
};

// Reads the command line before any window exists, so it needs no display. First chooses
// the language (LanguageChoice: --lang, the settings file, the system's settings) and sets
// *language; then speaks it: answers --help and --version on stdout (status 0); an unknown
// option, a missing or unexpected value, a stray argument, a language or an IRC value that
// cannot be used is described on stderr (status 2). Returns that status, or nothing when
// the program is to start, with *irc set from the command line over the settings file over
// the defaults (a bad value in the file is reported on stderr and passed over), and
// *request (when given) with the rest. The options of Qt's own (-platform, -style, ...) are
// accepted and left to the application object.
std::optional<int> readCommandLine(int argc, char* argv[], IrcSettings* irc, Language* language,
                                   StartRequest* request = nullptr);

// Held around the creation of the application object. When there is no display to open
// (none named in the environment, or the platform plugin cannot reach it), says so in one
// line of the language of texts on stderr and ends the process with status 1, instead of
// the platform's abort with its advice to reinstall. Messages logged meanwhile are passed
// on once the application object exists.
class DisplayCheck {
public:
    DisplayCheck(int argc, char* argv[], const Translations& texts);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The application object exists: logging goes back to the previous handler.
    void release();

private:
    QtMessageHandler previous_ = nullptr;
    bool released_ = false;
};

// SIGTERM and SIGINT close the window (so its close query runs) instead of killing the
// process. Call once, after the window exists; the window must outlive the event loop.
void closeOnSignals(QWidget& window);

}  // namespace tq4
