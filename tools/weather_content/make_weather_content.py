#!/usr/bin/python3
"""Makes the rain of the program folder:

    /usr/bin/python3 tools/weather_content/make_weather_content.py [program folder]

- Media/Sounds/Rain.ogg: steady rain as a seamless loop (4 s). Broadband noise
  shaped in the frequency domain over the whole loop (so the end joins the
  start without a seam), with soft patter events placed modulo the loop
  length. The game plays it looping on its own channel and fades it in and out.
- Media/Weather/RainDrop.png: one drop, a small pale streak whose alpha fades
  towards both ends; the game draws 1,500 of them, scaled down as they fall.

Needs python3-numpy, python3-pil and vorbis-tools. Fixed seeds and a fixed
oggenc serial: a rerun gives the same bytes.
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from PIL import Image

RATE = 44100
LOOP_SECONDS = 4
OGG_SERIAL = 2127
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data'))


def shaped_noise(rng, n, low, high):
    """White noise band-passed circularly: the loop's two ends meet smoothly."""
    spectrum = np.fft.rfft(rng.standard_normal(n))
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    gain = np.where((freqs > low) & (freqs < high), 1.0, 0.0)
    # A gentle tilt towards the low end, as rain on a track sounds from a car.
    gain *= 1.0 / np.sqrt(1.0 + freqs / 1500.0)
    return np.fft.irfft(spectrum * gain, n)


def patter(rng, n):
    """Short ticks of drops hitting, wrapped around the loop's end."""
    out = np.zeros(n)
    tick_len = int(0.012 * RATE)
    envelope = np.exp(-np.linspace(0, 8, tick_len))
    for _ in range(LOOP_SECONDS * 60):
        start = rng.randint(0, n)
        tick = rng.standard_normal(tick_len) * envelope * rng.uniform(0.2, 1.0)
        idx = (start + np.arange(tick_len)) % n
        out[idx] += tick
    spectrum = np.fft.rfft(out)
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    spectrum[freqs < 1500] = 0
    spectrum[freqs > 9000] = 0
    return np.fft.irfft(spectrum, n)


def rain_samples():
    rng = np.random.RandomState(2127)
    n = LOOP_SECONDS * RATE
    hiss = shaped_noise(rng, n, 200, 8000)
    hiss /= np.max(np.abs(hiss))
    ticks = patter(rng, n)
    ticks /= np.max(np.abs(ticks))
    mix = 0.75 * hiss + 0.35 * ticks
    mix *= 0.7 / np.max(np.abs(mix))
    return (mix * 32767).astype('<i2')


def write_ogg(samples, path):
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, 'rain.wav')
        with wave.open(wav_path, 'wb') as wav:
            wav.setnchannels(1)
            wav.setsampwidth(2)
            wav.setframerate(RATE)
            wav.writeframes(samples.tobytes())
        subprocess.run(['oggenc', '--quiet', '-q', '4', '--serial', str(OGG_SERIAL), '--discard-comments', '-o',
                        path, wav_path], check=True)


def rain_drop():
    """6 x 24 pixels: a pale blue-white streak, brightest in its upper middle."""
    w, h = 6, 24
    img = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    px = img.load()
    for y in range(h):
        along = y / (h - 1)
        fade = np.sin(np.pi * along) ** 0.8
        for x in range(w):
            across = 1.0 - abs((x + 0.5) - w / 2) / (w / 2)
            a = int(round(200 * fade * across ** 1.5))
            if a > 0:
                px[x, y] = (215, 230, 255, a)
    return img


def main(argv):
    data = argv[1] if len(argv) > 1 else DATA
    sounds = os.path.join(data, 'Media', 'Sounds')
    weather = os.path.join(data, 'Media', 'Weather')
    os.makedirs(sounds, exist_ok=True)
    os.makedirs(weather, exist_ok=True)
    write_ogg(rain_samples(), os.path.join(sounds, 'Rain.ogg'))
    rain_drop().save(os.path.join(weather, 'RainDrop.png'), optimize=False)


if __name__ == '__main__':
    main(sys.argv)
