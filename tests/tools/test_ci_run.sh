#!/usr/bin/env bash
# .ci/run with stand-ins for ./test and tools/fresh-check.sh: which checks it runs, in which order,
# and when the run fails. The Debian 13 fresh check must pass (a skip is said, not failed); the
# Debian 12 one runs only when the time left holds it, and fails the run on a fault but not when it
# merely ran out of time.
# Usage: test_ci_run.sh <repo root>
set -euo pipefail
REPO=$1
WORK=$(mktemp -d /tmp/vornix-ci-run.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$WORK/tree/.ci" "$WORK/tree/tools"
cp "$REPO/.ci/run" "$WORK/tree/.ci/run"
cat >"$WORK/tree/test" <<'SH'
#!/bin/sh
echo test >>"$FAKE_LOG"
exit "$FAKE_TEST"
SH
cat >"$WORK/tree/tools/fresh-check.sh" <<'SH'
#!/bin/sh
echo "$1" >>"$FAKE_LOG"
[ "$1" = trixie ] && exit "$FAKE_TRIXIE"
exit "$FAKE_BOOKWORM"
SH
chmod +x "$WORK/tree/test" "$WORK/tree/tools/fresh-check.sh"

# case | ./test | trixie | bookworm | CI budget (s) | status | what ran | a line the run must print
cases=(
  "all pass|0|0|0|5400|0|test trixie bookworm|"
  "./test fails: nothing else runs|3|0|0|5400|3|test|"
  "Debian 13 fails: Debian 12 is not tried|0|1|0|5400|1|test trixie|"
  "Debian 13 runs out of time: a failure|0|124|0|5400|1|test trixie|"
  "mirror unreachable: a skip, said|0|77|0|5400|0|test trixie|fresh check on trixie was skipped"
  "Debian 12 fails|0|0|1|5400|1|test trixie bookworm|"
  "Debian 12 runs out of the time left: said, not failed|0|0|124|5400|0|test trixie bookworm|ran out of CI's time"
  "no time left for Debian 12: left out, said|0|0|1|180|0|test trixie|fresh check on bookworm is left out"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name t13 trixie bookworm budget want_rc want_ran want_line <<<"$entry"
  : >"$WORK/log"
  rc=0
  env FAKE_LOG="$WORK/log" FAKE_TEST="$t13" FAKE_TRIXIE="$trixie" FAKE_BOOKWORM="$bookworm" \
    VORNIX_CI_BUDGET="$budget" bash "$WORK/tree/.ci/run" >"$WORK/out" 2>&1 </dev/null || rc=$?
  [ "$rc" = "$want_rc" ] || fail "$name: status $rc, not $want_rc: $(cat "$WORK/out")"
  ran=$(paste -sd' ' "$WORK/log")
  [ "$ran" = "$want_ran" ] || fail "$name: ran '$ran', not '$want_ran'"
  [ -z "$want_line" ] || grep -q "$want_line" "$WORK/out" || fail "$name: no line '$want_line' in: $(cat "$WORK/out")"
done
echo "PASS"
