#!/usr/bin/env bash
# tools/include-order.sh: the game's sources keep the one-way order of their folders, and the
# check names an include that goes upwards, whatever its spacing.
# Usage: test_include_order.sh <repo root>
set -euo pipefail
repo=$1
check=$repo/tools/include-order.sh
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(bash "$check" "$repo/src") || fail "the sources break the order: $out"

work=$(mktemp -d /tmp/vornix-include-order.XXXXXX)
trap 'rm -rf "$work"' EXIT
layers=(logic/files logic/rules logic/texts logic/game platform windows/side windows/main)
for layer in "${layers[@]}"; do mkdir -p "$work/$layer"; done
printf '#include "platform/Form.h"\n#include "logic/texts/Captions.h"\n#include <QWidget>\n' >"$work/windows/side/Ok.cpp"
printf '#include "windows/main/FormStart.h"\n' >"$work/windows/main/Ok.h"
printf '#include "logic/rules/Scoring.h"\n' >"$work/logic/texts/Ok.cpp"
bash "$check" "$work" >/dev/null || fail "includes downwards and within a folder were refused"

# case | file | its text | what the report names
cases=(
  "a side window includes the main window|windows/side/FormHelp.cpp|#include \"windows/main/FormStart.h\"|windows/side/FormHelp.cpp:1: windows/side/ includes windows/main/"
  "the platform includes a window|platform/Art.cpp|// art\n  #  include \"windows/side/FormWin.h\"|platform/Art.cpp:2: platform/ includes windows/side/"
  "the logic includes the platform|logic/game/Play.h|#pragma once\n\n#include \"platform/Form.h\"|logic/game/Play.h:3: logic/game/ includes platform/"
  "the record files include the rules|logic/files/GridTable.h|#include \"logic/rules/Scoring.h\"|logic/files/GridTable.h:1: logic/files/ includes logic/rules/"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name file text named <<<"$entry"
  case_dir="$work/case"
  rm -rf "$case_dir"
  mkdir -p "$case_dir"
  cp -r "$work/logic" "$work/platform" "$work/windows" "$case_dir/"
  mkdir -p "$case_dir/$(dirname "$file")"
  printf '%b\n' "$text" >"$case_dir/$file"
  rc=0
  out=$(bash "$check" "$case_dir") || rc=$?
  ((rc != 0)) || fail "$name: not refused"
  [[ $out == *"$case_dir/$named"* ]] || fail "$name: the report does not name $named: $out"
done

# Units (a source with its header) that use each other, directly or through a third, are
# refused even within one folder; a unit whose source includes its own header is no circle.
circles=(
  "two units use each other|platform/Announcer.cpp:#include \"platform/Announcer.h\"\n#include \"platform/SideWindow.h\";platform/SideWindow.cpp:#include \"platform/SideWindow.h\"\n#include \"platform/Announcer.h\"|platform/Announcer platform/SideWindow"
  "three units in a ring|windows/main/A.h:#include \"windows/main/B.h\";windows/main/B.cpp:#include \"windows/main/C.h\";windows/main/C.cpp:#include \"windows/main/A.h\"|windows/main/A windows/main/B windows/main/C"
)
for entry in "${circles[@]}"; do
  IFS='|' read -r name files named <<<"$entry"
  case_dir="$work/circle"
  rm -rf "$case_dir"
  mkdir -p "$case_dir"
  cp -r "$work/logic" "$work/platform" "$work/windows" "$case_dir/"
  IFS=';' read -ra pairs <<<"$files"
  for pair in "${pairs[@]}"; do
    mkdir -p "$case_dir/$(dirname "${pair%%:*}")"
    printf '%b\n' "${pair#*:}" >"$case_dir/${pair%%:*}"
  done
  rc=0
  out=$(bash "$check" "$case_dir") || rc=$?
  ((rc != 0)) || fail "$name: not refused"
  for unit in $named; do
    [[ $out == *"$unit"* ]] || fail "$name: the report does not name $unit: $out"
  done
done
echo "include order: ok"
