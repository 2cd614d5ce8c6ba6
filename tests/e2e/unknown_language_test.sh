#!/usr/bin/env bash
# A saved language that the language file does not offer survives the
# launcher: confirming writes the saved code back unchanged.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
write_settings pt 0 written=before
cd /
start_game "$game"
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
