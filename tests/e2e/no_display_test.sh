#!/usr/bin/env bash
# Without a display that shows windows the game says so in one line on
# standard error and exits with a non-zero status within a second, instead of
# running unseen on SDL's offscreen driver: with DISPLAY unset, and with a
# DISPLAY where no X server listens.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
trap cleanup EXIT
fresh_home
OUTPUT="$HOME_DIR/output.txt"
for display in unset :999; do
  [ -e /tmp/.X11-unix/X999 ] && fail "something listens on display :999"
  if [ "$display" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" >"$HOME_DIR/stdout.txt" 2>"$OUTPUT" &
  else
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" "$game" >"$HOME_DIR/stdout.txt" 2>"$OUTPUT" &
  fi
  GAME_PID=$!
  for i in $(seq 1 50); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.02
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "DISPLAY $display: still running after a second"
  wait "$GAME_PID" && rc=0 || rc=$?
  GAME_PID=
  [ "$rc" -ne 0 ] || fail "DISPLAY $display: exit status 0"
  [ "$(wc -l <"$OUTPUT")" -eq 1 ] || fail "DISPLAY $display: not one line on standard error"
  grep -q '^Korvanta needs a graphical display (X11 or Wayland): .*(SDL: x11 not available)' "$OUTPUT" ||
    fail "DISPLAY $display: the line does not say a display is needed with SDL's reason"
  [ ! -s "$HOME_DIR/stdout.txt" ] || fail "DISPLAY $display: output on standard output"
  echo "DISPLAY $display: status $rc: $(cat "$OUTPUT")"
done
[ ! -e "$HOME_DIR/Documents" ] || fail "the user folder was made without a display"
echo "no display ok"
