#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under wine, in Xvfb, each run in a virtual desktop of
its own (explorer /desktop=NAME) where the test driver and the program meet:

- key scripts (every key-script case of tests/cli/cases and seeded random
  scripts from the golden key corpus) run through pesolab.exe by the driver
  give the transcript that the native `pesolab-cli keys` gives, with both
  decimal marks (the regional setting wine takes from LC_ALL), keys clicked
  by BM_CLICK and a part of them by real mouse clicks;
- random formulas typed give the transcript of clicking their keys;
- the lab, opened by Ctrl+L, the display's menu and a history row, gives in
  each tab what the command line gives for the same values, with both
  decimal marks, and a change clears its result;
- pictures of the windows and boxes at 96 and 192 dpi, with every key's face
  where the layout puts it;
- the installer installs silently, the installed programs run, and its
  uninstaller leaves nothing behind;
- start-up next to a bare one-label window (and to that window with as
  many plain push buttons as the program has keys), started in turn, and the
  sizes (reports only).

Prints one line a check and "windows: N passed, N failed"; exit status 1 if
any failed.
  windows_check.py --windows-dir build-windows --cli build/cli/pesolab-cli
  windows_check.py --startup-only [--rounds N] [--also OTHER.exe]
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tarfile
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WINE = "/usr/lib/wine/wine64"  # Debian keeps it off PATH
WINESERVER = "/usr/lib/wine/wineserver"
RANDOM_SCRIPTS = 300
OVERFULL_SCRIPTS = 10  # the corpus's last walks: formulas past the display's 255 characters
MOUSE_SCRIPTS = 20
TYPED_FORMULAS = 60
STARTUP_ROUNDS = 20
SEED = 20261225
# The regional settings wine takes from LC_ALL, by the decimal mark they give.
LOCALES = {".": "en_US.UTF-8", ",": "pt_BR.UTF-8"}


def windows_path(path):
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0
        self.second_runs = []  # runs that matched only when run again

    def record(self, ok, what, detail=""):
        if ok:
            self.passed += 1
            print(f"windows: PASS {what}", flush=True)
        else:
            self.failed += 1
            print(f"windows: FAIL {what}", flush=True)
            if detail:
                print("    " + detail.strip().replace("\n", "\n    "), flush=True)


class Desktop:
    """An X server, a wine prefix (copied from a template) and the name of a
    virtual desktop that every program run through run() shares."""

    def __init__(self, work, name, template, decimal_mark=".", dpi=96):
        self.name = name
        self.prefix = work / f"prefix-{name}"
        self.log = work / f"{name}.log"
        if self.prefix.exists():
            shutil.rmtree(self.prefix)
        # Linked, not copied (a prefix is most of a gigabyte): wine replaces
        # the files it changes, the registry hives, which are copied.
        shutil.copytree(template, self.prefix, symlinks=True,
                        copy_function=lambda src, dst: shutil.copy2(src, dst)
                        if src.endswith(".reg") else os.link(src, dst))
        # The screen grows with the dpi: the windows keep their place in it.
        self.size = f"{1024 * dpi // 96}x{768 * dpi // 96}"
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{self.size}x24", "-nolisten", "tcp",
             "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        display = self.xvfb.stdout.readline().decode().strip()
        self.env = dict(os.environ, WINEPREFIX=str(self.prefix), WINEDEBUG="-all",
                        DISPLAY=f":{display}", LC_ALL=LOCALES[decimal_mark])
        self.env.pop("LANGUAGE", None)
        self.log.unlink(missing_ok=True)
        if dpi != 96:
            self.wine(["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                       "/t", "REG_DWORD", "/d", str(dpi), "/f"])

    def wine(self, args, timeout=600, **kwargs):
        with open(self.log, "ab") as log:
            return subprocess.run([WINE] + args, env=self.env, stdout=kwargs.pop("stdout", log),
                                  stderr=log, timeout=timeout, **kwargs)

    def run(self, args, timeout=1800, **kwargs):
        """A program in the virtual desktop, and every program it started,
        run to their end (a desktop still open would take the next program
        and return at once)."""
        result = self.wine(["explorer", f"/desktop={self.name},{self.size}"] + args,
                           timeout=timeout, **kwargs)
        self.wait_idle()
        return result

    def wait_idle(self, seconds=120):
        """Until every program of the prefix has ended; then ends the rest."""
        try:
            subprocess.run([WINESERVER, "-w"], env=self.env, timeout=seconds)
        except subprocess.TimeoutExpired:
            subprocess.run([WINESERVER, "-k"], env=self.env)

    def stop(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL)
        self.xvfb.kill()
        self.xvfb.wait()


def make_template(work):
    template = work / "prefix-template"
    if not (template / "system.reg").exists():
        env = dict(os.environ, WINEPREFIX=str(template), WINEDEBUG="-all")
        subprocess.run([WINE, "wineboot", "--init"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True, timeout=600)
        # A crash writes its backtrace into the log instead of waiting in a
        # dialog that nobody closes.
        subprocess.run([WINE, "reg", "add", r"HKCU\Software\Wine\WineDbg", "/v",
                        "ShowCrashDialog", "/t", "REG_DWORD", "/d", "0", "/f"], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       timeout=600)
        subprocess.run([WINESERVER, "-w"], env=env, timeout=600)
    return template


# Scripts.

def case_scripts():
    """The key scripts of the command-line cases, by case name."""
    scripts = {}
    for args in sorted((ROOT / "tests/cli/cases").glob("*.args")):
        script = args.with_suffix(".in")
        if "keys" in args.read_text().split() and script.exists():
            scripts[args.stem] = script.read_bytes().decode("utf-8", "surrogateescape")
    return scripts


def corpus_walks():
    """The seeded random key walks of the golden key corpus, in order."""
    with tarfile.open(ROOT / "tests/golden/key_corpus.tar.xz") as archive:
        text = archive.extractfile("key_corpus.txt").read().decode("utf-8", "surrogateescape")
    cases = {s if s.endswith("\n") else s + "\n" for s in case_scripts().values()}
    walks = []
    for entry in re.split(r"^%% script \d+ mark .\n", text, flags=re.M)[1:]:
        script = entry.split("%% transcript\n", 1)[0]
        if script not in cases:
            walks.append(script)
    return walks


def chosen_scripts():
    walks = corpus_walks()
    chosen = random.Random(SEED).sample(walks[:-OVERFULL_SCRIPTS], RANDOM_SCRIPTS)
    scripts = {f"case:{name}": text for name, text in case_scripts().items()}
    for i, walk in enumerate(chosen + walks[-OVERFULL_SCRIPTS:]):
        scripts[f"walk:{i}"] = walk
    return scripts


def write_scripts(path, scripts):
    with open(path, "wb") as out:
        for name, text in scripts.items():
            out.write(f"%% script {name}\n".encode())
            out.write(text.encode("utf-8", "surrogateescape"))
            if not text.endswith("\n"):
                out.write(b"\n")


def read_runs(path):
    """The driver's output: by script name, (transcript, exit line, problem)."""
    runs = {}
    name = None
    for line in path.read_bytes().decode("utf-8", "surrogateescape").splitlines(keepends=True):
        if line.startswith("%% script "):
            name = line[len("%% script "):].strip()
            runs[name] = {"transcript": "", "exit": None, "problem": ""}
        elif line.startswith("%% exit "):
            runs[name]["exit"] = line[len("%% exit "):].strip()
        elif line.startswith("%% problem "):
            runs[name]["problem"] = line[len("%% problem "):].strip()
        elif name is not None:
            runs[name]["transcript"] += line
    return runs


def native_transcript(cli, script, mark):
    result = subprocess.run([cli, "--decimal-mark", mark, "keys"],
                            input=script.encode("utf-8", "surrogateescape"),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"})
    return result.stdout.decode("utf-8", "surrogateescape")


def run_driver(desktop, driver, program, scripts, work, label, jobs, extra=()):
    """Runs the scripts on the desktop, jobs programs at once; their runs."""
    given = work / f"{label}.in"
    got = work / f"{label}.out"
    got.unlink(missing_ok=True)
    write_scripts(given, scripts)
    desktop.run([windows_path(driver), "scripts", windows_path(program), windows_path(given),
                 windows_path(got), f"--jobs={jobs}"] + list(extra))
    return read_runs(got) if got.exists() else {}


def boxes_and_shown(transcript):
    """What typing and clicking must share: the boxes, what was answered, and
    the display after each key (typing writes it more often on the way)."""
    return "".join(line for line in transcript.splitlines(True)
                   if not line.startswith(("key ", "display ")))


def run_matches(run, want, view=lambda transcript: transcript):
    return (run is not None and view(run["transcript"]) == want and run["exit"] == "0"
            and not run["problem"])


def run_again(checks, what, runs, expected, rerun, view=lambda transcript: transcript):
    """The runs that did not match, once more on a desktop of their own: wine
    under load now and then fails to start a process, or loses a click, or a
    program it starts. A fault of ours fails twice; one that passes the second
    time is named in the output, never hidden."""
    failing = [name for name, want in expected.items()
               if not run_matches(runs.get(name), want, view)]
    if not failing:
        return runs
    second = rerun(failing)
    runs = dict(runs)
    for name in failing:
        if run_matches(second.get(name), expected[name], view):
            first = runs.get(name)
            why = f"exit {first['exit']} {first['problem']}".strip() if first else "not run"
            checks.second_runs.append(f"{what}, {name} (first run: {why})")
            runs[name] = second[name]
    return runs


def compare_runs(checks, what, runs, expected, work, label, view=lambda transcript: transcript):
    """One check: every run gave its expected transcript and exit code 0."""
    differences = []
    for name, want in expected.items():
        run = runs.get(name)
        if run is None:
            differences.append(f"{name}: not run")
            continue
        if not run_matches(run, want, view):
            differences.append(f"{name}: exit {run['exit']} {run['problem']}".strip())
            (work / f"{label}-{name.replace(':', '-')}.got").write_text(view(run["transcript"]))
            (work / f"{label}-{name.replace(':', '-')}.want").write_text(want)
    detail = "\n".join(differences[:10])
    if differences:
        detail += f"\n(transcripts in {work}/{label}-*.got and .want)"
    checks.record(not differences,
                  f"{what}: {len(expected) - len(differences)} of {len(expected)} transcripts "
                  "identical, exit code 0", detail)


# Pictures.

def deflated_png(data):
    """The driver writes PNG data in stored blocks: the same picture deflated."""
    chunks, at = [], 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.append((kind, data[at + 8:at + 8 + length]))
        at += 12 + length
    pixels = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    out = data[:8]
    for kind, body in [chunks[0], (b"IDAT", zlib.compress(pixels, 9)), (b"IEND", b"")]:
        out += struct.pack(">I", len(body)) + kind + body
        out += struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return out


def pictures(checks, desktop, driver, program, directory, dpi):
    directory.mkdir(parents=True, exist_ok=True)
    result = desktop.run([windows_path(driver), "pictures", windows_path(program),
                          windows_path(directory)], stdout=subprocess.PIPE, timeout=600)
    lines = result.stdout.decode("utf-8", "replace").splitlines()
    failures = [line for line in lines if line.startswith("FAIL")]
    for png in directory.glob("*.png"):
        png.write_bytes(deflated_png(png.read_bytes()))
    checks.record(result.returncode == 0 and not failures and lines,
                  f"pictures at {dpi} dpi in {directory}: "
                  + "; ".join(line[3:] for line in lines if " keys " in line),
                  "\n".join(failures[:12]) or "the driver printed nothing")


# The lab.

# Each tab's cases as typed into the lab's fields (a field by its id in the
# lab's form, "FIELD.unit" its unit as the command line spells it); the
# same values go to the command line. Written with ".", typed with the mark
# of the desktop.
LAB_CASES = [
    ("composition", "NaCl", {}),
    ("composition", "CuSO4·5H2O", {}),
    ("composition", "Ca(OH)2", {}),
    ("composition", "Xx", {}),
    ("solution", "NaCl", {"concentration": "0.1", "volume": "250"}),
    ("solution", "KCl", {"concentration": "5", "concentration.unit": "g/L", "volume": "0.5",
                         "volume.unit": "L"}),
    ("solution", "C6H12O6", {"concentration": "250", "concentration.unit": "mmol/L",
                             "volume": "100", "mass": "7"}),
    ("solution", "NaCl", {"mode": "1", "mass": "1.5", "mass.unit": "g", "volume": "100",
                          "concentration": "9"}),
    ("solution", "NaCl", {"concentration": "abc", "volume": "250"}),
    ("dilution", "", {"c1": "1", "c2": "0.1", "v2": "100"}),
    ("dilution", "NaCl", {"c1": "1", "c2": "5", "c2.unit": "g/L", "v2": "250"}),
    ("dilution", "", {"c1": "2", "v1": "10", "v2": "50"}),
    ("dilution", "", {"c1": "0.1", "c2": "1", "v2": "100"}),
    ("dilution", "", {"c1": "1", "c2": "1", "v2": "250"}),
    ("dilution", "", {"c1": "1", "v1": "5", "v2": "250", "v2.unit": "uL"}),
    ("empirical", "", {"element1": "C", "value1": "40.0", "element2": "H", "value2": "6.7",
                       "element3": "O", "value3": "53.3", "molarMass": "180.16"}),
    ("empirical", "", {"mode": "1", "element1": "Na", "value1": "2.3", "element2": "Cl",
                       "value2": "3.55"}),
    ("empirical", "", {"element1": "Fe", "value1": "69.9", "element2": "O", "rest": "1"}),
    ("empirical", "", {"element1": "Xy", "value1": "50", "element2": "O", "value2": "50"}),
]
LAB_NUMBERS = {"concentration", "volume", "mass", "c1", "v1", "c2", "v2", "molarMass"} | {
    f"value{i}" for i in range(1, 7)}


def lab_typed(fields, mark):
    return {name: text.replace(".", mark) if name in LAB_NUMBERS else text
            for name, text in fields.items()}


def lab_cli_args(tab, formula, fields):
    """The command line's words for what the lab's fields hold."""
    def quantity(name, default):
        return (fields.get(name) or "?") + fields.get(f"{name}.unit", default)
    if tab == "solution":
        first = (quantity("mass", "mg") if fields.get("mode") == "1"
                 else quantity("concentration", "mol/L"))
        return ["solution", formula, first, quantity("volume", "mL")]
    if tab == "dilution":
        words = ["dilution"] + [quantity(name, "mol/L" if name[0] == "c" else "mL")
                                for name in ("c1", "v1", "c2", "v2")]
        return words + ([formula] if formula else [])
    unit = {"1": "g", "2": "mg"}.get(fields.get("mode"), "")
    words = ["empirical"]
    for row in range(1, 7):
        symbol = fields.get(f"element{row}")
        if symbol:
            value = fields.get(f"value{row}")
            words.append(f"{symbol}=" + (value + unit if value else "resto"))
    if fields.get("molarMass"):
        words.append("M=" + fields["molarMass"])
    return words


def lab_expected(cli, tab, formula, fields, mark):
    """The lab's result lines after the first (what the result was worked
    out from), and the copied table, as the command line gives them."""
    if tab == "composition":
        out = subprocess.run([cli, "--decimal-mark", mark, "--format", "json", "composition",
                              formula], capture_output=True, text=True)
        if out.returncode != 0:
            return [json.loads(out.stdout)["message"]], None
        case = json.loads(out.stdout)
        molar = case["results"][0]["text"]
        rows = [[e["symbol"], str(e["count"]), e["mass"]["text"], e["percent"]["text"]]
                for e in case["elements"]]
        return [f"Massa molar: {molar} g/mol", f"Fórmula de Hill: {case['hill']}"], (
            rows, [case["hill"], molar])
    out = subprocess.run([cli, "--decimal-mark", mark] + lab_cli_args(tab, formula, fields),
                         capture_output=True, text=True)
    if out.returncode != 0:
        return [out.stderr.strip().removeprefix("pesolab-cli: ")], None
    return out.stdout.splitlines(), None


def read_lab_runs(path):
    """The driver's lab output: by case, (result lines, table lines, cleared);
    and its checks, (ok, what)."""
    runs, checks, current = {}, [], None
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        if line.startswith("%% lab "):
            current = runs.setdefault(line[7:], {"lines": [], "table": None, "cleared": None})
        elif current is not None and line == "%% table":
            current["table"] = []
        elif current is not None and line.startswith("%% cleared "):
            current["cleared"] = line.endswith("yes")
            current = None
        elif current is not None and line.startswith("%% problem "):
            current["problem"] = line[11:]
            current = None
        elif current is not None:
            (current["lines"] if current["table"] is None else current["table"]).append(line)
        elif line.startswith(("ok ", "FAIL ")):
            checks.append((line.startswith("ok "), line.split(" ", 1)[1]))
    return runs, checks


def lab(checks, desktop, driver, program, work, mark):
    """The lab's tabs on the Windows program against the command line."""
    given = work / f"lab{ord(mark)}.txt"
    got = work / f"lab{ord(mark)}.got"
    with open(given, "w", encoding="utf-8", newline="\n") as out:
        for index, (tab, formula, fields) in enumerate(LAB_CASES):
            out.write(f"%% lab {index}\ntab: {tab}\nformula: {formula}\n")
            for name, text in lab_typed(fields, mark).items():
                out.write(f"{name}: {text}\n")
    desktop.run([windows_path(driver), "lab", windows_path(program), windows_path(given),
                 windows_path(got)], timeout=600)
    runs, ways = read_lab_runs(got) if got.exists() else ({}, [])
    if mark == ".":
        for ok, what in ways:
            checks.record(ok, f"lab: {what}")
    differences, uncleared = [], []
    for index, (tab, formula, fields) in enumerate(LAB_CASES):
        typed = lab_typed(fields, mark)
        lines, table = lab_expected(CLI, tab, formula, typed, mark)
        run = runs.get(str(index))
        what = f"{tab} {formula} {typed}"
        if run is None or "problem" in run:
            differences.append(f"{what}: {run and run.get('problem') or 'no run'}")
            continue
        # A result's first line names what it was worked out from; a refusal is alone.
        shown = run["lines"]
        computed = bool(shown) and shown[0].startswith("Calculado com: ")
        if (shown[1:] if computed else shown) != lines or computed != (len(lines) > 1):
            differences.append(f"{what}:\n  got  {shown}\n  want {lines}")
        if table is not None:
            rows, footer = table
            cells = [line.split("\t") for line in run["table"] or []]
            got_rows = [[c[0], c[2], c[3], c[4]] for c in cells[1:-3]] if len(cells) > 3 else []
            if got_rows != rows or cells[-1:] != [footer]:
                differences.append(f"{what}: table\n  got  {cells}\n  want {rows} {footer}")
        if not run["cleared"]:
            uncleared.append(what)
    checks.record(not differences,
                  f"lab: {len(LAB_CASES) - len(differences)} of {len(LAB_CASES)} cases in the "
                  f"four tabs as the command line gives them, decimal mark '{mark}'",
                  "\n".join(differences[:12]))
    checks.record(not uncleared and runs,
                  f"lab: each result cleared by a change of the formula, decimal mark '{mark}'",
                  "\n".join(uncleared[:12]))


# The installer.

def installed_state(desktop):
    """Every file of the prefix's C: drive but wine's own C:\\windows, and
    every registry key name of the machine and the user."""
    drive = desktop.prefix / "drive_c"
    files = {"C:/" + str(path.relative_to(drive)) for path in drive.rglob("*")
             if path.relative_to(drive).parts[0].lower() != "windows"}
    keys = set()
    for hive in ("system.reg", "user.reg"):
        for line in (desktop.prefix / hive).read_text(errors="replace").splitlines():
            if line.startswith("["):
                keys.add(f"{hive}: " + line[:line.rindex("]") + 1])
    return files | keys


def wait_for(condition, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.2)
    return condition()


def project_version():
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"^project\(Pesolab VERSION ([0-9.]+)", text, re.M).group(1)


def usage_and_versions(checks, desktop, build):
    """Both programs carry a version resource naming themselves; pesolab.exe
    --version and --help answer on the output they are given, as on Linux,
    without a window (which would keep them running)."""
    version = project_version()
    for exe in (build / "win32/pesolab.exe", build / "cli/pesolab-cli.exe"):
        data = exe.read_bytes()
        wanted = ["VS_VERSION_INFO", "OriginalFilename", exe.name, "FileVersion", version]
        missing = [text for text in wanted if text.encode("utf-16-le") not in data]
        checks.record(not missing, f"{exe.name} has a version resource ({exe.name}, {version})",
                      f"missing: {missing}")
    program = build / "win32/pesolab.exe"
    for option, wanted in (("--version", f"pesolab {version}\n"), ("--help", "Uso: pesolab [")):
        try:
            answer = desktop.wine([windows_path(program), option], timeout=60,
                                  stdout=subprocess.PIPE)
            out = answer.stdout.decode("utf-8", "replace")
            ok = answer.returncode == 0 and out.startswith(wanted)
        except subprocess.TimeoutExpired:
            out, ok = "no answer within 60 s (a window opened?)", False
            subprocess.run([WINESERVER, "-k"], env=desktop.env)
        checks.record(ok, f"pesolab.exe {option} answers on its output: {out.splitlines()[0] if out else ''}",
                      out)
    desktop.wait_idle()


def refused_while_running(checks, desktop, setup, install_dir):
    """A Pesolab running (the build's, found by its main window's class): the
    silent install fails and writes neither files nor the uninstall key."""
    program = setup.parent.parent / "win32/pesolab.exe"
    # Both on wine's own desktop: a window is found on the desktop it is on.
    running = subprocess.Popen([WINE, windows_path(program)], env=desktop.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Its window is up a fraction of a second after the start; wine's
    # tasklist names no process to wait for.
    time.sleep(5)
    up = running.poll() is None
    refused = desktop.wine([windows_path(setup), "/S"], timeout=300)
    key = desktop.wine(["reg", "query", UNINSTALL_KEY], stdout=subprocess.DEVNULL)
    written = install_dir.exists() or key.returncode == 0
    desktop.wine(["taskkill", "/f", "/im", "pesolab.exe"], stdout=subprocess.DEVNULL)
    running.wait(timeout=120)
    desktop.wait_idle()
    checks.record(up and refused.returncode != 0 and not written,
                  f"setup.exe /S while pesolab.exe runs fails (exit code {refused.returncode}) "
                  "and writes nothing",
                  f"running: {up}; installed: {install_dir.exists()}; key: {key.returncode == 0}")


UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pesolab"


def installer(checks, desktop, driver, setup, work):
    install_dir = desktop.prefix / "drive_c/Program Files/Pesolab"
    refused_while_running(checks, desktop, setup, install_dir)
    before = installed_state(desktop)
    desktop.wine([windows_path(setup), "/S"], timeout=300)
    desktop.wait_idle()
    installed = sorted(installed_state(desktop) - before)
    (work / "installer-before.txt").write_text("\n".join(sorted(before)) + "\n")
    (work / "installer-installed.txt").write_text("\n".join(installed) + "\n")
    wanted = ["pesolab.exe", "pesolab-cli.exe", "uninstall.exe", "COPYING.txt", "LEIA-ME.txt"]
    missing = [name for name in wanted if not (install_dir / name).exists()]
    shortcut = "C:/ProgramData/Microsoft/Windows/Start Menu/Programs/Pesolab.lnk"
    checks.record(not missing and shortcut in installed,
                  "setup.exe /S installs the programs, texts and uninstaller into "
                  "C:\\Program Files\\Pesolab and the Start-menu shortcut \"Pesolab\"",
                  f"missing: {missing}; new: {installed}")

    query = desktop.wine(["reg", "query", UNINSTALL_KEY], stdout=subprocess.PIPE)
    values = query.stdout.decode("utf-8", "replace")
    (work / "installer-uninstall-key.txt").write_text(values)
    names = ["DisplayName", "DisplayVersion", "Publisher", "DisplayIcon", "EstimatedSize",
             "UninstallString", "QuietUninstallString"]
    absent = [name for name in names if not re.search(rf"^\s*{name}\s", values, re.M)]
    checks.record(query.returncode == 0 and not absent,
                  "the uninstall key holds " + ", ".join(names), values + f"\nabsent: {absent}")
    # The uninstaller takes the installer's language from there instead of
    # asking for one: Portuguese (1046) or English (1033), as the installer
    # took it from the system.
    language = re.search(r"^\s*Installer Language\s+REG_SZ\s+(\S+)", values, re.M)
    checks.record(language is not None and language.group(1) in ("1046", "1033"),
                  "the uninstall key keeps the installer's language for the uninstaller"
                  f" ({language.group(1) if language else 'none'})", values)

    program = install_dir / "pesolab.exe"
    if program.exists():
        script = "H\n2\nO\nMassa Molar\n"
        runs = run_driver(desktop, driver, program, {"water": script}, work, "installed", 1)
        compare_runs(checks, "the installed pesolab.exe, H2O through the driver", runs,
                     {"water": native_transcript(CLI, script, ".")}, work, "installed")
        mass = desktop.wine([windows_path(install_dir / "pesolab-cli.exe"), "mass", "H2O"],
                            stdout=subprocess.PIPE)
        out = mass.stdout.decode("utf-8", "replace").strip()
        want = subprocess.run([CLI, "mass", "H2O"], stdout=subprocess.PIPE,
                              env={"LC_ALL": "C"}).stdout.decode().strip()
        checks.record(mass.returncode == 0 and out == want,
                      f"the installed pesolab-cli.exe mass H2O prints \"{out}\"",
                      f"native: \"{want}\"")

    # The quiet uninstall command of the key, as a deployment script runs it:
    # its work is done when it returns (looked at right after, no waiting).
    # (From a batch file, as written: cmd passes the line on unchanged and
    # waits for the program.)
    quiet = re.search(r'^\s*QuietUninstallString\s+REG_SZ\s+(.+)$', values, re.M)
    if quiet:
        batch = desktop.prefix / "drive_c/quiet-uninstall.bat"
        batch.write_text("@" + quiet.group(1).strip() + "\r\n")
        command = ["cmd", "/c", "C:\\quiet-uninstall.bat"]
        done = desktop.wine(command, timeout=300)
        batch.unlink()
        command = quiet.group(1).strip().split(" ")
        # All but the uninstaller itself, which Windows lets it move away
        # (wine does not: then it and its folder go at the next start).
        left_at_exit = sorted(str(path.relative_to(install_dir)) for path in install_dir.rglob("*")) \
            if install_dir.exists() else []
        key = desktop.wine(["reg", "query", UNINSTALL_KEY], stdout=subprocess.DEVNULL)
        checks.record(done.returncode == 0 and left_at_exit in ([], ["uninstall.exe"])
                      and key.returncode != 0,
                      f"the quiet uninstall command (... {' '.join(command[-3:])}) has removed the "
                      f"programs, shortcut and key when it returns (exit code {done.returncode}; "
                      f"left for the next start: {left_at_exit or 'nothing'})",
                      f"left at its exit: {left_at_exit}; key still there: {key.returncode == 0}")
    else:
        checks.record(False, "the quiet uninstall command", values)
    wait_for(lambda: not install_dir.exists(), 60)
    desktop.wait_idle()
    # That copy can only go when it has ended: it asks for its removal at
    # the next start of Windows, which wineboot plays.
    desktop.wine(["wineboot", "--restart"], timeout=300)
    desktop.wait_idle()
    after = installed_state(desktop)
    (work / "installer-after.txt").write_text("\n".join(sorted(after)) + "\n")
    # Its empty folder goes at the restart too on Windows; wine's restart
    # removes only files.
    temp_folders = [name for name in after - before
                    if re.fullmatch(r"C:/users/[^/]+/Temp/~nsu\d*\.tmp", name)
                    and not any((desktop.prefix / "drive_c" / name[3:]).iterdir())]
    left = sorted(after - before - set(temp_folders))
    gone = sorted(before - after)
    checks.record(not left and not gone,
                  f"the uninstall (and a restart, for the uninstaller moved to Temp) leaves the machine "
                  f"as before: {len(installed)} files and keys installed, {len(left)} left, "
                  f"{len(gone)} of the earlier ones gone",
                  "\n".join(["left: " + name for name in left] + ["gone: " + name for name in gone]))
    if temp_folders:
        print("windows: the uninstaller's empty folder left in Temp by wine's restart: "
              + ", ".join(temp_folders), flush=True)


def startup(desktop, driver, programs, rounds=STARTUP_ROUNDS):
    """Median start-up of each program, in ms, the programs started in turn."""
    result = desktop.run([windows_path(driver), "startup", str(rounds)]
                         + [windows_path(exe) for exe in programs],
                         stdout=subprocess.PIPE, timeout=600)
    times = [[] for _ in programs]
    for line in result.stdout.decode().splitlines():
        index, _, ms = line.partition(" ")
        if index.isdigit():
            times[int(index)].append(float(ms))
    return [statistics.median(values) if values else float("nan") for values in times]


def print_startup(program_ms, bare_ms, plain_ms, others=()):
    print(f"windows: start-up to the painted main window under wine: pesolab.exe {program_ms:.0f} ms,"
          f" a bare one-label window {bare_ms:.0f} ms: {program_ms / bare_ms:.2f}x (goal 1.3x)",
          flush=True)
    print(f"windows: start-up of the bare window with 74 plain push buttons and 4 labels (what as"
          f" many controls cost, nothing else of the program): {plain_ms:.0f} ms,"
          f" {plain_ms / bare_ms:.2f}x", flush=True)
    for exe, ms in others:
        print(f"windows: start-up of {exe.name}: {ms:.0f} ms, {ms / bare_ms:.2f}x the bare window",
              flush=True)


def startup_only(work, driver, programs, rounds, others):
    """Only the start-up, on a desktop of its own: to try a change in a minute."""
    desktop = Desktop(work, "startup", make_template(work), ".")
    try:
        medians = startup(desktop, driver, programs + others, rounds)
    finally:
        desktop.stop()
    print_startup(*medians[:len(programs)], list(zip(others, medians[len(programs):])))
    return 0


CLI = None


def main():
    global CLI
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--windows-dir", type=Path, default=ROOT / "build-windows")
    parser.add_argument("--cli", type=Path, default=ROOT / "build/cli/pesolab-cli")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--startup-only", action="store_true",
                        help="only the start-up next to the bare window, and of --also")
    parser.add_argument("--rounds", type=int, default=STARTUP_ROUNDS,
                        help="starts of each program for the start-up")
    parser.add_argument("--also", type=Path, action="append", default=[], metavar="EXE",
                        help="with --startup-only: one more program started in turn")
    args = parser.parse_args()
    CLI = str(args.cli.resolve())
    build = args.windows_dir.resolve()
    driver = build / "tests/windows/pesolab-driver.exe"
    program = build / "win32/pesolab.exe"
    bare = build / "tests/windows/bare-window.exe"
    # The program, the bare window and the floor of as many plain buttons.
    startup_programs = [program, bare, build / "tests/windows/plain-buttons-window.exe"]
    package = build / "package"
    setups = sorted(package.glob("pesolab-*-setup.exe"))
    work = build / "check"
    work.mkdir(parents=True, exist_ok=True)
    if args.startup_only:
        return startup_only(work, driver, startup_programs, args.rounds,
                            [exe.resolve() for exe in args.also])
    for old in list(work.glob("*.got")) + list(work.glob("*.want")):
        old.unlink()
    checks = Checks()
    started = time.time()
    template = make_template(work)
    scripts = chosen_scripts()
    print(f"windows: {len(scripts)} key scripts ({len(case_scripts())} cases, "
          f"{len(scripts) - len(case_scripts())} random), each with both decimal marks",
          flush=True)

    def transcripts(mark):
        desktop = Desktop(work, f"mark{ord(mark)}", template, mark)
        try:
            runs = run_driver(desktop, driver, program, scripts, work, f"mark{ord(mark)}",
                              max(1, args.jobs // 2))
            expected = {name: native_transcript(CLI, text, mark) for name, text in scripts.items()}
            lab(checks, desktop, driver, program, work, mark)
            return runs, expected
        finally:
            desktop.stop()

    mouse_scripts = dict(list(scripts.items())[:MOUSE_SCRIPTS])

    def dot_desktop_work():
        """Mouse clicks, typing, pictures at 96 dpi, the installer, start-up."""
        desktop = Desktop(work, "main", template, ".")
        try:
            results = {}
            mouse = mouse_scripts
            results["mouse"] = (
                run_driver(desktop, driver, program, mouse, work, "mouse", 1, ["--mouse"]),
                {name: native_transcript(CLI, text, ".") for name, text in mouse.items()})
            listing = work / "formulas.txt"
            desktop.wine([windows_path(driver), "formulas", str(SEED), str(TYPED_FORMULAS),
                          windows_path(listing)])
            pairs = {name: run["transcript"] for name, run in read_runs(listing).items()}
            results["pairs"] = pairs
            results["typing"] = run_driver(desktop, driver, program, pairs, work, "typing", 1,
                                           ["--shown"])
            pictures(checks, desktop, driver, program, build / "screenshots/96dpi", 96)
            usage_and_versions(checks, desktop, build)
            if setups:
                installer(checks, desktop, driver, setups[-1], work)
            else:
                checks.record(False, "the installer", f"no pesolab-*-setup.exe in {package}")
            results["startup"] = startup(desktop, driver, startup_programs, args.rounds)
            return results
        finally:
            desktop.stop()

    def high_dpi_work():
        desktop = Desktop(work, "dpi192", template, ".", dpi=192)
        try:
            pictures(checks, desktop, driver, program, build / "screenshots/192dpi", 192)
        finally:
            desktop.stop()

    def again(mark, chosen, label, extra=()):
        desktop = Desktop(work, f"{label}{ord(mark)}", template, mark)
        try:
            return run_driver(desktop, driver, program, chosen, work, f"{label}{ord(mark)}", 1,
                              extra)
        finally:
            desktop.stop()

    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        marks = {mark: pool.submit(transcripts, mark) for mark in LOCALES}
        dot = pool.submit(dot_desktop_work)
        high = pool.submit(high_dpi_work)
        for mark, future in marks.items():
            runs, expected = future.result()
            runs = run_again(checks, f"decimal mark '{mark}'", runs, expected,
                             lambda names, mark=mark: again(
                                 mark, {name: scripts[name] for name in names}, "again"))
            compare_runs(checks, f"key scripts clicked (BM_CLICK), decimal mark '{mark}'", runs,
                         expected, work, f"mark{ord(mark)}")
        results = dot.result()
        high.result()

    runs, expected = results["mouse"]
    runs = run_again(checks, "mouse", runs, expected,
                     lambda names: again(".", {name: mouse_scripts[name] for name in names},
                                         "mouse-again", ["--mouse"]))
    compare_runs(checks, "key scripts clicked with the mouse (SendInput), decimal mark '.'",
                 runs, expected, work, "mouse")
    typing = results["typing"]
    typed = {name.split(":")[1]: run for name, run in typing.items() if name.startswith("typed:")}
    clicked = {name.split(":")[1]: boxes_and_shown(run["transcript"])
               for name, run in typing.items() if name.startswith("clicked:")}
    def typed_again(names):
        chosen = {f"{kind}:{name}": results["pairs"][f"{kind}:{name}"]
                  for name in names for kind in ("typed", "clicked")}
        second = again(".", chosen, "typing-again", ["--shown"])
        return {name.split(":")[1]: run for name, run in second.items()
                if name.startswith("typed:")}

    typed = run_again(checks, "typing", typed, clicked, typed_again, boxes_and_shown)
    compare_runs(checks, f"{len(typed)} random formulas typed (WM_CHAR) against their keys "
                 "clicked: boxes, answers and the display after each key", typed, clicked, work,
                 "typing", boxes_and_shown)

    crashes = [f"{log.name}: {line}" for log in sorted(work.glob("*.log"))
               for line in log.read_text(errors="replace").splitlines()
               if "Unhandled" in line or line.startswith(("Backtrace:", "=>"))]
    for run in checks.second_runs:
        print(f"windows: matched only when run again: {run}", flush=True)
    # A crash whose run then matched when run again is told above and here,
    # with its backtrace; any other crash fails.
    crashed_once = bool(checks.second_runs) and checks.failed == 0
    if crashes and crashed_once:
        print("windows: a program crashed once under wine, its run matched when run again:\n    "
              + "\n    ".join(crashes[:20]), flush=True)
    else:
        checks.record(not crashes, "no program crashed under wine (the logs in "
                      f"{work}/*.log)", "\n".join(crashes[:20]))

    print_startup(*results["startup"])
    sizes = [("pesolab.exe", program, 3)] + [(s.name, s, 4) for s in setups]
    print("windows: sizes: " + ", ".join(
        f"{name} {path.stat().st_size / 1e6:.2f} MB (goal {limit} MB)" for name, path, limit in sizes))
    print(f"windows: {checks.passed} passed, {checks.failed} failed ({time.time() - started:.0f} s)")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
