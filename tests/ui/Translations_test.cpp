// The windows in each language: what they show comes from the translations, and Qt's own
// texts speak Italian too.

#include "Translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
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
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <memory>

#include "Appearance.h"
#include "HelpDialog.h"
#include "LevelBox.h"
#include "Startup.h"
#include "TForm1.h"
#include "TForm2.h"
#include "recorders.h"

namespace tq4 {
namespace {

struct Message {
    QString context, source, translation;
};

// The messages of the committed English translation.
QList<Message> englishMessages() {
    QFile file(QStringLiteral(TQ4_SOURCE_DIR "/translations/tarvoquinzo4_en.ts"));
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
                if (xml.name() == QLatin1String("source"))
                    m.source = xml.readElementText();
                else if (xml.name() == QLatin1String("translation"))
                    m.translation = xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
            messages.append(m);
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

const Window windows[] = {
    {"the chat window", [] { return std::make_unique<TForm2>(); }},
    {"the level box",
     [] {
         auto menu = std::make_unique<QWidget>();
         auto* cover = new QWidget(menu.get());
         cover->hide();
         new LevelBox(cover, menu.get());
         return menu;
     }},
    {"the rules box",
     [] { return std::make_unique<HelpDialog>(QString(), HelpDialog::rulesHtml(), nullptr); }},
    {"the main window, in a game against the computer",
     [] {
         static test::RecordingWorld world;
         static RandomSource random{1};
         auto form = std::make_unique<TForm1>(random, TForm1::Substitutes{&world, &world});
         form->Button1Click();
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
        if (plain == kApplicationTitle) return true;
        if (exact_.contains(text)) return true;
        return std::any_of(patterns_.cbegin(), patterns_.cend(),
                           [&](const QRegularExpression& p) { return p.match(text).hasMatch(); });
    }
    bool isEmpty() const { return exact_.isEmpty() && patterns_.isEmpty(); }

private:
    QSet<QString> exact_;
    QList<QRegularExpression> patterns_;
};

class TranslationsTest : public ::testing::Test {
protected:
    // The committed texts, and their translations, that a window may show.
    ShownTexts sources, translations;
    void SetUp() override {
        for (const Message& m : englishMessages()) {
            sources.add(m.source);
            translations.add(m.translation);
        }
        ASSERT_FALSE(sources.isEmpty());
    }
};

// In English every text of the windows is an English translation; in Italian every one is
// a text the translations know, so none was left out of them.
TEST_F(TranslationsTest, EveryShownTextComesFromTheTranslations) {
    for (const Language language : {Language::Italian, Language::English}) {
        Translations installed(language);
        installed.install();
        ASSERT_TRUE(installed.complete());
        const ShownTexts& allowed = language == Language::English ? translations : sources;
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(w.name) +
                         (language == Language::English ? " in English" : " in Italian"));
            const std::unique_ptr<QWidget> window = w.make();
            const QStringList texts = shownTexts(window.get());
            EXPECT_FALSE(texts.isEmpty());
            for (const QString& text : texts)
                EXPECT_TRUE(allowed.allows(text)) << text.toStdString();
        }
    }
}

// The rules and the About box are all English: no Italian paragraph stays, and every
// translated one is there.
TEST_F(TranslationsTest, TheRulesAndTheAboutBoxAreWhollyTranslated) {
    Translations english(Language::English);
    english.install();
    const QString html = HelpDialog::rulesHtml() + HelpDialog::aboutHtml(QStringLiteral("1.0"));
    for (const Message& m : englishMessages()) {
        if (m.context != QLatin1String("tq4::HelpDialog") || m.source == QLatin1String("Chiudi"))
            continue;
        SCOPED_TRACE(m.source.toStdString());
        // "Versione %1" is shown with the version.
        const auto shown = [](QString text) {
            return text.replace(QStringLiteral("%1"), QStringLiteral("1.0"));
        };
        EXPECT_TRUE(html.contains(shown(m.translation)));
        EXPECT_FALSE(html.contains(shown(m.source)));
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
    EXPECT_LE(box->sizeHint().width(), 110) << "the longest name fits the menu's box";
    box->setCurrentIndex(2);
    EXPECT_EQ(settings.read().value(LevelBox::settingsKey).toString(), QStringLiteral("Difficile"));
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

// Qt's own texts speak the language too: in Italian the question boxes' standard buttons
// read "Sì" and "No" (before Qt's translations were loaded, "Yes" and "No").
TEST(QtTranslations, TheStandardButtonsSpeakTheLanguage) {
    struct Case {
        Language language;
        const char* yes;
        const char* no;
    };
    for (const Case c :
         {Case{Language::Italian, "Sì", "No"}, Case{Language::English, "Yes", "No"}}) {
        SCOPED_TRACE(c.yes);
        Translations installed(c.language);
        installed.install();
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tarvo Quinzo 4"),
                        QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QString::fromUtf8(c.yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QString::fromUtf8(c.no));
    }
}

// The command line's own texts: the description and --lang in the language installed.
TEST(TranslatedCommandLine, TheHelpSpeaksTheLanguage) {
    Translations english(Language::English);
    english.install();
    QCommandLineParser parser;
    prepareCommandLine(parser);
    const QString help = parser.helpText();
    EXPECT_TRUE(help.contains(QStringLiteral("Four in a row on a 10 x 10 board")))
        << qPrintable(help);
    EXPECT_TRUE(help.contains(QStringLiteral("--lang <language>"))) << qPrintable(help);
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
