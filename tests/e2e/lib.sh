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

# A process has ended; a zombie has too, it writes nothing more.
ended() { ! kill -0 "$1" 2>/dev/null || [ "$(sed -E 's/.*\) (.) .*/\1/' "/proc/$1/stat" 2>/dev/null)" = Z ]; }
# Ends the processes named (empty names are skipped) and waits until each has ended: one still
# writing as it goes (a screen reader's log, a game's records) would put files back into the
# work folder while it is removed. One that holds out for 10 s is killed.
stop_processes() {
  local pid
  for pid in "$@"; do [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; done
  for pid in "$@"; do [ -z "$pid" ] || wait_for 10 ended "$pid" || kill -KILL "$pid" 2>/dev/null || true; done
}
removed() { rm -rf "$1" 2>/dev/null; [ ! -e "$1" ]; }
cleanup() {
  stop_processes "$GAME_PID" "${OTHER_PIDS[@]}" "$WM_PID" "$XVFB_PID"
  if [ "${KEEP_E2E:-0}" != 1 ]; then
    wait_for 10 removed "$WORK" || echo "note: $WORK could not be removed" >&2
  fi
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs a check again every tenth of a second until it holds; false once $1 seconds have passed.
# Every step that waits for the game waits so, for something it shows: never for a fixed time.
wait_for() {
  local limit=$1 t=0
  shift
  until "$@"; do
    t=$((t + 1))
    [ "$t" -ge $((limit * 10)) ] && return 1
    sleep 0.1
  done
}

# Our X server answers on display $1: it holds the display's lock (another test's server may have
# taken the number first) and takes requests.
x_answers() {
  kill -0 "$XVFB_PID" 2>/dev/null && [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$XVFB_PID" ] &&
    DISPLAY=":$1" xdpyinfo >/dev/null 2>&1
}
x_settled() { ! kill -0 "$XVFB_PID" 2>/dev/null || x_answers "$1"; }
# A window manager announces itself on the root window. One that ended before it did is started
# again, five times at the most (its output is kept in the work folder, and shown if it never
# comes up).
WM_STARTS=0
wm_up() {
  if [ -z "$WM_PID" ] || { ! kill -0 "$WM_PID" 2>/dev/null && [ "$WM_STARTS" -lt 6 ]; }; then
    [ -n "$WM_PID" ] && { echo "--- openbox $WM_PID ended:"; cat "$WORK/openbox.log"; } >>"$WORK/openbox.ended.log"
    WM_STARTS=$((WM_STARTS + 1))
    openbox >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
  fi
  wmctrl -m >/dev/null 2>&1
}
wm_report() {
  cat "$WORK/openbox.ended.log" 2>/dev/null || true
  echo "--- openbox $WM_PID $(kill -0 "$WM_PID" 2>/dev/null && echo "still runs" || echo "ended"):"
  cat "$WORK/openbox.log" 2>/dev/null || true
  echo "--- wmctrl -m:"
  wmctrl -m 2>&1 || true
}

start_x() {
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    wait_for 15 x_settled "$n" || true
    if x_answers "$n"; then
      export DISPLAY=":$n"
      wait_for 30 wm_up || { wm_report >&2; fail "openbox did not take the display"; }
      return 0
    fi
    kill "$XVFB_PID" 2>/dev/null || true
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

# Searches for a shown window (xdotool search with the arguments after $1) other than the
# window $NOT_WINDOW, a tenth of a second apart, $1 times at most; prints the first one's id.
search_window() {
  local tries=$1 id
  shift
  for _ in $(seq "$tries"); do
    id=$(xdotool search --onlyvisible "$@" 2>/dev/null | grep -vx "${NOT_WINDOW:-}" | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# The window of a process ($1) with exactly this title ($2); prints its id.
window_of() { search_window "${3:-100}" --all --pid "$1" --name "^${2}\$"; }
# The same, other than the window $3 (a message box beside a main window of the same title).
other_window() { NOT_WINDOW=$3 search_window 100 --all --pid "$1" --name "^${2}\$"; }
# Waits until a window with exactly this title is mapped; prints its id.
wait_window() { search_window "${2:-100}" --name "^${1}\$"; }

wait_gone() {
  local title=$1 tries=${2:-200}
  for _ in $(seq "$tries"); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Whether a window is shown; a window that no longer exists is not.
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
not_shown() { ! shown "$1"; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# How many windows the game (or the process $1) shows; an open menu is one more.
shown_windows() { xdotool search --all --onlyvisible --pid "${1:-$GAME_PID}" 2>/dev/null | wc -l; }
shows_windows() { [ "$(shown_windows "${2:-$GAME_PID}")" -eq "$1" ]; }

# F1 in a main window ($1, the game's by default) of a process ($2): the level's message is a
# second window titled "Vornix", dismissed with Return; waits until it has gone.
start_level() {
  local main=${1:-$MAIN} pid=${2:-$GAME_PID} box
  key_to "$main" F1
  box=$(other_window "$pid" Vornix "$main") || fail "F1 opened no level message"
  key_to "$box" Return
  wait_for 5 not_shown "$box" || fail "the level message did not close"
}

# The bulb clicked after a game: the score sheet shows and is closed with its close box, and the
# name window that a top-ten total opens is waited for; prints its id.
bulb_to_name_window() {
  local sheet
  click_at "$(button_x 5)" "$(button_y 5)"
  sheet=$(wait_window Score 50) || fail "no score sheet"
  close_window "$sheet"
  wait_window "I' m So Good" 30 || fail "no name window for a top-ten score"
}

# A menu item chosen with the keyboard: Alt and the menu's letter, then a letter for each submenu
# on the way, each popup waited for, then Return.
menu_choose() {
  local open
  open=$(shown_windows)
  key_to "$MAIN" "alt+$1"
  shift
  wait_for 5 shows_windows $((open + 1)) || fail "the menu did not open"
  for letter in "$@"; do
    open=$((open + 1))
    xdotool key "$letter"
    wait_for 5 shows_windows $((open + 1)) || fail "the submenu $letter did not open"
  done
  xdotool key Return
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
}

# Starts the game and waits until its start-up intro has gone: sets MAIN and the layout.
open_game() {
  start_game
  main_layout
  wait_intro_done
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

# The mouse goes there and clicks; --sync waits until the pointer is there.
click_at() { xdotool mousemove --sync "$1" "$2"; xdotool click 1; }

# What a square of the screen around (x, y) shows, as a checksum.
look_at() {
  import -window root -crop "24x24+$(($1 - 12))+$(($2 - 12))" -depth 8 rgb:- 2>/dev/null | md5sum
}
looks_other_than() { [ "$(look_at "$1" "$2")" != "$3" ]; }

# The pointer's moves of one drag of button b (0..4) onto cell k, by steps as a hand does.
drag_once() {
  local x0 y0 x1 y1
  x0=$(button_x "$1"); y0=$(button_y "$1"); x1=$(cell_x "$2"); y1=$(cell_y "$2")
  xdotool mousemove --sync "$x0" "$y0"
  xdotool mousedown 1
  xdotool mousemove --sync $((x0 + 5)) $((y0 + 5))
  xdotool mousemove --sync $(((x0 + x1) / 2)) $(((y0 + y1) / 2))
  xdotool mousemove --sync "$x1" "$y1"
  xdotool mousemove --sync $((x1 + 1)) "$y1"
  xdotool mouseup 1
}

# A real drag of button b (0..4) onto cell k (drag_once); waits until the cell shows the drop.
drag_to_cell() {
  local b=$1 k=$2 x1 y1 before
  x1=$(cell_x "$k"); y1=$(cell_y "$k")
  before=$(look_at "$x1" "$y1")
  drag_once "$b" "$k"
  wait_for 5 looks_other_than "$x1" "$y1" "$before" || fail "the drop of button $b on cell $k did not show"
}

# Gives a window the keyboard (--sync waits until the window manager has made it active) and
# types into it.
key_to() {
  local win=$1
  shift
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  xdotool key "$@"
}

# Asks a window to close as the close box would (WM_DELETE_WINDOW through the window manager),
# and waits until it is no longer shown.
close_window() {
  wmctrl -i -c "$1"
  wait_for 5 not_shown "$1" || fail "window $1 did not close"
}

shot() { import -window root "$WORK/$1.png"; echo "$WORK/$1.png"; }

# Mean colour of a small square of a screenshot: prints "r g b".
pixel_mean() {
  convert "$1" -crop "${4:-6}x${4:-6}+$2+$3" -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Ends the game and returns its exit status within a time limit (seconds).
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
wait_exit() {
  wait_for "$1" game_ended || fail "the game did not end within ${1}s"
  local rc=0
  wait "$GAME_PID" || rc=$?
  GAME_PID=""
  return $rc
}

# Fails unless the top ten $1 holds one entry, at rank 1, of score $2 and name $3, and nine blanks.
expect_only_entry() {
  python3 - "$@" <<'PY' || fail "$1 does not hold the score $2 of $3 alone at rank 1"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 220, len(data)
score, name = struct.unpack_from("<h", data, 0)[0], data[2:22]
assert score == int(sys.argv[2]), score
assert name == sys.argv[3].encode("cp1252").ljust(20), name
assert all(struct.unpack_from("<h", data, 22 * i)[0] == -10000 for i in range(1, 10))
PY
}

# Level1.dat: one unplayed grid whose rows alternate skull and atom (motifs 0 and 1).
alternating_level1() {
  python3 - "$WORK/Level1.dat" <<'PY'
import struct, sys
cells = [(r % 2) for r in range(6) for c in range(6)]
open(sys.argv[1], "wb").write(struct.pack("<37h", *cells, 0))
PY
}
