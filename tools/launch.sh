#!/usr/bin/env bash
# Runs the game from the player's game folder, created on first run and seeded with the shipped
# tables and sound. A file the player already has is never overwritten.
set -euo pipefail
game=$1
shipped=$2
folder="${XDG_DATA_HOME:-$HOME/.local/share}/vornix"
mkdir -p "$folder"
for f in "$shipped"/Level1.dat "$shipped"/Level2.dat "$shipped"/Level3.dat "$shipped"/Level4.dat "$shipped"/sound3.wav; do
  [ -f "$f" ] || continue
  [ -e "$folder/$(basename "$f")" ] || cp "$f" "$folder/"
done
cd "$folder"
exec "$game"
