"""Reading and writing the game's bitmap-font files (.fmf).

A file is a run of records, one per layer of one character:
  int32 code, "FACE" (or "SHADOW"/"BORDER") line, int32 (unused), PNG image,
  "FACECHECK1" line, int32 (unused), five int32 (offset x, offset y, draw
  width, draw height, advance), "FACECHEK2" line.
Integers are little-endian, text lines end with a line feed. The game draws a
layer's image at the pen position minus its offsets.
"""

import io
import struct
from dataclasses import dataclass

LAYERS = ("SHADOW", "BORDER", "FACE")
# The unused integers carry the value the game's reader has always seen there.
FILLER = 7816
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


@dataclass
class GlyphRecord:
    code: int
    layer: str
    png: bytes
    offset_x: int
    offset_y: int
    draw_width: int
    draw_height: int
    advance: int


def _int32(value):
    return struct.pack("<i", value)


def encode_record(record):
    if record.layer not in LAYERS:
        raise ValueError("unknown layer " + record.layer)
    if not 0 <= record.code <= 255:
        raise ValueError("character code out of range: %d" % record.code)
    if not record.png.startswith(PNG_SIGNATURE):
        raise ValueError("record image is not a PNG")
    return b"".join([
        _int32(record.code),
        record.layer.encode("ascii") + b"\n",
        _int32(FILLER),
        record.png,
        b"FACECHECK1\n",
        _int32(FILLER),
        b"".join(_int32(v) for v in (record.offset_x, record.offset_y, record.draw_width,
                                     record.draw_height, record.advance)),
        b"FACECHEK2\n",
    ])


def encode_font(records):
    return b"".join(encode_record(r) for r in records)


class FormatError(Exception):
    pass


class _Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def at_end(self):
        return self.pos >= len(self.data)

    def int32(self):
        if self.pos + 4 > len(self.data):
            raise FormatError("file ends inside an integer")
        (value,) = struct.unpack_from("<i", self.data, self.pos)
        self.pos += 4
        return value

    def line(self):
        end = self.data.find(b"\n", self.pos)
        if end < 0:
            raise FormatError("file ends inside a text line")
        text = self.data[self.pos:end].decode("latin-1")
        self.pos = end + 1
        return text

    def png(self):
        # A PNG runs from its signature through the IEND chunk, so its length
        # is only known by walking the chunks.
        start = self.pos
        if self.data[start:start + 8] != PNG_SIGNATURE:
            raise FormatError("record image does not start with a PNG signature")
        pos = start + 8
        while True:
            if pos + 8 > len(self.data):
                raise FormatError("file ends inside a PNG")
            (length,) = struct.unpack_from(">I", self.data, pos)
            kind = self.data[pos + 4:pos + 8]
            pos += 12 + length
            if kind == b"IEND":
                break
        if pos > len(self.data):
            raise FormatError("file ends inside a PNG")
        self.pos = pos
        return self.data[start:pos]


def decode_font(data):
    reader = _Reader(data)
    records = []
    while not reader.at_end():
        code = reader.int32()
        layer = reader.line()
        if layer not in LAYERS:
            raise FormatError("unknown layer line %r" % layer)
        reader.int32()
        png = reader.png()
        reader.line()
        reader.int32()
        metrics = [reader.int32() for _ in range(5)]
        reader.line()
        records.append(GlyphRecord(code, layer, png, *metrics))
    return records


def png_size(png):
    """Width and height from a PNG's IHDR chunk."""
    return struct.unpack_from(">II", png, 16)


def font_height(records):
    """The height the game gives a font: the space's face draw height."""
    for record in records:
        if record.code == 32 and record.layer == "FACE":
            return record.draw_height
    raise FormatError("font has no face record for the space")


def text_width(records, text):
    """Width of a text as the game measures it (no kerning)."""
    faces = {r.code: r for r in records if r.layer == "FACE"}
    glyphs = [faces[ord(c)] for c in text if ord(c) in faces]
    if not glyphs:
        return 0
    return sum(g.advance for g in glyphs) + glyphs[-1].draw_width - glyphs[-1].advance


def png_bytes(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", optimize=True)
    return buffer.getvalue()
