#!/usr/bin/env bash
# How often Difficile keeps the exact value of a 7 x 6 position (a win stays a win, a draw a
# draw; in a lost position every move does), on positions after random openings:
#   bench/ia/exact-share.sh [ENGINE] [POSITIONS] [SEED] [TIME_MS] [SHORTEST] [LONGEST]
# ENGINE defaults to build/release/ia/tq4-engine, POSITIONS to 200, SEED to 1, TIME_MS to
# Difficile's own 200. The openings are SHORTEST to LONGEST random moves (default 4 to 8, as
# many of each length) that leave the game open. Difficile plays from the book beside
# ENGINE when there is one; ENGINE_OPTIONS (for example --no-book) go to it. Difficile
# answers all of them in one process; the exact solver of the same binary (--analyze
# --weak) scores every column. Prints the share of kept values, over
# all positions and over those that are not lost, and the positions it missed with its
# column and the columns that keep the value. Run it under `taskset -c 0,1` for 2 cores.
# The exact scores take a few seconds a position; with EXACT_VALUES=FILE they are read from
# FILE when it exists (made by an earlier run with the same positions) and written
# to it otherwise.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
engine="${1:-$root/build/release/ia/tq4-engine}"
count="${2:-200}"
seed="${3:-1}"
ms="${4:-200}"
shortest="${5:-4}"
longest="${6:-8}"
[ -x "$engine" ] || { echo "no engine at $engine: build the release preset first" >&2; exit 2; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Random openings: moves into random open columns, kept only if nobody has four.
awk -v n="$count" -v seed="$seed" -v lo="$shortest" -v hi="$longest" '
function four(c,   x, y, d, k, dx, dy, xx, yy, ok) {
  for (x = 0; x < 7; x++) for (y = 0; y < 6; y++) for (d = 0; d < 4; d++) {
    dx = (d == 0 || d == 2 || d == 3) ? 1 : 0; dy = d == 0 ? 0 : d == 1 ? 1 : d == 2 ? 1 : -1
    ok = 1
    for (k = 0; k < 4 && ok; k++) { xx = x + k * dx; yy = y + k * dy
      if (xx < 0 || xx > 6 || yy < 0 || yy > 5 || g[xx, yy] != c) ok = 0 }
    if (ok) return 1
  }
  return 0
}
BEGIN {
  srand(seed)
  made = 0
  while (made < n) {
    len = lo + made % (hi - lo + 1)
    split("", g); for (x = 0; x < 7; x++) h[x] = 0
    s = ""; over = 0
    for (i = 0; i < len && !over; i++) {
      do { x = int(rand() * 7) } while (h[x] >= 6)
      c = i % 2 + 1; g[x, h[x]] = c; h[x]++; s = s (x + 1)
      if (four(c)) over = 1
    }
    if (!over && !(s in seen)) { seen[s] = 1; print s; made++ }
  }
}' >"$tmp/positions"

# shellcheck disable=SC2086 # ENGINE_OPTIONS is a list of words
"$engine" --board 7x6 --level difficile --time-ms "$ms" ${ENGINE_OPTIONS:-} <"$tmp/positions" \
  >"$tmp/moves"
values="${EXACT_VALUES:-$tmp/values}"
if [ ! -s "$values" ] || [ "$(cut -d' ' -f1 "$values")" != "$(cat "$tmp/positions")" ]; then
  "$engine" --board 7x6 --analyze --weak <"$tmp/positions" >"$values"
fi

paste -d' ' "$tmp/moves" "$values" | awk '
{
  # $1 sequence, $2 the column played (1..7), $3 the sequence again, $4.. $10 the columns
  best = -2; for (c = 1; c <= 7; c++) { v = $(3 + c); if (v != "." && v + 0 > best) best = v + 0 }
  played = $(3 + $2)
  n++
  if (best < 0) lost++
  if (played != "." && played + 0 == best) kept++
  else {
    keep = ""; for (c = 1; c <= 7; c++) if ($(3 + c) != "." && $(3 + c) + 0 == best) keep = keep c
    missed = missed sprintf("  %s: played %s, value %d kept by %s\n", $1, $2, best, keep)
  }
}
END {
  printf "%d positions (%d lost for the side to move): kept the exact value in %d (%.1f %%), %.1f %% of the %d not lost\n",
    n, lost, kept, 100 * kept / n, 100 * (kept - lost) / (n - lost), n - lost
  printf "%s", missed
}'
