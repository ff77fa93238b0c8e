#!/usr/bin/env bash
# The top ten and the grid editor with real input: a first score entered by name and listed;
# then a grid drawn with 36 real drags and saved to level 2 with Ctrl+F2.
source "$(dirname "$0")/lib.sh" "$1" "$2"
start_x

python3 - "$WORK/Level1.dat" <<'PY'
import struct, sys
open(sys.argv[1], "wb").write(struct.pack("<37h", *([2] * 36), 0))  # all masks
PY

open_game
start_level
for k in 0 1 2 3 4 5 6 7 8 9; do drag_to_cell 2 "$k"; done
win=$(bulb_to_name_window)
key_to "$win" R o s a l i e
key_to "$win" alt+s
wait_gone "I' m So Good" 30 || fail "Save did not close the name window"
expect_only_entry "$WORK/Pts1.Dat" $((10 * 40 - 26 * 20)) Rosalie
# File > Score > Level 1 through the menu with the keyboard.
menu_choose f s
list=$(wait_window Scores 30) || fail "no list window"
shot scores >/dev/null
close_window "$list"
wait_gone Scores 30 || fail "the list window did not close"
key_to "$MAIN" ctrl+e
wait_exit 2 || fail "exit status $?"

# The editor: Ctrl+C, a drawn grid of rows 0,1,2,3,0,1, Ctrl+F2.
open_game
key_to "$MAIN" ctrl+c
for k in $(seq 0 35); do drag_to_cell $(( (k / 6) % 4 )) "$k"; done
key_to "$MAIN" ctrl+F2
level2_written() { [ "$(stat -c %s "$WORK/Level2.dat" 2>/dev/null)" = 74 ]; }
wait_for 5 level2_written || fail "Ctrl+F2 wrote no grid to Level2.dat"
python3 - "$WORK/Level2.dat" <<'PY' || fail "Level2.dat does not hold the drawn grid"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 74, len(data)
vals = struct.unpack("<37h", data)
assert list(vals[:36]) == [(k // 6) % 4 for k in range(36)], vals
assert vals[36] == 0
PY
key_to "$MAIN" ctrl+e
wait_exit 2 || fail "exit status $?"
echo "PASS"
