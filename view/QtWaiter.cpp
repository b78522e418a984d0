#include "QtWaiter.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace tq4 {

void QtWaiter::attendi(int ms) {
    QEventLoop ciclo;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &ciclo, &QEventLoop::quit);
    cicli_.push_back(&ciclo);
    timer.start(std::max(ms, 0));
    // Returns at once when the application is already quitting.
    ciclo.exec();
    cicli_.erase(std::find(cicli_.begin(), cicli_.end(), &ciclo));
}

void QtWaiter::interrompi() {
    for (QEventLoop* ciclo : cicli_) ciclo->quit();
}

}  // namespace tq4
