#!/usr/bin/env bash
# The configuration with real input: a first run leaves an empty Config.Dat; the French flag,
# Shift+F9 and Save write 265 bytes with the French language; the next run starts in French.
source "$(dirname "$0")/lib.sh" "$1" "$2"
start_x

menubar() { # crops the menu bar of the main window from a screenshot
  convert "$1" -crop "${WW}x${MB}+${WX}+${WY}" +repage "$WORK/$2.png"
  echo "$WORK/$2.png"
}

open_game
[ -f "$WORK/Config.Dat" ] || fail "no Config.Dat after the first start"
[ "$(stat -c %s "$WORK/Config.Dat")" -eq 0 ] || fail "Config.Dat is not empty after the first start"
english=$(menubar "$(shot run1-english)" bar-english)

click_at $((WX + 40 + 10)) $((WY + MB + 48 + 8)) # the French flag
french=""
in_french() { french=$(menubar "$(shot run1-french)" bar-french); ! cmp -s "$english" "$french"; }
wait_for 5 in_french || fail "the menu bar did not change with the French flag"

key_to "$MAIN" shift+F9
opts=$(wait_window Options 50) || fail "no Options window"
key_to "$opts" alt+s
wait_gone Options 30 || fail "Save did not close the Options window"
[ "$(stat -c %s "$WORK/Config.Dat")" -eq 265 ] || fail "Config.Dat is $(stat -c %s "$WORK/Config.Dat") bytes"
python3 - "$WORK/Config.Dat" "$WORK" <<'PY' || fail "Config.Dat holds the wrong record"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:6] == b"QWENDO", data[:6]
assert struct.unpack_from("<h", data, 6)[0] == 1, "tile"
path = data[8:263].decode("cp1252").rstrip(" ")
assert path == sys.argv[2] + "//", path
assert struct.unpack_from("<h", data, 263)[0] == 0, "language"
PY
key_to "$MAIN" ctrl+e
wait_exit 2 || fail "exit status $?"

open_game
again=$(menubar "$(shot run2)" bar-run2)
cmp -s "$again" "$french" || compare -metric AE "$again" "$french" null: 2>/dev/null || fail "the second run does not start with the French menu bar"
key_to "$MAIN" ctrl+e
wait_exit 2 || fail "exit status $?"
echo "PASS"
