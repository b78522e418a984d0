// The windows in each language: what they show comes from the translations, no Italian text
// stays in another language, every text fits its control, and Qt's own texts speak the
// language too.

#include "Translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <memory>

#include "Appearance.h"
#include "ChatWindow.h"
#include "HelpDialog.h"
#include "IrcClient.h"
#include "IrcClientNetwork.h"
#include "IrcSettings.h"
#include "LevelBox.h"
#include "MainWindow.h"
#include "QtPrinters.h"
#include "Startup.h"
#include "StatisticsBox.h"
#include "StatisticsStore.h"
#include "recorders.h"

namespace tq4 {
namespace {

struct Message {
    QString context, source, translation;
};

const char* nameOf(Language language) {
    switch (language) {
        case Language::Italian:
            return "Italian";
        case Language::English:
            return "English";
        case Language::German:
            return "German";
        case Language::French:
            return "French";
        case Language::Spanish:
            return "Spanish";
    }
    return "?";
}

// The languages that are translations of the Italian texts.
const Language kTranslatedLanguages[] = {Language::English, Language::German, Language::French,
                                         Language::Spanish};

// The messages of the committed translation into language; a text with plural forms gives
// one message per form.
QList<Message> messagesOf(Language language) {
    QFile file(QStringLiteral(TQ4_SOURCE_DIR "/translations/tarvoquinzo4_%1.ts")
                   .arg(QLatin1String(languageCode(language))));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m{context, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // Its text, or one <numerusform> per plural form.
                    QStringList forms;
                    while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                             xml.name() == QLatin1String("translation"))) {
                        if (xml.isCharacters()) m.translation += xml.text();
                        if (xml.isStartElement()) forms << xml.readElementText();
                    }
                    for (const QString& form : forms) messages.append({m.context, m.source, form});
                    if (!forms.isEmpty()) m.source.clear();
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (!m.source.isEmpty()) messages.append(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// Every text that a person reads or hears from the widget and its children: titles,
// captions, labels, items, tool tips, accessible names, actions.
QStringList shownTexts(QWidget* root) {
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        texts << w->windowTitle() << w->toolTip() << w->accessibleName()
              << w->accessibleDescription();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->placeholderText();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        for (QAction* a : w->actions()) texts << a->text() << a->toolTip();
        if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem* header = t->horizontalHeaderItem(c))
                    texts << header->text();
            for (int r = 0; r < t->rowCount(); ++r)
                if (const QTableWidgetItem* header = t->verticalHeaderItem(r))
                    texts << header->text();
        }
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// The windows and boxes whose texts are checked, each made afresh in the language
// installed.
struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

const Window kWindows[] = {
    {"the chat window", [] { return std::make_unique<ChatWindow>(); }},
    {"the level box",
     [] {
         auto menu = std::make_unique<QWidget>();
         auto* cover = new QWidget(menu.get());
         cover->hide();
         new LevelBox(cover, menu.get());
         return menu;
     }},
    {"the statistics box",
     [] {
         static QTemporaryDir dir;
         static SettingsFile file(dir.filePath(QStringLiteral("tarvoquinzo4.conf")));
         static StatisticsStore store(file);
         auto parent = std::make_unique<QWidget>();
         new StatisticsBox(store, parent.get());
         return parent;
     }},
    {"the rules box",
     [] { return std::make_unique<HelpDialog>(QString(), HelpDialog::rulesHtml(), nullptr); }},
    {"the main window, in a game against the computer",
     [] {
         static test::RecordingWorld world;
         static RandomSource random{1};
         auto form = std::make_unique<MainWindow>(random, MainWindow::Substitutes{&world, &world});
         form->playComputerClicked();
         return form;
     }},
};

// The texts of one language that a window may show: each one as it stands, or with any
// names or numbers in place of its %1, %2, ...
class ShownTexts {
public:
    void add(const QString& text) {
        if (!text.contains(u'%')) {
            exact_.insert(text);
            return;
        }
        // escape() has made each %1 into \%1.
        QString pattern = QRegularExpression::escape(text);
        pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral(".*"));
        patterns_.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    }
    bool allows(const QString& text) const {
        // The application's name, also as the menu's title spells it in two colours.
        const QString plain =
            QTextDocumentFragment::fromHtml(text).toPlainText().replace(QChar::Nbsp, u' ');
        return plain == kApplicationTitle || holds(text);
    }
    // Whether text is one of the texts, or one of them with its %1, %2, ... filled in.
    bool holds(const QString& text) const {
        if (exact_.contains(text)) return true;
        return std::any_of(patterns_.cbegin(), patterns_.cend(),
                           [&](const QRegularExpression& p) { return p.match(text).hasMatch(); });
    }
    bool isEmpty() const { return exact_.isEmpty() && patterns_.isEmpty(); }

private:
    QSet<QString> exact_;
    QList<QRegularExpression> patterns_;
};

// Texts that read the same in Italian and in another language by nature: names, and words that
// the other language shares. Any other shown text equal to its Italian source was left
// untranslated.
const QSet<QString> kSameInOtherLanguages{
    QStringLiteral("Chat"),       // IRC's word, in English, German and Spanish
    QStringLiteral("Computer"),   // English and German
    QStringLiteral("Menu"),       // English and French
    QStringLiteral("Facile"),     // the level, in French
    QStringLiteral("Difficile"),  // the level, in French
    QStringLiteral("Medio"),      // the level, in Spanish
    QStringLiteral("Moderno"),    // the look, in Spanish
    QStringLiteral("Nick : "),    // IRC's word, with French spacing
};

// Whether a shown text reads the same in every language: one of the words above, or one
// without any letter, such as a board's size "7 × 6".
bool sameInOtherLanguages(const QString& text) {
    return kSameInOtherLanguages.contains(text) ||
           std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The committed texts, and their translations into one language, that a window may show.
struct Catalog {
    explicit Catalog(Language language) {
        for (const Message& m : messagesOf(language)) {
            sources.add(m.source);
            translations.add(m.translation);
        }
    }
    ShownTexts sources, translations;
};

// In every language other than Italian each text of the windows is a translation into it and
// none is an Italian text left as it was; in Italian every one is a text the translations
// know, so none was left out of them.
TEST(TranslatedWindows, EveryShownTextComesFromTheLanguagesTranslation) {
    for (const Language language : kLanguages) {
        const Catalog catalog(language == Language::Italian ? Language::English : language);
        ASSERT_FALSE(catalog.sources.isEmpty());
        Translations installed(language);
        installed.install();
        ASSERT_TRUE(installed.complete()) << nameOf(language);
        for (const Window& w : kWindows) {
            SCOPED_TRACE(std::string(w.name) + " in " + nameOf(language));
            const std::unique_ptr<QWidget> window = w.make();
            const QStringList texts = shownTexts(window.get());
            EXPECT_FALSE(texts.isEmpty());
            for (const QString& text : texts) {
                if (language == Language::Italian) {
                    EXPECT_TRUE(catalog.sources.allows(text)) << text.toStdString();
                    continue;
                }
                EXPECT_TRUE(catalog.translations.allows(text)) << text.toStdString();
                EXPECT_FALSE(catalog.sources.holds(text) && !sameInOtherLanguages(text))
                    << "left in Italian: " << text.toStdString();
            }
        }
    }
}

// The rules and the About box are all in the language: no Italian paragraph stays, and every
// translated one is there.
TEST(TranslatedWindows, TheRulesAndTheAboutBoxAreWhollyTranslated) {
    for (const Language language : kTranslatedLanguages) {
        Translations installed(language);
        installed.install();
        const QString html = HelpDialog::rulesHtml() + HelpDialog::aboutHtml(QStringLiteral("1.0"));
        for (const Message& m : messagesOf(language)) {
            if (m.context != QLatin1String("tq4::HelpDialog") ||
                m.source == QLatin1String("Chiudi"))
                continue;
            SCOPED_TRACE(std::string(nameOf(language)) + ": " + m.source.toStdString());
            // "Versione %1" is shown with the version.
            const auto shown = [](QString text) {
                return text.replace(QStringLiteral("%1"), QStringLiteral("1.0"));
            };
            EXPECT_TRUE(html.contains(shown(m.translation)));
            EXPECT_FALSE(html.contains(shown(m.source)));
        }
    }
}

// Whether text, in font, fits a control of width: a button's or a check box's text with the
// frame and the indicator beside it, a label's as it stands.
void expectFits(const QWidget* w, const QString& text, int room) {
    const QFontMetrics m(w->font());
    EXPECT_LE(m.horizontalAdvance(text), room)
        << w->objectName().toStdString() << ": \"" << text.toStdString() << "\" in " << room
        << " pixels";
}

// Every control of the window's fixed layout holds its text at 1x in every language: the
// buttons, the check box, the labels and the group boxes at their places in the layout table,
// the labels sized to their text (the turn, the IRC status) end before the control to their
// right, and the colours line fits its label. The level box's longest name fits the menu's
// box.
TEST(TranslatedWindows, EveryTextFitsItsControlInEveryLanguage) {
    // The longest texts of the labels sized to their text, and the control each must end
    // before.
    struct Growing {
        const char* label;
        const char* rightNeighbour;
        std::vector<const char*> texts;
        const char* context;
    };
    const Growing growing[] = {
        {"turnText",
         "coloursLabel",
         {"Turno : Giallo", "Turno : Rosso", "Turno : Avversario (Giallo)", "Turno : Tuo (Rosso)",
          "Turno : Computer (sta pensando)"},
         "tq4::Game"},
        {"statusLabel",
         "chatWindowButton",
         {"Status : Non connesso", "Status : Connessione in corso", "Status : Connesso"},
         "tq4::IrcLobby"},
    };
    for (const Language language : kLanguages) {
        SCOPED_TRACE(nameOf(language));
        Translations installed(language);
        installed.install();
        test::RecordingWorld world;
        RandomSource random{1};
        MainWindow form(random, MainWindow::Substitutes{&world, &world});
        ASSERT_EQ(form.scale(), 1.0);
        for (const MainWindow::ControlEntry& c : MainWindow::layout()) {
            if (c.rect.isEmpty() || c.text == nullptr || *c.text == '\0') continue;
            const QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr) << c.name;
            if (auto* b = qobject_cast<const QPushButton*>(w)) {
                expectFits(w, b->text(), b->width() - 8);
            } else if (auto* box = qobject_cast<const QCheckBox*>(w)) {
                QStyleOptionButton option;
                option.initFrom(box);
                const int indicator =
                    box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                    box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
                expectFits(w, box->text(), box->width() - indicator);
            } else if (auto* l = qobject_cast<const QLabel*>(w)) {
                expectFits(w, l->text().trimmed(), l->contentsRect().width());
            } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
                expectFits(w, g->title(), g->width() - 16);
            }
        }
        for (const Growing& g : growing) {
            const auto* label = form.findChild<QLabel*>(QString::fromLatin1(g.label));
            const auto* neighbour = form.findChild<QWidget*>(QString::fromLatin1(g.rightNeighbour));
            ASSERT_TRUE(label && neighbour) << g.label;
            for (const char* text : g.texts)
                expectFits(label, QCoreApplication::translate(g.context, text),
                           neighbour->x() - label->x());
        }
        // The colours line against the computer, the longer way round in each language.
        const auto colour = [](const char* name) {
            return QCoreApplication::translate("tq4::Game", name);
        };
        const QString colours = QCoreApplication::translate("tq4::Game", "Tu: %1 · Computer: %2");
        for (const QString& line : {colours.arg(colour("Rosso"), colour("Giallo")),
                                    colours.arg(colour("Giallo"), colour("Rosso"))})
            expectFits(form.coloursLabel, line, form.coloursLabel->contentsRect().width());
        EXPECT_LE(form.levelBox->sizeHint().width(), form.levelBox->width())
            << "the longest level name fits the menu's box";
    }
}

// The level box shows the names of the language, and keeps the Italian ones, which the
// command line and the next run read, in the settings file.
TEST(TranslatedLevelBox, ShowsTheLanguagesNamesAndKeepsTheItalianOnes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SettingsFile settings(dir.filePath(QStringLiteral("tarvoquinzo4.conf")));
    Translations english(Language::English);
    english.install();
    QWidget menu;
    auto* cover = new QWidget(&menu);
    cover->hide();
    auto* box = new LevelBox(cover, &menu);
    box->remember(settings);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Easy"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Medium"));
    EXPECT_EQ(box->itemText(2), QStringLiteral("Hard"));
    box->setCurrentIndex(2);
    EXPECT_EQ(settings.read().value(LevelBox::kSettingsKey).toString(),
              QStringLiteral("Difficile"));
    EXPECT_EQ(box->level(), ComputerLevel::Hard);
}

TEST(TranslatedLevelBox, InItalianShowsTheNamesThatTheSettingsFileKeeps) {
    QWidget menu;
    auto* cover = new QWidget(&menu);
    cover->hide();
    auto* box = new LevelBox(cover, &menu);
    for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(levelName(box->level())));
    }
}

// Qt's own texts speak the language too: the question boxes' standard buttons read "Sì" and
// "No" in Italian, "Ja" and "Nein" in German (before Qt's translations were loaded, "Yes"
// and "No").
TEST(QtTranslations, TheStandardButtonsSpeakTheLanguage) {
    struct Case {
        Language language;
        const char* yes;
        const char* no;
    };
    for (const Case c : {Case{Language::Italian, "Sì", "No"}, Case{Language::English, "Yes", "No"},
                         Case{Language::German, "Ja", "Nein"}, Case{Language::French, "Oui", "Non"},
                         Case{Language::Spanish, "Sí", "No"}}) {
        SCOPED_TRACE(c.yes);
        Translations installed(c.language);
        installed.install();
        ASSERT_TRUE(installed.complete());
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tarvo Quinzo 4"),
                        QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QString::fromUtf8(c.yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QString::fromUtf8(c.no));
    }
}

// The help of the program's options in the language installed, its lines joined.
QString helpIn(Language language) {
    Translations installed(language);
    installed.install();
    QCommandLineParser parser;
    prepareCommandLine(parser);
    return parser.helpText().simplified();
}

// The command line's own texts: the description, every option's and every value's name in
// the language installed. In each translated language each text of its catalog that the
// Italian help shows is there translated, and none stays Italian.
TEST(TranslatedCommandLine, TheHelpSpeaksTheLanguage) {
    const QString italian = helpIn(Language::Italian);
    const QString english = helpIn(Language::English);
    EXPECT_TRUE(english.contains(QStringLiteral("Four in a row on a 10 x 10 board")))
        << qPrintable(english);
    EXPECT_TRUE(english.contains(QStringLiteral("--lang <language>"))) << qPrintable(english);
    for (const Language language : kTranslatedLanguages) {
        SCOPED_TRACE(nameOf(language));
        const QString help = helpIn(language);
        int seen = 0;
        for (const Message& m : messagesOf(language)) {
            // A value's name stands in angle brackets, where it is not a word of another text.
            const bool valueName = !m.source.contains(u' ');
            const auto shown = [valueName](const QString& text) {
                return valueName ? u'<' + text + u'>' : text.simplified();
            };
            if (m.source == m.translation || !italian.contains(shown(m.source))) continue;
            SCOPED_TRACE(m.source.toStdString());
            ++seen;
            EXPECT_TRUE(help.contains(shown(m.translation))) << qPrintable(help);
            EXPECT_FALSE(help.contains(shown(m.source))) << qPrintable(help);
        }
        EXPECT_GE(seen, 8) << "the descriptions of --server, --port, --lobby-key, --tls, "
                              "--no-tls, --lang and the values' names";
    }
}

// The reasons why connecting failed or a connection was lost, shown in the IRC panel's
// log and in a box after "Could not connect: " or "Connection lost: ", in English: each
// text of the reasons once, with the server's or the system's words after it untranslated.
TEST(TranslatedConnectionTexts, TellTheReasonInEnglish) {
    using E = irc::ConnectError;
    using irc::LossReason;
    using irc::NicknameRefusal;
    irc::ConnectionSettings s;
    s.host = QStringLiteral("irc.test");
    s.port = 6697;
    s.connectTimeoutMs = 2500;
    const auto failure = [&s](E kind, const char* detail = "", int refusal = 0, int nickLength = 0,
                              const QList<NicknameRefusal>& nicks = {}) {
        return [=, &s] {
            return connectFailureText(kind, QString::fromUtf8(detail), s, refusal, nickLength,
                                      nicks);
        };
    };
    const auto lost = [](LossReason reason, const char* detail = "") {
        return [=] { return connectionLostText(reason, QString::fromUtf8(detail)); };
    };
    struct Case {
        const char* name;
        std::function<QString()> text;
        const char* english;
    };
    const Case cases[] = {
        {"unknown host", failure(E::HostNotFound, "Host not found"),
         "unknown server (Host not found)"},
        {"refused", failure(E::Refused), "connection refused"},
        {"no answer", failure(E::TimedOut, "Socket operation timed out"),
         "no answer (Socket operation timed out)"},
        {"the time limit", failure(E::TimedOut), "no answer from irc.test:6697 within 2.5 s"},
        {"unreachable", failure(E::NetworkUnreachable), "network unreachable"},
        {"no TLS here", failure(E::TlsUnavailable),
         "encrypted connections (TLS) are not available on this system"},
        {"TLS failed", failure(E::Tls), "the encrypted connection failed"},
        {"no TLS there", failure(E::TlsNotSpoken),
         "the encrypted connection failed: the server does not answer in TLS on this port; for "
         "a plain-text connection, start the game with --no-tls"},
        {"network", failure(E::Network), "network error"},
        {"banned", failure(E::ServerClosed, "", 465), "you are banned from this server"},
        {"closed in the welcome", failure(E::ServerClosed), "the server closed the connection"},
        {"both taken, no list", failure(E::NicknameRefused, "", 433),
         "the nickname is already in use, and so is the second one"},
        {"too long for a known length", failure(E::NicknameRefused, "", 432, 9),
         "the server does not accept the nickname, which may be at most 9 characters long"},
        {"refused, no list", failure(E::NicknameRefused, "", 432),
         "the server does not accept the nickname"},
        {"both taken",
         failure(E::NicknameRefused, "", 433, 0,
                 {{433, "Anna", "Anna"}, {433, "Anna_2", "Anna_2"}}),
         "the nickname is already in use, and so is the second one"},
        {"each nickname's fate",
         failure(E::NicknameRefused, "Erroneous Nickname", 432, 9,
                 {{433, "Giocatore_lungo", "Giocator"},
                  {433, "Anna", "Anna"},
                  {432, "Annamaria12", "Annamaria12"},
                  {432, "9Anna", "9Anna"},
                  {431, "Anna_2", ""}}),
         "the server does not accept the nicknames tried: Giocatore_lungo, cut by the server to "
         "Giocator, is already in use; Anna is already in use; Annamaria12 is too long (9 "
         "characters at most); 9Anna is not accepted; Anna_2 is refused (Erroneous Nickname)"},
        {"perhaps too long",
         failure(E::NicknameRefused, "", 432, 0,
                 {{432, "Annamaria12", "Annamaria12"}, {432, "Annamar_2", "Annamar_2"}}),
         "the server does not accept the nicknames tried: Annamaria12 is not accepted, perhaps "
         "because it is too long; Annamar_2 is not accepted"},
        {"lost: closed", lost(LossReason::ServerClosed, "Killed"),
         "the server closed the connection (Killed)"},
        {"lost: broken", lost(LossReason::Broken, "Connection reset"),
         "the connection was interrupted (Connection reset)"},
        {"lost: no pong", lost(LossReason::NoPong), "the server has stopped answering"},
    };
    Translations english(Language::English);
    english.install();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(), QString::fromUtf8(c.english));
    }
}

// The command line's values that cannot be used, which stop the program, and the settings
// file's, which it warns about, in English.
TEST(TranslatedCommandLine, UnusableValuesAreToldInEnglish) {
    Translations english(Language::English);
    english.install();
    QCommandLineParser parser;
    IrcSettings::addOptions(parser);
    ASSERT_TRUE(parser.parse(
        {"tarvoquinzo4", "--server=a b", "--port=0", "--lobby-key=a,b", "--tls", "--no-tls"}));
    EXPECT_EQ(
        IrcSettings::checkCommandLine(parser),
        QStringLiteral("Invalid server: \"a b\" (a name or an address without blanks is needed)\n"
                       "Invalid port: \"0\" (a number from 1 to 65535 is needed)\n"
                       "Invalid lobby key: \"a,b\" (not empty, without blanks or commas)\n"
                       "--tls and --no-tls do not go together: choose one"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings file(dir.filePath(QStringLiteral("tarvoquinzo4.conf")), QSettings::IniFormat);
    file.setValue(QStringLiteral("server"), QStringLiteral(" "));
    file.setValue(QStringLiteral("lobbyKey"), QStringLiteral("a b"));
    file.setValue(QStringLiteral("port"), QStringLiteral("abc"));
    QString error;
    IrcSettings::resolve(parser, file, &error);
    EXPECT_EQ(error, QStringLiteral("Invalid server in the settings file: \" \"\n"
                                    "Invalid lobby key in the settings file: \"a b\"\n"
                                    "Invalid port in the settings file: \"abc\"\n"
                                    "Invalid server: \"a b\"\n"
                                    "Invalid lobby key: \"a,b\"\n"
                                    "--tls and --no-tls together: --tls applies\n"
                                    "Invalid port: \"0\""));
}

// Before any application object exists, Translations still words the lines written then.
TEST(TranslatedCommandLine, TextsAreTranslatedWithoutTheApplication) {
    const Translations english(Language::English);
    EXPECT_EQ(english.text("tq4::Startup", "lingua"), QStringLiteral("language"));
    const Translations italian(Language::Italian);
    EXPECT_EQ(italian.text("tq4::Startup", "lingua"), QStringLiteral("lingua"));
    EXPECT_EQ(english.text("tq4::Startup", "not a text of the program"),
              QStringLiteral("not a text of the program"));
}

}  // namespace
}  // namespace tq4
