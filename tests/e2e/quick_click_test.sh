#!/usr/bin/env bash
# A click with no hold (`xdotool click`: the press and the release arrive
# within one frame, as a touchpad tap's do) counts as one click: in the
# launcher it opens a combo box, and on the title screen the exit button ends
# the game.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
write_settings en 1
start_game "$game"
sleep 1

# The launcher's 600 by 400 window; its Display box at (240, 160) opens a
# list of two items below itself: "Window" and "Full Screen".
list_area() {
  xdotool mousemove --window "$WINDOW" 20 380  # the drawn pointer out of the way
  sleep 0.3
  import -window "$WINDOW" "$HOME_DIR/launcher.png"
  /usr/bin/python3 - "$HOME_DIR/launcher.png" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
assert image.size == (600, 400), image.size
# The list's rows, below the Display box, over the Resolution box's place.
print(sum(sum(image.getpixel((x, y))) for x in range(245, 455, 3) for y in range(186, 236, 3)))
PY
}
closed=$(list_area)
# xdotool's click: a press and, 12 ms later, its release.
xdotool mousemove --window "$WINDOW" 350 170 click 1
opened=$(list_area)
[ "$opened" != "$closed" ] || fail "xdotool click opened no combo box"
echo "launcher: xdotool click opened the Display box"
# A press and its release sent together: "Window" is chosen and the list
# closes.
xdotool mousemove --window "$WINDOW" 350 196 mousedown 1 mouseup 1
[ "$(list_area)" = "$closed" ] || fail "a tap on an item did not close the list"
echo "launcher: a tap chose an item and closed the list"

xdotool key --window "$WINDOW" Return
wait_for_output '^Create message: Korvanta' 40 || fail "no title screen"
wait_for_window 10 || fail "no game window"
sleep 1
xdotool mousemove --window "$WINDOW" 780 20 click 1
wait_for_exit 20 || fail "a quick click on the exit button did not end the game"
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
echo "title screen: a quick click on the exit button ended the game"
echo "quick clicks ok"
