#!/usr/bin/env python3
"""Writes the test blob: 3 MiB and 5 bytes of a 32-bit linear congruential sequence (seed 1,
x = x * 1103515245 + 12345, each byte the top 8 bits), which the resource test computes again."""
import sys

SIZE = 3 * 1024 * 1024 + 5
x = 1
out = bytearray(SIZE)
for i in range(SIZE):
    x = (x * 1103515245 + 12345) & 0xFFFFFFFF
    out[i] = x >> 24
with open(sys.argv[1], 'wb') as f:
    f.write(out)
