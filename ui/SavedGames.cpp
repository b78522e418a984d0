/*
 * Saves the game as a text record of its board, players, opener and columns, reads one back, and
 * steps through the moves. The window's actions lead to the methods here; save() and open() show a
 * file box and return at once, and saveTo() or openFile() runs when a file is chosen. Both boxes
 * start in folder_, which follows the last file saved or opened with success. What goes wrong is
 * told through the game's message.
 */
#include "SavedGames.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "ComputerLevel.h"
#include "MainWindow.h"

namespace tq4 {

const QString SavedGames::kSuffix = QStringLiteral("tq4");

SavedGames::SavedGames(MainWindow& window)
    : QObject(&window),
      window_(window),
      folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    // The action belongs to the window, and adding it there lets its shortcut work with no menu or
    // button holding it; the object name lets findChild() reach it.
    auto action = [this](const char* name, const QString& text, const QKeySequence& keys,
                         void (SavedGames::*handler)()) {
        auto* a = new QAction(text, &window_);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        window_.addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    saveAction = action("saveAction", tr("Salva partita…"), QKeySequence(Qt::CTRL | Qt::Key_S),
                        &SavedGames::save);
    openAction = action("openAction", tr("Apri partita…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                        &SavedGames::open);
    firstMoveAction = action("firstMoveAction", tr("Prima mossa"),
                             QKeySequence(Qt::CTRL | Qt::Key_Home), &SavedGames::firstMove);
    previousMoveAction = action("previousMoveAction", tr("Mossa precedente"),
                                QKeySequence(Qt::CTRL | Qt::Key_Left), &SavedGames::previousMove);
    nextMoveAction = action("nextMoveAction", tr("Mossa successiva"),
                            QKeySequence(Qt::CTRL | Qt::Key_Right), &SavedGames::nextMove);
    lastMoveAction = action("lastMoveAction", tr("Ultima mossa"),
                            QKeySequence(Qt::CTRL | Qt::Key_End), &SavedGames::lastMove);
}

bool SavedGames::atThisPc() const {
    const Mode m = window_.game.mode();
    return m == Mode::TwoPlayers || m == Mode::AgainstComputer;
}

void SavedGames::tell(const QString& text) {
    window_.game.showMessage(text.toStdString());
}

GameRecord SavedGames::record() const {
    const Game& game = window_.game;
    FinishedGame g{game.history.moves(), game.grid.size(), game.computerPlays(),
                   game.computerLevel(), game.humanColour};
    // Only a board without a move falls back to the last finished game; when there is none either,
    // the record comes out with no columns.
    if (g.moves.empty() && !game.lastFinished.moves.empty()) g = game.lastFinished;
    GameRecord r;
    r.board = g.board;
    if (g.againstComputer) {
        // The computer has the colour the human does not: a human on red gives a yellow computer.
        // The human's seat keeps its default entry.
        const Byte computer = g.humanColour == kRed ? kYellow : kRed;
        r.players[computer] = {true, levelName(static_cast<ComputerLevel>(g.computerLevel))};
    }
    // With no move to tell the opener, it is the side now to move.
    r.opener = g.moves.empty() ? game.sideToMove : g.moves.front().colour;
    // The quotes keep the letters UTC from being read as codes of the date format.
    r.date = QDateTime::currentDateTimeUtc()
                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"))
                 .toStdString();
    // Of a move only its column is kept; the one colour written is the opener's.
    for (const MoveHistory::Move& m : g.moves) r.columns.push_back(m.x);
    return r;
}

bool SavedGames::saveTo(const QString& path, QString* error) const {
    const std::string text = record().write();
    QSaveFile file(path);
    // QSaveFile replaces the target only in commit(), so a failed open, a short write or a failed
    // commit leaves an older file as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        if (error != nullptr) *error = file.errorString();
        return false;
    }
    return true;
}

void SavedGames::openFile(const QString& path) {
    const QString shownPath = QDir::toNativeSeparators(path);
    // Asked again although open() has asked: its box does not block, so the mode may have changed
    // before the file was chosen.
    if (!atThisPc()) {
        tell(tr("Una partita salvata si apre solo fuori da una partita su IRC."));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(tr("Impossibile aprire %1: %2").arg(shownPath, file.errorString()));
        return;
    }
    // One byte past the limit is enough to know the file is too large.
    const QByteArray data = file.read(qint64(GameRecord::kMaxBytes) + 1);
    GameRecord::Rules rules;
    rules.boardAllowed = [](BoardSize b) {
        for (const BoardSize offered : kOfferedBoards)
            if (offered == b) return true;
        return false;
    };
    rules.levelKnown = [](std::string_view level) { return levelFromName(level).has_value(); };
    const auto read = GameRecord::read(std::string_view(data.constData(), std::size_t(data.size())),
                                       rules, window_.game.translate);
    if (const auto* e = std::get_if<GameRecord::Error>(&read)) {
        tell(tr("%1 non è una partita da giocare qui. %2")
                 .arg(shownPath, QString::fromStdString(e->text)));
        return;
    }
    // Reached only with a record that was read without error, so a refused file does not move the
    // folder the boxes start in.
    folder_ = QFileInfo(path).absolutePath();
    window_.loadGame(std::get<GameRecord>(read));
}

void SavedGames::save() {
    if (!atThisPc()) return;
    auto* box = new QFileDialog(&window_, tr("Salva partita"), folder_,
                                tr("Partite di Tarvo Quinzo 4 (*.%1)").arg(kSuffix));
    box->setObjectName(QStringLiteral("saveBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: partita becomes partita.tq4.
    box->setDefaultSuffix(kSuffix);
    // The record is taken when the file is chosen: the game does not move meanwhile.
    connect(box, &QFileDialog::fileSelected, this, [this](const QString& path) {
        QString error;
        if (saveTo(path, &error))
            folder_ = QFileInfo(path).absolutePath();
        else
            tell(tr("Impossibile salvare %1: %2").arg(QDir::toNativeSeparators(path), error));
    });
    box->open();
}

void SavedGames::open() {
    if (!atThisPc()) return;
    auto* box = new QFileDialog(&window_, tr("Apri partita"), folder_,
                                tr("Partite di Tarvo Quinzo 4 (*.%1)").arg(kSuffix));
    box->setObjectName(QStringLiteral("openBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAcceptMode(QFileDialog::AcceptOpen);
    box->setFileMode(QFileDialog::ExistingFile);
    connect(box, &QFileDialog::fileSelected, this, [this](const QString& path) { openFile(path); });
    box->open();
}

void SavedGames::firstMove() {
    // The condition does the work: the loop ends when stepBack() returns false, and a refusal at
    // the first call leaves the board as it is.
    while (window_.game.stepBack()) {
    }
}

void SavedGames::previousMove() {
    window_.game.stepBack();
}

void SavedGames::nextMove() {
    window_.game.stepForward();
}

void SavedGames::lastMove() {
    while (window_.game.stepForward()) {
    }
}

}  // namespace tq4
