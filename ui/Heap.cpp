/*
 * Sets glibc's malloc thresholds and trims its free memory, folding trim requests made while one
 * is pending into a single timer.
 */
#include "Heap.h"

#include <QTimer>
#include <cstdlib>  // defines __GLIBC__ with the C library's version

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tq4::heap {

void mapLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

void giveBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void giveBackSoon(int delayMs) {
    static bool due = false;
    if (due) return;
    due = true;
    QTimer::singleShot(delayMs, [] {
        // Cleared first, so a later request starts a new timer.
        due = false;
        giveBack();
    });
}

}  // namespace tq4::heap
