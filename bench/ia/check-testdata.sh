#!/usr/bin/env bash
# Runs tq4-engine over each 7 x 6 benchmark set, strong and weak, one process per set;
# checks every score and prints the mean time per position.
#   bench/ia/check-testdata.sh [ENGINE] [DATA_DIR]
# ENGINE defaults to build/release/ia/tq4-engine, DATA_DIR to ../shared/connect4-testdata
# beside the checkout. Exits 1 if any score is wrong.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
engine="${1:-$root/build/release/ia/tq4-engine}"
data="${2:-$root/../shared/connect4-testdata}"
[ -x "$engine" ] || { echo "no engine at $engine: build the release preset first" >&2; exit 2; }
[ -d "$data" ] || { echo "no benchmark sets in $data" >&2; exit 2; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
status=0
printf '%-12s %-6s %9s %8s %14s\n' set mode positions wrong "mean ms/pos"
for set in "$data"/Test_*; do
  name="$(basename "$set")"
  cut -d' ' -f1 "$set" >"$tmp/in"
  for mode in strong weak; do
    if [ "$mode" = strong ]; then
      cut -d' ' -f2 "$set" >"$tmp/expected"
      flags=()
    else
      awk '{ print ($2 > 0) - ($2 < 0) }' "$set" >"$tmp/expected"
      flags=(--weak)
    fi
    start=$(date +%s%N)
    "$engine" --board 7x6 "${flags[@]}" <"$tmp/in" >"$tmp/out" || true
    end=$(date +%s%N)
    n=$(wc -l <"$tmp/in")
    wrong=$(paste -d' ' <(cut -d' ' -f2 "$tmp/out") "$tmp/expected" | awk '$1 != $2' | wc -l)
    [ "$(wc -l <"$tmp/out")" -eq "$n" ] || wrong=$n
    [ "$wrong" -eq 0 ] || status=1
    awk -v s="$name" -v m="$mode" -v n="$n" -v w="$wrong" -v t=$((end - start)) \
      'BEGIN { printf "%-12s %-6s %9d %8d %14.3f\n", s, m, n, w, t / 1e6 / n }'
  done
done
exit $status
