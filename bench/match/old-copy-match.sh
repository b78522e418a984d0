#!/usr/bin/env bash
# Plays whole IRC matches between an older copy of the game and this one, as players would:
#   bench/match/old-copy-match.sh [OLD_COMMIT]
# OLD_COMMIT defaults to 7775cb6, the match protocol before the opponent was known by his
# user@host and his moves by their place in the match. Its game is checked out with
# `git worktree add` into a scratch folder, built in release mode (the game only, no tests or
# benchmarks) into build/baseline/tarvoquinzo4-OLD_COMMIT (kept for the next run; REBUILD=1
# builds it again), and the scratch folder removed again. This tree's game is
# build/release/ui/tarvoquinzo4, else build/dev/ui/tarvoquinzo4; the release one is built when
# neither exists. NEW=PATH names another executable for this side.
#
# Then old_copy_match.py, inside a private D-Bus session of its own (dbus-run-session), starts
# ngircd on 127.0.0.1 on a free port in plain text, an X server (Xvfb) with the accessibility
# bus, and plays, both ways round (the old copy challenging the new one, then the new one the
# old one), a match through the windows over AT-SPI and xdotool clicks: see the head of
# old_copy_match.py for what it does and checks. It prints one verdict line per direction and
# ends non-zero when any direction fails. Every process it starts is stopped at the end; the
# whole run is bounded by TIMEOUT seconds (default 600) on top of the builds.
#
# Needs: git, cmake, the build dependencies, ngircd, Xvfb, xdotool, at-spi2-core, dbus and
# Debian's python3 with python3-pyatspi (scripts/install-deps installs them all).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
commit="${1:-7775cb6}"
old="$root/build/baseline/tarvoquinzo4-$commit"

if [[ ! -x "$old" || "${REBUILD:-0}" == 1 ]]; then
  scratch="$(mktemp -d "${TMPDIR:-/tmp}/tq4-old-copy.XXXXXX")"
  cleanup() {
    git -C "$root" worktree remove --force "$scratch/src" >/dev/null 2>&1 || true
    rm -rf "$scratch"
  }
  trap cleanup EXIT
  echo "building the game of $commit in $scratch" >&2
  git -C "$root" worktree add --detach "$scratch/src" "$commit" >/dev/null
  cmake -S "$scratch/src" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release -DTQ4_BUILD_TESTS=OFF \
    -DTQ4_BUILD_BENCH=OFF >/dev/null
  cmake --build "$scratch/build" --target tarvoquinzo4 -j "${JOBS:-8}" >/dev/null
  mkdir -p "$(dirname "$old")"
  cp "$scratch/build/ui/tarvoquinzo4" "$old"
  cleanup
  trap - EXIT
fi

new="${NEW:-}"
if [[ -z "$new" ]]; then
  for preset in release dev; do
    if [[ -x "$root/build/$preset/ui/tarvoquinzo4" ]]; then
      new="$root/build/$preset/ui/tarvoquinzo4"
      break
    fi
  done
fi
if [[ -z "$new" ]]; then
  echo "building this tree's game (release preset)" >&2
  (cd "$root" && cmake --preset release >/dev/null &&
    cmake --build --preset release --target tarvoquinzo4 >/dev/null)
  new="$root/build/release/ui/tarvoquinzo4"
fi

echo "old copy: $old ($(git -C "$root" rev-parse --short "$commit"))"
changes="$(git -C "$root" diff --quiet HEAD || echo ', with uncommitted changes')"
echo "new copy: $new ($(git -C "$root" rev-parse --short HEAD)$changes)"
exec timeout --kill-after=20 "${TIMEOUT:-600}" \
  dbus-run-session -- /usr/bin/python3 "$root/bench/match/old_copy_match.py" "$old" "$new"
