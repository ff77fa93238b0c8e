#!/usr/bin/env bash
# The game on a desktop: the main window stays where it opens, a Wayland session with XWayland
# still gets the windows at their places, and a second start in the same start folder brings
# the running copy forward instead of opening another.
source "$(dirname "$0")/lib.sh" "$1" "$2"
start_x

# ---- a Wayland session's environment: the game runs on X, its window centred on the screen.
mkdir -p "$WORK/one" "$WORK/two"
ln -s "$WORK/one" "$WORK/one-link"
start_copy "$WORK/one" -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-vornix-test
FIRST=$COPY_PID
MAIN=$(window_of "$FIRST" Vornix 150) || fail "no main window in a Wayland session's environment: $(tail -3 "$WORK/game.log")"
geometry "$MAIN"
frame=$(xprop -id "$MAIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r fl fr ft fb <<<"$frame"
outer_w=$((WW + fl + fr)); outer_h=$((WH + ft + fb))
[ $(( (WX - fl) - (1024 - outer_w) / 2 )) -ge -2 ] && [ $(( (WX - fl) - (1024 - outer_w) / 2 )) -le 2 ] ||
  fail "main window not centred across: frame left $((WX - fl)), width $outer_w"
wait_intro_done

# ---- the player cannot move the main window: a drag on its title bar leaves it in place.
hints=$(xprop -id "$MAIN" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
read -r _ functions _ <<<"$hints"
[ $(( functions & 4 )) -eq 0 ] || fail "the move function is still offered: _MOTIF_WM_HINTS $hints"
x0=$WX; y0=$WY
tx=$((WX + WW / 2)); ty=$((WY - ft / 2))
xdotool mousemove --sync "$tx" "$ty"
xdotool mousedown 1
for step in 1 2 3 4; do xdotool mousemove --sync $((tx + 30 * step)) $((ty + 25 * step)); done
xdotool mouseup 1
# The window manager has handled the whole drag once it answers a request made after it: the
# main window raised and activated by it.
xdotool windowactivate --sync "$MAIN"
geometry "$MAIN"
[ "$WX,$WY" = "$x0,$y0" ] || fail "a drag on the title bar moved the main window from $x0,$y0 to $WX,$WY"

# ---- another start folder runs side by side.
start_copy "$WORK/two"
SECOND=$COPY_PID
OTHER=$(window_of "$SECOND" Vornix 150) || fail "a start in another folder shows no window"
wait_intro_done
[ "$(xdotool search --onlyvisible --name '^Vornix$' | wc -l)" -eq 2 ] || fail "two folders do not give two main windows"
xdotool windowactivate --sync "$OTHER"
[ "$(xdotool getactivewindow)" = "$OTHER" ] || fail "could not activate the second copy"

# ---- a second start in the first folder, under another name of it, ends at once with status 0
# and the first copy's main window comes forward with the keyboard.
(cd "$WORK/one-link" && exec env -u SESSION_MANAGER QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$VORNIX" \
  >>"$WORK/game.log" 2>&1) &
third=$!
third_ended() { ! kill -0 "$third" 2>/dev/null; }
wait_for 5 third_ended || { kill "$third"; fail "the second start in the same folder did not end"; }
rc=0; wait "$third" || rc=$?
[ "$rc" -eq 0 ] || fail "the second start in the same folder ended with status $rc"
wait_for 5 is_active "$MAIN" || fail "the running copy's main window did not take the keyboard"
[ "$(xdotool search --onlyvisible --name '^Vornix$' | wc -l)" -eq 2 ] || fail "the second start left a window"
key_to "$MAIN" ctrl+e
GAME_PID=$FIRST
wait_exit 3 || fail "exit status $?"
echo "PASS"
