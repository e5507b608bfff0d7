#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's transfer size and start-up, next to a bare page and to
the floor: a static copy of the page's built main window.

  web_page.py SITE_DIR [--runs N]

Size: every file a first visit over http loads (HTML, CSS with the fonts
inside, scripts, the WebAssembly, the manifest and the service worker), each
compressed with gzip -9, as a server would send them; the core (its script
and its WebAssembly) on a line of its own. The app's icons come only when
the browser installs the app, and are listed apart.
Start-up: headless Chromium opens each page over http from a local server,
with the browser's cache and the service worker bypassed (a first visit);
each page notes performance.now() (milliseconds since navigation start) in
the first frame in which its H key can be clicked. Three pages take turns,
load after load, so that the machine's load drifting weighs on all alike:
the page; the floor, a static copy of only the page's built main window (its
markup, its fonts and CSS, one click handler), which no core can beat; and a
bare page with one button. Each is timed with the CPU as it is and throttled
4 and 6 times (DevTools' CPU throttling, as for a slow phone); each line gives
the median of the loads. The page opened as a file (its embedded WebAssembly)
is timed too.
"""
import argparse
import functools
import gzip
import http.server
import pathlib
import shutil
import statistics
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web" / "tests"))
from page_test import Browser, QuietHandler  # noqa: E402  (the same browser set-up as the tests)

BARE_PAGE = """<!doctype html><html lang="pt-BR"><head><meta charset="utf-8">
<title>bare</title></head><body><button id="Button2" type="button">H</button>
<script>requestAnimationFrame(() => { window.pesolabClickableAt = performance.now();
document.body.dataset.ready = "true"; });</script></body></html>"""

# The floor: the page's main window as the page built it, with nothing that
# builds it or computes.
FLOOR_PAGE = """<!doctype html><html lang="pt-BR"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>floor</title><link rel="stylesheet" href="pesolab-fonts.css">
<link rel="stylesheet" href="pesolab.css"></head><body>{stage}
<script>document.getElementById("Button2").addEventListener("click", () => {{}});
requestAnimationFrame(() => {{ window.pesolabClickableAt = performance.now();
document.body.dataset.ready = "true"; }});</script></body></html>"""

STAGE_SCRIPT = """
const stage = document.getElementById("stage").cloneNode(true);
stage.removeAttribute("aria-busy");
for (const hidden of stage.querySelectorAll(".scaler[hidden], #restart")) {
  hidden.remove();
}
return stage.outerHTML;
"""

# What a first visit over http loads; "core" marks the core's files.
FIRST_VISIT = [("index.html", ""), ("pesolab-fonts.css", ""), ("pesolab.css", ""),
               ("pesolab-core.js", "core"), ("pesolab-core.wasm", "core"),
               ("pesolab-data.js", ""), ("phone-layout.js", ""), ("lab.js", ""),
               ("pesolab.js", ""), ("pesolab.webmanifest", ""), ("service-worker.js", "")]

CORE_GOAL = 35 * 1024
TRANSFER_GOAL = 100 * 1024


def packed(data):
    return len(gzip.compress(data, compresslevel=9))


def print_sizes(site):
    total = raw_total = core = core_raw = 0
    for name, part in FIRST_VISIT:
        path = pathlib.Path(site, name)
        if not path.is_file():
            continue
        data = path.read_bytes()
        size = packed(data)
        print(f"{name:22} {len(data):8} bytes, {size:7} gzip -9")
        total += size
        raw_total += len(data)
        if part == "core":
            core += size
            core_raw += len(data)
    print(f"{'core':22} {core_raw:8} bytes, {core:7} gzip -9 ({core / 1024:.1f} KiB; goal "
          f"{CORE_GOAL // 1024} KiB)")
    print(f"{'first visit':22} {raw_total:8} bytes, {total:7} gzip -9 ({total / 1024:.1f} KiB; "
          f"goal {TRANSFER_GOAL // 1024} KiB)")
    icons = sorted(pathlib.Path(site, "icons").glob("*"))
    print(f"{'icons (on install)':22} {sum(p.stat().st_size for p in icons):8} bytes, "
          f"{sum(packed(p.read_bytes()) for p in icons):7} gzip -9")


# The page's own marks on the way to its first clickable frame.
MARKS_SCRIPT = """
const at = (name) => {
  const found = performance.getEntriesByName(name);
  return found.length > 0 ? found[0].startTime : null;
};
return {clickable: window.pesolabClickableAt, built: at("pesolab-built"),
        core: at("pesolab-core-ready")};
"""


def load(browser, url):
    """One load of url: its marks, once its first clickable frame is there."""
    browser.driver.get("about:blank")
    browser.driver.get(url)
    for _ in range(1000):
        marks = browser.driver.execute_script(MARKS_SCRIPT)
        if marks["clickable"] is not None:
            break
        time.sleep(0.01)
    else:
        raise RuntimeError("no clickable frame in " + url)
    if not browser.driver.find_element("id", "Button2").is_enabled():
        raise RuntimeError("the H key is not clickable")
    return marks


# The CPU as it is, and 4 and 6 times slower.
CPU_SLOWDOWNS = [1, 4, 6]
# At 4 times slower the page may take at most this many times the floor.
RATIO_GOAL_AT_4X = 1.15


def median_line(label, times):
    print(f"  {label}: median {statistics.median(times):.1f} ms (min {min(times):.1f}, "
          f"max {max(times):.1f})")


def report(rate, pages, runs):
    cpu = "CPU as is" if rate == 1 else f"CPU {rate}x slower"
    print(f"{cpu}, {runs} loads each:")
    clickable = {name: [m["clickable"] for m in marks] for name, marks in pages.items()}
    median_line("page, H key clickable", clickable["page"])
    for name, label in (("built", "main window built"), ("core", "core ready")):
        times = [m[name] for m in pages["page"] if m[name] is not None]
        if len(times) == len(pages["page"]):
            print(f"    {label}: median {statistics.median(times):.1f} ms")
    median_line("page as a file, H key clickable", clickable["file"])
    median_line("floor (static main window)", clickable["floor"])
    median_line("bare page button", clickable["bare"])
    medians = {name: statistics.median(times) for name, times in clickable.items()}
    goal = f"; goal {RATIO_GOAL_AT_4X}" if rate == 4 else ""
    print(f"  ratio page / floor: {medians['page'] / medians['floor']:.2f}{goal}")
    print(f"  ratio page as a file / floor: {medians['file'] / medians['floor']:.2f}")
    print(f"  ratio page / bare page: {medians['page'] / medians['bare']:.2f}")
    print(f"  ratio floor / bare page: {medians['floor'] / medians['bare']:.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--runs", type=int, default=15)
    options = parser.parse_args()
    print_sizes(options.site)

    # The site and the two other pages side by side, served over http.
    served = tempfile.mkdtemp(prefix="pesolab-bench-")
    site = shutil.copytree(options.site, pathlib.Path(served, "page"))
    pathlib.Path(site, "bare.html").write_text(BARE_PAGE)
    handler = functools.partial(QuietHandler, {}, directory=served)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    base = f"http://127.0.0.1:{server.server_address[1]}/page/"
    browser = Browser()
    try:
        driver = browser.driver
        # Every load a first visit: nothing from the cache, no service worker.
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        load(browser, base + "index.html")
        stage = driver.execute_script(STAGE_SCRIPT)
        pathlib.Path(site, "floor.html").write_text(FLOOR_PAGE.format(stage=stage))
        urls = {"page": base + "index.html", "floor": base + "floor.html",
                "bare": base + "bare.html",
                "file": pathlib.Path(site, "index.html").resolve().as_uri()}
        for rate in CPU_SLOWDOWNS:
            # A slow phone: DevTools runs the CPU this many times slower.
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
            pages = {name: [] for name in urls}
            for _ in range(options.runs):
                for name, url in urls.items():
                    pages[name].append(load(browser, url))
            report(rate, pages, options.runs)
    finally:
        browser.close()
        server.shutdown()
        server.server_close()
        shutil.rmtree(served, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
