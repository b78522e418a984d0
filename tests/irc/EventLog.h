#pragma once

#include <QObject>
#include <QStringList>

#include "IrcClient.h"

namespace tq4::irc::test {

// Writes every event of a client as one text line, in the order they arrive, with the
// members of the channel concerned as they stood during the event.
class EventLog : public QObject {
public:
    explicit EventLog(IrcClient& client);

    QStringList events;
    // Only events whose text starts with one of these words, in order.
    QStringList only(const QStringList& kinds) const;

private:
    QString membersOf(const QString& channel) const;
    IrcClient& client_;
};

}  // namespace tq4::irc::test
