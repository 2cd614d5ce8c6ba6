#!/usr/bin/env bash
# A first start with an empty home folder makes the user data folder, writes
# the default settings and installs the career circuits; Escape in the
# launcher then leaves without touching the settings.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
cd /
start_game "$game"

for folder in Settings Save Tracks; do
  [ -d "$SAVELOC/$folder" ] || fail "missing $SAVELOC/$folder"
done
grep -q "^Settings.ini doesn't exist. Writing new one. (1)$" "$OUTPUT" || fail "no first-run notice"
expected=$(mktemp -p "$HOME_DIR")
printf 'screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\nlanguage=en\r\ndebug=0\r\n' >"$expected"
cmp "$expected" "$SAVELOC/Settings/Settings.ini" || fail "the default settings differ"

# Every built-in career circuit that the program carries is installed (the
# bytes are the unit tests' business: the build may carry an older copy).
names=("01_Australia" "02_Malaysia" "03_China" "04_Bahrain" "05_Spain" "06_Monaco" "07_Turkey" "08_Britain"
  "09_Germany" "10_Hungary" "11_Europe" "12_Belgium" "13_Italy" "14_Singapore" "15_Japan" "16_Brasil"
  "17_Abu Dhabi")
data="$(dirname "$0")/../../data/Inc"
for number in $(seq 1 17); do
  if [ -f "$data/Track_$number.trk" ]; then
    [ -s "$SAVELOC/Tracks/${names[$((number - 1))]}.trk" ] || fail "circuit $number not installed"
  fi
done
[ ! -e "$SAVELOC/Tracks/18_Test.trk" ] || fail "the test track was copied"

wait_for_picture drawn 30 || fail "the launcher is not drawn"
xdotool key --window "$WINDOW" Escape
wait_for_exit 30 || fail "Escape did not leave the launcher"
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
cmp "$expected" "$SAVELOC/Settings/Settings.ini" || fail "leaving the launcher wrote the settings"
echo "first start ok"
