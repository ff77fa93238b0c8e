#!/bin/sh
# Runs Vornix from the player's game folder. The game keeps Config.Dat, the grid and score tables
# and sound3.wav in its start directory, so the folder is created on first run and seeded with the
# shipped tables and sound; a file the player already has is never overwritten.
# Usage: launch.sh <game binary> <shipped data folder>
# Play by ./play and the installed bin/vornix.
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 <game binary> <shipped data folder>" >&2
  exit 2
fi
game=$1
shipped=$2
# The game is started after the move into the game folder, so a relative path is made absolute.
case $game in
  /*) ;;
  */*) game=$(pwd)/$game ;;
  *) game=$(command -v -- "$game" || true) ;;
esac

if [ ! -x "$game" ]; then
  echo "vornix: the game program $game is missing" >&2
  exit 127
fi

# Only an absolute XDG_DATA_HOME counts: a relative one would move the folder with the directory
# the game happens to be started from, and the player's scores would seem lost.
data_home=${XDG_DATA_HOME:-}
case $data_home in
  /*) ;;
  *)
    if [ -z "${HOME:-}" ]; then
      echo "vornix: neither XDG_DATA_HOME nor HOME names a folder for the game" >&2
      exit 1
    fi
    data_home=$HOME/.local/share
    ;;
esac
folder=$data_home/vornix

if ! mkdir -p "$folder" 2>/dev/null || [ ! -d "$folder" ]; then
  echo "vornix: cannot create the game folder $folder" >&2
  exit 1
fi
# The shipped files are installed, not played: a game folder that is their folder would lose the
# player's grids and scores to the next install or uninstall.
if [ "$folder" -ef "$shipped" ]; then
  echo "vornix: the game folder $folder is where the shipped files are installed; set XDG_DATA_HOME to another folder" >&2
  exit 1
fi

for name in Level1.dat Level2.dat Level3.dat Level4.dat sound3.wav; do
  source_file=$shipped/$name
  target=$folder/$name
  [ -f "$source_file" ] || continue
  # A dangling link is still the player's file.
  if [ -e "$target" ] || [ -L "$target" ]; then continue; fi
  # Copy under a temporary name first, so an interrupted copy never leaves a cut-short table that
  # would then be kept for good; the copy must be writable, as the game marks played grids in it.
  partial=$folder/.$name.partial.$$
  if cp "$source_file" "$partial" 2>/dev/null && chmod u+w "$partial" 2>/dev/null \
      && { [ -e "$target" ] || mv "$partial" "$target"; }; then
    rm -f "$partial"
  else
    rm -f "$partial"
    echo "vornix: could not copy $name into $folder" >&2
  fi
done

cd "$folder"
exec "$game"
