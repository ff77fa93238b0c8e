#!/usr/bin/env bash
# The includes between the source folders run one way: a folder includes its own files and the
# folders below it, never one above. From the bottom up:
#   logic/files  <-  logic/rules  <-  logic/texts  <-  logic/game     (the Qt-free library)
#     <-  platform  <-  windows/side  <-  windows/main
# Prints every include that goes upwards, as file:line: include, and fails when there is one.
# It also fails on a circle of units (a source with its header) that use each other, directly or
# through others, within a folder too: it names the units of the circle.
# Usage: include-order.sh [source folder, src/ of the repository by default]
set -euo pipefail
src=${1:-$(dirname "$0")/../src}
order=(logic/files logic/rules logic/texts logic/game platform windows/side windows/main)
# The layer an included path or a file's folder belongs to: the longest entry of the order that
# it starts with.
rank() {
  local i best=-1 len=0
  for i in "${!order[@]}"; do
    if [[ $1 == "${order[$i]}" || $1 == "${order[$i]}"/* ]] && ((${#order[$i]} > len)); then
      best=$i len=${#order[$i]}
    fi
  done
  echo "$best"
}
bad=0
for folder in "${order[@]}"; do
  [[ -d $src/$folder ]] || continue
  own=$(rank "$folder")
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$text")
    theirs=$(rank "$target")
    if ((theirs > own)); then
      echo "$file:$line: $folder/ includes ${order[$theirs]}/, which lies above it: $text"
      bad=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$src/$folder" || true)
done

# The units' uses, "used user" a line, for tsort, which names the units of a circle it meets.
uses=$(cd "$src" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+\.h"' --include='*.cpp' --include='*.h' . |
  sed -E 's|^\./([^:]+)\.(cpp\|h):[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)\.h".*|\3 \1|' |
  awk '$1 != $2' | sort -u)
if [[ -n $uses ]]; then
  loops=$(tsort <<<"$uses" 2>&1 >/dev/null | sed -n 's/^tsort: //p' | grep -v 'input contains a loop' || true)
  if [[ -n $loops ]]; then
    echo "units that use each other, each through the next: $(tr '\n' ' ' <<<"$loops" | sed 's/ $//')"
    bad=1
  fi
fi
exit $bad
