# SPDX-License-Identifier: GPL-3.0-or-later
"""Exact rationals rounded as the program rounds them, for the reference
scripts beside this file: one operation of the 80-bit arithmetic (64 bits,
ties to even), a store into a 6-byte real (40 bits, ties away from zero), a
decimal read as the input box reads it, and a value written as the display
writes it (an 18-digit scaled integer, cut to 15 digits by the 16th, then to
13 characters)."""
import math
import re
from fractions import Fraction as F


def binary_exponent(x):  # of a positive value, exactly: 2 ** e <= x < 2 ** (e + 1)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while F(2) ** e > x:
        e -= 1
    while F(2) ** (e + 1) <= x:
        e += 1
    return e


def round_bits(x, bits, ties_even):
    if x == 0:
        return F(0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = binary_exponent(x)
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


def from_words(w0, w1, w2):  # a 6-byte real from its three 16-bit words
    fraction = ((w2 & 0x7FFF) << 24) | (w1 << 8) | (w0 >> 8)
    return (1 + F(fraction, 2 ** 39)) * F(2) ** ((w0 & 0xFF) - 129)


def typed(text):  # a plain decimal, read as the input box reads it
    text = text.replace(",", ".")
    whole, _, part = text.partition(".")
    acc = F(int(whole + part))
    return store(ext(acc / 10 ** len(part)) if part else acc)


def shown(x, unit=""):  # the 13 characters a result shows of a positive value
    n = (binary_exponent(x) * 19728) // 65536 + 1
    k = 18 - n
    y = ext(x * 10 ** k) if k >= 0 else ext(x / 10 ** -k)
    y = round(y)  # ties to even
    if y >= 10 ** 18:
        y = round(ext(F(y, 10)))
        n += 1
    digits = str(y)
    d15 = int(digits[:15])
    if int(digits[15]) >= 5:
        d15 += 1
        if d15 == 10 ** 15:
            d15, n = 10 ** 14, n + 1
    d = str(d15).rstrip("0")
    assert -3 <= n <= 13, "only plain numbers here"
    if n >= 1:
        text = d[:n].ljust(n, "0") + ("." + d[n:] if len(d) > n else "")
    else:
        text = "0." + "0" * -n + d
    text = text[:13]
    text = text[:-1] if text.endswith(".") else text
    return text + (" " + unit if unit else "")


def table_masses(path, table="programa"):
    """{symbol: stored mass} of a table: "programa" reads the keys' stored
    words from calc/element_table.cpp; "atual" reads data/elements.tsv and
    stores each decimal weight as the nearest 6-byte real (ties away from
    zero), as the program does."""
    with open(path, encoding="utf-8") as source:
        text = source.read()
    masses = {}
    if table == "atual":
        for line in text.splitlines():
            if line.startswith("#") or not line.strip():
                continue
            _, symbol, _, weight, _ = line.split("\t")
            masses[symbol] = round_bits(F(weight), 40, False)
        assert len(masses) == 118, len(masses)
        return masses
    pattern = r'\{"Button\d+", "(\w+)", "([^"]*)"_latin1, Real48::FromWords\(0x(\w+), 0x(\w+), 0x(\w+)\)\}'
    for symbol, _, w0, w1, w2 in re.findall(pattern, text):
        masses[symbol] = from_words(int(w0, 16), int(w1, 16), int(w2, 16))
    assert len(masses) == 58, len(masses)
    return masses
