#pragma once

#include <QString>
#include <QTranslator>

#include "LanguageChoice.h"

namespace tq4 {

// The translators of one language. Outside Italian, in which the program's texts are
// written, the program's own texts from the translation built into the program
// (":/i18n/tarvoquinzo4_<code>.qm"); outside English, in which Qt's texts are written, Qt's
// own texts from the system's Qt translations (qtbase_<code>.qm), so that the standard
// buttons read "Sì" and "No", "Ja" and "Nein". Installed translators are removed again when
// this object goes.
class Translations {
public:
    explicit Translations(Language language);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    Language language() const { return language_; }

    // Installs the translators into the application object that exists now; call it again
    // for each new one.
    void install();

    // source, written in Italian in context, in this language; also before any application
    // object exists, when QCoreApplication::translate cannot translate yet.
    QString text(const char* context, const char* source) const;

    // Whether the translations this language needs were found: the program's own outside
    // Italian, Qt's outside English.
    bool complete() const { return complete_; }

private:
    Language language_;
    QTranslator program_;
    QTranslator qt_;
    bool complete_ = false;
};

}  // namespace tq4
