#include "MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <cstring>
#include <exception>

#include "Appearance.h"
#include "BoardAccessible.h"
#include "ChatWindow.h"
#include "ColumnAnalysisView.h"
#include "ElidingLabel.h"
#include "HelpDialog.h"
#include "IA.h"
#include "NewsBanner.h"
#include "OpenerBox.h"
#include "OverlayFocusGuard.h"
#include "SavedGames.h"
#include "ThemeChoice.h"
#include "WindowGeometry.h"

Q_LOGGING_CATEGORY(lcUi, "tarvoquinzo4.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWindow, "tarvoquinzo4.window", QtInfoMsg)

namespace tq4 {

namespace {

// The frame that a window manager is taken to put round the window before it has been
// seen to: a title bar and thin borders.
const QMargins kFrameGuess(2, 30, 2, 2);

QString focusFrameStyle(int width) {
    // Focus from the keyboard on the menu: a yellow frame that shows on the blue and on the
    // grey of the buttons.
    return QStringLiteral(
               "QPushButton:focus { border: %1px solid #ffff00; border-radius: 3px;"
               " background-color: palette(button); }")
        .arg(width);
}

// The title is two labels over each other: the red, regular one 8 pixels to the left of
// the yellow, bold one. Both lay out the whole title with the same weights (red letters
// regular, yellow letters bold) and draw only their own letters, the others in a
// transparent colour, so the letters of the two labels fall into each other's gaps
// whatever the font's glyph widths.
QString colouredTitle(bool redVisible, const QString& red = QStringLiteral("#ff0000")) {
    const QString title = kApplicationTitle;
    QString html;
    int letter = 0;
    for (const QChar ch : title) {
        if (ch == QLatin1Char(' ')) {
            html += QStringLiteral("&nbsp;");
            continue;
        }
        const bool isRed = letter++ % 2 == 0;
        const bool visible = isRed == redVisible;
        const QString colore = !visible ? QStringLiteral("transparent")
                               : isRed  ? red
                                        : QStringLiteral("#ffff00");
        html += QStringLiteral("<span style=\"color:%1;font-weight:%2\">%3</span>")
                    .arg(colore, isRed ? QStringLiteral("400") : QStringLiteral("700"),
                         QString(ch).toHtmlEscaped());
    }
    return html;
}

}  // namespace

MainWindow::MainWindow(RandomSource& random, QWidget* parent)
    : MainWindow(random, Substitutes{}, parent) {}

MainWindow::MainWindow(RandomSource& random, Substitutes substitutes, QWidget* parent)
    : QWidget(parent, Qt::Window),
      game(announcer, chosenFrames(substitutes), chosenDialogs(substitutes), *this),
      search(random),
      hintSearch(random) {
    game.computerMove = [&random](const Grid& g, Byte colore) {
        return computerMove(g, colore, random);
    };
    // The hint asks the strongest level for the side to move, off the window's thread.
    hintSearch.setLevel(ComputerLevel::Hard);
    game.hintOpponent = &hintSearch;
    game.onHintShown = [this](int column) {
        // The hint stays on its column until the board changes or another is asked for.
        int row = game.grid.height() - 1;
        while (row > 0 && game.grid(column, row) != kEmpty) --row;
        board->setHint(column, row, game.sideToMove == kRed);
        announcer.announce(tr("Suggerimento: colonna %1.").arg(column + 1));
    };
    game.onComputerRefused = [this](int answer) { computerRefused(answer); };
    game.onSummaryChanged = [this] { showSummary(); };
    game.onMatchBoard = [this] { showMatchBoard(); };
    game.onSeatsChanged = [this] { refreshMatchActions(); };
    game.translate = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    };
    game.setEventErrorHandler([](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            qCWarning(lcUi) << "an event handler failed:" << e.what();
        } catch (...) {
            qCWarning(lcUi) << "an event handler failed";
        }
    });
    build();
    setUpLevels();
    buildNewsBanner();
    savedGames = new SavedGames(*this);
    makeAccessible();
    applyScale();
    windowCreated();
    updateKeys();
    refreshMatchActions();
}

const QString MainWindow::kGeometryKey = QStringLiteral("window/geometry");
const QString MainWindow::kFrameKey = QStringLiteral("window/frame");
const QString MainWindow::kMaximizedKey = QStringLiteral("window/maximized");

MainWindow::~MainWindow() {
    // A move still animating must not paint into a canvas or widgets that are going away,
    // and a box still open must not run its continuation into them.
    game.abandonMove();
    for (const QPointer<QMessageBox>& box : std::as_const(boxes_)) {
        if (box.isNull()) continue;
        box->disconnect(this);
        delete box.data();
    }
    // The board picture unhooks itself from the canvas as it goes: before the canvas, a
    // member, is destroyed, not after it among the children.
    delete board;
    board = nullptr;
}

namespace {

using Kind = MainWindow::ControlEntry::Kind;

// The window's controls at a scale of 1. The menu (menu) lies over the board; the IRC
// panel (ircPanel) over the menu's buttons; the foot strip under the board holds the turn
// label, the colours line, the score and "Apri Chat", 8 pixels in from the window's sides
// and 2 from its foot, so that no text touches an edge.
const MainWindow::ControlEntry kControls[] = {
    {"board", Kind::Image, "mainWindow", {0, 0, 651, 651}, "", true},
    {"turnText",
     Kind::Label,
     "mainWindow",
     {8, 655, 0, 0},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Turno : Rosso"),
     true},
    {"coloursLabel", Kind::Label, "mainWindow", {176, 653, 180, 17}, "", false},
    {"scoreLabel", Kind::Label, "mainWindow", {360, 653, 204, 17}, "", false},
    {"openChatButton",
     Kind::Button,
     "mainWindow",
     {568, 653, 75, 17},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Apri Chat"),
     false},
    {"menu", Kind::GroupBox, "mainWindow", {24, 40, 601, 561}, "", true},
    {"titleBack", Kind::Label, "menu", {136, 16, 321, 45}, nullptr, true},
    {"titleFront", Kind::Label, "menu", {144, 16, 287, 45}, nullptr, true},
    {"playComputerButton",
     Kind::Button,
     "menu",
     {232, 80, 145, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Sfida il computer"),
     true},
    {"twoPlayersButton",
     Kind::Button,
     "menu",
     {232, 136, 145, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Multiplayer sullo stesso PC"),
     true},
    {"ircButton",
     Kind::Button,
     "menu",
     {232, 192, 145, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Multiplayer su IRC"),
     true},
    {"backToGameButton",
     Kind::Button,
     "menu",
     {232, 288, 145, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Torna al gioco"),
     false},
    {"statisticsButton",
     Kind::Button,
     "menu",
     {232, 248, 145, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Statistiche"),
     true},
    {"soundButton",
     Kind::CheckBox,
     "menu",
     {264, 344, 81, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Suoni"),
     true},
    {"rulesButton",
     Kind::Button,
     "menu",
     {232, 400, 145, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Regole"),
     true},
    {"aboutButton",
     Kind::Button,
     "menu",
     {232, 456, 145, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Informazioni"),
     true},
    {"quitButton",
     Kind::Button,
     "menu",
     {264, 512, 81, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Esci"),
     true},
    {"ircPanel", Kind::Panel, "menu", {8, 64, 585, 489}, "", false},
    {"connectionBox",
     Kind::GroupBox,
     "ircPanel",
     {0, 8, 577, 57},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Connessione"),
     true},
    {"nickLabel",
     Kind::Label,
     "connectionBox",
     {8, 24, 31, 17},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Nick : "),
     true},
    {"nickEdit", Kind::LineEdit, "connectionBox", {40, 24, 233, 21}, "My_Nick", true},
    {"networkButton",
     Kind::Button,
     "connectionBox",
     {384, 24, 97, 17},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Rete…"),
     true},
    {"connectButton",
     Kind::Button,
     "connectionBox",
     {488, 24, 75, 17},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Connetti"),
     true},
    {"statusLabel",
     Kind::Label,
     "ircPanel",
     {0, 72, 0, 0},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Stato: non connesso"),
     true},
    {"chatWindowButton",
     Kind::Button,
     "ircPanel",
     {256, 72, 105, 17},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Finestra di chat"),
     true},
    {"backToMatchButton",
     Kind::Button,
     "ircPanel",
     {368, 72, 97, 17},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Torna alla partita"),
     true},
    {"abandonButton",
     Kind::Button,
     "ircPanel",
     {472, 72, 105, 17},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Abbandona partita"),
     true},
    {"chatBox",
     Kind::GroupBox,
     "ircPanel",
     {0, 88, 577, 359},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Chat"),
     true},
    {"chatLogView", Kind::Memo, "chatBox", {2, 15, 471, 322}, "", true},
    {"memberList", Kind::ListBox, "chatBox", {472, 15, 103, 289}, "", true},
    {"watchButton",
     Kind::Button,
     "chatBox",
     {472, 303, 103, 17},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Spettatore"),
     true},
    {"challengeButton",
     Kind::Button,
     "chatBox",
     {472, 319, 103, 17},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Sfida"),
     true},
    {"chatInput", Kind::LineEdit, "chatBox", {2, 336, 573, 21}, "", true},
    {"backFromIrcButton",
     Kind::Button,
     "ircPanel",
     {248, 456, 89, 25},
     QT_TRANSLATE_NOOP("tq4::MainWindow", "Torna indietro"),
     true},
};

QWidget* createControl(const MainWindow::ControlEntry& c, QWidget* parent, BoardCanvas& canvas) {
    // nickEdit's nickname is a value, not a text to translate; the others are marked in the table.
    const QString text = c.text == nullptr ? QString()
                         : std::strcmp(c.name, "nickEdit") == 0
                             ? QString::fromUtf8(c.text)
                             : QCoreApplication::translate("tq4::MainWindow", c.text);
    switch (c.kind) {
        case Kind::Image:
            return new tq4::BoardWidget(canvas, parent);
        case Kind::Label:
            // The two lines that can grow long shorten themselves before the next control.
            if (std::strcmp(c.name, "turnText") == 0 || std::strcmp(c.name, "statusLabel") == 0)
                return new ElidingLabel(text, parent);
            return new QLabel(text, parent);
        case Kind::Button: {
            auto* b = new QPushButton(text, parent);
            // Like the buttons of the original toolkit: Return does not press a button by
            // default.
            b->setAutoDefault(false);
            return b;
        }
        case Kind::CheckBox:
            return new QCheckBox(text, parent);
        case Kind::GroupBox:
            return new QGroupBox(text, parent);
        case Kind::Panel:
            return new QWidget(parent);
        case Kind::LineEdit:
            return new QLineEdit(text, parent);
        case Kind::Memo:
            return new QPlainTextEdit(text, parent);
        case Kind::ListBox:
            return new QListWidget(parent);
    }
    return nullptr;
}

}  // namespace

std::array<QPushButton*, 8> MainWindow::menuButtons() const {
    return {playComputerButton, twoPlayersButton, ircButton,   backToGameButton,
            statisticsButton,   rulesButton,      aboutButton, quitButton};
}

std::span<const MainWindow::ControlEntry> MainWindow::layout() {
    return kControls;
}

QRect MainWindow::placeOf(const char* name) {
    for (const ControlEntry& c : kControls)
        if (std::strcmp(c.name, name) == 0) return c.rect;
    return {};
}

void MainWindow::build() {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(kApplicationTitle);
    setFont(windowFont());
    resize(WindowGeometry::kLayoutSize);
    setMinimumSize(WindowGeometry::minimumSize());
    // The texts on the blue are white; the controls with backgrounds of their own keep the
    // application's colours (Fusion draws their scroll bars' arrows in the window's text
    // colour).
    const QColor usualText = palette().color(QPalette::WindowText);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kWindowBackground);
    colours.setColor(QPalette::WindowText, kWindowText);
    setPalette(colours);
    setAutoFillBackground(true);

    QHash<QString, QWidget*> made{{QStringLiteral("mainWindow"), this}};
    for (const ControlEntry& c : kControls) {
        QWidget* w = createControl(c, made.value(QString::fromLatin1(c.parent)), canvas);
        const QString name = QString::fromLatin1(c.name);
        w->setObjectName(name);
        if (c.rect.isEmpty()) {
            w->move(c.rect.topLeft());
            w->adjustSize();
        } else {
            w->setGeometry(c.rect);
        }
        w->setVisible(c.visible);
        made.insert(name, w);
        controls_.push_back(w);
    }
    bindControls(made);
    for (QWidget* w :
         std::initializer_list<QWidget*>{chatLogView, memberList, nickEdit, chatInput}) {
        QPalette own = w->palette();
        own.setColor(QPalette::WindowText, usualText);
        w->setPalette(own);
    }

    // The menu hides the board beneath it; the panel, blue from the window's palette, hides
    // the menu's buttons.
    menu->setAutoFillBackground(true);
    ircPanel->setAutoFillBackground(true);

    // The title is two labels over each other (see colouredTitle).
    for (QLabel* l : {titleBack, titleFront}) {
        l->setFont(titleFont(l == titleFront));
        l->setTextFormat(Qt::RichText);
        l->setText(colouredTitle(l == titleBack));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // 8 pixels to the left of titleFront, so its text starts 8 pixels in to meet titleFront's.
    titleBack->setContentsMargins(8, 0, 0, 0);
    nickLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* l : {coloursLabel, scoreLabel}) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // "Apri Chat" leaves the keyboard on the board when clicked.
    openChatButton->setFocusPolicy(Qt::TabFocus);
    chatLogView->setReadOnly(true);
    chatLogView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QPushButton* b : menuButtons()) b->setStyleSheet(focusFrameStyle(focusFrame_));

    connectControls();

    // Tab goes down the menu, then the panel's controls when it is open.
    QWidget* tabOrder[] = {playComputerButton, twoPlayersButton,  ircButton,       backToGameButton,
                           statisticsButton,   soundButton,       rulesButton,     aboutButton,
                           quitButton,         nickEdit,          networkButton,   connectButton,
                           chatWindowButton,   backToMatchButton, abandonButton,   chatLogView,
                           memberList,         watchButton,       challengeButton, chatInput,
                           backFromIrcButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    memberRefreshTimer = new QTimer(this);
    memberRefreshTimer->setObjectName(QStringLiteral("memberRefreshTimer"));
    memberRefreshTimer->setInterval(2000);

    createActions();
}

void MainWindow::bindControls(const QHash<QString, QWidget*>& made) {
    auto assign = [&made]<class T>(T*& member, const char* name) {
        member = qobject_cast<T*>(made.value(QString::fromLatin1(name)));
        Q_ASSERT(member != nullptr);
    };
    assign(board, "board");
    assign(turnText, "turnText");
    assign(coloursLabel, "coloursLabel");
    assign(scoreLabel, "scoreLabel");
    assign(openChatButton, "openChatButton");
    assign(menu, "menu");
    assign(titleBack, "titleBack");
    assign(titleFront, "titleFront");
    assign(playComputerButton, "playComputerButton");
    assign(twoPlayersButton, "twoPlayersButton");
    assign(ircButton, "ircButton");
    assign(backToGameButton, "backToGameButton");
    assign(statisticsButton, "statisticsButton");
    assign(soundButton, "soundButton");
    assign(rulesButton, "rulesButton");
    assign(aboutButton, "aboutButton");
    assign(quitButton, "quitButton");
    assign(ircPanel, "ircPanel");
    assign(connectionBox, "connectionBox");
    assign(nickLabel, "nickLabel");
    assign(nickEdit, "nickEdit");
    assign(connectButton, "connectButton");
    assign(networkButton, "networkButton");
    assign(statusLabel, "statusLabel");
    assign(chatWindowButton, "chatWindowButton");
    assign(backToMatchButton, "backToMatchButton");
    assign(abandonButton, "abandonButton");
    assign(chatBox, "chatBox");
    assign(chatLogView, "chatLogView");
    assign(memberList, "memberList");
    assign(watchButton, "watchButton");
    assign(challengeButton, "challengeButton");
    assign(chatInput, "chatInput");
    assign(backFromIrcButton, "backFromIrcButton");
}

void MainWindow::connectControls() {
    connect(board, &tq4::BoardWidget::pressed, this, &MainWindow::boardPressed);
    connect(board, &tq4::BoardWidget::columnChosen, this, &MainWindow::chooseColumn);
    connect(openChatButton, &QPushButton::clicked, this, &MainWindow::chatWindowClicked);
    connect(playComputerButton, &QPushButton::clicked, this, &MainWindow::playComputerClicked);
    connect(twoPlayersButton, &QPushButton::clicked, this, &MainWindow::twoPlayersClicked);
    connect(ircButton, &QPushButton::clicked, this, &MainWindow::ircClicked);
    connect(backToGameButton, &QPushButton::clicked, this, &MainWindow::backToGameClicked);
    connect(rulesButton, &QPushButton::clicked, this, &MainWindow::showRules);
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(quitButton, &QPushButton::clicked, this, &MainWindow::quitClicked);
    connect(chatWindowButton, &QPushButton::clicked, this, &MainWindow::chatWindowClicked);
    connect(backToMatchButton, &QPushButton::clicked, this, &MainWindow::backToMatchClicked);
    connect(backFromIrcButton, &QPushButton::clicked, this, &MainWindow::backFromIrcClicked);
}

void MainWindow::createActions() {
    auto action = [this](const char* name, const QString& text, const QKeySequence& keys) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    menuAction = action("menuAction", tr("Menu"), QKeySequence(Qt::Key_Escape));
    menuAction->setEnabled(false);
    connect(menuAction, &QAction::triggered, this, &MainWindow::showMenuOverBoard);
    newGameAction =
        action("newGameAction", tr("Nuova partita"), QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newGameAction, &QAction::triggered, this, &MainWindow::newGameSameMode);
    undoAction = action("undoAction", tr("Annulla"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction, &QAction::triggered, this, &MainWindow::undoMove);
    redoAction = action("redoAction", tr("Ripeti"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redoAction, &QAction::triggered, this, &MainWindow::redoMove);
    hintAction = action("hintAction", tr("Suggerimento"), QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(hintAction, &QAction::triggered, this, &MainWindow::showHint);
    columnAnalysis = new ColumnAnalysisView(board, &announcer);
    analysisAction =
        action("analysisAction", tr("Analisi delle colonne"), QKeySequence(Qt::CTRL | Qt::Key_A));
    analysisAction->setCheckable(true);
    connect(analysisAction, &QAction::toggled, columnAnalysis, &ColumnAnalysisView::setWanted);
    rulesAction = action("rulesAction", tr("Regole"), QKeySequence(Qt::Key_F1));
    connect(rulesAction, &QAction::triggered, this, &MainWindow::showRules);
    quitAction = action("quitAction", tr("Esci"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitAction, &QAction::triggered, this, &MainWindow::quitClicked);
}

void MainWindow::setUpLevels() {
    levelBox = new tq4::LevelBox(ircPanel, menu);
    levelBoxPlace_ = levelBox->geometry();
    QPalette own = levelBox->palette();
    own.setColor(QPalette::WindowText, chatLogView->palette().color(QPalette::WindowText));
    levelBox->setPalette(own);
    QWidget::setTabOrder(playComputerButton, levelBox);
    openerBox = new OpenerBox(ircPanel, menu);
    openerBoxPlace_ = openerBox->geometry();
    openerBox->setPalette(own);
    QWidget::setTabOrder(levelBox, openerBox);

    themeChoice = new ThemeChoice(menu);
    for (QWidget* w :
         std::initializer_list<QWidget*>{themeChoice->lookBox, themeChoice->shapesBox}) {
        // Under the IRC panel, like the buttons.
        w->stackUnder(ircPanel);
        themePlaces_.emplace_back(w, w->geometry());
    }
    themeChoice->lookBox->setPalette(own);
    themeChoice->changed = [this](const BoardTheme& theme) { applyTheme(theme); };
    boardSizeBox = new tq4::BoardSizeBox(ircPanel, menu);
    boardSizeBoxPlace_ = boardSizeBox->geometry();
    boardSizeBox->setPalette(own);
    QWidget::setTabOrder(twoPlayersButton, boardSizeBox);
    // The levels offered follow the board: Perfetto plays 7 x 6 only.
    const auto offerLevels = [this] {
        const BoardSize chosen = boardSizeBox->board();
        levelBox->offerLevelsFor(chosen.width, chosen.height);
    };
    connect(boardSizeBox, &QComboBox::currentIndexChanged, this, offerLevels);
    offerLevels();
}

void MainWindow::computerRefused(int answer) {
    if (answer != kUnsupportedBoard) return;
    const BoardSize b = game.grid.size();
    const QString text =
        tr("Il livello %1 non gioca ancora sulla griglia %2 × %3: scegli un altro livello o "
           "un'altra griglia.")
            .arg(LevelBox::shownName(playedLevel_))
            .arg(b.width)
            .arg(b.height);
    game.showMessage(text.toStdString(), [this] { showMenuOverBoard(); });
}

void MainWindow::applyTheme(const BoardTheme& theme) {
    canvas.setTheme(theme);
    // High contrast: white on black round the board too, the title's red made lighter so
    // that it stands 7:1 off the black.
    const bool high = theme.look == BoardTheme::Look::HighContrast;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, high ? kHighContrastBackground : kWindowBackground);
    colours.setColor(QPalette::WindowText, kWindowText);
    setPalette(colours);
    titleBack->setText(
        colouredTitle(true, high ? kHighContrastTitleRed.name() : QStringLiteral("#ff0000")));
}

void MainWindow::applyScale() {
    scale_ = WindowGeometry::scaleFor(size());
    const QPoint origin = WindowGeometry::originFor(size(), scale_);
    setFont(windowFont(scale_));
    for (QLabel* l : {titleBack, titleFront}) l->setFont(titleFont(l == titleFront, scale_));
    titleBack->setContentsMargins(WindowGeometry::scaled(8, scale_), 0, 0, 0);
    const int focusFrame = std::max(1, WindowGeometry::scaled(2, scale_));
    for (QPushButton* b : menuButtons()) {
        if (focusFrame != focusFrame_) b->setStyleSheet(focusFrameStyle(focusFrame));
        // A style sheet keeps the font that the button had when it was given it.
        b->setFont(font());
    }
    focusFrame_ = focusFrame;
    const std::span<const ControlEntry> table = layout();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ControlEntry& c = table[i];
        QRect r = WindowGeometry::scaled(c.rect, scale_);
        if (std::strcmp(c.parent, "mainWindow") == 0) r.translate(origin);
        QWidget* w = controls_[i];
        if (c.rect.isEmpty()) {
            w->move(r.topLeft());
            w->adjustSize();
        } else {
            w->setGeometry(r);
        }
    }
    levelBox->setGeometry(WindowGeometry::scaled(levelBoxPlace_, scale_));
    openerBox->setGeometry(WindowGeometry::scaled(openerBoxPlace_, scale_));
    for (const auto& [w, place] : themePlaces_)
        w->setGeometry(WindowGeometry::scaled(place, scale_));
    // The news banner covers the foot strip, from the board's foot to the window's.
    const QRect boardPlace = WindowGeometry::scaled(placeOf("board"), scale_).translated(origin);
    newsBanner->setGeometry(
        boardPlace.left(), boardPlace.bottom() + 1, boardPlace.width(),
        WindowGeometry::scaled(WindowGeometry::kLayoutSize.height(), scale_) - boardPlace.height());
    newsBanner->setFont(font());
    boardSizeBox->setGeometry(WindowGeometry::scaled(boardSizeBoxPlace_, scale_));
    // The foot strip's labels once they have something to show.
    if (!scoreLabel->isHidden()) showSummary();
    if (!turnFull_.isEmpty()) fitTurnText();
    if (!statusFull_.isEmpty()) fitStatusText();
}

void MainWindow::makeAccessible() {
    announcer.watch(&game.grid);
    BoardAccessible::attach(board, &announcer);
    // A move, a move taken back or a new board: the hint was for another position.
    connect(&announcer, &BoardAnnouncer::cellChanged, board, &BoardWidget::clearHint);
    nickLabel->setBuddy(nickEdit);
    chatLogView->setAccessibleName(tr("Chat"));
    memberList->setAccessibleName(tr("Giocatori nella lobby"));
    // Every row is one line of plain text: the list lays out one row, not tens of thousands.
    memberList->setUniformItemSizes(true);
    chatInput->setAccessibleName(tr("Messaggio alla lobby"));
    // The title labels hold the letters of one colour each, spaced out; both read whole.
    titleBack->setAccessibleName(kApplicationTitle);
    titleFront->setAccessibleName(kApplicationTitle);
    new OverlayFocusGuard(menu);
    new OverlayFocusGuard(ircPanel);
}

void MainWindow::windowCreated() {
    game.windowCreated();
}

QMessageBox* MainWindow::openBox(QMessageBox* box, std::function<void(QMessageBox*)> closed) {
    box->setAttribute(Qt::WA_DeleteOnClose);
    boxes_.removeAll(nullptr);
    boxes_.append(box);
    connect(box, &QMessageBox::finished, this,
            [box, closed = std::move(closed)](int) { closed(box); });
    box->open();
    return box;
}

void MainWindow::message(const std::string& text, std::function<void()> closed) {
    news(News::Notice, text, std::move(closed));
}

void MainWindow::buildNewsBanner() {
    newsBanner = new NewsBanner(this);
    connect(newsBanner, &NewsBanner::told, this, [this](const QString& text) {
        announcer.announce(text);
        // Return on the board takes the news's first action; a player typing elsewhere (the
        // chat, the nickname) keeps the keyboard.
        QWidget* focused = focusWidget();
        if (focused == nullptr || focused == board || !focused->isVisible())
            newsBanner->actionButtons.front()->setFocus(Qt::OtherFocusReason);
    });
    connect(newsBanner, &NewsBanner::cleared, this, [this] { updateKeys(); });
}

void MainWindow::news(News kind, const std::string& text, std::function<void()> closed) {
    auto done = std::make_shared<std::function<void()>>(std::move(closed));
    auto close = [done] {
        if (*done) (*done)();
    };
    std::vector<NewsBanner::Action> actions;
    int pause = NewsBanner::kGameOverPauseMs;
    switch (kind) {
        case News::GameWon:
        case News::GameLost:
        case News::GameDrawn:
            // In a match the next game follows by itself; at this PC a new one.
            actions.push_back(
                {game.mode() == Mode::Match ? tr("Rivincita") : tr("Nuova partita"), close});
            break;
        case News::ChallengeAccepted:
            actions.push_back({tr("Gioca"), close});
            break;
        case News::ChallengeRefused:
        case News::OpponentLeft:
            actions.push_back({tr("Torna alla lobby"), [this, close] {
                                   close();
                                   showMenuOverBoard();
                                   ircClicked();
                               }});
            break;
        case News::Notice:
            actions.push_back({tr("OK"), close});
            pause = NewsBanner::kNoticePauseMs;
            break;
    }
    newsBanner->tell(QString::fromStdString(text), std::move(actions), pause);
}

void MainWindow::ask(const std::string& text, std::function<void(bool)> answered) {
    question_ = openBox(
        new QMessageBox(QMessageBox::Information, kApplicationTitle, QString::fromStdString(text),
                        QMessageBox::Yes | QMessageBox::No, this),
        [answered = std::move(answered)](QMessageBox* box) {
            answered(box->clickedButton() == box->button(QMessageBox::Yes));
        });
}

void MainWindow::closeQuestion() {
    if (question_) question_->reject();
}

void MainWindow::showTurn(const std::string& text) {
    turnFull_ = QString::fromStdString(text);
    fitTurnText();
    followAnalysis();
}

namespace {

void showElided(QLabel* label, const QString& text, int room) {
    static_cast<ElidingLabel*>(label)->show(text, room);
}

}  // namespace

void MainWindow::fitTurnText() {
    // Up to the next text of the foot strip, a gap of 4 pixels before it.
    int end = board->geometry().right();
    for (QWidget* next : std::initializer_list<QWidget*>{coloursLabel, scoreLabel, openChatButton})
        if (!next->isHidden() && next->x() > turnText->x()) end = std::min(end, next->x());
    showElided(turnText, turnFull_, end - turnText->x() - WindowGeometry::scaled(4, scale_));
}

void MainWindow::showStatus(const QString& text) {
    statusFull_ = text;
    fitStatusText();
}

void MainWindow::fitStatusText() {
    // Up to "Finestra di chat", a gap of 4 pixels before it.
    showElided(statusLabel, statusFull_,
               chatWindowButton->x() - statusLabel->x() - WindowGeometry::scaled(4, scale_));
}

void MainWindow::followAnalysis() {
    // The analysis follows every turn at this PC; an IRC match and the menu hide it.
    if (columnAnalysis == nullptr) return;
    const bool atThisPc = game.mode() == Mode::TwoPlayers || game.mode() == Mode::AgainstComputer;
    columnAnalysis->showPosition(game.grid, game.sideToMove, atThisPc && menu->isHidden());
}

void MainWindow::showMenu(bool visible) {
    menu->setVisible(visible);
    game.setMenuShown(visible);
    updateKeys();
    followAnalysis();
}

void MainWindow::updateKeys() {
    const bool menuShown = !menu->isHidden();
    const bool panel = menuShown && !ircPanel->isHidden();
    // The board takes the keys while it can be seen; the menuShown's buttons while the panel
    // does not cover them.
    board->setFocusPolicy(menuShown ? Qt::NoFocus : Qt::StrongFocus);
    for (QPushButton* b : menuButtons()) b->setFocusPolicy(panel ? Qt::NoFocus : Qt::StrongFocus);
    soundButton->setFocusPolicy(panel ? Qt::NoFocus : Qt::StrongFocus);
    for (const auto& [w, place] : themePlaces_)
        w->setFocusPolicy(panel ? Qt::NoFocus : Qt::StrongFocus);
    const bool atThisPc =
        !menuShown && (game.mode() == Mode::TwoPlayers || game.mode() == Mode::AgainstComputer);
    newGameAction->setEnabled(atThisPc);
    undoAction->setEnabled(atThisPc);
    redoAction->setEnabled(atThisPc);
    hintAction->setEnabled(atThisPc);
    QWidget* focused = focusWidget();
    if (focused != nullptr && focused->focusPolicy() != Qt::NoFocus && focused->isVisible()) return;
    if (!menuShown)
        board->setFocus();
    else if (panel)
        nickEdit->setFocus();
    else if (!backToGameButton->isHidden())
        backToGameButton->setFocus();
    else
        playComputerButton->setFocus();
}

void MainWindow::refreshMatchActions() {
    // Back to a match whose board is up; leave a match, a watched one or a challenge sent.
    backToMatchButton->setEnabled(game.matchBoardShown());
    abandonButton->setEnabled(game.mode() == Mode::Match || game.mode() == Mode::Watching);
}

void MainWindow::showSummary() {
    const QString colours = QString::fromStdString(game.coloursLine());
    coloursLabel->setText(colours);
    coloursLabel->setVisible(!colours.isEmpty());
    // Without a colours line the score takes its place too, so that long nicknames fit.
    const QPoint origin = WindowGeometry::originFor(size(), scale_);
    const QRect own = WindowGeometry::scaled(placeOf("scoreLabel"), scale_).translated(origin);
    const QRect wide =
        WindowGeometry::scaled(placeOf("coloursLabel"), scale_).translated(origin).united(own);
    scoreLabel->setGeometry(colours.isEmpty() ? wide : own);
    const QString scoreText = QString::fromStdString(game.scoreText());
    scoreLabel->setText(
        scoreLabel->fontMetrics().elidedText(scoreText, Qt::ElideMiddle, scoreLabel->width()));
    scoreLabel->setToolTip(scoreText);
    // A screen reader reads the whole score, not the shortened one.
    scoreLabel->setAccessibleName(scoreText);
    scoreLabel->setVisible(!scoreText.isEmpty());
    if (!turnFull_.isEmpty()) fitTurnText();
}

void MainWindow::newLocalGame(bool againstComputer) {
    game.startLocalGame(againstComputer, static_cast<int>(playedLevel_), boardSizeBox->board(),
                        againstComputer ? openerBox->opener() : Opener::ByTurns);
    // The news of the games left behind is about nothing now (the game dropped its ends).
    newsBanner->withdrawAll();
    board->clearHint();
    showMenu(false);
    menuAction->setEnabled(true);
    openChatButton->hide();
    updateKeys();
}

void MainWindow::playComputerClicked() {
    // The level chosen in the menu holds for the whole game: "Facile" answers inside the
    // click, the others search on the worker.
    playedLevel_ = levelBox->level();
    analysisAction->setChecked(false);  // against the computer the player turns it on
    // Set before the game starts: the computer may make its first move.
    search.setLevel(playedLevel_);
    // The scans of Facile answer inside the click on their board only.
    const bool scans = playedLevel_ == ComputerLevel::Easy && boardSizeBox->board() == kScanBoard;
    game.computerOpponent = scans ? nullptr : &search;
    newLocalGame(true);
}

void MainWindow::loadGame(const GameRecord& record) {
    const bool computer = record.players[kRed].computer || record.players[kYellow].computer;
    const Byte person = record.players[kRed].computer ? kYellow : kRed;
    if (computer)
        playedLevel_ = levelFromName(record.players[person == kRed ? kYellow : kRed].level)
                           .value_or(ComputerLevel::Easy);
    game.loadGame(record.board, computer, static_cast<int>(playedLevel_), person, record.opener,
                  record.columns);
    if (computer) {
        search.setLevel(playedLevel_);
        const bool scans = playedLevel_ == ComputerLevel::Easy && record.board == kScanBoard;
        game.computerOpponent = scans ? nullptr : &search;
    }
    showMenu(false);
    menuAction->setEnabled(true);
    openChatButton->hide();
    updateKeys();
}

void MainWindow::twoPlayersClicked() {
    newLocalGame(false);
}

void MainWindow::ircClicked() {
    if (openingIrc) openingIrc();
    ircPanel->show();
    updateKeys();
}

void MainWindow::backFromIrcClicked() {
    ircPanel->hide();
    updateKeys();
    ircButton->setFocus();
}

void MainWindow::backToGameClicked() {
    showMenu(false);
    menuAction->setEnabled(true);
    updateKeys();
}

void MainWindow::backToMatchClicked() {
    if (!game.matchBoardShown()) return;
    showMenu(false);
    menuAction->setEnabled(true);
    openChatButton->show();
    updateKeys();
}

void MainWindow::showMenuOverBoard() {
    board->setCursorColumn(-1);
    showMenu(true);
    menuAction->setEnabled(false);
    // Back only to a game that was started: the board the window opens with is nobody's.
    backToGameButton->setVisible(game.gameChosen());
    openChatButton->hide();
    updateKeys();
}

void MainWindow::startMatchBoard() {
    game.startIrcBoard();
}

void MainWindow::showMatchBoard() {
    board->clearHint();
    showMenu(false);
    menuAction->setEnabled(true);
    openChatButton->show();
    updateKeys();
}

void MainWindow::newGameSameMode() {
    if (!newGameAction->isEnabled()) return;
    newLocalGame(game.computerPlays());
}

void MainWindow::undoMove() {
    if (undoAction->isEnabled()) game.undo();
}

void MainWindow::redoMove() {
    if (redoAction->isEnabled()) game.redo();
}

void MainWindow::showHint() {
    if (hintAction->isEnabled()) game.hint();
}

void MainWindow::showRules() {
    auto* dialog = new HelpDialog(tr("Regole"), HelpDialog::rulesHtml(), this);
    dialog->setObjectName(QStringLiteral("rulesBox"));
    dialog->open();
}

void MainWindow::showAbout() {
    auto* dialog = new HelpDialog(tr("Informazioni"),
                                  HelpDialog::aboutHtml(QStringLiteral(TQ4_VERSION)), this);
    dialog->setObjectName(QStringLiteral("aboutBox"));
    dialog->open();
}

void MainWindow::chatWindowClicked() {
    if (chatWindow == nullptr) return;
    chatWindow->show();
    chatWindow->raise();
    chatWindow->activateWindow();
}

void MainWindow::quitClicked() {
    close();
}

void MainWindow::boardPressed(int x) {
    chooseColumn(canvas.columnAt(x));
}

void MainWindow::chooseColumn(int column) {
    // The strip of board around the menu takes no clicks.
    if (!menu->isHidden()) return;
    game.columnChosen(column);
}

void MainWindow::closeRequested(bool& canClose) {
    canClose = false;
    try {
        game.leaveMatch();
        if (disconnectIrc) disconnectIrc();
        canClose = true;
    } catch (const std::exception& e) {
        game.dialogs.message(e.what(), nullptr);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    closeRequested(mayClose);
    event->setAccepted(mayClose);
    // A fall or a flash still under way would go on painting a closed window.
    if (mayClose) {
        game.abandonMove();
        savePlace();
    }
}

void MainWindow::rememberPlace(SettingsFile& file) {
    placeSettings_ = &file;
    const QSettings& settings = file.read();
    // This copy's number: the first one whose lock no running copy holds.
    const QString folder = QFileInfo(file.path()).absolutePath();
    QDir().mkpath(folder);
    int copy = 0;
    for (; copy < 100; ++copy) {
        auto lock = std::make_unique<QLockFile>(
            QDir(folder).filePath(QStringLiteral("window-%1.lock").arg(copy)));
        // A lock is let go only by its copy's end, however long that runs.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            copyLock_ = std::move(lock);
            break;
        }
    }
    const QRect saved = settings.value(kGeometryKey).toRect();
    const QRect savedFrame = settings.value(kFrameKey).toRect();
    const QMargins frame =
        saved.isValid() && savedFrame.contains(saved)
            ? QMargins(saved.left() - savedFrame.left(), saved.top() - savedFrame.top(),
                       savedFrame.right() - saved.right(), savedFrame.bottom() - saved.bottom())
            : kFrameGuess;
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.push_back(primary->availableGeometry());
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) screens.push_back(s->availableGeometry());
    const QRect place = WindowGeometry::place(saved, screens, frame, copy);
    qCDebug(lcWindow).nospace() << "copy " << copy << " opens at " << place << " (saved " << saved
                                << ")";
    resize(place.size());
    // The window's position is its frame's.
    move(place.topLeft() - QPoint(frame.left(), frame.top()));
    if (settings.value(kMaximizedKey).toBool()) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::savePlace() {
    if (placeSettings_ == nullptr) return;
    const bool maximized = isMaximized() || isFullScreen();
    placeSettings_->write([&](QSettings& s) {
        s.setValue(kMaximizedKey, maximized);
        if (maximized) {
            s.setValue(kGeometryKey, normalGeometry());
            s.remove(kFrameKey);
        } else {
            s.setValue(kGeometryKey, geometry());
            s.setValue(kFrameKey, frameGeometry());
        }
    });
}

void MainWindow::keepInsideScreen() {
    if (isMaximized() || isFullScreen() || screen() == nullptr) return;
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry(), client = geometry();
    if (available.contains(frame)) return;
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect inside = WindowGeometry::place(client, {available}, margins, 0);
    qCDebug(lcWindow).nospace() << "frame " << frame << " brought inside " << available;
    if (inside.size() != client.size()) resize(inside.size());
    move(inside.topLeft() - QPoint(margins.left(), margins.top()));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyScale();
    if (opening_) keepInsideScreen();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (opening_) keepInsideScreen();
}

bool MainWindow::event(QEvent* event) {
    // The window manager activates the window once it has framed and placed it; the
    // player's own moves after that are left alone.
    if (event->type() == QEvent::WindowActivate && opening_) {
        keepInsideScreen();
        opening_ = false;
    }
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        opening_ = true;
        // Every start puts the keyboard on the first button of the menu.
        playComputerButton->setFocus(Qt::OtherFocusReason);
        qCDebug(lcUi) << "main window shown";
        Q_EMIT shown();
    }
}

}  // namespace tq4
