#!/usr/bin/env bash
# A quick race as a player runs one: the quick-race panel, the options set to
# Hard with Steer Left on Z and confirmed, the race from the grid with its
# lights, driving off after lights out, the pause, quitting after the
# question and the title screen again. The quick-race file keeps the options
# beside the world's tables, and the next start shows them. Screenshots of
# the grid, the drive and the pause stay in $E2E_SHOTS when it is set.
# From the pause the player watches the replay, winds it back, jumps to its
# end and a lap back, and returns; then the debug key makes it rain.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
write_settings en 1
SHOTS="${E2E_SHOTS:-$HOME_DIR/shots}"
mkdir -p "$SHOTS"
QUICKRACE_DB="$SAVELOC/Save/QuickRace.db"

# Screen checks in Python over a screenshot: check NAME CODE takes the shot
# NAME.png and runs CODE with the picture as `image` (RGB) and the helpers
# below; the check holds when CODE raises nothing.
CHECKS="$HOME_DIR/checks.py"
cat >"$CHECKS" <<'PY'
import sys
import numpy as np
from PIL import Image, ImageChops

def bright(image, x, y):
    return sum(image.getpixel((x, y)))

def count(image, box, test):
    region = image.crop(box)
    return sum(1 for pixel in region.getdata() if test(pixel))

def differs(a, b, box):
    diff = ImageChops.difference(a.crop(box), b.crop(box)).convert("L")
    return sum(1 for value in diff.getdata() if value > 40)

def close(pixel, colour, tolerance=12):
    return all(abs(p - c) <= tolerance for p, c in zip(pixel, colour))

# How far the circuit under the view moved from b to a: the shift of the
# best match within 100 pixels, and how badly even that one matches.
def view_shift(a, b, reach=25):
    grey = lambda image: np.asarray(image.convert("L").resize((200, 150)), dtype=np.float32)
    a, b = grey(a), grey(b)
    best = (1e9, 0, 0)
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            pa = a[max(dy, 0):150 + min(dy, 0), max(dx, 0):200 + min(dx, 0)]
            pb = b[max(-dy, 0):150 + min(-dy, 0), max(-dx, 0):200 + min(-dx, 0)]
            best = min(best, (float(np.mean(np.abs(pa - pb))), dx * 4, dy * 4))
    return best

def shot(name):
    return Image.open(f"{SHOTS}/{name}.png").convert("RGB")

SHOTS = sys.argv[1]
image = shot(sys.argv[2])
exec(sys.argv[3])
PY

check() {
  import -window root "$SHOTS/$1.png"
  /usr/bin/python3 "$CHECKS" "$SHOTS" "$1" "$2" 2>/dev/null
}

# Takes shots until the check holds, for up to the given seconds.
wait_for_screen() { retry_while_running "$1" check "$2" "$3"; }

more_lines() { [ "$(lines "$1")" -gt "$2" ]; }
screen_shows() { check "$1" "$2"; }

# One value of the quick-race file, or nothing while it cannot be read.
query() {
  /usr/bin/python3 - "$QUICKRACE_DB" "$1" <<'PY' 2>/dev/null || true
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
print("|".join(str(v) for v in db.execute(sys.argv[2]).fetchone()))
PY
}

# The four title buttons, all enabled, stand out from the dark background.
TITLE='assert all(bright(image, 170, y) > 230 for y in (245, 285, 325, 365))'
# The Hard button lit, Easy and Normal dimmed.
HARD='assert bright(image, 270, 165) > bright(image, 140, 165) + 40 and bright(image, 270, 165) > bright(image, 205, 165) + 40'
# The quick-race panel open: its race button shown, New Career dimmed.
QUICK_RACE_PANEL='assert bright(image, 665, 510) > 230 and bright(image, 170, 245) < 230'
PANEL_REFRESHED='^SetUpPanel_Options'

# Through the launcher (Enter, once it listens) and the opening splash.
start_to_title() {
  local i
  start_game "$game"
  for i in $(seq 1 20); do
    xdotool key --window "$WINDOW" Return
    wait_for_output "^AudioDriver: " 1 && break
  done
  grep -q "^AudioDriver: " "$OUTPUT" || fail "the launcher did not take Enter"
  wait_for_window 10 || fail "no game window"
  wait_for_screen 20 title "$TITLE" || fail "no title screen"
}

open_options() {
  click_until 170 325 more_lines '^TDriver.SelectAll' 0 || fail "the quick-race panel did not open"
  click_until 395 510 more_lines "$PANEL_REFRESHED" 0 || fail "the options screen did not open"
  xdotool mousemove --window "$WINDOW" 400 450
}

stored() { [ "$(query 'SELECT difficulty, keyleft FROM options')" = "$1" ]; }

start_to_title
open_options
wait_for_screen 15 options_before 'assert bright(image, 140, 165) > 150' || fail "no options panel"

click_until 270 172 screen_shows options_hard "$HARD" || fail "Hard was not taken"
# Held until bound: the wait for a control starts by forgetting earlier
# presses.
before=$(lines "$PANEL_REFRESHED")
xdotool keydown z
bound=0
click_until 732 107 more_lines "$PANEL_REFRESHED" "$before" && bound=1
xdotool keyup z
[ "$bound" -eq 1 ] || fail "Steer Left was not bound"
xdotool mousemove --window "$WINDOW" 400 450
# The game draws its own pointer at the next frame: the shot below is the
# reference for the restart, so it must not catch the pointer on the button.
sleep 0.5
wait_for_screen 15 options_set "$HARD"'
assert differs(image, shot("options_before"), (684, 97, 782, 118)) > 20' || fail "the options do not show Hard and Z"
click_until 757 575 stored "3|90" || fail "Proceed did not store the options"

# The race: the grid with the start lights coming on.
# The lower row of the five lights, clear of the position panel.
LIGHTS='(285, 85, 515, 150)'
RED='lambda p: p[0] > 170 and p[1] < 90 and p[2] < 90'
click_until 665 510 more_lines '^TCar.Create:' 0 || fail "the race did not start"
wait_for_screen 30 grid "assert count(image, $LIGHTS, $RED) > 100" || fail "no start lights lit on the grid"
# Lights out, then accelerate held until the view has followed the car
# further than a match can reach.
wait_for_screen 30 lights_out "assert count(image, $LIGHTS, $RED) < 20" || fail "the lights never went out"
# The race reads held keys, which arrive only as real key events.
xdotool keydown Up
moved=0
wait_for_screen 20 drive '
error, dx, dy = view_shift(image, shot("lights_out"))
assert error > 20' && moved=1
xdotool keyup Up
[ "$moved" -eq 1 ] || fail "holding accelerate did not move the view"

before=$(lines '^Pause.\?$')
xdotool key Escape
wait_for_more '^Pause.\?$' "$before" 10 || fail "Escape did not pause"
xdotool mousemove --window "$WINDOW" 700 500
wait_for_screen 15 paused 'assert all(close(image.getpixel((340, y)), (71, 87, 110)) for y in (247, 327, 367))' ||
  fail "no pause panel"

# The replay from the pause panel: the followed driver's name, place and lap
# over the circuit and the replay keys listed on the left.
PAUSED='assert all(close(image.getpixel((340, y)), (71, 87, 110)) for y in (247, 327, 367))'
before=$(lines '^ResetReplayFramesAll')
click_until 400 287 more_lines '^ResetReplayFramesAll' "$before" || fail "the replay button started no replay"
xdotool mousemove --window "$WINDOW" 790 590
REPLAY_INFO='assert count(image, (280, 15, 520, 75), lambda p: min(p) > 200) > 100
assert count(image, (10, 15, 210, 170), lambda p: min(p) > 200) > 300
assert not all(close(image.getpixel((340, y)), (71, 87, 110)) for y in (247, 327, 367))'
wait_for_screen 10 replay "$REPLAY_INFO" || fail "no replay information"
# Rewind is Steer Left, bound to Z above; then the last frame and a lap back.
xdotool keydown z
sleep 1
xdotool keyup z
xdotool key End
xdotool key Next
sleep 0.5
check replay_keys "$REPLAY_INFO" || fail "the replay ended under its keys"
before=$(lines '^LastReplayFrameAll')
xdotool key Escape
wait_for_more '^LastReplayFrameAll' "$before" 10 || fail "Escape did not end the replay"
xdotool mousemove --window "$WINDOW" 700 500
wait_for_screen 15 paused_again "$PAUSED" || fail "leaving the replay did not return to the pause"

# Continue, then the debug key (debug is on in the settings) brings rain:
# the forecast turns to its rain picture and drops fall over the circuit.
FORECAST='(735, 535, 775, 567)'
DROPS='lambda p: p[2] > 150 and p[2] >= p[0] + 8 and p[2] >= p[1] and min(p) > 120'
click_until 400 247 screen_shows driving_again "assert not all(close(image.getpixel((340, y)), (71, 87, 110)) for y in (247, 327, 367))" ||
  fail "Continue did not resume the race"
sleep 1
check dry 'pass'
xdotool keydown Control_L
xdotool key r
xdotool keyup Control_L
wait_for_screen 40 rain "assert differs(image, shot('dry'), $FORECAST) > 100
assert count(image, (0, 0, 800, 520), $DROPS) > count(shot('dry'), (0, 0, 800, 520), $DROPS) + 150" ||
  fail "Left Ctrl + R brought no rain"
before=$(lines '^Pause.\?$')
xdotool key Escape
wait_for_more '^Pause.\?$' "$before" 10 || fail "Escape did not pause"
xdotool mousemove --window "$WINDOW" 700 500
wait_for_screen 15 paused_wet "$PAUSED" || fail "no pause panel"
for line in 'Created Weather Object' ResetReplayFramesAll LastReplayFrameAll; do
  grep -a -q "^$line" "$OUTPUT" || fail "the log lacks $line"
done

# Quit, then Enter answers the question with its first button.
MESSAGE_BOX='assert not all(close(image.getpixel((340, y)), (71, 87, 110)) for y in (247, 327, 367))'
click_until 400 367 screen_shows question "$MESSAGE_BOX" || fail "Quit asked nothing"
for i in $(seq 1 20); do
  xdotool key Return
  wait_for_screen 1 back_to_title "$TITLE" && break
done
check back_to_title "$TITLE" || fail "quitting did not return to the title screen"

tables=$(query "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name)")
[ "$tables" = "driver nation options team track" ] || fail "the quick-race file holds: $tables"
[ "$(query 'SELECT difficulty, keyleft, version FROM options')" = "3|90|v1.03" ] || fail "the options row changed"

leave() {
  # No warning or error for a resource the program ships; the ones still
  # being made are listed here until they land.
  local pending='Media/Casino/|Media/Backgrounds/bg_(casino|felt|feltblue|machine)'
  if grep -a -E '^(WARNING!|ERROR!)' "$OUTPUT" | grep -vE "$pending"; then
    fail "resources missing"
  fi
  click_at 780 20
  wait_for_exit 20 || fail "the exit button did not end the program"
  [ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
}
leave

# The next start reads the options back from the quick-race file.
start_to_title
open_options
wait_for_screen 15 options_again "$HARD"'
assert differs(image, shot("options_set"), (684, 97, 782, 118)) < 10' || fail "the restart does not show Hard and Z"
click_until 757 575 screen_shows title_again "$QUICK_RACE_PANEL" || fail "Proceed did not return to the title screen"
leave
echo "quick race ok"
