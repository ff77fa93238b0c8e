#!/usr/bin/env bash
# The includes between the source folders run one way: a folder includes its own files and the
# folders below it, never one above. From the bottom up:
#   rules  <-  platform  <-  texts  <-  files  <-  editor  <-  board
# Prints every include that goes upwards, as file:line: include, and fails when there is one.
# Usage: include-order.sh [source folder, src/ of the repository by default]
set -euo pipefail
src=${1:-$(dirname "$0")/../src}
order=(rules platform texts files editor board)
rank() {
  local i
  for i in "${!order[@]}"; do
    [[ ${order[$i]} == "$1" ]] && { echo "$i"; return; }
  done
  echo -1
}
bad=0
for folder in "${order[@]}"; do
  [[ -d $src/$folder ]] || continue
  own=$(rank "$folder")
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
    theirs=$(rank "$target")
    if ((theirs > own)); then
      echo "$file:$line: $folder/ includes $target/, which lies above it: $text"
      bad=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$src/$folder" || true)
done
exit $bad
