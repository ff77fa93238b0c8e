#!/usr/bin/env bash
# Start-up of vornix against the floor program (a bare Qt Widgets window of the same shape),
# measured with X events on a private Xvfb: exec to the main window mapped, exec to its first
# drawing, CPU time until the map, and private dirty memory a second after the map. Each pair of
# runs has one of each, the game first in one pair and the floor first in the next, so both see
# the same load and neither always runs after the other; the ratios within pairs are what count.
# Usage: bench/startup.sh <build dir> [runs, default 11] [game binary, default <build>/src/vornix]
set -euo pipefail
build=$(cd "${1:?usage: bench/startup.sh <build dir> [runs] [game binary]}" && pwd)
runs=${2:-11}
game=${3:-$build/src/vornix}
here=$(cd "$(dirname "$0")" && pwd)
watch=$build/bench/xwatch
floor=$build/bench/startup_floor
for f in "$watch" "$floor" "$game"; do
  [ -x "$f" ] || { echo "missing $f (build the targets vornix startup_floor xwatch; xwatch needs libxdamage-dev)" >&2; exit 2; }
done
for t in Xvfb xdpyinfo python3; do command -v $t >/dev/null || { echo "missing $t" >&2; exit 2; }; done

# A private X server and a seeded game folder.
source "$here/xvfb.sh"

run() { # label title program pair -> appends one key=value line to $work/label
  local out
  if out=$(cd "$work/game" && "$watch" -T 20 -s 1 -r "^$2\$" -- "$3" 2>>"$work/errors"); then
    echo "pair=$4 $out" >>"$work/$1"
  else
    echo "a run of $1 failed: $(tail -n1 "$work/errors")" >&2
  fi
}

sync # freshly built binaries: their pages would count as dirty until written back
echo "# $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
run vornix Vornix "$game" 0 >/dev/null; rm -f "$work/vornix" # warm-up: caches, fonts
run floor Floor "$floor" 0 >/dev/null; rm -f "$work/floor"
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    run vornix Vornix "$game" "$i"
    run floor Floor "$floor" "$i"
  else
    run floor Floor "$floor" "$i"
    run vornix Vornix "$game" "$i"
  fi
done
echo "# load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# Medians of each figure, and of the ratio within each pair with its quartiles: on a shared
# machine a run's medians drift by a few hundredths, and the quartiles show how far.
python3 - "$work/vornix" "$work/floor" <<'PY'
import statistics, sys

def load(path):
    try:
        lines = open(path).read().split("\n")
    except OSError:
        return {}
    runs = {}
    for line in lines:
        kv = dict(f.split("=", 1) for f in line.split() if "=" in f)
        if "pair" in kv:
            runs[kv["pair"]] = kv
    return runs

def number(run, key):
    try:
        return float(run.get(key, "-"))
    except ValueError:
        return None

def median(values):
    return statistics.median(values) if values else None

game, floor = load(sys.argv[1]), load(sys.argv[2])
print(f"{len(game)} vornix and {len(floor)} floor runs, in {len(game.keys() & floor.keys())} pairs:")
print(f"{'figure':34} {'vornix':>8} {'floor':>8} {'ratio in pairs: median (quartiles)':>38}")
for key, name in (("map_ms", "exec -> main window mapped (ms)"), ("paint_ms", "exec -> first drawing (ms)"),
                  ("cpu_ms", "CPU until mapped (ms)")):
    a = median([v for r in game.values() if (v := number(r, key)) is not None])
    b = median([v for r in floor.values() if (v := number(r, key)) is not None])
    ratios = sorted(number(game[p], key) / number(floor[p], key) for p in game.keys() & floor.keys()
                    if number(game[p], key) and number(floor[p], key))
    spread = "-"
    if ratios:
        q = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else [ratios[0]] * 3
        spread = f"{q[1]:.2f} x ({q[0]:.2f}-{q[2]:.2f})"
    show = lambda v: "-" if v is None else f"{v:.1f}"
    print(f"{name:34} {show(a):>8} {show(b):>8} {spread:>38}")
a = median([v for r in game.values() if (v := number(r, "pd_kb")) is not None])
b = median([v for r in floor.values() if (v := number(r, "pd_kb")) is not None])
if a is not None and b is not None:
    print(f"{'private dirty once shown (MiB)':34} {a / 1024:8.1f} {b / 1024:8.1f} {(a - b) / 1024:+37.1f} MiB")
PY
