#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Expected results of `pesolab-cli solution`, worked out apart from the program.

Exact rational arithmetic (fractions) with the calculator's documented
roundings: every product, sum and quotient rounded to a 64-bit significand
(nearest, ties to even), then stored as a 6-byte real (40 bits, ties away from
zero); the number text as the display writes it (18-digit scaled integer, cut
to 15 digits by the 16th, then to 13 characters). Prints one C++ table row per
example for tests/cli/solution_test.cpp.

    solution_reference.py [TABLE_FILE [--table atual]]

The table: calc/element_table.cpp (the default, beside this file's folder)
or data/elements.tsv with --table atual.
"""
import argparse
import os

from fractions import Fraction as F

from exact_rounding import shown, store, table_masses, typed  # beside this file

parser = argparse.ArgumentParser()
parser.add_argument("table_file", nargs="?",
                    default=os.path.join(os.path.dirname(__file__), "..", "..", "calc", "element_table.cpp"))
parser.add_argument("--table", choices=["programa", "atual"], default="programa")
arguments = parser.parse_args()
MASS = table_masses(arguments.table_file, arguments.table)

def molar_mass(terms):  # [(symbol, count)] in keyed order
    total = F(0)
    for symbol, count in terms:
        term = store(MASS[symbol] * count)
        total = store(term + total)
    return total

EXAMPLES = [
    ("NaCl", [("Na", 1), ("Cl", 1)], "0.1", "250"),
    ("H2O", [("H", 2), ("O", 1)], "0.5", "100"),
    ("C6H12O6", [("C", 6), ("H", 12), ("O", 6)], "0.25", "500"),
    ("NaCl", [("Na", 1), ("Cl", 1)], "1.5", "0.75"),
    ("H2O", [("H", 2), ("O", 1)], "0.123", "45.6"),
    ("C6H12O6", [("C", 6), ("H", 12), ("O", 6)], "0.0333", "3.3"),
]

for formula, terms, c, v in EXAMPLES:
    m = molar_mass(terms)
    mmol = store(typed(c) * typed(v))
    mg = store(mmol * m)
    print(f'{{"{formula}", "{c}", "{v}", "{shown(m)} g/mol", "{shown(mmol)} mmol", '
          f'"{shown(mg)} mg"}},')
