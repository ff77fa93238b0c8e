#!/usr/bin/env bash
# The end-to-end tests' cleanup: a process still writing into the work folder as it ends (Orca
# writes its log as it shuts down, a game its records) neither fails a test that passed nor
# leaves the folder behind. Each case is a stand-in test that sources lib.sh, starts such a
# process and ends; its status must be the test's own and its work folder must be gone once the
# process has ended.
# Usage: test_e2e_cleanup.sh <repo root>
set -euo pipefail
REPO=$1
TMP=$(mktemp -d /tmp/vornix-cleanup.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The stand-in: a writer that, asked to end, goes on making files in the work folder for a
# moment (mkdir -p: the folder comes back if it was already removed), as the game's own child.
cat >"$TMP/stand-in.sh" <<'SH'
source "$1/tests/e2e/lib.sh" /nonexistent/vornix "$1"
echo "$WORK" >"$2.work"
(trap 'for i in $(seq 40); do mkdir -p "$WORK/late" && : >"$WORK/late/$i"; sleep 0.01; done; exit 0' TERM
 : >"$2.ready"
 while :; do sleep 0.05; done) &
GAME_PID=$!
echo "$GAME_PID" >"$2.writer"
wait_for 10 test -e "$2.ready"
exit "$3"
SH

for status in 0 1; do
  log="$TMP/case$status"
  rc=0
  bash "$TMP/stand-in.sh" "$REPO" "$log" "$status" 2>"$log.err" || rc=$?
  [ "$rc" = "$status" ] || fail "a test ending with status $status ended with $rc: $(cat "$log.err")"
  writer=$(cat "$log.writer")
  for _ in $(seq 100); do kill -0 "$writer" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$writer" 2>/dev/null || fail "the writer still runs after the test ended"
  work=$(cat "$log.work")
  [ ! -e "$work" ] || { rm -rf "$work"; fail "the work folder $work is left after a test ending with status $status"; }
done
echo PASS
