#!/usr/bin/env bash
# Choosing another language in the launcher saves the settings and starts
# the program's own executable again, which shows the launcher in that
# language; a program of the same name in the working folder is not run.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
write_settings en 0
# A decoy beside the working folder's would-be program.
mkdir -p "$HOME_DIR/start"
printf '#!/bin/sh\ntouch "%s/decoy-ran"\n' "$HOME_DIR" >"$HOME_DIR/start/korvanta"
printf '#!/bin/sh\ntouch "%s/decoy-ran"\n' "$HOME_DIR" >"$HOME_DIR/start/Korvanta.exe"
chmod +x "$HOME_DIR/start/korvanta" "$HOME_DIR/start/Korvanta.exe"
cd "$HOME_DIR/start"
start_game "$game"
first_pid="$GAME_PID"
wait_for_picture drawn 30 || fail "the launcher is not drawn"
# The language box, then, once its list shows, its first entry (German: the
# codes come sorted).
remember_picture
click_at 350 130
wait_for_change 30 || fail "the language list did not open"
click_at 300 148
wait_for_exit 60 || fail "the language change did not end this run"
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
grep -q '^language=de' "$SAVELOC/Settings/Settings.ini" || fail "the new language was not saved"

# The new run's launcher, told by its process: the X server gives a new
# client the window ids of one that left, so the id may be the first run's.
new_window() {
  WINDOW=$(xdotool search --name '^Korvanta$' 2>/dev/null | head -1) || true
  [ -n "$WINDOW" ] && [ "$(xdotool getwindowpid "$WINDOW" 2>/dev/null)" != "$first_pid" ]
}
wait_until 60 new_window || fail "the program did not start again"
restarted=$(xdotool getwindowpid "$WINDOW")
[ "$(readlink "/proc/$restarted/exe")" = "$(readlink -f "$game")" ] || fail "another program was started"
[ ! -e "$HOME_DIR/decoy-ran" ] || fail "the working folder's program was run"
wait_for_picture drawn 30 || fail "the restarted launcher is not drawn"
xdotool key --window "$WINDOW" Escape
restarted_ended() { ! kill -0 "$restarted" 2>/dev/null; }
wait_until 30 restarted_ended || true
if kill -0 "$restarted" 2>/dev/null; then
  kill "$restarted"
  fail "the restarted launcher did not leave on Escape"
fi
echo "language change ok"
