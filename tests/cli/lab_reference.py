#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lab's four parts checked against exact rational arithmetic, worked out
apart from the program: random cases of composition, solution, dilution and
empirical through pesolab-cli, each result compared with the correctly
stored values of the documented steps (every operation rounded to a 64-bit
significand, nearest-even, then stored as a 6-byte real, 40 bits, ties away
from zero) written as the display writes them.

    lab_reference.py PESOLAB_CLI [--table atual --elements ELEMENTS_TSV] [--cases N] [--seed S]

The element masses of the program's table (the default) are the program's
own, read from pesolab-cli. With --table atual (given to pesolab-cli too)
they come from data/elements.tsv: each weight the 6-byte real nearest to its
decimal text, and the random formulas are made of all 118 elements, after a
few fixed ones.
"""
import argparse
import json
import os
import random
import subprocess
import sys
from fractions import Fraction as F


from exact_rounding import ext, from_words, shown, store, table_masses, typed  # noqa: E402  (beside this file)


AMOUNT_FLOOR = F(0x83126E978D4FDF3B, 2 ** 63) * F(2) ** (0x3FF5 - 16383)
MMOL_FORMULA_LIMIT = F(0xF9FFEF9DB22D0E56, 2 ** 63) * F(2) ** (0x4008 - 16383)


def element_masses(cli, symbols):
    # Each element's mass as the program holds it: its key pressed in a key
    # script, then ElementMass read from the state written after it (the
    # six bytes, least significant first).
    script = "".join(f"{symbol}\nLimpar\n" for symbol in symbols)
    masses = {}
    pressed = None
    for line in run(cli, ["--format", "json", "keys", "--state"], script).splitlines():
        event = json.loads(line)
        if event["event"] == "key":
            pressed = event["text"] if event["text"] in symbols else None
        elif event["event"] == "state" and pressed is not None:
            data = bytes.fromhex(event["ElementMass"])
            masses[pressed] = from_words(*(int.from_bytes(data[i:i + 2], "little") for i in (0, 2, 4)))
            pressed = None
    assert sorted(masses) == sorted(symbols), sorted(masses)
    return masses


def scaled(x, k):  # ScaleByPowerOfTen for these small powers, then stored
    if k == 0:
        return x
    return store(x * 10 ** k if k > 0 else x / 10 ** -k)


def molar_mass(masses, terms):  # the keys' commits, in keyed order
    total = F(0)
    for symbol, count in terms:
        total = store(store(masses[symbol] * count) + total)
    return total


def formula_text(terms):
    return "".join(s + (str(c) if c != 1 else "") for s, c in terms)


def hill(counts):  # {symbol: count} in Hill order
    symbols = sorted(counts)
    if "C" in counts:
        symbols = ["C"] + (["H"] if "H" in counts else []) + [s for s in symbols if s not in ("C", "H")]
    return [(s, counts[s]) for s in symbols]


def number_text(rng, digits, decimals):
    value = rng.randint(1, 10 ** digits - 1)
    text = str(value).rjust(decimals + 1, "0")
    if decimals:
        text = text[:-decimals] + rng.choice(".,") + text[-decimals:]
    return text


TABLE_ARGS = []  # ["--table", "atual"] for the current table


def run(cli, args, lines=None):
    # A cross build's program runs behind its emulator, named (words) in PESOLAB_EMULATOR.
    emulator = os.environ.get("PESOLAB_EMULATOR", "").split()
    done = subprocess.run(emulator + [cli, "--decimal-mark", "."] + TABLE_ARGS + args, input=lines,
                          capture_output=True,
                          text=True, check=False)
    return done.stdout


class Checker:
    def __init__(self):
        self.failures = 0
        self.cases = 0

    def expect(self, what, got, wanted):
        self.cases += 1
        if got != wanted:
            self.failures += 1
            if self.failures <= 10:
                print(f"MISMATCH {what}:\n  got    {got!r}\n  wanted {wanted!r}", file=sys.stderr)


SIMPLE = ["C", "H", "O", "N", "Na", "Cl", "S", "K", "Ca", "P", "Mg", "Fe", "Cu", "Br", "Al", "Si"]
# With the current table: any of its elements (main() fills it), after these
# fixed formulas.
SYMBOLS = list(SIMPLE)
FIXED = []
CURRENT_FIXED = [[("Xe", 1), ("F", 4)], [("He", 1)], [("La", 2), ("O", 3)], [("Rb", 2), ("S", 1), ("O", 4)],
                 [("Tc", 2), ("O", 7)], [("Og", 1)], [("Ho", 2), ("O", 3)]]


def random_terms(rng, low=1, high=4):
    if FIXED:
        return FIXED.pop(0)
    symbols = rng.sample(SYMBOLS, rng.randint(low, high))
    return [(s, rng.randint(1, 12)) for s in symbols]


def check_composition(cli, masses, rng, n, check):
    cases = []
    while len(cases) < n:
        terms = random_terms(rng)
        if molar_mass(masses, terms) < 999999:
            cases.append(terms)
    out = run(cli, ["--format", "json", "composition", "-"], "".join(formula_text(t) + "\n" for t in cases))
    for terms, line in zip(cases, out.splitlines()):
        got = json.loads(line)
        m = molar_mass(masses, terms)
        rows = []
        for symbol, count in terms:
            mass = store(masses[symbol] * count)
            rows.append((symbol, count, shown(mass), shown(store(ext(mass * 100) / m))))
        wanted = (shown(m, "g/mol"), rows, formula_text(hill(dict(terms))))
        got_rows = [(e["symbol"], e["count"], e["mass"]["text"], e["percent"]["text"]) for e in got["elements"]]
        check.expect(f"composition {formula_text(terms)}",
                     (got["results"][0]["text"] + " g/mol", got_rows, got["hill"]), wanted)


CONCENTRATION = {"mol/L": (0, True), "mmol/L": (-3, True), "umol/L": (-6, True),
                 "g/L": (0, False), "mg/mL": (0, False), "%": (1, False)}
VOLUME = {"mL": 0, "L": 3, "uL": -3}
MASS = {"mg": 0, "g": 3}


def mass_text(mg):
    g = store(mg / 1000)
    if mg < 1000:
        return f"{shown(mg, 'mg')} ({shown(g, 'g')})"
    return f"{shown(g, 'g')} ({shown(mg, 'mg')})"


def solution_expected(masses, terms, first, first_unit, volume, volume_unit):
    m = molar_mass(masses, terms)
    v = typed(volume)
    kv = VOLUME[volume_unit]
    lines = [f"Massa molar: {shown(m, 'g/mol')}"]
    if first_unit in MASS:  # the concentration a mass gives, in mol/L
        mg = scaled(typed(first), MASS[first_unit])
        mmol = store(mg / m)
        c = scaled(store(mmol / v), -kv)
        return lines + [f"Quantidade de matéria: {shown(mmol, 'mmol')}",
                        f"Concentração: {shown(c, 'mol/L')}", f"Massa: {mass_text(mg)}"]
    k, molar = CONCENTRATION[first_unit]
    product = scaled(store(typed(first) * v), k + kv)
    if molar:
        mmol = product
        if mmol <= AMOUNT_FLOOR or m >= MMOL_FORMULA_LIMIT:
            return None
        mg = store(mmol * m)
    else:
        mg = product
        if mg <= AMOUNT_FLOOR:
            return None
        mmol = store(mg / m)
    return lines + [f"Quantidade de matéria: {shown(mmol, 'mmol')}", f"Massa a pesar: {mass_text(mg)}"]


def check_solution(cli, masses, rng, n, check):
    done = 0
    while done < n:
        terms = random_terms(rng, 1, 3)
        if molar_mass(masses, terms) >= 900:
            continue
        first_unit = rng.choice(list(CONCENTRATION) + list(MASS))
        volume_unit = rng.choice(list(VOLUME))
        first = number_text(rng, rng.randint(2, 5), rng.randint(0, 3))
        volume = number_text(rng, rng.randint(2, 5), rng.randint(0, 2))
        if typed(first) <= AMOUNT_FLOOR or typed(volume) <= AMOUNT_FLOOR:
            continue
        try:
            wanted = solution_expected(masses, terms, first, first_unit, volume, volume_unit)
        except AssertionError:
            continue  # a number the display would write in the exponent form
        if wanted is None:
            continue
        got = run(cli, ["solution", formula_text(terms), first + first_unit, volume + volume_unit])
        check.expect(f"solution {formula_text(terms)} {first}{first_unit} {volume}{volume_unit}",
                     got.splitlines(), wanted)
        done += 1


def check_dilution(cli, rng, n, check):
    cases, wanted = [], []
    while len(cases) < n:
        units = [rng.choice(["mol/L", "mmol/L", "umol/L"]), rng.choice(list(VOLUME))]
        units = units + [rng.choice(["mol/L", "mmol/L"]), rng.choice(list(VOLUME))]
        texts = [number_text(rng, rng.randint(1, 4), rng.randint(0, 2)) for _ in range(4)]
        if any(typed(t) <= AMOUNT_FLOOR for t in texts):
            continue
        found = rng.randrange(4)
        scales = [CONCENTRATION[units[0]][0], VOLUME[units[1]], CONCENTRATION[units[2]][0], VOLUME[units[3]]]
        base = [scaled(typed(t), k) for t, k in zip(texts, scales)]
        side = 0 if found < 2 else 2
        complete = 2 - side
        partner = side + (1 - (found - side))
        value = store(store(base[complete] * base[complete + 1]) / base[partner])
        # C2 above C1 (given, or V1 above V2 when a concentration is found)
        # is no dilution; equal, no solvent is added.
        before, after = (base[0], base[2]) if found % 2 == 1 else (base[3], base[1])
        base[found] = value
        names = ["C1", "V1", "C2", "V2"]
        try:
            lines = [f"{names[found]}: {shown(scaled(value, -scales[found]), units[found].replace('u', 'µ'))}"]
            solvent = store(base[3] - base[1])
            if after > before:
                lines = ["C2 maior que C1: uma diluição não concentra a solução"]
            elif after == before:
                lines.append("Solvente a acrescentar (V2 − V1): nenhum (C2 igual a C1)")
            elif solvent > 0:
                lines.append(f"Solvente a acrescentar (V2 − V1): "
                             f"{shown(scaled(solvent, -scales[3]), units[3].replace('u', 'µ'))}")
        except AssertionError:
            continue
        texts[found] = "?"
        cases.append(" ".join(t + u for t, u in zip(texts, units)))
        wanted.append("\t".join(lines))
    out = run(cli, ["dilution", "-"], "".join(c + "\n" for c in cases))
    for case, got, w in zip(cases, out.splitlines(), wanted):
        check.expect(f"dilution {case}", got, w)


def empirical_expected(masses, rows, molar):
    moles = [store(typed(v) / masses[s]) for s, v in rows]
    smallest = min(moles)
    ratios = [store(n / smallest) for n in moles]
    lines = ["Razões (÷ a menor): " + "; ".join(f"{s} {shown(r)}" for (s, _), r in zip(rows, ratios))]
    for k in range(1, 13):
        scaled_ratios = [store(r * k) for r in ratios]
        wholes = [round(x) for x in scaled_ratios]  # ties to even, as FRNDINT
        if all(abs(x - w) <= ext(F(1, 20)) for x, w in zip(scaled_ratios, wholes)):
            break
    else:
        return lines, "Nenhum multiplicador"
    counts = {s: w for (s, _), w in zip(rows, wholes)}
    formula = hill(counts)
    m = molar_mass(masses, formula)
    lines += [f"Multiplicador: {k}", f"Fórmula empírica: {formula_text(formula)}",
              f"Massa molar da fórmula empírica: {shown(m, 'g/mol')}"]
    if molar is None:
        return lines, None
    given = typed(molar)
    j = max(1, round(store(given / m)))
    if store(abs(given - store(m * j)) / given) > ext(F(1, 50)):
        return lines, "A massa molar dada"
    molecular = [(s, c * j) for s, c in formula]
    return lines + [f"Fórmula molecular: {formula_text(molecular)}",
                    f"Massa molar da fórmula molecular: {shown(molar_mass(masses, molecular), 'g/mol')}"], None


def check_empirical(cli, masses, rng, n, check):
    cases, wanted = [], []
    while len(cases) < n:
        terms = random_terms(rng, 2, 4)
        terms = [(s, rng.randint(1, 6)) for s, _ in terms]
        total = sum(masses[s] * c for s, c in terms)
        # Masses in g with a little noise, as a weighing gives them.
        rows = [(s, f"{float(masses[s] * c * 100 / total) * rng.uniform(0.999, 1.001):.3f}") for s, c in terms]
        molar = None
        if rng.random() < 0.5:
            molar = f"{float(total) * rng.randint(1, 4) * rng.uniform(0.995, 1.005):.2f}"
        try:
            lines, refusal = empirical_expected(masses, rows, molar)
        except AssertionError:
            continue
        if refusal is not None:
            lines = [refusal]
        operands = " ".join(f"{s}={v}g" for s, v in rows) + (f" M={molar}" if molar else "")
        cases.append(operands)
        wanted.append(lines)
    out = run(cli, ["empirical", "-"], "".join(c + "\n" for c in cases))
    for case, got, w in zip(cases, out.splitlines(), wanted):
        if len(w) == 1 and not w[0].startswith("Razões"):
            check.expect(f"empirical {case}", got.startswith(w[0]), True)
        else:
            # A note (an element without a standard weight) follows the results.
            check.expect(f"empirical {case}", [f for f in got.split("\t") if not f.startswith("nota: ")], w)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--table", choices=["programa", "atual"], default="programa")
    parser.add_argument("--elements", help="data/elements.tsv, the current table's weights")
    parser.add_argument("--cases", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=20261225)
    args = parser.parse_args()
    if args.table == "atual":
        masses = table_masses(args.elements, "atual")
        TABLE_ARGS.extend(["--table", "atual"])
        SYMBOLS[:] = sorted(masses)
        FIXED.extend(CURRENT_FIXED)
    else:
        masses = element_masses(args.cli, SIMPLE)
    rng = random.Random(args.seed)
    for name, work in [("composition", lambda c: check_composition(args.cli, masses, rng, args.cases, c)),
                       ("solution", lambda c: check_solution(args.cli, masses, rng, args.cases, c)),
                       ("dilution", lambda c: check_dilution(args.cli, rng, args.cases, c)),
                       ("empirical", lambda c: check_empirical(args.cli, masses, rng, args.cases, c))]:
        check = Checker()
        work(check)
        print(f"{name}: {check.cases} cases, {check.failures} mismatches")
        if check.failures or check.cases < args.cases:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
