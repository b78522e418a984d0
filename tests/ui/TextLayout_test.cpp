// Every window and box, in every language the program has a catalog for, with the longest
// nickname: no text over another, none cut by its widget. The same cases run on a screen
// of scale 2 (TextLayoutAtScale2).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

#include "ChatWindow.h"
#include "HelpDialog.h"
#include "IrcPanel.h"
#include "MainWindow.h"
#include "NetworkDialog.h"
#include "NewsBanner.h"
#include "QtPrinters.h"
#include "SettingsFile.h"
#include "StatisticsBox.h"
#include "StatisticsStore.h"
#include "TextLayoutFaults.h"
#include "Translations.h"
#include "recorders.h"

namespace tq4::test {
namespace {

// The languages: Italian, in which the texts are written, and one for each catalog in
// translations/.
QStringList languages() {
    // Italian is put in by hand, so its case runs even if the folder gives no match.
    QStringList codes{QStringLiteral("it")};
    const QDir folder(QStringLiteral(TQ4_SOURCE_DIR "/translations"));
    // "tarvoquinzo4_" is 13 characters and ".ts" is 3, so "tarvoquinzo4_de.ts", of 18, leaves
    // mid(13, 2), which is "de".
    for (const QString& file : folder.entryList({QStringLiteral("tarvoquinzo4_*.ts")}))
        codes << file.mid(13, file.size() - 13 - 3);
    return codes;
}

// The program's catalog of code, built into the program, and Qt's own, installed while it
// lives.
class Installed {
public:
    // Italian goes through Translations; any other code loads its catalog by file name, so a new
    // one in the folder is tested without a change here.
    explicit Installed(const QString& code) {
        if (code == QLatin1String("it")) {
            italian_ = std::make_unique<Translations>(Language::Italian);
            italian_->install();
            return;
        }
        // The program's catalog alone decides loaded. The result for Qt's own is dropped, so a
        // language without a qtbase file still has its windows checked.
        loaded = program_.load(QStringLiteral(":/i18n/tarvoquinzo4_%1.qm").arg(code));
        (void)qt_.load(QStringLiteral("qtbase_") + code,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&program_);
        QCoreApplication::installTranslator(&qt_);
    }
    // For Italian these two were not installed, and removing them then does nothing.
    ~Installed() {
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
    }
    // Stays true for Italian, whose branch returns before any file is loaded.
    bool loaded = true;

private:
    std::unique_ptr<Translations> italian_;
    QTranslator program_, qt_;
};

// W is among the widest letters of a proportional font, so 30 of them need far more room than an
// ordinary nickname.
const QString kLongNick(30, QLatin1Char('W'));

// Context and text must match the catalog exactly: for an unknown pair Qt gives back the Italian
// text, and the view would be checked with that, without a failure.
QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// Pending events run first, so that posted layout work is done before positions are read. Each
// fault is a failure of its own that does not stop the test, so one run lists the faults of all
// the views it reaches.
void expectWhole(QWidget* window, const std::string& view) {
    SCOPED_TRACE(view);
    QApplication::processEvents();
    // Only the main window is given this property, by check() in the test below; the boxes and the
    // chat window are measured at 1.0.
    const double scale = window->property("layoutScale").isValid()
                             ? window->property("layoutScale").toDouble()
                             : 1.0;
    for (const std::string& fault : TextLayoutFaults::of(window, scale)) ADD_FAILURE() << fault;
}

class TextLayout : public ::testing::TestWithParam<QString> {};

// One main window goes through all its views in turn, each step starting from the state the last
// one left, so the order of the steps matters.
TEST_P(TextLayout, NoTextIsCoveredOrCutInAnyWindowOrBox) {
    Installed language(GetParam());
    // Stops the case here, since without the catalog the texts would fall back to Italian and
    // could pass in the wrong language's name.
    ASSERT_TRUE(language.loaded) << "the catalog is not built into the program";
    RecordingWorld world;
    RandomSource random{5};
    ChatWindow chat;
    MainWindow form(random, MainWindow::Substitutes{&world, nullptr});
    form.chatWindow = &chat;
    form.game.attachMatch(&world);
    IrcPanel panel(form, chat);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The scale is copied afresh at each check, as expectWhole() reads it from the property and
    // not from the form.
    const auto check = [&](const std::string& view) {
        form.setProperty("layoutScale", form.scale());
        expectWhole(&form, view);
    };

    check("the menu");
    form.ircClicked();
    panel.setStatus(translated("tq4::IrcLobby", "Stato: connesso come %1").arg(kLongNick));
    panel.setMembers({kLongNick, QStringLiteral("Anna")});
    panel.appendMainLog(QStringLiteral("<%1> ciao").arg(kLongNick));
    check("the IRC panel");
    form.backFromIrcClicked();

    form.playComputerClicked();
    form.showHint();
    check("against the computer");

    form.game.beginMatch(opponentSeat(kLongNick.toStdString()), true);
    form.startMatchBoard();
    check("an IRC match");
    // Two translations in one line: %1 takes the nickname and %2 the reason, looked up in its own
    // context.
    form.showTurn(translated("tq4::NetworkMatch", "In attesa di %1… (%2)")
                      .arg(kLongNick, translated("tq4::IrcClientNetwork",
                                                 "il server ha chiuso la connessione"))
                      .toStdString());
    check("an IRC match held for the opponent");
    // Shown shortened, the label keeps its whole text, also in its tooltip.
    EXPECT_TRUE(form.turnText->text().endsWith(QStringLiteral(")")));
    EXPECT_EQ(form.turnText->toolTip(), form.turnText->text());
    // Proves that the text really was shortened; if it fitted whole, the view above would say
    // nothing about shortening.
    EXPECT_NE(form.turnText->property("shownText").toString(), form.turnText->text());
    form.news(
        News::OpponentLeft,
        translated("tq4::SpectatorDesk", "%1 ha lasciato la partita").arg(kLongNick).toStdString(),
        nullptr);
    check("news");
    // The banner goes before the next view, which is checked without it.
    form.newsBanner->withdrawAll();
    form.game.endMatch();
    watchMatchOf(form.game, kLongNick.toStdString(), std::string(30, 'M'));
    form.startMatchBoard();
    check("watching");

    form.ask(translated("tq4::IrcLobby", "%1 vuole sfidarti a quattro in fila: accetti la sfida?")
                 .arg(kLongNick)
                 .toStdString(),
             [](bool) {});
    // The box may not be up yet when ask() returns. The assertion also keeps a null window from
    // expectWhole(), which uses the pointer at once.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    expectWhole(QApplication::activeModalWidget(), "the challenge question");
    form.closeQuestion();

    chat.show();
    expectWhole(&chat, "the chat window");
    chat.hide();

    QTemporaryDir dir;
    SettingsFile file(dir.filePath(QStringLiteral("statistics.conf")));
    StatisticsStore store(file);
    // One result of each kind, so that the match, computer and one-PC figures all have something
    // to show.
    store.addMatchGame(kLongNick, Statistics::Result::Won);
    store.addComputerGame(ComputerLevel::Hard, Statistics::Result::Lost);
    store.addOnePcGame(kRed);
    auto* statistics = new StatisticsBox(store, &form);
    // open() returns at once, where exec() would block the test until the box was closed.
    statistics->open();
    expectWhole(statistics, "the statistics");
    statistics->close();

    NetworkDialog::Choice current;
    current.server = QStringLiteral("irc.a-network-with-a-long-name.example.org");
    current.port = 6697;
    current.nick = kLongNick;
    // A login with an account gives the box a second long name to hold besides the nickname.
    current.login.method = irc::SaslLogin::Method::Plain;
    current.login.account = kLongNick;
    auto* network = new NetworkDialog(current, {}, &form);
    network->open();
    expectWhole(network, "the network box");
    network->close();

    for (auto* help :
         {new HelpDialog(translated("tq4::MainWindow", "Regole"), HelpDialog::rulesHtml(), &form),
          new HelpDialog(translated("tq4::MainWindow", "Informazioni"),
                         HelpDialog::aboutHtml(QStringLiteral("1.0")), &form)}) {
        help->open();
        expectWhole(help, help->windowTitle().toStdString());
        help->close();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogs, TextLayout, ::testing::ValuesIn(languages()),
                         [](const ::testing::TestParamInfo<QString>& language) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and each must be unique, so a catalog code with a hyphen
                             // would be refused.
                             return language.param.toStdString();
                         });

}  // namespace
}  // namespace tq4::test

namespace tq4::test {
namespace {

// The walker itself: texts over each other and a text cut are found; a text covered by an
// opaque sibling is not seen, so it overlaps nothing.
TEST(TextLayoutFaultsCheck, FindsTextsOverEachOtherAndTextsCut) {
    QWidget window;
    window.resize(300, 200);
    auto* first = new QLabel(QStringLiteral("Turno: rosso"), &window);
    first->setObjectName(QStringLiteral("first"));
    // Covers x from 0 to 149; the second label, in the same row, starts at 20, so the two share
    // 130 pixels.
    first->setGeometry(0, 0, 150, 20);
    auto* second = new QLabel(QStringLiteral("Tu 0 · Sfidante 0"), &window);
    second->setObjectName(QStringLiteral("second"));
    second->setGeometry(20, 0, 150, 20);
    auto* narrow = new QPushButton(QStringLiteral("Torna alla partita"), &window);
    narrow->setObjectName(QStringLiteral("narrow"));
    // 30 pixels are too few for the 18 characters of the caption.
    narrow->setGeometry(0, 100, 30, 25);
    auto* hidden = new QLabel(QStringLiteral("sotto"), &window);
    hidden->setObjectName(QStringLiteral("hidden"));
    hidden->setGeometry(200, 150, 90, 20);
    // Made after its siblings, so it is stacked above them. Its area, x 190 to 299 and y 140 to
    // 199, holds the whole of the hidden label, x 200 to 289 and y 150 to 169.
    auto* cover = new QWidget(&window);
    // Without a filled background a plain child widget lets what is under it show through, and the
    // label would not be covered.
    cover->setAutoFillBackground(true);
    cover->setGeometry(190, 140, 110, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<std::string> faults = TextLayoutFaults::of(&window);
    // The whole list is compared, order included, so a fault reported for the hidden label would
    // fail the test too.
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "narrow cuts its text \"Torna alla partita\"",
                          "first and second overlap",
                      }));
}

}  // namespace
}  // namespace tq4::test
