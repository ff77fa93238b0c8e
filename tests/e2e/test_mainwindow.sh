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
key_to "$MAIN" ctrl+b
# Tile 2 sits at the right edge: left 4920, top 5520 twips.
click_at $((WX + 328 + 20)) $((WY + MB + 368 + 20))
after=$(shot after)
c0=$(pixel_mean "$before" $(( $(cell_x 0) - 15 )) $(( $(cell_y 0) - 15 )))
c1=$(pixel_mean "$after" $(( $(cell_x 0) - 15 )) $(( $(cell_y 0) - 15 )))
[ "$c0" != "$c1" ] || fail "the board kept its look after choosing tile 2 ($c0)"
# The wood tile is warmer than the blue-grey default: more red than blue.
read -r r g b <<<"$c1"
[ "$r" -gt "$b" ] || fail "cell 0 does not show the wood tile: $c1"

start=$(date +%s%N)
key_to "$MAIN" ctrl+e
wait_exit 2 || fail "Ctrl+E: exit status $?"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -lt 1500 ] || fail "Ctrl+E took ${elapsed} ms"

# File > Exit through the menu with the keyboard.
start_game
main_layout
wait_intro_done
key_to "$MAIN" alt+f
xdotool key e
wait_exit 2 || fail "File > Exit: exit status $?"
echo "PASS"
