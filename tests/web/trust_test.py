#!/usr/bin/python3
"""The page on sites and servers that could turn it against its owner, in headless
Chromium: its service worker answers only the site's own addresses (a blog beside it
stays the blog's); a deploy caught half way (a new sw.js before the other files, a
kite.wasm half copied) installs nothing mismatched, and once the files are whole the new
build comes; a Cache Storage cleared under the worker is filled again; under a host's
Content-Security-Policy the page runs, or names the policy when it refuses
WebAssembly; a charset sent by the server does not garble the page; a browser whose
navigator.serviceWorker throws runs the page without offline; and the building plan
says what is wrong when it cannot load (the single file alone, plan.js of a wrong type).
Each case has a server of its own on its own port, so that each has its own worker.
Usage: trust_test.py SITE-DIR"""
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import BAR_HEIGHT, PLAN_SHOWN, Browser  # noqa: E402

VIEWPORT = (800, 600 + BAR_HEIGHT)
WORKER_WRITER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src",
                             "web", "web_service_worker.py")
TEMPLATE = os.path.join(os.path.dirname(WORKER_WRITER), "sw.js")

failures = []


def fail(message):
    print("trust_test: " + message)
    failures.append(message)


class Handler(http.server.SimpleHTTPRequestHandler):
    """The folder's files; those named in the server's `cut` sent as their first half,
    and with the server's `headers` added ({path or '*': [(name, value)]}), a
    Content-Type among them taking the place of the usual one."""

    def log_message(self, *args):
        pass

    def extra(self):
        path = self.path.split("?")[0]
        return self.server.headers.get(path, []) + self.server.headers.get("*", [])

    def send_header(self, name, value):
        if name.lower() == "content-type" and any(n.lower() == "content-type"
                                                  for n, _ in self.extra()):
            return
        super().send_header(name, value)

    def end_headers(self):
        for name, value in self.extra():
            super().send_header(name, value)
        super().end_headers()

    def do_GET(self):
        # Every answer whole: a file rewritten within the second of its last answer is
        # not taken as unchanged by its time.
        del self.headers["If-Modified-Since"]
        path = self.path.split("?")[0]
        if path not in self.server.cut:
            return super().do_GET()
        with open(os.path.join(self.directory, path.lstrip("/")), "rb") as f:
            body = f.read()
        body = body[:len(body) // 2]
        self.send_response(200)
        self.send_header("Content-Type", "application/wasm")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server:
    """A folder served on a free port of 127.0.0.1 until stopped."""

    def __init__(self, folder, headers=None):
        handler = functools.partial(Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.httpd.headers = headers or {}
        self.httpd.cut = set()
        self.httpd.daemon_threads = True
        # A request the browser drops half way (a page left while it loads) is no fault.
        self.httpd.handle_error = lambda request, address: None
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def site_copy(site_dir, work, name):
    folder = os.path.join(work, name)
    shutil.copytree(site_dir, folder)
    return folder


def runs(browser, url):
    """Opens the page; '' when the program reaches its first wait, else what it says."""
    browser.navigate(url, *VIEWPORT)
    if browser.becomes("window.kite && kite.waits", 10):
        return ""
    return f"the program did not start; the page says {browser.poll('message.textContent')!r}"


def comes_true(browser, promise, seconds):
    """Whether the page's `promise` (asked again every 50 ms) gives true within `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if browser.poll(promise) is True:
            return True
        time.sleep(0.05)
    return False


def says(browser, words, seconds=10):
    """Whether the page's message comes to hold `words`."""
    return browser.becomes(f"!message.hidden && message.textContent.includes({words!r})",
                           seconds)


WORKER_READY = ("Promise.race([navigator.serviceWorker.ready.then(() => true), "
                "new Promise(done => setTimeout(() => done(false), 10000))])")
# The worker asked to look for a new sw.js, and its install, if any, waited for.
UPDATED = """navigator.serviceWorker.getRegistration().then(r => r.update().catch(() => {})
    .then(() => new Promise(done => { const check = () => r.installing || r.waiting ?
    setTimeout(check, 50) : done(); check(); })))"""
CACHES = "caches.keys()"


def cache_of(folder):
    with open(os.path.join(folder, "sw.js")) as f:
        return re.search(r'const CACHE = "([^"]+)"', f.read())[1]


def files_of(folder):
    with open(os.path.join(folder, "sw.js")) as f:
        return list(json.loads(re.search(r"const FILES = (.*?);\n", f.read(), re.S)[1]))


def check_folders(browser, site_dir, work):
    """Served at a root that holds a blog too: once the page has been opened, the blog's
    folder is the blog, a folder that is not there is the server's 404, and the blog's
    cache is kept."""
    root = site_copy(site_dir, work, "root")
    os.mkdir(os.path.join(root, "blog"))
    with open(os.path.join(root, "blog", "index.html"), "w") as f:
        f.write("<!doctype html><title>The blog</title><p>Posts</p>\n")
    server = Server(root)
    browser.navigate(server.url + "blog/", *VIEWPORT)
    browser.evaluate("caches.open('the-blog')")
    problem = runs(browser, server.url)
    if problem or not browser.evaluate(WORKER_READY):
        fail(f"a site with a blog: {problem or 'no service worker became active'}")
    if not comes_true(browser, f"{CACHES}.then(k => k.length === 2)", 3) or \
            "the-blog" not in browser.evaluate(CACHES):
        fail(f"a site with a blog: the caches are {browser.evaluate(CACHES)}, the blog's lost")
    for folder, wanted in [("blog/", "The blog"), ("photos/", "404"),
                           ("no-such-folder/", "404"), ("blog/?x=1", "The blog")]:
        browser.navigate(server.url + folder, *VIEWPORT)
        shown = browser.poll("document.getElementById('picture') ? 'the kite page' : "
                             "document.title + ' ' + document.body.innerText")
        if wanted not in (shown or ""):
            fail(f"/{folder} shows {shown!r}, not the server's {wanted!r}")
    problem = runs(browser, server.url + "?again")
    if problem:
        fail(f"a site with a blog, its page opened again: {problem}")
    server.stop()


def deploy_step(browser, server, wanted_cache, what):
    """The page opened, the worker asked to update; the page must run and keep
    `wanted_cache` alone."""
    problem = runs(browser, server.url)
    browser.evaluate(UPDATED)
    problem = problem or runs(browser, server.url)
    if problem:
        fail(f"{what}: {problem}")
    if not comes_true(browser, f"{CACHES}.then(k => k.length === 1 && k[0] === {wanted_cache!r})", 5):
        fail(f"{what}: the caches are {browser.evaluate(CACHES)}, not [{wanted_cache!r}]")


def sw_js_first(root, server, old_index):
    """sw.js copied before the other files"""
    with open(os.path.join(root, "index.html"), "w") as f:
        f.write(old_index)


def kite_wasm_half_copied(root, server, old_index):
    """index.html copied, kite.wasm half copied"""
    server.httpd.cut = {"/kite.wasm"}


def check_deploy(browser, site_dir, work, caught):
    """A new build copied over the old one while the page is open, `caught` half way (a
    function that makes the copy so). Until the whole build is there, the old one is
    kept and runs; then the new one comes, and runs offline."""
    what = "deploy, " + caught.__doc__
    root = site_copy(site_dir, work, caught.__name__)
    server = Server(root)
    old_cache = cache_of(root)
    if runs(browser, server.url) or not browser.evaluate(WORKER_READY):
        fail(f"{what}: the first build did not run with its worker")
    index = os.path.join(root, "index.html")
    with open(index) as f:
        old_index = f.read()
    new_index = old_index.replace("</body>", "<!-- build 2 -->\n</body>")
    with open(index, "w") as f:
        f.write(new_index)
    subprocess.run([sys.executable, WORKER_WRITER, TEMPLATE, os.path.join(root, "sw.js"), root,
                    *files_of(root)], check=True)
    new_cache = cache_of(root)
    caught(root, server, old_index)
    deploy_step(browser, server, old_cache, what)
    with open(index, "w") as f:
        f.write(new_index)
    server.httpd.cut = set()
    deploy_step(browser, server, new_cache, what + ", then whole")
    if not browser.evaluate("document.body.innerHTML.includes('build 2')"):
        fail(f"{what}, then whole: the page is not the new build's")
    server.stop()
    problem = runs(browser, server.url)
    if problem:
        fail(f"{what}, the new build offline: {problem}")


def check_cleared(browser, site_dir):
    """Cache Storage cleared while the worker stays: the next visit fills it again, so
    that the page runs offline."""
    server = Server(site_dir)
    if runs(browser, server.url) or not browser.evaluate(WORKER_READY):
        fail("cleared caches: the page did not run with its worker")
    browser.evaluate(f"{CACHES}.then(k => Promise.all(k.map(name => caches.delete(name))))")
    runs(browser, server.url)
    count = len(files_of(site_dir))
    if not comes_true(browser, f"{CACHES}.then(k => k.length === 1 && caches.open(k[0]))"
                           f".then(c => c && c.keys()).then(k => k && k.length === {count})", 10):
        fail("cleared caches: the worker did not fill its cache again")
    server.stop()
    problem = runs(browser, server.url)
    if problem:
        fail(f"cleared caches, then offline: {problem}")


STRICT = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'"
LATIN1 = {"/": [("Content-Type", "text/html; charset=iso-8859-1")],
          "/page.js": [("Content-Type", "text/javascript; charset=iso-8859-1")]}


def check_servers(browser, site_dir):
    """The page under what a host's server sends."""
    for headers, what in [({"/": [("Content-Security-Policy", STRICT)]}, "a strict policy"),
                          (LATIN1, "charset=iso-8859-1")]:
        server = Server(site_dir, headers)
        problem = runs(browser, server.url)
        if problem:
            fail(f"under {what}: {problem}")
        elif browser.evaluate("message.textContent") != "Loading Tessary Kite…":
            fail(f"under {what}: the loading line reads {browser.evaluate('message.textContent')!r}")
        browser.evaluate("document.getElementById('open-plan').click()")
        if not browser.becomes(PLAN_SHOWN, 10):
            fail(f"under {what}: the building plan does not open")
        server.stop()
    server = Server(site_dir, {"/": [("Content-Security-Policy", "default-src 'self'")]})
    browser.navigate(server.url, *VIEWPORT)
    if not says(browser, "'wasm-unsafe-eval'"):
        fail("under default-src 'self': the page says "
             f"{browser.poll('message.textContent')!r}, not which policy it needs")
    server.stop()
    server = Server(site_dir)
    if runs(browser, server.url) or "'wasm-unsafe-eval'" not in (browser.evaluate(
            "document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]')?.content")
            or ""):
        fail("the page does not run under a policy of its own that allows WebAssembly")
    server.stop()


def check_plan_messages(browser, site_dir, work):
    """The building plan that cannot load says why: the single file copied alone, and
    plan.js sent as text/plain with nosniff."""
    alone = os.path.join(work, "alone")
    os.mkdir(alone)
    shutil.copy(os.path.join(site_dir, "tessary-kite.html"), alone)
    cases = [(Server(alone), "tessary-kite.html", "single file", "the single file alone"),
             (Server(site_dir, {"/plan.js": [("Content-Type", "text/plain"),
                                             ("X-Content-Type-Options", "nosniff")]}),
              "", "text/plain", "plan.js as text/plain with nosniff")]
    for server, page, words, what in cases:
        problem = runs(browser, server.url + page)
        browser.evaluate("document.getElementById('open-plan').click()")
        if problem or not says(browser, words, 5):
            fail(f"{what}: the building plan says {browser.poll('message.textContent')!r}, "
                 f"without {words!r}")
        server.stop()


def check_no_worker(browser, site_dir):
    """navigator.serviceWorker throwing, as with cookies blocked: the page runs, and
    nothing is left uncaught."""
    script = browser.on_new_document(
        "Object.defineProperty(Navigator.prototype, 'serviceWorker', { get() { "
        "throw new DOMException('The operation is insecure.', 'SecurityError'); } })")
    server = Server(site_dir)
    before = len(browser.errors())
    problem = runs(browser, server.url)
    browser.settled()
    errors = browser.errors()[before:]
    if problem or errors:
        fail(f"navigator.serviceWorker throwing: {problem or errors}")
    browser.forget_new_document_script(script)
    server.stop()


def main():
    site_dir = os.path.abspath(sys.argv[1])
    browser = Browser()
    try:
        with tempfile.TemporaryDirectory() as work:
            check_folders(browser, site_dir, work)
            for caught in (sw_js_first, kite_wasm_half_copied):
                check_deploy(browser, site_dir, work, caught)
            check_cleared(browser, site_dir)
            check_servers(browser, site_dir)
            check_plan_messages(browser, site_dir, work)
            check_no_worker(browser, site_dir)
    finally:
        browser.close()
    if failures:
        sys.exit(1)
    print("trust_test: the worker answers only the site's addresses, installs only a whole "
          "build and refills its cache; the page runs under a strict policy and a foreign "
          "charset, names the policy it needs, runs without a worker, and its building plan "
          "says why it cannot load")


main()
