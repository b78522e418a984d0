#pragma once

#include <QLoggingCategory>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tq4 {

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

// The game's settings file, ~/.config/TarvoQuinzo4/tarvoquinzo4.conf (QSettings' native
// format, organisation "TarvoQuinzo4", application "tarvoquinzo4"): the computer's level,
// the IRC network and the remembered connection, the sounds and the statistics. Other
// objects and other copies of the game may use the same file at once; every write reads
// what they wrote first and changes only the keys it is given.
//
// Writes are atomic: QSettings::sync() writes the whole new content to a temporary file in
// the same folder and renames it over the old one (QSaveFile; atomic syncs are required,
// so there is no fallback to writing in place). A crash, a kill or a full disc in the
// middle of a write leaves the old file whole.
//
// A file that cannot be read to the end (a line QSettings does not understand) is read as
// far as it goes; before anything is written, the file is copied as it was beside itself
// (tarvoquinzo4.conf.unreadable) and written again from what could be read, with one
// warning naming the copy. So nothing of it is lost to a write.
class SettingsFile {
public:
    // The user's file.
    SettingsFile();
    // An INI file at path (made at the first write if missing).
    explicit SettingsFile(const QString& path);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    QString path() const;

    // The file's content as it is now, read again if someone wrote it meanwhile. Only for
    // reading: changes go through write().
    QSettings& read();

    // Reads the file again, lets change() edit it and writes the result at once (see
    // above). Returns false, with a warning, when the file could not be written; the old
    // file is then unchanged, and the changes are tried again at the next write.
    bool write(const std::function<void(QSettings&)>& change);

private:
    void open(std::unique_ptr<QSettings> settings);
    static bool readsToTheEnd(const QString& file);
    void keepUnreadable();

    std::unique_ptr<QSettings> settings_;
};

// Reads one part of the settings file as typed values. A missing key gives nothing; a key
// whose value cannot be used gives nothing as well and is noted, so the caller keeps its
// default. When the reader goes, its notes are logged as one warning that names the file,
// the part and each key passed over with its value.
class SettingsReader {
public:
    // part: what is read, for the warning ("the statistics").
    SettingsReader(SettingsFile& file, QString part);
    ~SettingsReader();
    SettingsReader(const SettingsReader&) = delete;
    SettingsReader& operator=(const SettingsReader&) = delete;

    static constexpr int kMaxCount = 1000000000;

    // "true" or "false" (as QSettings writes them), also "1" or "0".
    std::optional<bool> flag(const QString& key);
    // A whole number 0..kMaxCount.
    std::optional<int> count(const QString& key);
    // A TCP port 1..65535.
    std::optional<quint16> port(const QString& key);
    // A text that usable() accepts.
    std::optional<QString> text(const QString& key,
                                const std::function<bool(const QString&)>& usable);

    // Notes a key passed over by the caller's own check.
    void passOver(const QString& key, const QString& value);

    // The file itself, for what the typed readers do not cover (arrays). Only for reading.
    QSettings& settings() { return settings_; }
    const QStringList& passedOver() const { return passedOver_; }

private:
    // The value under key as text, or nothing when the key is missing; a value that is no
    // text (a list, a stored variant) is noted and gives nothing.
    std::optional<QString> raw(const QString& key);

    QSettings& settings_;
    QString part_;
    QStringList passedOver_;
};

}  // namespace tq4
