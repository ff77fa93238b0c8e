#!/usr/bin/env bash
# Each write and each sync to the tables fails in turn (strace injects EIO there), through
# a scored game that makes a first top ten and saves a name. The game says the operation failed, and
# every table still holds what it held before it.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/crash.sh"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
start_x
fail_each scored_game
