#pragma once

#include <string>

#include "interfaces.h"

class QApplication;
class QCoreApplication;
class QCommandLineParser;
class QIcon;
class QWidget;

namespace tq4 {

// Application name and version.
void dai_nome(QCoreApplication& app);
// The game's icon at every size of the hicolor theme, from the program's own resources.
QIcon bundledIcon();
// The name, version, desktop entry and window icon, and the style every window is laid out
// for.
void prepara_applicazione(QApplication& app);

// --help, --version and the program's description; callers add their own options before
// processing.
void prepara_riga_di_comando(QCommandLineParser& parser);

// When the arguments ask only for --help or --version, prints the answer and ends the
// process without needing a display; otherwise returns and changes nothing.
void rispondi_senza_schermo(int argc, char* argv[]);

// SIGTERM and SIGINT close the window (so its close query runs) instead of killing the
// process. Call once, after the window exists; the window must outlive the event loop.
void chiudi_ai_segnali(QWidget& finestra);

// A sender for when there is no IRC connection: sends nothing.
class NessunInvio : public MessageSender {
public:
    void invia(const std::string&, const std::string&) override {}
};

}  // namespace tq4
