#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <atomic>

class QThread;

namespace tq4 {

Q_DECLARE_LOGGING_CATEGORY(lcSound)

class SettingsFile;
class SoundOutput;

enum class Sound { Drop, Win, Draw };  // a token landing, a line of four, a full board

// The game's sounds, and the "Suoni" toggle kept in the settings file (sound/enabled; on
// unless kept off).
//
// play() never waits: the sound goes to a thread of the player's own, which the first
// sound starts. That thread also loads the sound library then (libcanberra, made for short
// event sounds, through the desktop's sound server or ALSA), so the program starts without
// it and a game never played with sounds never loads it. On a machine with no sound device
// and no sound server (AudioOutputProbe) neither the thread nor the library is started.
// Without the library or without audio output nothing is heard: one line is logged for the
// run, never a box. Sounds that pile up behind a stuck output are dropped rather than
// played late.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // file must outlive the player. folder holds drop.wav, win.wav and draw.wav; empty: the
    // folder beside the program (a build) or the installed one.
    explicit SoundPlayer(SettingsFile& file, const QString& folder = {}, QObject* parent = nullptr);
    // Waits for the sound being handed to the output, if any, and stops the thread.
    ~SoundPlayer() override;

    bool isEnabled() const { return enabled_; }
    // The toggle; kept in the settings file at once.
    void setEnabled(bool on);

    // Plays sound when enabled; returns at once.
    void play(Sound sound);

    static QString fileName(Sound sound);  // "drop.wav", "win.wav", "draw.wav"
    // The folder of the sounds for this program: beside it in a build tree, else installed.
    static QString programFolder();
    static const QString kEnabledKey;  // "sound/enabled"

Q_SIGNALS:
    // A sound that play() passed on has been handed to the audio output (heard) or could
    // not be (not heard: no output, no library, no file). Sent on the thread the player
    // belongs to, from its event loop.
    void played(tq4::Sound sound, bool heard);

private:
    SettingsFile& file_;
    QString folder_;
    bool enabled_ = true;
    bool toldNoOutput_ = false;
    QThread* thread_ = nullptr;
    SoundOutput* output_ = nullptr;  // lives on thread_
    std::atomic<int> waiting_{0};    // sounds passed on and not yet handed to the output
};

}  // namespace tq4
