#!/usr/bin/env bash
# Difficile against a perfect opponent on 7 x 6, from the empty board:
#   bench/ia/perfect-game.sh [ENGINE] [FIRST] [TIES] [TIME_MS]
# ENGINE defaults to build/release/ia/tq4-engine. FIRST is difficile (default) or perfect:
# who moves first. The perfect opponent plays a column of the best exact score, from the
# engine's exact solver (--analyze); TIES says which one when several have it: centre (the
# one nearest the centre, the default), left, right, or a number that seeds a random pick.
# Difficile plays with TIME_MS a move (default its own 200), one process for the whole
# game, from the book beside ENGINE when there is one (ENGINE_OPTIONS, for example
# --no-book, go to it). Prints every move with the exact scores of the columns before it,
# and the result; exits 0 when Difficile wins. Run it under `taskset -c 0,1` for 2 cores. Solving the
# first positions takes minutes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
engine="${1:-$root/build/release/ia/tq4-engine}"
first="${2:-difficile}"
ties="${3:-centre}"
ms="${4:-200}"
[ -x "$engine" ] || { echo "no engine at $engine: build the release preset first" >&2; exit 2; }
[ "$first" = difficile ] || [ "$first" = perfect ] || { echo "FIRST: difficile or perfect" >&2; exit 2; }

# shellcheck disable=SC2086 # ENGINE_OPTIONS is a list of words
coproc DIFFICILE { "$engine" --board 7x6 --level difficile --time-ms "$ms" ${ENGINE_OPTIONS:-}; }
seq=""
random=0
case "$ties" in centre|left|right) ;; *) random=1; RANDOM=$ties ;; esac
status=1
for ((move = 0; move < 42; move++)); do
  # The exact score of every column for the side to move ("." for a full one); the empty
  # board is no line for --analyze, so its columns are the seven positions of one move.
  if [ -z "$seq" ]; then
    read -r -a scores < <(printf '%s\n' 1 2 3 4 5 6 7 | "$engine" --board 7x6 \
      | awk '{ printf "%d ", -$2 } END { print "" }')
  else
    read -r -a scores < <(printf '%s\n' "$seq" | "$engine" --board 7x6 --analyze | cut -d' ' -f2-)
  fi
  best=-99
  for s in "${scores[@]}"; do [ "$s" != . ] && [ "$s" -gt "$best" ] && best=$s; done
  difficile_to_move=0
  { [ $((move % 2)) -eq 0 ] && [ "$first" = difficile ]; } && difficile_to_move=1
  { [ $((move % 2)) -eq 1 ] && [ "$first" = perfect ]; } && difficile_to_move=1
  if [ $difficile_to_move -eq 1 ]; then
    printf '%s\n' "$seq" >&"${DIFFICILE[1]}"
    read -r line <&"${DIFFICILE[0]}"
    column=${line##* }
    who=difficile
  else
    candidates=()
    for c in 1 2 3 4 5 6 7; do [ "${scores[c - 1]}" = "$best" ] && candidates+=("$c"); done
    case "$ties" in
      left) column=${candidates[0]} ;;
      right) column=${candidates[${#candidates[@]} - 1]} ;;
      centre) column=${candidates[0]}
        for c in "${candidates[@]}"; do
          [ $(( (c - 4) * (c - 4) )) -lt $(( (column - 4) * (column - 4) )) ] && column=$c
        done ;;
      *) column=${candidates[RANDOM % ${#candidates[@]}]} ;;
    esac
    who=perfect
  fi
  got=${scores[column - 1]}
  printf '%2d %-9s plays %s (score %3s, best %3s; columns: %s)\n' "$move" "$who" "$column" \
    "$got" "$best" "${scores[*]}"
  seq="$seq$column"
  if [ "$got" -eq $(( (43 - move) / 2 )) ]; then
    echo "$who wins with $seq"
    [ "$who" = difficile ] && status=0
    break
  fi
  if [ $difficile_to_move -eq 1 ] && [ "$got" -lt "$best" ]; then
    echo "  difficile missed the best score here"
  fi
done
[ ${#seq} -eq 42 ] && echo "draw: $seq"
exec {DIFFICILE[1]}>&-
wait
exit $status
