#!/usr/bin/env bash
# Synthesises the interface and casino sounds into data/Skin/Sounds.
# sox makes the waves (-R: repeatable noise), oggenc encodes them with a fixed
# stream serial, so a second run gives the same bytes.
# Usage: make_sounds.sh [output folder]   (default: data/Skin/Sounds)
set -euo pipefail
out="${1:-$(cd "$(dirname "$0")/../.." && pwd)/data/Skin/Sounds}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=44100
synth() { sox -R -n -r $rate -c 1 -b 16 "$work/$1.wav" "${@:2}"; }

# A short hard tick: the building block of clicks, bounces and ratchets.
tick() { synth "$1" synth 0.025 sine "$2" pinknoise mix fade h 0 0.025 0.022 gain "$3"; }

# A series of ticks at the given start times (seconds).
ticks() {
    local name=$1 pitch=$2 gain=$3
    shift 3
    local parts=()
    local i=0
    tick "${name}_t" "$pitch" "$gain"
    for at in "$@"; do
        sox -R "$work/${name}_t.wav" "$work/${name}_$i.wav" pad "$at"
        parts+=(-v 1 "$work/${name}_$i.wav")
        i=$((i + 1))
    done
    # -v 1 keeps each tick at full level instead of dividing by their number.
    if [ $i -eq 1 ]; then cp "$work/${name}_0.wav" "$work/$name.wav"; else sox -R -m "${parts[@]}" "$work/$name.wav"; fi
}

encode() {
    oggenc --quiet --serial 4711 -q 4 -o "$out/$2.ogg" "$work/$1.wav"
}

# Menu click and the open/close blip of lists and pop-ups.
synth click synth 0.03 sine 2300 sine mix 4600 fade h 0 0.03 0.027 gain -8
encode click Click
synth open synth 0.11 sine 520-1040 fade q 0.004 0.11 0.07 gain -12
encode open Open

# Casino room: a low murmur that loops without a seam, with a soft chime.
synth murmur synth 8 brownnoise lowpass 500 tremolo 0.7 40 gain -14
synth chime synth 1.6 pluck E5 pluck mix B5 fade h 0 1.6 1.5 gain -26 pad 3 3.4
sox -R -m "$work/murmur.wav" "$work/chime.wav" "$work/ambience.wav" trim 0 8
encode ambience CasinoAmbience

# A card sliding over felt.
synth sweep synth 0.22 whitenoise gain -14 highpass 1800 lowpass 7000 fade q 0.03 0.22 0.14
encode sweep BlackJackSweep

# The ball running round the wheel: a rolling rumble with a fast flutter (looped).
synth spin synth 1 brownnoise lowpass 900 tremolo 14 60 gain -10
encode spin RouletteSpin

# The ball striking a pocket separator, and bouncing to rest in a pocket.
tick hit 3200 -6
encode hit RouletteHit
ticks land 2600 -8 0 0.14 0.25 0.33 0.39 0.43
encode land RouletteLand

# The slot machine's lever ratchet and a reel clunking to a stop.
ticks arm 1400 -9 0 0.06 0.12 0.18 0.24 0.3 0.36
synth arm_clunk synth 0.12 sine 140 brownnoise mix fade h 0 0.12 0.1 gain -6 pad 0.42
sox -R -m "$work/arm.wav" "$work/arm_clunk.wav" "$work/slots_arm.wav"
encode slots_arm SlotsArm
synth stop synth 0.15 sine 110 brownnoise mix lowpass 1200 fade h 0 0.15 0.13 gain -4
encode stop SlotsStop

# Cash: a drawer clack and two bell tones.
tick clack 1800 -10
synth bell synth 0.7 pluck G6 pluck mix C7 fade h 0 0.7 0.6 gain -8 pad 0.05
sox -R -m "$work/clack.wav" "$work/bell.wav" "$work/cash.wav"
encode cash Cash
