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

The Zub5 tables (a second output). Its curves are listed value by value; its correction table is
trunc((v / 255)^1.05 x 255). Its cube comes from the same kind of subtractive model, fitted to the
listed Zub5 colours: every ink's share of a channel follows 1 - (1 - full) x s(level) with
s(level) = 1 - (1 - level / 32)^2; cyan's green dips on its way to its full value, so that level 31
is one below it; cyan and magenta together lose red and green faster than their product (to the
listed blue), and the grey part darkens every channel and pulls the colour towards its mean,
most at the middle level, so that [16][16][16] is neutral. The listed colours are then set exactly
and the channel sums made non-growing along grid lines as for the other cube; the only growth left
is the listed one from [31][0][0] to [32][0][0].

Usage:
    preview_colour_tables.py            write the tables next to the renderers
    preview_colour_tables.py --check    exit 1 when the committed source differs from the output
    preview_colour_tables.py --stdout   print the source
"""

import pathlib
import sys

from generated_source import emit
from white_mask_table import monotone_slopes

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "printfile" / "PreviewTables.cpp"
ZUB5_OUTPUT = ROOT / "api" / "zub5" / "reader" / "Zub5PreviewTables.cpp"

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


def flat_cube(colours):
    """The cube's red, green and blue bytes in [c][m][y] order."""
    flat = []
    for c in range(LEVELS):
        for m in range(LEVELS):
            for y in range(LEVELS):
                flat.extend(colours[(c, m, y)])
    return flat


def source():
    curves = {name: curve(name) for name in CURVES}
    e = table_e()
    colours = cube()
    check(curves, e, colours)
    parts = ["// Generated by data/generators/preview_colour_tables.py; do not edit.\n"
             '#include "PreviewTables.h"\n\nnamespace printfile {\n\n']
    for name in CURVES:
        parts.append(array(f"kCurve{name}", curves[name], 13) + "\n")
    parts.append(array("kTableE", e, 16) + "\n")
    parts.append("// Red, green, blue at ((c * 33 + m) * 33 + y) * 3.\n")
    parts.append(array("kColourCube", flat_cube(colours), 33) + "\n")
    parts.append("}  // namespace printfile\n")
    return "".join(parts)


def zub5_curve_k600():
    return [255 if i == 64 else 4 * i for i in range(65)]


ZUB5_CURVES = {
    "C600a": "0 9 18 27 36 45 54 63 71 80 88 96 104 111 118 125 131 138 143 149 154 159 164 169 173 177 181 184 "
             "188 191 194 197 200 203 206 208 211 213 216 218 220 222 224 226 228 230 231 233 235 236 238 239 "
             "241 242 243 245 246 247 248 250 251 252 253 254 255",
    "M600a": "0 10 20 30 40 49 58 67 76 84 92 99 107 114 121 127 134 140 145 151 156 161 166 170 175 179 183 187 "
             "191 194 197 200 203 206 209 211 214 216 218 220 222 224 226 227 229 231 232 234 235 237 238 239 "
             "241 242 243 245 246 247 248 249 251 252 253 254 255",
    "Ya": "0 11 21 32 41 50 59 67 75 82 89 96 102 109 115 121 127 133 138 144 149 154 159 164 168 173 177 181 185 "
          "188 192 195 199 202 205 208 210 213 215 218 220 222 224 226 228 230 232 234 235 237 238 240 241 242 "
          "244 245 246 247 249 250 251 252 253 254 255",
    "CM600b": "0 6 12 18 24 31 37 43 49 56 62 68 75 82 88 95 102 109 116 123 129 135 141 146 151 156 160 164 168 "
              "172 175 179 182 185 188 191 193 196 199 201 204 206 208 211 213 215 218 220 222 224 226 229 231 "
              "233 235 237 239 241 243 245 247 249 251 253 255",
    "Y600b": "0 9 18 27 35 43 51 59 66 73 80 87 94 101 107 113 120 126 132 138 143 148 153 158 163 167 171 175 179 "
             "183 186 190 193 196 199 202 205 207 210 213 215 217 219 221 223 225 227 230 231 233 234 236 238 "
             "239 241 243 244 245 247 249 250 251 253 254 255",
    "W": "0 17 33 47 60 71 81 91 100 109 116 123 129 134 139 144 149 154 158 162 166 169 172 175 178 181 184 187 "
         "190 192 195 197 200 202 204 207 209 211 214 216 218 220 222 224 226 227 229 231 232 234 236 237 239 240 "
         "242 243 244 246 247 249 250 251 253 254 255",
    "CM1200a": "0 12 24 36 47 57 66 75 84 92 100 107 114 122 128 135 142 148 154 160 165 170 175 180 184 188 192 "
               "195 199 202 205 207 210 213 215 217 219 221 223 225 227 229 230 232 233 235 236 237 239 240 241 "
               "242 243 245 246 247 248 249 250 251 252 252 253 254 255",
    "K1200a": "0 7 14 21 28 34 41 48 54 61 67 74 80 86 92 98 104 110 115 121 126 131 136 141 146 151 156 160 164 "
              "169 173 177 180 184 188 191 195 198 201 204 207 210 212 215 218 220 222 225 227 229 231 233 235 "
              "237 238 240 242 244 245 247 249 250 252 254 255",
    "K1200b": "0 2 4 7 9 11 13 16 18 20 22 25 27 29 31 34 36 38 41 43 45 48 50 53 55 58 60 63 65 68 71 73 76 79 "
              "82 85 88 91 94 97 101 104 108 111 115 119 123 128 132 137 142 148 153 159 165 172 179 187 196 205 "
              "214 224 235 246 255",
    "W1200b": "0 23 45 66 87 106 124 140 155 166 175 181 187 192 196 200 204 207 210 213 215 218 220 222 223 225 "
              "227 228 230 231 232 233 234 235 236 237 238 238 239 240 241 241 242 243 243 244 244 245 246 246 "
              "247 247 248 248 249 250 250 251 251 252 253 253 254 255 255",
    "P": "0 12 24 35 46 57 68 77 87 96 104 112 120 127 134 140 147 153 158 164 169 173 178 182 186 189 193 196 199 "
         "202 205 208 211 213 216 218 220 222 224 226 228 229 231 232 234 235 237 238 239 240 241 242 244 245 246 "
         "247 248 249 250 251 251 252 253 254 255",
    "Q": "0 26 50 70 88 103 117 129 140 150 159 167 173 178 183 187 191 195 198 201 204 206 209 211 213 215 217 219 "
         "220 222 224 225 226 228 229 230 231 232 234 235 236 237 238 238 239 240 241 242 243 244 245 245 246 247 "
         "248 248 249 250 251 251 252 253 254 254 255",
    "R": "0 11 22 33 44 55 68 81 95 111 128 143 155 163 170 176 182 187 191 195 199 203 206 209 212 214 216 218 220 "
         "222 223 225 226 228 229 230 231 232 234 235 236 237 238 239 240 241 242 243 244 245 245 246 247 248 249 "
         "249 250 251 251 252 253 253 254 255 255",
}

ZUB5_FIXED_COLOURS = {
    (0, 0, 0): (255, 255, 255), (31, 0, 0): (75, 209, 255), (32, 0, 0): (75, 210, 255),
    (0, 32, 0): (250, 15, 255), (0, 0, 32): (255, 255, 42), (32, 32, 0): (42, 0, 255),
    (16, 16, 16): (63, 63, 63), (32, 32, 32): (0, 0, 0),
}
# The one growth of a channel sum along a grid line that the listed colours make.
ZUB5_ALLOWED_GROWTH = {((31, 0, 0), (32, 0, 0))}


def zub5_curves():
    curves = {name: [int(v) for v in text.split()] for name, text in ZUB5_CURVES.items()}
    curves["K600"] = zub5_curve_k600()
    for name, values in curves.items():
        assert len(values) == 65 and values[0] in (0,) and values[64] == 255, name
        assert all(values[i] <= values[i + 1] for i in range(64)), name
    return curves


def zub5_power_table():
    return [int((v / 255) ** 1.05 * 255) for v in range(256)]


def zub5_shape(level):
    return 1 - (1 - level / 32) ** 2


def zub5_cube():
    full = {"c": (75, 210, 255), "m": (250, 15, 255), "y": (255, 255, 42)}
    shares = {}
    for ink, values in full.items():
        shares[ink] = [[1 - (1 - values[ch] / 255) * zub5_shape(level) for level in range(LEVELS)]
                       for ch in range(3)]
    # Cyan's green dips below its full value and comes back to it at full tone.
    shares["c"][1] = [shares["c"][1][level] - 8 / 255 * 4 * (level / 32) * (1 - level / 32)
                      for level in range(LEVELS)]
    # Cyan and magenta together: red and green fall to the listed blue's.
    pair = []
    for ch in range(3):
        product = 255 * full["c"][ch] / 255 * full["m"][ch] / 255
        target = ZUB5_FIXED_COLOURS[(32, 32, 0)][ch]
        pair.append(target / product if product else 1.0)
    # The grey part: how dark, and how neutral, by the smallest level.
    def chroma(c, m, y):
        rgb = []
        for ch in range(3):
            p = 1 - (1 - pair[ch]) * zub5_shape(c) * zub5_shape(m)
            rgb.append(255 * shares["c"][ch][c] * shares["m"][ch][m] * shares["y"][ch][y] * p)
        return rgb
    middle = chroma(16, 16, 16)
    mean16 = sum(middle) / 3
    # Darkening g(l) = 1 - (l / 32)^q with the mean at [16][16][16] brought to 63.
    import math
    q = math.log(1 - 63 / mean16) / math.log(0.5)
    values = {}
    for c in range(LEVELS):
        for m in range(LEVELS):
            for y in range(LEVELS):
                g = min(c, m, y)
                dark = 1 - (g / 32) ** q
                pull = 1 - (2 * g / 32 - 1) ** 2 if g else 0.0
                rgb = chroma(c, m, y)
                mean = sum(rgb) / 3
                values[(c, m, y)] = [min(255, max(0, int(((1 - pull) * v + pull * mean) * dark + 0.5)))
                                     for v in rgb]
    for point, rgb in ZUB5_FIXED_COLOURS.items():
        values[point] = list(rgb)
    for c in range(LEVELS):
        for m in range(LEVELS):
            for y in range(LEVELS):
                point = (c, m, y)
                below = [p for p in ((c - 1, m, y), (c, m - 1, y), (c, m, y - 1))
                         if min(p) >= 0 and (p, point) not in ZUB5_ALLOWED_GROWTH]
                if not below:
                    continue
                limit = min(sum(values[p]) for p in below)
                rgb = values[point]
                if point in ZUB5_FIXED_COLOURS:
                    assert sum(rgb) <= limit, (point, rgb, limit)
                    continue
                while sum(rgb) > limit:
                    channel = max(range(3), key=lambda k: rgb[k])
                    rgb[channel] -= 1
    return values


def zub5_check(curves, power, colours):
    assert curves["K600"][63] == 252 and curves["K600"][64] == 255
    assert power[0] == 0 and power[255] == 255
    for point, rgb in ZUB5_FIXED_COLOURS.items():
        assert tuple(colours[point]) == rgb, (point, colours[point])
    whites = [p for p, v in colours.items() if v == [255, 255, 255]]
    assert whites == [(0, 0, 0)], whites
    for (c, m, y), rgb in colours.items():
        for p in ((c + 1, m, y), (c, m + 1, y), (c, m, y + 1)):
            if p in colours and ((c, m, y), p) not in ZUB5_ALLOWED_GROWTH:
                assert sum(colours[p]) <= sum(rgb), ((c, m, y), p)


def zub5_source():
    curves = zub5_curves()
    power = zub5_power_table()
    colours = zub5_cube()
    zub5_check(curves, power, colours)
    parts = ["// Generated by data/generators/preview_colour_tables.py; do not edit.\n"
             '#include "Zub5PreviewTables.h"\n\nnamespace zub5 {\n\n']
    for name in list(ZUB5_CURVES) + ["K600"]:
        parts.append(array(f"kCurve{name}", curves[name], 13) + "\n")
    parts.append(array("kPowerTable", power, 16) + "\n")
    parts.append("// Red, green, blue at ((c * 33 + m) * 33 + y) * 3.\n")
    parts.append(array("kZub5ColourCube", flat_cube(colours), 33) + "\n")
    parts.append("}  // namespace zub5\n")
    return "".join(parts)


def main(argv):
    first = emit(source(), OUTPUT, argv)
    second = emit(zub5_source(), ZUB5_OUTPUT, argv)
    return first or second


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
