#!/usr/bin/env bash
# The game as it is shipped, checked without installing anything: the launcher's game folder, then
# the .deb made from the build tree into this test's own folder, its contents, its dependencies and
# lintian. Installing it for real is test_package_install.sh, run only in CI.
# Usage: test_package.sh <vornix binary> <repo root>
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/package.sh"

# Every tool this test runs, with the Debian package that brings it (tools/deps.sh test installs
# them all), checked first so that a missing one is named here rather than failing deep inside.
needed_tools=(
  cpack:cmake dpkg-shlibdeps:dpkg-dev file:file desktop-file-validate:desktop-file-utils
  appstreamcli:appstream lintian:lintian man:man-db identify:imagemagick
)
missing_tools=()
for entry in "${needed_tools[@]}"; do
  command -v "${entry%%:*}" >/dev/null || missing_tools+=("${entry%%:*} (package ${entry#*:})")
done
if [ ${#missing_tools[@]} -gt 0 ]; then
  listed=$(printf '%s, ' "${missing_tools[@]}")
  fail "missing tools: ${listed%, }"
fi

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

# A game folder that is the shipped folder itself (a per-user install with XDG_DATA_HOME pointing
# at share/games) is refused: the next install would write over the player's grids.
case_dir="$WORK/launch-shipped"
mkdir -p "$case_dir/xdg/vornix"
cp "$shipped"/* "$case_dir/xdg/vornix/"
rc=0
(cd "$case_dir" && env -i PATH="$PATH" HOME="$case_dir/home" XDG_DATA_HOME="$case_dir/xdg" \
  FAKE_LOG="$case_dir/ran-in" "$REPO/tools/launch.sh" "$fake" "$case_dir/xdg/vornix" 2>"$case_dir/stderr") || rc=$?
[ $rc -ne 0 ] || fail "the launcher played in the folder of the shipped files"
[ ! -e "$case_dir/ran-in" ] || fail "the game started in the folder of the shipped files"
grep -q "shipped files" "$case_dir/stderr" || fail "the launcher did not say why it stopped: $(cat "$case_dir/stderr")"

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
# The package, made from the build tree into $WORK and checked there: nothing is installed.

make_deb

# Dependencies: the libraries found by dpkg-shlibdeps and the fonts named by hand, and the package
# that holds Qt's SVG image plugin on this release (libqt6svg6 on Debian 12, qt6-svg-plugins on 13).
depends=$(dpkg-deb -f "$DEB" Depends)
svg_plugin=$(dpkg-query -S '*/qt6/plugins/imageformats/libqsvg.so' 2>/dev/null | sed -n '1s/[:,].*//p')
[ -n "$svg_plugin" ] || fail "no Debian package here holds Qt's SVG image plugin (tools/deps.sh play installs it)"
for dep in libqt6widgets6 "$svg_plugin" libsdl2-2.0-0 fonts-gamaliel fonts-liberation2; do
  [[ ", $depends," =~ ,\ $dep[\ ,] ]] || fail "the package does not depend on $dep: $depends"
done
[ "$(dpkg-deb -f "$DEB" Section)" = games ] || fail "the package is not in section games"

# The contents, checked in an unpacked copy so that no dpkg path filter can hide a file. The
# shipped tables and sound are under share/games, apart from any player's game folder.
root="$WORK/root"
dpkg-deb -x "$DEB" "$root"
expected_files=(
  usr/games/vornix usr/libexec/vornix/vornix usr/libexec/vornix/launch.sh
  usr/share/applications/$APP_ID.desktop usr/share/metainfo/$APP_ID.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$APP_ID.svg usr/share/man/man6/vornix.6.gz
  usr/share/doc/vornix/copyright usr/share/doc/vornix/changelog.gz
)
for f in "${SHIPPED_FILES[@]}"; do expected_files+=("usr/share/games/vornix/$f"); done
for size in 16 32 48 64 128 256; do expected_files+=("usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png"); done
for f in "${expected_files[@]}"; do [ -f "$root/$f" ] || fail "the package lacks /$f"; done
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected_files[@]}" | sort))
[ -z "$unexpected" ] || fail "the package holds files nobody asked for: $unexpected"
for f in usr/games/vornix usr/libexec/vornix/vornix usr/libexec/vornix/launch.sh; do
  [ -x "$root/$f" ] || fail "/$f is not executable"
done
for f in "${SHIPPED_FILES[@]}"; do
  cmp -s "$REPO/data/$f" "$root/usr/share/games/vornix/$f" || fail "the packaged $f differs from data/$f"
done
cmp -s "$REPO/tools/launch.sh" "$root/usr/libexec/vornix/launch.sh" || fail "the packaged launcher is not tools/launch.sh"
grep -q "^exec '/usr/libexec/vornix/launch.sh' '/usr/libexec/vornix/vornix' '/usr/share/games/vornix'\$" \
  "$root/usr/games/vornix" || fail "/usr/games/vornix does not start the installed game: $(cat "$root/usr/games/vornix")"
for size in 16 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x$size/apps/$APP_ID.png")
  [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon is $got"
done

desktop="$root/usr/share/applications/$APP_ID.desktop"
desktop-file-validate "$desktop" >"$WORK/validate.log" 2>&1 || fail "desktop entry: $(cat "$WORK/validate.log")"
grep -qx 'Exec=vornix' "$desktop" || fail "the menu entry does not start the installed vornix"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the menu entry does not name the installed icon"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the menu entry is not in Game;LogicGame;"
metainfo="$root/usr/share/metainfo/$APP_ID.metainfo.xml"
# Not a single remark, pedantic ones included.
appstreamcli validate --no-net --pedantic "$metainfo" >"$WORK/validate.log" 2>&1 || fail "AppStream: $(cat "$WORK/validate.log")"
! grep -E '^[EWIP]: ' "$WORK/validate.log" || fail "AppStream remarks: $(cat "$WORK/validate.log")"
summary=$(sed -n 's|.*<summary>\(.*\)</summary>.*|\1|p' "$metainfo")
[ -n "$summary" ] && [ ${#summary} -le 35 ] || fail "the AppStream summary \"$summary\" is not 1 to 35 characters"
for control in keyboard pointing; do
  grep -q "<control>$control</control>" "$metainfo" || fail "the AppStream data does not say it supports $control"
done
# The developer as the release's AppStream reads it: <developer id=...> from 1.0 on.
as_version=$(appstreamcli --version | grep -oE '[0-9]+\.[0-9]+' | head -n1)
if [ "${as_version%%.*}" -ge 1 ]; then
  grep -q '<developer id="org.example.vornix">' "$metainfo" || fail "the AppStream data names no developer the 1.0 way"
else
  grep -q '<developer_name>The Vornix makers</developer_name>' "$metainfo" || fail "the AppStream data names no developer"
fi
version=$(dpkg-deb -f "$DEB" Version)
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream data has no release $version"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" \
  || fail "the AppStream data does not point at the menu entry"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the AppStream data does not give the MIT licence"
# The copyright file in Debian's machine-readable form, its licence text the one in LICENSE.
copyright="$root/usr/share/doc/vornix/copyright"
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in Debian's machine-readable form"
grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not give the Expat (MIT) licence"
diff <(sed -n '/^Permission is hereby granted/,$p' "$REPO/LICENSE" | tr -s ' \n' ' ') \
  <(sed -n '/^ Permission is hereby granted/,$p' "$copyright" | sed 's/^ \.$//; s/^ //' | tr -s ' \n' ' ') >/dev/null \
  || fail "the copyright file's licence text is not the one in LICENSE"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man6/vornix.6.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man page: $man_warnings"
zcat "$root/usr/share/doc/vornix/changelog.gz" | head -n1 | grep -q "^vornix ($version) " \
  || fail "the changelog's first entry is not version $version"

# lintian, Debian's own package checker: no error and no warning (notes of the kind "I:" are
# allowed). It only reads the .deb.
lintian --fail-on error,warning --tag-display-limit 0 "$DEB" >"$WORK/lintian.log" 2>&1 \
  || fail "lintian: $(grep -v '^running with root' "$WORK/lintian.log")"
echo "PASS"
