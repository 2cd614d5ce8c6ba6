"""Reads and checks texts.txt, the table of every message key with its
English and German text. Shared by the language-file writer and the key check."""

import os
import re

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "texts.txt")
LANGUAGES = ("en", "de")

# Keys that name a text rather than spell it; every other key is the English
# wording itself and keeps that wording as its English text.
NAMED_PREFIXES = ("CMESSAGE_", "tla_", "sla_", "key_", "replay_", "pitstop_", "sponsor_", "btn_")
NAMED_KEYS = {"NationId", "JOYFOUND", "JOYNOTFOUND"}
# Wording keys whose English text mends a misspelling in the key.
SPELLING_MENDED = {"Acclerate": "Accelerate"}

PLACEHOLDER = re.compile(r"\$[A-Za-z0-9]+")


class Row:
    def __init__(self, key, texts, use, line):
        self.key = key
        self.texts = texts  # language code -> text
        self.use = use  # the heading the row stands under, plus any "also" note
        self.line = line


def is_named_key(key):
    return key in NAMED_KEYS or key.startswith(NAMED_PREFIXES)


def read_rows(path=TABLE):
    rows, errors, seen = [], [], {}
    use = None
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("["):
                use = line.strip()[1:-1]
                continue
            note = ""
            if "  # also:" in line:
                line, note = line.split("  # also:", 1)
            fields = [field.strip() for field in line.split("|")]
            if len(fields) != 1 + len(LANGUAGES) or not all(fields):
                errors.append(f"line {number}: want 'key | English | German', got {raw.strip()!r}")
                continue
            if use is None:
                errors.append(f"line {number}: row before the first [use] heading")
            key = fields[0]
            if key in seen:
                errors.append(f"line {number}: key {key!r} repeats line {seen[key]}")
                continue
            seen[key] = number
            full_use = use + ("; also" + note if note else "")
            rows.append(Row(key, dict(zip(LANGUAGES, fields[1:])), full_use, number))
    errors.extend(check_rows(rows))
    return rows, errors


def check_rows(rows):
    errors = []
    for row in rows:
        english = row.texts["en"]
        if not is_named_key(row.key) and english != SPELLING_MENDED.get(row.key, row.key):
            errors.append(f"line {row.line}: {row.key!r} is English wording; its English text must be the key")
        wanted = sorted(PLACEHOLDER.findall(english))
        for language, text in row.texts.items():
            if sorted(PLACEHOLDER.findall(text)) != wanted:
                errors.append(f"line {row.line}: {row.key!r} placeholders differ in {language}")
            # The bitmap fonts hold the character codes 32 to 255 only.
            if any(not 32 <= ord(ch) <= 255 for ch in text):
                errors.append(f"line {row.line}: {row.key!r} has a character outside 32..255 in {language}")
    return errors
