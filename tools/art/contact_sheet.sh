#!/bin/sh
# Contact sheet for checking the art: every motif on every board tile (only
# the tile's top-left 41x41 shows, as in a board cell) and on the light-grey
# hint background, plus all other icons on the window colour and on grey.
# Writes OUT.png (4x enlarged) and OUT-grey.png.  Needs rsvg-convert and
# ImageMagick.   usage: tools/art/contact_sheet.sh [OUT]   (default /tmp/vornix-sheet)
set -e
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=${1:-/tmp/vornix-sheet}
T=$(mktemp -d)
ICONS=$ROOT/assets/icons
TEX=$ROOT/assets/textures
for f in "$ICONS"/*.svg; do
  n=$(basename "$f" .svg)
  [ "$n" = emblem ] && continue
  rsvg-convert -w 32 -h 32 "$f" > "$T/$n.png"
done
convert -size 41x41 xc:'rgb(192,192,192)' "$T/bg_grey.png"
for i in 0 1 2 3 4; do
  convert "$TEX/tile$i.png" -crop 41x41+0+0 +repage "$T/bg_t$i.png"
done
rows=""
for m in 0 1 2 3; do
  cells=""
  for b in t0 t1 t2 t3 t4 grey; do
    convert "$T/bg_$b.png" "$T/motif$m.png" -geometry +4+4 -composite "$T/c_${m}_$b.png"
    cells="$cells $T/c_${m}_$b.png"
  done
  convert $cells -bordercolor 'rgb(48,48,48)' -border 1 +append "$T/row$m.png"
  rows="$rows $T/row$m.png"
done
convert $rows -append "$T/motifs.png"
others="hint bulb cross vornix flag_fr flag_uk letter book save"
for bg in 'rgb(64,64,0)' 'rgb(192,192,192)'; do
  cells=""
  for n in $others; do
    convert -size 41x41 xc:"$bg" "$T/$n.png" -geometry +4+4 -composite "$T/o_$n.png"
    cells="$cells $T/o_$n.png"
  done
  convert $cells +append "$T/others_$(echo "$bg" | tr -dc 0-9).png"
done
convert "$T"/others_*.png -append "$T/others.png"
convert "$T/motifs.png" "$T/others.png" -background 'rgb(64,64,0)' -gravity northwest -append \
  -filter point -resize 400% "$OUT.png"
convert "$OUT.png" -colorspace Gray "$OUT-grey.png"
rsvg-convert -w 245 -h 245 "$ICONS/emblem.svg" > "$OUT-emblem.png"
rm -rf "$T"
echo "$OUT.png $OUT-grey.png $OUT-emblem.png"
