#!/usr/bin/env bash
# The help panel as a player opens it on the options screen (the screen with
# a help button that this build reaches from the title screen): the page in
# English, Online Help handing the address to the browser (a recording
# xdg-open) after the local test server answered, Close; then the German
# page. The game runs from a program folder of the test's own whose
# Engine.ini names the local server. Screenshots stay in $E2E_SHOTS when it
# is set.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
unset http_proxy https_proxy HTTPS_PROXY all_proxy ALL_PROXY no_proxy
SHOTS="${E2E_SHOTS:-$HOME_DIR/shots}"
mkdir -p "$SHOTS"
SALT=qhzvmrtwk

# The local server, its port on its first line.
SERVER_LOG="$HOME_DIR/requests.log"
coproc SERVER { exec /usr/bin/python3 "$(dirname "$0")/../frontend/leaderboard_server.py" "$SALT" "$SERVER_LOG"; }
SERVER_PID=$SERVER_PID
trap 'kill "$SERVER_PID" 2>/dev/null || true; cleanup' EXIT
read -r PORT <&"${SERVER[0]}"
HELP_ADDRESS="http://127.0.0.1:$PORT/help"

# The program folder: the build's, with an Engine.ini of its own.
PROGRAM="$HOME_DIR/program"
DATA="$(dirname "$game")/data"
mkdir -p "$PROGRAM/Settings"
for entry in "$DATA"/*; do
  [ "$(basename "$entry")" = Settings ] || ln -s "$(readlink -f "$entry")" "$PROGRAM/$(basename "$entry")"
done
sed -e "s|^onlinehelp=.*|onlinehelp=$HELP_ADDRESS|" \
    -e "s|^leaderboardserver=.*|leaderboardserver=http://127.0.0.1:$PORT/leaderboard/|" \
    "$DATA/Settings/Engine.ini" >"$PROGRAM/Settings/Engine.ini"

# The browser: records its arguments, one a line after their count.
BROWSER_LOG="$HOME_DIR/browser.txt"
mkdir -p "$HOME_DIR/bin"
cat >"$HOME_DIR/bin/xdg-open" <<SH
#!/bin/sh
{ echo "\$#"; for a in "\$@"; do echo "\$a"; done; } >"$BROWSER_LOG.tmp" && mv "$BROWSER_LOG.tmp" "$BROWSER_LOG"
SH
chmod +x "$HOME_DIR/bin/xdg-open"
export PATH="$HOME_DIR/bin:$PATH"

lines() { grep -a -c "$1" "$OUTPUT" || true; }
more_lines() { [ "$(lines "$1")" -gt "$2" ]; }

run_to_options() {
  local i
  (cd "$PROGRAM" && exec "$game") >"$OUTPUT" 2>&1 &
  GAME_PID=$!
  wait_for_window 30 || fail "no launcher window"
  for i in $(seq 1 20); do
    xdotool key --window "$WINDOW" Return
    wait_for_output "^AudioDriver: " 1 && break
  done
  wait_for_window 10 || fail "no game window"
  sleep 2
  click_until 170 325 more_lines '^TDriver.SelectAll' 0 || fail "the quick-race panel did not open"
  click_until 395 510 more_lines '^SetUpPanel_Options' 0 || fail "the options screen did not open"
}

open_help() {
  click_until 689 25 more_lines 'Buttons/Play_Race.png' "$(lines 'Buttons/Play_Race.png')" || fail "no help panel"
  sleep 1
  import -window root "$SHOTS/$1.png"
}

# Back to the title screen and out through its exit button.
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
leave_game() {
  click_at 700 575
  sleep 2
  click_until 780 20 game_ended || fail "the exit button did not end the program"
  wait_for_exit 20 || fail "the program did not end"
  [ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
}

write_settings en 1
run_to_options
open_help help_en
grep -aq "Could not open file: screen_options.txt" "$OUTPUT" && fail "no English page"

click_until 555 556 test -f "$BROWSER_LOG" || fail "Online Help opened no browser"
[ "$(cat "$BROWSER_LOG")" = "$(printf '1\n%s' "$HELP_ADDRESS")" ] || fail "the browser got: $(cat "$BROWSER_LOG")"
grep -q "GET /help " "$SERVER_LOG" || fail "the page was not fetched first"

click_until 709 556 more_lines '^Returning' 0 || fail "Close did not close the panel"
leave_game

write_settings de 1
run_to_options
open_help help_de
grep -aq "Could not open file" "$OUTPUT" && fail "no German page"
click_until 709 556 more_lines '^Returning' 0 || fail "Close did not close the German panel"
grep -aq "$SALT" "$OUTPUT" && fail "the log holds the salt"
leave_game
echo "PASS"
