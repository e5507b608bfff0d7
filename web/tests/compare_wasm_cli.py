#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""pesolab-cli built to WebAssembly, run under node, against the native build.

Runs the command-line case scripts and seeded random key scripts through
both and requires byte-identical standard output, standard error and exit
code.

  compare_wasm_cli.py NATIVE_CLI WASM_CLI_JS CASES_DIR [--threaded THREADED_CLI_JS]
                      [--scripts N] [--seed S] [--jobs J] [--locale NAME]

With --locale, the random scripts that take the system's decimal mark run a
second time under LC_ALL=NAME (made with localedef for the native program when
the system lacks it), where both builds must read the same mark.
"""
import argparse
import concurrent.futures
import pathlib
import random
import shlex
import subprocess
import sys
import tempfile

# The batch commands (a formula command with "-" for the formula) work lines
# out on worker threads: these cases run on the build with thread support
# (--threaded), or not at all without it.
FORMULA_COMMANDS = {"mass", "mg-to-mmol", "mmol-to-mg", "composition", "solution"}


def is_threaded(args):
    for at, arg in enumerate(args):
        if arg in FORMULA_COMMANDS:
            return at + 1 < len(args) and args[at + 1] == "-"
    return False

CONVERSION_KEYS = {"mg < >  mmol", "mmol < > mg", "Button17", "Button46"}

ANSWERS = [
    "1", "2", "1000", "0.002", "0.001", "0.0011", "0", "-5", " 5", "5 ", "1,5",
    "1E37", "1E39", "1e-40", "abc", "", "12345678901234", "0000000000001",
    "3.14159265358979", "1.5E3", ".5", "5.", "+7", "ção", "日本", "9" * 13,
]


def random_answer(rng):
    return "cancel" if rng.random() < 0.15 else "answer: " + rng.choice(ANSWERS)


def random_script(rng, keys, native):
    """Random keys, each input box answered: the native program tells which
    keys open one, and the script is mended until it runs to its end."""
    lines = []
    for _ in range(rng.randint(1, 120)):
        key = rng.choice(keys)
        lines.append(key)
        if key in CONVERSION_KEYS:
            lines.append(random_answer(rng))
    for _ in range(len(lines) + 1):
        code, _, err = run(native + ["keys"], ("\n".join(lines) + "\n").encode())
        if code != 2:
            break
        message = err.decode()
        line = int(message.split("linha ", 1)[1].split(":", 1)[0])
        if "sem caixa de entrada aberta" in message:
            del lines[line - 1]
        elif "acaba sem responder" in message:
            lines.append(random_answer(rng))
        else:
            lines.insert(line - 1, random_answer(rng))
    return "\n".join(lines) + "\n"


def key_names():
    """Every key's caption, a few by control name, the other keys weighted up."""
    elements = ("C H O N P F K I S B U V W Li Ca In As Cl Cr Zn Pd Pt Na Sr Si Sb Br Mn Zr Ag "
                "Au Ba Ge Bi Fe Nb Cd Hg Cs Sn Sc Co Mo Eu Be Al Pb Se Ti Ni Ru Os Gd Mg Ga "
                "Cu Rh Ir").split()
    others = [str(d) for d in range(10)] + ["Limpar", "Massa Molar", "mg < >  mmol",
                                            "mmol < > mg", "Button17", "Button46", "Button2"]
    return elements + others * 3


C_LOCALE = {"LC_ALL": "C"}


def run(command, stdin_bytes, locale=None):
    env = {"PATH": "/usr/bin:/bin", **(locale or C_LOCALE)}
    done = subprocess.run(command, input=stdin_bytes, capture_output=True, env=env)
    return done.returncode, done.stdout, done.stderr


def named_locale(name, folder):
    """LC_ALL=name for both builds, and for the native one a LOCPATH holding
    the locale compiled by localedef (pt_BR.UTF-8: the pt_BR source, UTF-8)."""
    language, _, codeset = name.partition(".")
    subprocess.run(["localedef", "-i", language, "-f", codeset or "UTF-8",
                    str(pathlib.Path(folder, name))], check=True, capture_output=True)
    return {"LC_ALL": name}, {"LC_ALL": name, "LOCPATH": folder}


def compare(name, native_cmd, wasm_cmd, stdin_bytes, native_locale=None, wasm_locale=None):
    native = run(native_cmd, stdin_bytes, native_locale)
    wasm = run(wasm_cmd, stdin_bytes, wasm_locale)
    if native == wasm:
        return None
    return (f"{name}: native exit {native[0]}, wasm exit {wasm[0]}\n"
            f"  native out {native[1][:300]!r}\n  wasm   out {wasm[1][:300]!r}\n"
            f"  native err {native[2][:300]!r}\n  wasm   err {wasm[2][:300]!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("wasm_js")
    parser.add_argument("cases")
    parser.add_argument("--threaded")
    parser.add_argument("--scripts", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=14)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--locale")
    options = parser.parse_args()
    locale_dir = tempfile.TemporaryDirectory(prefix="pesolab-locale-")
    locales = None
    if options.locale:
        wasm_env, native_env = named_locale(options.locale, locale_dir.name)
        # The native program must read the locale's own mark, or the
        # comparison would prove nothing.
        probe = [options.native, "mass", "H"]
        if run(probe, b"", native_env)[1] == run(probe, b"")[1]:
            print(f"the native program reads no other mark under {options.locale}")
            return 1
        locales = (native_env, wasm_env)

    native = [options.native]
    wasm = ["/usr/bin/node", options.wasm_js]
    jobs = []
    skipped = []
    for args_file in sorted(pathlib.Path(options.cases).glob("*.args")):
        name = args_file.stem
        args = shlex.split(args_file.read_text())
        program = wasm
        if is_threaded(args):
            if not options.threaded:
                skipped.append(name)
                continue
            # Not one file (its workers load the script), so node must not
            # fetch the .wasm beside it as a URL.
            program = ["/usr/bin/node", "--no-experimental-fetch", options.threaded]
        stdin_file = args_file.with_suffix(".in")
        stdin_bytes = stdin_file.read_bytes() if stdin_file.exists() else b""
        jobs.append((f"case {name}", native + args, program + args, stdin_bytes))

    rng = random.Random(options.seed)
    keys = key_names()
    for number in range(options.scripts):
        script = random_script(rng, keys, native).encode()
        mark = rng.choice([[], ["--decimal-mark", ","], ["--decimal-mark", "."]])
        args = mark + ["keys", "--state"]
        jobs.append((f"random script {number} (seed {options.seed})", native + args, wasm + args,
                     script))
        if locales and not mark:
            jobs.append((f"random script {number} (seed {options.seed}) under {options.locale}",
                         native + args, wasm + args, script, *locales))

    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for failure in pool.map(lambda job: compare(*job), jobs):
            if failure:
                failures.append(failure)
    for failure in failures[:10]:
        print(failure)
    if skipped:
        print("not run under WebAssembly (worker threads): " + ", ".join(skipped))
    print(f"wasm transcripts: {len(jobs) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
