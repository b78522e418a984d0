#include "SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <utility>

namespace tq4 {

Q_LOGGING_CATEGORY(lcSettings, "tarvoquinzo4.settings")

namespace {

bool sameContent(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) &&
           fa.readAll() == fb.readAll();
}

}  // namespace

SettingsFile::SettingsFile() {
    open(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("TarvoQuinzo4"),
                                     QStringLiteral("tarvoquinzo4")));
}

SettingsFile::SettingsFile(const QString& path) {
    open(std::make_unique<QSettings>(path, QSettings::IniFormat));
}

SettingsFile::~SettingsFile() = default;

void SettingsFile::open(std::unique_ptr<QSettings> settings) {
    settings_ = std::move(settings);
    // Without it a folder where no temporary file can be made would be written in place.
    settings_->setAtomicSyncRequired(true);
    if (settings_->status() == QSettings::FormatError || !readsToTheEnd(settings_->fileName()))
        keepUnreadable();
}

// QSettings parses a file once per process and tells a format error only to the object that
// parsed it: once another object of the program has read the file, a new one reports none.
// So the file's bytes are parsed afresh, from a copy that nobody else has open.
bool SettingsFile::readsToTheEnd(const QString& file) {
    QFile original(file);
    if (!original.exists()) return true;
    if (!original.open(QIODevice::ReadOnly)) return true;  // nothing to lose by reading
    QTemporaryDir scratch;
    if (!scratch.isValid()) return true;
    const QString copy = scratch.filePath(QStringLiteral("check.conf"));
    {
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly) || out.write(original.readAll()) < 0) return true;
    }
    return QSettings(copy, QSettings::IniFormat).status() != QSettings::FormatError;
}

void SettingsFile::keepUnreadable() {
    const QString file = path();
    QString copy = file + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(copy) && !sameContent(file, copy); ++n)
        copy = file + QStringLiteral(".unreadable.%1").arg(n);
    if (!QFileInfo::exists(copy) && !QFile::copy(file, copy)) {
        // Writing would replace lines that exist nowhere else.
        qCWarning(lcSettings).noquote()
            << "settings file" << file << "cannot be read to the end and no copy of it can be"
            << "made as" << copy << "- nothing will be written to it";
        return;
    }
    qCWarning(lcSettings).noquote()
        << "settings file" << file << "cannot be read to the end: kept as it was in" << copy
        << "and written again from what could be read";
    // Written once as QSettings reads it, the file is whole again, and a fresh object
    // reports the errors of later writes (a QSettings keeps its first error).
    for (const QString& key : settings_->allKeys()) settings_->setValue(key, settings_->value(key));
    settings_->sync();
    auto again = std::make_unique<QSettings>(file, QSettings::IniFormat);
    again->setAtomicSyncRequired(true);
    settings_ = std::move(again);
}

QString SettingsFile::path() const {
    return settings_->fileName();
}

QSettings& SettingsFile::read() {
    settings_->sync();
    return *settings_;
}

bool SettingsFile::write(const std::function<void(QSettings&)>& change) {
    if (settings_->status() == QSettings::FormatError) {
        qCWarning(lcSettings).noquote()
            << "settings file" << path() << "not written: it cannot be read to the end";
        return false;
    }
    settings_->sync();
    change(*settings_);
    settings_->sync();
    if (settings_->status() != QSettings::NoError) {
        qCWarning(lcSettings).noquote()
            << "settings file" << path() << "could not be written; the old one is unchanged";
        return false;
    }
    return true;
}

SettingsReader::SettingsReader(SettingsFile& file, QString part)
    : settings_(file.read()), part_(std::move(part)) {}

SettingsReader::~SettingsReader() {
    if (passedOver_.isEmpty()) return;
    qCWarning(lcSettings).noquote() << "settings file" << settings_.fileName() << "-" << part_
                                    << "kept at their defaults for" << passedOver_.join(", ");
}

void SettingsReader::passOver(const QString& key, const QString& value) {
    const QString group = settings_.group();
    const QString full = group.isEmpty() ? key : group + u'/' + key;
    passedOver_.append(QStringLiteral("%1 (\"%2\")").arg(full, value));
}

std::optional<QString> SettingsReader::raw(const QString& key) {
    if (!settings_.contains(key)) return std::nullopt;
    // Read from the file a value is a text; one this process wrote keeps its type until the
    // file is read again. "a, b" reads as a list, "@Variant(...)" as whatever it holds.
    const QVariant v = settings_.value(key);
    const int type = v.typeId();
    if (type == QMetaType::QString || type == QMetaType::Int || type == QMetaType::UInt ||
        type == QMetaType::LongLong || type == QMetaType::Bool)
        return v.toString();
    passOver(key, v.toStringList().join(QStringLiteral(", ")));
    return std::nullopt;
}

std::optional<bool> SettingsReader::flag(const QString& key) {
    const std::optional<QString> v = raw(key);
    if (!v) return std::nullopt;
    const QString t = v->trimmed().toLower();
    if (t == u"true" || t == u"1") return true;
    if (t == u"false" || t == u"0") return false;
    passOver(key, *v);
    return std::nullopt;
}

std::optional<int> SettingsReader::count(const QString& key) {
    const std::optional<QString> v = raw(key);
    if (!v) return std::nullopt;
    bool ok = false;
    const qlonglong n = v->trimmed().toLongLong(&ok);
    if (ok && n >= 0 && n <= kMaxCount) return int(n);
    passOver(key, *v);
    return std::nullopt;
}

std::optional<quint16> SettingsReader::port(const QString& key) {
    const std::optional<QString> v = raw(key);
    if (!v) return std::nullopt;
    bool ok = false;
    const uint n = v->trimmed().toUInt(&ok);
    if (ok && n >= 1 && n <= 65535) return quint16(n);
    passOver(key, *v);
    return std::nullopt;
}

std::optional<QString> SettingsReader::text(const QString& key,
                                            const std::function<bool(const QString&)>& usable) {
    std::optional<QString> v = raw(key);
    if (!v) return std::nullopt;
    if (usable(*v)) return v;
    passOver(key, *v);
    return std::nullopt;
}

}  // namespace tq4
