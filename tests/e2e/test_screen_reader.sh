#!/usr/bin/env bash
# A whole game heard through a real screen reader: Orca on a private accessibility bus, with
# speech-dispatcher speaking to nothing, plays by keys alone from F1 to the name saved and the help
# opened and closed, in English and then in French after the French flag; each step waits until
# Orca has said what the player must hear (Orca's debug log holds every line it speaks).
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/orca.sh"
orca_available || { echo "SKIP: orca, speech-dispatcher or the accessibility bus are not installed"; exit 77; }
# The lines it waits for are the same on Debian 12 (Orca 43, Qt 6.4) and Debian 13 (Orca 48,
# Qt 6.8); only the role words Orca puts after a name differ, and they are named here by Orca's
# version (an Orca newer than both is held to the newer words).
orca_major=$(orca --version 2>/dev/null | sed -n 's/^Orca version \([0-9]*\).*/\1/p; s/^\([0-9][0-9]*\)\..*/\1/p' | head -n 1)
case ${orca_major:-0} in
  43) button="push button" ;;
  *) button="button" ;;
esac
start_x
start_orca
# Qt's accessibility bridge, which only this test turns on, leaves a few of its objects behind at
# exit; leaks of the game's own code still fail the run.
printf 'leak:libQt6Gui.so\n' >"$WORK/lsan.supp"
export LSAN_OPTIONS="suppressions=$WORK/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Level1.dat: two unplayed grids whose rows alternate skull and atom (motifs 0 and 1).
python3 - "$WORK/Level1.dat" <<'PY'
import struct, sys
cells = [(r % 2) for r in range(6) for c in range(6)]
open(sys.argv[1], "wb").write(struct.pack("<37h", *cells, 0) * 2)
PY

open_game
xdotool mousemove 0 0
MARK=0
# Marks what Orca has said so far; the next checks look at what it says from here on.
mark() { MARK=$(spoken | wc -l); }
said_since() { spoken | tail -n +$((MARK + 1)) | grep -qF -- "$1"; }
# Waits until Orca has said a line holding $1 since the mark (30 s at most: Orca is slow on a
# busy machine).
expect_said() {
  wait_for 30 said_since "$1" || fail "Orca did not say \"$1\"; it said since the step:
$(spoken | tail -n +$((MARK + 1)))"
}
# A key to the main window, then what Orca must say for it.
press() {
  local key=$1
  shift
  mark
  key_to "$MAIN" "$key"
  for line in "$@"; do expect_said "$line"; done
}
times_said() { spoken | grep -cF -- "$1" || true; }
# A window's text is heard once as it opens, whichever way it reaches the reader: $1 is the mark
# taken before the key that opened it, checked once the reader has gone on past the window.
said_once_since() {
  local n
  n=$(spoken | tail -n +$(($1 + 1)) | grep -cF -- "$2" || true)
  [ "$n" -eq 1 ] || fail "Orca said \"$2\" $n times for one opening; it said:
$(spoken | tail -n +$(($1 + 1)))"
}

# F1, then Return on its level message once Orca has read it ($1: the pattern it names).
start_level1() {
  mark
  key_to "$MAIN" F1
  expect_said " playing Pattern $1 of 2"
  local box
  box=$(other_window "$GAME_PID" Vornix "$MAIN") || fail "F1 opened no level message"
  key_to "$box" Return
  wait_for 5 not_shown "$box" || fail "the level message did not close"
}

# ---- English
press 1 "No game under way: F1 to F4 start one"
start_level1 1

description="Six rows of six cells."
before=$(times_said "$description")
press Right "Row 1, column 2: empty" "$description"
press Right "Row 1, column 3: empty"
press 1 "Row 1, column 3: skull"
[ "$(times_said "$description")" -eq $((before + 1)) ] || fail "the board's description was said on more than the first cell"
press Down "Row 2, column 3: empty"
# The hint's cell and its price: one line where the reader does not speak a focused cell's new
# name itself (Orca 43), the name and then the points where it does (Orca 48).
press h "Row 2, column 3: hint: atom" "Points: -20"
press 3 "Row 2, column 3: hint: atom: a hinted cell keeps its motif"
press Left "Row 2, column 2: empty"
press 2 "Row 2, column 2: atom"
press Delete "Row 2, column 2: empty"
press p "Points: -20. Time: 00:0"

# The bulb: the sheet reads its rows and total whole, Tab walks its boxes, Escape closes it.
# Right 1 (+40), hint 1 (-20), wrong 34 (-680): -660 within the first minute.
press Return "Hints: 1, -20 points. Wrong: 34, -680 points. Right: 1, 40 points. Time: 0, 0 points. Total: -660"
sheet_opened=$MARK
sheet=$(wait_window Score 50) || fail "the bulb's key opened no score sheet"
mark
key_to "$sheet" Tab
expect_said "Hints: 1"
mark
key_to "$sheet" Tab
expect_said "Hints, points: -20"
said_once_since $sheet_opened "Total: -660"
mark
name_opened=$MARK
xdotool key Escape
wait_gone Score 50 || fail "Escape did not close the score sheet"

# The name window reads its congratulation; Return saves, and the save is said.
expect_said "You AreIn the Top 10"
win=$(wait_window "I' m So Good" 30) || fail "no name window for a first score"
key_to "$win" E a r s
mark
xdotool key Return
wait_gone "I' m So Good" 30 || fail "Return did not save the name"
expect_said "Your score is saved"
said_once_since $name_opened "You AreIn the Top 10"
expect_only_entry "$WORK/Pts1.Dat" -660 Ears

# The marks can be walked.
press Up "Row 1, column 2: wrong"
press Right "Row 1, column 3: skull, right"
press Down "Row 2, column 3: hint: atom"

# The board by ear, on the scored board (row 1, column 3 the right skull, row 2, column 3 the
# hinted atom, every other cell wrong): every row read with R, one row after the other, is all 36
# cells in 12 keys (Up to row 1, then R, and Down and R five times); each cell's word is checked.
# Its spoken characters are measured against a walk of the board cell by cell (35 arrows).
cell_name() { # what the cell in row $1, column $2 is called
  case "$1,$2" in
    1,3) echo "Row 1, column 3: skull, right" ;;
    2,3) echo "Row 2, column 3: hint: atom" ;;
    *) echo "Row $1, column $2: wrong" ;;
  esac
}
cell_word() { # what a row or a column says of it
  case "$1,$2" in
    1,3) echo "skull right" ;;
    2,3) echo "hint atom" ;;
    *) echo "wrong" ;;
  esac
}
# A row as R reads it: cells alike side by side once, with their count ("Row 3: 6 wrong"; only
# "wrong" repeats on this board, and its plural is the same).
row_line() {
  local c word prev="" n=0 items=()
  for c in 1 2 3 4 5 6 end; do
    [ "$c" = end ] && word="" || word=$(cell_word "$1" "$c")
    if [ "$word" = "$prev" ]; then n=$((n + 1)); continue; fi
    if [ "$n" -eq 1 ]; then items+=("$prev"); elif [ "$n" -gt 1 ]; then items+=("$n $prev"); fi
    prev=$word n=1
  done
  local line="Row $1: ${items[0]}" i
  for i in "${items[@]:1}"; do line+=", $i"; done
  echo "$line"
}
# The characters Orca spoke from line $1 of its speech on: all of them, and the game's own, without
# the words Orca adds by itself (the keys it echoes, as "r", and a role word before a line of the
# announcer, should one come back), which a walk of the cells does not have. All of them count.
chars_since() { spoken | tail -n +$(($1 + 1)) | tr -d '\n' | wc -m; }
game_chars_since() {
  spoken | tail -n +$(($1 + 1)) | grep -vxE '[a-z] ?' | sed 's/^notification //' | tr -d '\n' | wc -m
}
survey_from=$(spoken | wc -l)
survey_keys=0
press Up "$(cell_name 1 3)"
survey_keys=$((survey_keys + 1))
for r in 1 2 3 4 5 6; do
  if [ "$r" -gt 1 ]; then
    press Down "$(cell_name "$r" 3)"
    survey_keys=$((survey_keys + 1))
  fi
  press r "$(row_line "$r")"
  survey_keys=$((survey_keys + 1))
done
survey_chars=$(chars_since "$survey_from")
survey_own=$(game_chars_since "$survey_from")
echo "what the board by R said:"; spoken | tail -n +$((survey_from + 1)) | sed 's/^/  /'
[ "$survey_keys" -le 12 ] || fail "the board took $survey_keys keys to hear"
press c "Column 3: skull right, hint atom, 4 wrong"
press b "Board: 0 empty, 1 right, 34 wrong, 1 hint. Complete rows: none. Cursor: row 6, column 3"
press Down "Bottom edge"
# The walk: from row 6, column 1, along each row and up, turning at the ends.
press Left "$(cell_name 6 2)"
press Left "$(cell_name 6 1)"
walk_from=$(spoken | wc -l)
walk_keys=0
c=1
for r in 6 5 4 3 2 1; do
  for _ in 1 2 3 4 5; do
    if [ $(((6 - r) % 2)) -eq 0 ]; then c=$((c + 1)); key=Right; else c=$((c - 1)); key=Left; fi
    press $key "$(cell_name "$r" "$c")"
    walk_keys=$((walk_keys + 1))
  done
  if [ "$r" -gt 1 ]; then
    press Up "$(cell_name $((r - 1)) "$c")"
    walk_keys=$((walk_keys + 1))
  fi
done
walk_chars=$(chars_since "$walk_from")
walk_own=$(game_chars_since "$walk_from")
echo "Orca $orca_major: the board by R: $survey_chars characters in $survey_keys keys, $survey_own of the game's own;" \
  "cell by cell: $walk_chars characters in $walk_keys keys, $walk_own of the game's own" \
  "($((100 * survey_chars / walk_chars)) % and $((100 * survey_own / walk_own)) %)"
[ $((100 * survey_chars)) -le $((40 * walk_chars)) ] ||
  fail "reading the board by rows took $survey_chars spoken characters, over 40 % of the walk's $walk_chars"

# Help: its buttons say the page they open, a page is read as it is chosen, Escape closes it.
# One Tab at a time: Orca drops a focus that a newer one follows at once.
mark
key_to "$MAIN" F6
expect_said "How To Play frame"
expect_said "How to join me"
help=$(wait_window "How To Play" 50) || fail "F6 opened no help"
mark
key_to "$help" Tab
expect_said "Vornix  $button"
mark
xdotool key Tab
expect_said "How To Play ?  $button"
mark
xdotool key space
expect_said "A pattern made of four motifs is hidden in the six by six grid."
mark
xdotool key Escape
wait_gone "How To Play" 50 || fail "Escape did not close the help"
expect_said "Vornix frame"

# ---- French, after the French flag
click_at $((WX + 40 + 10)) $((WY + MB + 48 + 8))
xdotool mousemove 0 0
press 1 "Pas de partie en cours : F1 à F4 en lancent une"
start_level1 2
press Right "Ligne 1, colonne 2 : vide" "Six lignes de six cases."
press 1 "Ligne 1, colonne 2 : crâne"
press Down "Ligne 2, colonne 2 : vide"
press h "Ligne 2, colonne 2 : indice : atome" "Points : -20"
press Delete "Ligne 2, colonne 2 : indice : atome : une case d'indice garde son motif"
press p "Points : -20. Temps : 00:0"
press Return "Indices : 1, -20 points. Faux : 34, -680 points. Correct : 1, 40 points. Temps : 0, 0 points. Total : -660"
sheet_opened=$MARK
sheet=$(wait_window Score 50) || fail "the bulb's key opened no score sheet"
mark
key_to "$sheet" Escape
wait_gone Score 50 || fail "Escape did not close the score sheet"
expect_said "Félicitations! Vous Entrez Au Top 10"
win=$(wait_window "I' m So Good" 30) || fail "no name window for a second score"
key_to "$win" D e u x
mark
xdotool key Return
wait_gone "I' m So Good" 30 || fail "Return did not save the name"
expect_said "Votre score est enregistré"
said_once_since $sheet_opened "Total : -660"
said_once_since $sheet_opened "Félicitations! Vous Entrez Au Top 10"
press Up "Ligne 1, colonne 2 : crâne, correct"
press Right "Ligne 1, colonne 3 : faux"
press r "Ligne 1 : faux, crâne correct, 4 faux"

# The game's lines come from its status line, which Orca says without a role word before them.
if spoken | grep -q '^notification'; then
  spoken | grep '^notification' | head -n 3 >&2
  fail "Orca said \"notification\" before a line of the game"
fi

key_to "$MAIN" ctrl+e
wait_exit 10 || fail "exit status $?"
echo "PASS"
