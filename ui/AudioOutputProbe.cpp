/*
 * Looks for something sound could be played to by testing which files exist, and words the first
 * hit as a phrase. Sound server sockets are tried before devices and configuration files, and an
 * empty string from one step sends the search on to the next. System paths go through the root
 * given at construction, while paths taken from the environment are used as they stand.
 */
#include "AudioOutputProbe.h"

#include <QDir>
#include <QFileInfo>

namespace tq4 {

AudioOutputProbe::AudioOutputProbe(const QProcessEnvironment& env, QString root)
    : env_(env), root_(std::move(root)) {}

QString AudioOutputProbe::firstOutput() const {
    QString found = soundServer();
    if (found.isEmpty()) found = alsaOrOss();
    return found;
}

QString AudioOutputProbe::underRoot(const QString& path) const {
    // The doubled slash is folded: root "/" and "dev/snd" give "//dev/snd", then "/dev/snd".
    return QDir::cleanPath(root_ + QLatin1Char('/') + path);
}

QString AudioOutputProbe::soundServer() const {
    // PULSE_SERVER names the only server the library tries: a local socket is there or
    // not; a server over the network cannot be told without a connection, so it counts.
    const QString named = env_.value(QStringLiteral("PULSE_SERVER")).trimmed();
    if (!named.isEmpty()) {
        for (const QString& one : named.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QString socket = one;
            // Drops a leading part in braces, then the scheme: "{pc}unix:/tmp/p" becomes "/tmp/p",
            // which must exist; "tcp:pc" has no leading slash and counts unchecked.
            if (socket.startsWith(QLatin1Char('{'))) socket = socket.section(QLatin1Char('}'), 1);
            if (socket.startsWith(QStringLiteral("unix:"))) socket = socket.mid(5);
            if (!socket.startsWith(QLatin1Char('/')) || QFileInfo::exists(socket))
                return QStringLiteral("the sound server at %1").arg(one);
        }
        // With the variable set, the default sockets below are not tried, but firstOutput() still
        // goes on to alsaOrOss().
        return {};
    }
    QStringList sockets;
    if (const QString path = env_.value(QStringLiteral("PULSE_RUNTIME_PATH")); !path.isEmpty())
        sockets << path + QStringLiteral("/native");
    if (const QString run = env_.value(QStringLiteral("XDG_RUNTIME_DIR")); !run.isEmpty()) {
        sockets << run + QStringLiteral("/pulse/native") << run + QStringLiteral("/pipewire-0");
    }
    // A server for the whole system.
    sockets << underRoot(QStringLiteral("run/pulse/native"))
            << underRoot(QStringLiteral("var/run/pulse/native"));
    for (const QString& socket : sockets)
        if (QFileInfo::exists(socket)) return QStringLiteral("the sound server at %1").arg(socket);
    return {};
}

QString AudioOutputProbe::alsaOrOss() const {
    const QDir devices(underRoot(QStringLiteral("dev/snd")));
    // Device nodes are not regular files, so QDir::System is needed to list them; a missing
    // directory gives an empty list.
    if (!devices.entryList({QStringLiteral("pcmC*")}, QDir::System | QDir::Files).isEmpty())
        return QStringLiteral("the ALSA devices in %1").arg(devices.path());
    if (const QString dsp = underRoot(QStringLiteral("dev/dsp")); QFileInfo::exists(dsp))
        return QStringLiteral("the OSS device %1").arg(dsp);
    QStringList configs;
    if (const QString own = env_.value(QStringLiteral("ALSA_CONFIG_PATH")); !own.isEmpty())
        configs << own.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (const QString home = env_.value(QStringLiteral("HOME")); !home.isEmpty())
        configs << home + QStringLiteral("/.asoundrc");
    configs << underRoot(QStringLiteral("etc/asound.conf"));
    for (const QString& config : configs)
        if (QFileInfo::exists(config))
            return QStringLiteral("the ALSA configuration %1").arg(config);
    return {};
}

}  // namespace tq4
