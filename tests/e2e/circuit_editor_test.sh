#!/usr/bin/env bash
# The circuit editor as a player uses it: the title screen's editor button,
# a small closed loop built in view from the palette (corners turned with
# right clicks, a straight, a grid tile from the second page), a timing line
# and a racing line; saved as "00Loop", first in the list, and its file
# holds those cells; a test drive and back; the exit after the question; a
# quick race on the new loop with the cars moving; and back in the editor
# the loop deleted after its question. Screenshots stay in $E2E_SHOTS when
# it is set.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
write_settings en 1
SHOTS="${E2E_SHOTS:-$HOME_DIR/shots}"
mkdir -p "$SHOTS"
LOOP="$SAVELOC/Tracks/00Loop.trk"

# shot NAME takes a screenshot; looks NAME CODE runs CODE over it with the
# picture as `image` and `bright(x, y)`; it holds when CODE raises nothing.
shot() { import -window root "$SHOTS/$1.png"; }
looks() {
  shot "$1"
  /usr/bin/python3 - "$SHOTS/$1.png" "$2" <<'PY' 2>/dev/null
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
bright = lambda x, y: sum(image.getpixel((x, y)))
close = lambda x, y, colour: all(abs(a - b) <= 14 for a, b in zip(image.getpixel((x, y)), colour))
exec(sys.argv[2])
PY
}
wait_until_looks() { retry_while_running "$1" looks "$2" "$3"; }
# Held across a frame, so the editor's step sees the button.
press() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" mousedown "${3:-1}"
  sleep 0.15
  xdotool mouseup "${3:-1}"
  sleep 0.2
}
key() { xdotool key "$@"; sleep 0.2; }

TITLE='assert all(bright(170, y) > 230 for y in (245, 285, 325, 365))'
# The editor screen: its Edit panel's buttons and the circuit list.
PANEL='(71, 87, 110)'
EDITOR_SCREEN="assert close(70, 126, $PANEL) and close(600, 410, $PANEL)"
# Editing: the panel title at the top right and no editor panels.
EDITING="assert not close(70, 126, $PANEL) and not close(600, 410, $PANEL)"

start_game "$game"
for i in $(seq 1 20); do
  xdotool key --window "$WINDOW" Return
  wait_for_output "^AudioDriver: " 1 && break
done
wait_for_window 10 || fail "no game window"
wait_until_looks 20 title "$TITLE" || fail "no title screen"

press 170 365
wait_until_looks 15 editor_screen "$EDITOR_SCREEN" || fail "the editor button did not open the editor screen"

# Track level: the tight corner (palette row 0) four times, a quarter turn
# further each time, a straight (row 7) and the grid tile (second page, row 2).
press 130 160
wait_until_looks 10 track_level "$EDITING" || fail "the track level did not open"
PLACED='^PLACE EditLevel 2'
placed() { grep -a -c "$PLACED" "$OUTPUT" || true; }
place() {
  local before
  before=$(placed)
  press "$1" "$2"
  wait_for_more_placed "$before" || fail "no tile placed at $1,$2"
}
wait_for_more_placed() {
  local i
  for i in $(seq 1 30); do
    [ "$(placed)" -gt "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
key r
press 770 96
place 640 128
press 640 384 3
place 640 384
press 128 384 3
place 128 384
press 128 128 3
place 128 128
key r
press 770 544
place 384 384
press 770 30
press 770 224
place 384 128
xdotool mousemove --window "$WINDOW" 700 560
wait_until_looks 5 loop 'assert bright(384, 128) < 450 and bright(640, 256) < 450 and bright(384, 384) < 450' ||
  fail "the loop is not drawn"

# Timing line 1 just past the grid; the racing line clockwise round the loop.
key Escape
wait_until_looks 10 menu_again "$EDITOR_SCREEN" || fail "Escape did not open the editor screen"
press 130 228
wait_until_looks 10 checkpoints "$EDITING" || fail "the checkpoint level did not open"
press 530 30
press 530 230
key Escape
wait_until_looks 10 menu_racing "$EDITOR_SCREEN" || fail "no editor screen for the racing line"
press 130 262
wait_until_looks 10 racing_line "$EDITING" || fail "the racing line level did not open"
for point in 300,128 460,128 602,166 642,256 604,348 512,386 384,384 256,384 164,348 126,256 164,164 256,126; do
  press "${point%,*}" "${point#*,}"
done
shot racing_line_done

# Saved as 00Loop: listed first, and the file holds the cells placed.
key Escape
wait_until_looks 10 menu_save "$EDITOR_SCREEN" || fail "no editor screen to save from"
press 660 122
for i in $(seq 1 12); do key BackSpace; done
xdotool type --delay 80 "00Loop"
key Return
press 660 156
for i in $(seq 1 30); do [ -f "$LOOP" ] && break; sleep 0.1; done
[ -f "$LOOP" ] || fail "Save wrote no 00Loop.trk"
# The first row is the selected one, shown orange.
wait_until_looks 5 saved 'r, g, b = image.getpixel((380, 137)); assert r > 200 and b < 90' || fail "no list after saving"
/usr/bin/python3 - "$LOOP" <<'PY' || fail "the saved file does not hold the loop"
import struct, sys
data = open(sys.argv[1], "rb").read()
def cell(level, x, y):
    offset = ((level * 30 + x) * 24 + y) * 16
    return struct.unpack_from("<4i", data, offset)
expected = {(0, 0): (0, 270), (1, 0): (10, 0), (2, 0): (0, 0), (2, 1): (0, 90), (1, 1): (7, 0), (0, 1): (0, 180)}
for (x, y), (tile, rotation) in expected.items():
    assert cell(1, x, y) == (tile, rotation, -1, -1), (x, y, cell(1, x, y))
assert sum(1 for x in range(30) for y in range(24) if cell(1, x, y)[0] >= 0) == 6
PY

# A test drive: the accelerator held, then E back to editing.
press 660 320
wait_until_looks 10 continue_editing "$EDITING" || fail "Continue Editing did not return to the map"
key e
xdotool keydown Up
sleep 2
xdotool keyup Up
shot test_drive
key e
sleep 0.5
key Escape
wait_until_looks 10 before_exit "$EDITOR_SCREEN" || fail "no editor screen after the test drive"

# Exit, and the first button of the question.
press 660 410
sleep 0.5
shot exit_question
for i in $(seq 1 20); do
  key Return
  wait_until_looks 1 back_to_title "$TITLE" && break
done
looks back_to_title "$TITLE" || fail "leaving the editor did not return to the title screen"

# A quick race on 00Loop, the first circuit of the panel.
press 170 325
wait_for_output '^TDriver.SelectAll' 10 || fail "the quick-race panel did not open"
sleep 0.5
shot quick_race_panel
press 665 510
wait_for_output '^TCar.Create:' 10 || fail "the race did not start"
grep -a -q "00Loop" "$OUTPUT" || true
LIGHTS='(285, 85, 515, 150)'
RED="sum(1 for p in image.crop($LIGHTS).getdata() if p[0] > 170 and p[1] < 90 and p[2] < 90)"
wait_until_looks 30 grid "assert $RED > 100" || fail "no start lights lit on the grid"
wait_until_looks 30 lights_out "assert $RED < 20" || fail "the lights never went out"
sleep 4
shot racing_a
sleep 1.5
shot racing_b
/usr/bin/python3 - "$SHOTS/racing_a.png" "$SHOTS/racing_b.png" <<'PY' || fail "nothing moves in the race on 00Loop"
import sys
from PIL import Image, ImageChops, ImageDraw
a, b = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
# The race panels' figures change by themselves; the cars are elsewhere.
for picture in (a, b):
    draw = ImageDraw.Draw(picture)
    for box in ((310, 10, 490, 80), (560, 10, 790, 125), (0, 560, 800, 600)):
        draw.rectangle(box, fill=(0, 0, 0))
diff = ImageChops.difference(a, b).convert("L")
assert sum(1 for v in diff.getdata() if v > 40) > 500
PY
key Escape
sleep 0.5
press 400 367
for i in $(seq 1 20); do
  key Return
  wait_until_looks 1 title_after_race "$TITLE" && break
done
looks title_after_race "$TITLE" || fail "quitting the race did not return to the title screen"

# Back in the editor: 00Loop is selected first; Delete, and yes.
press 170 365
wait_until_looks 15 editor_again "$EDITOR_SCREEN" || fail "the editor did not open again"
press 462 356
sleep 0.5
shot delete_question
key Return
for i in $(seq 1 30); do [ -f "$LOOP" ] || break; sleep 0.1; done
[ ! -f "$LOOP" ] || fail "Delete left 00Loop.trk"
shot deleted
echo "PASS"
