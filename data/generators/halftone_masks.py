#!/usr/bin/env python3
"""Generates the two 256 x 256 threshold masks of the mask-modulated error diffusion.

A (values 0..255): every value occurs 256 times, except 0 and 1 (128 times each) and 2 (512
times). Positions holding 0 or 1 are the sparse positions where light ink may place a dot
against the error; they must be spread evenly, so A is blue noise: neighbouring entries are
anticorrelated, with a correlation of -0.50 across and down.

B (values -256..255): -256 and 255 occur 65 times each, every other value 128 or 129 times; the
129-count values are chosen so that exactly 43057 entries (65.70 %) are below 80, the split
value of the two threshold bands. Neighbour correlation -0.40 across and down. B is made from
its own noise stream, so it is unrelated to A.

Method, for each mask:
1. White noise w on a 256 x 256 torus, uniform in (-0.5, 0.5).
2. High-pass shaping f = w - k * (sum of the four neighbours of w). For white noise the
   neighbour correlation of f is -2k / (1 + 4k^2): k = 1/2 gives -0.5, k = 1/4 gives -0.4.
3. Rank fill: the leading entries of row 0 are fixed; every other position takes a value of the
   mask's value multiset in the order of f, which keeps the counts exact.
4. Refinement: swaps of two free entries (which keep the counts) are accepted while they bring
   the across and down correlations nearer the target, until both are within REFINE_TOLERANCE.

Correlation here: mean over all neighbouring pairs (no wrap-around) of (v - m)(v' - m) / s^2,
with m and s^2 the mean and variance of the whole mask. The generator checks the stated counts
and first values exactly and the correlations within CHECK_TOLERANCE (0.02); |corr(A, B)| must
stay below 0.02.

The random numbers come from a fixed-seed generator of our own (splitmix64) and all arithmetic
is IEEE double, so the output is the same on every Python version.

Usage:
    halftone_masks.py            write the table source next to the halftone engine
    halftone_masks.py --check    exit 1 when the committed source differs from the output
    halftone_masks.py --stdout   print the source
"""

import pathlib
import sys

from fixed_seed_random import SplitMix64
from generated_source import emit

SIDE = 256
CELLS = SIDE * SIDE

A_SEED = 0x4D41534B41303031  # "MASKA001"
A_LEADING = [122, 251, 26, 224, 122, 219, 145, 104, 149, 92, 10, 180]
A_CORRELATION = -0.50
A_SHAPING = 0.5

B_SEED = 0x4D41534B42303031  # "MASKB001"
B_LEADING = [-92, 85, -47, -1, -12, -230, 222, -104, 55, -121, -150, 194]
B_CORRELATION = -0.40
B_SHAPING = 0.25
B_MIN, B_MAX = -256, 255
B_END_COUNT = 65
B_SPLIT = 80
B_BELOW_SPLIT = 43057  # 65.70 % of the entries

REFINE_TOLERANCE = 0.002
CHECK_TOLERANCE = 0.02
REFINE_STEPS = 2_000_000

OUTPUT = (pathlib.Path(__file__).resolve().parents[2]
          / "imgproc" / "halftone" / "HalftoneMasks.cpp")


def a_values():
    counts = {v: 256 for v in range(256)}
    counts[0] = counts[1] = 128
    counts[2] = 512
    return [v for v in range(256) for _ in range(counts[v])]


def b_values(rng):
    counts = {v: 128 for v in range(B_MIN, B_MAX + 1)}
    counts[B_MIN] = counts[B_MAX] = B_END_COUNT
    below = list(range(B_MIN + 1, B_SPLIT))
    above = list(range(B_SPLIT, B_MAX))
    extra = CELLS - sum(counts.values())
    extra_below = B_BELOW_SPLIT - sum(counts[v] for v in range(B_MIN, B_SPLIT))
    rng.shuffle(below)
    rng.shuffle(above)
    for v in below[:extra_below] + above[:extra - extra_below]:
        counts[v] += 1
    return [v for v in range(B_MIN, B_MAX + 1) for _ in range(counts[v])]


def shaped_field(rng, shaping):
    w = [rng.unit() - 0.5 for _ in range(CELLS)]
    field = [0.0] * CELLS
    for y in range(SIDE):
        up = ((y - 1) % SIDE) * SIDE
        down = ((y + 1) % SIDE) * SIDE
        row = y * SIDE
        for x in range(SIDE):
            left = (x - 1) % SIDE
            right = (x + 1) % SIDE
            neighbours = w[row + left] + w[row + right] + w[up + x] + w[down + x]
            field[row + x] = w[row + x] - shaping * neighbours
    return field


def rank_fill(field, values, leading):
    pool = list(values)
    for v in leading:
        pool.remove(v)
    pool.sort()
    free = sorted(range(len(leading), CELLS), key=lambda i: (field[i], i))
    table = list(leading) + [0] * (CELLS - len(leading))
    for position, value in zip(free, pool):
        table[position] = value
    return table


def moments(table):
    mean = sum(table) / CELLS
    variance = sum((v - mean) ** 2 for v in table) / CELLS
    return mean, variance


def product_sums(table):
    across = sum(table[y * SIDE + x] * table[y * SIDE + x + 1]
                 for y in range(SIDE) for x in range(SIDE - 1))
    down = sum(table[i] * table[i + SIDE] for i in range(CELLS - SIDE))
    return across, down


PAIRS = SIDE * (SIDE - 1)  # neighbouring pairs across, and as many down


def correlations(table):
    mean, variance = moments(table)
    across, down = product_sums(table)
    return ((across / PAIRS - mean * mean) / variance,
            (down / PAIRS - mean * mean) / variance)


def neighbour_sums(table, i):
    x, y = i % SIDE, i // SIDE
    across = (table[i - 1] if x > 0 else 0) + (table[i + 1] if x < SIDE - 1 else 0)
    down = (table[i - SIDE] if y > 0 else 0) + (table[i + SIDE] if y < SIDE - 1 else 0)
    return across, down


def adjacent(p, q):
    d = abs(p - q)
    return d == SIDE or (d == 1 and p // SIDE == q // SIDE)


def refine(table, pinned, target, rng):
    """Swaps free entries until both neighbour correlations are within REFINE_TOLERANCE."""
    mean, variance = moments(table)
    goal = (target * variance + mean * mean) * PAIRS  # product sum that gives the target
    slack = REFINE_TOLERANCE * variance * PAIRS
    across, down = product_sums(table)
    for _ in range(REFINE_STEPS):
        if abs(across - goal) <= slack and abs(down - goal) <= slack:
            return table
        p = pinned + rng.below(CELLS - pinned)
        q = pinned + rng.below(CELLS - pinned)
        vp, vq = table[p], table[q]
        if vp == vq or adjacent(p, q):
            continue
        pa, pd = neighbour_sums(table, p)
        qa, qd = neighbour_sums(table, q)
        new_across = across + (vq - vp) * pa + (vp - vq) * qa
        new_down = down + (vq - vp) * pd + (vp - vq) * qd
        if abs(new_across - goal) + abs(new_down - goal) < abs(across - goal) + abs(down - goal):
            table[p], table[q] = vq, vp
            across, down = new_across, new_down
    raise RuntimeError("refinement did not reach the target correlation")


def make_mask(seed, values_of, shaping, leading, target):
    rng = SplitMix64(seed)
    values = values_of(rng)
    table = rank_fill(shaped_field(rng, shaping), values, leading)
    return refine(table, len(leading), target, rng)


def cross_correlation(a, b):
    ma, va = moments(a)
    mb, vb = moments(b)
    return sum((x - ma) * (y - mb) for x, y in zip(a, b)) / CELLS / (va * vb) ** 0.5


def check(a, b, b_pool):
    assert len(a) == CELLS and a[:len(A_LEADING)] == A_LEADING
    assert sorted(a) == a_values()
    assert len(b) == CELLS and b[:len(B_LEADING)] == B_LEADING
    assert sorted(b) == b_pool
    assert b.count(B_MIN) == b.count(B_MAX) == B_END_COUNT
    assert all(128 <= b.count(v) <= 129 for v in range(B_MIN + 1, B_MAX))
    assert sum(1 for v in b if v < B_SPLIT) == B_BELOW_SPLIT
    for table, target in ((a, A_CORRELATION), (b, B_CORRELATION)):
        for c in correlations(table):
            assert abs(c - target) <= CHECK_TOLERANCE, (c, target)
    assert abs(cross_correlation(a, b)) <= CHECK_TOLERANCE


def rows(values, per_line):
    for i in range(0, len(values), per_line):
        yield "    " + ", ".join(str(v) for v in values[i:i + per_line]) + ","


def render(a, b):
    lines = [
        "// Generated by data/generators/halftone_masks.py; do not edit by hand.",
        '#include "halftone/HalftoneMasks.h"',
        "",
        "namespace imgproc {",
        "",
        "// clang-format off",
        "const int16_t kMaskA[kMaskCells] = {",
        *rows(a, 32),
        "};",
        "",
        "const int16_t kMaskB[kMaskCells] = {",
        *rows(b, 32),
        "};",
        "// clang-format on",
        "",
        "}  // namespace imgproc",
        "",
    ]
    return "\n".join(lines)


def main(argv):
    a = make_mask(A_SEED, lambda rng: a_values(), A_SHAPING, A_LEADING, A_CORRELATION)
    b = make_mask(B_SEED, b_values, B_SHAPING, B_LEADING, B_CORRELATION)
    check(a, b, b_values(SplitMix64(B_SEED)))
    text = render(a, b)
    return emit(text, OUTPUT, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
