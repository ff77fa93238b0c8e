#!/usr/bin/env bash
# Start-up of vornix against the floor program (a bare Qt Widgets window of the same shape),
# measured with X events on a private Xvfb: exec to the main window mapped, exec to its first
# drawing, CPU time until the map, and private dirty memory a second after the map. The runs
# alternate game and floor, so both see the same load on the machine; the ratios are what count.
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
for t in Xvfb xdpyinfo; do command -v $t >/dev/null || { echo "missing $t" >&2; exit 2; }; done

# A private X server and a seeded game folder.
source "$here/xvfb.sh"

run() { # label title program -> appends one key=value line to $work/label
  local out
  if out=$(cd "$work/game" && "$watch" -T 20 -s 1 -r "^$2\$" -- "$3" 2>>"$work/errors"); then
    echo "$out" >>"$work/$1"
  else
    echo "a run of $1 failed: $(tail -n1 "$work/errors")" >&2
  fi
}

sync # freshly built binaries: their pages would count as dirty until written back
echo "# $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
run vornix Vornix "$game" >/dev/null; rm -f "$work/vornix" # warm-up: caches, fonts
run floor Floor "$floor" >/dev/null; rm -f "$work/floor"
for _ in $(seq "$runs"); do
  run vornix Vornix "$game"
  run floor Floor "$floor"
done
echo "# load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# median of one key over a label's runs
median() {
  awk -v k="$2" '{ for (i = 1; i <= NF; i++) if (index($i, k "=") == 1) { v = substr($i, length(k) + 2); if (v != "-") print v } }' \
    "$work/$1" | sort -g | awk '{ a[NR] = $1 } END { if (!NR) print "-"; else print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}
n=$(wc -l <"$work/vornix" || echo 0)
m=$(wc -l <"$work/floor" || echo 0)
echo "medians of $n vornix and $m floor runs, alternating:"
printf '%-34s %10s %10s %10s\n' figure vornix floor ratio
for key in map_ms paint_ms cpu_ms; do
  a=$(median vornix $key) b=$(median floor $key)
  printf '%-34s %10s %10s %10s\n' "$(case $key in map_ms) echo "exec -> main window mapped (ms)" ;;
    paint_ms) echo "exec -> first drawing (ms)" ;; cpu_ms) echo "CPU until mapped (ms)" ;; esac)" "$a" "$b" \
    "$(awk -v a="$a" -v b="$b" 'BEGIN { if (b > 0) printf "%.2f x", a / b; else print "-" }')"
done
a=$(median vornix pd_kb) b=$(median floor pd_kb)
printf '%-34s %10s %10s %10s\n' "private dirty once shown (MiB)" "$(awk -v a="$a" 'BEGIN { printf "%.1f", a / 1024 }')" \
  "$(awk -v b="$b" 'BEGIN { printf "%.1f", b / 1024 }')" "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%+.1f MiB", (a - b) / 1024 }')"
