#!/usr/bin/env bash
# A whole game with the keyboard alone, under a window manager: F1, the message dismissed with
# Return, motifs and a hint placed with the board keys, the bulb with Return, the score sheet
# closed and a name saved with keys; then the stored score in the table's bytes, and the cursor's
# frame on the screen.
source "$(dirname "$0")/lib.sh" "$1" "$2"
start_x

alternating_level1

open_game
xdotool mousemove 0 0 # the pointer stays out of the way; it is never used
start_level

# The frame's left edge on a cell: two pixels at the cell's left, halfway down.
frame_at() { pixel_mean "$1" $(( $(cell_x "$2") - 20 )) $(( $(cell_y "$2") - 4 )) 2; }
before=$(shot before-keys)
[ "$(frame_at "$before" 0)" != "255 0 255" ] || fail "the cursor is drawn before any board key"

# Row 0: six skulls (right). Cell 11: an atom (right). Cell 10: a mask (wrong). Cell 16: a hint.
key_to "$MAIN" 1
for _ in 1 2 3 4 5; do xdotool key Right 1; done
xdotool key Down 2
xdotool key Left 3
xdotool key Down h
during=""
framed_16() { during=$(shot keys); [ "$(frame_at "$during" 16)" = "255 0 255" ]; }
wait_for 5 framed_16 || fail "no cursor frame on cell 16: $(frame_at "$during" 16)"
[ "$(frame_at "$during" 10)" != "255 0 255" ] || fail "the frame stayed on cell 10"
# A motif refused on the hinted cell, then Delete on an empty neighbour changes nothing.
xdotool key 4 Right Delete

key_to "$MAIN" Return
sheet=$(wait_window Score 50) || fail "the bulb's key opened no score sheet"
key_to "$sheet" alt+F4
wait_gone Score 30 || fail "the score sheet did not close"
win=$(wait_window "I' m So Good" 30) || fail "no name window for a first score"
key_to "$win" K e y s
key_to "$win" alt+s
wait_gone "I' m So Good" 30 || fail "Save did not close the name window"
# 7 right, 1 hint, 28 wrong, within the first minute.
expect_only_entry "$WORK/Pts1.Dat" $((7 * 40 - 1 * 20 - 28 * 20)) Keys
after=$(shot after-game)
[ "$(frame_at "$after" 17)" != "255 0 255" ] || fail "the frame outlived the game"
key_to "$MAIN" ctrl+e
wait_exit 3 || fail "exit status $?"
echo "PASS"
