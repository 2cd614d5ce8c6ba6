#!/usr/bin/python3
"""Synthesises the race sounds of the program folder, data/Media/Sounds/*.ogg.

    /usr/bin/python3 tools/race_sounds/make_race_sounds.py [output folder]

The sounds the start-up loads and how the race plays them:

| file | loops | played |
|---|---|---|
| MyTopSpeed2 | yes | a team car's engine, on the car's channel at rate 0.1 + speed / topspeed (0.6 idling) |
| Gear2 | | a team car's gear change, on the same channel and rate, then the loop again |
| Rev1 | | revving on the grid, rate 0.9 to 1.2, silence between |
| Engine | | a sports car's engine, restarted whenever it ends, at the same rates |
| Warning1 | | the forecast warning |
| Gravel, Edge | yes | the player's car on grass or gravel, and on a kerb |
| Crash_Car, Crash_Wall | | collisions |
| Pits | | a car standing in its bay (again whenever the effects channel is free) |

The engine is one steady firing note with its harmonics, written as a Fourier
series of the crank cycle and summed only up to 9 kHz, so that the game's
linear resampler can play it from 0.1x (a 32 Hz rumble) to 1.2x (a 384 Hz
scream) without aliasing. Every loop is built exactly periodic: whole numbers
of cycles per loop, noise filtered circularly, events placed modulo the loop
length; the loops are turned to start at a quiet point of the waveform, so a
restart from the first sample does not click either. One-shots start and end
at silence.

Mono, 44100 Hz, Ogg Vorbis (oggenc with a fixed stream serial). Needs
python3-numpy and vorbis-tools; every random number comes from a fixed seed, so
a rerun gives the same bytes.
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 44100
BAND_LIMIT = 9000.0  # highest partial, Hz (x 1.2 stays well below Nyquist)
OGG_QUALITY = '5'
OGG_SERIAL = 1607

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'Media', 'Sounds'))

# Loop lengths in samples (whole seconds, so whole-hertz partials repeat exactly).
ENGINE_LOOP = RATE          # 1 s
SPORTS_ENGINE_LENGTH = 2 * RATE
GRAVEL_LOOP = 3 * RATE // 2
EDGE_LOOP = RATE

# The team engine at rate 1: a ten-cylinder firing at 320 Hz, crank at 64 Hz.
TEAM_FIRING = 320
TEAM_CYLINDERS_PER_REV = 5
# The sports car: a cross-plane eight, deeper and lumpier, firing at 200 Hz.
SPORTS_FIRING = 200
SPORTS_CYLINDERS_PER_REV = 4


def seconds(s):
    return int(round(s * RATE))


def rng_for(name):
    """A generator seeded by the sound's name: changing one sound leaves the others' bytes alone."""
    return np.random.RandomState(sum((i + 1) * ord(c) for i, c in enumerate(name)))


# ---------------------------------------------------------------------------
# Building blocks


def smooth_band(freqs, low, high, edge):
    """Gain 1 between low and high, raised-cosine edges edge wide (Hz), 0 beyond."""
    g = np.ones_like(freqs)
    if low > 0:
        g = np.where(freqs < low - edge, 0.0, g)
        ramp = (freqs >= low - edge) & (freqs < low)
        g = np.where(ramp, 0.5 - 0.5 * np.cos(np.pi * (freqs - low + edge) / edge), g)
    g = np.where(freqs > high + edge, 0.0, g)
    ramp = (freqs > high) & (freqs <= high + edge)
    return np.where(ramp, 0.5 + 0.5 * np.cos(np.pi * (freqs - high) / edge), g)


def circular_band(signal, low, high, edge=None):
    """Band-pass by the FFT: a circular filter, so a periodic signal stays periodic."""
    edge = edge if edge is not None else max(40.0, 0.25 * (high - low))
    spectrum = np.fft.rfft(signal)
    freqs = np.fft.rfftfreq(len(signal), 1.0 / RATE)
    return np.fft.irfft(spectrum * smooth_band(freqs, low, high, edge), len(signal))


def periodic_noise(rng, n, low, high, edge=None):
    noise = circular_band(rng.standard_normal(n), low, high, edge)
    return noise / (np.sqrt(np.mean(noise ** 2)) + 1e-12)


def linear_band(signal, low, high, edge=None):
    """The same filter on a zero-padded copy: for one-shots, no wrap-around."""
    pad = seconds(0.2)
    padded = np.concatenate([signal, np.zeros(pad)])
    return circular_band(padded, low, high, edge)[:len(signal)]


def fade(signal, fade_in, fade_out):
    out = signal.copy()
    a, b = seconds(fade_in), seconds(fade_out)
    if a:
        out[:a] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    if b:
        out[-b:] *= 0.5 + 0.5 * np.cos(np.pi * (np.arange(b) + 1) / b)
    return out


def decay(n, time_constant):
    return np.exp(-np.arange(n) / (time_constant * RATE))


def place(buffer, at, signal, wrap):
    """Adds signal into buffer from sample at; a loop's buffer takes the overhang at its start."""
    n = len(buffer)
    if wrap:
        idx = (at + np.arange(len(signal))) % n
        np.add.at(buffer, idx, signal)
    else:
        end = min(n, at + len(signal))
        if end > at:
            buffer[at:end] += signal[:end - at]


def quiet_start(loop):
    """Turns a periodic signal so that it starts at its quietest zero crossing: a cold start does not click."""
    width = seconds(0.004)
    envelope = np.convolve(np.concatenate([loop[-width:], loop, loop[:width]]) ** 2, np.ones(2 * width + 1),
                           'valid')
    crossings = np.nonzero((loop[:-1] <= 0) & (loop[1:] > 0))[0] + 1
    best = crossings[np.argmin(envelope[crossings])]
    return np.roll(loop, -best)


# ---------------------------------------------------------------------------
# Engines


def formant_gain(f):
    """Exhaust and intake resonances and a roll-off towards the band limit."""
    g = 0.45 + 0.9 * np.exp(-((f - 950.0) / 450.0) ** 2) + 0.9 * np.exp(-((f - 2600.0) / 900.0) ** 2)
    g *= 1.0 / (1.0 + (f / 6000.0) ** 2)
    return g


def engine_partials(rng, cylinders, orders, roughness):
    """Amplitudes and phases of the crank-cycle harmonics 1..orders.

    Multiples of the cylinder count are the firing note and its overtones; the
    orders in between come from cylinder-to-cylinder unevenness (roughness)."""
    k = np.arange(1, orders + 1)
    firing = (k % cylinders) == 0
    amp = np.where(firing, (k / cylinders) ** -0.55, roughness * (k / cylinders) ** -0.45)
    amp *= 1.0 + 0.25 * rng.uniform(-1, 1, orders)
    phase = rng.uniform(0, 2 * np.pi, orders)
    return k, amp, phase


def engine_voice(crank_phase, crank_hz, partials, brightness=1.0):
    """Sums the partials on a crank phase (revolutions); crank_hz is the crank's rate per sample
    (array or number) at rate 1. Each partial fades out as it nears the band limit."""
    k, amp, phase = partials
    out = np.zeros(len(crank_phase))
    hz = np.broadcast_to(np.asarray(crank_hz, float), crank_phase.shape)
    for order, a, p in zip(k, amp, phase):
        f = order * hz
        if np.min(f) > BAND_LIMIT:
            break
        gain = a * formant_gain(f) * np.clip((BAND_LIMIT - f) / 1500.0, 0.0, 1.0)
        if brightness != 1.0:
            gain = gain * np.where(f > 1500.0, brightness, 1.0)
        out += gain * np.cos(2 * np.pi * order * crank_phase + p)
    return out


def firing_noise(rng, firing_phase, n, low=1200, high=6500, sharpness=6, periodic=True):
    """Combustion rasp: band noise gated by every firing."""
    noise = periodic_noise(rng, n, low, high) if periodic else linear_band(rng.standard_normal(n), low, high)
    gate = (0.5 + 0.5 * np.cos(2 * np.pi * firing_phase)) ** sharpness
    return noise * gate


def firing_jitter(rng, firing_phase, depth, wrap_count=None):
    """Each firing a little stronger or weaker than the last (an engine is never a buzzer); the
    gain moves smoothly from firing to firing. With wrap_count the pattern repeats every that
    many firings, for loops."""
    count = wrap_count if wrap_count else int(np.ceil(np.max(firing_phase))) + 2
    gains = 1.0 + depth * rng.standard_normal(count)
    index = np.floor(firing_phase).astype(int)
    u = firing_phase - index
    u = 0.5 - 0.5 * np.cos(np.pi * u)
    a = gains[index % count]
    b = gains[(index + 1) % count]
    return a + (b - a) * u


def steady_engine(name, engine, length, firing_hz, cylinders, roughness, noise_level, wobble_hz, wobble_depth):
    """A loop of an engine held at one speed, exactly periodic over length samples. The engine's
    name seeds its partials, so every sound of one engine has the same voice."""
    rng = rng_for(name)
    assert (firing_hz * length) % (cylinders * RATE) == 0, 'whole crank turns per loop'
    seconds_per_loop = length / RATE
    assert (wobble_hz * seconds_per_loop) == int(wobble_hz * seconds_per_loop), 'whole wobbles per loop'
    t = np.arange(length) / RATE
    crank_hz = firing_hz / cylinders
    # A slight speed wobble; its phase integral returns to zero at the loop's end.
    crank = crank_hz * t + crank_hz * wobble_depth * np.sin(2 * np.pi * wobble_hz * t) / (2 * np.pi * wobble_hz)
    partials = engine_partials(rng_for(engine), cylinders, int(BAND_LIMIT / crank_hz) + 1, roughness)
    voice = engine_voice(crank, crank_hz, partials)
    voice /= np.sqrt(np.mean(voice ** 2))
    firings = crank * cylinders
    rasp = firing_noise(rng, firings, length)
    mix = (voice + noise_level * rasp) * firing_jitter(rng, firings, 0.1, wrap_count=round(firings[-1]))
    mix *= 1.0 + 0.04 * np.sin(2 * np.pi * 2.0 / seconds_per_loop * t)
    return quiet_start(mix)


def swept_engine(name, engine, firing_curve, amp_curve, cylinders, roughness, noise_level, fade_in, fade_out):
    """An engine whose firing rate (Hz at rate 1) and loudness follow the given per-sample curves."""
    rng = rng_for(name)
    crank_hz = firing_curve / cylinders
    crank = np.cumsum(crank_hz) / RATE
    partials = engine_partials(rng_for(engine), cylinders, int(BAND_LIMIT / np.min(crank_hz)) + 1, roughness)
    voice = engine_voice(crank, crank_hz, partials)
    voice /= np.sqrt(np.mean(voice ** 2))
    firings = crank * cylinders
    rasp = firing_noise(rng, firings, len(crank), periodic=False)
    return fade((voice + noise_level * rasp) * amp_curve * firing_jitter(rng, firings, 0.1), fade_in, fade_out)


def curve(points, n):
    """Piecewise-smooth curve through (time s, value) points, cosine-eased between them."""
    t = np.arange(n) / RATE
    out = np.full(n, float(points[-1][1]))
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        inside = (t >= t0) & (t < t1)
        u = (t[inside] - t0) / (t1 - t0)
        out[inside] = v0 + (v1 - v0) * (0.5 - 0.5 * np.cos(np.pi * u))
    out[t < points[0][0]] = points[0][1]
    return out


def my_top_speed():
    return steady_engine('MyTopSpeed2', 'team engine', ENGINE_LOOP, TEAM_FIRING, TEAM_CYLINDERS_PER_REV,
                         roughness=0.22, noise_level=0.35, wobble_hz=3, wobble_depth=0.004)


def sports_engine():
    """Not a loop for the loader: the race starts it again whenever it has ended, up to a step
    later, so it fades in and out over a few milliseconds, a dip rather than a click."""
    engine = steady_engine('Engine', 'sports engine', SPORTS_ENGINE_LENGTH, SPORTS_FIRING, SPORTS_CYLINDERS_PER_REV,
                           roughness=0.55, noise_level=0.22, wobble_hz=1.5, wobble_depth=0.006)
    return fade(engine, 0.002, 0.006)


def gear_change():
    """Upshift: revs at the top of the old gear, the ignition cut with a crackle, then the
    revs pick up to the loop's own note, where MyTopSpeed2 takes over."""
    n = seconds(0.46)
    f = TEAM_FIRING
    firing = curve([(0.0, 1.10 * f), (0.035, 1.12 * f), (0.09, 0.80 * f), (0.20, 0.86 * f), (0.44, 1.0 * f)], n)
    amp = curve([(0.0, 1.0), (0.035, 1.0), (0.05, 0.22), (0.085, 0.25), (0.12, 1.0), (0.46, 1.0)], n)
    engine = swept_engine('Gear2', 'team engine', firing, amp, TEAM_CYLINDERS_PER_REV, 0.22, 0.35, 0.003, 0.012)
    rng = rng_for('Gear2 crackle')
    crackle = np.zeros(n)
    for at in (0.052, 0.063, 0.071, 0.082):
        burst = linear_band(rng.standard_normal(seconds(0.012)), 300, 3500) * decay(seconds(0.012), 0.003)
        place(crackle, seconds(at), burst * rng.uniform(0.6, 1.0), wrap=False)
    return engine + 0.9 * crackle


def rev():
    """A blip of the throttle on the grid: idle, a quick rise to high revs, the fall back."""
    n = seconds(1.6)
    firing = curve([(0.0, 150.0), (0.22, 150.0), (0.50, 340.0), (0.60, 330.0), (1.15, 160.0), (1.6, 150.0)], n)
    amp = curve([(0.0, 0.55), (0.22, 0.6), (0.40, 1.0), (0.60, 1.0), (0.75, 0.7), (1.6, 0.55)], n)
    return swept_engine('Rev1', 'team engine', firing, amp, TEAM_CYLINDERS_PER_REV, 0.3, 0.3, 0.08, 0.3)


# ---------------------------------------------------------------------------
# Surfaces


def gravel():
    """Stones crunching and pinging under the tyres: a dense, even crackle over a low roar."""
    n = GRAVEL_LOOP
    rng = rng_for('Gravel')
    out = 0.5 * periodic_noise(rng, n, 60, 420)
    grains = np.zeros(n)
    for _ in range(int(650 * n / RATE)):
        length = seconds(rng.uniform(0.0015, 0.006))
        grain = rng.standard_normal(length) * decay(length, length / RATE / 3.0)
        place(grains, rng.randint(n), grain * rng.uniform(0.2, 1.0) ** 2, wrap=True)
    out += 1.2 * circular_band(grains, 700, 6000)
    out += 0.25 * periodic_noise(rng, n, 2500, 8000)
    return quiet_start(out)


def edge():
    """A kerb's ridges: 24 thumps a second through the car, with tyre hum."""
    n = EDGE_LOOP
    rng = rng_for('Edge')
    ridges = 24
    out = 0.18 * periodic_noise(rng, n, 80, 900)
    length = seconds(0.03)
    t = np.arange(length) / RATE
    for i in range(ridges):
        thump = np.sin(2 * np.pi * 95 * t) * decay(length, 0.008) + 0.3 * np.sin(2 * np.pi * 190 * t) * decay(
            length, 0.004)
        click = rng.standard_normal(length) * decay(length, 0.0015) * 0.35
        place(out, (i * n) // ridges, (thump + click) * (1.0 if i % 2 == 0 else 0.85), wrap=True)
    return quiet_start(circular_band(out, 50, 7000))


# ---------------------------------------------------------------------------
# Collisions, pits, warning


def metal_ring(rng, n, partials, time_constant):
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for f in partials:
        out += rng.uniform(0.4, 1.0) * np.sin(2 * np.pi * f * t + rng.uniform(0, 6.3)) * decay(
            n, time_constant * rng.uniform(0.6, 1.2))
    return out


def crash_car():
    """Two cars touching: a hard knock, a scrape of bodywork and a short metallic ring."""
    n = seconds(0.75)
    rng = rng_for('Crash_Car')
    knock = linear_band(rng.standard_normal(n), 150, 4000) * decay(n, 0.025)
    body = np.sin(2 * np.pi * 110 * np.arange(n) / RATE) * decay(n, 0.05)
    scrape = linear_band(rng.standard_normal(n), 1500, 7000) * curve([(0.0, 0.0), (0.03, 0.5), (0.45, 0.0)], n)
    ring = metal_ring(rng, n, [523, 1187, 1811, 2693, 3541], 0.12)
    return fade(1.0 * knock + 0.8 * body + 0.25 * scrape + 0.3 * ring, 0.0008, 0.05)


def crash_wall():
    """A car into the barrier: a heavy thud, a broad crunch and falling debris."""
    n = seconds(1.1)
    rng = rng_for('Crash_Wall')
    t = np.arange(n) / RATE
    thud = np.sin(2 * np.pi * np.cumsum(45 + 85 * decay(n, 0.05)) / RATE) * decay(n, 0.16)
    crunch = linear_band(rng.standard_normal(n), 100, 6000) * decay(n, 0.08)
    debris = np.zeros(n)
    for _ in range(40):
        at = 0.08 + rng.exponential(0.22)
        if at > 0.95:
            continue
        length = seconds(0.02)
        tick = rng.standard_normal(length) * decay(length, 0.003)
        ping = np.sin(2 * np.pi * rng.uniform(1800, 4200) * t[:length]) * decay(length, 0.006)
        place(debris, seconds(at), (tick + 0.6 * ping) * rng.uniform(0.1, 0.5) * np.exp(-at * 2.5), wrap=False)
    return fade(1.3 * thud + 1.0 * crunch + linear_band(debris, 800, 8000), 0.0008, 0.08)


def pits():
    """The stop in the bay: two bursts of the wheel guns, a clunk of the jacks, the air released."""
    n = seconds(1.25)
    rng = rng_for('Pits')
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for start, length in ((0.08, 0.30), (0.55, 0.26)):
        m = seconds(length)
        tm = np.arange(m) / RATE
        whine = np.sin(2 * np.pi * np.cumsum(np.linspace(700, 980, m)) / RATE) * 0.25
        hammer = np.zeros(m)
        for i in range(int(length * 40)):
            k = seconds(0.006)
            blow = rng.standard_normal(k) * decay(k, 0.0012) + np.sin(2 * np.pi * 2300 * tm[:k]) * decay(k, 0.002)
            place(hammer, seconds(i / 40.0), fade(blow, 0.0003, 0.0) * rng.uniform(0.7, 1.0), wrap=False)
        hammer = linear_band(hammer, 250, 7000)
        burst = (whine + hammer) * curve([(0.0, 0.0), (0.015, 1.0), (length - 0.03, 1.0), (length, 0.0)], m)
        place(out, seconds(start), burst, wrap=False)
    clunk = np.sin(2 * np.pi * 85 * t[:seconds(0.12)]) * decay(seconds(0.12), 0.025)
    place(out, seconds(0.90), 0.8 * clunk, wrap=False)
    hiss = linear_band(rng.standard_normal(n), 3000, 9000) * curve([(0.0, 0.0), (0.92, 0.0), (0.95, 0.25),
                                                                    (1.2, 0.0)], n)
    return fade(out + hiss, 0.001, 0.03)


def warning():
    """The forecast warning: two falling bell tones, twice."""
    n = seconds(0.9)
    out = np.zeros(n)
    t = np.arange(seconds(0.4)) / RATE
    for at, f in ((0.0, 988.0), (0.16, 740.0), (0.42, 988.0), (0.58, 740.0)):
        tone = (np.sin(2 * np.pi * f * t) + 0.35 * np.sin(2 * np.pi * 2 * f * t) + 0.12 * np.sin(
            2 * np.pi * 3 * f * t)) * decay(len(t), 0.09)
        place(out, seconds(at), fade(tone, 0.003, 0.02), wrap=False)
    return fade(out, 0.0, 0.05)


# ---------------------------------------------------------------------------
# Output

# name: (builder, loops, peak level)
SOUNDS = {
    'MyTopSpeed2': (my_top_speed, True, 0.5),
    'Gear2': (gear_change, False, 0.5),
    'Rev1': (rev, False, 0.5),
    'Engine': (sports_engine, False, 0.5),
    'Warning1': (warning, False, 0.6),
    'Gravel': (gravel, True, 0.55),
    'Edge': (edge, True, 0.55),
    'Crash_Car': (crash_car, False, 0.8),
    'Crash_Wall': (crash_wall, False, 0.85),
    'Pits': (pits, False, 0.6),
}

# Gear2 is heard between two stretches of MyTopSpeed2 at the same rate: the same loudness.
MATCH_LOUDNESS = {'Gear2': 'MyTopSpeed2'}


def to_pcm(signal):
    return np.round(np.clip(signal, -1.0, 1.0) * 32767.0).astype('<i2')


def write_wav(path, pcm):
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def render():
    signals = {}
    for name, (builder, _, peak) in SOUNDS.items():
        signal = builder()
        signals[name] = signal * (peak / np.max(np.abs(signal)))
    for name, reference in MATCH_LOUDNESS.items():
        ref = signals[reference]
        steady = signals[name][seconds(0.2):seconds(0.42)]
        signals[name] *= np.sqrt(np.mean(ref ** 2)) / np.sqrt(np.mean(steady ** 2))
    return signals


def main(argv):
    out = os.path.abspath(argv[1]) if len(argv) > 1 else OUTPUT
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, signal in render().items():
            wav = os.path.join(work, name + '.wav')
            write_wav(wav, to_pcm(signal))
            subprocess.run(['oggenc', '--quiet', '-q', OGG_QUALITY, '--serial', str(OGG_SERIAL), '--discard-comments',
                            '-o', os.path.join(out, name + '.ogg'), wav], check=True)


if __name__ == '__main__':
    main(sys.argv)
