#!/usr/bin/env bash
# Makes the pit radio's voice, data/Media/Sounds/Voice/*.ogg:
#
#     tools/voice_samples/make_voice_samples.sh [output folder]
#
# The numbers 0 to 20 and 30, 40, 50, 60, the words "min", "mins", "secs",
# "point" and the call "fuellow" ("fuel low"), spoken by espeak-ng in English,
# then squeezed into a radio's band with sox (band-pass, a little drive and
# compression), trimmed of silence and sped up so that a whole lap-time call
# of eleven samples lasts under four seconds. "Static.ogg" is 0.3 s of
# band-limited crackle that opens and closes each call.
#
# Needs espeak-ng, sox and vorbis-tools. sox runs in repeatable mode (-R) and
# oggenc with a fixed serial, so a rerun gives the same bytes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../data/Media/Sounds/Voice}"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
serial=3128

encode() {  # wav, name
  oggenc --quiet -q 3 --serial "$serial" --discard-comments -o "$out/$2.ogg" "$1"
}

# The crew's radio: 300 Hz to 3.2 kHz, driven a little, compressed, with a
# faint hiss under the voice.
speak() {  # name, text
  local name="$1" text="$2"
  espeak-ng -v en-gb -s 190 -p 45 -w "$tmp/$name.raw.wav" "$text"
  sox -R "$tmp/$name.raw.wav" -r 22050 -c 1 "$tmp/$name.trim.wav" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse tempo -s 1.25
  sox -R "$tmp/$name.trim.wav" "$tmp/$name.band.wav" \
    gain -6 highpass 300 lowpass 3200 overdrive 8 compand 0.01,0.15 -60,-60,-30,-12,0,-6 -3 gain -n -1
  sox -R -n -r 22050 -c 1 "$tmp/$name.hiss.wav" synth "$(soxi -D "$tmp/$name.band.wav")" whitenoise vol 0.02 \
    highpass 1000 lowpass 3000
  sox -R -m "$tmp/$name.band.wav" "$tmp/$name.hiss.wav" -b 16 "$tmp/$name.wav" fade 0.005 0 0.01 gain -n -1
  encode "$tmp/$name.wav" "$name"
}

for n in $(seq 0 20) 30 40 50 60; do speak "$n" "$n"; done
speak min "minute"
speak mins "minutes"
speak secs "seconds"
speak point "point"
speak fuellow "fuel low"

# The squelch burst: crackling noise, louder at the start, gone by 0.3 s.
sox -R -n -r 22050 -c 1 -b 16 -e signed-integer "$tmp/static.wav" synth 0.3 brownnoise synth 0.3 whitenoise amod 37 \
  highpass 400 lowpass 3500 overdrive 12 fade 0.005 0.3 0.12 gain -n -6
encode "$tmp/static.wav" Static
