#!/usr/bin/env bash
# Side windows under a window manager: each is a top-level window transient for the main window,
# at the place of its client area, takes the keyboard when it opens for the player, and an open
# name window stays usable while another side window disables the main window.
source "$(dirname "$0")/lib.sh" "$1" "$2"
start_x

python3 - "$WORK/Level1.dat" <<'PY'
import struct, sys
open(sys.argv[1], "wb").write(struct.pack("<37h", *([2] * 36), 0) * 2)  # two grids of masks
PY

wait_active() { wait_for 5 is_active "$1"; }
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | awk '{print $NF}'; }
same_id() { [ $(( $1 )) -eq $(( $2 )) ]; }
# Outer frame of a window: sets FX FY FW FH from its client geometry and _NET_FRAME_EXTENTS.
frame_of() {
  local l r t b
  geometry "$1"
  read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  FX=$((WX - l)); FY=$((WY - t)); FW=$((WW + l + r)); FH=$((WH + t + b))
}
near() { [ $(( $1 - $2 )) -ge -1 ] && [ $(( $1 - $2 )) -le 1 ]; }

open_game

# Opened for the player, each takes the keyboard at once: Alt+F4 closes it without a click.
for step in "F7 About" "F6 How To Play" "shift+F9 Options"; do
  key=${step%% *}; title=${step#* }
  key_to "$MAIN" "$key"
  win=$(wait_window "$title" 50) || fail "$key opened no $title window"
  same_id "$(transient_for "$win")" "$MAIN" || fail "$title is not transient for the main window"
  wait_active "$win" || fail "$title did not take the keyboard"
  xdotool key alt+F4
  wait_gone "$title" 30 || fail "Alt+F4 did not close $title"
done

# The top-ten list: its client area at 4440, 3555 twips.
menu_choose f s
list=$(wait_window Scores 30) || fail "no list window"
geometry "$list"
[ "$WX,$WY" = "296,237" ] || fail "the list's client area is at $WX,$WY, not 296,237"
same_id "$(transient_for "$list")" "$MAIN" || fail "the list is not transient for the main window"
close_window "$list"
wait_gone Scores 30 || fail "the list did not close"

# A game to the bulb: the score sheet takes the keyboard, centred on the main window's outer
# frame and 460 twips below its middle.
main_layout
start_level
for k in 0 1 2 3; do drag_to_cell 2 "$k"; done
click_at "$(button_x 5)" "$(button_y 5)"
sheet=$(wait_window Score 50) || fail "no score sheet"
wait_active "$sheet" || fail "the score sheet did not take the keyboard"
frame_of "$MAIN"; mx=$FX; my=$FY; mw=$FW; mh=$FH
frame_of "$sheet"
near $((FX - mx)) $(((mw - FW) / 2)) || fail "the sheet's frame is not centred across the main window ($FX vs $mx + ($mw - $FW) / 2)"
near $((FY - my)) $(((mh - FH) / 2 + 31)) || fail "the sheet's frame top $FY is not 460 twips below the main window's middle ($my, $mh, $FH)"
xdotool key alt+F4
wait_gone Score 30 || fail "Alt+F4 did not close the score sheet"

# The name window: its client area at 3705, 3840 twips, and usable while help disables the
# main window.
win=$(wait_window "I' m So Good" 30) || fail "no name window"
geometry "$win"
[ "$WX,$WY" = "247,256" ] || fail "the name window's client area is at $WX,$WY, not 247,256"
same_id "$(transient_for "$win")" "$MAIN" || fail "the name window is not transient for the main window"
key_to "$MAIN" F6
help=$(wait_window "How To Play" 50) || fail "F6 opened no help window"
key_to "$win" I d a
key_to "$win" alt+s
wait_gone "I' m So Good" 30 || fail "the name window took no input while help was open"
python3 - "$WORK/Pts1.Dat" <<'PY' || fail "the name typed while help was open was not stored"
import sys
data = open(sys.argv[1], "rb").read()
assert data[2:22] == b"Ida".ljust(20), data[:22]
PY
close_window "$help"
wait_gone "How To Play" 30 || fail "help did not close"
key_to "$MAIN" ctrl+e
wait_exit 2 || fail "exit status $?"
echo "PASS"
