#!/usr/bin/env bash
# Settings that cannot be written end the start with the "Error 1" notice,
# naming the path and the reason, on standard error when there is no
# display, and with a non-zero exit status; an empty Settings.ini left by an
# earlier failure is not read as minimum values but written again.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
cd /

# Settings.ini is a folder: nothing can be written in its place.
mkdir -p "$SAVELOC/Settings/Settings.ini"
# A named dummy video driver lets the start run this far without a display.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy "$game" >"$OUTPUT" 2>&1 &
GAME_PID=$!
wait_for_exit 60 || fail "the start did not end"
[ "$GAME_RC" -ne 0 ] || fail "exit code 0 after Error 1"
grep -q "^Error 1: Unable to create save folder ($SAVELOC/Settings/Settings.ini: Is a directory)" "$OUTPUT" ||
  fail "the notice does not name the path and the reason"

# An empty one: the defaults are written again and the launcher starts.
rmdir "$SAVELOC/Settings/Settings.ini"
: >"$SAVELOC/Settings/Settings.ini"
start_game "$game"
grep -q '^screenw=800' "$SAVELOC/Settings/Settings.ini" || fail "the empty settings were not written again"
wait_for_picture drawn 30 || fail "the launcher is not drawn"
xdotool key --window "$WINDOW" Escape
wait_for_exit 30 || fail "Escape did not leave the launcher"
echo "unwritable settings ok"
