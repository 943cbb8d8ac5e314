#!/usr/bin/python3
"""The page's figures, each beside a reference in the same run, printed as the README's
table: the size of what the page loads for its first frame and after it, gzipped; the
time from navigation to the program's first drawn title frame at full processor speed
and slowed six times, cold (the tab on about:blank, garbage collected, the origin's
storage cleared, the browser's cache disabled and the service worker bypassed) and
answered by the service worker, beside a bare page that fills a 1024 x 768 canvas with
Uint32Array.fill and puts it once, loaded in turn with the page in the same run; the
first key's delay after load and the median key's, from the key event to the last
putImageData that shows it, beside the bare page filling and putting its canvas on each
key; the processor time of the page's process while the program waits at the width
prompt, beside the bare page's process idle after it drew; what the building plan's
view loads, and the time it takes to answer an edit of a 2 m plan on A4 (its summary)
beside the plan command's time for the same plan. With --first-frame, only the first frame's rows.
Usage: measure_web.py SITE-DIR PLAN-COMMAND | measure_web.py --first-frame SITE-DIR"""
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import PLAN_SHOWN, Browser, Site, wait_for  # noqa: E402

LOADS = int(os.environ.get("MEASURE_LOADS", "31"))
IDLE_SECONDS = 5
IDLE_SPANS = 7  # the median of seven: one span in a few catches the machine's other work (up to 3 %)
VIEWPORT = (1024, 808)

KEYS = int(os.environ.get("MEASURE_KEYS", "100"))
SLOW_CPU = 6
# What the page loads for its first frame; the rest (the service worker, the icons, the
# manifest) comes after it.
FIRST_FRAME_FILES = ["index.html", "page.js", "page.css", "kite.js", "kite.wasm"]
SITE_ONLY_FILES = ["tessary-kite.html"]  # for the disk, never loaded by the page
# What the building plan's view loads when it first opens.
PLAN_FILES = ["plan.js", "plan.wasm", "plan_kit.js", "plan_files.js", "plan_view.js",
              "plan_view.css"]
# The plan made in the view and by the command: width, unit, paper; and how many times.
PLAN = ("2000", "mm", "a4")
PLAN_RUNS = int(os.environ.get("MEASURE_PLAN_RUNS", "9"))
# The view's fields set and its answer made, synchronously: the module's plan_for_page
# and the summary put in the view (the map and the kit follow in a later frame).
PLAN_ANSWER = """(() => { const form = document.getElementById('plan-form');
  const start = performance.now();
  form.dispatchEvent(new Event('input'));
  return performance.now() - start; })()"""

# The yardstick: a bare page that fills a canvas of the page's own (1024 x 768, the
# viewport less the bar) with one Uint32Array.fill and puts it once, and again on each
# key. Once drawn it registers a service worker that answers from its cache first, as
# the page's does, so that a later visit to either is answered by one.
REFERENCE_PAGE = """<!doctype html><meta charset="utf-8"><title>bare page</title>
<link rel="icon" href="data:,"><canvas id="picture" width="1024" height="768"></canvas>
<script>
const context = document.getElementById('picture').getContext('2d', { alpha: false });
const image = new ImageData(1024, 768);
const paint = colour => {
  new Uint32Array(image.data.buffer).fill(colour);
  context.putImageData(image, 0, 0);
};
paint(0xff00aa00);
window.kite = { waits: 1, firstFrameMs: performance.now() };
addEventListener('keydown', event => paint(event.key === '3' ? 0xff0000aa : 0xff00aa00));
navigator.serviceWorker.register('sw.js');
</script>"""
REFERENCE_WORKER = """self.addEventListener('install', event => event.waitUntil(
  caches.open('reference').then(cache => cache.add('./')).then(() => self.skipWaiting())));
self.addEventListener('activate', event => event.waitUntil(self.clients.claim()));
self.addEventListener('fetch', event => event.respondWith(
  caches.match(event.request).then(found => found || fetch(event.request))));"""

# In every page measured, before its own scripts: when each key event came and when
# each putImageData was called.
PROBE = """window.kiteProbe = { keys: [], puts: [] };
addEventListener('keydown', event => kiteProbe.keys.push(event.timeStamp), true);
const putImageData = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (...args) {
  kiteProbe.puts.push(performance.now());
  return putImageData.apply(this, args);
};"""
# The picture of a key is shown by its last putImageData (the page puts a picture in
# bands of rows): the last one after the key, once none has come for 50 ms.
KEY_TO_PUT = """new Promise(done => {
  const key = kiteProbe.keys[kiteProbe.keys.length - 1];
  let count = -1;
  const check = () => { const after = kiteProbe.puts.filter(time => time >= key);
    if (after.length > 0 && after.length === count) done(after[after.length - 1] - key);
    else { count = after.length; setTimeout(check, 50); } };
  check(); })"""
DIGIT = ("3", "Digit3", "3", 0, 51)
BACKSPACE = ("Backspace", "Backspace", "", 0, 8)


def loaded_bytes(site_dir):
    """The gzipped size of each file the page loads: those of the first frame, and the
    others."""
    first, later, plan = {}, {}, {}
    for name in sorted(os.listdir(site_dir)):
        if name in SITE_ONLY_FILES:
            continue
        with open(os.path.join(site_dir, name), "rb") as f:
            size = len(gzip.compress(f.read(), 9))
        (first if name in FIRST_FRAME_FILES else plan if name in PLAN_FILES else later)[name] = size
    return first, later, plan


def plan_times(browser, url, command):
    """The view's time to answer an edit of PLAN (after one run that warms it) and the
    command's wall time to write its PDF, medians of PLAN_RUNS."""
    width, unit, paper = PLAN
    browser.open(f"{url}?plan&width={width}&unit={unit}&paper={paper}", *VIEWPORT)
    wait_for(lambda: browser.evaluate(PLAN_SHOWN), "the plan view")
    view = [browser.evaluate(PLAN_ANSWER) for _ in range(PLAN_RUNS + 1)][1:]
    runs = []
    with tempfile.TemporaryDirectory() as work:
        for _ in range(PLAN_RUNS):
            start = time.perf_counter()
            subprocess.run([command, width, unit, "--paper", paper, "-o",
                            os.path.join(work, "plan.pdf")], check=True, capture_output=True)
            runs.append((time.perf_counter() - start) * 1000)
    return statistics.median(view), statistics.median(runs)


def first_frame_ms(browser, url, cold):
    """Navigation to the first frame. Cold: from a tab on about:blank, garbage collected,
    with the origin's storage cleared (its service worker and caches), the browser's cache
    disabled and any service worker bypassed (browser.send's cold_loads)."""
    if cold:
        browser.send("Page.navigate", url="about:blank")
        wait_for(lambda: browser.poll("location.href === 'about:blank' && "
                                      "document.readyState === 'complete'"), "about:blank")
        browser.send("HeapProfiler.collectGarbage")
        browser.send("Storage.clearDataForOrigin", origin=url.rstrip("/"), storageTypes="all")
    browser.open_quietly(url, *VIEWPORT)
    return browser.evaluate("kite.firstFrameMs")


def cold_loads(browser, cold):
    """Whether the loads from now on are cold: nothing from the browser's cache (the
    compiled kite.wasm it keeps beside kite.wasm included) and none answered by a service
    worker."""
    browser.send("Network.setCacheDisabled", cacheDisabled=cold)
    browser.send("Network.setBypassServiceWorker", bypass=cold)


def key_delays(browser, url, keys):
    """The delay of each of `keys` key presses, from its event to its putImageData, the
    first one right after the page drew its first frame."""
    browser.open(url, *VIEWPORT)
    delays = []
    for number in range(keys):
        browser.key(*(DIGIT if number % 2 == 0 else BACKSPACE))
        delays.append(browser.evaluate(KEY_TO_PUT))
    return delays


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


def medians(browser, loads, *measures):
    """The median of each measure, taken in turn `loads` times."""
    values = [[] for _ in measures]
    for _ in range(loads):
        for value, measure in zip(values, measures):
            value.append(measure())
    return [statistics.median(value) for value in values]


def sizes_text(sizes):
    return (f"{sum(sizes.values()) / 1000:.1f} KB (" +
            ", ".join(f"{name} {size / 1000:.1f}" for name, size in sizes.items()) + ")")


def print_frames(frames):
    for what, (page, yardstick) in frames:
        print(f"| navigation to the first drawn title frame, {what} (median of {LOADS}) | "
              f"{page:.1f} ms ({page / yardstick:.2f} x) | within 1.5 x | the bare page, "
              f"1024 x 768 filled and put once: {yardstick:.1f} ms |")


def print_table(first, later, frames, keys, idle, plan, plan_ms):
    print("| figure | value | goal | reference |")
    print("|---|---|---|---|")
    print(f"| what the page loads for its first frame, gzipped | {sizes_text(first)} | "
          "under 80 KB | |")
    print(f"| what it loads after its first frame, gzipped | {sizes_text(later)} | | |")
    print_frames(frames)
    for what, (page, yardstick) in keys:
        print(f"| {what} | {page:.2f} ms ({page / yardstick:.2f} x) | | the bare page, "
              f"1024 x 768 filled and put on each key: {yardstick:.2f} ms |")
    page_idle, reference_idle = idle
    print(f"| processor time of the page's process waiting at the width prompt, "
          f"{IDLE_SECONDS} s (median of {IDLE_SPANS}) | {page_idle * 100:.2f} % of one core | under 1 % | "
          f"the bare page idle: {reference_idle * 100:.2f} % |")
    print(f"| what the building plan's view loads when it first opens, gzipped | "
          f"{sizes_text(plan)} | | |")
    view, command = plan_ms
    print(f"| the pages of a {PLAN[0]} {PLAN[1]} plan on {PLAN[2].upper()} made in the view "
          f"(median of {PLAN_RUNS}) | {view:.1f} ms ({view / command:.2f} x) | | the plan "
          f"command writing its PDF: {command:.1f} ms |")


def measure_frames(browser, site, reference):
    """The first frame's medians, the page's and the bare page's loaded in turn: cold and
    from the service worker, at each processor speed."""
    browser.send("Network.enable")
    frames = []
    for rate in (1, SLOW_CPU):
        browser.throttle_cpu(rate)
        speed = "full processor speed" if rate == 1 else f"processor slowed {rate} x"
        for cold in (True, False):
            cold_loads(browser, cold)
            visit = "cold" if cold else "from the service worker"
            frames.append((f"{speed}, {visit}", medians(
                browser, LOADS, lambda: first_frame_ms(browser, site.url, cold),
                lambda: first_frame_ms(browser, reference.url, cold))))
    browser.throttle_cpu(1)
    return frames


def measure_keys(browser, site, reference):
    first_key = medians(browser, LOADS, lambda: key_delays(browser, site.url, 1)[0],
                        lambda: key_delays(browser, reference.url, 1)[0])
    every_key = [statistics.median(key_delays(browser, url, KEYS)[1:])
                 for url in (site.url, reference.url)]
    return [("the first key after load, key event to its picture (median of "
             f"{LOADS} loads)", first_key),
            (f"a key at the width prompt, key event to its picture (median of {KEYS - 1})",
             every_key)]


def measure_idle(browser, site, reference):
    return [statistics.median(idle_share(browser, url) for _ in range(IDLE_SPANS))
            for url in (site.url, reference.url)]


def main():
    first_frame_only = sys.argv[1:2] == ["--first-frame"]
    arguments = sys.argv[2:] if first_frame_only else sys.argv[1:]
    if len(arguments) != (1 if first_frame_only else 2):
        raise SystemExit(__doc__.split("Usage: ")[1])
    site_dir = arguments[0]
    first, later, plan = loaded_bytes(site_dir)
    with tempfile.TemporaryDirectory() as reference_dir:
        for name, text in (("index.html", REFERENCE_PAGE), ("sw.js", REFERENCE_WORKER)):
            with open(os.path.join(reference_dir, name), "w") as f:
                f.write(text)
        site, reference = Site(site_dir), Site(reference_dir)
        browser = Browser()
        try:
            browser.on_new_document(PROBE)
            frames = measure_frames(browser, site, reference)
            if first_frame_only:
                print_frames(frames)
                return
            keys = measure_keys(browser, site, reference)
            idle = measure_idle(browser, site, reference)
            plan_ms = plan_times(browser, site.url, arguments[1])
        finally:
            browser.close()
            site.close()
            reference.close()
    print_table(first, later, frames, keys, idle, plan, plan_ms)


main()
