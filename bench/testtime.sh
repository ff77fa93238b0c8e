#!/usr/bin/env bash
# Where ./test's time goes: runs a checkout's ./test once, as a contributor does, and prints a
# table of waiting time (wall) and processor time (user + system, of the step and everything it
# started) for the whole run and for each step it took: tools/deps.sh, each CMake configure, each
# build, ctest, and the rest (the fuzz runs). Then ctest's own figures: each label's summed test
# time and the ten slowest tests; and the build's ten slowest steps from ninja's log. Beside each
# figure, the load average (1 minute) sampled every 5 s over the step: mean and highest. Processor
# time moves little when other work shares the machine; waiting time moves a lot.
#
#   bench/testtime.sh <checkout> [log folder]
#
# The checkout should be a clean clone (no build-test or build-fuzz in it) with the packages
# already installed, and no compiler launcher (ccache) in the environment. Nothing of the checkout
# is changed: cmake and ctest are reached through small wrappers placed first on PATH, which time
# each call ./test (and tests/fuzz/run_short.sh) makes at the top level; calls made inside those
# (by the tests themselves) pass straight through. The script is one block, read whole before it
# runs, so that a checkout or an editor changing it meanwhile does not change what it runs.
{
set -euo pipefail
src=$(cd "${1:?usage: bench/testtime.sh <checkout> [log folder]}" && pwd)
logs=${2:-$(mktemp -d "${TMPDIR:-/tmp}/vornix-testtime.XXXXXX")}
mkdir -p "$logs"
logs=$(cd "$logs" && pwd)
[ -x /usr/bin/time ] || { echo "testtime: /usr/bin/time is missing (package time)" >&2; exit 1; }
[ ! -e "$src/build-test" ] && [ ! -e "$src/build-fuzz" ] \
  || echo "testtime: note: $src already has build-test or build-fuzz; the builds are not from nothing" >&2

shims="$logs/shims"
mkdir -p "$shims"
for tool in cmake ctest; do
  real=$(command -v "$tool")
  cat >"$shims/$tool" <<SHIM
#!/usr/bin/env bash
# Times one top-level call; calls from inside a timed one pass straight through.
if [ -n "\${VORNIX_TESTTIME_INSIDE:-}" ]; then exec "$real" "\$@"; fi
export VORNIX_TESTTIME_INSIDE=1
what="$tool"
case " \$* " in
  *" --build "*) what="build \$(basename "\$(echo " \$* " | sed -E 's/.* --build +([^ ]+).*/\1/')")" ;;
  *" -B "*) what="configure \$(basename "\$(echo " \$* " | sed -E 's/.* -B +([^ ]+).*/\1/')")" ;;
  *" -P "* | *" -E "* | *" --version "*) exec "$real" "\$@" ;;
esac
n=\$(date +%s%N)
start=\$(date +%s.%N)
/usr/bin/time -f "%e %U %S" -o "$logs/time.\$n" "$real" "\$@"
rc=\$?
printf '%s\t%s\t%s\t%s\n' "\$what" "\$start" "\$(date +%s.%N)" "\$(cat "$logs/time.\$n")" >>"$logs/steps.tsv"
rm -f "$logs/time.\$n"
exit \$rc
SHIM
  chmod +x "$shims/$tool"
done

: >"$logs/steps.tsv"
(while :; do printf '%s %s\n' "$(date +%s.%N)" "$(cut -d' ' -f1 /proc/loadavg)"; sleep 5; done) >"$logs/load.txt" &
sampler=$!
trap 'kill $sampler 2>/dev/null' EXIT

echo "testtime: $src at $(git -C "$src" rev-parse --short HEAD), logs in $logs"
start=$(date +%s.%N)
rc=0
(cd "$src" && PATH="$shims:$PATH" CMAKE_CXX_COMPILER_LAUNCHER= /usr/bin/time -f "%e %U %S" -o "$logs/whole.time" ./test) \
  >"$logs/test.log" 2>&1 || rc=$?
end=$(date +%s.%N)
kill $sampler 2>/dev/null
echo "testtime: ./test ended with status $rc"

# Mean and highest load average between two times.
load() {
  awk -v a="$1" -v b="$2" '$1 >= a - 5 && $1 <= b { s += $2; n++; if ($2 > m) m = $2 }
    END { if (n) printf "%.1f (≤ %.1f)", s / n, m; else printf "–" }' "$logs/load.txt"
}
mmss() { awk -v s="$1" 'BEGIN { printf "%d min %02d s", s / 60, s % 60 }'; }

{
  echo "| step | waiting | processor (user + system) | load average: mean (highest) |"
  echo "|---|---|---|---|"
  read -r w u s <"$logs/whole.time"
  printf '| `./test` whole | %s | %s (%.0f + %.0f s) | %s |\n' "$(mmss "$w")" "$(mmss "$(echo "$u + $s" | bc)")" "$u" "$s" "$(load "$start" "$end")"
  sc=0
  while IFS=$'\t' read -r what a b times; do
    read -r w u s <<<"$times"
    sc=$(echo "$sc + $u + $s" | bc)
    printf '| %s | %s | %s | %s |\n' "$what" "$(mmss "$w")" "$(mmss "$(echo "$u + $s" | bc)")" "$(load "$a" "$b")"
  done <"$logs/steps.tsv"
  read -r w u s <"$logs/whole.time"
  # Steps may overlap (the fuzz build beside ctest): the waiting time they cover is their union.
  covered=$(sort -t$'\t' -k2,2n "$logs/steps.tsv" | awk -F'\t' '
    { if ($2 > e) { t += e - b; b = $2; e = $3 } else if ($3 > e) e = $3 }
    END { printf "%.2f", t + e - b }' b=0 e=0)
  printf '| the rest (tools/deps.sh, the fuzz runs, anything not above; waiting time outside every step above) | %s | %s | |\n' \
    "$(mmss "$(echo "$w - $covered" | bc)")" "$(mmss "$(echo "$u + $s - $sc" | bc)")"
  echo
  echo "ctest's summed test time per label (sec*proc, from its Label Time Summary):"
  echo
  sed -n '/^Label Time Summary:/,/^$/p' "$logs/test.log" | sed 1d | sed '/^$/d' | sed 's/^/    /'
  echo
  echo "The ten slowest tests (each test's own waiting time, as ctest reports it):"
  echo
  grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$logs/test.log" \
    | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec.*/\2 \1/' | sort -rn | head -n10 | awk '{ printf "    %6.1f s  %s\n", $1, $2 }'
  echo
  for b in build-test build-fuzz; do
    [ -f "$src/$b/.ninja_log" ] || continue
    echo "The ten slowest steps of $b (ninja's log, waiting time each):"
    echo
    awk 'NR > 1 { t[$4] = ($2 - $1) / 1000 } END { for (o in t) printf "%.1f %s\n", t[o], o }' "$src/$b/.ninja_log" \
      | sort -rn | head -n10 | awk '{ printf "    %6.1f s  %s\n", $1, $2 }'
    echo
  done
  grep -E '^(100% tests passed|[0-9]+% tests passed)|Total Test time' "$logs/test.log" | sed 's/^/    /'
} | tee "$logs/table.md"
exit "$rc"
}
