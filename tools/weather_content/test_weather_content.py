#!/usr/bin/python3
"""Checks the rain: Rain.ogg loops without a seam and RainDrop.png is a small
pale streak with alpha; where the generator's packages are installed, a rerun
gives the same bytes.

Run: /usr/bin/python3 -m unittest discover -s tools/weather_content
Needs oggdec (vorbis-tools) and python3-pil; the rerun needs numpy too.
"""
import array
import filecmp
import os
import subprocess
import sys
import tempfile
import unittest
import wave

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, '..', '..'))
DATA = os.path.join(REPO, 'data')
RAIN = os.path.join(DATA, 'Media', 'Sounds', 'Rain.ogg')
DROP = os.path.join(DATA, 'Media', 'Weather', 'RainDrop.png')

try:
    import numpy
except ImportError:
    numpy = None


def decoded(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, 'out.wav')
        subprocess.run(['oggdec', '--quiet', '-o', wav_path, path], check=True)
        with wave.open(wav_path) as wav:
            samples = array.array('h', wav.readframes(wav.getnframes()))
    return samples


class WeatherContent(unittest.TestCase):
    def test_the_rain_loops_without_a_seam(self):
        s = decoded(RAIN)
        self.assertGreater(len(s), 44100)
        steps = [abs(s[i + 1] - s[i]) for i in range(0, len(s) - 1, 7)]
        typical = sorted(steps)[len(steps) * 99 // 100]
        self.assertLess(abs(s[0] - s[-1]), typical, 'the jump from the end back to the start stands out')
        self.assertGreater(max(abs(v) for v in s), 8000, 'audible')

    def test_the_drop_is_a_pale_streak_with_alpha(self):
        from PIL import Image
        with Image.open(DROP) as img:
            self.assertEqual(img.mode, 'RGBA')
            w, h = img.size
            self.assertLess(w, h)
            self.assertLessEqual(h, 32)
            alphas = [a for (_, _, _, a) in img.getdata()]
            self.assertEqual(min(alphas), 0)
            self.assertGreater(max(alphas), 100)
            self.assertTrue(all(min(p[:3]) > 180 for p in img.getdata() if p[3] > 0), 'pale')

    @unittest.skipUnless(numpy, 'python3-numpy not installed')
    def test_a_rerun_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run(['/usr/bin/python3', os.path.join(HERE, 'make_weather_content.py'), out], check=True)
            for shipped, made in ((RAIN, os.path.join(out, 'Media', 'Sounds', 'Rain.ogg')),
                                  (DROP, os.path.join(out, 'Media', 'Weather', 'RainDrop.png'))):
                self.assertTrue(filecmp.cmp(shipped, made, shallow=False), shipped)


if __name__ == '__main__':
    unittest.main()
