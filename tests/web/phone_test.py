#!/usr/bin/python3
"""The page on a phone in portrait, in headless Chromium with mobile emulation and touch:
whole runs by taps and on-screen keyboard input only (inserted text, compositions, an
Enter without a code), each wait's canvas equal to the frames tool's frame for the same
keys; the touch controls of each wait, at least 44 x 44 CSS pixels and in view, also
with the keyboard open and in landscape (a small phone's too), "Start again" as large;
a pinch zoom that leaves the layout as it was; the typing field over the prompt's row; full
screen left by its control; the text rows in the accessibility tree and the title that
follows the screen; the same rows shown under the picture as results to read (the
prompt and what is typed, the diagram's lengths, the bridle's figures, a report), and the
Share control with the link of the plan view for the width on the screen, which opens
the view at that width.
Usage: phone_test.py SITE-DIR FRAMES-TOOL"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import PLAN_SHOWN, SHARE_SHEET, browsing, frames_of, wait_for  # noqa: E402

PHONE = (390, 844, 3)   # CSS width, height, device pixel ratio
KEYBOARD_OPEN = 470     # the height an on-screen keyboard leaves of PHONE's
SMALL_LANDSCAPE = (568, 180)  # a small phone in landscape with its keyboard open
ZOOM = 3                # a pinch zoom's page scale, to read the diagram's small text
LOCALE = "de-DE"        # a decimal comma: the keypad's comma types the point
MIN_CONTROL = 44

failures = []
compared = [0]
shared_links = []  # (width, link) that Share handed the share sheet


def fail(message):
    print("phone_test: " + message)
    failures.append(message)


# The controls each wait shows, by their text.
CONTROLS = {"input": ["keyboard", "enter"], "anykey": ["go-on"],
            "choice": ["choose-r", "choose-e"], "report": ["report-end"]}
TITLES = {"input": "width", "anykey": "diagram", "choice": "bridle", "report": "report"}


def tap_picture(b):
    b.tap_element("#picture")


def tap_control(name):
    return lambda b: b.tap_element("#" + name)


def enter_with_line_break(b):
    b.on_screen_key("Enter", 13, "\r", line_break=True)


def compose_and_commit(text):
    def act(b):
        b.compose(text)
        b.insert_text(text)
    return act


def compose(text):
    return lambda b: b.compose(text)


def insert(text):
    return lambda b: b.insert_text(text)


def hardware(key, code, key_code):
    return lambda b: b.key(key, code, key, 0, key_code)


# Each run: steps of (what, the action, the keys it gives in the frames tool's notation),
# and the end status.
RUNS = [
    ([("a tap opens the keyboard", tap_picture, []),
      ("inserted text", insert("3"), ["3"]),
      ("a composition and its commit", compose_and_commit("0"), ["0"]),
      ("a hardware comma stays a comma", hardware(",", "Comma", 188), [","]),
      ("Enter without a code, then its line break", enter_with_line_break, ["{Enter}"]),
      ("the keypad's comma is the point", insert("12,5"), ["1", "2", ".", "5"]),
      ("the Enter control", tap_control("enter"), ["{Enter}"]),
      ("a tap at the any-key line", tap_picture, ["{Space}"]),
      ("the R control", tap_control("choose-r"), ["r"]),
      ("the Keyboard control", tap_control("keyboard"), []),
      ("a composition grows", compose("3"), ["3"]),
      ("and grows", compose("39"), ["9"]),
      ("and shrinks", compose("3"), ["{Backspace}"]),
      ("and is committed longer", insert("30"), ["0"]),
      ("Enter without a code alone", lambda b: b.on_screen_key("Enter", 13, "\r"), ["{Enter}"]),
      ("the Go on control", tap_control("go-on"), ["{Space}"]),
      ("the E control", tap_control("choose-e"), ["e"])], 0),
    ([("a tap opens the keyboard", tap_picture, []),
      ("a letter typed on the keyboard", insert("2E38"), ["2", "E", "3", "8"]),
      ("the Enter control", tap_control("enter"), ["{Enter}"]),
      ("the report's control", tap_control("report-end"), ["{Space}"])], 6),
]


def compare_canvas(b, frame, what):
    compared[0] += 1
    problem = b.canvas_differs(frame)
    if problem:
        fail(f"{what}: {problem}")


def check_controls(b, kind, what, viewport, full_screen=False):
    """The controls shown are the wait's, each at least 44 x 44 and inside the viewport;
    so are the bar's."""
    shown = b.evaluate("""[...document.querySelectorAll('#touch button')]
        .filter(c => c.getBoundingClientRect().width > 0).map(c => c.id)""")
    expected = CONTROLS.get(kind, []) + (["leave"] if full_screen else [])
    if sorted(shown) != sorted(expected):
        fail(f"{what}: the controls shown are {shown}, not {expected}")
    bar = [] if full_screen else ["#full", "#keys > summary"]
    for selector in ["#" + name for name in shown] + bar:
        x, y, width, height = b.rect(selector)
        if width < MIN_CONTROL or height < MIN_CONTROL:
            fail(f"{what}: {selector} is {width:.0f} x {height:.0f} CSS pixels")
        if x < 0 or y < 0 or x + width > viewport[0] or y + height > viewport[1]:
            fail(f"{what}: {selector} at {x:.0f}, {y:.0f} is not within "
                 f"{viewport[0]} x {viewport[1]}")


# What the accessibility tree holds at a run's frame (run, frame number): the text rows.
SPOKEN = {
    (1, 0): ["Width of Kite?"],
    (1, 1): ["Redo from start", "Width of Kite?"],
    (1, 5): ["A - B = 6", "B - C = 15", "D - E = 30", "Spine A - C = 21", "Spare D - E = 30",
             "Port centre is 15 from 'A'", "Diameter of Port is : 6", "Tail length is 96",
             "Any key to continue"],
    (1, 6): ["Bridle Attachment", "From top of kite", "Enter ( R ) for re-run or ( E ) to End"],
    (2, 1): ["Overflow", "Hit any key to return to system"],
}


# The rows shown as results under the picture at a run's frame (run, frame number), and
# after a run's step (run, step index): the prompt as typed, every length of the diagram
# for 30 with its name, the bridle's figures, the report's words.
SHOWN = {
    (1, 0): ["Width of Kite?"],
    (1, 5): ["A - B = 6", "B - C = 15", "D - E = 30", "Spine A - C = 21", "Spare D - E = 30",
             "Port centre is 15 from 'A'", "Diameter of Port is : 6", "Tail length is 96"],
    (1, 6): ["Bridle Attachment", "3 From top of kite", "The high of triangle",
             "6 From kite surface.", "From bottom", "of kite -----> 3"],
    (2, 1): ["Overflow in module DRAVELOK at address 1A00:01B6",
             "Hit any key to return to system"],
}
TYPED = {(1, 1): ["Width of Kite? 3"], (1, 11): ["Width of Kite? 39"]}
# The rows still shown, beside the end's box, once a run has ended.
ENDED = {2: SHOWN[(2, 1)]}
# The width whose plan view Share hands on, at a run's frame: the bridle for 12.5, the
# diagram for 30.
SHARED = {(1, 3): "12.5", (1, 5): "30"}


def check_results(b, texts, what):
    for problem in b.results_unshown(texts):
        fail(f"{what}: {problem}")


def check_share(b, kind, width, what, url):
    """Share is offered at the diagram and the bridle screen, of at least 44 x 44 CSS
    pixels in view; a tap hands the share sheet the link of the plan view for the width
    on the screen, in the view's unit."""
    shown = b.evaluate("document.getElementById('share')?.hidden === false")
    if shown != (kind in ("anykey", "choice")):
        fail(f"{what}: Share is {'shown' if shown else 'hidden'} at {kind}")
    if not shown or width is None:
        return
    x, y, shown_width, shown_height = b.rect("#share")
    if min(shown_width, shown_height) < MIN_CONTROL or y < 0 or y + shown_height > PHONE[1]:
        fail(f"{what}: Share is {shown_width:.0f} x {shown_height:.0f} at {x:.0f}, {y:.0f}")
    b.evaluate("window.shared = null")
    b.tap_element("#share")
    b.settled()
    shared = b.evaluate("window.shared && window.shared.url")
    wanted = f"{url}?plan&width={width}&unit=cm"
    if shared != wanted:
        fail(f"{what}: Share handed the share sheet {shared!r}, not {wanted!r}")
    shared_links.append((width, shared))


def check_shared_links(b):
    """Each link shared opens the plan view with its width, in cm."""
    for width, link in shared_links:
        b.navigate(link, *PHONE, mobile=True)
        wait_for(lambda: b.evaluate(PLAN_SHOWN), "the plan view")
        fields = b.evaluate("(f => [f.elements.width.value, f.elements.unit.value])"
                            "(document.getElementById('plan-form'))")
        if fields != [width, "cm"]:
            fail(f"the shared link {link} opens the plan view at {fields}, not {[width, 'cm']}")


def check_screen_reader(b, kind, spoken, what):
    title = b.evaluate("document.title")
    if title != "Tessary Kite: " + TITLES[kind]:
        fail(f"{what}: the title is {title!r}")
    label = b.evaluate("picture.getAttribute('aria-label')")
    if TITLES[kind] not in label:
        fail(f"{what}: the picture's label {label!r} does not name the screen")
    names = " | ".join(b.accessible_names())
    for text in spoken:
        if text not in names:
            fail(f"{what}: the accessibility tree lacks {text!r}")


def check_run(b, tool, steps, status, number, work, url):
    """Each step's keys come in one event, which the program takes in one wait: so a
    step with keys starts one wait, and one without none."""
    keys = [key for _, _, step_keys in steps for key in step_keys]
    width, height = b.evaluate("[picture.width, picture.height]")
    frames, tool_status = frames_of(tool, keys, width, height, os.path.join(work, f"run{number}"))
    if tool_status != status:
        fail(f"run {number}: the frames tool ended with {tool_status}, not {status}")
    pending, waits, seen = list(frames), 1, 0
    for index, (what, act, step_keys) in enumerate(steps):
        what = f"run {number}, {index} ({what})"
        kind = b.until_wait(waits)
        if waits > seen and kind != "again":
            if not pending or pending[0][0] != kind:
                fail(f"{what}: the page waits at {kind}, the frames tool at "
                     f"{pending[0][0] if pending else 'its end'}")
                return
            frame = len(frames) - len(pending)
            compare_canvas(b, pending.pop(0)[1], what)
            check_controls(b, kind, what, PHONE[:2])
            if kind == "input":
                check_field_placed(b, what)
            check_screen_reader(b, kind, SPOKEN.get((number, frame), []), what)
            check_results(b, SHOWN.get((number, frame), []), what)
            check_share(b, kind, SHARED.get((number, frame)), what, url)
        seen = waits
        act(b)
        waits += 1 if step_keys else 0
        b.until_wait(waits)
        b.settled()
        now = b.evaluate("kite.status === null ? kite.waits : -1")
        if now not in (waits, -1):
            fail(f"{what}: the program waited {now - seen} times, not {waits - seen}")
            return
        if not step_keys and b.evaluate("document.activeElement.id") != "typing":
            fail(f"{what}: the typing field does not have the focus")
        check_results(b, TYPED.get((number, index), []), what)
    if b.until_wait(waits) != "end":
        fail(f"run {number}: the program did not end")
    shown = b.evaluate("[kite.status, document.getElementById('ended').hidden, "
                       "document.getElementById('ended-text').textContent, document.title]")
    if shown != [status, False, f"The program has ended (status {status}).", "Tessary Kite: ended"]:
        fail(f"run {number}: the page shows the end as {shown}, not status {status}")
    x, y, width, height = b.rect("#again")
    if width < MIN_CONTROL or height < MIN_CONTROL:
        fail(f"run {number}: Start again is {width:.1f} x {height:.1f} CSS pixels")
    check_results(b, ENDED.get(number, []), f"run {number}, ended")
    if pending:
        fail(f"run {number}: {len(pending)} frames of the frames tool were not reached")


def check_field_placed(b, what):
    """The typing field lies over the prompt's row of the picture: placed anew for the
    canvas's new size and for the prompt's new row."""
    problem = b.field_misplaced()
    if problem:
        fail(f"{what}: {problem}")


def check_zoom(b):
    """A pinch zoom magnifies the page: its layout stays as it was at a scale of 1."""
    before = b.rect("#picture")
    b.send("Emulation.setPageScaleFactor", pageScaleFactor=ZOOM)
    b.settled()
    zoomed = b.rect("#picture")
    b.send("Emulation.setPageScaleFactor", pageScaleFactor=1)
    b.settled()
    if [round(n) for n in zoomed] != [round(n) for n in before]:
        fail(f"zoomed {ZOOM} times, the picture is laid out at {zoomed}, not {before}")


def check_layouts(b):
    """At the width prompt: with the keyboard open the prompt's row and the controls stay
    in view; in landscape the controls stand at the picture's right; full screen has its
    way back."""
    b.resize(PHONE[0], KEYBOARD_OPEN, PHONE[2], mobile=True)
    b.settled()
    check_controls(b, "input", "with the keyboard open", (PHONE[0], KEYBOARD_OPEN))
    x, y, width, height = b.rect("#typing")
    if y < 0 or y + height > KEYBOARD_OPEN or height < 1:
        fail(f"with the keyboard open: the prompt's row is at {y:.0f}, height {height:.0f}")
    check_field_placed(b, "with the keyboard open")
    check_results(b, ["Width of Kite?"], "with the keyboard open")
    b.resize(PHONE[1], PHONE[0], PHONE[2], mobile=True)
    b.settled()
    check_controls(b, "input", "in landscape", (PHONE[1], PHONE[0]))
    picture, enter = b.rect("#picture"), b.rect("#enter")
    if picture[1] != 0 or enter[0] < picture[0] + picture[2]:
        fail(f"in landscape: the picture at {picture}, the Enter control at {enter}")
    check_field_placed(b, "in landscape")
    if b.rect("#results")[2] > 1:
        fail("in landscape: the results are shown, though the picture leaves no room under it")
    b.resize(*SMALL_LANDSCAPE, PHONE[2], mobile=True)
    b.settled()
    check_controls(b, "input", "in a small landscape with the keyboard open", SMALL_LANDSCAPE)
    b.resize(*PHONE, mobile=True)
    b.settled()
    check_zoom(b)
    b.settled()
    b.tap_element("#full")
    b.settled()
    if not b.evaluate("!!document.fullscreenElement"):
        fail("the Full screen button did not switch full screen on")
        return
    check_controls(b, "input", "in full screen", PHONE[:2], full_screen=True)
    b.tap_element("#leave")
    b.settled()
    if b.evaluate("!!document.fullscreenElement"):
        fail("the Leave full screen control did not leave it")


def main():
    site_dir, tool = sys.argv[1], sys.argv[2]
    with browsing(site_dir, fail) as (site, b, work):
        b.send("Emulation.setLocaleOverride", locale=LOCALE)
        b.on_new_document(SHARE_SHEET)
        b.open_phone(site.url, *PHONE)
        if not b.evaluate("document.documentElement.classList.contains('touch')"):
            fail("the page does not see a touch screen")
        for number, (steps, status) in enumerate(RUNS, 1):
            if number > 1:
                b.tap_element("#again")
                b.until_wait(1)
                check_layouts(b)
            check_run(b, tool, steps, status, number, work, site.url)
        check_shared_links(b)
    if failures:
        sys.exit(1)
    print(f"phone_test: {compared[0]} frames of {len(RUNS)} runs by touch equal the frames "
          "tool's frames")


main()
