#!/usr/bin/env bash
# Time from exec to the main window being mapped, resident memory `settle` seconds after the
# map and CPU while idle, on a private Xvfb display.
# Usage: bench/ui/measure-startup.sh [path/to/tarvoquinzo4] [runs] [settle, default 3]
# Needs xvfb and x11-utils (xwininfo).
set -euo pipefail
exe=${1:-build/release/ui/tarvoquinzo4}
runs=${2:-10}
settle=${3:-3}

# Xvfb picks a free display and names it (a fixed number may be another user's server on a
# shared machine, which refuses the program).
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
xvfb=$!
# The game writes its window's place to its settings file on closing: a folder of its own.
config=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$number"; rm -rf "$config"' EXIT
for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$number") XDG_CONFIG_HOME=$config
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

mapped() { xwininfo -name "Tarvo Quinzo 4" 2>/dev/null | grep -q "IsViewable"; }

times=()
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$exe" >/dev/null 2>&1 &
  app=$!
  # A program that ends unmapped (the display refused it, on a busy machine) is no figure.
  until mapped || ! kill -0 "$app" 2>/dev/null; do :; done
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app" || true
    echo "run $run: the program ended before its window was mapped" >&2
    continue
  fi
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
  if [ "$run" -eq "$runs" ]; then
    sleep "$settle"
    rss=$(awk '/VmRSS/ {print $2}' /proc/$app/status)
    ticks0=$(awk '{print $14 + $15}' /proc/$app/stat)
    sleep 5
    ticks1=$(awk '{print $14 + $15}' /proc/$app/stat)
    echo "idle RSS $settle s after the map: $((rss / 1024)) MB ($rss kB)"
    echo "CPU ticks used in 5 s of idling: $((ticks1 - ticks0)) (of $(getconf CLK_TCK) a second)"
  fi
  kill -TERM "$app"
  wait "$app" || echo "exit status $?"
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "ms to map over ${#times[@]} runs: $(echo $sorted)"
echo "median: $(printf '%s\n' $sorted | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}') ms"
