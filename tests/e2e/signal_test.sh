#!/usr/bin/env bash
# SIGTERM and SIGINT end the game within a second, as they end any Linux
# program, where the menus ignore a window's close request: on the title
# screen, in the opening splash (a loop of its own), in a race and in the
# launcher. The exit status is the signal's (143, 130) or 0, and the log's
# last lines say so, with the log closed. Nothing is left running.
set -euo pipefail
game="$1"
source "$(dirname "$0")/e2e_lib.sh"
begin_run
write_settings en 1

# Sends the signal and waits at most a second for the game to be gone; with
# "logged", its log (on from the game window on) must end with the signal.
end_with() {
  local signal="$1" expected="$2" logged="${3:-}" i
  kill -s "$signal" "$GAME_PID"
  for i in $(seq 1 50); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.02
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then fail "still running a second after $signal"; fi
  wait "$GAME_PID" && GAME_RC=0 || GAME_RC=$?
  GAME_PID=
  [ "$GAME_RC" -eq "$expected" ] || [ "$GAME_RC" -eq 0 ] || fail "exit status $GAME_RC after $signal"
  [ -n "$logged" ] || return 0
  grep -q "^Ended by $signal" "$OUTPUT" || fail "the log does not say it ended by $signal"
  tail -1 "$OUTPUT" | grep -q '^Logging stopped' || fail "the log was not closed last"
}

# On the title screen, where a close request is dropped.
start_game "$game"
sleep 0.5
xdotool key --window "$WINDOW" Return
wait_for_output '^Create message: Korvanta' 40 || fail "no title screen"
end_with SIGTERM 143 logged
echo "SIGTERM on the title screen: gone within a second, status $GAME_RC"
# A quiet start: the sound libraries' own lines stay off the terminal, and
# the log says which driver plays (or none) and why.
if grep -E '^(ALSA lib|AL lib)' "$OUTPUT"; then fail "the sound libraries wrote to the terminal"; fi
grep -E '^AudioDriver: (OpenAL, playing on .+|Software Mixer, playing on .+; OpenAL: .+|none, .+; OpenAL: .+; Software Mixer: .+)$' \
  "$OUTPUT" || fail "the log does not say which audio driver plays and why"

# In the opening splash (or, on a slow machine, the loading before it,
# which pumps no events: the grace time ends that).
start_game "$game"
sleep 0.5
xdotool key --window "$WINDOW" Return
wait_for_output '^AudioDriver: ' 30 || fail "the game window did not open"
# The resources load in about a second; the splash then lasts near five.
sleep 2.5
if grep -q '^Create message: Korvanta' "$OUTPUT"; then fail "the splash was over before the signal"; fi
end_with SIGINT 130 logged
echo "SIGINT in the opening splash: gone within a second, status $GAME_RC"

# In a race, whose track loop pumps the events of every frame.
start_game "$game"
sleep 0.5
xdotool key --window "$WINDOW" Return
wait_for_output '^Create message: ' 40 || fail "no title screen"
wait_for_window 10 || fail "no game window"  # the launcher's is gone
for i in 1 2 3; do
  click_at 170 325
  wait_for_output '^TDriver.SelectAll' 5 && break
done
grep -q '^TDriver.SelectAll' "$OUTPUT" || fail "the quick-race panel did not open"
for i in 1 2 3; do
  click_at 665 510
  wait_for_output '^TCar.Create:' 5 && break
done
grep -q '^TCar.Create:' "$OUTPUT" || fail "the race did not start"
sleep 2
end_with SIGTERM 143 logged
echo "SIGTERM in a race: gone within a second, status $GAME_RC"

# In the launcher, before the log is switched on.
start_game "$game"
sleep 0.5
end_with SIGTERM 143
echo "SIGTERM in the launcher: gone within a second, status $GAME_RC"
echo "signals ok"
