# Play steps of the end-to-end tests: an X server with a window manager, the game started in a
# temporary start directory, real input with xdotool, and screenshots.
# Usage from a test: source lib.sh "$vornix_binary" "$repo_root"
set -euo pipefail
VORNIX=$1
REPO=$2
WORK=$(mktemp -d /tmp/vornix-e2e.XXXXXX)
GAME_PID=""
OTHER_PIDS=()
XVFB_PID=""
WM_PID=""

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  for pid in "${OTHER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  if [ "${KEEP_E2E:-0}" != 1 ]; then rm -rf "$WORK"; fi
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_x() {
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    sleep 0.5
    if kill -0 "$XVFB_PID" 2>/dev/null && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=":$n"
      openbox >/dev/null 2>&1 &
      WM_PID=$!
      sleep 0.5
      return 0
    fi
  done
  fail "no X display"
}

# Starts the game in $WORK (its start directory); sets GAME_PID.
start_game() {
  (cd "$WORK" && exec env -u SESSION_MANAGER QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$VORNIX" >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
}

# Starts one more copy of the game in a start directory of its own; sets COPY_PID. Extra
# `env` arguments may follow the directory (-u NAME, NAME=value). Ended by the cleanup like the first.
start_copy() {
  local dir=$1
  shift
  (cd "$dir" && exec env -u SESSION_MANAGER QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy env "$@" "$VORNIX" \
    >>"$WORK/game.log" 2>&1) &
  COPY_PID=$!
  OTHER_PIDS+=("$COPY_PID")
}

# The visible window of a process with exactly this title; prints its id.
window_of() {
  local pid=$1 title=$2 tries=${3:-100} id
  for _ in $(seq "$tries"); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^${title}\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until a window with exactly this title is mapped; prints its id.
wait_window() {
  local title=$1 tries=${2:-100} id
  for _ in $(seq "$tries"); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

wait_gone() {
  local title=$1 tries=${2:-200}
  for _ in $(seq "$tries"); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Waits for the start-up intro to show, in either language, and then to close by itself.
wait_intro_done() {
  local seen=""
  for _ in $(seq 150); do
    if xdotool search --onlyvisible --name '^(About|A Propos)$' >/dev/null 2>&1; then seen=1; break; fi
    sleep 0.1
  done
  [ -n "$seen" ] || fail "the start-up intro never showed"
  wait_gone "About" 250 || fail "the intro did not close by itself"
  wait_gone "A Propos" 250 || fail "the intro did not close by itself"
  sleep 0.3
}

# Client geometry of a window: sets WX WY WW WH.
geometry() {
  local info
  info=$(xwininfo -id "$1")
  WX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  WY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  WW=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  WH=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

# The main window's layout: client area 377 x 475 below the menu bar.
main_layout() {
  MAIN=$(wait_window Vornix) || fail "no main window"
  geometry "$MAIN"
  MB=$((WH - 475))
}
cell_x() { echo $((WX + 64 + 8 + 40 * ($1 % 6) + 20)); }
cell_y() { echo $((WY + MB + 152 + 16 + 40 * ($1 / 6) + 20)); }
button_x() { local lefts=(8 56 104 152 216 264); echo $((WX + 32 + ${lefts[$1]} + 20)); }
button_y() { echo $((WY + MB + 72 + 16 + 20)); }

click_at() { xdotool mousemove "$1" "$2"; sleep 0.05; xdotool click 1; sleep 0.15; }

# A real drag of button b (0..4) onto cell k.
drag_to_cell() {
  local b=$1 k=$2 x0 y0 x1 y1
  x0=$(button_x "$b"); y0=$(button_y "$b"); x1=$(cell_x "$k"); y1=$(cell_y "$k")
  xdotool mousemove "$x0" "$y0"; sleep 0.05
  xdotool mousedown 1; sleep 0.05
  xdotool mousemove $((x0 + 5)) $((y0 + 5)); sleep 0.05
  xdotool mousemove $(((x0 + x1) / 2)) $(((y0 + y1) / 2)); sleep 0.05
  xdotool mousemove "$x1" "$y1"; sleep 0.05
  xdotool mousemove $((x1 + 1)) "$y1"; sleep 0.1
  xdotool mouseup 1; sleep 0.2
}

key_to() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.1; shift; xdotool key "$@"; sleep 0.2; }

# Asks a window to close as the close box would (WM_DELETE_WINDOW through the window manager).
close_window() { wmctrl -i -c "$1"; sleep 0.3; }

shot() { import -window root "$WORK/$1.png"; echo "$WORK/$1.png"; }

# Mean colour of a small square of a screenshot: prints "r g b".
pixel_mean() {
  convert "$1" -crop "${4:-6}x${4:-6}+$2+$3" -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Ends the game and returns its exit status within a time limit (seconds).
wait_exit() {
  local limit=$1 t=0
  while kill -0 "$GAME_PID" 2>/dev/null; do
    sleep 0.1; t=$((t + 1))
    [ $t -ge $((limit * 10)) ] && fail "the game did not end within ${limit}s"
  done
  local rc=0
  wait "$GAME_PID" || rc=$?
  GAME_PID=""
  return $rc
}

# Level1.dat: one unplayed grid whose rows alternate skull and atom (motifs 0 and 1).
alternating_level1() {
  python3 - "$WORK/Level1.dat" <<'PY'
import struct, sys
cells = [(r % 2) for r in range(6) for c in range(6)]
open(sys.argv[1], "wb").write(struct.pack("<37h", *cells, 0))
PY
}
