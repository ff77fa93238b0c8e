# A screen reader for the end-to-end tests: a private home, session bus and accessibility bus,
# speech-dispatcher speaking through its dummy module into libao's null driver, and Orca, whose
# debug log holds every line it speaks. Source after lib.sh, call start_orca after start_x.
ORCA_PID=""
ORCA_LOG=""

orca_cleanup() {
  # speech-dispatcher leaves its process behind as a daemon; its pid file names it.
  local pidfile=${XDG_RUNTIME_DIR:-/nonexistent}/speech-dispatcher/pid/speech-dispatcher.pid speechd=""
  [ -f "$pidfile" ] && speechd=$(cat "$pidfile" 2>/dev/null || true)
  stop_processes "$ORCA_PID" "$speechd" "${A11Y_PID:-}" "${DBUS_PID:-}"
  cleanup
}
trap orca_cleanup EXIT

orca_available() {
  command -v orca >/dev/null && command -v speech-dispatcher >/dev/null && command -v dbus-daemon >/dev/null &&
    [ -x /usr/libexec/at-spi-bus-launcher ]
}

orca_ready() { grep -q "ORCA: Starting registry\|SPEECH OUTPUT" "$ORCA_LOG" 2>/dev/null; }

# The private home, session bus and accessibility bus alone (no reader), with Qt's accessibility on.
start_a11y_bus() {
  export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$HOME/.config/speech-dispatcher" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  local addr
  addr=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 | head -n2 | tr '\n' ' ')
  export DBUS_SESSION_BUS_ADDRESS=${addr%% *}
  DBUS_PID=$(awk '{print $2}' <<<"$addr")
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/a11y.log" 2>&1 &
  A11Y_PID=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

start_orca() {
  start_a11y_bus
  echo "default_driver=null" >"$HOME/.libao"
  cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<'CONF'
LogLevel 3
LogDir "default"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
  speech-dispatcher --spawn --communication-method unix_socket --timeout 600 >"$WORK/speechd.out" 2>&1 ||
    fail "speech-dispatcher did not start: $(cat "$WORK/speechd.out" "$XDG_RUNTIME_DIR"/speech-dispatcher/log/*.log 2>/dev/null)"
  ORCA_LOG="$WORK/orca.log"
  # Orca writes its debug log through a buffer; it is opened line-buffered here, so that a line
  # spoken is in the file at once.
  /usr/bin/python3 - "$ORCA_LOG" >"$WORK/orca.out" 2>&1 <<'PY' &
import builtins, runpy, sys
log, real_open = sys.argv[1], builtins.open
def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--replace", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
  ORCA_PID=$!
  wait_for 30 orca_ready || fail "Orca did not start"
}

# What Orca has spoken so far, an utterance a line (the log goes on with a line of its own, indented
# by 18 blanks, where an utterance holds a line break: such lines are joined with a blank).
spoken() {
  awk '
    /^[0-9:.]+ - SPEECH OUTPUT: / { if (u != "") print u; sub(/^[0-9:.]+ - SPEECH OUTPUT: \047/, ""); u = $0; on = 1; next }
    on && /^                  / { sub(/^ +/, ""); u = u " " $0; next }
    { if (u != "") print u; u = ""; on = 0 }
    END { if (u != "") print u }
  ' "$ORCA_LOG" | sed -E "s/' ?\{.*\}\$//"
}
