#!/usr/bin/python3
"""Checks the race pictures against what the game's car drawing and loaders assume,
and that the generator reproduces them byte for byte.

Run: /usr/bin/python3 -m unittest discover -s tools/race_pictures
"""
import filecmp
import os
import re
import sys
import tempfile
import unittest

from PIL import Image

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_race_pictures  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, '..', '..'))
DATA = os.path.join(REPO, 'data')
CARS = os.path.join(DATA, 'Media', 'Cars')
TEAMS = range(1, 11)


def car_picture(name):
    return Image.open(os.path.join(CARS, name))


def opaque_box(picture, threshold=200):
    return picture.getchannel('A').point(lambda a: 255 if a >= threshold else 0).getbbox()


def mean_colour(picture, box):
    pixels = [p for p in picture.crop(box).getdata() if p[3] > 200]
    return tuple(sum(p[i] for p in pixels) / len(pixels) for i in range(3))


def distance(a, b):
    return sum((a[i] - b[i]) ** 2 for i in range(3))


class TeamCars(unittest.TestCase):
    def test_every_team_seat_has_a_car_the_size_the_handle_expects(self):
        for team in TEAMS:
            for seat in 'ab':
                with self.subTest(team=team, seat=seat):
                    picture = car_picture('Car_%d%s.png' % (team, seat))
                    self.assertEqual(picture.mode, 'RGBA')
                    self.assertEqual(picture.size, (48, 34))
                    # The handle (24, 17) is the car's centre: the body is solid there, and the solid
                    # car sits centred on it, longer along x (nose to +x) than across.
                    self.assertEqual(picture.getpixel((24, 17))[3], 255)
                    left, top, right, bottom = opaque_box(picture)
                    self.assertLessEqual(abs((left + right) / 2 - 24), 1.5)
                    self.assertLessEqual(abs((top + bottom) / 2 - 17), 1.0)
                    self.assertGreater(right - left, 1.6 * (bottom - top))

    def test_the_nose_points_to_plus_x(self):
        # Along a row through the tyres: the wide rear tyre is on the left, the narrower front
        # tyre on the right (every car shares the drawing; team 1's wings are light).
        picture = car_picture('Car_1a.png')
        dark = [picture.getpixel((x, 8))[3] > 200 and sum(picture.getpixel((x, 8))[:3]) < 250 for x in range(48)]
        runs, start = [], None
        for x, is_dark in enumerate(dark + [False]):
            if is_dark and start is None:
                start = x
            elif not is_dark and start is not None:
                runs.append((start, x - start))
                start = None
        runs = [run for run in runs if run[1] >= 4]
        self.assertEqual(len(runs), 2, runs)
        self.assertLess(runs[0][0], 24)
        self.assertGreater(runs[1][0], 24)
        self.assertGreater(runs[0][1], runs[1][1])

    def test_a_soft_shadow_is_drawn_in(self):
        for team in TEAMS:
            with self.subTest(team=team):
                picture = car_picture('Car_%da.png' % team)
                soft = [p for p in picture.getdata() if 10 < p[3] < 160 and sum(p[:3]) < 150]
                self.assertGreater(len(soft), 60)
                corner = [picture.getpixel((x, y))[3] for x in (0, 47) for y in (0, 33)]
                self.assertEqual(corner, [0, 0, 0, 0])

    def test_cars_wear_their_teams_livery(self):
        bodies = {team: make_race_pictures.LIVERIES[team][0] for team in TEAMS}
        for team in TEAMS:
            for seat in 'ab':
                with self.subTest(team=team, seat=seat):
                    sidepods = mean_colour(car_picture('Car_%d%s.png' % (team, seat)), (14, 11, 21, 13))
                    nearest = min(bodies, key=lambda t: distance(bodies[t], sidepods))
                    self.assertEqual(nearest, team, sidepods)

    def test_team_mates_tell_apart(self):
        for team in TEAMS:
            with self.subTest(team=team):
                a, b = car_picture('Car_%da.png' % team), car_picture('Car_%db.png' % team)
                wing_a, wing_b = mean_colour(a, (41, 8, 44, 26)), mean_colour(b, (41, 8, 44, 26))
                self.assertGreater(distance(wing_a, wing_b), 40 ** 2)

    def test_no_pixel_is_the_mask_colour(self):
        # Cars are loaded after the mask colour (magenta) is set.
        for name in sorted(os.listdir(CARS)):
            if name.endswith('.png'):
                with self.subTest(name):
                    pixels = car_picture(name).convert('RGBA').getdata()
                    self.assertFalse(any(p[:3] == (255, 0, 255) and p[3] > 0 for p in pixels))


class SportsCars(unittest.TestCase):
    def test_every_car_of_cars_ini_has_its_picture_with_the_handle_it_names(self):
        with open(os.path.join(CARS, 'Cars.ini'), encoding='latin-1') as ini:
            rows = [line.rstrip('\r\n').split(',') for line in ini if not line.startswith(';') and ',' in line]
        self.assertTrue(rows)
        for name, _, _, _, handle_x, handle_y in rows:
            with self.subTest(name):
                picture = car_picture(name + '.png')
                self.assertEqual(picture.size, (48, 34))
                self.assertEqual(picture.getpixel((int(handle_x), int(handle_y)))[3], 255)

    def test_the_fallback_picture_the_code_names_is_shipped(self):
        with open(os.path.join(REPO, 'src', 'race', 'car.cpp'), encoding='utf-8') as source:
            fallback = re.search(r'kFallbackSportsCar = "([^"]+)"', source.read()).group(1)
        self.assertTrue(os.path.isfile(os.path.join(DATA, fallback)), fallback)


class ParticleAndForecast(unittest.TestCase):
    def test_spark_is_a_white_soft_disc(self):
        spark = car_picture('Spark.png')
        self.assertEqual(spark.mode, 'RGBA')
        w, h = spark.size
        self.assertEqual(w, h)
        self.assertEqual(set(p[:3] for p in spark.getdata()), {(255, 255, 255)})  # the game tints it
        alpha = spark.getchannel('A')
        self.assertGreater(alpha.getpixel((w // 2, h // 2)), 240)
        self.assertEqual(max(alpha.getpixel((x, 0)) for x in range(w)), 0)
        self.assertEqual(max(alpha.getpixel((0, y)) for y in range(h)), 0)
        profile = [alpha.getpixel((x, h // 2)) for x in range(w // 2, w)]
        self.assertEqual(profile, sorted(profile, reverse=True))

    def test_forecast_holds_four_frames_sun_cloud_showers_rain(self):
        strip = Image.open(os.path.join(DATA, 'Media', 'Weather', 'Forecast.png'))
        self.assertEqual(strip.size, (4 * 40, 32))
        frames = [strip.crop((i * 40, 0, i * 40 + 40, 32)) for i in range(4)]

        def share(frame, test):
            pixels = [p for p in frame.getdata() if p[3] > 128]
            return sum(1 for p in pixels if test(p)) / len(pixels)

        def yellow(p):
            return p[0] > 200 and p[1] > 150 and p[2] < 120

        def blue(p):
            return p[2] > 150 and p[0] < 100

        def grey(p):
            return abs(p[0] - p[2]) < 40 and abs(p[1] - p[2]) < 40 and p[2] > 60

        self.assertGreater(share(frames[0], yellow), 0.6)
        self.assertLess(share(frames[0], grey), 0.05)
        self.assertGreater(share(frames[1], grey), 0.4)
        self.assertEqual(share(frames[1], blue), 0)
        self.assertGreater(share(frames[2], yellow), 0.02)
        self.assertGreater(share(frames[2], blue), 0.01)
        self.assertEqual(share(frames[3], yellow), 0)
        self.assertGreater(share(frames[3], blue), share(frames[2], blue))


class Generator(unittest.TestCase):
    def test_generator_reproduces_the_shipped_pictures(self):
        with tempfile.TemporaryDirectory() as out:
            make_race_pictures.main(['make_race_pictures.py', out])
            made = [os.path.relpath(os.path.join(folder, name), out)
                    for folder, _, files in os.walk(out) for name in files]
            self.assertGreater(len(made), 20)
            for relative in sorted(made):
                with self.subTest(relative):
                    self.assertTrue(filecmp.cmp(os.path.join(out, relative), os.path.join(DATA, relative),
                                                shallow=False), 'stale: run make_race_pictures.py')


if __name__ == '__main__':
    unittest.main()
