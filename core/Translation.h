#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The texts core/ gives the player are written in Italian and marked with
// QT_TRANSLATE_NOOP(context, text) where they are written, so that lupdate finds them; they
// reach the player through a Translator, which the window sets to Qt's translation.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x  // token for token Qt's own, so both may be seen
#endif

namespace tq4 {

// The text in the player's language; context and text are the marked ones.
using Translator = std::function<std::string(const char* context, const char* text)>;

// text through translate, or text itself while there is none (the tests of core/).
inline std::string translated(const Translator& translate, const char* context, const char* text) {
    return translate ? translate(context, text) : std::string(text);
}

// pattern with %1..%9 replaced by args in their order. A value put in is not read again, so
// a nickname holding "%2" stays as it is; a %n without its argument stays too.
inline std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
            static_cast<std::size_t>(pattern[i + 1] - '1') < args.size()) {
            out += *(args.begin() + (pattern[i + 1] - '1'));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tq4
