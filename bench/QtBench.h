#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <fstream>
#include <string>

// What the benchmarks of widgets and whole programs share: waiting for the event loop to
// bring something about, and the process's resident memory.
namespace tq4::bench {

// Runs the event loop until cond() holds; false when ms pass first.
template <class Cond>
bool waitFor(Cond cond, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// This process's resident memory in MB, from /proc/self/status; 0 where it cannot be read.
inline double rssMb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

}  // namespace tq4::bench
