#!/usr/bin/env bash
# The separations between the levels on every board the window offers: Medio against
# Facile and Difficile against Medio, GAMES games each (default 100) from fair 4-move
# openings, each opening played with both colours, THREADS games at a time (default 2):
#   bench/arena/levels-by-size.sh [GAMES] [THREADS]
# Prints one line a match: the board, the match, and the stronger side's points.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
arena="$root/build/release/bench/arena/tq4-arena"
[ -x "$arena" ] || { echo "no arena at $arena: build the release preset first" >&2; exit 2; }
games="${1:-100}"
threads="${2:-2}"
for board in 10x10 7x6 8x7 9x7; do
  for match in "medio facile" "difficile medio"; do
    # shellcheck disable=SC2086 # the two sides are two words
    result=$("$arena" --games "$games" --threads "$threads" --board "$board" $match)
    stronger=${match%% *}
    points=$(printf '%s\n' "$result" | awk -v s="$stronger" '$1 == s { for (i = 1; i <= NF; i++) if ($i ~ /%$/) { print $i; exit } }')
    printf '%-6s %-16s %s\n' "$board" "${match/ / - }" "${points:-?}"
    printf '%s\n' "$result" | sed 's/^/    /'
  done
done
