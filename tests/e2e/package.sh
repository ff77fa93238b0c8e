# Shared steps of the tests of the installed game: the .deb made from a build tree, and the
# installed game started as a player starts it, from a home of the test's own.
# Usage from a test, after lib.sh: source "$(dirname "$0")/package.sh"

# A command that fails names its line.
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

APP_ID=org.example.vornix.vornix
SHIPPED_FILES=(Level1.dat Level2.dat Level3.dat Level4.dat sound3.wav)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# Played mark of record 1 of a grid table (the int16 after its 36 cells).
first_mark() { od -An -tu2 -j72 -N2 "$1" | tr -d ' '; }

# The build tree the game binary came from: sets BUILD, or fails.
find_build_tree() {
  BUILD=$(cd "$(dirname "$VORNIX")/.." && pwd)
  [ -f "$BUILD/CMakeCache.txt" ] || fail "no build tree beside $VORNIX"
  [ -f "$BUILD/CPackConfig.cmake" ] || fail "$BUILD has no packaging rules"
}

# Makes the .deb from the build tree into $WORK/pkg, so nothing outside $WORK changes: sets DEB.
make_deb() {
  find_build_tree
  cpack -G DEB -B "$WORK/pkg" --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1 \
    || fail "cpack: $(tail -20 "$WORK/cpack.log")"
  local debs=("$WORK"/pkg/vornix_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single vornix .deb: ${debs[*]}"
  DEB=${debs[0]}
}

# Starts an installed starter as a player would: HOME is $PLAYER_HOME, the start directory is
# $WORK and XDG_DATA_HOME is unset. Sets GAME_PID.
start_installed() {
  (cd "$WORK" && exec env -u XDG_DATA_HOME -u SESSION_MANAGER HOME="$PLAYER_HOME" QT_QPA_PLATFORM=xcb \
    SDL_AUDIODRIVER=dummy "$1" >>"$WORK/game.log" 2>&1) &
  GAME_PID=$!
}

# Ids of the game's visible windows with this title. Windows are looked up by the game's process,
# so that a game of another test on the same display cannot be taken for ours.
game_windows() { xdotool search --all --onlyvisible --pid "$GAME_PID" --name "^$1\$" 2>/dev/null || true; }

# Waits for the main window: sets MAIN.
wait_main() {
  MAIN=""
  for _ in $(seq 150); do
    MAIN=$(game_windows Vornix | head -n1)
    [ -n "$MAIN" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at start-up: $(tail -5 "$WORK/game.log")"
    sleep 0.1
  done
  fail "no main window titled Vornix"
}

# The start-up intro of the game, in either language, shows and then closes by itself.
game_intro_shown() { [ -n "$(game_windows About)$(game_windows 'A Propos')" ]; }
game_intro_gone() { ! game_intro_shown; }
wait_game_intro_done() {
  wait_for 15 game_intro_shown || fail "the start-up intro never showed"
  wait_for 30 game_intro_gone || fail "the intro did not close by itself"
}

# Prints, for every file under a folder, its path and SHA-256, sorted: the folder byte for byte.
folder_fingerprint() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0r sha256sum); }

# Fails unless the folder is byte for byte the fingerprint taken before.
check_folder_kept() {
  local folder=$1 before=$2 what=$3
  folder_fingerprint "$folder" >"$WORK/after"
  diff "$before" "$WORK/after" >"$WORK/diff" || fail "$what changed the game folder: $(cat "$WORK/diff")"
}
