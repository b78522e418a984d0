// The certificates the player trusts, on a real settings file in a scratch folder.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "LogRecorder.h"
#include "SettingsFile.h"
#include "TrustedCertificates.h"

namespace tq4::test {
namespace {

const QByteArray kDigest =
    QByteArray::fromHex("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

// A fingerprint is read as openssl prints it, and as a hand may copy it (lower case, no
// colons); anything that is not 32 bytes of hexadecimal is no fingerprint.
TEST(TrustedCertificates, FingerprintsAreReadAsOpensslPrintsThemAndByHand) {
    const QString printed = TrustedCertificates::fingerprint(kDigest);
    EXPECT_EQ(printed.left(12), QStringLiteral("01:23:45:67:"));
    const struct {
        QString text;
        bool digest;
    } cases[] = {
        {printed, true},
        {printed.toLower(), true},
        {QString(printed).remove(u':'), true},
        {printed.left(printed.size() - 3), false},
        {printed + QStringLiteral(":00"), false},
        {QString(printed).replace(0, 1, u'g'), false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        const std::optional<QByteArray> d = TrustedCertificates::digestOf(c.text);
        EXPECT_EQ(d.has_value(), c.digest) << qPrintable(c.text);
        if (c.digest && d) {
            EXPECT_EQ(*d, kDigest) << qPrintable(c.text);
        }
    }
}

// One certificate per server, its host (in any case) and its port: another port of the same
// host has none; a value that is no fingerprint is passed over with a warning.
TEST(TrustedCertificates, OnePerServerAndABadValueIsPassedOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarvoquinzo4.conf"));
    {
        SettingsFile file(path);
        TrustedCertificates trusted(file);
        ASSERT_TRUE(trusted.trust(QStringLiteral("IRC.Example.org"), 6697, kDigest));
    }
    {
        SettingsFile file(path);
        TrustedCertificates trusted(file);
        EXPECT_EQ(trusted.trustedFor(QStringLiteral("irc.example.org"), 6697), kDigest);
        EXPECT_EQ(trusted.trustedFor(QStringLiteral("irc.example.org"), 7000), std::nullopt);
        EXPECT_EQ(trusted.trustedFor(QStringLiteral("irc.example.net"), 6697), std::nullopt);
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("irc.example.net%3A6697=not a fingerprint\n");
    }
    LogRecorder log("tarvoquinzo4.settings");
    SettingsFile file(path);
    EXPECT_EQ(TrustedCertificates(file).trustedFor(QStringLiteral("irc.example.net"), 6697),
              std::nullopt);
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().first().contains(QStringLiteral("trustedCertificates/")))
        << qPrintable(log.messages().first());
}

}  // namespace
}  // namespace tq4::test
