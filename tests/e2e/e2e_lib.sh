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

# The start of every script: cleaned up on exit, an 800x600 display, a fresh
# home folder and the file that takes the game's output.
begin_run() {
  trap cleanup EXIT
  start_display 800x600
  fresh_home
  OUTPUT="$HOME_DIR/output.txt"
}

# Saved settings of a windowed 800x600 run in the given language and debug
# mode, with any further lines after them.
write_settings() {
  mkdir -p "$SAVELOC/Settings"
  {
    printf 'screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=0\r\nfullscreen=0\r\nlanguage=%s\r\ndebug=%s\r\n' "$1" "$2"
    shift 2
    [ $# -eq 0 ] || printf '%s\r\n' "$@"
  } >"$SAVELOC/Settings/Settings.ini"
}

# Starts the given game in the background and waits for its launcher.
start_game() {
  "$1" >"$OUTPUT" 2>&1 &
  GAME_PID=$!
  wait_for_window 30 || fail "no launcher window"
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

# The number of lines of the game's output matching the pattern.
lines() { grep -a -c "$1" "$OUTPUT" || true; }

# Waits until the game's output holds more than the given number of lines
# matching the pattern.
wait_for_more() {
  local pattern="$1" before="$2" seconds="$3" i
  for i in $(seq 1 $((seconds * 10))); do
    [ "$(lines "$pattern")" -gt "$before" ] && return 0
    sleep 0.1
  done
  return 1
}
