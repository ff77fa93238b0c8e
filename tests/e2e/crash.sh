# Steps of the crash tests, sourced after lib.sh: the game run under strace, which kills it or
# fails one chosen write or sync to its tables; a scored game with a first top ten and an editor
# save that stop quietly where the game was killed; and the checks of the tables left behind.

# The calls counted and chosen: every write and sync (and cut) to the tables, their journals and
# the folder that holds them.
CALLS="pwrite64,fdatasync,fsync,ftruncate"

# Starts the game in $WORK under strace, with an inject=... expression or none; GAME_PID is
# strace's, which ends with the game. Each call is logged to $WORK/trace.log as it is made.
start_traced() {
  local paths=() f
  for f in Level1.dat Level2.dat Pts1.Dat; do paths+=(-P "$WORK/$f" -P "$WORK/$f.journal"); done
  : >"$WORK/trace.log"
  (cd "$WORK" && exec env -u SESSION_MANAGER QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    strace -f -qq -e signal=none -o "$WORK/trace.log" "${paths[@]}" -P "$WORK" -e trace="$CALLS" \
    ${1:+-e "$1"} "$VORNIX" >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
}

# The game's process under strace.
traced_game() { head -n1 "/proc/$GAME_PID/task/$GAME_PID/children" | awk '{print $1}'; }

# Ends the traced game (strace alone, ended, would leave the game running untraced) and waits
# until both have ended.
stop_traced() {
  local game
  game=$(traced_game 2>/dev/null || true)
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  wait_for 10 ended "$GAME_PID" || { [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true; }
  wait_for 10 ended "$GAME_PID" || fail "the traced game did not end"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}

# The calls made so far, in order, one name a line.
calls_made() { grep -oE '^[0-9]+ +[a-z0-9_]+\(' "$WORK/trace.log" | awk '{print $2}' | tr -d '(' || true; }
calls_count() { calls_made | wc -l; }

# Waits until the game shows a window titled $1 (other than the window $2), or has ended; prints
# the window's id, or nothing when the game ended first.
window_or_end() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | grep -vx "${2:-}" | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    ended "$GAME_PID" && return 0
    sleep 0.1
  done
  fail "neither a window \"$1\" nor the end of the game"
}
gone_or_end() { ! shown "$1" || ended "$GAME_PID"; }
width_of() { xwininfo -id "$1" | awk '/^ *Width:/ {print $2}'; }

# One grid of masks, unplayed; no other table.
masks_level1() {
  rm -f "$WORK"/Level*.dat* "$WORK"/Pts*.Dat* "$WORK/Config.Dat"
  python3 - "$WORK/Level1.dat" <<'PY'
import struct, sys
open(sys.argv[1], "wb").write(struct.pack("<37h", *([2] * 36), 0))
PY
}

# The scored game, as far as the game goes: F1 and its message, the bulb, the score sheet closed
# (the first top ten is made), the name window, a name typed and saved. Sets REACHED to the last
# step the game showed (level, sheet, name, saved) and AFTER_<step> to the calls made by then;
# LEVEL_BOX_WIDTH to the width of the box F1 opened; a box after the save (a failure told) is in
# SAVE_BOX.
scored_game() {
  local box sheet name
  REACHED=start SAVE_BOX=""
  main_layout
  wait_intro_done
  key_to "$MAIN" F1
  box=$(window_or_end Vornix "$MAIN")
  [ -n "$box" ] || return 0
  LEVEL_BOX_WIDTH=$(width_of "$box")
  REACHED=level AFTER_level=$(calls_count)
  key_to "$box" Return
  wait_for 10 gone_or_end "$box" || fail "the level message did not close"
  ended "$GAME_PID" && return 0
  # A box other than the level's message (as wide as it was in the run without a fault) says
  # the level could not start: there is no game to score.
  [ "${GOOD_LEVEL_BOX:-0}" = 0 ] || [ "$LEVEL_BOX_WIDTH" = "$GOOD_LEVEL_BOX" ] || return 0
  click_at "$(button_x 5)" "$(button_y 5)"
  sheet=$(window_or_end Score)
  [ -n "$sheet" ] || return 0
  REACHED=sheet AFTER_sheet=$(calls_count)
  wmctrl -i -c "$sheet"
  name=$(window_or_end "I' m So Good")
  [ -n "$name" ] || return 0
  REACHED=name AFTER_name=$(calls_count)
  key_to "$name" K i m
  key_to "$name" alt+s
  # A failed save says so in a box (over the name window, which closes once it is read); a save
  # that worked closes the name window and shows nothing more.
  closed_or_told() {
    ended "$GAME_PID" && return 0
    SAVE_BOX=$(xdotool search --onlyvisible --name "^Vornix\$" 2>/dev/null | grep -vx "$MAIN" | head -n1 || true)
    [ -n "$SAVE_BOX" ] || ! shown "$name"
  }
  wait_for 15 closed_or_told || fail "Save neither closed the name window nor told of a failure"
  ended "$GAME_PID" && return 0
  if [ -n "$SAVE_BOX" ]; then
    key_to "$SAVE_BOX" Return
    wait_for 10 gone_or_end "$SAVE_BOX" || fail "the failure's box did not close"
    wait_for 10 gone_or_end "$name" || fail "the name window stayed after the failure's box"
    ended "$GAME_PID" && return 0
  fi
  local told=$SAVE_BOX
  # (The menu's steps count the game's windows by its process: strace's child.)
  local tracer=$GAME_PID
  GAME_PID=$(traced_game)
  menu_choose f s
  GAME_PID=$tracer
  list=$(window_or_end Scores)
  [ -n "$list" ] || return 0
  SAVE_BOX=$told
  REACHED=saved AFTER_saved=$(calls_count)
  close_window "$list"
}

# lib.sh's drag of button $1 onto cell $2, made again (three times at most) when the drop does
# not show: a game under strace on a loaded machine now and then misses a drag's start.
drag_until_shown() {
  local b=$1 k=$2 x1 y1 before
  x1=$(cell_x "$k"); y1=$(cell_y "$k")
  before=$(look_at "$x1" "$y1")
  for _ in 1 2 3; do
    drag_once "$b" "$k"
    wait_for 5 looks_other_than "$x1" "$y1" "$before" && return 0
    ended "$GAME_PID" && return 0
  done
  fail "the drop of button $b on cell $k did not show, three drags"
}

# The editor: Ctrl+C, a grid of rows 0,1,2,3,0,1 drawn with real drags, Ctrl+F2. Sets REACHED
# (drawn, saved) and EDITOR_BOX, a box the save opened (a failure told).
editor_save() {
  REACHED=start EDITOR_BOX=""
  main_layout
  wait_intro_done
  key_to "$MAIN" ctrl+c
  for k in $(seq 0 35); do drag_until_shown $(((k / 6) % 4)) "$k"; done
  REACHED=drawn AFTER_drawn=$(calls_count)
  # The editor ends when the grid is stored (the board goes blank), or a box tells it was not.
  # The cell looked at is the bottom row's first, which a box over the board's middle leaves
  # uncovered; the box is looked for after the cell, so a box shown by then is seen.
  local k30
  k30=$(look_at "$(cell_x 30)" "$(cell_y 30)")
  key_to "$MAIN" ctrl+F2
  saved_or_told() {
    ended "$GAME_PID" && return 0
    local changed=""
    looks_other_than "$(cell_x 30)" "$(cell_y 30)" "$k30" && changed=1
    EDITOR_BOX=$(xdotool search --onlyvisible --name "^Vornix\$" 2>/dev/null | grep -vx "$MAIN" | head -n1 || true)
    [ -n "$EDITOR_BOX" ] || [ -n "$changed" ]
  }
  wait_for 15 saved_or_told || fail "Ctrl+F2 neither stored the grid nor told why not"
  ended "$GAME_PID" && return 0
  REACHED=saved AFTER_saved=$(calls_count)
}

# Every table is whole: Level1.dat its one grid of masks (played or not), Level2.dat none or
# the drawn grid, Pts1.Dat none, empty, ten blanks, or Kim's entry over nine blanks; $1 = strict
# also wants no journal left.
tables_whole() {
  python3 - "$WORK" "${1:-}" <<'PY' || fail "a table is not whole (see above)"
import os, struct, sys
w, strict = sys.argv[1], sys.argv[2] == "strict"
def read(name):
    p = os.path.join(w, name)
    return open(p, "rb").read() if os.path.exists(p) else None
l1 = read("Level1.dat")
assert l1 is not None and len(l1) == 74, ("Level1.dat", l1 and len(l1))
v = struct.unpack("<37h", l1)
assert list(v[:36]) == [2] * 36 and v[36] in (0, 255), ("Level1.dat", v)
l2 = read("Level2.dat")
if l2:
    assert len(l2) == 74, ("Level2.dat", len(l2))
    v = struct.unpack("<37h", l2)
    assert list(v[:36]) == [(k // 6) % 4 for k in range(36)] and v[36] in (0, 255), ("Level2.dat", v)
pts = read("Pts1.Dat")
blank = struct.pack("<h", -10000) + b" " * 20
if pts:
    assert len(pts) == 220, ("Pts1.Dat", len(pts))
    first = pts[:22]
    assert pts[22:] == blank * 9, ("Pts1.Dat", pts)
    assert first == blank or first[2:] == b"Kim".ljust(20), ("Pts1.Dat", first)
if strict:
    left = [n for n in os.listdir(w) if n.endswith(".journal")]
    assert not left, ("journals left", left)
PY
}

# The bytes of the tables now, to compare after a failure.
tables_now() {
  local f
  for f in Level1.dat Level2.dat Pts1.Dat; do
    printf '%s ' "$f"
    if [ -e "$WORK/$f" ]; then md5sum <"$WORK/$f"; else echo none; fi
  done
}
# What a file that is missing or empty holds to the game: nothing.
tables_held() { tables_now | sed 's/d41d8cd98f00b204e9800998ecf8427e  -/none/'; }

# A new start plays on whatever is left: F1 gives the level's message; F2 gives its message or,
# when the editor's grid never got there, says the level has no grid; the list of scores opens.
# Each table is opened so, and a journal a crash left is settled. The game ends well.
plays_on() {
  local box
  GAME_PID=""
  open_game
  start_level
  key_to "$MAIN" F2
  box=$(other_window "$GAME_PID" Vornix "$MAIN") || fail "F2 opened no box after the crash"
  key_to "$box" Return
  wait_for 5 not_shown "$box" || fail "the box of F2 did not close"
  menu_choose f s
  local list
  list=$(wait_window Scores 30) || fail "no list window after the crash"
  close_window "$list"
  key_to "$MAIN" ctrl+e
  wait_exit 5 || fail "exit status $?"
}

# The run of a scenario ($1: scored_game or editor_save) that nothing stops: sets ALL, every call
# it makes to the tables, in order, and the calls made by each of its steps (AFTER_<step>).
run_all() {
  masks_level1
  start_traced ""
  "$1"
  [ "$REACHED" = saved ] || fail "$1 stopped at '$REACHED' without a fault"
  [ -z "${SAVE_BOX:-}${EDITOR_BOX:-}" ] || fail "$1 told of a failure without a fault"
  key_to "$MAIN" ctrl+e
  wait_exit 10 || fail "exit status $?"
  mapfile -t ALL < <(calls_made)
  MARK_END=${AFTER_level:-0} CHECK_END=${AFTER_name:-0} GOOD_LEVEL_BOX=${LEVEL_BOX_WIDTH:-0}
  echo "$1: ${#ALL[@]} calls: ${ALL[*]}"
  [ "${#ALL[@]}" -gt 0 ] || fail "$1 made no call to the tables"
}

# Kills the game at each write (and cut) of scenario $1 in turn, and after its last call: every
# table must be whole, and a new start must play on and settle what the crash left.
kill_each() {
  local scenario=$1 i call kills=0
  declare -A nth=()
  run_all "$scenario"
  for i in "${!ALL[@]}"; do
    call=${ALL[$i]}
    nth[$call]=$((${nth[$call]:-0} + 1))
    case $call in pwrite64 | ftruncate) ;; *) [ "$i" -eq $((${#ALL[@]} - 1)) ] || continue ;; esac
    masks_level1
    start_traced "inject=$call:signal=KILL:when=${nth[$call]}"
    "$scenario"
    wait_for 20 ended "$GAME_PID" || fail "$scenario: the game was not killed at $call #${nth[$call]} (reached $REACHED)"
    wait "$GAME_PID" 2>/dev/null || true
    echo "$scenario: killed at call $((i + 1)) of ${#ALL[@]}, $call #${nth[$call]}, after '$REACHED'"
    tables_whole
    plays_on
    tables_whole strict
    kills=$((kills + 1))
  done
  echo "PASS: $kills kill points"
}

# Fails each write and each sync of scenario $1 in turn with EIO: the game must say that the
# operation failed, and every table must hold what it held before that operation.
fail_each() {
  local scenario=$1 i n call op held blanks told=0
  declare -A nth=()
  run_all "$scenario"
  blanks=$(python3 -c "import hashlib, struct; print(hashlib.md5((struct.pack('<h', -10000) + b' ' * 20) * 10).hexdigest())")
  for i in "${!ALL[@]}"; do
    call=${ALL[$i]}
    nth[$call]=$((${nth[$call]:-0} + 1))
    [ "$call" = ftruncate ] && continue
    n=$((i + 1))
    masks_level1
    start_traced "inject=$call:error=EIO:when=${nth[$call]}"
    "$scenario"
    if [ "$scenario" = editor_save ]; then
      op=append
      echo "$scenario: call $n of ${#ALL[@]} ($call #${nth[$call]}) failed: reached '$REACHED'"
      [ "$REACHED" = saved ] && [ -n "$EDITOR_BOX" ] || fail "a failed $call of the editor's save was not told"
      tables_held | grep -qx "Level2.dat none" || fail "Level2.dat holds a grid though its save failed: $(tables_held)"
    else
      if [ "$n" -le "$MARK_END" ]; then op=mark; elif [ "$n" -le "$CHECK_END" ]; then op=check; else op=save; fi
      echo "$scenario: call $n of ${#ALL[@]} ($call #${nth[$call]}) failed during the $op: reached '$REACHED'" \
        "(F1's box $LEVEL_BOX_WIDTH px wide, the level's message $GOOD_LEVEL_BOX)"
      if [ "$op" = mark ]; then
        # The level does not start: the box F1 opens is the failure's, not the level's message.
        [ "$REACHED" = level ] && [ "$LEVEL_BOX_WIDTH" != "$GOOD_LEVEL_BOX" ] ||
          fail "a failed $call while marking the grid played was not told"
        python3 -c "import sys,struct; v=struct.unpack('<37h', open(sys.argv[1],'rb').read()); sys.exit(v[36] != 0)" \
          "$WORK/Level1.dat" || fail "Level1.dat changed though marking its grid failed"
      else
        # The name window still opens; its Save says the score was not stored.
        [ "$REACHED" = saved ] && [ -n "$SAVE_BOX" ] || fail "a failed $call during the $op was not told"
        [ "$op" = check ] && held="Pts1.Dat none" || held="Pts1.Dat $blanks  -"
        tables_held | grep -qx "$held" || fail "Pts1.Dat does not hold what it held before the $op: $(tables_held)"
      fi
    fi
    tables_whole strict
    stop_traced
    told=$((told + 1))
  done
  echo "PASS: $told failed calls told"
}
