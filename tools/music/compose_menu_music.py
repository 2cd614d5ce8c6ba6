#!/usr/bin/python3
"""Composes and renders the menu music, data/Inc/DestVel.ogg.

The piece is written here as note lists (chords, bass, arpeggio, lead, drums)
and rendered with small additive synthesisers. Everything is mixed into one
circular buffer exactly one loop long: a note or echo that runs past the end
continues at the beginning, and the reverb is a circular convolution, so the
last sample flows into the first and the loop has no seam to click on.

Run:  /usr/bin/python3 tools/music/compose_menu_music.py
Needs: python3-numpy, oggenc (vorbis-tools). Same bytes on every run: the
noise comes from a fixed seed and the Ogg stream serial number is fixed.
"""

import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 44100
BPM = 108
BEAT = RATE * 60 // BPM  # 24500 samples, a whole number at this tempo
BAR = 4 * BEAT
BARS = 64
LENGTH = BARS * BAR  # about 142 seconds
OGG_SERIAL = 20261221
OGG_QUALITY = "2"

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "..", "..", "data", "Inc", "DestVel.ogg")

rng = np.random.RandomState(7)


def midi_to_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


class Bus:
    """A stereo circular buffer one loop long."""

    def __init__(self):
        self.left = np.zeros(LENGTH)
        self.right = np.zeros(LENGTH)

    def add(self, start, signal, pan=0.0, gain=1.0):
        # Constant-power pan, -1 left .. +1 right.
        angle = (pan + 1.0) * np.pi / 4.0
        gl, gr = np.cos(angle) * gain, np.sin(angle) * gain
        start %= LENGTH
        pos = 0
        while pos < len(signal):
            chunk = min(len(signal) - pos, LENGTH - start)
            self.left[start:start + chunk] += signal[pos:pos + chunk] * gl
            self.right[start:start + chunk] += signal[pos:pos + chunk] * gr
            pos += chunk
            start = 0

    def mix_into(self, other, gain=1.0):
        other.left += self.left * gain
        other.right += self.right * gain


def envelope(n, attack, release, hold_level=1.0, decay=None):
    """Attack, optional exponential decay, and a release over the last samples."""
    t = np.arange(n) / RATE
    env = np.ones(n) * hold_level
    if decay is not None:
        env = np.exp(-t / decay)
    a = max(1, int(attack * RATE))
    env[:a] *= np.linspace(0.0, 1.0, a)
    r = min(n, max(1, int(release * RATE)))
    env[n - r:] *= np.linspace(1.0, 0.0, r) ** 2
    return env


def additive(freq, n, harmonics, detune_cents=0.0, phase=0.0):
    """Sum of harmonics (list of (number, amplitude)) kept below 12 kHz."""
    t = np.arange(n) / RATE
    f = freq * 2.0 ** (detune_cents / 1200.0)
    out = np.zeros(n)
    for k, amp in harmonics:
        if f * k < 12000:
            out += amp * np.sin(2 * np.pi * f * k * t + phase * k)
    return out


# Soft saw with steep roll-off: warm, never buzzy.
PAD_HARMONICS = [(k, (1.0 / k) * np.exp(-k / 4.0)) for k in range(1, 14)]
LEAD_HARMONICS = [(1, 1.0), (2, 0.18), (3, 0.28), (5, 0.1), (7, 0.04)]
PLUCK_HARMONICS = [(1, 1.0), (2, 0.5), (3, 0.22), (4, 0.12), (6, 0.05)]


def pad_note(note, beats):
    n = int(beats * BEAT) + int(0.9 * RATE)
    sig = np.zeros(n)
    for cents, ph in ((-7, 0.3), (0, 1.1), (7, 2.0)):
        sig += additive(midi_to_hz(note), n, PAD_HARMONICS, cents, ph)
    return sig * envelope(n, 0.35, 0.9) / 3.0


def bass_note(note, beats):
    n = int(beats * BEAT * 0.92)
    f = midi_to_hz(note)
    t = np.arange(n) / RATE
    body = np.sin(2 * np.pi * f * t) + 0.35 * np.sin(4 * np.pi * f * t) + 0.12 * np.sin(6 * np.pi * f * t)
    sig = np.tanh(1.6 * body) / np.tanh(1.6)
    return sig * envelope(n, 0.006, 0.04, decay=0.55)


def pluck_note(note, beats):
    n = int(beats * BEAT) + int(0.25 * RATE)
    sig = additive(midi_to_hz(note), n, PLUCK_HARMONICS)
    return sig * envelope(n, 0.003, 0.05, decay=0.16)


def lead_note(note, beats):
    n = int(beats * BEAT) + int(0.12 * RATE)
    t = np.arange(n) / RATE
    f = midi_to_hz(note)
    # Gentle vibrato that only sets in on held notes.
    depth = np.clip((t - 0.25) * 2.0, 0.0, 1.0) * 0.004
    phase = 2 * np.pi * np.cumsum(f * (1.0 + depth * np.sin(2 * np.pi * 5.2 * t))) / RATE
    sig = np.zeros(n)
    for k, amp in LEAD_HARMONICS:
        sig += amp * np.sin(k * phase)
    return sig * envelope(n, 0.02, 0.12, hold_level=1.0) * (0.85 + 0.15 * np.exp(-t / 0.3))


def filtered_noise(n, low, high, seed_offset):
    noise = np.random.RandomState(100 + seed_offset).standard_normal(n)
    spectrum = np.fft.rfft(noise)
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    spectrum[(freqs < low) | (freqs > high)] = 0.0
    out = np.fft.irfft(spectrum, n)
    return out / (np.max(np.abs(out)) + 1e-12)


def make_kick():
    n = int(0.45 * RATE)
    t = np.arange(n) / RATE
    freq = 48 + 90 * np.exp(-t / 0.035)
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    click = filtered_noise(n, 800, 4000, 1) * np.exp(-t / 0.004) * 0.15
    return (np.sin(phase) * np.exp(-t / 0.16) + click) * envelope(n, 0.001, 0.05)


def make_snare():
    n = int(0.3 * RATE)
    t = np.arange(n) / RATE
    tone = np.sin(2 * np.pi * 190 * t) * np.exp(-t / 0.05) * 0.5
    rattle = filtered_noise(n, 900, 7000, 2) * np.exp(-t / 0.085) * 0.7
    return (tone + rattle) * envelope(n, 0.001, 0.05)


def make_hat(length, decay, seed):
    n = int(length * RATE)
    t = np.arange(n) / RATE
    return filtered_noise(n, 6000, 11000, seed) * np.exp(-t / decay) * envelope(n, 0.001, 0.02)


def make_shaker():
    n = int(0.12 * RATE)
    t = np.arange(n) / RATE
    return filtered_noise(n, 4000, 9000, 5) * np.sin(np.pi * t / t[-1]) ** 2


# --- The score -----------------------------------------------------------

AM, F, C, G = (57, 60, 64), (53, 57, 60), (55, 60, 64), (55, 59, 62)
EM, DM, E = (52, 55, 59), (50, 53, 57), (52, 56, 59)
ROOTS = {AM: 45, F: 41, C: 36, G: 43, EM: 40, DM: 38, E: 40}

PROG_A = [AM, F, C, G]
PROG_B = [F, G, EM, AM, DM, G, C, E]

# (bar from 1, chords, section name)
SECTIONS = [
    (1, PROG_A * 2, "intro"),
    (9, PROG_A * 4, "verse"),
    (25, PROG_B * 2, "chorus"),
    (41, PROG_A * 2, "breakdown"),
    (49, PROG_A * 2 + PROG_B, "finale"),
]

# Lead lines: (beat within the phrase, length in beats, note).
MELODY_A = [
    (0, 1, 76), (1, 0.5, 74), (1.5, 0.5, 72), (2, 1, 74), (3, 1, 76),
    (4, 1.5, 77), (5.5, 0.5, 76), (6, 2, 72),
    (8, 1, 79), (9, 0.5, 76), (9.5, 0.5, 74), (10, 1, 72), (11, 1, 76),
    (12, 3, 74), (15, 1, 71),
    (16, 1, 76), (17, 0.5, 74), (17.5, 0.5, 72), (18, 1, 74), (19, 1, 76),
    (20, 1.5, 77), (21.5, 0.5, 79), (22, 2, 81),
    (24, 1, 79), (25, 1, 76), (26, 1, 79), (27, 1, 81),
    (28, 3, 79), (31, 1, 74),
]
MELODY_B = [
    (0, 1, 69), (1, 1, 72), (2, 1.5, 77), (3.5, 0.5, 76),
    (4, 1, 74), (5, 1, 71), (6, 2, 67),
    (8, 1, 76), (9, 1, 79), (10, 1.5, 83), (11.5, 0.5, 81),
    (12, 3, 81), (15, 1, 76),
    (16, 1, 77), (17, 1, 76), (18, 1, 74), (19, 1, 69),
    (20, 1, 71), (21, 1, 74), (22, 2, 79),
    (24, 1, 76), (25, 0.5, 74), (25.5, 0.5, 72), (26, 2, 67),
    (28, 2, 68), (30, 1, 71), (31, 1, 76),
]
BASS_PATTERN = [(0, 0.75, 0), (0.75, 0.25, 0), (1.5, 0.5, 12), (2, 0.75, 0), (3, 0.5, 7), (3.5, 0.5, 12)]


def bar_start(bar):
    return (bar - 1) * BAR


def write_chords(pads, bass, arps, bar, chords, section):
    for i, chord in enumerate(chords):
        start = bar_start(bar + i)
        # The loop's last bar thins out and lets the pad fade, so the seam
        # falls on a quiet moment and the first play starts from near silence.
        closing = bar + i == BARS
        for note in chord:
            pads.add(start, pad_note(note, 2.5 if closing else 4), pan=(note % 5 - 2) * 0.2)
        if section != "breakdown" and not (section == "intro" and i < 4):
            for beat, length, offset in BASS_PATTERN[:2] if closing else BASS_PATTERN:
                bass.add(start + int(beat * BEAT), bass_note(ROOTS[chord] + offset, length))
        if section in ("verse", "chorus", "breakdown", "finale"):
            tones = [n + 12 for n in chord] + [chord[0] + 24]
            order = [0, 1, 2, 3, 2, 1, 0, 1]
            for step in range(6 if closing else 16):
                note = tones[order[step % 8]]
                pan = -0.45 if step % 2 == 0 else 0.45
                arps.add(start + step * BEAT // 4, pluck_note(note, 0.25), pan=pan, gain=0.8 if step % 4 == 0 else 0.55)


def write_melody(lead, bar, melody, transpose=0):
    for beat, length, note in melody:
        lead.add(bar_start(bar) + int(beat * BEAT), lead_note(note + transpose, length))


def write_drums(drums, bar, bars, section, kit):
    for i in range(bars):
        start = bar_start(bar + i)
        last_of_section = i == bars - 1
        if bar + i == BARS:
            drums.add(start, kit["kick"], gain=0.95)
            drums.add(start + BEAT, kit["open_hat"], pan=-0.3, gain=0.15)
            continue
        if section == "breakdown":
            for step in range(8):
                drums.add(start + step * BEAT // 2, kit["shaker"], pan=0.3, gain=0.25)
            continue
        for step in range(8):
            gain = 0.32 if step % 2 else 0.22
            drums.add(start + step * BEAT // 2, kit["hat"], pan=0.25, gain=gain)
        if section == "intro":
            if i >= 4:
                drums.add(start, kit["kick"], gain=0.8)
                drums.add(start + 2 * BEAT, kit["kick"], gain=0.8)
            continue
        for beat in (0, 2, 2.5):
            drums.add(start + int(beat * BEAT), kit["kick"], gain=0.95 if beat != 2.5 else 0.6)
        for beat in (1, 3):
            drums.add(start + beat * BEAT, kit["snare"], pan=-0.05, gain=0.55)
        if section in ("chorus", "finale"):
            for beat in (0.5, 1.5, 2.5, 3.5):
                drums.add(start + int(beat * BEAT), kit["open_hat"], pan=-0.3, gain=0.18)
        if last_of_section and section != "finale":
            for k in range(4):
                drums.add(start + 3 * BEAT + k * BEAT // 4, kit["snare"], pan=0.1 * k, gain=0.25 + 0.08 * k)


def compose():
    kit = {
        "kick": make_kick(),
        "snare": make_snare(),
        "hat": make_hat(0.06, 0.012, 3),
        "open_hat": make_hat(0.3, 0.09, 4),
        "shaker": make_shaker(),
    }
    pads, bass, arps, lead, drums = Bus(), Bus(), Bus(), Bus(), Bus()
    for bar, chords, section in SECTIONS:
        write_chords(pads, bass, arps, bar, chords, section)
        write_drums(drums, bar, len(chords), section, kit)
    write_melody(lead, 9, MELODY_A)
    write_melody(lead, 17, MELODY_A)
    write_melody(lead, 25, MELODY_B)
    write_melody(lead, 33, MELODY_B)
    write_melody(lead, 49, MELODY_A)
    write_melody(lead, 57, MELODY_B[:16])
    return pads, bass, arps, lead, drums


def circular_delay(bus, beats, feedback, repeats):
    """Echoes wrapped around the loop, so they carry over the seam."""
    out = Bus()
    shift = int(beats * BEAT)
    for k in range(1, repeats + 1):
        gain = feedback ** k
        # Alternate sides for a gentle ping-pong.
        src_l, src_r = (bus.right, bus.left) if k % 2 else (bus.left, bus.right)
        out.left += np.roll(src_l, shift * k) * gain
        out.right += np.roll(src_r, shift * k) * gain
    return out


def circular_reverb(bus, seconds=1.8):
    """Convolution with decaying noise over the whole loop (circular by FFT)."""
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    out = Bus()
    for side, seed in ((0, 11), (1, 12)):
        ir = np.random.RandomState(seed).standard_normal(n) * np.exp(-t / (seconds / 6.0))
        ir[: int(0.012 * RATE)] = 0.0  # a short pre-delay
        spectrum = np.fft.rfft(ir, LENGTH)
        freqs = np.fft.rfftfreq(LENGTH, 1.0 / RATE)
        spectrum *= 1.0 / (1.0 + (freqs / 4500.0) ** 2)  # darker tail
        src = bus.left if side == 0 else bus.right
        wet = np.fft.irfft(np.fft.rfft(src) * spectrum, LENGTH)
        wet /= np.sqrt(np.sum(ir ** 2))
        if side == 0:
            out.left = wet
        else:
            out.right = wet
    return out


def master():
    pads, bass, arps, lead, drums = compose()
    mix = Bus()
    pads.mix_into(mix, 0.16)
    bass.mix_into(mix, 0.30)
    arps.mix_into(mix, 0.07)
    lead.mix_into(mix, 0.16)
    drums.mix_into(mix, 0.42)
    circular_delay(lead, 0.75, 0.35, 3).mix_into(mix, 0.16)
    circular_delay(arps, 0.75, 0.3, 2).mix_into(mix, 0.07)
    send = Bus()
    pads.mix_into(send, 0.16)
    lead.mix_into(send, 0.16)
    arps.mix_into(send, 0.07)
    drums.mix_into(send, 0.08)
    circular_reverb(send).mix_into(mix, 0.5)
    stereo = np.stack([mix.left, mix.right], axis=1)
    stereo = np.tanh(stereo * 1.2) / 1.2  # soft ceiling, no hard clipping
    peak = np.max(np.abs(stereo))
    return stereo * (10 ** (-2.0 / 20.0) / peak)


def write_wav(path, stereo):
    pcm = np.round(stereo * 32767.0).astype("<i2")
    with wave.open(path, "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main():
    stereo = master()
    with tempfile.TemporaryDirectory() as work:
        wav = os.path.join(work, "menu_music.wav")
        write_wav(wav, stereo)
        subprocess.run(
            ["oggenc", "--quiet", "-q", OGG_QUALITY, "--serial", str(OGG_SERIAL),
             "-o", os.path.abspath(OUTPUT), wav],
            check=True,
        )
    print("wrote", os.path.normpath(OUTPUT), os.path.getsize(OUTPUT), "bytes,",
          round(LENGTH / RATE, 1), "seconds")


if __name__ == "__main__":
    sys.exit(main())
