// The sts policies kept in the settings file, on a real file in a scratch folder and a clock
// of the test's own.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "SettingsFile.h"
#include "StsPolicies.h"

namespace tq4::test {
namespace {

// A policy holds for its host (in any case) until its duration has passed, then it is gone
// from the file; duration 0 drops it at once; a value that is no policy is passed over.
TEST(StsPolicies, HoldsForItsDurationAndIsDroppedOnExpiryOrDurationZero) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    qint64 now = 1'800'000'000;
    SettingsFile file(path);
    StsPolicies policies(file, [&] { return now; });

    EXPECT_EQ(policies.tlsPortFor(QStringLiteral("irc.example.org")), std::nullopt);
    ASSERT_TRUE(policies.remember(QStringLiteral("IRC.Example.org"), 6697, 300));
    now += 299;
    EXPECT_EQ(policies.tlsPortFor(QStringLiteral("irc.example.org")), 6697);
    EXPECT_EQ(policies.tlsPortFor(QStringLiteral("irc.example.net")), std::nullopt);
    // Told again over TLS: the duration runs from then.
    ASSERT_TRUE(policies.remember(QStringLiteral("irc.example.org"), 6697, 300));
    now += 299;
    EXPECT_EQ(policies.tlsPortFor(QStringLiteral("irc.example.org")), 6697);
    now += 1;
    EXPECT_EQ(policies.tlsPortFor(QStringLiteral("irc.example.org")), std::nullopt);
    {
        QSettings s(path, QSettings::IniFormat);
        EXPECT_FALSE(s.contains(StsPolicies::kGroup + QStringLiteral("/irc.example.org")));
    }

    ASSERT_TRUE(policies.remember(QStringLiteral("irc.example.org"), 6697, 300));
    ASSERT_TRUE(policies.remember(QStringLiteral("irc.example.org"), 6697, 0));
    EXPECT_EQ(policies.tlsPortFor(QStringLiteral("irc.example.org")), std::nullopt);

    for (const char* bad : {"6697", "0 1900000000", "70000 1900000000", "6697 soon"}) {
        {
            QSettings s(path, QSettings::IniFormat);
            s.setValue(StsPolicies::kGroup + QStringLiteral("/irc.example.org"),
                       QString::fromLatin1(bad));
        }
        SettingsFile again(path);
        StsPolicies read(again, [&] { return now; });
        EXPECT_EQ(read.tlsPortFor(QStringLiteral("irc.example.org")), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace tq4::test
