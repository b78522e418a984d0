#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace tq4::irc {

// One received IRC line, split into its parts. Every text is already decoded (see
// decodeText); of the IRCv3 message tags only the account tag is kept.
struct IrcMessage {
    QString prefix;   // the whole prefix without ':', empty when the line has none
    QString nick;     // sender nickname: the part of nick!user@host before '!'; empty for a server
    QString user;     // the part between '!' and '@', when present
    QString host;     // the part after '@', or the server name of a server prefix
    QString command;  // upper-case word ("PRIVMSG") or three digits ("353")
    QStringList params;  // middle parameters, then the trailing one (without its ':')
    QString account;     // the account tag (account-tag): the sender's account; empty: none

    // The reply number of a numeric command, -1 for a word command.
    int numeric() const;
    // Parameter i, or an empty text when the line has fewer.
    QString param(qsizetype i) const { return params.value(i); }
};

// Decodes one parameter: UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252
// (what older clients send), so no received byte is lost or altered.
QString decodeText(QByteArrayView bytes);

// True when bytes is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool isValidUtf8(QByteArrayView bytes);

// Splits one line (without CR LF; a trailing CR or LF is ignored) into an IrcMessage.
// Returns nothing for a line that is not a message: empty, tags or prefix without a
// command, a command that is neither letters nor three digits, or a NUL byte anywhere.
//
// The grammar (RFC 1459 section 2.3.1 and RFC 2812, with the IRCv3 tags in front; runs of
// blanks between fields are accepted):
//
//   message  = [ "@" tags SPACE ] [ ":" prefix SPACE ] command [ params ]
//   prefix   = servername / ( nickname [ [ "!" user ] "@" host ] )
//   command  = 1*letter / 3digit
//   params   = *14( SPACE middle ) [ SPACE ":" trailing ]
//            =/ 14( SPACE middle ) [ SPACE [ ":" ] trailing ]
//   middle   = nospcrlfcl *( ":" / nospcrlfcl )
//   trailing = *( ":" / " " / nospcrlfcl )
//   nospcrlfcl = %x01-09 / %x0B-0C / %x0E-1F / %x21-39 / %x3B-FF
//              ; any octet except NUL, CR, LF, " " and ":"
std::optional<IrcMessage> parseLine(QByteArrayView line);

}  // namespace tq4::irc
