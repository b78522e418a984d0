/*
 * Loads one translator, chosen by the language, and leaves the other empty; install hands the
 * application whichever holds something, while text asks the program's translator directly and so
 * needs no application object. A failed load stops nothing: the texts concerned stay in their
 * source language.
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
    if (language_ == Language::English) {
        complete_ = program_.load(QStringLiteral(":/i18n/tarvoquinzo4_en.qm"));
        if (!complete_) qCWarning(lcTranslations) << "the English translation is not built in";
    } else {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        complete_ = qt_.load(QStringLiteral("qtbase_it"), folder);
        if (!complete_) qCInfo(lcTranslations) << "no qtbase_it.qm in" << folder;
    }
}

void Translations::install() {
    // Without an application object nothing happens, and the loaded translator stays ready for a
    // later call.
    if (QCoreApplication::instance() == nullptr) return;
    if (!program_.isEmpty()) QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
}

QString Translations::text(const char* context, const char* source) const {
    // In Italian program_ is empty, so the lookup yields nothing and source itself is returned.
    const QString translated = program_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

}  // namespace tq4
