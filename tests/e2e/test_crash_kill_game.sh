#!/usr/bin/env bash
# The game killed at each of its writes to the tables, in turn, and after its last call (strace
# injects SIGKILL there), through a scored game that makes a first top ten and saves a name. After each kill
# every table is whole, and a new start plays on what is left.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/crash.sh"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
start_x
kill_each scored_game
