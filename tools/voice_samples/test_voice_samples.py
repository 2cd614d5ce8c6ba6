#!/usr/bin/python3
"""Checks the pit radio's voice: every sample the start-up loads is there, a
long lap-time call fits in four seconds, the static lasts 0.3 s, and (where
espeak-ng and sox are installed) a rerun of the generator gives the same bytes.

Run: /usr/bin/python3 -m unittest discover -s tools/voice_samples
Needs soxi (sox).
"""
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, '..', '..'))
VOICE = os.path.join(REPO, 'data', 'Media', 'Sounds', 'Voice')
RESOURCES = os.path.join(REPO, 'src', 'core', 'resources.cpp')


def seconds(name):
    out = subprocess.run(['soxi', '-D', os.path.join(VOICE, name + '.ogg')], check=True, capture_output=True,
                         text=True)
    return float(out.stdout)


class VoiceSamples(unittest.TestCase):
    def test_every_loaded_sample_is_shipped(self):
        with open(RESOURCES, encoding='utf-8') as source:
            named = set(re.findall(r'voice\("([A-Za-z0-9]+)"\)', source.read()))
        names = named | {str(n) for n in range(21)}
        for name in sorted(names):
            self.assertTrue(os.path.isfile(os.path.join(VOICE, name + '.ogg')), name)

    def test_a_long_call_fits_in_four_seconds(self):
        # 1 min 23.456 secs, the longest form the radio reads: eleven samples.
        call = ['Static', '1', 'min', '20', '3', 'point', '4', '5', '6', 'secs', 'Static']
        self.assertLess(sum(seconds(name) for name in call), 4.0)
        self.assertAlmostEqual(seconds('Static'), 0.3, places=2)

    @unittest.skipUnless(shutil.which('espeak-ng') and shutil.which('sox') and shutil.which('oggenc'),
                         'espeak-ng, sox or oggenc not installed')
    def test_a_rerun_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run(['bash', os.path.join(HERE, 'make_voice_samples.sh'), out], check=True,
                           capture_output=True)
            names = sorted(os.listdir(VOICE))
            self.assertEqual(sorted(os.listdir(out)), names)
            match, mismatch, errors = filecmp.cmpfiles(VOICE, out, names, shallow=False)
            self.assertEqual(mismatch + errors, [])


if __name__ == '__main__':
    unittest.main()
