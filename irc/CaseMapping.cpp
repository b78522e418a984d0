/*
 * Turns a server's name for a case mapping into the enum and folds names by it, one UTF-16 unit at
 * a time, so the result is as long as the input.
 */
#include "CaseMapping.h"

namespace tq4::irc {

std::optional<CaseMapping> caseMappingFromName(QStringView name) {
    if (name.compare(u"rfc1459", Qt::CaseInsensitive) == 0) return CaseMapping::Rfc1459;
    if (name.compare(u"strict-rfc1459", Qt::CaseInsensitive) == 0)
        return CaseMapping::StrictRfc1459;
    if (name.compare(u"ascii", Qt::CaseInsensitive) == 0) return CaseMapping::Ascii;
    return std::nullopt;
}

QString foldCase(QStringView name, CaseMapping mapping) {
    QString out(name.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        // Letters, and under the RFC mappings [ \ ] too, fold 32 places down: to { | }.
        if ((c >= u'A' && c <= u'Z') ||
            (mapping != CaseMapping::Ascii && (c == u'[' || c == u'\\' || c == u']'))) {
            // 'A' (65) becomes 'a' (97), and '[' (91) becomes '{' (123).
            c = char16_t(c + 32);
        } else if (mapping == CaseMapping::Rfc1459 && c == u'~') {
            // This pair folds the other way, from 126 down to 94, so the + 32 above cannot serve
            // it.
            c = u'^';
        }
        d[i] = QChar(c);
    }
    return out;
}

}  // namespace tq4::irc
