#!/usr/bin/env bash
# Installs the Debian packages a role needs (play, test, or fresh for tools/fresh-check.sh); safe
# to run again.
set -euo pipefail
role=${1:-play}
pkgs=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libqt6svg6 libsdl2-dev fonts-blankenburg fonts-liberation2 fonts-dejavu-core)
case "$role" in
  play) ;;
  test) pkgs+=(libgtest-dev qt6-base-dev-tools xvfb xdotool imagemagick x11-utils openbox wmctrl desktop-file-utils appstream dpkg-dev file man-db python3 libclang-rt-14-dev clang-14 libbenchmark-dev) ;;
  fresh) pkgs=(debootstrap git) ;;
  *) echo "deps.sh: unknown role '$role' (play, test or fresh)" >&2; exit 2 ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
