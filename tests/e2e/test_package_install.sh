#!/usr/bin/env bash
# The .deb installed for real with dpkg, started from a clean home under Xvfb, played into a level,
# started again, and removed. It changes the system, so it runs only in CI (CI=true, a machine
# thrown away after the run) and as root; anywhere else it reports a skip (status 77).
# Usage: test_package_install.sh <vornix binary> <repo root>
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/package.sh"

skip() { echo "SKIP: $*"; exit 77; }
[ "${CI:-}" = true ] || skip "installing the package changes the system; it runs only in CI (CI=true)"
[ "$(id -u)" -eq 0 ] || skip "installing the package needs root"
status=$(dpkg-query -W -f='${db:Status-Status}' vornix 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
  skip "a vornix package is already on this system ($status); it is left alone"
fi

INSTALLED=0
finish() {
  local rc=$?
  # Nothing here may stop the package from being removed.
  set +e
  trap - ERR
  if [ $rc -ne 0 ] && [ -s "$WORK/game.log" ]; then
    echo "--- the game's output:" >&2
    tail -n 30 "$WORK/game.log" >&2
  fi
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null; wait "$GAME_PID" 2>/dev/null; fi
  GAME_PID=""
  if [ "$INSTALLED" = 1 ]; then
    dpkg -r vornix >/dev/null 2>&1 || echo "could not remove the vornix package" >&2
  fi
  cleanup
  exit $rc
}
trap finish EXIT
trap 'exit 1' INT TERM

make_deb
INSTALLED=1
dpkg -i "$DEB" >"$WORK/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$WORK/dpkg.log")"
[ "$(dpkg-query -W -f='${db:Status-Status}' vornix)" = installed ] || fail "the package did not install"

# The first start, from a clean home, in an unrelated directory.
start_x
PLAYER_HOME="$WORK/player"
mkdir -p "$PLAYER_HOME"
folder="$PLAYER_HOME/.local/share/vornix"
start_installed /usr/games/vornix
wait_main
xprop -id "$MAIN" WM_CLASS | grep -q '"Vornix"' \
  || fail "the window's class does not match the menu entry's StartupWMClass: $(xprop -id "$MAIN" WM_CLASS)"
wait_game_intro_done
for f in "${SHIPPED_FILES[@]}"; do
  cmp -s "/usr/share/games/vornix/$f" "$folder/$f" || fail "$f was not seeded into $folder"
done
[ -f "$folder/Config.Dat" ] || fail "the game did not run in its game folder (no Config.Dat there)"
[ ! -e "$WORK/Config.Dat" ] || fail "the game ran in the directory it was started from"

# A level marks its first grid played in the player's Level1.dat, never in the shipped one.
start_level # the first unplayed grid of the game folder's Level1.dat is marked played then
[ "$(first_mark "$folder/Level1.dat")" = 255 ] || fail "the first grid of the player's Level1.dat is not marked played"
[ "$(first_mark /usr/share/games/vornix/Level1.dat)" = 0 ] || fail "the shipped Level1.dat was written to"
close_window "$MAIN"
wait_exit 15 || fail "the game ended with status $?"

# The second start keeps what the player has: the played mark stays.
start_installed /usr/games/vornix
wait_main
[ "$(first_mark "$folder/Level1.dat")" = 255 ] || fail "the second start replaced the player's Level1.dat"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

folder_fingerprint "$folder" >"$WORK/before"
dpkg -r vornix >"$WORK/dpkg.log" 2>&1 || fail "dpkg -r: $(cat "$WORK/dpkg.log")"
INSTALLED=0
status=$(dpkg-query -W -f='${db:Status-Status}' vornix 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "the package is still $status"
for f in /usr/games/vornix /usr/libexec/vornix /usr/share/games/vornix "/usr/share/applications/$APP_ID.desktop"; do
  [ ! -e "$f" ] || fail "$f is left after removal"
done
check_folder_kept "$folder" "$WORK/before" "removing the package"
echo "PASS"
