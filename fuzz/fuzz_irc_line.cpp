// Feeds arbitrary bytes to the IRC line buffer, the parser and the client's dispatch, and
// checks what must hold for any input:
// - cutting the input into lines does not depend on how it was chunked;
// - a parsed line written back out and parsed again gives the same command and parameters;
// - after the dispatch every member list is free of duplicates under the case mapping.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSet>
#include <cstdint>
#include <cstdlib>

#include "IrcClient.h"
#include "IrcMessage.h"
#include "LineBuffer.h"

using namespace tq4::irc;

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

QList<QByteArray> cut(QByteArrayView input, qsizetype chunk) {
    LineBuffer buffer(512);
    QList<QByteArray> lines;
    for (qsizetype i = 0; i < input.size(); i += chunk) {
        buffer.append(input.sliced(i, std::min(chunk, input.size() - i)));
        while (auto line = buffer.takeLine()) lines.append(*line);
    }
    return lines;
}

void checkRoundTrip(const IrcMessage& msg) {
    if (msg.params.isEmpty()) return;
    const QStringList middle = msg.params.first(msg.params.size() - 1);
    const std::optional<QByteArray> wire =
        IrcClient::formatLine(msg.command.toLatin1(), middle, msg.params.last());
    if (!wire) return;  // holds a CR, say: refused, which is fine
    const std::optional<IrcMessage> again = parseLine(*wire);
    check(again.has_value());
    check(again->command == msg.command);
    check(again->params == msg.params);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tarvoquinzo4.irc=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));

    const QList<QByteArray> lines = cut(input, input.size() + 1);
    check(cut(input, 1) == lines);
    check(cut(input, 7) == lines);

    IrcClient client;
    ConnectionSettings settings;
    settings.nick = QStringLiteral("Anna");
    client.setSettings(settings);
    // Start inside a channel so the member-list paths are reached quickly.
    client.handleLine(":Anna!tq4@h JOIN #TarvoBrelo4");

    for (const QByteArray& line : lines) {
        const std::optional<IrcMessage> msg = parseLine(line);
        if (msg) {
            check(!msg->command.isEmpty());
            checkRoundTrip(*msg);
        }
        client.handleLine(line);
    }

    for (const auto& channel : client.channels()) {
        const QStringList& members = channel->members();
        check(members.size() == channel->memberCount());
        QSet<QString> folded;
        for (const QString& m : members) {
            check(!m.isEmpty());
            check(channel->contains(m));
            folded.insert(foldCase(m, client.caseMapping()));
        }
        check(folded.size() == members.size());
    }
    return 0;
}
