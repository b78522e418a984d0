#pragma once

#include <array>

namespace tq4 {

// The opponent's moves as they reach this side twice: in private, and as their copy on the
// game channel for the spectators. Each move he made is one place in the match's sequence;
// both of its deliveries name the same place, so the second one that arrives is dropped,
// whatever came between them (his chat on the channel, this side's own move).
//
// The wire carries only the column, so the place is found from the moves applied: each path
// keeps its sender's order (one client, one route through the servers), so a delivery on a
// path is the other half of the latest applied move that is still due on that path with the
// same column. A later move matched on a path settles the earlier ones still due there:
// their deliveries were lost. Only the opponent's last kKept moves are remembered; an older
// delivery could not still be on its way.
class MoveDeliveries {
public:
    enum class Path { Private, Channel };
    static constexpr int kKept = 2;

    // True when column, arriving on path, is the second delivery of a move already applied
    // (it is noted as delivered, and is to be dropped); false for a move not seen yet.
    bool isRepeat(Path path, int column);
    // The opponent's move into column was applied as place `place` of the match (1 for the
    // first move), from its delivery on path; the other path's is now due.
    void applied(int place, int column, Path path);
    // A new match: nothing is due.
    void clear() { kept_ = {}; }

private:
    struct Move {
        int place = 0;  // 0: no move
        int column = -1;
        bool dueInPrivate = false;
        bool dueOnChannel = false;
        bool& due(Path path) { return path == Path::Private ? dueInPrivate : dueOnChannel; }
    };
    // The newest last.
    std::array<Move, kKept> kept_{};
};

}  // namespace tq4
