/*
 * Loads the translators that a language needs on construction and installs them separately, since
 * that takes an application object. A failed load is logged and leaves its translator empty, which
 * install() passes over and text() answers with the source.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>

// Quiet unless asked for (QT_LOGGING_RULES="tarvoquinzo4.translations.info=true"): a
// system without Qt's translations only shows the standard buttons in English.
Q_LOGGING_CATEGORY(lcTranslations, "tarvoquinzo4.translations", QtWarningMsg)

namespace tq4 {

Translations::Translations(Language language) : language_(language) {
    const QString code = QString::fromLatin1(languageCode(language_));
    bool program = true;
    bool qt = true;
    if (language_ != Language::Italian) {
        program = program_.load(QStringLiteral(":/i18n/tarvoquinzo4_%1.qm").arg(code));
        if (!program) qCWarning(lcTranslations) << "the translation" << code << "is not built in";
    }
    if (language_ != Language::English) {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        qt = qt_.load(QStringLiteral("qtbase_%1").arg(code), folder);
        if (!qt) qCInfo(lcTranslations) << "no qtbase_" + code + ".qm in" << folder;
    }
    // A translator that is not needed counts as found: Italian depends on qt alone, English on
    // program alone.
    complete_ = program && qt;
}

void Translations::install() {
    if (QCoreApplication::instance() == nullptr) return;
    if (!program_.isEmpty()) QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
}

QString Translations::text(const char* context, const char* source) const {
    const QString translated = program_.translate(context, source);
    // The translation is empty for an unknown text and when nothing was loaded, as in Italian,
    // where the source is already the right text.
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

}  // namespace tq4
