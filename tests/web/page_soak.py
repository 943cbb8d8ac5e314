#!/usr/bin/python3
"""The page under a soak: random keys as real key events, Start again whenever a run
ends, and a size change every so often. Fails on any page error, and when the page's
memory (JavaScript heap after a garbage collection) grows more than 10 % over the second
half of the keys and is still growing over their last quarter: a leak, not the one-off
steps of the browser's caches filling. Usage: page_soak.py SITE-DIR [KEYS]
(KITE_PAGE_SOAK_KEYS, 6000)"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import BAR_HEIGHT, browsing  # noqa: E402

CTRL, SHIFT = 2, 8  # the DevTools protocol's modifier bits

# key, code, text, modifiers, key code: what a user types at every wait, refusals too.
KEYS = [(str(d), f"Digit{d}", str(d), 0, 48 + d) for d in range(10)] + [
    ("Enter", "Enter", "\r", 0, 13), ("Enter", "Enter", "\r", 0, 13),
    ("Backspace", "Backspace", "", 0, 8), ("Escape", "Escape", "", 0, 27),
    ("ArrowLeft", "ArrowLeft", "", 0, 37), ("Insert", "Insert", "", 0, 45),
    (".", "Period", ".", 0, 190), ("-", "Minus", "-", 0, 189), ("E", "KeyE", "E", SHIFT, 69),
    ("e", "KeyE", "e", 0, 69), ("r", "KeyR", "r", 0, 82), ("x", "KeyX", "x", 0, 88),
    ("c", "KeyC", "", CTRL, 67), ("Tab", "Tab", "", 0, 9), ("F5", "F5", "", 0, 116),
]
SIZES = [(800, 600 + BAR_HEIGHT), (640, 400), (1100, 500), (390, 844)]


def heap_bytes(browser):
    browser.send("HeapProfiler.collectGarbage")
    return browser.send("Runtime.getHeapUsage")["usedSize"]


def main():
    site_dir = sys.argv[1]
    count = int(sys.argv[2] if len(sys.argv) > 2 else os.environ.get("KITE_PAGE_SOAK_KEYS", 6000))
    rng = random.Random(1)
    failures = []
    runs, heap = 1, {}
    with browsing(site_dir, failures.append) as (site, browser, _):
        browser.open(site.url, *SIZES[0])
        for n in range(count):
            if browser.evaluate("kite.status !== null"):
                browser.evaluate("document.getElementById('again').click()")
                runs += 1
            if n % 97 == 0:
                browser.resize(*rng.choice(SIZES))
            browser.key(*rng.choice(KEYS))
            if n in (count // 2, count * 3 // 4):
                heap[n] = heap_bytes(browser)
        heap[count] = heap_bytes(browser)
    half, three_quarters, final = (heap.get(n) for n in (count // 2, count * 3 // 4, count))
    if half and final > half * 1.10 and final > three_quarters * 1.02:
        failures.append(f"the page's heap grew from {half} to {three_quarters} to {final} bytes")
    for failure in failures:
        print("page_soak: " + failure)
    if failures:
        sys.exit(1)
    print(f"page_soak: {count} keys over {runs} runs, no page error, heap {half} -> {final} bytes")


main()
