"""The page in a real browser, for the page's tests and measurements: the built site
served on 127.0.0.1 by python3's http.server, headless Chromium driven through the
DevTools protocol (python3-websocket), real key events, and the canvas read back."""
import base64
import contextlib
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import websocket

CHROMIUM = "/usr/bin/chromium"
BAR_HEIGHT = 40  # the page's bar of buttons below the picture (src/web/page.css)
# The tests' entry into the page (window.kite, 'kitewait', 'kiteend'), run in every page
# before its own scripts: the shipped page has none.
PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_probe.js")
# A share sheet, as phones' and most desktops' browsers have and this Chromium has not,
# for a page's script (Browser.on_new_document): it keeps what it was handed in
# window.shared.
SHARE_SHEET = ("Object.defineProperty(Navigator.prototype, 'share', { configurable: true, "
               "value(data) { window.shared = data; return Promise.resolve(); } });")
# Whether the building plan's view has opened and shown its first answer (or why it
# cannot load its module).
PLAN_SHOWN = ("document.documentElement.classList.contains('plan') && "
              "!!document.getElementById('plan-message')?.textContent")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(check, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.02)
    raise SystemExit(f"browser: timed out waiting for {what}")


class Site:
    """A folder served on a free port of 127.0.0.1."""

    def __init__(self, folder):
        self.port = free_port()
        self.process = subprocess.Popen(
            [sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(self.port),
             "--directory", folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.url = f"http://127.0.0.1:{self.port}/"

        def answers():
            try:
                socket.create_connection(("127.0.0.1", self.port), 0.2).close()
                return True
            except OSError:
                return False
        wait_for(answers, "the page's server")

    def close(self):
        self.process.terminate()
        self.process.wait()


class Browser:
    """Headless Chromium with one page, attached through the DevTools protocol."""

    def __init__(self):
        if not os.access(CHROMIUM, os.X_OK):
            raise SystemExit(f"browser: {CHROMIUM} is missing (package chromium)")
        self.profile = tempfile.mkdtemp(prefix="kite-chromium-")
        flags = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--force-color-profile=srgb", "--mute-audio",
                 f"--user-data-dir={self.profile}", "--remote-debugging-port=0"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to start as root without it
        self.log = open(os.path.join(self.profile, "chromium.log"), "w")
        self.process = subprocess.Popen([CHROMIUM, *flags, "about:blank"],
                                        stdout=self.log, stderr=subprocess.STDOUT)
        port_file = os.path.join(self.profile, "DevToolsActivePort")

        def port_written():
            if self.process.poll() is not None:
                raise SystemExit("browser: Chromium ended at its start:\n" + self.log_tail())
            try:
                with open(port_file) as f:
                    lines = f.read().split("\n")
                return lines if len(lines) >= 2 and lines[1] else None
            except OSError:
                return None
        port, path = wait_for(port_written, "Chromium's DevTools port")[:2]
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}{path}", timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target,
                                 flatten=True)["sessionId"]
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.send("Log.enable")
        with open(PROBE) as f:
            self.on_new_document(f.read())

    def log_tail(self):
        self.log.flush()
        with open(self.log.name) as f:
            return "".join(f.readlines()[-20:])

    def call(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise SystemExit(f"browser: {method}: {reply['error']}")
                return reply["result"]
            if "method" in reply:
                self.events.append(reply)

    def send(self, method, **params):
        """A command to the page."""
        return self.call(method, self.session, **params)

    def evaluate(self, expression, gesture=False):
        """The value of a JavaScript expression in the page; a promise is awaited. With
        `gesture`, as if the user had clicked (which full screen asks for)."""
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True, userGesture=gesture)
        if "exceptionDetails" in result:
            raise SystemExit(f"browser: {expression[:60]}...: {result['exceptionDetails']}")
        return result["result"].get("value")

    def open(self, url, width, height, scale=1, mobile=False):
        """Loads the page in a viewport of this CSS size and device pixel ratio."""
        self.navigate(url, width, height, scale, mobile)
        wait_for(lambda: self.evaluate("window.kite ? kite.waits : 0"), "the page's first wait")

    def navigate(self, url, width, height, scale=1, mobile=False):
        """Starts loading the page, and returns as soon as its new document is there (the
        same address opened again included)."""
        self.resize(width, height, scale, mobile)
        self.send("Emulation.setFocusEmulationEnabled", enabled=True)
        self.evaluate("window.kiteOldDocument = true")
        self.send("Page.navigate", url=url)
        wait_for(lambda: self.poll("!window.kiteOldDocument && document.readyState !== 'loading'"),
                 "the page's document")

    def open_quietly(self, url, width, height):
        """Loads the page as `open` does, but asks the page nothing until its load event
        (`open` asks every 20 ms), so that a measured load is the page's own work."""
        self.resize(width, height)
        self.send("Emulation.setFocusEmulationEnabled", enabled=True)
        start = len(self.events)  # the events before it are kept, for errors()
        self.send("Page.navigate", url=url)
        end = time.monotonic() + 20
        while not any(event.get("method") == "Page.loadEventFired"
                      for event in self.events[start:]):
            if time.monotonic() > end:
                raise SystemExit(f"browser: {url} did not load")
            message = json.loads(self.socket.recv())
            if "method" in message:
                self.events.append(message)
        if self.until_wait(1) == "none":
            raise SystemExit(f"browser: {url} did not reach its first wait")

    def poll(self, expression):
        """The expression's value, or None while the page cannot give one (between two
        documents)."""
        try:
            return self.evaluate(expression)
        except SystemExit:
            return None

    def becomes(self, expression, seconds):
        """Whether the page's `expression` comes true within `seconds`, asked in the page
        every 20 ms; False as well when the page goes meanwhile."""
        return bool(self.poll(f"""new Promise(done => {{
            const check = () => ({expression}) ? done(true) : setTimeout(check, 20);
            check(); setTimeout(() => done(false), {seconds * 1000}); }})"""))

    def on_new_document(self, script):
        """Runs this script in each page opened from now on, before the page's own; gives
        the identifier that forget_new_document_script takes."""
        return self.send("Page.addScriptToEvaluateOnNewDocument", source=script)["identifier"]

    def forget_new_document_script(self, identifier):
        self.send("Page.removeScriptToEvaluateOnNewDocument", identifier=identifier)

    def installability_errors(self):
        """What keeps the browser from installing the page as an app: a list of error ids
        (empty when it can be installed)."""
        return [e["errorId"] for e in self.send("Page.getInstallabilityErrors")["installabilityErrors"]]

    def throttle_cpu(self, rate):
        """Slows the page's processor `rate` times (1: full speed)."""
        self.send("Emulation.setCPUThrottlingRate", rate=rate)

    def resize(self, width, height, scale=1, mobile=False):
        """The viewport's CSS size and device pixel ratio; `mobile` as a phone shows it."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile)

    def until_canvas(self, width, height):
        """Waits until the canvas has this size in device pixels and has been shown."""
        self.evaluate(f"""new Promise(done => {{ const check = () =>
            picture.width === {width} && picture.height === {height} ?
            requestAnimationFrame(() => requestAnimationFrame(done)) : setTimeout(check, 10);
            check(); }})""")

    def until_wait(self, count, seconds=10):
        """Waits until the program has begun its wait number `count` of this run, or has
        ended; gives the kind of that wait ("end" once ended, "none" when neither came
        within the time)."""
        return self.evaluate(f"""new Promise(done => {{
            setTimeout(() => done('none'), {seconds * 1000});
            const check = () => {{
                if (kite.status !== null) done('end');
                else if (kite.waits >= {count}) done(kite.kind);
                else return false;
                removeEventListener('kitewait', check); removeEventListener('kiteend', check);
                return true;
            }};
            if (!check()) {{ addEventListener('kitewait', check); addEventListener('kiteend', check); }}
        }})""")

    def key(self, key, code, text="", modifiers=0, key_code=0):
        """One key pressed and released, as the keyboard sends it."""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "modifiers": modifiers, "windowsVirtualKeyCode": key_code}
        if text:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  modifiers=modifiers, windowsVirtualKeyCode=key_code)

    def open_phone(self, url, width, height, scale):
        """Loads the page as a phone shows it: mobile emulation, touch events, a coarse
        pointer, this CSS size and device pixel ratio."""
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.open(url, width, height, scale, mobile=True)

    def tap(self, x, y):
        """A finger put down at the CSS point x, y and lifted."""
        self.send("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def rect(self, selector):
        """The CSS box of the page's first element that matches: [x, y, width, height]."""
        return self.evaluate(f"""(() => {{ const r = document.querySelector({selector!r})
            .getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; }})()""")

    def tap_element(self, selector):
        x, y, width, height = self.rect(selector)
        self.tap(x + width / 2, y + height / 2)

    def insert_text(self, text):
        """Text as an on-screen keyboard or an input method inserts it, with no key."""
        self.send("Input.insertText", text=text)

    def compose(self, text):
        """The input method's composition becomes `text`, the caret at its end."""
        self.send("Input.imeSetComposition", text=text, selectionStart=len(text),
                  selectionEnd=len(text))

    def on_screen_key(self, key, key_code, text="", line_break=False):
        """A key of an on-screen keyboard: a keydown without a code; with `line_break`,
        followed by the line break its input method inserts, as Android's do."""
        self.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", key=key,
                  code="", windowsVirtualKeyCode=key_code, text=text)
        if line_break:
            self.insert_text("\n")
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code="",
                  windowsVirtualKeyCode=key_code)

    def settled(self):
        """Waits until the page has handled what was sent and drawn twice."""
        self.evaluate("new Promise(done => setTimeout(() => requestAnimationFrame(() => "
                      "requestAnimationFrame(done)), 30))")

    def accessible_names(self):
        """The names of every node of the page's accessibility tree, blanks collapsed."""
        nodes = self.send("Accessibility.getFullAXTree")["nodes"]
        names = (node.get("name", {}).get("value", "") for node in nodes)
        return [" ".join(str(name).split()) for name in names if name]

    def reader_rows(self):
        """The rows of the reader text, the text layer that the page holds for screen
        readers, as their text."""
        return self.evaluate("[...document.getElementById('rows').children]"
                             ".map(row => row.textContent)")

    def results_unshown(self, texts, min_size=16):
        """Why these rows of the reader text (blanks collapsed) are not shown as results,
        one reason a row; none when each is a row on the screen under the picture, inside
        the viewport and not covered (the point at its middle is the row's), in text of
        at least min_size CSS pixels, and selectable."""
        return self.evaluate("""((texts, minSize) => {
            const rows = [...document.getElementById('rows').children];
            const canvas = document.getElementById('picture').getBoundingClientRect();
            const below = canvas.top + (canvas.height + Math.min(canvas.height,
                                                                 canvas.width * 3 / 4)) / 2;
            return texts.map(text => {
                const row = rows.find(r => r.textContent.split(/\\s+/).join(' ') === text);
                if (!row) return `no row reads ${JSON.stringify(text)}`;
                const box = row.getBoundingClientRect();
                const style = getComputedStyle(row);
                const size = parseFloat(style.fontSize);
                const middle = document.elementFromPoint(box.left + box.width / 2,
                                                         box.top + box.height / 2);
                const where = `${JSON.stringify(text)} at ${Math.round(box.left)}, ` +
                    `${Math.round(box.top)}, ${Math.round(box.width)} x ${Math.round(box.height)}`;
                if (box.width < 2 || box.height < 2)
                    return `${where} is not shown`;
                if (box.top < below - 0.5) return `${where} is not below the picture (${below})`;
                if (box.left < 0 || box.right > innerWidth || box.bottom > innerHeight)
                    return `${where} is not inside the viewport ${innerWidth} x ${innerHeight}`;
                if (middle !== row) return `${where} is covered by ${middle && middle.id}`;
                if (size < minSize) return `${where} is in ${size} px text`;
                if (style.userSelect === 'none') return `${where} cannot be selected`;
                return '';
            }).filter(Boolean);
        })""" + f"({json.dumps(texts)}, {min_size})")

    def field_misplaced(self, prompt="Width of Kite?"):
        """Why the typing field does not lie over the prompt's row of the picture, '' when
        it does: on the 4:3 picture's left edge, at the top of the text row (the last row
        of the reader text that begins with `prompt`), one of its 25 rows high, each within
        2 CSS pixels."""
        rows = self.reader_rows()
        row = max((i for i, text in enumerate(rows) if text.startswith(prompt)), default=None)
        if row is None:
            return f"no row of the reader text begins with {prompt!r}"
        x, y, width, height = self.rect("#picture")
        shown_width, shown_height = min(width, height * 4 / 3), min(height, width * 3 / 4)
        wanted = [x + (width - shown_width) / 2,
                  y + (height - shown_height) / 2 + row * shown_height / 25, shown_height / 25]
        field = self.rect("#typing")
        got = [field[0], field[1], field[3]]
        if all(abs(g - w) <= 2 for g, w in zip(got, wanted)):
            return ""
        return (f"the typing field's left, top and height are {[round(g, 1) for g in got]}, not "
                f"{[round(w, 1) for w in wanted]} (row {row + 1} of the picture at {x}, {y}, "
                f"{width} x {height})")

    def canvas_rgb(self):
        """The canvas's size and its pixels as RGB bytes."""
        width, height, data = self.evaluate("""(() => {
            const c = document.getElementById('picture');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 0x8000)
                s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
            return [c.width, c.height, btoa(s)];
        })()""")
        return width, height, rgb_of_rgba(base64.b64decode(data))

    def canvas_differs(self, frame):
        """Why the canvas is not the frames tool's frame (a PNG file); '' when it is."""
        width, height, canvas = self.canvas_rgb()
        frame_width, frame_height, expected = png_file_rgb(frame)
        if (width, height) != (frame_width, frame_height):
            return f"the canvas is {width}x{height}, the frame {frame_width}x{frame_height}"
        differing = differing_pixels(canvas, expected)
        return f"{differing} pixels differ from {os.path.basename(frame)}" if differing else ""

    def screenshot_rgb(self, x, y, width, height):
        """The page's pixels in a CSS rectangle, as the screen shows them (device pixels)."""
        png = self.send("Page.captureScreenshot", format="png",
                        clip={"x": x, "y": y, "width": width, "height": height, "scale": 1})
        return png_rgb(base64.b64decode(png["data"]))

    def errors(self):
        """The console's errors and the page's uncaught exceptions so far."""
        found = []
        for event in self.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.exceptionThrown":
                found.append(params["exceptionDetails"].get("text", "exception") + " " +
                             str(params["exceptionDetails"].get("exception", {}).get("description", "")))
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                found.append("console: " + " ".join(str(a.get("value", a.get("description")))
                                                    for a in params.get("args", [])))
            elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
                found.append("log: " + params["entry"].get("text", ""))
        return found

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def type_width(b, url, width, viewport=(1024, 768)):
    """The program opened at `url`, `width` typed and entered: it shows its diagram."""
    b.navigate(url, *viewport)
    b.until_wait(1)
    for digit in width:
        b.key(digit, "Digit" + digit, digit, key_code=ord(digit))
    b.key("Enter", "Enter", "\r", key_code=13)
    wait_for(lambda: b.evaluate("kite.kind") == "anykey", f"the diagram of a {width} kite")


def frames_of(tool, keys, width, height, folder):
    """The frames tool's frames for these keys at this size: [(kind, path)], status."""
    run = subprocess.run([tool, "--shown", f"{width}x{height}", folder, "".join(keys)],
                         capture_output=True, text=True)
    frames, status = [], None
    for line in run.stdout.splitlines():
        number, word = (line.split() + [""])[:2]
        if number == "keys-ended":
            continue
        if number == "end":
            status = int(word)
        else:
            frames.append((word, os.path.join(folder, number + ".png")))
    return frames, status


@contextlib.contextmanager
def browsing(site_dir, fail):
    """The site served and a browser to open it in, for a test's checks; what the console
    reports meanwhile is given to `fail`. Both are closed at the end, however it ends."""
    site = Site(site_dir)
    browser = Browser()
    try:
        with tempfile.TemporaryDirectory() as work:
            yield site, browser, work
        for error in browser.errors():
            fail("the console reports " + error)
    finally:
        browser.close()
        site.close()


def rgb_of_rgba(rgba):
    rgb = bytearray(len(rgba) // 4 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = rgba[0::4], rgba[1::4], rgba[2::4]
    return bytes(rgb)


def png_rgb(png):
    """A PNG's width, height and RGB bytes, read from ImageMagick's binary PPM of it
    ("P6", the width, the height and 255, each followed by one white space)."""
    ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png,
                         capture_output=True, check=True).stdout
    header = re.match(rb"P6\s(\d+)\s(\d+)\s255\s", ppm)
    if header is None:
        raise SystemExit(f"browser: ImageMagick gave no binary PPM: {ppm[:20]!r}")
    return int(header[1]), int(header[2]), ppm[header.end():]


def png_file_rgb(path):
    with open(path, "rb") as f:
        return png_rgb(f.read())


def differing_pixels(a, b):
    if a == b:
        return 0
    if len(a) != len(b):
        return max(len(a), len(b)) // 3
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
