# Helpers of the end-to-end scripts: a private X server, a fresh home folder
# and the game window.

# Starts Xvfb on a free display of the given size and exports DISPLAY, once
# the server accepts clients (it writes its number to -displayfd then). The
# number is drawn from a wide range rather than taken as the lowest free one:
# a server of another script that is still ending holds its number's sockets
# for a while, and a new server on that number would lose its clients to it.
start_display() {
  local size="$1" number ready fifo
  fifo=$(mktemp -u)
  while :; do
    number=$((RANDOM % 700 + 200))
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
    mkfifo "$fifo"
    Xvfb ":$number" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    ready=
    read -r ready <"$fifo" || true
    rm -f "$fifo"
    if [ "$ready" = "$number" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
      export DISPLAY=":$number"
      return 0
    fi
    stop_display
  done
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

# SIGTERM ends the game within a second, with its files closed; it is given
# that second before its home folder goes.
stop_game() {
  local i
  kill "$GAME_PID" 2>/dev/null || return 0
  for i in $(seq 1 20); do
    kill -0 "$GAME_PID" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$GAME_PID" 2>/dev/null || true
}

cleanup() {
  [ -n "${GAME_PID:-}" ] && stop_game
  [ -n "${XVFB_PID:-}" ] && stop_display
  [ -n "${HOME_DIR:-}" ] && rm -rf "$HOME_DIR"
}

# Stops this script's X server and waits until it is gone: a server still
# ending removes its socket late, and would take the socket of a newer
# server that another script started on the same display number.
stop_display() {
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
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

# Runs the command again and again until it succeeds, for up to the given
# seconds: the scripts wait on what they need (a window, a line, a picture),
# never for a fixed time.
wait_until() {
  local seconds="$1" deadline
  shift
  deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" && return 0
    [ -n "${GAME_PID:-}" ] && ! kill -0 "$GAME_PID" 2>/dev/null && return 1
    sleep 0.2
  done
  "$@"
}

# Whether the window's picture passes a check of screen_check.py ("drawn":
# the interface is on it, "title": the title screen's buttons are).
window_shows() {
  local shot="$HOME_DIR/shot.png"
  import -window "$WINDOW" "$shot" 2>/dev/null &&
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_check.py" "$1" "$shot" >/dev/null 2>&1
}

# Waits for the window to show the check's picture.
wait_for_picture() {
  wait_until "$2" window_shows "$1"
}

# Waits until the window's picture differs from the one taken before.
remember_picture() {
  import -window "$WINDOW" "$HOME_DIR/before.png" 2>/dev/null
}
picture_changed() {
  import -window "$WINDOW" "$HOME_DIR/after.png" 2>/dev/null &&
    ! cmp -s <(convert "$HOME_DIR/before.png" rgb:-) <(convert "$HOME_DIR/after.png" rgb:-)
}
wait_for_change() {
  wait_until "$1" picture_changed
}

# A press long enough for the interface to see the button held.
click_at() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" mousedown 1
  sleep 0.3
  xdotool mouseup 1
}

# Runs the command (a screen check) four times a second until it holds, for
# up to the given seconds, while the game runs.
retry_while_running() {
  local seconds="$1" i
  shift
  for i in $(seq 1 $((seconds * 4))); do
    "$@" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.25
  done
  return 1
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

# A click the game's frame missed (a press and a release seen together
# under load) is clicked again, until the condition (a command) holds.
click_until() {
  local x="$1" y="$2" i start
  shift 2
  for i in 1 2 3; do
    click_at "$x" "$y"
    start=$SECONDS
    while [ $((SECONDS - start)) -lt 5 ]; do
      "$@" && return 0
      sleep 0.1
    done
  done
  return 1
}
