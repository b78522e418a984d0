#!/usr/bin/env bash
# Builds the tq4-engine of an earlier commit, the baseline opponent of tq4-arena --engine-b:
#   bench/arena/build-baseline.sh [COMMIT] [OUT]
# COMMIT defaults to 6450bf7, the engine before the solver and Difficile of issue 18; OUT to
# build/baseline/tq4-engine-COMMIT. The commit is checked out with `git worktree add` into a
# scratch folder, built in release mode (the tool only), copied to OUT, and the scratch
# folder removed again. Prints OUT.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
commit="${1:-6450bf7}"
out="${2:-$root/build/baseline/tq4-engine-$commit}"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tq4-baseline.XXXXXX")"
cleanup() {
  git -C "$root" worktree remove --force "$scratch/src" >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
git -C "$root" worktree add --detach "$scratch/src" "$commit" >/dev/null
cmake -S "$scratch/src" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release -DTQ4_BUILD_TESTS=OFF \
  -DTQ4_BUILD_BENCH=OFF >/dev/null
cmake --build "$scratch/build" --target tq4-engine -j "${JOBS:-8}" >/dev/null
mkdir -p "$(dirname "$out")"
cp "$scratch/build/ia/tq4-engine" "$out"
echo "$out"
