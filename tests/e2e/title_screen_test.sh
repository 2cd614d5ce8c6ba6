#!/usr/bin/env bash
# The main road: the launcher confirmed with Enter opens the game window,
# the opening splash leads to the title screen, and the exit button ends the
# program through the closing splash with exit code 0. The game is started
# from a folder whose path contains "Code", which is not its program folder.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
write_settings en 1
mkdir -p "$HOME_DIR/Code"
cd "$HOME_DIR/Code"
start_game "$game"
wait_for_picture drawn 30 || fail "the launcher is not drawn"
xdotool key --window "$WINDOW" Return
wait_for_output "^AudioDriver: " 60 || fail "the log names no audio driver"
# The opening splash (about 0.85 s of fade on each side of a 3 s hold), then
# the title screen in the game window.
wait_for_window 60 || fail "no game window"
wait_for_picture title 90 || fail "the title screen is not drawn"

# No warning or error for a resource the program ships today; the ones still
# being made are listed here until they land.
pending='Media/Casino/|Media/Backgrounds/bg_(casino|felt|feltblue|machine)'
if grep -E '^(WARNING!|ERROR!)' "$OUTPUT" | grep -vE "$pending"; then
  fail "resources missing"
fi
if grep -q 'Could not open file: Settings/Engine.ini' "$OUTPUT"; then fail "the program folder was not found"; fi

click_at 780 20
wait_for_exit 60 || fail "the exit button did not end the program"
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
echo "title screen ok"
