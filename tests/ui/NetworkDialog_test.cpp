// The connect box on its own: what its lists fill in, what it gives back, and what keeps it
// from being accepted.

#include "NetworkDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

namespace tq4::test {
namespace {

using Method = irc::SaslLogin::Method;

// A choice that is accepted as it stands as a guest; fields not set here keep the defaults of
// Choice. The tests start from it, so what they then pick or type is what changes the result.
NetworkDialog::Choice anna() {
    NetworkDialog::Choice c;
    c.server = QStringLiteral("irc.libera.chat");
    c.port = 6697;
    c.nick = QStringLiteral("Anna");
    return c;
}

// The recent networks come first, then the well-known ones; picking one fills the server,
// the port and TLS; the first entry picks nothing.
TEST(NetworkDialog, TheListsFillInTheNetwork) {
    // The one recent network differs from anna() in both server and port, so the checks after
    // pick(1) cannot pass on the starting values.
    NetworkDialog box(anna(), {{QStringLiteral("127.0.0.1"), 6667, false}});
    QComboBox& list = *box.networkChoice;
    // The 2 stands for the entry that picks nothing and the one recent network, so the known
    // networks start at index 2. A wrong count ends the test here, because the indexes below rely
    // on it.
    ASSERT_EQ(list.count(), 2 + int(NetworkDialog::knownNetworks().size()));
    EXPECT_TRUE(list.itemText(1).contains(QStringLiteral("127.0.0.1"))) << "recent first";
    EXPECT_TRUE(list.itemText(2).startsWith(QStringLiteral("Libera.Chat")));

    // QComboBox sends activated only when the user chooses, not when code sets the index, so the
    // signal is sent by hand after the index has changed.
    const auto pick = [&](int index) {
        list.setCurrentIndex(index);
        Q_EMIT list.activated(index);
    };
    pick(1);
    EXPECT_EQ(box.choice().server, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(box.choice().port, 6667);
    EXPECT_FALSE(box.choice().tls);
    // Found by name, so the test does not depend on where OFTC stands in the list.
    const auto oftc = std::find_if(
        NetworkDialog::knownNetworks().cbegin(), NetworkDialog::knownNetworks().cend(),
        [](const NetworkDialog::KnownNetwork& k) { return qstrcmp(k.name, "OFTC") == 0; });
    ASSERT_NE(oftc, NetworkDialog::knownNetworks().cend());
    pick(2 + int(oftc - NetworkDialog::knownNetworks().cbegin()));
    EXPECT_EQ(box.choice().server, QStringLiteral("irc.oftc.net"));
    EXPECT_EQ(box.choice().port, 6697);
    EXPECT_TRUE(box.choice().tls);
    pick(0);
    EXPECT_EQ(box.choice().server, QStringLiteral("irc.oftc.net")) << "unchanged";
}

// Each method gives back only its own fields, and enables only those.
TEST(NetworkDialog, TheMethodDecidesWhatTheLoginHolds) {
    NetworkDialog box(anna(), {});
    // All three fields are filled once, before the loop, so each method has something to leave
    // out. The blanks around the account must be gone in the login.
    box.accountEdit->setText(QStringLiteral(" anna "));
    box.passwordEdit->setText(QStringLiteral("secret"));
    box.certificateEdit->setText(QStringLiteral("/c.pem"));
    const struct {
        int index;
        Method method;
        const char* account;
        const char* password;
        const char* certificate;
    } cases[] = {
        {0, Method::None, "", "", ""},
        {1, Method::Plain, "anna", "secret", ""},
        {2, Method::External, "anna", "", "/c.pem"},
    };
    for (const auto& c : cases) {
        // Only the index is set, with no activated signal, so the fields must be enabled and
        // disabled on a change made by code too.
        box.methodChoice->setCurrentIndex(c.index);
        const irc::SaslLogin login = box.choice().login;
        EXPECT_EQ(login.method, c.method) << c.index;
        EXPECT_EQ(login.account, QString::fromUtf8(c.account)) << c.index;
        EXPECT_EQ(login.password, QString::fromUtf8(c.password)) << c.index;
        EXPECT_EQ(login.certificateFile, QString::fromUtf8(c.certificate)) << c.index;
        EXPECT_EQ(box.passwordEdit->isEnabled(), c.method == Method::Plain) << c.index;
        EXPECT_EQ(box.certificateEdit->isEnabled(), c.method == Method::External) << c.index;
    }
}

// What cannot be used keeps the box open, with the reason in it; the rest is accepted.
TEST(NetworkDialog, WhatCannotBeUsedIsToldAndNotAccepted) {
    const struct {
        const char* name;
        const char* server;
        const char* nick;
        // An index into methodChoice, as in the test above: 0 is None, 1 Plain, 2 External.
        int method;
        const char* account;
        const char* certificate;
        // Only a part of the message to look for, so its wording may change around it.
        const char* told;  // nullptr: accepted
    } cases[] = {
        {"a guest", "irc.libera.chat", "Anna", 0, "", "", nullptr},
        {"no server", " ", "Anna", 0, "", "", "server"},
        {"a server with a blank", "irc libera", "Anna", 0, "", "", "server"},
        {"a nickname IRC refuses", "irc.libera.chat", "9lives", 0, "", "", "9lives"},
        {"a password without an account", "irc.libera.chat", "Anna", 1, "", "", "account"},
        {"a password login", "irc.libera.chat", "Anna", 1, "anna", "", nullptr},
        {"a certificate login without a file", "irc.libera.chat", "Anna", 2, "", "", "file"},
        {"a certificate login", "irc.libera.chat", "Anna", 2, "", "/c.pem", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new box for each case, so no message or result carries over from the one before.
        NetworkDialog box(anna(), {});
        // Without this the isVisible check below would fail even for a box that stayed open.
        box.show();
        // The spy counts only signals sent after it is made, so it must come before accept().
        QSignalSpy accepted(&box, &QDialog::accepted);
        box.serverEdit->setText(QString::fromUtf8(c.server));
        box.nickEdit->setText(QString::fromUtf8(c.nick));
        box.methodChoice->setCurrentIndex(c.method);
        box.accountEdit->setText(QString::fromUtf8(c.account));
        box.certificateEdit->setText(QString::fromUtf8(c.certificate));
        box.accept();
        if (c.told == nullptr) {
            EXPECT_EQ(accepted.count(), 1);
            continue;
        }
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_TRUE(box.isVisible());
        // Asks whether the label itself is hidden within the box, whatever the state of the box,
        // which the line above checks.
        EXPECT_TRUE(box.problemLabel->isVisibleTo(&box));
        EXPECT_TRUE(box.problemLabel->text().contains(QString::fromUtf8(c.told)))
            << box.problemLabel->text().toStdString();
    }
}

}  // namespace
}  // namespace tq4::test
