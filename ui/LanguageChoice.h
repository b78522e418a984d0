#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <optional>

namespace tq4 {

// The languages of the interface. Every text is written in Italian, the default; the others
// are translations.
enum class Language { Italian, English, German, French, Spanish };

// Every language, Italian first.
inline constexpr Language kLanguages[] = {Language::Italian, Language::English, Language::German,
                                          Language::French, Language::Spanish};

// The language's ISO 639-1 code, which --lang, the settings file and the translations' file
// names use: "it", "en", "de", "fr", "es".
const char* languageCode(Language language);

// Which language the interface speaks: the one --lang names, else the one the settings
// file's key `language` names, else the one the system's settings ask for.
class LanguageChoice {
public:
    // option is --lang's value and setting the file's value, each empty when not given. An
    // option that names no language of the program is passed over (the command line refuses
    // it first); so is such a setting, which settingIgnored() then tells.
    LanguageChoice(const QString& option, const QString& setting,
                   const QProcessEnvironment& environment);

    Language language() const { return language_; }
    bool settingIgnored() const { return settingIgnored_; }

    // A language's code ("it", "en", "de", "fr", "es"), whatever its case, with blanks around
    // it allowed; nothing for anything else.
    static std::optional<Language> fromName(const QString& name);

    // The language that gettext would pick from LANGUAGE, LC_ALL, LC_MESSAGES and LANG: the
    // first of LC_ALL, LC_MESSAGES and LANG that is set gives the locale; in the C or POSIX
    // locale (or with none set) LANGUAGE is not read and the program speaks Italian;
    // otherwise a set LANGUAGE decides alone: the first entry of its list that is a language
    // of the program, else Italian; without LANGUAGE the locale's language decides. A
    // language is its code with any territory, code set or modifier ("en_GB.UTF-8",
    // "de_AT", "es_MX.UTF-8"); any language the program does not have is Italian.
    static Language fromEnvironment(const QProcessEnvironment& environment);

    static const QString kSettingsKey;  // "language"

private:
    Language language_ = Language::Italian;
    bool settingIgnored_ = false;
};

}  // namespace tq4
