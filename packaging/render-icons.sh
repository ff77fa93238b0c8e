#!/bin/sh
# Renders the game's icon, assets/icons/vornix.svg, to the PNG sizes of the hicolor icon theme.
# Run it again whenever the icon changes and keep the PNGs with the sources (needs rsvg-convert).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
svg=$here/../assets/icons/vornix.svg
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (package librsvg2-bin)" >&2; exit 1; }
mkdir -p "$here/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --format png \
    --output "$here/icons/vornix-$size.png" "$svg"
done
