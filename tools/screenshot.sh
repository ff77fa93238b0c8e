#!/usr/bin/env bash
# Makes the README's screenshots from the real game under Xvfb: a game under way, and the same
# board after the bulb. Usage: tools/screenshot.sh <vornix binary> [output dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${2:-$here/docs}
# The game starts in a folder of its own: a binary given by a relative path is made absolute.
game=$(realpath -e "${1:?usage: tools/screenshot.sh <vornix binary> [output dir]}") || exit 2
source "$here/tests/e2e/lib.sh" "$game" "$here"
mkdir -p "$out"
cp "$here/data/Level1.dat" "$WORK/"
start_x
start_game
main_layout
wait_intro_done
start_level
# Play the first grid of level 1 nearly right: two hints, most cells placed, one mistake.
mapfile -t hidden < <(python3 -c '
import struct, sys
cells = struct.unpack_from("<36h", open(sys.argv[1], "rb").read(74))
print("\n".join(str(c) for c in cells))' "$WORK/Level1.dat")
drag_to_cell 4 14
drag_to_cell 4 21
for k in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 15 16 17 18 19 20 22 23 24 25 26 27; do
  m=${hidden[$k]}
  [ "$k" -eq 9 ] && m=$(( (m + 1) % 4 ))
  drag_to_cell "$m" "$k"
done
sleep 0.5
import -window "$MAIN" "$out/screenshot.png"
click_at "$(button_x 5)" "$(button_y 5)"
sheet=$(wait_window Score 50)
sleep 0.3
import -window root -crop "${WW}x$((WH + 30))+$WX+$((WY - 25))" "$out/score.png" 2>/dev/null || true
close_window "$sheet"
win=$(wait_window "I' m So Good" 30 || true)
sleep 0.3
[ -n "$win" ] && import -window root -crop "${WW}x$((WH + 30))+$WX+$((WY - 25))" "$out/topten.png" 2>/dev/null
[ -n "$win" ] && close_window "$win"
sleep 0.5
import -window "$MAIN" "$out/scored.png"
key_to "$MAIN" ctrl+e
echo "screenshots in $out"
