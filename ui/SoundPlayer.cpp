/*
 * Plays the game's sounds through libcanberra on a thread of their own, so that a slow output does
 * not hold up the caller. SoundPlayer::play() runs on the caller's thread: it drops or counts the
 * request, starts the thread once the probe finds an output, and posts the sound to SoundOutput.
 * SoundOutput loads the library at its first sound and keeps the context, which is used on the
 * sound thread alone. The result comes back queued, as the played signal.
 */
#include "SoundPlayer.h"

#include <canberra.h>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QThread>
#include <cstdarg>
#include <cstdio>

#include "AudioOutputProbe.h"
#include "SettingsFile.h"

namespace tq4 {

Q_LOGGING_CATEGORY(lcSound, "tarvoquinzo4.sound")

const QString SoundPlayer::kEnabledKey = QStringLiteral("sound/enabled");

namespace {

// More sounds than this waiting means the output is stuck: later ones are dropped.
constexpr int kMaxWaiting = 3;

const char* eventId(Sound sound) {
    switch (sound) {
        case Sound::Drop:
            return "tarvoquinzo4-drop";
        case Sound::Win:
            return "tarvoquinzo4-win";
        case Sound::Draw:
            return "tarvoquinzo4-draw";
    }
    return "tarvoquinzo4";
}

// ALSA writes its errors to stderr unless told otherwise; where there is no sound card each
// try would add lines there. They go to this category's debug output instead.
void alsaError(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    qCDebug(lcSound) << "ALSA:" << file << line << function << err << text;
}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

// True once ALSA is loaded (the library's ALSA driver brings it) and quiet.
bool quietAlsa() {
    // RTLD_NOLOAD gives a handle only if ALSA is already in the process, so null means not yet,
    // and SoundOutput tries again after a later sound.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (alsa == nullptr) return false;
    using SetHandler = int (*)(AlsaErrorHandler);
    const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set != nullptr) set(&alsaError);
    dlclose(alsa);  // only drops the reference RTLD_NOLOAD took
    return true;
}

}  // namespace

// The audio output, on the player's thread: libcanberra, loaded at the first sound.
class SoundOutput : public QObject {
public:
    explicit SoundOutput(QString folder) : folder_(std::move(folder)) {}
    ~SoundOutput() override {
        // A context_ that is set implies a destroy_ that was found, as open() checks it first.
        // This runs on the sound thread, through deleteLater.
        if (context_ != nullptr) destroy_(context_);
    }
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool play(Sound sound) {
        // Tried once: after a failed open(), opened_ stays true and context_ null, so later sounds
        // end at the next line.
        if (!opened_) open();
        if (context_ == nullptr) return false;
        const QString path = QDir(folder_).filePath(SoundPlayer::fileName(sound));
        if (!QFileInfo::exists(path)) {
            silent(QStringLiteral("the sound file %1 is missing").arg(path));
            return false;
        }
        const QByteArray file = QFile::encodeName(path);
        // The properties are name and value pairs, and the closing nullptr tells the variadic call
        // where they stop. The call does not wait for the sound's end, so success means only that
        // it was accepted.
        const int r = play_(context_, 0, CA_PROP_EVENT_ID, eventId(sound), CA_PROP_MEDIA_FILENAME,
                            file.constData(), CA_PROP_MEDIA_ROLE, "event",
                            CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
        // ALSA may be loaded only by the first play, after open() has looked for it.
        if (!alsaQuiet_) alsaQuiet_ = quietAlsa();
        if (r != CA_SUCCESS) {
            silent(QStringLiteral("no audio output (%1)").arg(QString::fromUtf8(strerror_(r))));
            return false;
        }
        return true;
    }

private:
    void open() {
        opened_ = true;
        // Loaded at run time, so a missing library costs the sound and not the start of the game.
        // The library stays loaded when this object goes, since only unload() would drop it, so
        // the function pointers kept below remain valid.
        QLibrary library(QStringLiteral("canberra"), 0);
        if (!library.load()) {
            silent(QStringLiteral("no sound library: %1").arg(library.errorString()));
            return;
        }
        const auto create = resolve<decltype(&ca_context_create)>(library, "ca_context_create");
        const auto change =
            resolve<decltype(&ca_context_change_props)>(library, "ca_context_change_props");
        const auto openContext = resolve<decltype(&ca_context_open)>(library, "ca_context_open");
        destroy_ = resolve<decltype(&ca_context_destroy)>(library, "ca_context_destroy");
        play_ = resolve<decltype(&ca_context_play)>(library, "ca_context_play");
        strerror_ = resolve<decltype(&ca_strerror)>(library, "ca_strerror");
        if (!create || !change || !openContext || !destroy_ || !play_ || !strerror_) {
            silent(QStringLiteral("the sound library %1 lacks a function").arg(library.fileName()));
            return;
        }
        ca_context* c = nullptr;
        if (create(&c) != CA_SUCCESS) {
            silent(QStringLiteral("the sound library cannot start"));
            return;
        }
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        change(c, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID, TQ4_APP_ID,
               CA_PROP_APPLICATION_ICON_NAME, "tarvoquinzo4", nullptr);
        const int r = openContext(c);
        alsaQuiet_ = quietAlsa();
        if (r != CA_SUCCESS) {
            silent(QStringLiteral("no audio output (%1)").arg(QString::fromUtf8(strerror_(r))));
            // context_ does not hold it yet, so the destructor would not free it.
            destroy_(c);
            return;
        }
        context_ = c;
    }

    template <class F>
    static F resolve(QLibrary& library, const char* name) {
        return reinterpret_cast<F>(library.resolve(name));
    }

    // The first reason of the run for silence is logged; later ones would say the same.
    void silent(const QString& why) {
        if (toldSilent_) return;
        toldSilent_ = true;
        qCWarning(lcSound).noquote() << "the game stays silent:" << why;
    }

    QString folder_;
    // open() was tried, whether or not it succeeded.
    bool opened_ = false;
    bool toldSilent_ = false;
    bool alsaQuiet_ = false;
    ca_context* context_ = nullptr;
    decltype(&ca_context_destroy) destroy_ = nullptr;
    decltype(&ca_context_play) play_ = nullptr;
    decltype(&ca_strerror) strerror_ = nullptr;
};

SoundPlayer::SoundPlayer(SettingsFile& file, const QString& folder, QObject* parent)
    : QObject(parent), file_(file), folder_(folder.isEmpty() ? programFolder() : folder) {
    SettingsReader r(file_, QStringLiteral("the sounds"));
    // With no stored choice the sounds are on.
    enabled_ = r.flag(kEnabledKey).value_or(true);
}

SoundPlayer::~SoundPlayer() {
    if (thread_ == nullptr) return;
    // The posted calls use this object, and a QThread must not be destroyed while it runs, so the
    // thread has to end before the members go.
    thread_->quit();
    thread_->wait();
}

void SoundPlayer::setEnabled(bool on) {
    enabled_ = on;
    file_.write([on](QSettings& s) { s.setValue(kEnabledKey, on); });
}

void SoundPlayer::play(Sound sound) {
    if (!enabled_) return;
    // waiting_ goes up here and down on the sound thread once output_ has dealt with a sound. With
    // one in progress and two behind it the count is 3, and a fourth is dropped without a played
    // signal.
    if (waiting_.load() >= kMaxWaiting) {
        qCDebug(lcSound) << "a sound dropped: the output is still busy with earlier ones";
        return;
    }
    if (thread_ == nullptr) {
        // With nothing to play to, neither the library nor a thread for it: looked at again
        // at each sound, so that a sound server started later is heard.
        const QString output = AudioOutputProbe().firstOutput();
        if (output.isEmpty()) {
            if (!toldNoOutput_) {
                toldNoOutput_ = true;
                qCWarning(lcSound) << "the game stays silent: no sound device and no sound server";
            }
            // Queued, so that played does not arrive before play() has returned.
            QMetaObject::invokeMethod(
                this, [this, sound] { Q_EMIT played(sound, false); }, Qt::QueuedConnection);
            return;
        }
        qCDebug(lcSound).noquote() << "sounds go to" << output;
        thread_ = new QThread(this);
        thread_->setObjectName(QStringLiteral("sound"));
        // No parent, because an object with one cannot be moved to another thread; the connection
        // below deletes it as the thread ends.
        output_ = new SoundOutput(folder_);
        output_->moveToThread(thread_);
        connect(thread_, &QThread::finished, output_, &QObject::deleteLater);
        thread_->start(QThread::LowPriority);
    }
    // Counted before it is posted, or the sound thread could take it off first.
    ++waiting_;
    QMetaObject::invokeMethod(
        output_,
        [this, sound] {
            const bool heard = output_->play(sound);
            --waiting_;
            // Told on the player's own thread: a receiver there never sees it from another.
            QMetaObject::invokeMethod(
                this, [this, sound, heard] { Q_EMIT played(sound, heard); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

QString SoundPlayer::fileName(Sound sound) {
    switch (sound) {
        case Sound::Drop:
            return QStringLiteral("drop.wav");
        case Sound::Win:
            return QStringLiteral("win.wav");
        case Sound::Draw:
            return QStringLiteral("draw.wav");
    }
    return {};
}

QString SoundPlayer::programFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    QString built = program.filePath(QStringLiteral("sounds"));
    // One file stands for the set: a sounds folder beside the program counts only with drop.wav in
    // it. The path returned otherwise is not checked here; a file missing there is noticed in
    // SoundOutput::play().
    if (QFileInfo::exists(QDir(built).filePath(fileName(Sound::Drop)))) return built;
    return QDir::cleanPath(program.filePath(QStringLiteral(TQ4_SOUNDS_FROM_PROGRAM)));
}

}  // namespace tq4
