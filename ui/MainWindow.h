#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BoardAnnouncer.h"
#include "BoardCanvas.h"
#include "BoardSizeBox.h"
#include "BoardWidget.h"
#include "Game.h"
#include "LevelBox.h"
#include "QtFrameTimer.h"
#include "RandomSource.h"
#include "SearchWorker.h"
#include "interfaces.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QLockFile;
class QSettings;
class QMessageBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tq4 {

class ColumnAnalysisView;

class ChatWindow;
class NewsBanner;
class OpenerBox;
class ThemeChoice;
class GameRecord;
class SavedGames;

// The main window: the board, the turn label, the menu drawn over the board with the IRC
// panel inside it, the Escape action and closing. It owns the game and is the game's
// outside world for the boxes and the turn label; the board picture is its BoardCanvas.
//
// Controls keep their numbered names, as public members, so the IRC side can wire them.
class MainWindow : public QWidget, public Dialogs, public TurnLabel {
    Q_OBJECT
public:
    // One control of the window as the layout creates it.
    struct ControlEntry {
        enum class Kind {
            Image,
            Label,
            Button,
            CheckBox,
            GroupBox,
            Panel,
            LineEdit,
            Memo,
            ListBox
        };
        const char* name;
        Kind kind;
        const char* parent;  // the object name of its parent; "mainWindow" is the window
        QRect rect;          // an empty size: the control is sized to its text
        const char* text;    // caption, title or contents; nullptr: set apart (the title)
        bool visible;        // at start
    };
    // Every control of the window, parents before their children.
    static std::span<const ControlEntry> layout();
    // The rectangle that the layout gives the named control.
    static QRect placeOf(const char* name);

    // Stand-ins for the animations' clock and the boxes (tests pass ones that take no time
    // and answer at once); null members mean the real ones.
    struct Substitutes {
        FrameTimer* frames = nullptr;
        Dialogs* dialogs = nullptr;
    };

    // random serves the computer's moves; it must outlive the window. Runs windowCreated: the
    // board is painted and locked.
    explicit MainWindow(RandomSource& random, QWidget* parent = nullptr);
    MainWindow(RandomSource& random, Substitutes substitutes, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Dialogs: boxes captioned "Tarvo Quinzo 4", modal to this window, answered through
    // their function when they close.
    void message(const std::string& text, std::function<void()> closed) override;
    void ask(const std::string& text, std::function<void(bool)> answered) override;
    void closeQuestion() override;
    // News: told in the news banner over the foot strip, with the actions that fit its kind,
    // and to the screen reader; the window goes on taking input meanwhile. A message is
    // news too: only questions are boxes.
    void news(News kind, const std::string& text, std::function<void()> closed) override;
    // TurnLabel: turnText, sized to its text, shown shortened where it would meet the next
    // text of the foot strip (its text stays whole, and in its tooltip).
    void showTurn(const std::string& text) override;
    // The IRC panel's status (statusLabel), shortened the same way before "Finestra di chat".
    void showStatus(const QString& text);

    // Handlers, named after their control and event.
    void windowCreated();
    void playComputerClicked();  // "Sfida il computer"
    void twoPlayersClicked();    // "Multiplayer sullo stesso PC"
    void ircClicked();           // "Multiplayer su IRC"
    void quitClicked();          // "Esci"
    void backToGameClicked();    // "Torna al gioco"
    void backFromIrcClicked();   // "Torna indietro"
    void backToMatchClicked();   // "Torna alla partita"
    void chatWindowClicked();    // "Finestra di chat" and "Apri Chat"
    void showMenuOverBoard();    // Escape
    // A press at the board picture's canvas pixel column x.
    void boardPressed(int x);
    // A column of the board chosen by a press or from the keyboard; -1 (a press off the
    // columns) and any other column off the board are refused.
    void chooseColumn(int column);
    // The keys: a new game in the mode being played (at this PC only), undo, hint, the
    // rules (F1 and "Regole") and "Informazioni".
    void newGameSameMode();
    void undoMove();
    void redoMove();
    void showHint();
    void showRules();
    void showAbout();
    // A kept game goes on at this PC (Game::loadGame) on its board, its players seated and
    // the computer at its level; the menu goes away.
    void loadGame(const GameRecord& record);
    // The start of an IRC match on this side: a new board (the game's), then the game view
    // with "Apri Chat" (showMatchBoard, as the game tells once its board has started).
    void startMatchBoard();
    // Opens the window where it was when it was last closed, kept in the settings file (on the
    // first start centred), inside the screen, and away from another copy of the game that
    // is running; keeps its size and place there when it closes. Call once, before the
    // window is shown; file must outlive the window. Another copy is one that called this
    // with a settings file in the same folder.
    void rememberPlace(SettingsFile& file);
    static const QString kGeometryKey;   // "window/geometry": the client area, on the screen
    static const QString kFrameKey;      // "window/frame": the same with the frame round it
    static const QString kMaximizedKey;  // "window/maximized"
    // The layout's scale in the window as it is now: 1 at 651 x 673.
    double scale() const { return scale_; }

    // Asked on every attempt to close: tells the opponent, disconnects, then allows it.
    // On an error canClose stays false and the error is shown.
    void closeRequested(bool& canClose);

    // The chat window that chatWindowClicked shows; set by whoever creates it.
    ChatWindow* chatWindow = nullptr;
    // Closes the IRC connection; run on every close, connected or not. Unset does nothing.
    std::function<void()> disconnectIrc;
    // Run each time ircClicked opens the IRC panel, before it shows: whoever owns the IRC
    // side makes it there at the first time. Unset does nothing.
    std::function<void()> openingIrc;

    BoardCanvas canvas;
    QtFrameTimer frames;
    // The game's view of the board: the picture, with every change told to assistive
    // technology.
    BoardAnnouncer announcer{canvas};

private:
    FrameTimer& chosenFrames(const Substitutes& s) { return s.frames ? *s.frames : frames; }
    Dialogs& chosenDialogs(const Substitutes& s) { return s.dialogs ? *s.dialogs : *this; }

public:
    Game game;
    // The computer's replies at the levels that search; after game, so that it is gone,
    // with any answer still on its way, before the game is.
    SearchWorker search;
    // The hint's searches, at the strongest level, on a thread of their own.
    SearchWorker hintSearch;

    tq4::BoardWidget* board;
    QLabel* turnText;
    QPushButton* openChatButton;
    QGroupBox* menu;
    QLabel* titleBack;
    QLabel* titleFront;
    QPushButton* playComputerButton;
    tq4::LevelBox* levelBox;   // beside playComputerButton: the level of "Sfida il computer"
    OpenerBox* openerBox;      // under levelBox: who opens the games against the computer
    ThemeChoice* themeChoice;  // the board's look and the shapes, in the menu
    // Beside twoPlayersButton: the board of the games at this PC, both modes.
    tq4::BoardSizeBox* boardSizeBox;
    QPushButton* twoPlayersButton;
    QPushButton* ircButton;
    QPushButton* backToGameButton;
    QPushButton* quitButton;
    QWidget* ircPanel;
    QGroupBox* connectionBox;
    QLabel* nickLabel;
    QLineEdit* nickEdit;
    QPushButton* connectButton;
    QPushButton* networkButton;  // "Rete…": the connect box
    QLabel* statusLabel;
    QPushButton* chatWindowButton;
    QPushButton* backToMatchButton;
    QPushButton* abandonButton;
    QGroupBox* chatBox;
    QPlainTextEdit* chatLogView;
    QListWidget* memberList;
    QPushButton* watchButton;
    QPushButton* backFromIrcButton;
    QPushButton* challengeButton;
    QLineEdit* chatInput;
    QTimer* memberRefreshTimer;
    QAction* menuAction;
    // Beside the turn label: against the computer, the colours of the two sides; the score.
    QLabel* coloursLabel;
    QLabel* scoreLabel;
    QPushButton* statisticsButton;  // "Statistiche": the box of the games kept between runs
    QCheckBox* soundButton;         // "Suoni": ticked while the sounds are on
    QPushButton* rulesButton;
    QPushButton* aboutButton;
    QAction* newGameAction;
    QAction* undoAction;
    QAction* redoAction;
    QAction* hintAction;
    QAction* analysisAction;
    ColumnAnalysisView* columnAnalysis = nullptr;  // the board's, made with the actions
    QAction* rulesAction;
    QAction* quitAction;
    // Over the foot strip while there is news (see news).
    NewsBanner* newsBanner;
    // Saving, opening and stepping through games, with their actions.
    SavedGames* savedGames;

Q_SIGNALS:
    // The window has been shown for the first time.
    void shown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

private:
    void build();
    // The buttons of the menu, top to bottom.
    std::array<QPushButton*, 8> menuButtons() const;
    // Places and sizes the controls and their fonts for the window's size.
    void applyScale();
    // While the window opens: once the window manager has put its frame round it, the
    // frame is brought inside the screen's available area if it is not.
    void keepInsideScreen();
    void savePlace();
    // The board as an accessible table, names for the controls that have no text of their
    // own, and no focus for what the menu or the IRC panel covers.
    void makeAccessible();
    // The members named after the controls that build made from the table.
    void bindControls(const QHash<QString, QWidget*>& made);
    void connectControls();
    void createActions();
    // Shows the colours line and the score in the foot strip.
    void showSummary();
    // Keys and focus follow what the player can see: covered or hidden controls take no
    // focus, and the keys of games at this PC work only there.
    void updateKeys();
    void followAnalysis();
    // A game at this PC from the menu: whatever was animating is abandoned, the board is
    // fresh, and the IRC flags that refuse clicks are cleared.
    void newLocalGame(bool againstComputer);
    // The menu over the board, and the game told: clicks are refused while it is shown.
    void showMenu(bool visible);
    void showMatchBoard();
    // The level box and the opponent that searches, wired to the game; the board size box.
    void setUpLevels();
    void buildNewsBanner();
    void fitTurnText();
    // The board drawn in theme; in high contrast the window round it too.
    void applyTheme(const BoardTheme& theme);
    void fitStatusText();
    // The IRC panel's match actions, enabled only while there is a match to act on.
    void refreshMatchActions();
    // The computer's level does not play on the board of the game: said in a box, and the
    // menu comes back so that another level or board can be chosen.
    void computerRefused(int answer);
    // A box of this window, opened without waiting; closed runs with its result.
    QMessageBox* openBox(QMessageBox* box, std::function<void(QMessageBox*)> closed);

    bool shown_ = false;
    QString turnFull_;    // the turn label's whole text
    QString statusFull_;  // the status label's whole text
    // The level of the game against the computer being played (the level box may show
    // another one for the next).
    ComputerLevel playedLevel_ = ComputerLevel::Easy;
    double scale_ = 1;
    int focusFrame_ = 2;              // the width of the menu buttons' focus frame
    std::vector<QWidget*> controls_;  // made from the layout table, in its order
    QRect levelBoxPlace_;             // where LevelBox places itself, at a scale of 1
    QRect openerBoxPlace_;            // and OpenerBox
    std::vector<std::pair<QWidget*, QRect>> themePlaces_;  // the theme's controls, at 1
    QRect boardSizeBoxPlace_;                              // and BoardSizeBox
    SettingsFile* placeSettings_ = nullptr;
    std::unique_ptr<QLockFile> copyLock_;  // this copy's number among those running
    // From the show until the window manager has activated the window.
    bool opening_ = false;
    // The boxes open now: closing the window closes them without their continuations.
    QList<QPointer<QMessageBox>> boxes_;
    QPointer<QMessageBox> question_;  // the question box open, if any
};

}  // namespace tq4
