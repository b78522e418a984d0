/*
 * Settles the interface language once, in the constructor, trying the sources in turn and stopping
 * at the first that names a language. Option and setting must be a bare code, while locale names
 * are first cut to their language part. Both end in the same lookup over kLanguages, which takes
 * its codes from languageCode().
 */
#include "LanguageChoice.h"

#include <QStringList>

namespace tq4 {

namespace {

// The language part of a locale name, as language[_territory][.codeset][@modifier],
// lower-cased: "en_GB.UTF-8" gives "en", "C.UTF-8" gives "c".
QString languageOf(const QString& locale) {
    // The earliest separator wins, whatever the order of the loop: "de_AT.UTF-8" has '_' at 2 and
    // '.' at 5, so end stays 2.
    qsizetype end = locale.size();
    for (const QChar stop : {u'_', u'.', u'@'}) {
        const qsizetype at = locale.indexOf(stop);
        if (at >= 0 && at < end) end = at;
    }
    return locale.left(end).toLower();
}

// The comparison is case-sensitive, so callers pass the code already lower-cased.
std::optional<Language> fromLanguageCode(const QString& code) {
    for (const Language l : kLanguages)
        if (code == QLatin1String(languageCode(l))) return l;
    return std::nullopt;
}

}  // namespace

const char* languageCode(Language language) {
    switch (language) {
        case Language::Italian:
            return "it";
        case Language::English:
            return "en";
        case Language::German:
            return "de";
        case Language::French:
            return "fr";
        case Language::Spanish:
            return "es";
    }
    return "it";
}

const QString LanguageChoice::kSettingsKey = QStringLiteral("language");

LanguageChoice::LanguageChoice(const QString& option, const QString& setting,
                               const QProcessEnvironment& environment) {
    if (const auto l = fromName(option)) {
        language_ = *l;
        return;
    }
    // A setting of blanks alone counts as not given and leaves settingIgnored_ false; "xx" sets
    // it, and the environment then decides.
    if (!setting.trimmed().isEmpty()) {
        if (const auto l = fromName(setting)) {
            language_ = *l;
            return;
        }
        settingIgnored_ = true;
    }
    language_ = fromEnvironment(environment);
}

std::optional<Language> LanguageChoice::fromName(const QString& name) {
    return fromLanguageCode(name.trimmed().toLower());
}

Language LanguageChoice::fromEnvironment(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        // An empty variable counts as unset: LC_ALL="" with LANG="de_DE" goes on to German.
        if (!locale.isEmpty()) break;
    }
    const QString language = languageOf(locale);
    // gettext reads LANGUAGE only outside the C locale, whose texts are the untranslated ones.
    if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix"))
        return Language::Italian;

    const QString list = environment.value(QStringLiteral("LANGUAGE"));
    if (!list.isEmpty()) {
        // With "pt:fr_CA:en", "pt" matches nothing and "fr_CA" is cut to "fr", so French is
        // returned.
        for (const QString& entry : list.split(u':', Qt::SkipEmptyParts))
            if (const auto l = fromLanguageCode(languageOf(entry))) return *l;
        return Language::Italian;
    }
    return fromLanguageCode(language).value_or(Language::Italian);
}

}  // namespace tq4
