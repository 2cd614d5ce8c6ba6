#!/usr/bin/env bash
# The whole 800 by 600 layout shows and the pointer hits what it points at,
# in a window and in full screen, on 1024x768, 1280x1024 and 1920x1080
# screens (an X server with no window manager, which carries out no full
# screen request). The launcher takes the screen's own mode; the game clamps
# it to 1440x900 at most, and full screen scales that to fill the screen. A
# quick click on the exit button where it is drawn ends the game.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
trap cleanup EXIT
# Mesa's software rasteriser takes every core for a full-screen picture; two
# leave room for the tests that run beside this one.
export LP_NUM_THREADS=2

# Checks the title screen's picture in the screenshot where the game's size,
# the screen's and full screen put it, and prints the exit button's centre
# on the screen.
find_exit_button() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
sw, sh = (int(v) for v in sys.argv[2].split("x"))
fullscreen = sys.argv[3] == "1"
assert image.size == (sw, sh), image.size
# The game's size: the screen's, clamped to 800x600 .. 1440x900.
w, h = max(800, min(sw, 1440)), max(600, min(sh, 900))
if fullscreen:
    scale = min(sw / w, sh / h)
    left, top = (sw - int(w * scale)) // 2, (sh - int(h * scale)) // 2
else:
    scale = 1.0
    left, top = (sw - w) // 2, (sh - h) // 2
def screen(x, y):  # a point of the game's picture on the screen
    return int(left + x * scale), int(top + y * scale)
def brightness(x, y):
    return sum(image.getpixel(screen(x, y)))
ox, oy = (w - 800) // 2, (h - 600) // 2  # the layout in the picture
# The picture's corners are drawn, out to the screen's edge where it fills it.
for x, y in ((2, 2), (w - 3, 2), (2, h - 3), (w - 3, h - 3)):
    assert brightness(x, y) > 30, ("corner", x, y, brightness(x, y))
# The four title buttons stand out from the dark background.
for y in (245, 285, 325, 365):
    assert brightness(ox + 170, oy + y) > 150, ("title button", y, brightness(ox + 170, oy + y))
# The exit button, 30 pixels square at (765, 5): an even face on both sides
# of its bright power sign.
face = [brightness(ox + x, oy + y) for x in (769, 771, 789, 791) for y in range(9, 31, 3)]
assert 90 < min(face) and max(face) < 170 and max(face) - min(face) < 30, ("exit button face", face)
sign = max(brightness(ox + x, oy + y) for x in range(774, 787) for y in range(14, 27))
assert sign > 400, ("power sign", sign)
print("%d %d" % screen(ox + 780, oy + 20))
PY
}

run_size() {
  local size="$1" fullscreen="$2"
  start_display "$size"
  fresh_home
  OUTPUT="$HOME_DIR/output.txt"
  # Saved as the launcher saves the screen's mode.
  write_settings en 1
  sed -i "s/^screenw=800/screenw=${size%x*}/; s/^screenh=600/screenh=${size#*x}/; s/^fullscreen=0/fullscreen=$fullscreen/" \
    "$SAVELOC/Settings/Settings.ini"
  start_game "$game"
  sleep 0.5
  xdotool key --window "$WINDOW" Return
  wait_for_output '^AudioDriver: ' 30 || fail "$size: no game window"
  # The splash ends by itself; an Escape to shorten it could reach the
  # title screen and ask the quit question over the layout.
  wait_for_output '^Create message: ' 90 || fail "$size: no title screen"
  sleep 1
  local shot="$HOME_DIR/screen.png"
  xdotool mousemove 0 0
  sleep 0.3
  import -window root "$shot"
  local point
  point=$(find_exit_button "$shot" "$size" "$fullscreen") ||
    fail "$size full screen $fullscreen: the layout is not where it should show"
  xdotool mousemove ${point% *} ${point#* } click 1
  # The closing splash runs its full length.
  wait_for_exit 30 || fail "$size full screen $fullscreen: a click on the exit button at $point did not end the game"
  [ "$GAME_RC" -eq 0 ] || fail "$size full screen $fullscreen: exit code $GAME_RC"
  echo "$size full screen $fullscreen: the layout shows; the exit button at $point ended the game"
  stop_display
  rm -rf "$HOME_DIR"  # the next run's fresh home replaces it; the last, cleanup removes again
}

for size in 1024x768 1280x1024 1920x1080; do
  run_size "$size" 0
  run_size "$size" 1
done
echo "screen sizes ok"
