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
wait_for_picture drawn 30 || fail "the launcher is not drawn"
xdotool key --window "$WINDOW" Return
# The launcher's own file lacks the line the test wrote; it is written whole,
# so once the line is gone the file is complete.
settings_rewritten() { ! grep -q '^written=before' "$SAVELOC/Settings/Settings.ini"; }
wait_until 60 settings_rewritten || fail "the launcher saved nothing"
grep -q $'^language=pt\r$' "$SAVELOC/Settings/Settings.ini" || fail "language line: $(cat "$SAVELOC/Settings/Settings.ini")"
echo "unknown language ok"
