#!/usr/bin/env bash
# ./test with stand-ins for tools/deps.sh, cmake, ctest and tests/fuzz/run_short.sh: the fuzz runs
# go beside ctest, and ./test's status is exact — a failing fuzz run or a failing ctest each fails
# it, ctest's own status first; the fuzz runs' output is shown after ctest's.
# Usage: test_test_status.sh <repo root>
set -euo pipefail
REPO=$1
WORK=$(mktemp -d /tmp/vornix-test-status.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$WORK/tree/tools" "$WORK/tree/tests/fuzz" "$WORK/bin"
cp "$REPO/test" "$WORK/tree/test"
printf '#!/bin/sh\nexit 0\n' >"$WORK/tree/tools/deps.sh"
# cmake configures and builds; the build fails when asked to.
cat >"$WORK/bin/cmake" <<'SH'
#!/bin/sh
case " $* " in *" --build "*) mkdir -p "$FAKE_BUILD"; exit "$FAKE_MAKE" ;; esac
exit 0
SH
# ctest marks its start and waits a while for the fuzz runs to look; the fuzz runs wait a while
# for ctest's start, and went beside it when they found it started and not yet ended.
cat >"$WORK/bin/ctest" <<'SH'
#!/bin/sh
: >"$FAKE_LOG.ctest"
for _ in $(seq 50); do [ -e "$FAKE_LOG.fuzz-looked" ] && break; sleep 0.1; done
echo "ctest output"
: >"$FAKE_LOG.ctest-ended"
exit "$FAKE_CTEST"
SH
cat >"$WORK/tree/tests/fuzz/run_short.sh" <<'SH'
#!/bin/sh
for _ in $(seq 50); do [ -e "$FAKE_LOG.ctest" ] && break; sleep 0.1; done
[ -e "$FAKE_LOG.ctest" ] && [ ! -e "$FAKE_LOG.ctest-ended" ] && echo "the fuzz runs went beside ctest" >>"$FAKE_LOG"
: >"$FAKE_LOG.fuzz-looked"
echo "fuzz output $1"
exit "$FAKE_FUZZ"
SH
chmod +x "$WORK/tree/test" "$WORK/tree/tools/deps.sh" "$WORK/tree/tests/fuzz/run_short.sh" "$WORK"/bin/*

# case | build | ctest | fuzz | status | the fuzz runs went beside ctest
cases=(
  "all pass|0|0|0|0|yes"
  "a fuzz finding fails ./test|0|0|1|1|yes"
  "a failing test fails ./test|0|8|0|8|yes"
  "both fail: ctest's status|0|8|1|8|yes"
  "the build fails: nothing runs|1|0|0|1|no"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name make ctest fuzz want_rc want_beside <<<"$entry"
  rm -rf "$WORK/tree/build-test" "$WORK"/log*
  : >"$WORK/log"
  rc=0
  env PATH="$WORK/bin:$PATH" FAKE_LOG="$WORK/log" FAKE_BUILD="$WORK/tree/build-test" FAKE_MAKE="$make" \
    FAKE_CTEST="$ctest" FAKE_FUZZ="$fuzz" bash "$WORK/tree/test" >"$WORK/out" 2>&1 </dev/null || rc=$?
  [ "$rc" = "$want_rc" ] || fail "$name: status $rc, not $want_rc: $(cat "$WORK/out")"
  beside=no
  grep -q "the fuzz runs went beside ctest" "$WORK/log" && beside=yes
  [ "$beside" = "$want_beside" ] || fail "$name: the fuzz runs beside ctest: $beside, not $want_beside"
  if [ "$want_beside" = yes ]; then
    [ "$(grep -n -e 'ctest output' -e 'fuzz output 20' "$WORK/out" | cut -d: -f2- | paste -sd'|')" = "ctest output|fuzz output 20" ] \
      || fail "$name: the fuzz runs' output (20 s a target) does not follow ctest's: $(cat "$WORK/out")"
  fi
done
echo "PASS"
