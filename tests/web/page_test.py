#!/usr/bin/python3
"""The page in headless Chromium, keys as real key events: at each wait of the program
the canvas is read back and compared with the frames tool's frame for the same keys at
the canvas's size (0 differing pixels), after size changes too, and after each end at a
size whose 4:3 frame is no whole number of pixels; screenshots of the page at three
sizes and at device pixel ratio 2 equal the frames tool's frame of that size, with the
typing field over the prompt's row; the reader text holds the text layer's 25 rows
without the lines of boxes, row 25 with the key labels; a mouse click on the picture
is no key; the same rows shown as results under the picture only in a window with room
for them; the end and its status show in the page, a new run starts from its button,
and nothing is reported on the console. Usage: page_test.py SITE-DIR FRAMES-TOOL"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import (BAR_HEIGHT, SHARE_SHEET, browsing, differing_pixels,  # noqa: E402
                     frames_of, png_file_rgb)

CTRL, ALT, SHIFT = 2, 1, 8  # the DevTools protocol's modifier bits

# How a keyboard sends each key of the runs: key, code, text, modifiers, key code.
# Characters outside US ASCII come as on the layouts that have them on a key.
# clang-format off
NAMED_KEYS = {
    "{Enter}":      ("Enter", "Enter", "\r", 0, 13),
    "{Left}":       ("ArrowLeft", "ArrowLeft", "", 0, 37),
    "{Del}":        ("Delete", "Delete", "", 0, 46),
    "{Ctrl+G}":     ("g", "KeyG", "", CTRL, 71),
    "{Ctrl+C}":     ("c", "KeyC", "", CTRL, 67),
    "{Ctrl+Break}": ("Cancel", "Pause", "", CTRL, 3),
    "{F5}":         ("F5", "F5", "", 0, 116),
    "é":            ("é", "Digit2", "é", 0, 50),         # French
    "£":            ("£", "Digit3", "£", SHIFT, 51),     # British
    "ü":            ("ü", "BracketLeft", "ü", 0, 186),   # German
    "@":            ("@", "KeyQ", "@", CTRL | ALT, 81),  # German AltGr, sent as Ctrl+Alt
}
# The page's second key for a key that browsers keep: Ctrl+Alt+T for Ctrl+T.
SECOND_KEYS = {"{Ctrl+T}": ("t", "KeyT", "", CTRL | ALT, 84)}
# clang-format on

# Each run: the keys in the frames tool's notation, one a wait, and the end status.
RUNS = [
    # refusals, "Redo from start", non-US text, the second key, a pass, R, a second pass
    (["é", "£", "ü", "@", "{Enter}", "0", "{Enter}", "{Ctrl+G}", "{F5}", "{Ctrl+T}", "3", "x",
      "{Left}", "{Del}", "0", "{Enter}", "x", "r", "4", "5", "{Enter}", "x", "e"], 0),
    (["2", "E", "3", "8", "{Enter}", "x"], 6),          # an overflow report
    (["1", "2", "{Ctrl+C}", "x"], 130),                  # *Break*
    (["7", "{Ctrl+Break}", "x"], 130),
]

VIEWPORT = (800, 600 + BAR_HEIGHT)  # a canvas of 800 x 600
# A canvas whose 4:3 frame is not a whole number of pixels wide (934.67): the letterbox's
# rule truncates it, after the end of a run too.
UNEVEN = (1000, 701)
# The text layer's row 25 while the key labels show (Ctrl+T): the key numbers, 8 columns
# a key.
LABEL_ROW = "       ".join(str(n) for n in range(1, 10)) + "       10"
# A window half again as tall as wide, whose picture leaves room under it: the results
# show there, the diagram's lengths among them (run 1 before key 16: the diagram for 30).
TALL = (600, 1080 + BAR_HEIGHT)
MIN_CONTROL = 44
DIAGRAM_AT = (1, 16)
DIAGRAM_RESULTS = ["A - B = 6", "B - C = 15", "D - E = 30", "Spine A - C = 21",
                   "Spare D - E = 30", "Port centre is 15 from 'A'", "Diameter of Port is : 6",
                   "Tail length is 96"]
SCREENSHOT_SIZES = [(1024, 768 + BAR_HEIGHT, 1), (700, 460 + BAR_HEIGHT, 1),
                    (500, 700 + BAR_HEIGHT, 1), (640, 360 + BAR_HEIGHT, 2)]

failures = []
compared = [0]  # canvas frames compared
share_sheet = []  # the identifier of the share sheet's script in each page


def fail(message):
    print("page_test: " + message)
    failures.append(message)


def event_of(token):
    if token in SECOND_KEYS:
        return SECOND_KEYS[token]
    if token in NAMED_KEYS:
        return NAMED_KEYS[token]
    code = ("Digit" + token) if token.isdigit() else ("Key" + token.upper())
    return (token, code, token, SHIFT if token.isupper() else 0, ord(token.upper()))


def compare_canvas(browser, frame, what):
    compared[0] += 1
    problem = browser.canvas_differs(frame)
    if problem:
        fail(f"{what}: {problem}")


def shake(browser, what, frame):
    """Three size changes and full screen on and off, as a user turning a phone or
    resizing the window would; back at the test's size, the canvas must show the frames
    tool's frame again (after the end too, drawn again by the ended run's module)."""
    for width, height in [(640, 400), (1100, 500), (500, 900)]:
        browser.resize(width, height)
        browser.until_canvas(width, height - BAR_HEIGHT)
    browser.evaluate("document.getElementById('full').click()", gesture=True)
    browser.becomes("document.fullscreenElement", 2)
    browser.evaluate("document.fullscreenElement ? document.exitFullscreen() : null", gesture=True)
    browser.becomes("!document.fullscreenElement", 2)
    browser.resize(*VIEWPORT)
    browser.until_canvas(VIEWPORT[0], VIEWPORT[1] - BAR_HEIGHT)
    compare_canvas(browser, frame, what + ", after the size changes")


def check_end_letterbox(browser, tool, keys, number, work):
    """After the end, at a size whose 4:3 frame is not a whole number of pixels, the
    canvas shows the run's last frame as the frames tool draws it at that size."""
    frames, _ = frames_of(tool, keys, *UNEVEN, os.path.join(work, f"uneven{number}"))
    browser.resize(UNEVEN[0], UNEVEN[1] + BAR_HEIGHT)
    browser.until_canvas(*UNEVEN)
    compare_canvas(browser, frames[-1][1], f"run {number}, after its end, at {UNEVEN}")
    browser.resize(*VIEWPORT)
    browser.until_canvas(VIEWPORT[0], VIEWPORT[1] - BAR_HEIGHT)


def check_reader(browser, what, label_row=False):
    """The reader text: the text layer's 25 rows, none with the banner's or the boxes'
    lines (box drawing and block characters), so that the title's notice reads as its
    words alone; with the key labels shown, row 25 holds them."""
    rows = browser.reader_rows()
    if len(rows) != 25:
        fail(f"{what}: the reader text has {len(rows)} rows, not 25")
        return
    noisy = [row for row in rows if re.search("[\u2500-\u259f]", row)]
    if noisy:
        fail(f"{what}: the reader text holds lines of boxes: {noisy}")
    if label_row and rows[24] != LABEL_ROW:
        fail(f"{what}: the reader text's row 25 is {rows[24]!r}, not the key labels")


def check_title_reader(browser):
    check_reader(browser, "run 1, the title")
    if "Tessary KITE DESIGN SPEC" not in browser.reader_rows():
        fail("run 1, the title: the reader text has no row 'Tessary KITE DESIGN SPEC'")


def check_mouse_click(browser, what):
    """A click of the mouse on the picture is no key and no tap: the program still waits
    where it did, and the page does not take the mouse for a touch screen."""
    before = browser.evaluate("kite.waits")
    x, y, width, height = browser.rect("#picture")
    for kind in ("mousePressed", "mouseReleased"):
        browser.send("Input.dispatchMouseEvent", type=kind, x=x + width / 2, y=y + height / 2,
                     button="left", clickCount=1)
    browser.settled()
    shown = browser.evaluate("[kite.waits, kite.kind, document.documentElement.className, "
                             "document.activeElement.id]")
    if shown != [before, "anykey", "", ""]:
        fail(f"{what}: after a mouse click on the picture the waits, the wait, the page's "
             f"class and the focus are {shown}, not {[before, 'anykey', '', '']}")


def check_copy(browser, what):
    """Ctrl+C with a result selected copies it, and is no key of the program (its Break);
    the selection gone, Ctrl+C is the program's again (tested by the *Break* run)."""
    row = DIAGRAM_RESULTS[-1]
    copied = browser.evaluate("""((text, waits) => {
        const row = [...document.getElementById('rows').children]
            .find(r => r.textContent.split(/\\s+/).join(' ') === text);
        getSelection().selectAllChildren(row);
        window.copied = null;
        addEventListener('copy', () => { window.copied = getSelection().toString(); },
                         { once: true });
        return waits;
    })""" + f"({row!r}, kite.waits)")
    browser.key(*NAMED_KEYS["{Ctrl+C}"])
    browser.settled()
    shown = browser.evaluate("[window.copied, kite.waits, kite.kind]")
    browser.evaluate("getSelection().removeAllRanges()")
    if shown[0] is None or " ".join(shown[0].split()) != row or shown[1:] != [copied, "anykey"]:
        fail(f"{what}: Ctrl+C on the selected {row!r} copied {shown[0]!r}, and the program "
             f"waited {shown[1] - copied} times more, at {shown[2]}")


def check_results(browser, what):
    """The results under the picture: none where a window leaves no room for them (only
    the screen reader's rows), nor Share, which would take the focus out of sight; the
    diagram's lengths and Share where a tall one does."""
    shown = len(DIAGRAM_RESULTS) - len(browser.results_unshown(DIAGRAM_RESULTS))
    if shown:
        fail(f"{what}: {shown} rows are shown as results in a 4:3 window")
    if browser.rect("#share")[2] > 0:
        fail(f"{what}: Share is there, out of sight, in a 4:3 window")
    browser.resize(*TALL)
    browser.until_canvas(TALL[0], TALL[1] - BAR_HEIGHT)
    browser.settled()
    for problem in browser.results_unshown(DIAGRAM_RESULTS):
        fail(f"{what}, at {TALL[0]} x {TALL[1] - BAR_HEIGHT}: {problem}")
    if browser.rect("#share")[2] < MIN_CONTROL:
        fail(f"{what}: Share is not shown under the results")
    check_copy(browser, what)
    browser.resize(*VIEWPORT)
    browser.until_canvas(VIEWPORT[0], VIEWPORT[1] - BAR_HEIGHT)


def check_no_share(browser, url):
    """No Share, even at the diagram in a window with room for the results, in the single
    file (served too), which has no plan view to link to, nor in a browser without a share
    sheet."""
    for what, page in [("in the single file", url + "tessary-kite.html"),
                       ("without a share sheet", url)]:
        if page == url:
            browser.forget_new_document_script(share_sheet[0])
        browser.open(page, *TALL)
        for count, token in enumerate(["3", "0", "{Enter}"], 2):
            browser.key(*event_of(token))
            browser.until_wait(count)
        browser.settled()
        if browser.evaluate("kite.kind") != "anykey" or browser.rect("#share")[2] > 0:
            fail(f"{what}: Share is shown at the diagram, or there is no diagram")


def check_wait(browser, number, index, keys, kind):
    """What a wait shows beside its frame: the reader text, and a mouse click at the
    diagram."""
    what = f"run {number}, before key {index} ({keys[index]})"
    if number == 1 and index == 0:
        check_title_reader(browser)
    if index > 0 and keys[index - 1] == "{Ctrl+T}":
        check_reader(browser, what, label_row=True)
    if number == 1 and kind == "anykey":
        check_mouse_click(browser, what)
    if (number, index) == DIAGRAM_AT:
        check_results(browser, what)


def check_run(browser, tool, keys, status, number, work):
    width, height = browser.evaluate("[picture.width, picture.height]")
    folder = os.path.join(work, f"run{number}")
    frames, tool_status = frames_of(tool, keys, width, height, folder)
    if tool_status != status:
        fail(f"run {number}: the frames tool ended with {tool_status}, not {status}")
    pending = list(frames)
    for index, token in enumerate(keys):
        kind = browser.until_wait(index + 1)
        if kind in ("none", "end"):
            fail(f"run {number}, before key {index} ({token}): the program "
                 f"{'waits no more' if kind == 'none' else 'has ended'}")
            return False
        if kind != "again":
            if not pending or pending[0][0] != kind:
                fail(f"run {number}, before key {index} ({token}): the page waits at {kind}, "
                     f"the frames tool at {pending[0][0] if pending else 'its end'}")
                return False
            frame = pending.pop(0)[1]
            compare_canvas(browser, frame, f"run {number}, before key {index} ({token})")
            shake(browser, f"run {number}, before key {index} ({token})", frame)
        check_wait(browser, number, index, keys, kind)
        browser.key(*event_of(token))
    if browser.until_wait(len(keys) + 1) != "end":
        fail(f"run {number}: the program did not end after its keys")
        return False
    shown = browser.evaluate("[kite.status, document.getElementById('ended').hidden, "
                             "document.getElementById('ended-text').textContent]")
    if shown != [status, False, f"The program has ended (status {status})."]:
        fail(f"run {number}: the page shows the end as {shown}, not status {status}")
    if pending:
        fail(f"run {number}: {len(pending)} frames of the frames tool were not reached")
    shake(browser, f"run {number}, after its end", frames[-1][1])
    check_end_letterbox(browser, tool, keys, number, work)
    return True


def check_key_while_starting(browser, tool, work):
    """A key sent in the same task as the click on Start again reaches the new run: the
    frames after it are those of the frames tool for the same keys."""
    frames, _ = frames_of(tool, ["3", "0", "{Enter}", "x", "e"], VIEWPORT[0],
                          VIEWPORT[1] - BAR_HEIGHT, os.path.join(work, "starting"))
    browser.evaluate("document.getElementById('again').click(); "
                     "dispatchEvent(new KeyboardEvent('keydown', {key: '3', code: 'Digit3'}))")
    if browser.until_wait(2) != "again":
        fail("a key typed as the run started did not reach it")
        return
    browser.key(*event_of("0"))
    browser.key(*event_of("{Enter}"))
    for number, (token, (kind, frame)) in enumerate(zip(["x", "e"], frames[1:]), 4):
        if browser.until_wait(number) != kind:
            fail(f"after a key typed as the run started: not at the {kind} wait")
            return
        compare_canvas(browser, frame, f"after a key typed as the run started, at {kind}")
        browser.key(*event_of(token))
    if browser.until_wait(6) != "end":
        fail("after a key typed as the run started: the run did not end")


def check_screenshots(browser, tool, url, work):
    """The title at each size, as the screen shows it, redrawn after each size change (a
    new pixel ratio in a new page: the browser's emulation of one tells the page nothing)."""
    browser.open(url, *SCREENSHOT_SIZES[0])
    for width, height, scale in SCREENSHOT_SIZES:
        if scale == 1:
            browser.resize(width, height, scale)
        else:
            browser.open(url, width, height, scale)
        device = (width * scale, (height - BAR_HEIGHT) * scale)
        browser.until_canvas(*device)
        folder = os.path.join(work, f"shot{width}x{height}x{scale}")
        frames, _ = frames_of(tool, [], device[0], device[1], folder)
        shot_width, shot_height, shot = browser.screenshot_rgb(0, 0, width, height - BAR_HEIGHT)
        frame_width, frame_height, expected = png_file_rgb(frames[0][1])
        what = f"screenshot at {width}x{height - BAR_HEIGHT}, ratio {scale}"
        misplaced = browser.field_misplaced()
        if misplaced:
            fail(f"{what}: {misplaced}")
        if (shot_width, shot_height) != (frame_width, frame_height):
            fail(f"{what}: {shot_width}x{shot_height}, the frame {frame_width}x{frame_height}")
        elif differing_pixels(shot, expected):
            fail(f"{what}: {differing_pixels(shot, expected)} pixels differ from the frame")


def check_bar_keys(browser, url):
    """F6 moves the focus to the bar and back; Enter and Space on a focused control of the
    bar act on it, and the program gets none of them; after F6 back it gets keys again."""
    browser.open(url, *VIEWPORT)
    focused = "document.activeElement ? document.activeElement.id || document.activeElement.tagName : ''"

    def expect(what, focus, waits, full_screen=None, keys_open=None):
        shown = browser.evaluate(f"[{focused}, kite.waits, !!document.fullscreenElement, "
                                 "document.getElementById('keys').open]")
        wanted = [focus, waits, shown[2] if full_screen is None else full_screen,
                  shown[3] if keys_open is None else keys_open]
        if shown != wanted:
            fail(f"bar keys, {what}: focus, waits, full screen, keys open are {shown}, not {wanted}")

    browser.key("F6", "F6", "", 0, 117)
    expect("F6", "full", 1)
    browser.key("Enter", "Enter", "\r", 0, 13)
    browser.evaluate("new Promise(done => setTimeout(done, 100))")
    expect("Enter on Full screen", "BODY", 1, full_screen=True)
    browser.evaluate("document.fullscreenElement ? document.exitFullscreen() : null", gesture=True)
    browser.key("F6", "F6", "", 0, 117)
    browser.key("Tab", "Tab", "", 0, 9)
    expect("Tab in the bar", "SUMMARY", 1, keys_open=False)
    browser.key("Enter", "Enter", "\r", 0, 13)
    expect("Enter on Keys", "SUMMARY", 1, keys_open=True)
    browser.key(" ", "Space", " ", 0, 32)
    expect("Space on Keys", "SUMMARY", 1, keys_open=False)
    browser.key("F6", "F6", "", 0, 117)
    expect("F6 back", "BODY", 1)
    browser.key(*event_of("3"))
    if browser.until_wait(2) != "again":
        fail("bar keys: after F6 back the program gets no key")


def main():
    site_dir, tool = sys.argv[1], sys.argv[2]
    with browsing(site_dir, fail) as (site, browser, work):
        share_sheet.append(browser.on_new_document(SHARE_SHEET))
        browser.open(site.url, *VIEWPORT)
        for number, (keys, status) in enumerate(RUNS, 1):
            if number > 1:  # a new run from the page's button
                browser.evaluate("document.getElementById('again').click()")
                browser.until_wait(1)
            if not check_run(browser, tool, keys, status, number, work):
                break
        check_key_while_starting(browser, tool, work)
        check_screenshots(browser, tool, site.url, work)
        check_bar_keys(browser, site.url)
        check_no_share(browser, site.url)
    if failures:
        sys.exit(1)
    print(f"page_test: {compared[0]} frames of {len(RUNS)} runs and {len(SCREENSHOT_SIZES)} "
          "screenshots equal the frames tool's frames")


main()
