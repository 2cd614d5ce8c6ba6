#!/usr/bin/env bash
# Makes the audio tests' fixture: a quarter second of a 441 Hz sine at half
# volume, 22050 Hz mono, as Ogg Vorbis. A fixed stream serial number makes
# the output the same bytes on every run.
set -euo pipefail
out="${1:-$(dirname "$0")/../../tests/platform/audio_tone.ogg}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sox -R -D -n -r 22050 -c 1 -b 16 "$work/tone.wav" synth 0.25 sine 441 vol 0.5
oggenc --quiet --serial 1 --quality 6 --discard-comments -o "$out" "$work/tone.wav"
