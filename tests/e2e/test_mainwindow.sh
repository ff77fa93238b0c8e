#!/usr/bin/env bash
# The main window under a real X server: its size, the tile choice by keyboard and mouse, and
# the two ways to end the program.
source "$(dirname "$0")/lib.sh" "$1" "$2"
start_x

start_game
main_layout
[ "$WW" -eq 377 ] || fail "client width $WW, expected 377"
[ "$MB" -ge 10 ] && [ "$MB" -le 60 ] || fail "client height $WH leaves $MB pixels for the menu bar"
wait_intro_done

before=$(shot before)
tile_x=$((WX + 328 + 20)); tile_y=$((WY + MB + 368 + 20)) # tile 2 at the right edge: 4920, 5520 twips
no_tile=$(look_at "$tile_x" "$tile_y")
key_to "$MAIN" ctrl+b
wait_for 5 looks_other_than "$tile_x" "$tile_y" "$no_tile" || fail "Ctrl+B showed no tiles"
click_at "$tile_x" "$tile_y"
c0=$(pixel_mean "$before" $(( $(cell_x 0) - 15 )) $(( $(cell_y 0) - 15 )))
after="" c1=""
retiled() {
  after=$(shot after)
  c1=$(pixel_mean "$after" $(( $(cell_x 0) - 15 )) $(( $(cell_y 0) - 15 )))
  [ "$c0" != "$c1" ]
}
wait_for 5 retiled || fail "the board kept its look after choosing tile 2 ($c0)"
# The wood tile is warmer than the blue-grey default: more red than blue.
read -r r g b <<<"$c1"
[ "$r" -gt "$b" ] || fail "cell 0 does not show the wood tile: $c1"

key_to "$MAIN" ctrl+e
wait_exit 2 || fail "Ctrl+E: exit status $?"

# File > Exit through the menu with the keyboard.
open_game
key_to "$MAIN" alt+f
xdotool key e
wait_exit 2 || fail "File > Exit: exit status $?"
echo "PASS"
