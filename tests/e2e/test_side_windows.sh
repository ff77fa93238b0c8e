#!/usr/bin/env bash
# The intro and the help window under a window manager: the start-up intro shows over the board
# and closes by itself leaving the board whole; F6 and F7 open help and the intro, and closing
# each leaves the board as it was.
source "$(dirname "$0")/lib.sh" "$1" "$2"
start_x

# The board's frame (Frame2: 960, 2280 twips; 3820 x 3975) as a crop of a screenshot.
board_crop() { convert "$1" -crop "255x265+$((WX + 64))+$((WY + MB + 152))" +repage "$WORK/$2.png"; echo "$WORK/$2.png"; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
# Waits until the board looks as in the crop $1 again; false when it does not within 3 s.
board_back_to() {
  for n in $(seq 15); do
    same_picture "$1" "$(board_crop "$(shot "$2-$n")" "$2-board-$n")" && return 0
    sleep 0.2
  done
  return 1
}

start_game
main_layout
intro=$(wait_window About 150) || fail "the start-up intro never showed"
geometry "$intro"
ix=$WX; iy=$WY
geometry "$MAIN"
# Over the board: its left edge inside the board's frame, its top below the frame's top.
[ "$ix" -gt $((WX + 64)) ] && [ "$ix" -lt $((WX + 64 + 255)) ] || fail "the intro's left $ix is not over the board (main at $WX)"
[ "$iy" -gt $((WY + MB + 152)) ] && [ "$iy" -lt $((WY + MB + 152 + 265)) ] || fail "the intro's top $iy is not over the board (main client $WX,$WY, menu $MB)"
wait_intro_done

# The board is whole: every cell shows the same tile, none keeps a piece of the intro.
after_intro=$(shot after-intro)
sigs=$(for k in $(seq 0 35); do
  convert "$after_intro" -crop "36x36+$(( $(cell_x "$k") - 18 ))+$(( $(cell_y "$k") - 18 ))" +repage -format '%#\n' info:
done | sort -u | wc -l)
[ "$sigs" -eq 1 ] || fail "after the start-up intro the 36 cells do not all show the tile ($sigs looks)"
board0=$(board_crop "$after_intro" board0)

# F6: help over the board, closed with its close box.
key_to "$MAIN" F6
help=$(wait_window "How To Play" 50) || fail "F6 opened no help window"
close_window "$help"
wait_gone "How To Play" 30 || fail "the help window did not close"
board_back_to "$board0" after-help || fail "closing help left the board changed"

# F7: the intro from the menu, closed with its close box before it ends.
key_to "$MAIN" F7
about=$(wait_window About 50) || fail "F7 opened no intro"
close_window "$about"
wait_gone About 30 || fail "the intro from the menu did not close with its close box"
board_back_to "$board0" after-about || fail "closing the intro left the board changed"

key_to "$MAIN" ctrl+e
wait_exit 2 || fail "exit status $?"
echo "PASS"
