#include "TForm1.h"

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
#include "HelpDialog.h"
#include "IA.h"
#include "OverlayFocusGuard.h"
#include "TForm2.h"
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
QString colouredTitle(bool redVisible) {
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
                               : isRed  ? QStringLiteral("#ff0000")
                                        : QStringLiteral("#ffff00");
        html += QStringLiteral("<span style=\"color:%1;font-weight:%2\">%3</span>")
                    .arg(colore, isRed ? QStringLiteral("400") : QStringLiteral("700"),
                         QString(ch).toHtmlEscaped());
    }
    return html;
}

}  // namespace

TForm1::TForm1(RandomSource& random, QWidget* parent) : TForm1(random, Substitutes{}, parent) {}

TForm1::TForm1(RandomSource& random, Substitutes substitutes, QWidget* parent)
    : QWidget(parent, Qt::Window),
      game(announcer, chosenFrames(substitutes), chosenDialogs(substitutes), *this),
      search(random),
      hintSearch(random) {
    game.mossa_computer = [&random](const Grid& g, Byte colore) {
        return mossa_computer(g, colore, random);
    };
    // The hint asks the strongest level for the side to move, off the window's thread.
    hintSearch.setLevel(ComputerLevel::Hard);
    game.hintOpponent = &hintSearch;
    game.onHintShown = [this](int column) {
        announcer.announce(tr("Suggerimento: colonna %1.").arg(column + 1));
    };
    game.onSummaryChanged = [this] { showSummary(); };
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
    makeAccessible();
    applyScale();
    FormCreate();
    updateKeys();
}

const QString TForm1::kGeometryKey = QStringLiteral("window/geometry");
const QString TForm1::kFrameKey = QStringLiteral("window/frame");
const QString TForm1::kMaximizedKey = QStringLiteral("window/maximized");

TForm1::~TForm1() {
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
    delete Image1;
    Image1 = nullptr;
}

namespace {

using Kind = TForm1::ControlEntry::Kind;

// The window's controls at a scale of 1. The menu (GroupBox2) lies over the board; the IRC
// panel (Panel1) over the menu's buttons; the foot strip under the board holds the turn
// label, the colours line, the score and "Apri Chat", 8 pixels in from the window's sides
// and 2 from its foot, so that no text touches an edge.
const TForm1::ControlEntry kControls[] = {
    {"Image1", Kind::Image, "Form1", {0, 0, 651, 651}, "", true},
    {"Label1",
     Kind::Label,
     "Form1",
     {8, 655, 0, 0},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Turno : Rosso"),
     true},
    {"coloursLabel", Kind::Label, "Form1", {176, 653, 180, 17}, "", false},
    {"scoreLabel", Kind::Label, "Form1", {360, 653, 204, 17}, "", false},
    {"Button12",
     Kind::Button,
     "Form1",
     {568, 653, 75, 17},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Apri Chat"),
     false},
    {"GroupBox2", Kind::GroupBox, "Form1", {24, 40, 601, 561}, "", true},
    {"Label6", Kind::Label, "GroupBox2", {136, 16, 321, 45}, nullptr, true},
    {"Label7", Kind::Label, "GroupBox2", {144, 16, 287, 45}, nullptr, true},
    {"Button1",
     Kind::Button,
     "GroupBox2",
     {232, 80, 145, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Sfida il computer"),
     true},
    {"Button2",
     Kind::Button,
     "GroupBox2",
     {232, 136, 145, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Multiplayer sullo stesso PC"),
     true},
    {"Button3",
     Kind::Button,
     "GroupBox2",
     {232, 192, 145, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Multiplayer su IRC"),
     true},
    {"Button5",
     Kind::Button,
     "GroupBox2",
     {232, 288, 145, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Torna al gioco"),
     false},
    {"statisticsButton",
     Kind::Button,
     "GroupBox2",
     {232, 248, 145, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Statistiche"),
     true},
    {"soundButton",
     Kind::CheckBox,
     "GroupBox2",
     {264, 344, 81, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Suoni"),
     true},
    {"rulesButton",
     Kind::Button,
     "GroupBox2",
     {232, 400, 145, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Regole"),
     true},
    {"aboutButton",
     Kind::Button,
     "GroupBox2",
     {232, 456, 145, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Informazioni"),
     true},
    {"Button4",
     Kind::Button,
     "GroupBox2",
     {264, 512, 81, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Esci"),
     true},
    {"Panel1", Kind::Panel, "GroupBox2", {8, 64, 585, 489}, "", false},
    {"GroupBox3",
     Kind::GroupBox,
     "Panel1",
     {0, 8, 577, 57},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Connessione"),
     true},
    {"Label8",
     Kind::Label,
     "GroupBox3",
     {8, 24, 31, 17},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Nick : "),
     true},
    {"Edit1", Kind::LineEdit, "GroupBox3", {40, 24, 233, 21}, "My_Nick", true},
    {"Button7",
     Kind::Button,
     "GroupBox3",
     {488, 24, 75, 17},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Connetti"),
     true},
    {"Label9",
     Kind::Label,
     "Panel1",
     {0, 72, 0, 0},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Status : Non connesso"),
     true},
    {"Button11",
     Kind::Button,
     "Panel1",
     {256, 72, 105, 17},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Finestra di chat"),
     true},
    {"Button10",
     Kind::Button,
     "Panel1",
     {368, 72, 97, 17},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Torna alla partita"),
     true},
    {"Button9",
     Kind::Button,
     "Panel1",
     {472, 72, 105, 17},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Abbandona Partita"),
     true},
    {"GroupBox4",
     Kind::GroupBox,
     "Panel1",
     {0, 88, 577, 359},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Chat"),
     true},
    {"Memo2", Kind::Memo, "GroupBox4", {2, 15, 471, 322}, "", true},
    {"ListBox2", Kind::ListBox, "GroupBox4", {472, 15, 103, 290}, "", true},
    {"Button13",
     Kind::Button,
     "GroupBox4",
     {472, 304, 105, 17},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Spettatore"),
     true},
    {"Button8",
     Kind::Button,
     "GroupBox4",
     {472, 320, 105, 17},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Sfida"),
     true},
    {"Edit2", Kind::LineEdit, "GroupBox4", {2, 336, 573, 21}, "", true},
    {"Button6",
     Kind::Button,
     "Panel1",
     {248, 456, 89, 25},
     QT_TRANSLATE_NOOP("tq4::TForm1", "Torna indietro"),
     true},
};

QWidget* createControl(const TForm1::ControlEntry& c, QWidget* parent, BoardCanvas& canvas) {
    // Edit1's nickname is a value, not a text to translate; the others are marked in the table.
    const QString text = c.text == nullptr ? QString()
                         : std::strcmp(c.name, "Edit1") == 0
                             ? QString::fromUtf8(c.text)
                             : QCoreApplication::translate("tq4::TForm1", c.text);
    switch (c.kind) {
        case Kind::Image:
            return new tq4::Image1(canvas, parent);
        case Kind::Label:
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

std::array<QPushButton*, 8> TForm1::menuButtons() const {
    return {Button1,          Button2,     Button3,     Button5,
            statisticsButton, rulesButton, aboutButton, Button4};
}

std::span<const TForm1::ControlEntry> TForm1::layout() {
    return kControls;
}

QRect TForm1::placeOf(const char* name) {
    for (const ControlEntry& c : kControls)
        if (std::strcmp(c.name, name) == 0) return c.rect;
    return {};
}

void TForm1::build() {
    setObjectName(QStringLiteral("Form1"));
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

    QHash<QString, QWidget*> made{{QStringLiteral("Form1"), this}};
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
    for (QWidget* w : std::initializer_list<QWidget*>{Memo2, ListBox2, Edit1, Edit2}) {
        QPalette own = w->palette();
        own.setColor(QPalette::WindowText, usualText);
        w->setPalette(own);
    }

    // The menu hides the board beneath it; the panel, blue from the window's palette, hides
    // the menu's buttons.
    GroupBox2->setAutoFillBackground(true);
    Panel1->setAutoFillBackground(true);

    // The title is two labels over each other (see colouredTitle).
    for (QLabel* l : {Label6, Label7}) {
        l->setFont(titleFont(l == Label7));
        l->setTextFormat(Qt::RichText);
        l->setText(colouredTitle(l == Label6));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // 8 pixels to the left of Label7, so its text starts 8 pixels in to meet Label7's.
    Label6->setContentsMargins(8, 0, 0, 0);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* l : {coloursLabel, scoreLabel}) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // "Apri Chat" leaves the keyboard on the board when clicked.
    Button12->setFocusPolicy(Qt::TabFocus);
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QPushButton* b : menuButtons()) b->setStyleSheet(focusFrameStyle(focusFrame_));

    connectControls();

    // Tab goes down the menu, then the panel's controls when it is open.
    QWidget* tabOrder[] = {Button1,     Button2,     Button3,     Button5, statisticsButton,
                           soundButton, rulesButton, aboutButton, Button4, Edit1,
                           Button7,     Button11,    Button10,    Button9, Memo2,
                           ListBox2,    Button13,    Button8,     Edit2,   Button6};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);

    createActions();
}

void TForm1::bindControls(const QHash<QString, QWidget*>& made) {
    auto assign = [&made]<class T>(T*& member, const char* name) {
        member = qobject_cast<T*>(made.value(QString::fromLatin1(name)));
        Q_ASSERT(member != nullptr);
    };
    assign(Image1, "Image1");
    assign(Label1, "Label1");
    assign(coloursLabel, "coloursLabel");
    assign(scoreLabel, "scoreLabel");
    assign(Button12, "Button12");
    assign(GroupBox2, "GroupBox2");
    assign(Label6, "Label6");
    assign(Label7, "Label7");
    assign(Button1, "Button1");
    assign(Button2, "Button2");
    assign(Button3, "Button3");
    assign(Button5, "Button5");
    assign(statisticsButton, "statisticsButton");
    assign(soundButton, "soundButton");
    assign(rulesButton, "rulesButton");
    assign(aboutButton, "aboutButton");
    assign(Button4, "Button4");
    assign(Panel1, "Panel1");
    assign(GroupBox3, "GroupBox3");
    assign(Label8, "Label8");
    assign(Edit1, "Edit1");
    assign(Button7, "Button7");
    assign(Label9, "Label9");
    assign(Button11, "Button11");
    assign(Button10, "Button10");
    assign(Button9, "Button9");
    assign(GroupBox4, "GroupBox4");
    assign(Memo2, "Memo2");
    assign(ListBox2, "ListBox2");
    assign(Button13, "Button13");
    assign(Button8, "Button8");
    assign(Edit2, "Edit2");
    assign(Button6, "Button6");
}

void TForm1::connectControls() {
    connect(Image1, &tq4::Image1::pressed, this, &TForm1::Image1MouseDown);
    connect(Image1, &tq4::Image1::columnChosen, this, &TForm1::chooseColumn);
    connect(Button12, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(rulesButton, &QPushButton::clicked, this, &TForm1::showRules);
    connect(aboutButton, &QPushButton::clicked, this, &TForm1::showAbout);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
}

void TForm1::createActions() {
    auto action = [this](const char* name, const QString& text, const QKeySequence& keys) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    Action1 = action("Action1", tr("Menu"), QKeySequence(Qt::Key_Escape));
    Action1->setEnabled(false);
    connect(Action1, &QAction::triggered, this, &TForm1::Action1Execute);
    newGameAction =
        action("newGameAction", tr("Nuova partita"), QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newGameAction, &QAction::triggered, this, &TForm1::newGameSameMode);
    undoAction = action("undoAction", tr("Annulla"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction, &QAction::triggered, this, &TForm1::undoMove);
    redoAction = action("redoAction", tr("Ripeti"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redoAction, &QAction::triggered, this, &TForm1::redoMove);
    hintAction = action("hintAction", tr("Suggerimento"), QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(hintAction, &QAction::triggered, this, &TForm1::showHint);
    rulesAction = action("rulesAction", tr("Regole"), QKeySequence(Qt::Key_F1));
    connect(rulesAction, &QAction::triggered, this, &TForm1::showRules);
    quitAction = action("quitAction", tr("Esci"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitAction, &QAction::triggered, this, &TForm1::Button4Click);
}

void TForm1::setUpLevels() {
    LevelBox = new tq4::LevelBox(Panel1, GroupBox2);
    levelBoxPlace_ = LevelBox->geometry();
    QPalette own = LevelBox->palette();
    own.setColor(QPalette::WindowText, Memo2->palette().color(QPalette::WindowText));
    LevelBox->setPalette(own);
    QWidget::setTabOrder(Button1, LevelBox);
}

void TForm1::applyScale() {
    scale_ = WindowGeometry::scaleFor(size());
    const QPoint origin = WindowGeometry::originFor(size(), scale_);
    setFont(windowFont(scale_));
    for (QLabel* l : {Label6, Label7}) l->setFont(titleFont(l == Label7, scale_));
    Label6->setContentsMargins(WindowGeometry::scaled(8, scale_), 0, 0, 0);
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
        if (std::strcmp(c.parent, "Form1") == 0) r.translate(origin);
        QWidget* w = controls_[i];
        if (c.rect.isEmpty()) {
            w->move(r.topLeft());
            w->adjustSize();
        } else {
            w->setGeometry(r);
        }
    }
    LevelBox->setGeometry(WindowGeometry::scaled(levelBoxPlace_, scale_));
    // The foot strip's labels once they have something to show.
    if (!scoreLabel->isHidden()) showSummary();
}

void TForm1::makeAccessible() {
    announcer.watch(&game.griglia);
    BoardAccessible::attach(Image1, &announcer);
    Label8->setBuddy(Edit1);
    Memo2->setAccessibleName(tr("Chat"));
    ListBox2->setAccessibleName(tr("Giocatori nella lobby"));
    // Every row is one line of plain text: the list lays out one row, not tens of thousands.
    ListBox2->setUniformItemSizes(true);
    Edit2->setAccessibleName(tr("Messaggio alla lobby"));
    // The title labels hold the letters of one colour each, spaced out; both read whole.
    Label6->setAccessibleName(kApplicationTitle);
    Label7->setAccessibleName(kApplicationTitle);
    new OverlayFocusGuard(GroupBox2);
    new OverlayFocusGuard(Panel1);
}

void TForm1::FormCreate() {
    game.FormCreate();
}

QMessageBox* TForm1::openBox(QMessageBox* box, std::function<void(QMessageBox*)> closed) {
    box->setAttribute(Qt::WA_DeleteOnClose);
    boxes_.removeAll(nullptr);
    boxes_.append(box);
    connect(box, &QMessageBox::finished, this,
            [box, closed = std::move(closed)](int) { closed(box); });
    box->open();
    return box;
}

void TForm1::message(const std::string& text, std::function<void()> closed) {
    openBox(new QMessageBox(QMessageBox::NoIcon, kApplicationTitle, QString::fromStdString(text),
                            QMessageBox::Ok, this),
            [closed = std::move(closed)](QMessageBox*) {
                if (closed) closed();
            });
}

void TForm1::ask(const std::string& text, std::function<void(bool)> answered) {
    question_ = openBox(
        new QMessageBox(QMessageBox::Information, kApplicationTitle, QString::fromStdString(text),
                        QMessageBox::Yes | QMessageBox::No, this),
        [answered = std::move(answered)](QMessageBox* box) {
            answered(box->clickedButton() == box->button(QMessageBox::Yes));
        });
}

void TForm1::closeQuestion() {
    if (question_) question_->reject();
}

void TForm1::showTurn(const std::string& text) {
    Label1->setText(QString::fromStdString(text));
    Label1->adjustSize();
}

void TForm1::showMenu(bool visible) {
    GroupBox2->setVisible(visible);
    game.setMenuShown(visible);
    updateKeys();
}

void TForm1::updateKeys() {
    const bool menuShown = !GroupBox2->isHidden();
    const bool panel = menuShown && !Panel1->isHidden();
    // The board takes the keys while it can be seen; the menuShown's buttons while the panel
    // does not cover them.
    Image1->setFocusPolicy(menuShown ? Qt::NoFocus : Qt::StrongFocus);
    for (QPushButton* b : menuButtons()) b->setFocusPolicy(panel ? Qt::NoFocus : Qt::StrongFocus);
    soundButton->setFocusPolicy(panel ? Qt::NoFocus : Qt::StrongFocus);
    const bool atThisPc =
        !menuShown && (game.mode() == Mode::TwoPlayers || game.mode() == Mode::AgainstComputer);
    newGameAction->setEnabled(atThisPc);
    undoAction->setEnabled(atThisPc);
    redoAction->setEnabled(atThisPc);
    hintAction->setEnabled(atThisPc);
    QWidget* focused = focusWidget();
    if (focused != nullptr && focused->focusPolicy() != Qt::NoFocus && focused->isVisible()) return;
    if (!menuShown)
        Image1->setFocus();
    else if (panel)
        Edit1->setFocus();
    else if (!Button5->isHidden())
        Button5->setFocus();
    else
        Button1->setFocus();
}

void TForm1::showSummary() {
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
}

void TForm1::newLocalGame(bool againstComputer) {
    game.startLocalGame(againstComputer, static_cast<int>(playedLevel_));
    showMenu(false);
    Action1->setEnabled(true);
    Button12->hide();
    updateKeys();
}

void TForm1::Button1Click() {
    // The level chosen in the menu holds for the whole game: "Facile" answers inside the
    // click, the others search on the worker.
    playedLevel_ = LevelBox->level();
    newLocalGame(true);
    search.setLevel(playedLevel_);
    game.computerOpponent = playedLevel_ == ComputerLevel::Easy ? nullptr : &search;
}

void TForm1::Button2Click() {
    newLocalGame(false);
}

void TForm1::Button3Click() {
    Panel1->show();
    updateKeys();
}

void TForm1::Button6Click() {
    Panel1->hide();
    updateKeys();
    Button3->setFocus();
}

void TForm1::Button5Click() {
    showMenu(false);
    Action1->setEnabled(true);
    updateKeys();
}

void TForm1::Button10Click() {
    showMenu(false);
    Action1->setEnabled(true);
    Button12->show();
    updateKeys();
}

void TForm1::Action1Execute() {
    Image1->setCursorColumn(-1);
    showMenu(true);
    Action1->setEnabled(false);
    Button5->show();
    Button12->hide();
    updateKeys();
}

void TForm1::IniziaGioco() {
    game.startIrcBoard();
    showMenu(false);
    Action1->setEnabled(true);
    Button12->show();
    updateKeys();
}

void TForm1::newGameSameMode() {
    if (!newGameAction->isEnabled()) return;
    newLocalGame(game.controcomputer);
}

void TForm1::undoMove() {
    if (undoAction->isEnabled()) game.undo();
}

void TForm1::redoMove() {
    if (redoAction->isEnabled()) game.redo();
}

void TForm1::showHint() {
    if (hintAction->isEnabled()) game.hint();
}

void TForm1::showRules() {
    auto* dialog = new HelpDialog(tr("Regole"), HelpDialog::rulesHtml(), this);
    dialog->setObjectName(QStringLiteral("rulesBox"));
    dialog->open();
}

void TForm1::showAbout() {
    auto* dialog = new HelpDialog(tr("Informazioni"),
                                  HelpDialog::aboutHtml(QStringLiteral(TQ4_VERSION)), this);
    dialog->setObjectName(QStringLiteral("aboutBox"));
    dialog->open();
}

void TForm1::Button11Click() {
    if (Form2 == nullptr) return;
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Button4Click() {
    close();
}

void TForm1::Image1MouseDown(int x) {
    chooseColumn(canvas.columnAt(x));
}

void TForm1::chooseColumn(int column) {
    // The strip of board around the menu takes no clicks.
    if (!GroupBox2->isHidden()) return;
    game.columnChosen(column);
}

void TForm1::FormCloseQuery(bool& CanClose) {
    CanClose = false;
    try {
        game.leaveMatch();
        if (disconnectIrc) disconnectIrc();
        CanClose = true;
    } catch (const std::exception& e) {
        game.dialogs.message(e.what(), nullptr);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    FormCloseQuery(mayClose);
    event->setAccepted(mayClose);
    // A fall or a flash still under way would go on painting a closed window.
    if (mayClose) {
        game.abandonMove();
        savePlace();
    }
}

void TForm1::rememberPlace(SettingsFile& file) {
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

void TForm1::savePlace() {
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

void TForm1::keepInsideScreen() {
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

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyScale();
    if (opening_) keepInsideScreen();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (opening_) keepInsideScreen();
}

bool TForm1::event(QEvent* event) {
    // The window manager activates the window once it has framed and placed it; the
    // player's own moves after that are left alone.
    if (event->type() == QEvent::WindowActivate && opening_) {
        keepInsideScreen();
        opening_ = false;
    }
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        opening_ = true;
        // Every start puts the keyboard on the first button of the menu.
        Button1->setFocus(Qt::OtherFocusReason);
        qCDebug(lcUi) << "main window shown";
        Q_EMIT shown();
    }
}

}  // namespace tq4
