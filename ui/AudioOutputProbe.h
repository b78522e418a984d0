#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tq4 {

// Whether this machine has anything the sound library could play to: a sound server
// (PulseAudio, or PipeWire with its PulseAudio socket), a sound card's ALSA devices, an OSS
// device, or an ALSA configuration of the user's or the system's own, which may send the
// sound anywhere. Only files are looked at, nothing is opened: a few stat() calls, cheap
// enough before each sound. Without any of them the library (and its drivers and codecs)
// would be loaded for nothing.
class AudioOutputProbe {
public:
    // env: the variables the library reads (PULSE_SERVER, XDG_RUNTIME_DIR,
    // PULSE_RUNTIME_PATH, HOME, ALSA_CONFIG_PATH); root: where /dev, /run and /etc are, "/"
    // but for tests.
    explicit AudioOutputProbe(
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
        QString root = QStringLiteral("/"));

    // What was found first ("the sound server at unix:/run/user/1000/pulse/native", "the
    // ALSA devices in /dev/snd", ...), for the log; empty when there is nothing to play to.
    QString firstOutput() const;

private:
    QString soundServer() const;
    QString alsaOrOss() const;
    QString underRoot(const QString& path) const;

    QProcessEnvironment env_;
    QString root_;
};

}  // namespace tq4
