#!/usr/bin/env bash
# The per-user install as the README gives it, into a home of the test's own: installed, played
# (a grid marked 255 and a name in the top ten), installed again over it, and uninstalled. The
# player's game folder must come out of both byte for byte as it was.
# The README's own lines are run, word for word, from a folder whose build-release is this test's
# build tree; only that tree's install_manifest.txt is written outside the test's folder.
# Usage: test_user_install.sh <vornix binary> <repo root>
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/package.sh"

find_build_tree
PLAYER_HOME="$WORK/home"
mkdir -p "$PLAYER_HOME" "$WORK/src"
ln -s "$BUILD" "$WORK/src/build-release"
folder="$PLAYER_HOME/.local/share/vornix"
shipped="$PLAYER_HOME/.local/share/games/vornix"
starter="$PLAYER_HOME/.local/bin/vornix"

install_line='cmake --install build-release --prefix ~/.local'
grep -qxF "$install_line" "$REPO/README.md" || fail "the README has no line '$install_line'"
# The README's uninstall: the shell block that reads install_manifest.txt, all of it.
uninstall=$(awk '/^```/ { if (inblock) { if (block ~ /install_manifest/) { printf "%s", block; exit } inblock = 0 }
                          else if ($0 == "```sh") { inblock = 1; block = "" } next }
                 inblock { block = block $0 "\n" }' "$REPO/README.md")
[ -n "$uninstall" ] || fail "the README has no shell block that uninstalls by install_manifest.txt"

# Runs README lines as the player would type them, in the player's home.
as_player() {
  (cd "$WORK/src" && env HOME="$PLAYER_HOME" bash -euo pipefail -c "$1") >"$WORK/readme.log" 2>&1 \
    || fail "'$1' failed: $(tail -20 "$WORK/readme.log")"
}

as_player "$install_line"
[ -x "$starter" ] || fail "the install made no $starter"
for f in "${SHIPPED_FILES[@]}"; do
  cmp -s "$REPO/data/$f" "$shipped/$f" || fail "the installed $f differs from data/$f"
done

# Played as a player plays: F1 marks the first grid of Level1.dat, the bulb right away scores a
# total that enters the empty top ten, and the name is saved.
start_x
start_installed "$starter"
wait_main
wait_game_intro_done
start_level # the first unplayed grid of the game folder's Level1.dat is marked played then
main_layout
win=$(bulb_to_name_window)
key_to "$win" M a r g o t
key_to "$win" alt+s
wait_gone "I' m So Good" 30 || fail "Save did not close the name window"
close_window "$MAIN"
wait_exit 15 || fail "the game ended with status $?"
[ "$(first_mark "$folder/Level1.dat")" = 255 ] || fail "the first grid of the game folder's Level1.dat is not marked played"
[ "$(first_mark "$shipped/Level1.dat")" = 0 ] || fail "the shipped Level1.dat was written to"
[ "$(dd if="$folder/Pts1.Dat" bs=1 skip=2 count=6 status=none)" = Margot ] \
  || fail "the game folder's Pts1.Dat does not hold the saved name"
folder_fingerprint "$folder" >"$WORK/before"

# Installing again (an update) rewrites only the installed files.
as_player "$install_line"
check_folder_kept "$folder" "$WORK/before" "installing again"

# Uninstalling removes every installed file and empty folder it made, and nothing of the player's.
as_player "$uninstall"
check_folder_kept "$folder" "$WORK/before" "uninstalling"
left=$(cd "$PLAYER_HOME" && find .local -path .local/share/vornix -prune -o \( -type f -o -name '*vornix*' \) -print)
[ -z "$left" ] || fail "the uninstall left: $left"
echo "PASS"
