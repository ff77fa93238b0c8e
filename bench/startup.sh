#!/usr/bin/env bash
# Start-up time (exec to the main window mapped) and private dirty memory once it shows, for
# vornix and for the floor program, over several runs under Xvfb. Prints medians and ratios.
# Usage: bench/startup.sh <build dir> [runs]
set -euo pipefail
build=${1:?build dir}
runs=${2:-9}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb :97 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:97
sleep 0.5
cp "$(dirname "$0")/../data/Level1.dat" "$work/" 2>/dev/null || true

measure() { # program title -> "ms kib"
  local prog=$1 title=$2 t0 t1 pid kib
  t0=$(date +%s%N)
  (cd "$work" && exec "$prog") >/dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name "^${title}\$" >/dev/null
  t1=$(date +%s%N)
  sleep 0.3
  kib=$(awk '/^Private_Dirty/ {print $2}' "/proc/$pid/smaps_rollup")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (t1 - t0) / 1000000 )) $kib"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for name in vornix floor; do
  : >"$work/$name.txt"
done
for _ in $(seq "$runs"); do
  measure "$build/src/vornix" Vornix >>"$work/vornix.txt"
  measure "$build/bench/startup_floor" Floor >>"$work/floor.txt"
done
vt=$(cut -d' ' -f1 "$work/vornix.txt" | median); vm=$(cut -d' ' -f2 "$work/vornix.txt" | median)
ft=$(cut -d' ' -f1 "$work/floor.txt" | median); fm=$(cut -d' ' -f2 "$work/floor.txt" | median)
echo "start-up to mapped window (median of $runs): vornix ${vt} ms, floor ${ft} ms, ratio $(awk -v a="$vt" -v b="$ft" 'BEGIN {printf "%.2f", a / b}')"
echo "private dirty memory (median): vornix ${vm} KiB, floor ${fm} KiB, difference $(( (vm - fm) / 1024 )) MiB"
