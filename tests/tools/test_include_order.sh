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
mkdir -p "$work/rules" "$work/platform" "$work/texts" "$work/files" "$work/board"
printf '#include "platform/Form.h"\n#include "texts/Captions.h"\n#include <QWidget>\n' >"$work/files/Ok.cpp"
printf '#include "board/Play.h"\n' >"$work/board/Ok.h"
printf '#include "rules/Scoring.h"\n' >"$work/texts/Ok.cpp"
bash "$check" "$work" >/dev/null || fail "includes downwards and within a folder were refused"

# case | file | its text | what the report names
cases=(
  "a window folder includes the main window|texts/FormHelp.cpp|#include \"board/FormStart.h\"|texts/FormHelp.cpp:1: texts/ includes board/"
  "the platform includes a window folder|platform/Art.cpp|// art\n  #  include \"files/GridTable.h\"|platform/Art.cpp:2: platform/ includes files/"
  "files include the editor|files/FormWin.h|#pragma once\n\n#include \"editor/Editor.h\"|files/FormWin.h:3: files/ includes editor/"
  "the scoring rules include the platform|rules/Scoring.h|#include \"platform/Numbers.h\"|rules/Scoring.h:1: rules/ includes platform/"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name file text named <<<"$entry"
  case_dir="$work/case"
  rm -rf "$case_dir"
  mkdir -p "$case_dir"
  cp -r "$work/rules" "$work/platform" "$work/texts" "$work/files" "$work/board" "$case_dir/"
  mkdir -p "$case_dir/$(dirname "$file")"
  printf '%b\n' "$text" >"$case_dir/$file"
  rc=0
  out=$(bash "$check" "$case_dir") || rc=$?
  ((rc != 0)) || fail "$name: not refused"
  [[ $out == *"$case_dir/$named"* ]] || fail "$name: the report does not name $named: $out"
done
echo "include order: ok"
