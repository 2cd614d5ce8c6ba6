#!/usr/bin/env bash
# A career as a player starts one: the new-player screen filled (a name with
# an apostrophe, a date of birth, the third team's second seat, the save
# "Week1"), the options confirmed with the welcome once, the home screen
# with stars, standings, the first circuit and the cash, a rival renamed on
# the team screen, quitting, the load list without the quick-race file,
# loading the career again, and a new career "week1" refused at the
# overwrite question leaving the file as it was. Screenshots stay in
# $E2E_SHOTS when it is set.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
write_settings en 1
SHOTS="${E2E_SHOTS:-$HOME_DIR/shots}"
mkdir -p "$SHOTS" "$SAVELOC/Save"
SAVE="$SAVELOC/Save/Week1.db"
# A quick-race file the load list must not show.
printf 'x' >"$SAVELOC/Save/QuickRace.db"

shot() { import -window root "$SHOTS/$1.png"; }
# A click the frame missed is clicked again until the log shows its effect.
press_until() {
  local x="$1" y="$2" pattern="$3" before i
  before=$(lines "$pattern")
  for i in 1 2 3; do
    click_at "$x" "$y"
    wait_for_more "$pattern" "$before" 4 && return 0
  done
  return 1
}
query() { sqlite3 "file:$SAVE?mode=ro" "$1"; }
# A click, then a pause for the frame to act on it.
press() {
  xdotool mousemove --window "$WINDOW" "$1" "$2"
  sleep 0.2
  click_at "$1" "$2"
  sleep 0.5
}
# A combo box opened and its item chosen from the list below it.
choose() { press "$1" "$2"; sleep 1; press "$1" "$3"; sleep 0.5; }
# The team's choice shows its car's three ratings in the log.
choose_team() {
  local before i
  for i in 1 2 3; do
    before=$(lines '^-\?[0-9]*\.[0-9]\{6\}')
    choose "$@"
    wait_for_more '^-\?[0-9]*\.[0-9]\{6\}' "$before" 3 && return 0
  done
  return 1
}
type_into() {
  press "$1" "$2"
  xdotool key --delay 20 End $(printf 'BackSpace %.0s' $(seq 1 30))
  xdotool type --delay 40 "$3"
  sleep 0.3
  # The first click after typing only takes the focus from the field: it
  # goes to an empty spot of the screen.
  press 400 470
}

start_game "$game"
for i in $(seq 1 20); do
  xdotool key --window "$WINDOW" Return
  wait_for_output "^AudioDriver: " 1 && break
done
wait_for_window 10 || fail "no game window"
wait_for_output '^SetUpScreen_Start\|screen_start\|Credits' 20 || true
sleep 6

# The new-player screen.
press_until 170 245 '^TDriver.SelectAll' || fail "the new-player screen did not open"
type_into 300 124 "Seamus O'Brien"
type_into 300 214 "Galway"
choose_team 595 124 187 || { shot team_choice; fail "the third team was not chosen"; }
choose 595 154 199   # its second driver: the second seat
choose 245 184 319   # the 7th
choose 330 184 301   # of June
type_into 595 184 "Week1"
shot new_player
press_until 752 575 '^SetUpPanel_Options' || { shot proceed; fail "no options screen after the new player"; }
[ -f "$SAVE" ] || fail "no career file"
sleep 0.5
press 752 575
sleep 1
shot welcome
xdotool key Return
sleep 0.8
xdotool mousemove --window "$WINDOW" 400 595
sleep 0.5
shot home
/usr/bin/python3 - "$SHOTS/home.png" "$SHOTS/welcome.png" <<'PY' || fail "the home screen does not show"
import sys
from PIL import Image
home, welcome = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
lit = lambda p: sum(p) > 500  # a star in full colour; the grey ones are dark
# Five lit stars of ten on each relationship row, grey after them.
for y in (320, 375, 430, 485):
    stars = [home.getpixel((101 + 28 * i, y)) for i in range(10)]
    assert [lit(p) for p in stars] == [True] * 5 + [False] * 5, (y, stars)
# The welcome box covered the relationships; it is gone now.
assert home.getpixel((400, 300)) != welcome.getpixel((400, 300))
PY
grep -a -q '^SetUpScreen_Home' "$OUTPUT" || fail "no home screen"
[ "$(query 'SELECT cash FROM gamedata')" = 1000 ] || fail "the cash is not 1000"

# The team screen; the rival in the other seat renamed.
press_until 110 575 '^-\?[0-9]*\.[0-9]\{6\}' || fail "no team screen"
sleep 0.5
shot team_before
for i in 1 2 3; do
  press 378 258
  sleep 0.5
  shot edit_box
  /usr/bin/python3 - "$SHOTS/edit_box.png" "$SHOTS/team_before.png" <<'PY' && break
import sys
from PIL import Image, ImageChops
box, before = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
changed = ImageChops.difference(box.crop((250, 280, 550, 360)), before.crop((250, 280, 550, 360))).getbbox()
sys.exit(0 if changed else 1)
PY
done
press 400 328
xdotool key --delay 20 End $(printf 'BackSpace %.0s' $(seq 1 30))
xdotool type --delay 40 "Rival O'Toole"
sleep 0.3
xdotool key Return
sleep 0.8
shot team
rival=$(query "SELECT name FROM driver WHERE id = (SELECT driver1 FROM team WHERE id = 3)")
[ "$rival" = "Rival O'Toole" ] || fail "the rival is named '$rival'"

# Quit to the title screen, answering Yes.
press 774 25
sleep 0.5
xdotool key Return
sleep 1
press 170 285
sleep 0.5
shot load_list
/usr/bin/python3 - "$SHOTS/load_list.png" <<'PY' || fail "the load list does not hold one row"
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
orange = lambda p: p[0] > 200 and 80 < p[1] < 160 and p[2] < 80
assert orange(image.getpixel((600, 271))), "no selected first row"
assert not orange(image.getpixel((600, 289))) and image.getpixel((600, 289)) == image.getpixel((600, 340)), "a second row"
PY
press_until 395 472 '^SetUpScreen_Home' || fail "the career did not load"
shot loaded

[ "$(query 'SELECT name, pob FROM driver WHERE id = 21')" = "Seamus O'Brien|Galway" ] || fail "the player's row"
[ "$(query 'SELECT driver2 FROM team WHERE id = 3')" = 21 ] || fail "not in the second seat of the third team"
[ "$(query 'SELECT date(dob - 0.5) FROM driver WHERE id = 21')" = 1988-06-07 ] || fail "the date of birth"
[ "$(query 'SELECT day, week, year, relboss FROM gamedata')" = "1|1|1|50" ] || fail "the calendar"
[ "$(query 'SELECT laps, difficulty FROM options')" = "10|2" ] || fail "the options"
[ ! -e "$SAVELOC/Save/Week1.new" ] || fail "the building file stayed"

# A new career under "week1": No keeps the file as it was.
sum=$(md5sum <"$SAVE")
press 774 25
sleep 0.5
xdotool key Return
sleep 1
press_until 170 245 '^TDriver.SelectAll' || fail "the new-player screen did not open again"
type_into 300 124 "Other"
type_into 595 184 "week1"
press 752 575
sleep 0.8
shot overwrite
xdotool key Escape
sleep 0.8
[ "$(md5sum <"$SAVE")" = "$sum" ] || fail "the career changed"
[ "$(ls "$SAVELOC/Save" | tr '\n' ' ')" = "QuickRace.db Week1.db " ] || fail "the save folder holds: $(ls "$SAVELOC/Save")"
echo PASS
