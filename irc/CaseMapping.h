#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace tq4::irc {

// How a server compares nicknames and channel names (the CASEMAPPING token of reply 005).
enum class CaseMapping {
    Rfc1459,        // A-Z and []\~ fold to a-z and {}|^ (the default when the server says nothing)
    StrictRfc1459,  // A-Z and []\ fold to a-z and {}|
    Ascii,          // only A-Z fold to a-z
};

// The mapping named by a CASEMAPPING value, or nothing for a name this client does not know.
std::optional<CaseMapping> caseMappingFromName(QStringView name);

// name folded so that two names the server takes for the same compare equal. Characters
// outside ASCII are left as they are.
QString foldCase(QStringView name, CaseMapping mapping);

}  // namespace tq4::irc
