# SPDX-License-Identifier: GPL-3.0-or-later
"""Exact rationals rounded as the program rounds them, for the reference
scripts beside this file: one operation of the 80-bit arithmetic (64 bits,
ties to even) and a store into a 6-byte real (40 bits, ties away from zero)."""
import math
from fractions import Fraction as F


def round_bits(x, bits, ties_even):
    if x == 0:
        return F(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while F(2) ** e > x:
        e -= 1
    while F(2) ** (e + 1) <= x:
        e += 1
    scale = F(2) ** (bits - 1 - e)
    scaled = x * scale
    low = math.floor(scaled)
    rest = scaled - low
    if rest > F(1, 2) or (rest == F(1, 2) and (not ties_even or low % 2 == 1)):
        low += 1
    return sign * F(low) / scale


def ext(x):  # one operation of the 80-bit arithmetic
    return round_bits(x, 64, True)


def store(x):  # into a 6-byte real
    return round_bits(ext(x), 40, False)
