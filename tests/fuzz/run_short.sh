#!/usr/bin/env bash
# Builds the fuzz targets of the record files with clang (build-fuzz, no Qt) and gives each a
# short run on a copy of its seed corpus. Any finding fails the script; the input that caused
# it is kept under build-fuzz/findings/.
#
#   tests/fuzz/run_short.sh [seconds per target, default 20]
#
# A longer run, one core per target:
#   build-fuzz/tests/fuzz/fuzz_grid_table -jobs=1 -workers=1 -runs=10000000 -max_len=8192 \
#       -artifact_prefix=build-fuzz/findings/ <copy of tests/fuzz/corpus/fuzz_grid_table>
# The corpus is made by tests/fuzz/make_corpus.py.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-20}
build="$here/build-fuzz"
CXX=${CXX:-clang++} cmake -S "$here" -B "$build" -G Ninja -DVORNIX_FUZZ=ON -DVORNIX_LLD=ON -DVORNIX_UNITY=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

findings="$build/findings"
mkdir -p "$findings"
work=$(mktemp -d -p "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$work"' EXIT
export VORNIX_FUZZ_SCRATCH="$work"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in fuzz_config fuzz_grid_table fuzz_score_table; do
    corpus="$work/$target"
    cp -r "$here/tests/fuzz/corpus/$target" "$corpus"
    echo "== $target: ${seconds}s"
    if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
            -artifact_prefix="$findings/$target-" -print_final_stats=1 "$corpus" >"$work/$target.log" 2>&1; then
        tail -n 60 "$work/$target.log"
        echo "== $target: FINDING (input kept in $findings)"
        status=1
    else
        grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$work/$target.log" || true
    fi
done
exit $status
