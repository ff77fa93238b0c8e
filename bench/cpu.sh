#!/usr/bin/env bash
# What vornix costs the processor when nobody plays, on a private Xvfb:
#  - the start-up intro, from its window's map to its close: CPU share of one core, the
#    drawings made into it and their mean interval (the sound's pause left out), via bench/xwatch;
#  - a game waiting for the player with its clock running (Level 1 started with F1, the level
#    message dismissed): CPU share of one core over a quiet spell, from /proc/PID/stat.
# Usage: bench/cpu.sh <build dir> [intro runs, default 3] [quiet seconds, default 30] [game binary]
set -euo pipefail
build=$(cd "${1:?usage: bench/cpu.sh <build dir> [intro runs] [quiet seconds] [game binary]}" && pwd)
runs=${2:-3}
quiet=${3:-30}
game=${4:-$build/src/vornix}
here=$(cd "$(dirname "$0")" && pwd)
watch=$build/bench/xwatch
for f in "$watch" "$game"; do
  [ -x "$f" ] || { echo "missing $f (build the targets vornix xwatch; xwatch needs libxdamage-dev)" >&2; exit 2; }
done
for t in Xvfb xdpyinfo xdotool; do command -v $t >/dev/null || { echo "missing $t" >&2; exit 2; }; done

# A private X server and a seeded game folder.
source "$here/xvfb.sh"

sync # freshly built binaries: their pages would count as dirty until written back
echo "# $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "intro (490 steps of 16 ms and the sound):"
for i in $(seq "$runs"); do
  line=$(cd "$work/game" && "$watch" -T 60 -s 1 -r '^Vornix$' -i '^(About|A Propos)$' -- "$game" 2>>"$work/errors") ||
    { echo "  run $i failed: $(tail -n1 "$work/errors")"; continue; }
  echo "$line" | awk -v run="$i" '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
    printf "  run %d: %.1f %% of one core (%s ms CPU over %s ms), %s drawings, one every %s ms\n", run,
      100 * v["intro_cpu_ms"] / v["intro_ms"], v["intro_cpu_ms"], v["intro_ms"], v["intro_frames"], v["intro_pace_ms"] }'
done

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
(cd "$work/game" && exec "$game" >/dev/null 2>>"$work/errors") &
pid=$!
for _ in $(seq 300); do [ -n "$(window '^Vornix$')" ] && [ -z "$(window '^About$')" ] && break; sleep 0.1; done
main=$(window '^Vornix$' | head -n1)
[ -n "$main" ] || { echo "no main window" >&2; exit 1; }
xdotool windowfocus --sync "$main"
xdotool key F1
box=""
for _ in $(seq 50); do box=$(window '^Vornix$' | grep -vx "$main" | head -n1); [ -n "$box" ] && break; sleep 0.1; done
[ -n "$box" ] || { echo "F1 did not start a level" >&2; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 50); do [ -z "$(window '^Vornix$' | grep -vx "$main")" ] && break; sleep 0.1; done
sleep 2
hz=$(getconf CLK_TCK)
t0=$(date +%s%N) c0=$(ticks $pid)
sleep "$quiet"
t1=$(date +%s%N) c1=$(ticks $pid)
awk -v c=$((c1 - c0)) -v hz="$hz" -v ns=$((t1 - t0)) 'BEGIN {
  printf "waiting game, clock running: %.2f %% of one core (%d ms CPU over %.1f s)\n", 100 * c / hz / (ns / 1e9), 1000 * c / hz, ns / 1e9 }'
