#!/usr/bin/env bash
# Each write and each sync to the tables fails in turn (strace injects EIO there), through
# an editor save to a new level table. The game says the operation failed, and
# every table still holds what it held before it.
source "$(dirname "$0")/lib.sh" "$1" "$2"
source "$(dirname "$0")/crash.sh"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
start_x
fail_each editor_save
