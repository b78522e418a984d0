#pragma once

#include "casuale.h"
#include "griglia.h"

namespace tq4 {

// Result of a scan that finds nothing, and of mossa_computer on a board with no open column.
inline constexpr int nessuna_mossa = -2;

// The computer's column for colour `colore` (giallo or rosso) on this board: the first of
// the pattern scans that finds a supported target, else a draw below 9 from `caso`. A drawn
// column that is full is replaced by the next open column to its right, wrapping round;
// with no open column at all the result is nessuna_mossa. Reads the board only.
int mossa_computer(const Griglia& griglia, Byte colore, RandomSource& caso);

// The four scans. Each returns the target column of its last match, or nessuna_mossa.
int cerca_quattro(const Griglia& griglia, Byte colore);
int cerca_tre_aperto(const Griglia& griglia, Byte colore);
int cerca_tre(const Griglia& griglia, Byte colore);
int cerca_due(const Griglia& griglia, Byte colore);

}  // namespace tq4
