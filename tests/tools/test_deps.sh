#!/usr/bin/env bash
# tools/deps.sh with stand-ins for id, dpkg-query, apt-get and sudo on a PATH of their own: who it
# asks to install, and that without root and without sudo it installs nothing and says what to run.
# Usage: test_deps.sh <repo root>
set -euo pipefail
REPO=$1
WORK=$(mktemp -d /tmp/vornix-deps.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The real tools deps.sh needs besides the stand-ins; /usr/bin itself is not on the PATH, as it may
# hold a real sudo.
mkdir "$WORK/tools"
for tool in grep cat; do ln -s "$(command -v "$tool")" "$WORK/tools/$tool"; done
mkdir "$WORK/fakes"
cat >"$WORK/fakes/id" <<'SH'
#!/bin/sh
echo "$FAKE_UID"
SH
# Reports every package installed except those in $FAKE_MISSING (the package is the last argument).
cat >"$WORK/fakes/dpkg-query" <<'SH'
#!/bin/sh
for p; do :; done
for m in $FAKE_MISSING; do [ "$m" = "$p" ] && exit 1; done
printf 'install ok installed'
SH
cat >"$WORK/fakes/apt-get" <<'SH'
#!/bin/sh
echo "${VIA_SUDO:+sudo }apt-get $*" >>"$FAKE_LOG"
SH
mkdir "$WORK/sudo"
cat >"$WORK/sudo/sudo" <<'SH'
#!/bin/sh
VIA_SUDO=1 exec "$@"
SH
chmod +x "$WORK"/fakes/* "$WORK/sudo/sudo"

missing="libsdl2-dev fonts-gamaliel"
install_line="apt-get install -y -qq --no-install-recommends $missing"
# name | uid | sudo on the PATH | missing packages | status | apt-get calls, ';' between them
cases=(
  "user without sudo|1000|no|$missing|1|"
  "user with sudo|1000|yes|$missing|0|sudo apt-get update -qq;sudo $install_line"
  "root without sudo|0|no|$missing|0|apt-get update -qq;$install_line"
  "nothing missing, user without sudo|1000|no||0|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name uid has_sudo pkgs want_rc want_calls <<<"$entry"
  log="$WORK/calls"
  : >"$log"
  path="$WORK/fakes:$WORK/tools"
  [ "$has_sudo" = yes ] && path="$WORK/sudo:$path"
  rc=0
  env -i PATH="$path" FAKE_UID="$uid" FAKE_MISSING="$pkgs" FAKE_LOG="$log" \
    "$BASH" "$REPO/tools/deps.sh" play >"$WORK/out" 2>"$WORK/err" </dev/null || rc=$?
  [ "$rc" = "$want_rc" ] || fail "$name: status $rc, not $want_rc: $(cat "$WORK/err")"
  calls=$(paste -sd';' "$log")
  [ "$calls" = "$want_calls" ] || fail "$name: apt-get calls '$calls', not '$want_calls'"
done

# The SVG image plugin by release: inside libqt6svg6 on Debian 12, its own package from 13 on (and
# on testing or unstable, whose os-release has no VERSION_ID).
# release | os-release text | whether qt6-svg-plugins is asked for
release_cases=(
  '12|PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nVERSION_ID="12"\nVERSION_CODENAME=bookworm|no'
  '13|PRETTY_NAME="Debian GNU/Linux 13 (trixie)"\nVERSION_ID="13"\nVERSION_CODENAME=trixie|yes'
  '13.8 as a point release|VERSION_ID="13.8"|yes'
  '14|VERSION_ID="14"|yes'
  'unstable, no VERSION_ID|PRETTY_NAME="Debian GNU/Linux forky/sid"\nVERSION_CODENAME=forky|yes'
)
for entry in "${release_cases[@]}"; do
  IFS='|' read -r name text want <<<"$entry"
  printf '%b\n' "$text" >"$WORK/os-release"
  : >"$WORK/calls"
  env -i PATH="$WORK/fakes:$WORK/tools" FAKE_UID=0 FAKE_MISSING="libqt6svg6 qt6-svg-plugins" \
    FAKE_LOG="$WORK/calls" DEPS_OS_RELEASE="$WORK/os-release" "$BASH" "$REPO/tools/deps.sh" play \
    >/dev/null 2>"$WORK/err" </dev/null || fail "release $name: deps.sh failed: $(cat "$WORK/err")"
  install=$(grep ' install ' "$WORK/calls" || true)
  [[ " $install " == *" libqt6svg6 "* ]] || fail "release $name: libqt6svg6 not asked for: $install"
  got=no
  [[ " $install " == *" qt6-svg-plugins "* ]] && got=yes
  [ "$got" = "$want" ] || fail "release $name: qt6-svg-plugins asked for: $got, not $want ($install)"
done

# The message of the first case names the packages and the command to run as root.
env -i PATH="$WORK/fakes:$WORK/tools" FAKE_UID=1000 FAKE_MISSING="$missing" FAKE_LOG=/dev/null \
  "$BASH" "$REPO/tools/deps.sh" play 2>"$WORK/err" </dev/null && fail "no sudo: deps.sh succeeded"
grep -q "missing: $missing\$" "$WORK/err" || fail "the message does not name the missing packages: $(cat "$WORK/err")"
grep -q "sudo is not installed" "$WORK/err" || fail "the message does not say why: $(cat "$WORK/err")"
grep -qx "  apt-get update && apt-get install --no-install-recommends $missing" "$WORK/err" \
  || fail "the message does not give the command to run as root: $(cat "$WORK/err")"
echo "PASS"
