#!/usr/bin/env bash
# The game as a player installs it: the launcher's game folder, then the .deb made from the build
# tree, installed with dpkg, started from a clean home under Xvfb, played into a level, and removed.
# Usage: test_package.sh <vornix binary> <repo root>
source "$(dirname "$0")/lib.sh" "$1" "$2"
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

# Every tool this test runs, with the Debian package that brings it (tools/deps.sh test installs
# them all), checked first so that a missing one is named here rather than failing deep inside.
needed_tools=(
  cmake:cmake cpack:cmake ninja:ninja-build dpkg-shlibdeps:dpkg-dev file:file
  desktop-file-validate:desktop-file-utils appstreamcli:appstream man:man-db identify:imagemagick
  Xvfb:xvfb openbox:openbox xdotool:xdotool xdpyinfo:x11-utils xprop:x11-utils
)
missing_tools=()
for entry in "${needed_tools[@]}"; do
  command -v "${entry%%:*}" >/dev/null || missing_tools+=("${entry%%:*} (package ${entry#*:})")
done
if [ ${#missing_tools[@]} -gt 0 ]; then
  listed=$(printf '%s, ' "${missing_tools[@]}")
  fail "missing tools: ${listed%, }"
fi

APP_ID=org.example.vornix.Vornix
SHIPPED_FILES=(Level1.dat Level2.dat Level3.dat Level4.dat sound3.wav)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# Played mark of record 1 of a grid table (the int16 after its 36 cells).
first_mark() { od -An -tu2 -j72 -N2 "$1" | tr -d ' '; }

# ---------------------------------------------------------------------------------------------
# The launcher, with a stand-in game that notes the directory it was started in.

fake="$WORK/fake-game"
printf '#!/bin/sh\npwd > "$FAKE_LOG"\nexit "${FAKE_RC:-0}"\n' >"$fake"
chmod +x "$fake"
shipped="$WORK/shipped"
mkdir "$shipped"
for f in "${SHIPPED_FILES[@]}"; do echo "shipped $f" >"$shipped/$f"; done
# Installed files are read-only to the player; the copies must not be.
chmod 0444 "$shipped"/*

# Runs the launcher in $case_dir with a clean environment plus the given assignments.
launch() {
  (cd "$case_dir" && env -i PATH="$PATH" FAKE_LOG="$case_dir/ran-in" "$@" \
    "$REPO/tools/launch.sh" "$fake" "$shipped" 2>"$case_dir/stderr")
}

# Every shipped file is in the folder, copied whole and writable, and nothing else was left there.
check_seeded() {
  local folder=$1 what=$2 f
  for f in "${SHIPPED_FILES[@]}"; do
    cmp -s "$shipped/$f" "$folder/$f" || fail "$what: $f not seeded"
    [ "$(stat -c %A "$folder/$f" | cut -c3)" = w ] || fail "$what: $f seeded read-only"
  done
  [ "$(ls -A "$folder" | sort | tr '\n' ' ')" = "${SHIPPED_FILES[*]} " ] \
    || fail "$what: unexpected files in the game folder: $(ls -A "$folder")"
}

# where the game folder must be | environment of the launch
folder_cases=(
  "home/.local/share/vornix|HOME=@/home"
  "xdg/vornix|HOME=@/home XDG_DATA_HOME=@/xdg"
  "home/.local/share/vornix|HOME=@/home XDG_DATA_HOME="
  "home/.local/share/vornix|HOME=@/home XDG_DATA_HOME=relative/data"
)
i=0
for entry in "${folder_cases[@]}"; do
  i=$((i + 1))
  case_dir="$WORK/launch$i"
  mkdir -p "$case_dir"
  expected="$case_dir/${entry%%|*}"
  read -r -a assignments <<<"${entry#*|}"
  launch "${assignments[@]//@/$case_dir}" || fail "launcher with ${entry#*|}: status $?"
  [ "$(cat "$case_dir/ran-in")" = "$expected" ] \
    || fail "launcher with ${entry#*|}: game started in $(cat "$case_dir/ran-in"), not $expected"
  check_seeded "$expected" "launcher with ${entry#*|}"
  [ ! -e "$case_dir/relative" ] || fail "a relative XDG_DATA_HOME was used"
done

# A player's own files are kept, even a link that leads nowhere; only what is missing is seeded.
case_dir="$WORK/launch-kept"
folder="$case_dir/xdg/vornix"
mkdir -p "$folder"
echo "player's table" >"$folder/Level1.dat"
echo "player's settings" >"$folder/Config.Dat"
ln -s "$case_dir/nowhere" "$folder/sound3.wav"
launch HOME="$case_dir/home" XDG_DATA_HOME="$case_dir/xdg" || fail "launcher over a player's folder: status $?"
[ "$(cat "$folder/Level1.dat")" = "player's table" ] || fail "the player's Level1.dat was overwritten"
[ "$(cat "$folder/Config.Dat")" = "player's settings" ] || fail "the player's Config.Dat was overwritten"
[ -L "$folder/sound3.wav" ] && [ ! -e "$case_dir/nowhere" ] || fail "the player's sound3.wav link was replaced"
for f in Level2.dat Level3.dat Level4.dat; do
  cmp -s "$shipped/$f" "$folder/$f" || fail "a missing $f was not seeded beside the player's files"
done

# A shipped file that is missing is skipped; the game still starts.
case_dir="$WORK/launch-partial"
mkdir -p "$case_dir/shipped"
cp "$shipped"/Level*.dat "$case_dir/shipped/"
(cd "$case_dir" && env -i PATH="$PATH" HOME="$case_dir/home" FAKE_LOG="$case_dir/ran-in" \
  "$REPO/tools/launch.sh" "$fake" "$case_dir/shipped") || fail "launcher without a shipped sound: status $?"
[ -f "$case_dir/ran-in" ] || fail "the game did not start without a shipped sound"
[ ! -e "$case_dir/home/.local/share/vornix/sound3.wav" ] || fail "a sound appeared from nowhere"

# A game given by a relative path still starts once the launcher has moved into the folder.
case_dir="$WORK/launch-relative"
mkdir -p "$case_dir"
(cd "$case_dir" && env -i PATH="$PATH" HOME="$case_dir/home" FAKE_LOG="$case_dir/ran-in" \
  "$REPO/tools/launch.sh" ../fake-game "$shipped") || fail "launcher with a relative game path: status $?"
[ "$(cat "$case_dir/ran-in")" = "$case_dir/home/.local/share/vornix" ] || fail "a relative game path did not start the game"

# Failures: the folder cannot be made, the game is missing, the game's own status.
case_dir="$WORK/launch-blocked"
mkdir -p "$case_dir/xdg"
echo "not a folder" >"$case_dir/xdg/vornix"
rc=0; launch HOME="$case_dir/home" XDG_DATA_HOME="$case_dir/xdg" || rc=$?
[ $rc -ne 0 ] || fail "the launcher went on although the game folder is a file"
[ ! -e "$case_dir/ran-in" ] || fail "the game started without its game folder"
grep -q "$case_dir/xdg/vornix" "$case_dir/stderr" || fail "the launcher did not name the folder it could not make"

case_dir="$WORK/launch-nogame"
mkdir -p "$case_dir"
rc=0
(cd "$case_dir" && env -i PATH="$PATH" HOME="$case_dir/home" \
  "$REPO/tools/launch.sh" "$case_dir/missing-game" "$shipped" 2>"$case_dir/stderr") || rc=$?
[ $rc -eq 127 ] || fail "a missing game program gave status $rc, not 127"

case_dir="$WORK/launch-status"
mkdir -p "$case_dir"
rc=0; launch HOME="$case_dir/home" FAKE_RC=3 || rc=$?
[ $rc -eq 3 ] || fail "the game's exit status 3 came back as $rc"

# ---------------------------------------------------------------------------------------------
# The package: made, checked, installed, played and removed. Installing needs root.

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package needs root; the launcher checks passed"
  exit 0
fi
status=$(dpkg-query -W -f='${db:Status-Status}' vornix 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
  echo "SKIP: a vornix package is already on this system ($status); it is left alone"
  exit 0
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

# The build tree the game binary came from is reused; without one, a Release tree is made here.
build=$(cd "$(dirname "$VORNIX")/.." && pwd)
if [ -f "$build/CMakeCache.txt" ]; then
  [ -f "$build/CPackConfig.cmake" ] || cmake "$build" >"$WORK/configure.log" 2>&1 \
    || fail "reconfiguring $build: $(tail -5 "$WORK/configure.log")"
else
  build="$WORK/build"
  echo "no build tree beside $VORNIX; building a Release in $build"
  cmake -S "$REPO" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNIX_TESTS=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$WORK/configure.log" 2>&1 || fail "configure: $(tail -5 "$WORK/configure.log")"
  cmake --build "$build" --target vornix >"$WORK/build.log" 2>&1 || fail "build: $(tail -20 "$WORK/build.log")"
fi
[ -f "$build/CPackConfig.cmake" ] || fail "$build has no packaging rules"
cpack -G DEB -B "$WORK/pkg" --config "$build/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1 \
  || fail "cpack: $(tail -20 "$WORK/cpack.log")"
debs=("$WORK"/pkg/vornix_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single vornix .deb: ${debs[*]}"
deb=${debs[0]}

# Dependencies: the libraries found by dpkg-shlibdeps and the fonts named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6svg6 libsdl2-2.0-0 fonts-blankenburg fonts-liberation2; do
  [[ ", $depends," =~ ,\ $dep[\ ,] ]] || fail "the package does not depend on $dep: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

# The contents, checked in an unpacked copy so that no dpkg path filter can hide a file.
root="$WORK/root"
dpkg-deb -x "$deb" "$root"
expected_files=(
  usr/bin/vornix usr/libexec/vornix/vornix usr/libexec/vornix/launch.sh
  usr/share/applications/$APP_ID.desktop usr/share/metainfo/$APP_ID.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$APP_ID.svg usr/share/man/man6/vornix.6
)
for f in "${SHIPPED_FILES[@]}"; do expected_files+=("usr/share/vornix/$f"); done
for size in 16 32 48 64 128 256; do expected_files+=("usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png"); done
for f in "${expected_files[@]}"; do [ -f "$root/$f" ] || fail "the package lacks /$f"; done
for f in usr/bin/vornix usr/libexec/vornix/vornix usr/libexec/vornix/launch.sh; do
  [ -x "$root/$f" ] || fail "/$f is not executable"
done
for f in "${SHIPPED_FILES[@]}"; do
  cmp -s "$REPO/data/$f" "$root/usr/share/vornix/$f" || fail "the packaged $f differs from data/$f"
done
cmp -s "$REPO/tools/launch.sh" "$root/usr/libexec/vornix/launch.sh" || fail "the packaged launcher is not tools/launch.sh"
grep -q "^exec '/usr/libexec/vornix/launch.sh' '/usr/libexec/vornix/vornix' '/usr/share/vornix'\$" \
  "$root/usr/bin/vornix" || fail "bin/vornix does not start the installed game: $(cat "$root/usr/bin/vornix")"
for size in 16 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png")
  [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon is $got"
done

desktop="$root/usr/share/applications/$APP_ID.desktop"
desktop-file-validate "$desktop" >"$WORK/validate.log" 2>&1 || fail "desktop entry: $(cat "$WORK/validate.log")"
grep -qx 'Exec=vornix' "$desktop" || fail "the menu entry does not start bin/vornix"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the menu entry does not name the installed icon"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the menu entry is not in Game;LogicGame;"
metainfo="$root/usr/share/metainfo/$APP_ID.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$WORK/validate.log" 2>&1 || fail "AppStream: $(cat "$WORK/validate.log")"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream data has no release $version"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" \
  || fail "the AppStream data does not point at the menu entry"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man6/vornix.6" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man page: $man_warnings"

INSTALLED=1
dpkg -i "$deb" >"$WORK/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$WORK/dpkg.log")"
[ "$(dpkg-query -W -f='${db:Status-Status}' vornix)" = installed ] || fail "the package did not install"

# The first start, from a clean home, in an unrelated directory. Windows are looked up by the
# game's process too, so that a game of another test on the same display cannot be taken for ours.
start_x
player_home="$WORK/player"
mkdir -p "$player_home"
folder="$player_home/.local/share/vornix"
start_installed() {
  (cd "$WORK" && exec env -u XDG_DATA_HOME -u SESSION_MANAGER HOME="$player_home" QT_QPA_PLATFORM=xcb \
    SDL_AUDIODRIVER=dummy /usr/bin/vornix >>"$WORK/game.log" 2>&1) &
  GAME_PID=$!
}
# Prints the ids of the game's visible windows with this title.
game_windows() { xdotool search --all --onlyvisible --pid "$GAME_PID" --name "^$1\$" 2>/dev/null || true; }
wait_main() {
  MAIN=""
  for _ in $(seq 150); do
    MAIN=$(game_windows Vornix | head -n1)
    [ -n "$MAIN" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at start-up"
    sleep 0.1
  done
  fail "no main window titled Vornix"
}
wait_game_intro_done() {
  sleep 0.5
  for _ in $(seq 300); do
    [ -z "$(game_windows About)$(game_windows 'A Propos')" ] && { sleep 0.3; return 0; }
    sleep 0.1
  done
  fail "the intro did not close by itself"
}

start_installed
wait_main
xprop -id "$MAIN" WM_CLASS | grep -q '"Vornix"' \
  || fail "the window's class does not match the menu entry's StartupWMClass: $(xprop -id "$MAIN" WM_CLASS)"
wait_game_intro_done
for f in "${SHIPPED_FILES[@]}"; do
  cmp -s "/usr/share/vornix/$f" "$folder/$f" || fail "$f was not seeded into $folder"
done
[ -f "$folder/Config.Dat" ] || fail "the game did not run in its game folder (no Config.Dat there)"
[ ! -e "$WORK/Config.Dat" ] || fail "the game ran in the directory it was started from"

# F1 starts a level: its message box is a second window titled "Vornix", and the first grid of
# the player's Level1.dat is marked played while the shipped table stays as it was.
key_to "$MAIN" F1
boxes=""
for _ in $(seq 100); do
  boxes=$(game_windows Vornix | grep -vx "$MAIN" || true)
  [ -n "$boxes" ] && break
  sleep 0.1
done
[ -n "$boxes" ] || fail "F1 opened no level message"
[ "$(first_mark "$folder/Level1.dat")" = 255 ] || fail "the first grid of the player's Level1.dat is not marked played"
[ "$(first_mark /usr/share/vornix/Level1.dat)" = 0 ] || fail "the shipped Level1.dat was written to"
key_to "$(echo "$boxes" | head -n1)" Return
close_window "$MAIN"
wait_exit 15 || fail "the game ended with status $?"

# The second start keeps what the player has: the played mark stays.
start_installed
wait_main
[ "$(first_mark "$folder/Level1.dat")" = 255 ] || fail "the second start replaced the player's Level1.dat"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

dpkg -r vornix >"$WORK/dpkg.log" 2>&1 || fail "dpkg -r: $(cat "$WORK/dpkg.log")"
INSTALLED=0
status=$(dpkg-query -W -f='${db:Status-Status}' vornix 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "the package is still $status"
for f in /usr/bin/vornix /usr/libexec/vornix /usr/share/vornix "/usr/share/applications/$APP_ID.desktop"; do
  [ ! -e "$f" ] || fail "$f is left after removal"
done
echo "PASS"
