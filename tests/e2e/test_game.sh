#!/usr/bin/env bash
# A whole game with real input: F1, the message dismissed with Return, real drags of motifs and
# a hint, the bulb, the score sheet closed; then the table's bytes and the marked board.
source "$(dirname "$0")/lib.sh" "$1" "$2"
start_x

alternating_level1

open_game
start_level
python3 - "$WORK/Level1.dat" <<'PY' || fail "record 1 is not marked played"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 74 and struct.unpack_from("<h", data, 72)[0] == 255, data[72:]
PY

# Row 0 right (skulls), cell 6 right (atom), cell 7 wrong (mask), a hint on cell 13.
for k in 0 1 2 3 4 5; do drag_to_cell 0 "$k"; done
drag_to_cell 1 6
drag_to_cell 2 7
drag_to_cell 4 13
shot played >/dev/null
click_at "$(button_x 5)" "$(button_y 5)"
sheet=$(wait_window Score 50) || fail "no score sheet"
shot sheet >/dev/null
close_window "$sheet"
wait_gone Score 30 || fail "the score sheet did not close"
# An empty top ten takes any total: the name window opens; close it without a name.
win=$(wait_window "I' m So Good" 30) || fail "no name window for a first score"
close_window "$win"
wait_gone "I' m So Good" 30 || fail "the name window did not close"
# The marks show once the sheet has closed: the first cross is waited for.
final=""
crossed() { final=$(shot final); grey_cross 7; }

# Right cells show their motif over the tile; wrong cells the cross on light grey;
# the hinted cell its motif on grey.
# A cross: the red middle of the X on a square that is light grey along its top edge.
grey_cross() {
  local r g b
  read -r r g b <<<"$(pixel_mean "$final" $(( $(cell_x "$1") - 2 )) $(( $(cell_y "$1") - 15 )) 3)"
  [ "$r" -ge 170 ] && [ "$g" -ge 170 ] && [ "$b" -ge 170 ] || return 1
  read -r r g b <<<"$(pixel_mean "$final" $(( $(cell_x "$1") - 3 )) $(( $(cell_y "$1") - 3 )) 2)"
  [ "$r" -ge 150 ] && [ "$g" -le 100 ]
}
wait_for 5 crossed || fail "cell 7 shows no cross"
for k in 7 8 20 35; do grey_cross "$k" || fail "cell $k shows no cross"; done
for k in 0 5 6; do grey_cross "$k" && fail "right cell $k shows a cross"; done
read -r r g b <<<"$(pixel_mean "$final" $(( $(cell_x 13) + 16 )) $(( $(cell_y 13) + 16 )) 3)"
[ "$r" -ge 180 ] && [ "$g" -ge 180 ] || fail "hinted cell 13 is not on grey: $r $g $b"
key_to "$MAIN" ctrl+e
wait_exit 3 || fail "exit status $?"
echo "PASS"
