# Sourced by the benchmarks: a scratch folder $work, a private Xvfb on the first free display from
# :97 with DISPLAY pointing at it, and a game folder $work/game seeded as the launcher seeds the
# player's. The caller's EXIT trap calls bench_cleanup; a caller with a game of its own to stop sets
# $pid first.
work=$(mktemp -d /tmp/vornix-bench.XXXXXX)
xvfb="" pid=""
bench_cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap bench_cleanup EXIT

d=97
while [ -e /tmp/.X$d-lock ] || [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
Xvfb :$d -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do
  DISPLAY=:$d xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
export DISPLAY=:$d
unset WAYLAND_DISPLAY SESSION_MANAGER
export XDG_RUNTIME_DIR=$work/xdg QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/game"
cp "$(dirname "${BASH_SOURCE[0]}")"/../data/Level?.dat "$(dirname "${BASH_SOURCE[0]}")"/../data/sound3.wav "$work/game/"
