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
# machine a run's medians drift by a few hundredths, and the quartiles show how far. The ratio of
# the medians comes with a 95 % interval from resampling the pairs: a figure is under the floor
# only if the whole interval is.
python3 - "$work/vornix" "$work/floor" <<'PY'
import random, statistics, sys

def load(path):  # a label's runs, keyed by their pair
    try:
        lines = open(path).read().splitlines()
    except OSError:
        return {}
    runs = (dict(f.split("=", 1) for f in line.split() if "=" in f) for line in lines)
    return {run["pair"]: run for run in runs if "pair" in run}

def number(run, key):  # None for a figure the run could not measure ("-")
    try:
        return float(run.get(key, "-"))
    except ValueError:
        return None

def median(runs, key):
    values = [v for run in runs.values() if (v := number(run, key)) is not None]
    return statistics.median(values) if values else None

def ratio_of_medians(both, draws=2000):  # the pairs' ratio of medians, with a bootstrap 95 % interval
    ratio = lambda sample: statistics.median(a for a, _ in sample) / statistics.median(b for _, b in sample)
    draw = random.Random(1)  # the same interval for the same runs
    spread = sorted(ratio(draw.choices(both, k=len(both))) for _ in range(draws))
    tail = draws // 40  # 2.5 % at each end
    return spread[tail], ratio(both), spread[-1 - tail]

game, floor = load(sys.argv[1]), load(sys.argv[2])
pairs = game.keys() & floor.keys()
print(f"{len(game)} vornix and {len(floor)} floor runs, in {len(pairs)} pairs:")
print(f"{'figure':34} {'vornix':>8} {'floor':>8} {'ratio in pairs: median (quartiles)':>38}")
show = lambda v: "-" if v is None else f"{v:.1f}"
for key, name in (("map_ms", "exec -> main window mapped (ms)"), ("paint_ms", "exec -> first drawing (ms)"),
                  ("cpu_ms", "CPU until mapped (ms)")):
    both = [(a, b) for p in pairs if (a := number(game[p], key)) and (b := number(floor[p], key))]
    ratios = [a / b for a, b in both]
    spread = "-"
    if ratios:
        q = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else ratios * 3
        spread = f"{q[1]:.2f} x ({q[0]:.2f}-{q[2]:.2f})"
    print(f"{name:34} {show(median(game, key)):>8} {show(median(floor, key)):>8} {spread:>38}")
    if len(both) >= 9:
        low, mid, high = ratio_of_medians(both)
        print(f"{'':34} {'ratio of the medians':>17} {mid:.3f} x, 95 % interval {low:.3f}-{high:.3f}")
a, b = median(game, "pd_kb"), median(floor, "pd_kb")
if a is not None and b is not None:
    print(f"{'private dirty once shown (MiB)':34} {a / 1024:8.1f} {b / 1024:8.1f} {(a - b) / 1024:+37.1f} MiB")
PY
