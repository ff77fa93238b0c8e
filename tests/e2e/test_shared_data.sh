#!/usr/bin/env bash
# Two copies of the game in two start folders whose configurations name one data folder: both
# players finish a game of level 1 and both save a name; both entries are in the top ten.
source "$(dirname "$0")/lib.sh" "$1" "$2"
start_x

mkdir -p "$WORK/data" "$WORK/alpha" "$WORK/bravo"
python3 - "$WORK" <<'PY'
import struct, sys
work = sys.argv[1]
open(work + "/data/Level1.dat", "wb").write(struct.pack("<37h", *([2] * 36), 0))  # all masks
for folder in ("alpha", "bravo"):
    field = (work + "/data//").encode("cp1252").ljust(255, b" ")
    record = b"QWENDO" + struct.pack("<h", 1) + field + struct.pack("<h", -1)
    open(f"{work}/{folder}/Config.Dat", "wb").write(record)
PY

# One copy plays a game to the name window: `masks` cells right, the rest empty.
play_to_name_window() {
  local pid=$1 masks=$2 main sheet
  main=$(window_of "$pid" Vornix) || fail "no main window of $pid"
  xdotool windowactivate --sync "$main"
  geometry "$main"
  MB=$((WH - 475))
  start_level "$main" "$pid"
  for k in $(seq 0 $((masks - 1))); do drag_to_cell 2 "$k"; done
  click_at "$(button_x 5)" "$(button_y 5)"
  sheet=$(window_of "$pid" Score 50) || fail "no score sheet in $pid"
  close_window "$sheet"
  window_of "$pid" "I' m So Good" 30 >/dev/null || fail "no name window in $pid"
}

save_name() {
  local pid=$1 name=$2 win
  win=$(window_of "$pid" "I' m So Good" 30) || fail "no name window in $pid"
  key_to "$win" $(grep -o . <<<"$name")
  key_to "$win" alt+s
  wait_for 3 not_shown "$win" || fail "Save did not close the name window of $pid"
}

start_copy "$WORK/alpha"
ALPHA=$COPY_PID
wait_intro_done
start_copy "$WORK/bravo"
BRAVO=$COPY_PID
window_of "$BRAVO" Vornix 150 >/dev/null || fail "the second copy shows no window"
wait_intro_done

# Both checks see the blank table and find rank 1, before either name is saved.
play_to_name_window "$ALPHA" 10   # 10 x 40 - 26 x 20 = -120
play_to_name_window "$BRAVO" 5    # 5 x 40 - 31 x 20 = -420
save_name "$BRAVO" Bravo
save_name "$ALPHA" Alpha

python3 - "$WORK/data/Pts1.Dat" <<'PY' || fail "the top ten lost an entry"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 220, len(data)
entries = [(struct.unpack_from("<h", data, 22 * i)[0], data[22 * i + 2:22 * i + 22].rstrip(b" ")) for i in range(10)]
assert entries[0] == (-120, b"Alpha"), entries[:3]
assert entries[1] == (-420, b"Bravo"), entries[:3]
assert all(e == (-10000, b"") for e in entries[2:]), entries
PY
[ ! -e "$WORK/alpha/Pts1.Dat" ] && [ ! -e "$WORK/bravo/Pts1.Dat" ] || fail "a top ten was written into a start folder"
echo "PASS"
