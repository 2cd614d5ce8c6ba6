#!/usr/bin/python3
"""Checks the shipped race sounds against what the start-up loader names and how the
race plays them (loops without a seam, one-shots from and to silence, the engine
within the band its playback rates allow), and that the generator reproduces them.

Run: /usr/bin/python3 -m unittest discover -s tools/race_sounds
Needs oggdec (vorbis-tools); the spectrum and reproduction checks need numpy too
and are skipped without it.
"""
import array
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, '..', '..'))
SOUNDS = os.path.join(REPO, 'data', 'Media', 'Sounds')
RESOURCES = os.path.join(REPO, 'src', 'core', 'resources.cpp')
RATE = 44100

try:
    import numpy
except ImportError:  # the content checks below run without it
    numpy = None


# Sounds of the same folder that other generators make (weather_content/).
OTHER_GENERATORS = {'Rain.ogg'}


def race_sound_files():
    return sorted(f for f in os.listdir(SOUNDS) if f.endswith('.ogg') and f not in OTHER_GENERATORS)


def loader_sounds():
    """{name: loops} of every "Media/Sounds/<name>.ogg" the start-up loads (the voice folder aside)."""
    with open(RESOURCES, encoding='utf-8') as source:
        found = re.findall(r'LoadSoundFile\("Media/Sounds/([A-Za-z0-9_]+)\.ogg",\s*([01])\)', source.read())
    return {name: flag == '1' for name, flag in found}


def decode(name, folder=SOUNDS):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, name + '.wav')
        subprocess.run(['oggdec', '--quiet', '-o', out, os.path.join(folder, name + '.ogg')], check=True)
        with wave.open(out) as w:
            frames = array.array('h', w.readframes(w.getnframes()))
            if sys.byteorder == 'big':
                frames.byteswap()
            return w.getnchannels(), w.getframerate(), [v / 32768.0 for v in frames]


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(p / 100.0 * len(ordered)))]


@unittest.skipUnless(shutil.which('oggdec'), 'needs oggdec (vorbis-tools)')
class ShippedSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wanted = loader_sounds()
        cls.decoded = {name: decode(name) for name in cls.wanted}

    def test_the_loader_names_the_ten_race_sounds_and_each_is_shipped(self):
        self.assertEqual(set(self.wanted), {'Gear2', 'MyTopSpeed2', 'Engine', 'Warning1', 'Rev1', 'Gravel', 'Edge',
                                            'Crash_Car', 'Crash_Wall', 'Pits'})
        shipped = {f[:-4] for f in race_sound_files()}
        self.assertEqual(shipped, set(self.wanted))

    def test_mono_at_44100_without_clipping(self):
        for name, (channels, rate, x) in self.decoded.items():
            with self.subTest(name):
                self.assertEqual((channels, rate), (1, RATE))
                self.assertGreater(len(x), RATE // 4)
                self.assertLess(max(abs(v) for v in x), 0.95)
                self.assertGreater(max(abs(v) for v in x), 0.2)

    def test_loops_have_no_seam(self):
        # The step from the last sample to the first is like any other step of the sound, and the
        # curvature there (second difference, the part a click is made of) is ordinary too.
        for name, loops in self.wanted.items():
            if not loops:
                continue
            with self.subTest(name):
                x = self.decoded[name][2]
                steps = [abs(b - a) for a, b in zip(x, x[1:])]
                self.assertLessEqual(abs(x[0] - x[-1]), percentile(steps, 99))
                n = len(x)
                curvature = [abs(x[(i + 1) % n] - 2 * x[i] + x[i - 1]) for i in range(n)]
                seam = max(curvature[-3:] + curvature[:3])
                self.assertLessEqual(seam, percentile(curvature, 99.5))

    def test_one_shots_start_and_end_at_silence(self):
        # They cut into or end on a playing channel; the engine's loop also starts near zero.
        edge = RATE // 1000
        for name, loops in self.wanted.items():
            x = self.decoded[name][2]
            with self.subTest(name):
                self.assertLess(abs(x[0]), 0.05)
                if not loops:
                    self.assertLess(max(abs(v) for v in x[-edge:]), 0.02)

    def test_gear_change_is_as_loud_as_the_engine_it_interrupts(self):
        def rms(x):
            return (sum(v * v for v in x) / len(x)) ** 0.5
        engine = rms(self.decoded['MyTopSpeed2'][2])
        gear = self.decoded['Gear2'][2]
        steady = rms(gear[int(0.2 * RATE):int(0.42 * RATE)])
        self.assertAlmostEqual(steady / engine, 1.0, delta=0.2)


@unittest.skipUnless(shutil.which('oggdec') and numpy is not None, 'needs oggdec and numpy')
class EngineAtItsRates(unittest.TestCase):
    """The engine channel plays at 0.1 + speed / topspeed (up to about 1.2) by linear interpolation."""

    @staticmethod
    def played(x, rate, seconds=2.0):
        x = numpy.asarray(x)
        pos = numpy.arange(int(seconds * RATE)) * rate
        i = numpy.floor(pos).astype(int)
        frac = pos - i
        return x[i % len(x)] * (1 - frac) + x[(i + 1) % len(x)] * frac

    @staticmethod
    def spectrum(y):
        power = numpy.abs(numpy.fft.rfft(y * numpy.hanning(len(y)))) ** 2
        return numpy.fft.rfftfreq(len(y), 1.0 / RATE), power

    def test_low_rumble_at_a_tenth_and_a_scream_at_1_2(self):
        for name in ('MyTopSpeed2', 'Engine'):
            x = decode(name)[2]
            with self.subTest(name):
                f, p = self.spectrum(self.played(x, 0.1))
                self.assertGreater(p[f < 300].sum() / p.sum(), 0.9)
                f, p = self.spectrum(self.played(x, 1.2))
                centroid = (f * p).sum() / p.sum()
                self.assertGreater(centroid, 1200)
                # Nothing the resampler would fold over Nyquist at 1.2x.
                self.assertLess(p[f > 14000].sum() / p.sum(), 1e-4)


@unittest.skipUnless(shutil.which('oggenc') and numpy is not None, 'needs oggenc and numpy')
class Generator(unittest.TestCase):
    def test_generator_reproduces_the_shipped_sounds(self):
        sys.path.insert(0, HERE)
        import make_race_sounds
        with tempfile.TemporaryDirectory() as out:
            make_race_sounds.main(['make_race_sounds.py', out])
            self.assertEqual(sorted(os.listdir(out)), race_sound_files())
            for name in sorted(os.listdir(out)):
                with self.subTest(name):
                    self.assertTrue(filecmp.cmp(os.path.join(out, name), os.path.join(SOUNDS, name), shallow=False),
                                    'stale: run make_race_sounds.py')


if __name__ == '__main__':
    unittest.main()
