#pragma once

#include "Grid.h"
#include "RandomSource.h"

namespace tq4 {

// Result of a scan that finds nothing, and of computerMove on a board with no open column.
inline constexpr int kNoMove = -2;

// The pattern scans below, and the levels made of them, are written for the board of the
// window: their windows' anchor ranges, the reset at (1, 8) and the draw below 9 are its
// cells. On a board of any other size every function here refuses with kUnsupportedBoard,
// without reading a cell.
inline constexpr BoardSize kScanBoard{10, 10};
inline constexpr int kUnsupportedBoard = -3;

// The computer's column for colour `colore` (kYellow or kRed, asserted) on this board: the
// first of the pattern scans that finds a supported target (own four, the other's four,
// own open three, the other's open three, own three, own two), else a draw below 9 from
// `random`, the only draw it makes. A drawn column that is full is replaced by the next open
// column to its right, wrapping round; with no open column at all the result is
// kNoMove. Requires every column to be an unbroken stack from row 9 up, as drops
// leave it (asserted on the scans' answer); then the column returned is always open. Reads
// the board only and allocates nothing.
int computerMove(const Grid& grid, Byte colore, RandomSource& random);

// The four scans, for colour `colore` (kYellow or kRed, asserted). Each returns the column
// of the target of its last match in anchor order (columns 0..9, each top to bottom), or
// kNoMove. A target is an empty cell with a token or row 9 below it, so in play the
// column returned is open. findFour, findThree and findTwo ignore matches at anchors
// before (1, 8), as the computer always has.
int findFour(const Grid& grid, Byte colore);
int findOpenThree(const Grid& grid, Byte colore);
int findThree(const Grid& grid, Byte colore);
int findTwo(const Grid& grid, Byte colore);

}  // namespace tq4
