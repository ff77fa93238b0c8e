#!/usr/bin/env bash
# The README's two commands on a truly fresh Debian 12 or 13. A minimal system of the release is
# made with debootstrap from the mirror this machine's apt already uses; it gets /proc, /sys, /dev,
# /dev/pts, a tmpfs /tmp and a / that is a mount point, as any machine has, and nothing but git. It
# clones the commit under test and, as root with a clean environment (but CI=true: it is thrown
# away after):
#   1. ./play with no display: its own packages must build the game (the start then fails);
#   2. ./test, every test layer;
#   3. ./play under an Xvfb inside, until the game's main window shows.
# Everything runs in a private mount and process namespace, so every mount and process made here
# goes when the check ends, however it ends; the fresh system is then deleted.
#
# Usage (as root): tools/fresh-check.sh [release [commit]]
#   release        bookworm or 12, trixie or 13 (default bookworm); the commit defaults to HEAD
#   FRESH_CACHE    downloaded packages kept between runs, one folder per release inside
#                  (default /var/cache/vornix-fresh-check)
#   FRESH_WORK     where the fresh system is made (default /var/tmp)
#   FRESH_TIMEOUT  seconds for the whole check (default 4200)
#   FRESH_KEEP=1   keep the fresh system and its logs afterwards
#   FRESH_APT_ETC  where this machine's apt sources are read (default /etc/apt)
#   FRESH_SHOTS    a folder: once the check has passed, tools/screenshot.sh is run on the Release
#                  build inside and its pictures are copied there, with main-2x.png: the Release
#                  .deb installed, and its game's main window on a screen scaled 2x
#                  (QT_SCALE_FACTOR=2), to compare the releases and see the icons there
# The last line is "fresh-check: passed", "fresh-check: failed: <why>" or
# "fresh-check: skipped: <why>"; the status is 0, 1 or 77 to match, and 124 for a failure that is
# only FRESH_TIMEOUT running out. A mirror that cannot be reached at all is a skip, never a pass.
# The whole script is one block, read before any of it runs: a check takes an hour, and a file
# rewritten meanwhile (a checkout, an editor saving in place) must not change what it runs.
{
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
apt_etc=${FRESH_APT_ETC:-/etc/apt}
limit=${FRESH_TIMEOUT:-4200}
case ${1:-bookworm} in
  bookworm | 12) suite=bookworm ;;
  trixie | 13) suite=trixie ;;
  *) echo "fresh-check: failed: unknown release '$1' (bookworm or 12, trixie or 13)"; exit 1 ;;
esac
# Each release keeps its own packages, and two checks of different releases may run at once.
cache=${FRESH_CACHE:-/var/cache/vornix-fresh-check}/$suite
started=$SECONDS
work=""
io=""
ns_pid=""
result=failed
why="stopped before the end"
timed_out=0

finish() {
  trap - EXIT INT TERM
  set +e
  if [ -n "$ns_pid" ] && kill -0 "$ns_pid" 2>/dev/null; then
    # unshare takes its namespace with it: the processes are killed, the mounts released.
    kill -TERM "$ns_pid" 2>/dev/null
    wait "$ns_pid" 2>/dev/null
  fi
  if [ -n "$work" ] && [ -d "$work" ]; then
    if grep -qF " $work/" /proc/self/mountinfo; then
      result=failed
      why="$why; mounts are left under $work, so it is not deleted"
    elif [ "${FRESH_KEEP:-0}" = 1 ]; then
      echo "fresh-check: the fresh system is kept in $work/root, its logs in $work/io"
    else
      rm -rf --one-file-system "$work"
    fi
  fi
  echo "fresh-check: took $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
  case $result in
    passed) echo "fresh-check: passed"; exit 0 ;;
    skipped) echo "fresh-check: skipped: $why"; exit 77 ;;
    *) echo "fresh-check: failed: $why"; [ "$timed_out" = 1 ] && exit 124; exit 1 ;;
  esac
}
trap finish EXIT
trap 'why="interrupted${io:+ during: $(cat "$io/step" 2>/dev/null)}"; exit 1' INT TERM
skip() { result=skipped; why=$1; exit 77; }
fail() { result=failed; why=$1; exit 1; }

# ---------------------------------------------------------------------------------------------
# The mirror, as this machine's apt reaches it: "URI suite" for every deb source, one-line and
# deb822 alike.
host_sources() {
  local f
  for f in "$apt_etc/sources.list" "$apt_etc"/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" { i = 2; if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ } print $i, $(i + 1) }' "$f"
  done
  for f in "$apt_etc"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush(   n, m, i, j, u, s) {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled != "no") {
          n = split(uris, u); m = split(suites, s)
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
        }
        types = uris = suites = enabled = last = ""
      }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { if (last == "uris") uris = uris " " $0; else if (last == "suites") suites = suites " " $0; next }
      {
        key = tolower($0); sub(/:.*/, "", key)
        val = $0; sub(/^[^:]*:[ \t]*/, "", val)
        last = key
        if (key == "types") types = val
        else if (key == "uris") uris = val
        else if (key == "suites") suites = val
        else if (key == "enabled") enabled = tolower(val)
      }
      END { flush() }' "$f"
  done
}
sources=$(host_sources)
mirror=$(awk '$1 ~ /^https?:\/\// && $2 !~ /-/ { sub(/\/+$/, "", $1); print $1; exit }' <<<"$sources")
security=$(awk '$1 ~ /^https?:\/\// && $2 ~ /-security$/ { sub(/\/+$/, "", $1); print $1; exit }' <<<"$sources")
[ -n "$mirror" ] || fail "this machine's apt has no http(s) Debian mirror in $apt_etc/sources.list*"

echo "fresh-check: Debian $suite from $mirror${security:+ (security: $security)}"
reach=$(mktemp -d) || fail "cannot make a temporary folder"
timeout 60 /usr/lib/apt/apt-helper download-file "$mirror/dists/$suite/Release" "$reach/Release" >"$reach/log" 2>&1
reached=$?
reach_log=$(grep -m1 '^E: ' "$reach/log" || tail -n1 "$reach/log")
rm -rf "$reach"
[ $reached -eq 0 ] || skip "the mirror $mirror cannot be reached: $reach_log"

[ "$(id -u)" -eq 0 ] || skip "needs root (debootstrap, chroot and mounts); run it with sudo"
"$repo/tools/deps.sh" fresh </dev/null || fail "tools/deps.sh fresh could not install debootstrap and git here"
sha=$(git -C "$repo" rev-parse --verify -q "${2:-HEAD}^{commit}") || fail "no commit ${2:-HEAD} in $repo"
echo "fresh-check: commit $sha"
work=$(mktemp -d "${FRESH_WORK:-/var/tmp}/vornix-fresh-$suite.XXXXXX") || fail "cannot make a work folder"
chmod 755 "$work"
root="$work/root"
io="$work/io"
mkdir -p "$root" "$io" "$cache/debootstrap" "$cache/archives/partial"
# Two checks at once would fight over the package cache's lock.
exec 9>"$cache/.lock"
flock -n 9 || fail "another fresh check is using $cache"

[ -z "${FRESH_SHOTS:-}" ] || mkdir "$io/shots"

# What the fresh apt needs to reach this mirror as the host's does (stale-index allowances, a
# proxy); settings only, no packages.
apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::[Pp]roxy)' >"$io/apt.conf" || true

# The commit under test, as a repository of its own to clone from.
git init -q --bare "$io/vornix.git" && git -C "$repo" push -q "$io/vornix.git" "$sha:refs/heads/fresh" \
  || fail "cannot copy commit $sha out of $repo"

# ---------------------------------------------------------------------------------------------
# Inside the fresh system, as root with a clean environment, from the clone's folder.
cat >"$io/stage.sh" <<'STAGE'
set -uo pipefail
io=/fresh-check
step() { echo "$1" >"$io/step"; echo "fresh-check: $(date +%T) $1"; }
stop() { echo "$1" >"$io/why"; exit 1; }
# Why ./test failed, read from its log: the failed tests and their first FAIL lines, or else the
# last error it printed.
test_why() {
  local log=$1 failed fails
  failed=$(sed -n '/The following tests FAILED:/,$p' "$log" | sed -nE 's/^[[:space:]]*[0-9]+ - ([^ ]+).*/\1/p' | tr '\n' ' ')
  fails=$(grep -E '^FAIL: ' "$log" | awk '!seen[$0]++' | head -n3 | tr '\n' ' ')
  if [ -n "$failed$fails" ]; then
    echo "${failed:+tests failed: $failed}${fails:+— $fails}" | sed "s/ *$//"
  else
    grep -E '^E: |error|Error|FAILED' "$log" | tail -n2 | tr '\n' ' '
  fi
}

step "installing git"
{ apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git; } \
  >"$io/git.log" 2>&1 || stop "installing git: $(grep -E '^(E|W): ' "$io/git.log" | head -n2 | tr '\n' ' ')"
git clone -q -b fresh "$io/vornix.git" /root/vornix || stop "git clone of the commit failed"
cd /root/vornix

step "./play with no display: its packages alone must build the game"
# The start fails for want of a display; the subshell keeps bash's note of that in the log.
(./play; true) </dev/null >"$io/play-build.log" 2>&1
[ -x build-release/src/vornix ] \
  || stop "./play did not build the game from its own packages: $(grep -E '^E: |error|Error|deps.sh' "$io/play-build.log" | tail -n3 | tr '\n' ' ')"

# ./test's own first step, taken ahead while the network is there: ./test itself then runs in a
# network namespace of its own, where its X servers' abstract sockets meet no other X server on
# this machine (those are shared across chroots, and a test would drive a stranger's display).
step "tools/deps.sh test, as ./test starts"
tools/deps.sh test </dev/null >"$io/deps-test.log" 2>&1 \
  || stop "tools/deps.sh test: $(grep -E '^E: |deps.sh' "$io/deps-test.log" | tail -n2 | tr '\n' ' ')"

step "./test, with no network"
unshare --net ./test </dev/null 2>&1 | tee "$io/test.log"
rc=${PIPESTATUS[0]}
[ "$rc" -eq 0 ] || stop "./test ended with status $rc: $(test_why "$io/test.log")"

# The package as a player makes it, from ./play's Release build: lintian finds nothing, and none of
# its hardening tags, which are only notes ("I:") and so are looked for by name.
step "the .deb of the Release build, through lintian"
{ (cd build-release && cpack -G DEB -B /root/release-deb) && \
  lintian -I --fail-on error,warning --tag-display-limit 0 /root/release-deb/vornix_*.deb; } >"$io/release-deb.log" 2>&1 \
  || stop "the Release .deb: $(grep -E '^(E|W): |CPack Error' "$io/release-deb.log" | head -n3 | tr '\n' ' ')"
! grep -E ' hardening-' "$io/release-deb.log" \
  || stop "the Release .deb lacks hardening: $(grep -E ' hardening-' "$io/release-deb.log" | tr '\n' ' ')"

step "./play under Xvfb until the main window shows"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || stop "$tool is not on the fresh system after ./test"
done
unshare --net /bin/bash "$io/window.sh" || exit 1
echo passed >"$io/result"
if [ -d "$io/shots" ]; then
  step "screenshots of the Release build"
  unshare --net /bin/bash "$io/shots.sh" >"$io/shots.log" 2>&1 || echo "fresh-check: the screenshots failed (shots.log)"
fi
STAGE

cat >"$io/shots.sh" <<'SHOTS'
set -uo pipefail
cd /root/vornix
tools/screenshot.sh /root/vornix/build-release/src/vornix /fresh-check/shots
Xvfb :6 -screen 0 1600x1200x24 -nolisten tcp &
xvfb=$!
for _ in $(seq 100); do [ -S /tmp/.X11-unix/X6 ] && break; sleep 0.1; done
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /root/release-deb/vornix_*.deb
(cd /tmp && DISPLAY=:6 QT_SCALE_FACTOR=2 SDL_AUDIODRIVER=dummy exec /usr/games/vornix) &
game=$!
main=""
for _ in $(seq 300); do
  main=$(DISPLAY=:6 xdotool search --onlyvisible --name '^Vornix$' 2>/dev/null | head -n1)
  [ -n "$main" ] && break
  sleep 0.1
done
# The start-up intro shows over it and closes by itself; then the main window is drawn alone.
for _ in $(seq 150); do
  DISPLAY=:6 xdotool search --onlyvisible --name '^(About|A Propos)$' >/dev/null 2>&1 && break
  sleep 0.1
done
for _ in $(seq 300); do
  DISPLAY=:6 xdotool search --onlyvisible --name '^(About|A Propos)$' >/dev/null 2>&1 || break
  sleep 0.1
done
[ -n "$main" ] && DISPLAY=:6 import -window "$main" /fresh-check/shots/main-2x.png
kill "$game" "$xvfb" 2>/dev/null
wait
SHOTS

cat >"$io/window.sh" <<'WINDOW'
set -uo pipefail
io=/fresh-check
stop() { echo "$1" >"$io/why"; kill "$play" "$xvfb" 2>/dev/null; exit 1; }
play=""
Xvfb :5 -screen 0 1024x768x24 -nolisten tcp >"$io/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -S /tmp/.X11-unix/X5 ] && break; sleep 0.1; done
[ -S /tmp/.X11-unix/X5 ] || stop "Xvfb did not start: $(tail -n2 "$io/xvfb.log")"
cd /root/vornix
DISPLAY=:5 ./play </dev/null >"$io/play.log" 2>&1 &
play=$!
shown=""
for _ in $(seq 600); do
  shown=$(DISPLAY=:5 xdotool search --onlyvisible --name '^Vornix$' 2>/dev/null | head -n1)
  [ -n "$shown" ] && break
  kill -0 "$play" 2>/dev/null || stop "./play ended before its main window showed: $(tail -n3 "$io/play.log" | tr '\n' ' ')"
  sleep 0.2
done
[ -n "$shown" ] || stop "./play showed no main window titled Vornix within two minutes"
kill "$play" "$xvfb" 2>/dev/null
wait
WINDOW

# Made and entered inside the namespace; this runs there as its first process.
cat >"$work/ns.sh" <<'NS'
set -uo pipefail
step() { echo "$1" >"$io/step"; echo "fresh-check: $(date +%T) $1"; }
stop() { echo "$1" >"$io/why"; exit 1; }

step "debootstrap --variant=minbase $suite"
extra=()
case $mirror in https:*) extra=(--include=ca-certificates) ;; esac
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "${extra[@]}" "$suite" "$root" "$mirror" \
  >"$io/debootstrap.log" 2>&1 || stop "debootstrap: $(grep -E '^(E|W): ' "$io/debootstrap.log" | tail -n2 | tr '\n' ' ')"

# The archive as a new install has it, and the host's way of reaching it.
{
  printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$mirror" "$suite" "$suite"
  [ -z "$security" ] || printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' "$security" "$suite"
} >"$root/etc/apt/sources.list.d/debian.sources"
: >"$root/etc/apt/sources.list"
cp "$io/apt.conf" "$root/etc/apt/apt.conf.d/10fresh-check-mirror"
cp /etc/resolv.conf "$root/etc/resolv.conf"
grep -q localhost "$root/etc/hosts" 2>/dev/null || printf '127.0.0.1\tlocalhost\n::1\tlocalhost\n' >"$root/etc/hosts"

step "mounting what a machine has"
set -e
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
for node in null zero full random urandom tty; do
  : >"$root/dev/$node"
  mount --bind "/dev/$node" "$root/dev/$node"
done
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
mkdir "$root/fresh-check"
mount --bind "$io" "$root/fresh-check"
set +e

# CI=true: the fresh system is thrown away afterwards, so the tests may install there.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI=true \
  /bin/bash /fresh-check/stage.sh </dev/null
NS

# ---------------------------------------------------------------------------------------------
export io root cache mirror security suite
timeout -s TERM "$limit" unshare --mount --pid --fork --kill-child --propagation private \
  /bin/bash "$work/ns.sh" </dev/null &
ns_pid=$!
wait "$ns_pid"
rc=$?
ns_pid=""
if [ -f "$io/result" ] && [ "$(cat "$io/result")" = passed ]; then
  result=passed
  if [ -n "${FRESH_SHOTS:-}" ]; then
    mkdir -p "$FRESH_SHOTS" && cp "$io"/shots/*.png "$io/shots.log" "$FRESH_SHOTS/" 2>/dev/null \
      && echo "fresh-check: screenshots in $FRESH_SHOTS"
  fi
elif [ $rc -eq 124 ]; then
  timed_out=1
  fail "took longer than $limit s, during: $(cat "$io/step" 2>/dev/null)"
elif [ -s "$io/why" ]; then
  fail "$(cat "$io/why")"
else
  fail "stopped with status $rc during: $(cat "$io/step" 2>/dev/null)"
fi
exit
}
