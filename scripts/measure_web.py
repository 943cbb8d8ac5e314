#!/usr/bin/python3
"""The page's figures, each beside a reference in the same run, printed as the README's
table: the size of what the page loads, gzipped; the time from navigation to the first
drawn title frame, beside a page that only draws one 640 x 350 putImageData; the
processor time of the page's process while the program waits at the width prompt,
beside the same page's process idle after it drew; the time from the first key of a
load to the program's next wait (its picture drawn), beside a later key's.
Usage: measure_web.py SITE-DIR"""
import gzip
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, Site  # noqa: E402

LOADS = int(os.environ.get("MEASURE_LOADS", "15"))
IDLE_SECONDS = 5
VIEWPORT = (1024, 808)

# The yardstick: a page that draws one 640 x 350 picture with putImageData.
REFERENCE_PAGE = """<!doctype html><meta charset="utf-8"><title>reference</title>
<link rel="icon" href="data:,"><canvas id="picture" width="640" height="350"></canvas>
<script>
const context = document.getElementById('picture').getContext('2d', { alpha: false });
const image = new ImageData(640, 350);
for (let i = 0; i < image.data.length; i += 4) image.data.set([0, 170, 0, 255], i);
context.putImageData(image, 0, 0);
window.kite = { waits: 1, firstFrameMs: performance.now() };
</script>"""


def loaded_bytes(site_dir):
    sizes = {}
    for name in sorted(os.listdir(site_dir)):
        with open(os.path.join(site_dir, name), "rb") as f:
            sizes[name] = len(gzip.compress(f.read(), 9))
    return sizes


def first_frame_ms(browser, url):
    browser.open(url, *VIEWPORT)
    return browser.evaluate("kite.firstFrameMs")


# A key typed at the width prompt and the time until the program waits again, its
# picture put: the first key of a load, and then a second.
KEY_TO_WAIT = """(async () => {
    const times = [];
    for (const key of ['3', '0']) {
        const waited = new Promise(done => addEventListener('kitewait', done, { once: true }));
        const start = performance.now();
        dispatchEvent(new KeyboardEvent('keydown', { key, code: 'Digit' + key }));
        await waited;
        times.push(performance.now() - start);
        await new Promise(done => setTimeout(done, 200));
    }
    return times;
})()"""


def key_to_wait_ms(browser, url):
    browser.open(url, *VIEWPORT)
    return browser.evaluate(KEY_TO_WAIT)


def renderer_seconds(browser):
    processes = browser.call("SystemInfo.getProcessInfo")["processInfo"]
    return sum(p["cpuTime"] for p in processes if p["type"] == "renderer")


def idle_share(browser, url):
    """The share of one core that the page's renderer uses over IDLE_SECONDS after it
    reached its first wait."""
    browser.open(url, *VIEWPORT)
    time.sleep(0.5)
    before = renderer_seconds(browser)
    time.sleep(IDLE_SECONDS)
    return (renderer_seconds(browser) - before) / IDLE_SECONDS


def main():
    site_dir = sys.argv[1]
    sizes = loaded_bytes(site_dir)
    with tempfile.TemporaryDirectory() as reference_dir:
        with open(os.path.join(reference_dir, "index.html"), "w") as f:
            f.write(REFERENCE_PAGE)
        site, reference = Site(site_dir), Site(reference_dir)
        browser = Browser()
        try:
            page_ms, reference_ms = [], []
            for _ in range(LOADS):
                page_ms.append(first_frame_ms(browser, site.url))
                reference_ms.append(first_frame_ms(browser, reference.url))
            keys_ms = [key_to_wait_ms(browser, site.url) for _ in range(LOADS)]
            page_idle = idle_share(browser, site.url)
            reference_idle = idle_share(browser, reference.url)
        finally:
            browser.close()
            site.close()
            reference.close()
    page, yardstick = statistics.median(page_ms), statistics.median(reference_ms)
    total = sum(sizes.values())
    parts = ", ".join(f"{name} {size / 1000:.1f}" for name, size in sizes.items())
    print("| figure | value | goal | reference |")
    print("|---|---|---|---|")
    print(f"| what the page loads, gzipped | {total / 1000:.1f} KB ({parts}) | under 80 KB | |")
    print(f"| navigation to the first drawn title frame (median of {LOADS}) | {page:.1f} ms "
          f"({page / yardstick:.2f} x) | within 1.5 x | one 640 x 350 putImageData: "
          f"{yardstick:.1f} ms |")
    first_key = statistics.median(first for first, _ in keys_ms)
    second_key = statistics.median(second for _, second in keys_ms)
    print(f"| the first key of a load to the program's next wait (median of {LOADS}) | "
          f"{first_key:.1f} ms | | a second key: {second_key:.1f} ms |")
    print(f"| processor time of the page's process waiting at the width prompt, "
          f"{IDLE_SECONDS} s | {page_idle * 100:.2f} % of one core | under 1 % | "
          f"the reference page idle: {reference_idle * 100:.2f} % |")


main()
