// Writes a settings file for SettingsFile_test, which kills it in the middle of the write:
//   settings_writer settings|in-place PATH BYTES
// "settings" writes BYTES of filler through SettingsFile; "in-place" truncates the file and
// writes them into it directly, as a writer without a temporary file would. Status 0 when
// the write was done.

#include <QCoreApplication>
#include <QFile>

#include "SettingsFile.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const QString filler(QString::fromLocal8Bit(argv[3]).toInt(), u'x');
    if (mode == u"settings") {
        tq4::SettingsFile file(path);
        return file.write([&](QSettings& s) { s.setValue(QStringLiteral("filler"), filler); }) ? 0
                                                                                               : 1;
    }
    if (mode == u"in-place") {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
        return file.write("[General]\nfiller=" + filler.toLatin1() + "\n") > 0 && file.flush() ? 0
                                                                                               : 1;
    }
    return 2;
}
