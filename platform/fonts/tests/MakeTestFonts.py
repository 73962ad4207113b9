"""Makes the fonts of the font-family tests into the folder given as the only argument:

ArialNotListed.ttf  TrueType outlines, family "Arial" in English and "Not Listed" in Japanese
TahomaCff.otf       CFF outlines, family "Tahoma" (a listed name in a format that is not offered)
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen

GLYPHS = [".notdef", "A"]
ADVANCE = 600


def draw_box(pen):
    pen.moveTo((100, 0))
    pen.lineTo((100, 700))
    pen.lineTo((500, 700))
    pen.lineTo((500, 0))
    pen.closePath()


def finish(builder, family, names, path):
    builder.setupCharacterMap({0x41: "A"})
    builder.setupHorizontalMetrics({name: (ADVANCE, 100) for name in GLYPHS})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": names, "styleName": "Regular",
                            "psName": family.replace(" ", "") + "-Regular"}, mac=False)
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    builder.setupPost()
    builder.save(path)


def truetype(path):
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(GLYPHS)
    glyphs = {}
    for name in GLYPHS:
        pen = TTGlyphPen(None)
        draw_box(pen)
        glyphs[name] = pen.glyph()
    builder.setupGlyf(glyphs)
    finish(builder, "Arial", {"en": "Arial", "ja": "Not Listed"}, path)


def cff(path):
    builder = FontBuilder(1000, isTTF=False)
    builder.setupGlyphOrder(GLYPHS)
    strings = {}
    for name in GLYPHS:
        pen = T2CharStringPen(ADVANCE, None)
        draw_box(pen)
        strings[name] = pen.getCharString()
    builder.setupCFF("Tahoma-Regular", {"FullName": "Tahoma Regular"}, strings, {})
    finish(builder, "Tahoma", {"en": "Tahoma"}, path)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    truetype(os.path.join(folder, "ArialNotListed.ttf"))
    cff(os.path.join(folder, "TahomaCff.otf"))


if __name__ == "__main__":
    main()
