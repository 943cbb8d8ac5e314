#!/usr/bin/python3
"""The page offline, installed, and when it cannot run, in headless Chromium: the
browser finds it installable, and once opened it runs again with its server stopped;
it says in plain words why it cannot run without WebAssembly, with kite.wasm missing
or cut short, and from the disk; it runs with kite.wasm sent as
application/octet-stream, as the single file tessary-kite.html from the disk, and with
the keys typed while a slow kite.wasm loads. Each site is served by a server of this
test on its own port, so that each has its own service worker. A page that runs is
checked by its frame at a wait, equal to the frames tool's for the same keys.
Usage: offline_test.py SITE-DIR FRAMES-TOOL"""
import functools
import http.server
import os
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import BAR_HEIGHT, Browser, frames_of, wait_for  # noqa: E402

VIEWPORT = (800, 600 + BAR_HEIGHT)
SLOW_WASM_SECONDS = 1.5

failures = []


def fail(message):
    print("offline_test: " + message)
    failures.append(message)


class Handler(http.server.SimpleHTTPRequestHandler):
    """The site's files, with kite.wasm as the server's `wasm` says: "as-is", "missing"
    (404), "cut-short" (its first half), "octet-stream" (sent as that type) or "slow";
    plan.js missing (404) the first `plan_misses` times the page loads it."""

    def log_message(self, *args):
        pass

    def do_GET(self):
        # The page's own load of plan.js, not the service worker's copy for its cache.
        as_script = self.headers.get("Sec-Fetch-Dest") == "script"
        if self.path.split("?")[0] == "/plan.js" and as_script and self.server.plan_misses > 0:
            self.server.plan_misses -= 1
            return self.send_error(404)
        if self.path.split("?")[0] != "/kite.wasm" or self.server.wasm == "as-is":
            return super().do_GET()
        if self.server.wasm == "missing":
            return self.send_error(404)
        with open(os.path.join(self.directory, "kite.wasm"), "rb") as f:
            body = f.read()
        if self.server.wasm == "cut-short":
            body = body[:len(body) // 2]
        if self.server.wasm == "slow":
            time.sleep(SLOW_WASM_SECONDS)
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream"
                         if self.server.wasm == "octet-stream" else "application/wasm")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server:
    """The site served on a free port of 127.0.0.1 until stopped."""

    def __init__(self, folder, wasm="as-is", plan_misses=0):
        handler = functools.partial(Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.httpd.wasm = wasm
        self.httpd.plan_misses = plan_misses
        self.httpd.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def frame_of(tool, keys, work):
    """The frames tool's last frame for these keys at the canvas's size."""
    frames, _ = frames_of(tool, [keys], VIEWPORT[0], VIEWPORT[1] - BAR_HEIGHT,
                          tempfile.mkdtemp(dir=work))
    return frames[-1][1]


def check_frame(browser, frame, what):
    problem = browser.canvas_differs(frame)
    if problem:
        fail(f"{what}: {problem}")


def check_runs(browser, url, title, what):
    """Opens the page and checks that the program reaches its first wait, the title."""
    browser.navigate(url, *VIEWPORT)
    if not browser.becomes("kite.waits", 10):
        fail(f"{what}: the program did not start; the page says "
             f"{browser.poll('message.textContent')!r}")
        return
    if not browser.evaluate("message.hidden"):
        fail(f"{what}: the loading line still shows once the program runs")
    check_frame(browser, title, what)


def check_says(browser, url, words, what):
    """Opens the page and checks that it says why the program cannot run, in words that
    hold `words`, and that it does not start."""
    browser.navigate(url, *VIEWPORT)
    said = wait_for(lambda: browser.poll("message.className === 'cannot-run' && "
                                         "!message.hidden && message.textContent"),
                    f"{what}: a message", 10)
    if words not in said:
        fail(f"{what}: the page says {said!r}, without {words!r}")
    if browser.evaluate("kite.waits") != 0:
        fail(f"{what}: the program started")


def check_offline(browser, site_dir, title):
    """Installable once opened; with its server stopped, opened again, it runs."""
    server = Server(site_dir)
    check_runs(browser, server.url, title, "served")
    cached = browser.evaluate("Promise.race([navigator.serviceWorker.ready.then(() => "
                              "caches.keys()), new Promise(done => setTimeout(done, 10000))])")
    errors = browser.installability_errors()
    if errors:
        fail(f"the browser would not install the page: {errors}")
    server.stop()
    if cached is None:
        fail("no service worker became active within 10 s")
    elif len(cached) != 1:
        fail(f"the service worker keeps {len(cached)} caches, not one: {cached}")
    check_runs(browser, server.url, title, "with the server stopped")
    check_runs(browser, server.url + "index.html?again", title,
               "with the server stopped, as index.html")


def check_cannot_run(browser, site_dir):
    no_webassembly = browser.on_new_document("delete window.WebAssembly")
    server = Server(site_dir)
    check_says(browser, server.url, "no WebAssembly", "without WebAssembly")
    browser.forget_new_document_script(no_webassembly)
    server.stop()
    for wasm, words in [("missing", "missing"), ("cut-short", "damaged")]:
        server = Server(site_dir, wasm)
        check_says(browser, server.url, words, f"kite.wasm {wasm}")
        server.stop()
    check_says(browser, "file://" + os.path.join(site_dir, "index.html"), "tessary-kite.html",
               "index.html from the disk")


def check_runs_anyway(browser, site_dir, title):
    server = Server(site_dir, "octet-stream")
    check_runs(browser, server.url, title, "kite.wasm as application/octet-stream")
    server.stop()
    check_runs(browser, "file://" + os.path.join(site_dir, "tessary-kite.html"), title,
               "tessary-kite.html from the disk")
    # Its building plan needs plan.wasm, which a page from the disk cannot load: it says so.
    browser.evaluate("document.getElementById('open-plan').click()")
    if not browser.becomes("/disk/.test(document.body.innerText)", 5):
        fail("tessary-kite.html from the disk: its building plan does not say why it cannot load")


def check_plan_view_retried(browser, site_dir):
    """The building plan's code missing once: the page says so, and opened again the view
    comes."""
    server = Server(site_dir, plan_misses=1)
    browser.navigate(server.url, *VIEWPORT)
    browser.becomes("kite.waits", 10)
    open_plan = "document.getElementById('open-plan').click()"
    browser.evaluate(open_plan)
    if not browser.becomes("!message.hidden && "
                           "/building plan could not be loaded/.test(message.textContent)", 5):
        fail("plan.js missing: the page does not say the building plan could not be loaded")
    browser.evaluate(open_plan)
    if not browser.becomes("window.kitePlan && kitePlan.ready", 5):
        fail("plan.js missing once: opened again, the building plan does not come")
    server.stop()


def check_keys_while_loading(browser, site_dir, tool, work):
    """Keys typed while kite.wasm is still on its way, after the loading line shows,
    reach the program: it goes on to the diagram as the frames tool does."""
    server = Server(site_dir, "slow")
    browser.navigate(server.url, *VIEWPORT)
    if not browser.becomes("!message.hidden && "
                           "getComputedStyle(message).visibility === 'visible'", 1):
        fail("while kite.wasm loads: no loading line within 1 s")
    for key, code, text, key_code in [("3", "Digit3", "3", 51), ("0", "Digit0", "0", 48),
                                      ("Enter", "Enter", "\r", 13)]:
        browser.key(key, code, text, 0, key_code)
    if browser.evaluate("kite.waits") != 0:
        fail(f"while kite.wasm loads: the program ran before it was {SLOW_WASM_SECONDS} s late")
    if not browser.becomes("kite.kind === 'anykey'", SLOW_WASM_SECONDS * 4):
        fail(f"keys typed while kite.wasm loads: the program is at {browser.evaluate('kite.kind')!r}, "
             "not at the diagram")
    else:
        check_frame(browser, frame_of(tool, "30{Enter}", work), "keys typed while loading")
    server.stop()


def main():
    site_dir, tool = os.path.abspath(sys.argv[1]), sys.argv[2]
    browser = Browser()
    try:
        with tempfile.TemporaryDirectory() as work:
            title = frame_of(tool, "", work)
            check_offline(browser, site_dir, title)
            check_cannot_run(browser, site_dir)
            check_runs_anyway(browser, site_dir, title)
            check_keys_while_loading(browser, site_dir, tool, work)
            check_plan_view_retried(browser, site_dir)
    finally:
        browser.close()
    if failures:
        sys.exit(1)
    print("offline_test: installable, runs offline, says why it cannot run (no WebAssembly, "
          "kite.wasm missing or damaged, from the disk), runs with the wrong type, as one file "
          "and with keys typed while loading")


main()
