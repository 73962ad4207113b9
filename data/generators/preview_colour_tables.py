#!/usr/bin/env python3
"""Generates the colour tables of the print-file preview renderers.

Curves. Each curve maps an ink amount 0..64 to a density 0..255. It passes exactly through its
listed entries (amounts 0, 8, 16, 32, 48 and 64) and follows a monotone piecewise cubic
(Fritsch-Carlson slopes, as for the white mask table) between them, rounded to the nearest
integer, so it never falls. A1 and A2 also pass through 252 at amount 63: full K shifts every ink
amount by 63, and full K alone must reach the darkest cube level.

Table E (0..255) passes through its listed entries in the same way and so stays within a few
steps of the identity.

The colour cube. Levels c, m, y of 0..32 give red, green and blue from a subtractive model:
each ink lets through a share of each channel that falls from 1 at level 0 to the ink's full
share at level 32, all with the shape of cyan's red, which passes through its listed level-16
value (cyan's green dips below its full value there, as the listed colours require, and rises
by half of what red loses after it, so that their sum still falls), the shares multiply, and the grey part min(c, m, y) darkens all three channels towards black at full C,
M and Y. After rounding, the channel sum must not grow when any one level grows: walking the
levels in order, a point whose sum exceeds that of a neighbour one level below it is lowered
channel by channel (largest first) until it does not.

Usage:
    preview_colour_tables.py            write the tables next to the renderers
    preview_colour_tables.py --check    exit 1 when the committed source differs from the output
    preview_colour_tables.py --stdout   print the source
"""

import pathlib
import sys

from generated_source import emit
from white_mask_table import monotone_slopes

OUTPUT = (pathlib.Path(__file__).resolve().parents[2] / "printfile" / "PreviewTables.cpp")

AMOUNTS = [0, 8, 16, 32, 48, 64]
CURVES = {
    "A1": [0, 49, 102, 182, 222, 255],
    "A2": [0, 66, 120, 193, 231, 255],
    "W1": [0, 100, 149, 200, 232, 255],
    "KB": [0, 18, 36, 76, 132, 255],
    "B1": [0, 87, 147, 211, 239, 255],
    "B2": [0, 140, 191, 226, 243, 255],
    "B3": [0, 95, 182, 226, 244, 255],
    "W2": [0, 155, 204, 234, 246, 255],
    "CA1": [0, 71, 131, 200, 235, 255],
    "CA2": [0, 76, 134, 203, 235, 255],
    "CA3": [0, 75, 127, 199, 235, 255],
    "CB1": [0, 84, 142, 210, 239, 255],
    "CB2": [0, 75, 127, 199, 235, 255],
    "KCB": [0, 54, 104, 180, 227, 255],
}
# Full K shifts by KA[64] / 4 = 63; density 252 is the first that reaches cube level 32.
EXTRA = {"A1": {63: 252}, "A2": {63: 252}}
E_FIXED = {0: 0, 16: 13, 64: 59, 128: 123, 200: 197, 254: 253, 255: 255}

LEVELS = 33
# Share of each channel (red, green, blue) a full ink lets through, from the listed colours.
FULL = {"c": (75, 210, 255), "m": (250, 15, 255), "y": (255, 255, 42)}
CYAN_HALF = (91, 202, 255)  # cyan at level 16


def monotone_cubic(points, last):
    """Values 0..last through the (x, y) points by a monotone piecewise cubic, rounded."""
    xs = sorted(points)
    ys = [points[x] for x in xs]
    m = monotone_slopes(xs, ys)
    out = [0] * (last + 1)
    for k in range(len(xs) - 1):
        x0, x1, y0, y1 = xs[k], xs[k + 1], ys[k], ys[k + 1]
        h = x1 - x0
        for x in range(x0, x1 + 1):
            t = (x - x0) / h
            value = ((2 * t ** 3 - 3 * t ** 2 + 1) * y0 + (t ** 3 - 2 * t ** 2 + t) * h * m[k]
                     + (-2 * t ** 3 + 3 * t ** 2) * y1 + (t ** 3 - t ** 2) * h * m[k + 1])
            out[x] = int(value + 0.5)
    for x, y in points.items():
        out[x] = y
    return out


def curve(name):
    points = dict(zip(AMOUNTS, CURVES[name]))
    points.update(EXTRA.get(name, {}))
    values = monotone_cubic(points, 64)
    assert all(values[i] <= values[i + 1] for i in range(64)), name
    return values


def table_e():
    values = monotone_cubic(E_FIXED, 255)
    assert all(values[i] <= values[i + 1] for i in range(255))
    return values


def cyan_red_and_green():
    """Cyan's red and green at each level 0..32, as integers.

    Red falls as A + B * q^(level / 16) through 255, 91 and 75 at levels 0, 16 and 32. Green is
    taken from the rounded red so that the pair's sum never grows: up to level 16 it falls in
    proportion to red (to 202), after that it rises by half of what red still loses (to 210).
    """
    (r0, r16, r32) = (255, CYAN_HALF[0], FULL["c"][0])
    a = (r16 * r16 - r0 * r32) / (2 * r16 - r0 - r32)
    b = r0 - a
    q = (r16 - a) / b
    red = [int(a + b * q ** (level / 16) + 0.5) for level in range(LEVELS)]
    red[0], red[16], red[32] = r0, r16, r32
    green = []
    for level, r in enumerate(red):
        if level <= 16:
            green.append(255 - ((255 - r) * (255 - CYAN_HALF[1]) + (255 - r16) // 2) // (255 - r16))
        else:
            green.append(CYAN_HALF[1] + (r16 - r) // 2)
    assert green[16] == CYAN_HALF[1] and green[32] == FULL["c"][1], green
    return red, green


def share_curves():
    """Per ink and channel, the share let through at each level 0..32 (1 at level 0)."""
    red, green = cyan_red_and_green()
    # How fast an ink builds up: cyan's red, 0 at level 0 and 1 at full.
    shape = [(255 - v) / (255 - FULL["c"][0]) for v in red]
    shares = {}
    for ink, full in FULL.items():
        channels = []
        for channel in range(3):
            if ink == "c" and channel < 2:
                channels.append([v / 255 for v in (red if channel == 0 else green)])
            else:
                f = full[channel] / 255
                channels.append([1 - (1 - f) * s for s in shape])
        shares[ink] = channels
    return shares


def grey_share(level):
    """What the grey part (the smallest of the three levels) leaves of every channel."""
    return 1 - (level / 32) ** 1.5


def cube():
    shares = share_curves()
    values = {}
    for c in range(LEVELS):
        for m in range(LEVELS):
            for y in range(LEVELS):
                grey = grey_share(min(c, m, y))
                rgb = []
                for channel in range(3):
                    v = (255 * shares["c"][channel][c] * shares["m"][channel][m]
                         * shares["y"][channel][y] * grey)
                    rgb.append(min(255, max(0, int(v + 0.5))))
                values[(c, m, y)] = rgb
    # Keep the channel sum from growing along any grid line, in an order where every neighbour
    # one level below is final.
    for c in range(LEVELS):
        for m in range(LEVELS):
            for y in range(LEVELS):
                below = [values[p] for p in ((c - 1, m, y), (c, m - 1, y), (c, m, y - 1)) if min(p) >= 0]
                if not below:
                    continue
                limit = min(sum(v) for v in below)
                rgb = values[(c, m, y)]
                while sum(rgb) > limit:
                    channel = max(range(3), key=lambda k: rgb[k])
                    rgb[channel] -= 1
    return values


FIXED_COLOURS = {
    (0, 0, 0): (255, 255, 255), (32, 0, 0): FULL["c"], (0, 32, 0): FULL["m"],
    (0, 0, 32): FULL["y"], (32, 32, 32): (0, 0, 0), (16, 0, 0): CYAN_HALF,
}


def check(curves, e, colours):
    for name, listed in CURVES.items():
        for amount, value in zip(AMOUNTS, listed):
            assert curves[name][amount] == value, (name, amount)
    for index, value in E_FIXED.items():
        assert e[index] == value, ("E", index)
    for level, rgb in FIXED_COLOURS.items():
        assert tuple(colours[level]) == tuple(rgb), (level, colours[level])
    assert curves["A1"][63] >= 252 and curves["A2"][63] >= 252
    whites = [p for p, v in colours.items() if v == [255, 255, 255]]
    assert whites == [(0, 0, 0)], whites


def array(name, values, per_row):
    rows = []
    for start in range(0, len(values), per_row):
        rows.append("    " + ", ".join(str(v) for v in values[start:start + per_row]) + ",")
    return (f"const std::array<uint8_t, {len(values)}> {name} = {{\n" + "\n".join(rows) + "\n};\n")


def source():
    curves = {name: curve(name) for name in CURVES}
    e = table_e()
    colours = cube()
    check(curves, e, colours)
    flat = []
    for c in range(LEVELS):
        for m in range(LEVELS):
            for y in range(LEVELS):
                flat.extend(colours[(c, m, y)])
    parts = ["// Generated by data/generators/preview_colour_tables.py; do not edit.\n"
             '#include "PreviewTables.h"\n\nnamespace printfile {\n\n']
    for name in CURVES:
        parts.append(array(f"kCurve{name}", curves[name], 13) + "\n")
    parts.append(array("kTableE", e, 16) + "\n")
    parts.append("// Red, green, blue at ((c * 33 + m) * 33 + y) * 3.\n")
    parts.append(array("kColourCube", flat, 33) + "\n")
    parts.append("}  // namespace printfile\n")
    return "".join(parts)


def main(argv):
    return emit(source(), OUTPUT, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
