#!/usr/bin/env python3
"""Checks the help pages in data/Languages/<en|de>/Help/.

Every screen of data/Skin/Screens with a help button (it holds pan_header
or pan_editorhelp) needs its page in both languages. A page is UTF-8; every
"/" in it closes one of the game's markers or picture tags; "c/" and "u/"
stand at the start of a word (the game finds them anywhere, so "menu/"
would underline its line); both languages hold the same markers and tags
in the same order.

Usage: check_help_pages.py [DATA_FOLDER]   (exit code 1 on any problem)
"""
import pathlib
import re
import sys

LANGUAGES = ("en", "de")
MARKERS = ("c/", "u/", "pagebreak/", "blank/")
PICTURE_TAGS = (
    "btn_Casino_Home/", "btn_Casino_BlackJack/", "btn_Casino_Roulette/", "btn_Casino_Slots/",
    "btn_ExitGame/", "btn_NewPlayer_Cancel/", "btn_NewPlayer_Proceed/", "btn_Header_Quit/",
    "btn_Header_Help/", "btn_Header_Options/", "btn_NavBar_Home/", "btn_NavBar_Leaderboards/",
    "btn_NavBar_Team/", "btn_NavBar_Finances/", "btn_NavBar_Casino/",
    "btn_Relations_PitCrewCasino/", "btn_Relations_FriendsCasino/", "btn_NavBar_Practice/",
    "btn_TeamProfile_Back/", "btn_TeamProfile_Fwd/", "btn_Track_Back/", "btn_Track_Fwd/",
    "btn_History_Back/", "btn_History_Fwd/", "btn_Options_Cancel/", "btn_Options_Proceed/",
    "btn_News_Proceed/", "imgRelationsBoss/", "imgRelationsPitCrew/", "imgRelationsFans/",
    "imgRelationsFriends/", "btn_TeamProfile_EditTeam/", "btn_NavBar_Play/",
    "btn_NavBar_PlayQualify/", "btn_NavBar_PlayRace/")
# Longest first, so that "pagebreak/" is not read as "k/" and a tag wins
# over the "c/" or "u/" at its end.
KNOWN = sorted(MARKERS + PICTURE_TAGS, key=len, reverse=True)
TOKEN = re.compile("|".join(re.escape(t) for t in KNOWN))


def screens_with_help(data):
    for xml in sorted((data / "Skin" / "Screens").glob("screen_*.xml")):
        text = xml.read_text(encoding="utf-8")
        if "pan_header" in text or "pan_editorhelp" in text:
            yield xml.stem


def tokens(line, where, problems):
    """The markers and tags of a line, in order; a stray "/" is a problem."""
    found = []
    position = 0
    for match in TOKEN.finditer(line):
        if "/" in line[position:match.start()]:
            problems.append(f"{where}: a '/' that is no marker or tag")
        token = match.group()
        if token in ("c/", "u/") and match.start() > 0 and line[match.start() - 1] != " ":
            problems.append(f"{where}: '{token}' inside a word")
        found.append(token)
        position = match.end()
    if "/" in line[position:]:
        problems.append(f"{where}: a '/' that is no marker or tag")
    return found


def page_tokens(path, problems):
    try:
        text = path.read_bytes().decode("utf-8")
    except UnicodeDecodeError as error:
        problems.append(f"{path}: not UTF-8 ({error})")
        return None
    result = []
    for number, line in enumerate(text.splitlines(), 1):
        result.extend(tokens(line, f"{path}:{number}", problems))
    return result


def check(data):
    data = pathlib.Path(data)
    problems = []
    for screen in screens_with_help(data):
        per_language = {}
        for language in LANGUAGES:
            path = data / "Languages" / language / "Help" / f"{screen}.txt"
            if not path.is_file():
                problems.append(f"{path}: missing")
                continue
            per_language[language] = page_tokens(path, problems)
        found = [t for t in per_language.values() if t is not None]
        if len(found) == len(LANGUAGES) and any(t != found[0] for t in found):
            problems.append(f"{screen}: the languages differ in their markers and tags")
    return problems


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "data"
    problems = check(data)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
