#!/usr/bin/env bash
# Installs the Debian packages a role needs (play, test, or fresh for tools/fresh-check.sh); safe
# to run again.
# As root it runs apt-get itself, otherwise through sudo; without sudo it changes nothing and says
# what to run as root.
set -euo pipefail
role=${1:-play}
# Debian 12 (bookworm) and 13 (trixie) are supported. Packages are named as both releases name
# them (the unversioned clang and libclang-rt-dev: clang 14 on 12, 19 on 13); only where a release
# splits a package is the name picked by the release read from /etc/os-release.
# (DEPS_OS_RELEASE: another os-release file, for the tests.)
release=$(. "${DEPS_OS_RELEASE:-/etc/os-release}" 2>/dev/null && echo "${VERSION_ID:-}")
release=${release%%.*}
pkgs=(cmake ninja-build g++ dpkg-dev qt6-base-dev qt6-svg-dev libqt6svg6 libsdl2-dev libxcb1-dev libfontconfig-dev fonts-gamaliel fonts-liberation2 fonts-dejavu-core)
# Qt's SVG image plugin, which draws the icons on a screen scaled to a ratio nothing was baked
# for: inside libqt6svg6 on 12, a package of its own from 13 on (and on testing and unstable,
# which have no VERSION_ID).
if [ -z "$release" ] || [ "$release" -ge 13 ] 2>/dev/null; then pkgs+=(qt6-svg-plugins); fi
case "$role" in
  play) ;;
  test)
    pkgs+=(libgtest-dev qt6-base-dev-tools qt6-base-private-dev xvfb xdotool imagemagick x11-utils openbox wmctrl desktop-file-utils appstream dpkg-dev file man-db python3 libclang-rt-dev clang lld libbenchmark-dev libxdamage-dev strace)
    pkgs+=(lintian) # the package check
    pkgs+=(orca speech-dispatcher at-spi2-core dbus) # the screen reader test
    pkgs+=(python3-gi gir1.2-atspi-2.0) # the magnifier test reads boxes over AT-SPI
    ;;
  fresh) pkgs=(debootstrap git) ;;
  *) echo "deps.sh: unknown role '$role' (play, test or fresh)" >&2; exit 2 ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    cat >&2 <<EOF
These Debian packages are missing: ${missing[*]}
Installing them needs root, and sudo is not installed. As root (for example after su -), run:
  apt-get update && apt-get install --no-install-recommends ${missing[*]}
then run this again.
EOF
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
