#!/usr/bin/env bash
# What a magnifier that follows the focus is told: the box of the cursor's cell over AT-SPI, in the
# screen's pixels, at QT_SCALE_FACTOR 1, 1.5 and 2. At scale 1 the box's centre is the drawn
# cell's; scaled, it is the same place on the screen's pixels, scaled with the window.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/orca.sh"
AT_PY=/usr/bin/python3
[ -x /usr/libexec/at-spi-bus-launcher ] && command -v dbus-daemon >/dev/null &&
  "$AT_PY" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "SKIP: the accessibility bus or Python's Atspi bindings are not installed"; exit 77; }
start_x
start_a11y_bus
printf 'leak:libQt6Gui.so\n' >"$WORK/lsan.supp"
export LSAN_OPTIONS="suppressions=$WORK/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The box of the object of game $1 named $2, in screen coordinates, and whether it has the focus:
# "x y width height focused".
extents() {
  "$AT_PY" - "$1" "$2" <<'PY'
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
pid, name = int(sys.argv[1]), sys.argv[2]
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    try:
        if app is None or app.get_process_id() != pid:
            continue
    except Exception:
        continue
    stack = [app]
    while stack:
        o = stack.pop()
        try:
            if o.get_name() == name:
                e = o.get_extents(Atspi.CoordType.SCREEN)
                focused = o.get_state_set().contains(Atspi.StateType.FOCUSED)
                print(e.x, e.y, e.width, e.height, int(focused))
                sys.exit(0)
            stack.extend(c for c in (o.get_child_at_index(j) for j in range(o.get_child_count())) if c is not None)
        except Exception:
            pass
sys.exit(1)
PY
}

# Level1.dat: a grid with every motif.
python3 - "$WORK/Level1.dat" <<'PY'
import struct, sys
open(sys.argv[1], "wb").write(struct.pack("<37h", *[(k % 4) for k in range(36)], 0))
PY

ref_x="" ref_y="" ref_w=""
for scale in 1 1.5 2; do
  dir="$WORK/scale$scale"
  mkdir -p "$dir"
  cp "$WORK/Level1.dat" "$dir/"
  start_copy "$dir" QT_SCALE_FACTOR=$scale
  GAME_PID=$COPY_PID
  MAIN=$(window_of "$GAME_PID" Vornix 150) || fail "no main window at scale $scale"
  wait_intro_done
  start_level "$MAIN"
  key_to "$MAIN" Right
  box=""
  found() { box=$(extents "$GAME_PID" "Row 1, column 2: empty") && [ "${box##* }" = 1 ]; }
  wait_for 20 found || fail "at scale $scale no focused cell 'Row 1, column 2: empty' over AT-SPI (got: $box)"
  read -r x y w h _ <<<"$box"
  geometry "$MAIN"
  # Where the box's centre is in the window's client area, in the screen's pixels.
  cx=$((x + w / 2 - WX)) cy=$((y + h / 2 - WY))
  echo "scale $scale: cell box $w x $h at $x,$y (centre $cx,$cy in the window of $WW x $WH)"
  if [ "$scale" = 1 ]; then
    main_layout
    want_x=$(($(cell_x 1) - WX)) want_y=$(($(cell_y 1) - WY))
    [ $((cx - want_x)) -ge -2 ] && [ $((cx - want_x)) -le 2 ] && [ $((cy - want_y)) -ge -2 ] && [ $((cy - want_y)) -le 2 ] ||
      fail "at scale 1 the box's centre $cx,$cy is not the drawn cell's $want_x,$want_y"
    ref_x=$cx ref_y=$cy ref_w=$w
  else
    # The client area grows with the scale (the menu bar's height too), so the centre is compared
    # with the scaled centre within the rounding of a few pixels.
    read -r want_x want_y want_w < <(awk -v s="$scale" -v x="$ref_x" -v y="$ref_y" -v w="$ref_w" \
      'BEGIN { printf "%d %d %d\n", x * s + 0.5, y * s + 0.5, w * s + 0.5 }')
    [ $((cx - want_x)) -ge -3 ] && [ $((cx - want_x)) -le 3 ] && [ $((cy - want_y)) -ge -3 ] && [ $((cy - want_y)) -le 3 ] ||
      fail "at scale $scale the box's centre $cx,$cy is not at $want_x,$want_y, the cell's place scaled"
    [ $((w - want_w)) -ge -2 ] && [ $((w - want_w)) -le 2 ] || fail "at scale $scale the box is $w wide, not $want_w"
  fi
  key_to "$MAIN" ctrl+e
  wait_exit 10 || fail "exit status $? at scale $scale"
done
echo "PASS"
