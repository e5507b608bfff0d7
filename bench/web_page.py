#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's transfer size and start-up, next to a bare page.

  web_page.py SITE_DIR [--runs N]

Size: every file the page loads (HTML, CSS with the fonts inside, scripts
with the WebAssembly inside), each compressed with gzip -9, as a server would
send them.
Start-up: headless Chromium opens the page as a file; the page notes
performance.now() (milliseconds since navigation start) in the first frame
in which its keys can be clicked (and, when it marks them, when its main
window was built and its core was ready). A bare page with one button notes
the same; the two take turns, load after load, so that the machine's load
drifting weighs on both alike. Both are timed with the CPU as it is and
throttled 4 and 6 times (DevTools' CPU throttling, as for a slow phone);
each line gives the median of the loads.
"""
import argparse
import gzip
import os
import pathlib
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web" / "tests"))
from page_test import Browser  # noqa: E402  (the same browser set-up as the tests)

BARE_PAGE = """<!doctype html><html lang="pt-BR"><head><meta charset="utf-8">
<title>bare</title></head><body><button id="Button2" type="button">H</button>
<script>requestAnimationFrame(() => { window.pesolabClickableAt = performance.now();
document.body.dataset.ready = "true"; });</script></body></html>"""

PAGE_FILES = ["index.html", "pesolab-fonts.css", "pesolab.css", "phone-layout.js", "lab.js",
              "pesolab.js", "pesolab-data.js", "pesolab-core.js"]


def transfer_sizes(site):
    sizes = {}
    for name in PAGE_FILES:
        data = pathlib.Path(site, name).read_bytes()
        sizes[name] = (len(data), len(gzip.compress(data, compresslevel=9)))
    return sizes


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
    for _ in range(500):
        marks = browser.driver.execute_script(MARKS_SCRIPT)
        if marks["clickable"] is not None:
            break
        time.sleep(0.01)
    else:
        raise RuntimeError("no clickable frame in " + url)
    if not browser.driver.find_element("id", "Button2").is_enabled():
        raise RuntimeError("the H key is not clickable")
    return marks


def timed_loads(browser, page_url, bare_url, runs):
    """The page's marks and the bare page's, their loads taking turns so
    that the machine's load drifting over the run weighs on both alike."""
    page, bare = [], []
    for _ in range(runs):
        page.append(load(browser, page_url))
        bare.append(load(browser, bare_url)["clickable"])
    return page, bare


# The CPU as it is, and 4 and 6 times slower.
CPU_SLOWDOWNS = [1, 4, 6]
# At 4 times slower the page may take at most this many times the bare page.
RATIO_GOAL_AT_4X = 1.5


def report(rate, marks, plain, runs):
    page = [m["clickable"] for m in marks]
    page_median = statistics.median(page)
    plain_median = statistics.median(plain)
    cpu = "CPU as is" if rate == 1 else f"CPU {rate}x slower"
    print(f"{cpu}:")
    print(f"  H key clickable: median {page_median:.1f} ms (min {min(page):.1f}, "
          f"max {max(page):.1f}) over {runs} loads; goal 300 ms")
    for name, label in (("built", "main window built"), ("core", "core ready")):
        times = [m[name] for m in marks if m[name] is not None]
        if len(times) == len(marks):
            print(f"    {label}: median {statistics.median(times):.1f} ms")
    print(f"  bare page button: median {plain_median:.1f} ms (min {min(plain):.1f}, "
          f"max {max(plain):.1f})")
    goal = f"; goal {RATIO_GOAL_AT_4X}" if rate == 4 else ""
    print(f"  ratio page / bare page: {page_median / plain_median:.2f}{goal}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--runs", type=int, default=15)
    options = parser.parse_args()

    sizes = transfer_sizes(options.site)
    for name, (raw, packed) in sizes.items():
        print(f"{name:18} {raw:8} bytes, {packed:7} gzip -9")
    total = sum(packed for _, packed in sizes.values())
    print(f"{'transfer size':18} {sum(raw for raw, _ in sizes.values()):8} bytes, "
          f"{total:7} gzip -9 ({total / 1024:.1f} KiB; goal 300 kB)")

    bare_dir = tempfile.mkdtemp(prefix="pesolab-bare-")
    bare = pathlib.Path(bare_dir, "index.html")
    bare.write_text(BARE_PAGE)
    browser = Browser()
    try:
        page_url = pathlib.Path(options.site, "index.html").resolve().as_uri()
        for rate in CPU_SLOWDOWNS:
            # A slow phone: DevTools runs the CPU this many times slower.
            browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
            page, plain = timed_loads(browser, page_url, bare.as_uri(), options.runs)
            report(rate, page, plain, options.runs)
    finally:
        browser.close()
        shutil.rmtree(bare_dir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
