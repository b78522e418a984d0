/*
 * Installs itself as Qt's process-wide message handler and collects matching texts in a list that
 * messages() copies out under a mutex. Qt takes a plain function as handler, so the static
 * handle() reaches the live object through current(). Constructor and destructor set and undo
 * both, which bounds the recording to the object's lifetime.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tq4::test {

// Records the messages logged under one category (warnings and above, unless told
// otherwise) while it lives, from any thread; the others go on to the previous handler.
// One at a time.
class LogRecorder {
public:
    explicit LogRecorder(const char* category, QtMsgType lowest = QtWarningMsg)
        : category_(category), lowest_(lowest) {
        // Set before the handler goes in, so the first message handled already finds the recorder.
        current() = this;
        previous_ = qInstallMessageHandler(&LogRecorder::handle);
    }
    ~LogRecorder() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    QStringList messages() const {
        QMutexLocker lock(&mutex_);
        return messages_;
    }

private:
    static LogRecorder*& current() {
        static LogRecorder* r = nullptr;
        return r;
    }
    // Qt's enum values don't follow severity: QtInfoMsg is 4 and QtWarningMsg 1, so compared
    // directly an info message would pass a warning threshold.
    static int rank(QtMsgType t) {
        switch (t) {
            case QtDebugMsg:
                return 0;
            case QtInfoMsg:
                return 1;
            case QtWarningMsg:
                return 2;
            case QtCriticalMsg:
                return 3;
            case QtFatalMsg:
                return 4;
        }
        return 4;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        LogRecorder* r = current();
        if (r != nullptr && context.category != nullptr &&
            qstrcmp(context.category, r->category_) == 0) {
            if (rank(type) >= rank(r->lowest_)) {
                QMutexLocker lock(&r->mutex_);
                r->messages_.append(text);
            }
            // Messages of this category ranked below lowest_ end here too, neither recorded nor
            // forwarded.
            return;
        }
        if (r != nullptr && r->previous_ != nullptr) r->previous_(type, context, text);
    }

    // Only the pointer is kept, so the caller's string must outlive the recorder.
    const char* category_;
    QtMsgType lowest_;
    QtMessageHandler previous_ = nullptr;
    mutable QMutex mutex_;
    QStringList messages_;
};

}  // namespace tq4::test
