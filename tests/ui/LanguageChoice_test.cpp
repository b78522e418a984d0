// The choice of the interface's language: --lang over the settings file over the system's
// settings, which are read with gettext's precedence.

#include "LanguageChoice.h"

#include <gtest/gtest.h>

namespace tq4 {
namespace {

// "NAME=value NAME=value ..."; an empty value stands for a variable set but empty.
QProcessEnvironment environmentOf(const char* variables) {
    QProcessEnvironment env;
    for (const QString& pair : QString::fromLatin1(variables).split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        env.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return env;
}

const char* nameOf(Language l) {
    return languageCode(l);
}

TEST(LanguageChoice, TheSystemsSettingsAreReadAsGettextReadsThem) {
    struct Case {
        const char* environment;
        Language expected;
    };
    const Case cases[] = {
        {"", Language::Italian},
        {"LANG=it_IT.UTF-8", Language::Italian},
        {"LANG=en_US.UTF-8", Language::English},
        {"LANG=en", Language::English},
        {"LANG=en_GB.utf8", Language::English},
        {"LANG=en_IE.ISO-8859-15@euro", Language::English},
        {"LANG=de_DE.UTF-8", Language::German},
        {"LANG=de_AT", Language::German},
        {"LANG=fr_FR.UTF-8", Language::French},
        {"LANG=fr_CA.ISO-8859-1", Language::French},
        {"LANG=es_ES.UTF-8", Language::Spanish},
        {"LANG=es_MX.UTF-8@valencia", Language::Spanish},
        // Any language the program does not have is Italian, its own.
        {"LANG=pt_BR.UTF-8", Language::Italian},
        {"LANG=eo", Language::Italian},
        {"LANG=deu", Language::Italian},
        // The C locale's texts are the untranslated ones, whatever LANGUAGE says.
        {"LANG=C", Language::Italian},
        {"LANG=POSIX", Language::Italian},
        {"LANG=C.UTF-8", Language::Italian},
        {"LANG=C LANGUAGE=en", Language::Italian},
        {"LANGUAGE=en", Language::Italian},
        // LC_ALL over LC_MESSAGES over LANG; a variable set empty counts as unset.
        {"LC_ALL=C LANG=en_US.UTF-8", Language::Italian},
        {"LC_ALL=en_US.UTF-8 LANG=it_IT.UTF-8", Language::English},
        {"LC_MESSAGES=en_US.UTF-8 LANG=it_IT.UTF-8", Language::English},
        {"LC_ALL=it_IT.UTF-8 LC_MESSAGES=en_US.UTF-8", Language::Italian},
        {"LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8", Language::English},
        // Only the messages' locale counts, not the others.
        {"LC_CTYPE=en_US.UTF-8 LC_TIME=en_US.UTF-8 LANG=it_IT.UTF-8", Language::Italian},
        // Outside the C locale a set LANGUAGE decides alone: its first entry that the
        // program has, else Italian, whatever the locale.
        {"LANG=de_DE.UTF-8 LANGUAGE=en", Language::English},
        {"LANG=en_US.UTF-8 LANGUAGE=it", Language::Italian},
        {"LANG=pt_PT.UTF-8 LANGUAGE=pt:en_GB:it", Language::English},
        {"LANG=pt_PT.UTF-8 LANGUAGE=pt:it:en", Language::Italian},
        {"LANG=en_US.UTF-8 LANGUAGE=pt:es_MX:en", Language::Spanish},
        {"LANG=es_ES.UTF-8 LANGUAGE=fr", Language::French},
        {"LANG=en_US.UTF-8 LANGUAGE=pt", Language::Italian},
        {"LANG=en_US.UTF-8 LANGUAGE=", Language::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        EXPECT_STREQ(nameOf(LanguageChoice::fromEnvironment(environmentOf(c.environment))),
                     nameOf(c.expected));
    }
}

TEST(LanguageChoice, TheOptionWinsOverTheSettingWhichWinsOverTheSystem) {
    struct Case {
        const char* option;
        const char* setting;
        const char* environment;
        Language expected;
        bool settingIgnored;
    };
    const Case cases[] = {
        {"", "", "LANG=en_US.UTF-8", Language::English, false},
        {"", "it", "LANG=en_US.UTF-8", Language::Italian, false},
        {"", "en", "LANG=C", Language::English, false},
        {"en", "it", "LANG=it_IT.UTF-8", Language::English, false},
        {"it", "en", "LANG=en_US.UTF-8", Language::Italian, false},
        {"EN", "", "", Language::English, false},
        {"", " En ", "", Language::English, false},
        // A setting the program cannot use is passed over, and told.
        {"", "pt", "LANG=en_US.UTF-8", Language::English, true},
        {"", "de", "LANG=fr_FR.UTF-8", Language::German, false},
        {"es", "fr", "LANG=de_DE.UTF-8", Language::Spanish, false},
        {"", "english", "", Language::Italian, true},
        // With the option given, the file is not read.
        {"en", "pt", "", Language::English, false},
        // An option the command line would refuse is no choice either.
        {"pt", "en", "", Language::English, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " | " + c.setting + " | " + c.environment);
        const LanguageChoice choice(QString::fromLatin1(c.option), QString::fromLatin1(c.setting),
                                    environmentOf(c.environment));
        EXPECT_STREQ(nameOf(choice.language()), nameOf(c.expected));
        EXPECT_EQ(choice.settingIgnored(), c.settingIgnored);
    }
}

TEST(LanguageChoice, NamesAreTheLanguagesCodes) {
    EXPECT_EQ(LanguageChoice::fromName(QStringLiteral("it")), Language::Italian);
    EXPECT_EQ(LanguageChoice::fromName(QStringLiteral("IT")), Language::Italian);
    EXPECT_EQ(LanguageChoice::fromName(QStringLiteral(" en ")), Language::English);
    EXPECT_EQ(LanguageChoice::fromName(QStringLiteral("de")), Language::German);
    EXPECT_EQ(LanguageChoice::fromName(QStringLiteral("Fr")), Language::French);
    EXPECT_EQ(LanguageChoice::fromName(QStringLiteral("es ")), Language::Spanish);
    // Each language's code names it again.
    for (const Language l : kLanguages)
        EXPECT_EQ(LanguageChoice::fromName(QString::fromLatin1(languageCode(l))), l);
    for (const char* other : {"", "eng", "english", "italiano", "en_US", "de_DE", "pt", "deu"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(LanguageChoice::fromName(QString::fromLatin1(other)).has_value());
    }
}

}  // namespace
}  // namespace tq4
