#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""pesolab-cli's reaction command checked against exact rational arithmetic,
worked out apart from the program: random reactions built from random
coefficients, balanced here by exact elimination over the rationals, with
random amounts of one to three species (masses, amounts of substance,
solutions); every coefficient, molar mass, amount, mass, role, leftover and
yield compared with the correctly stored values of the documented steps.

    reaction_reference.py PESOLAB_CLI [--cases N] [--seed S]
"""
import argparse
import json
import math
import random
import sys
from fractions import Fraction as F

from exact_rounding import shown, store, typed  # noqa: E402  (beside this file)
from lab_reference import (AMOUNT_FLOOR, SIMPLE, Checker, element_masses, molar_mass,  # noqa: E402
                           number_text, run, scaled)
AMOUNT_UNITS = {"mg": (0, True), "g": (3, True), "kg": (6, True), "mmol": (0, False), "mol": (3, False)}
CONCENTRATIONS = {"mol/L": (0, False), "mmol/L": (-3, False), "umol/L": (-6, False),
                  "g/L": (0, True), "mg/mL": (0, True), "%": (1, True)}
VOLUMES = {"mL": 0, "L": 3, "uL": -3}


def built_reaction(rng):
    """Species as [(symbol, count)...] terms, which are products, and the
    coefficients they were built with."""
    while True:
        pool = rng.sample(SIMPLE, rng.randint(2, 4))
        n = rng.randint(2, 6)
        reactants = rng.randint(1, n - 1)
        species, product, coefficients = [], [], []
        left = {e: 0 for e in pool}
        for _ in range(reactants):
            counts = {e: (rng.randint(1, 6) if rng.random() < 0.7 else 0) for e in pool}
            c = rng.randint(1, 5)
            for e in pool:
                left[e] += c * counts[e]
            species.append(counts), product.append(False), coefficients.append(c)
        for _ in range(n - reactants - 1):
            c = rng.randint(1, 3)
            counts = {}
            for e in pool:
                most = min(left[e] // (2 * c), 6)
                counts[e] = rng.randint(0, most) if most > 0 else 0
                left[e] -= c * counts[e]
            species.append(counts), product.append(True), coefficients.append(c)
        divisor = math.gcd(*left.values())
        if divisor == 0:
            continue
        species.append({e: v // divisor for e, v in left.items()})
        product.append(True), coefficients.append(divisor)
        terms = [[(e, k) for e, k in counts.items() if k] for counts in species]
        texts = [formula_text(t) for t in terms]
        if all(texts) and len(set(texts)) == len(texts):
            return terms, product, coefficients


def formula_text(terms):
    return "".join(s + (str(c) if c != 1 else "") for s, c in terms)


def null_space(terms, product):
    """A basis of the null space of the element-by-species matrix, exactly."""
    elements = sorted({s for t in terms for s, _ in t})
    rows = [[F(dict(t).get(e, 0) * (-1 if p else 1)) for t, p in zip(terms, product)] for e in elements]
    n = len(terms)
    pivots, r = [], 0
    for col in range(n):
        pivot = next((i for i in range(r, len(rows)) if rows[i][col] != 0), None)
        if pivot is None:
            continue
        rows[r], rows[pivot] = rows[pivot], rows[r]
        rows[r] = [v / rows[r][col] for v in rows[r]]
        for i in range(len(rows)):
            if i != r and rows[i][col] != 0:
                rows[i] = [a - rows[i][col] * b for a, b in zip(rows[i], rows[r])]
        pivots.append(col)
        r += 1
    basis = []
    for free in (c for c in range(n) if c not in pivots):
        v = [F(0)] * n
        v[free] = F(1)
        for i, col in enumerate(pivots):
            v[col] = -rows[i][free]
        basis.append(v)
    return basis


def lowest_integers(v):
    denominator = math.lcm(*(x.denominator for x in v))
    ints = [int(x * denominator) for x in v]
    divisor = math.gcd(*ints)
    ints = [x // divisor for x in ints]
    return [-x for x in ints] if ints[0] < 0 else ints


def amount_text(rng):
    """A typed amount and its value: (text, value, by mass)."""
    if rng.random() < 0.25:
        unit = rng.choice(list(CONCENTRATIONS))
        volume_unit = rng.choice(list(VOLUMES))
        c = number_text(rng, rng.randint(1, 4), rng.randint(0, 3))
        v = number_text(rng, rng.randint(1, 4), rng.randint(0, 2))
        if typed(c) <= AMOUNT_FLOOR or typed(v) <= AMOUNT_FLOOR:
            return None
        k, by_mass = CONCENTRATIONS[unit]
        return f"{c} {unit} {v} {volume_unit}", scaled(store(typed(c) * typed(v)), k + VOLUMES[volume_unit]), by_mass
    unit = rng.choice(list(AMOUNT_UNITS))
    number = number_text(rng, rng.randint(1, 6), rng.randint(0, 3))
    if typed(number) <= AMOUNT_FLOOR:
        return None
    k, by_mass = AMOUNT_UNITS[unit]
    return f"{number}{rng.choice(['', ' '])}{unit}", scaled(typed(number), k), by_mass


def shown_value(x, unit=""):
    return ("0" + (" " + unit if unit else "")) if x == 0 else shown(x, unit)


def mass_text(mg):
    return shown_value(mg, "mg") if mg < 1000 else shown_value(scaled(mg, -3), "g")


def expected(masses, terms, product, coefficients, given):
    """The results the command writes, in the documented order of steps."""
    m = [molar_mass(masses, t) for t in terms]
    n = len(terms)
    mmol, mg = [None] * n, [None] * n
    given_mmol = {}
    for j, (value, by_mass) in given.items():
        if by_mass:
            mg[j], given_mmol[j] = value, store(value / m[j])
        else:
            given_mmol[j], mg[j] = value, store(value * m[j])
        mmol[j] = given_mmol[j]
    reactants = [j for j in given if not product[j]]
    setters = reactants if reactants else [j for j in given]
    if not reactants and len(setters) > 1:
        return None
    extents = {j: store(given_mmol[j] / coefficients[j]) for j in setters}
    extent = min(extents.values())
    roles, lines = [], []
    left, yields = {}, {}
    for j in range(n):
        role = "produto" if product[j] else "reagente"
        if j in extents and extents[j] == extent:
            role = "limitante" if not product[j] else role
        else:
            mmol[j] = store(extent * coefficients[j])
            mg[j] = store(mmol[j] * m[j])
            if j in given and not product[j]:
                role = "em excesso"
                left[j] = store(given_mmol[j] - mmol[j])
            elif j in given:
                yields[j] = store(store(given_mmol[j] * 100) / mmol[j])
        roles.append(role)
    rows = [f"coeficiente {coefficients[j]}; {shown_value(m[j], 'g/mol')}; {shown_value(mmol[j], 'mmol')}; "
            f"{mass_text(mg[j])}; {roles[j]}" for j in range(n)]
    limiting = [formula_text(terms[j]) for j in range(n) if roles[j] == "limitante"]
    if limiting:
        lines.append(("Reagente limitante", ", ".join(limiting)))
    for j in range(n):
        if j in left:
            left_mg = store(left[j] * m[j])
            lines.append((f"Sobra de {formula_text(terms[j])}",
                          f"{shown_value(left[j], 'mmol')} ({mass_text(left_mg)})"))
        if j in yields:
            lines.append((f"Rendimento de {formula_text(terms[j])}", shown_value(yields[j], "%")))
    return rows, lines


def equation_text(terms, product, coefficients=None):
    text = ""
    for j, t in enumerate(terms):
        if j:
            text += " -> " if product[j] and not product[j - 1] else " + "
        if coefficients and coefficients[j] != 1:
            text += f"{coefficients[j]} "
        text += formula_text(t)
    return text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--cases", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=31)
    args = parser.parse_args()
    masses = element_masses(args.cli, SIMPLE)
    rng = random.Random(args.seed)
    check = Checker()
    cases = []
    while len(cases) < args.cases:
        terms, product, built = built_reaction(rng)
        if any(molar_mass(masses, t) >= 999999 for t in terms):
            continue
        basis = null_space(terms, product)
        given = {}
        texts = []
        for j in rng.sample(range(len(terms)), rng.randint(0, min(3, len(terms)))):
            amount = amount_text(rng)
            if amount is None:
                continue
            given[j] = amount[1:]
            texts.append(f"{formula_text(terms[j])}={amount[0]}")
        cases.append((terms, product, built, basis, given, texts))
    lines = "".join("\t".join([equation_text(t, p)] + texts) + "\n" for t, p, _, _, _, texts in cases)
    out = run(args.cli, ["--format", "json", "reaction", "-"], lines).splitlines()
    if len(out) != len(cases):
        print(f"{len(out)} lines for {len(cases)} cases", file=sys.stderr)
        return 1
    compared = 0
    refused = []
    for (terms, product, built, basis, given, texts), line in zip(cases, out):
        got = json.loads(line)
        what = line and json.loads(line)["input"]
        if len(basis) > 1:
            check.expect(what, got.get("message", ""),
                         f"Há {len(basis)} reações independentes entre estas espécies: dê os coeficientes de "
                         f"{len(basis)} espécies para decidir a reação.")
            continue
        coefficients = lowest_integers(basis[0])
        check.expect(f"{what}: built coefficients", coefficients,
                     [c // math.gcd(*built) for c in built])
        wanted = None
        if given:
            try:
                wanted = expected(masses, terms, product, coefficients, given)
            except (AssertionError, ZeroDivisionError):
                continue  # a number the display writes in the exponent form
            if wanted is None:
                check.expect(what, got.get("message", ""),
                             "Dê a quantidade de um reagente, ou de um produto só.")
                continue
        results = [(r["quantity"], r["text"]) for r in got["results"]]
        if not given or "message" not in got:
            check.expect(f"{what}: balanced", results[:1],
                         [("Equação equilibrada", equation_text(terms, product, coefficients))])
        if not given:
            continue
        if "message" in got:
            # The keys' own refusals (a molar mass past a limit) and overflows are told, not checked here.
            refused.append(got["message"])
            continue
        rows, extra = wanted
        check.expect(f"{what}: rows", [text for _, text in results[1:1 + len(terms)]], rows)
        check.expect(f"{what}: lines", results[1 + len(terms):], extra)
        compared += 1
    print(f"reaction_reference: {check.cases} checks over {len(cases)} reactions "
          f"({compared} with amounts compared, {len(refused)} refused: {sorted(set(refused))[:3]}), "
          f"{check.failures} mismatches")
    return 1 if check.failures or compared < len(cases) // 10 else 0


if __name__ == "__main__":
    sys.exit(main())
