#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "QtPrinters.h"

namespace tq4::irc::test {

// A test name from a table case's name field: letters and digits, the rest as '_'.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& p) {
    std::string n = p.param.name;
    for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return n;
}

}  // namespace tq4::irc::test

// Put after a table case struct (in its namespace) so test output names the case instead of
// printing its bytes.
#define TQ4_PRINT_CASE_NAME(Case)                                           \
    [[maybe_unused]] inline void PrintTo(const Case& c, std::ostream* os) { \
        *os << c.name;                                                      \
    }
