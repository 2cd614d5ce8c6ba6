# Helpers of the end-to-end scripts: a private X server, a fresh home folder
# and the game window.

# Starts Xvfb on a free display of the given size and exports DISPLAY.
start_display() {
  local size="$1" fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
}

# A home folder with no trace of an earlier run.
fresh_home() {
  HOME_DIR=$(mktemp -d)
  export HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/.config"
  unset XDG_DOCUMENTS_DIR
  SAVELOC="$HOME_DIR/Documents/Korvanta"
}

cleanup() {
  [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${HOME_DIR:-}" ] && rm -rf "$HOME_DIR"
}

fail() {
  echo "FAIL: $*"
  [ -n "${OUTPUT:-}" ] && [ -f "$OUTPUT" ] && grep -v '^ALSA\|^AL lib' "$OUTPUT" | tail -20
  exit 1
}

# Waits up to the given seconds for the game's window.
wait_for_window() {
  local seconds="$1" i
  for i in $(seq 1 $((seconds * 10))); do
    WINDOW=$(xdotool search --name '^Korvanta$' 2>/dev/null | head -1) && [ -n "$WINDOW" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits up to the given seconds for a line in the game's output.
wait_for_output() {
  local pattern="$1" seconds="$2" i
  for i in $(seq 1 $((seconds * 10))); do
    grep -q "$pattern" "$OUTPUT" && return 0
    sleep 0.1
  done
  return 1
}

# Waits for the game to end; its exit code in GAME_RC.
wait_for_exit() {
  local seconds="$1" i
  for i in $(seq 1 $((seconds * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID" && GAME_RC=0 || GAME_RC=$?
      GAME_PID=
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# A press long enough for the interface to see the button held.
click_at() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" mousedown 1
  sleep 0.3
  xdotool mouseup 1
}
