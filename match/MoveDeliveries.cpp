#include "MoveDeliveries.h"

#include <algorithm>

namespace tq4 {

bool MoveDeliveries::isRepeat(Path path, int column) {
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
        if (it->place == 0 || !it->due(path) || it->column != column) continue;
        // This one, and every older one still due on the same path, which never came.
        for (auto older = it; older != kept_.rend(); ++older) older->due(path) = false;
        return true;
    }
    return false;
}

void MoveDeliveries::applied(int place, int column, Path path) {
    std::shift_left(kept_.begin(), kept_.end(), 1);
    Move& move = kept_.back();
    move = Move{place, column, path == Path::Channel, path == Path::Private};
    // The moves before it were delivered on this path already, or lost on it.
    for (auto it = kept_.begin(); it + 1 != kept_.end(); ++it) it->due(path) = false;
}

}  // namespace tq4
