#!/usr/bin/env bash
# A saved language that the language file does not offer survives the
# launcher: confirming writes the saved code back unchanged.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
trap cleanup EXIT
start_display 800x600
fresh_home
mkdir -p "$SAVELOC/Settings"
printf 'screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=0\r\nfullscreen=0\r\nlanguage=pt\r\ndebug=0\r\nwritten=before\r\n' \
  >"$SAVELOC/Settings/Settings.ini"
OUTPUT="$HOME_DIR/output.txt"
cd /
"$game" >"$OUTPUT" 2>&1 &
GAME_PID=$!
wait_for_window 30 || fail "no launcher window"
sleep 0.5
xdotool key --window "$WINDOW" Return
# The launcher's own file lacks the line the test wrote.
for i in $(seq 1 100); do
  grep -q '^written=before' "$SAVELOC/Settings/Settings.ini" || break
  sleep 0.1
done
if grep -q '^written=before' "$SAVELOC/Settings/Settings.ini"; then fail "the launcher saved nothing"; fi
sleep 0.3  # the file may still be being written
grep -q $'^language=pt\r$' "$SAVELOC/Settings/Settings.ini" || fail "language line: $(cat "$SAVELOC/Settings/Settings.ini")"
echo "unknown language ok"
