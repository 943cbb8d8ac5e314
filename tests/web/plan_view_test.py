#!/usr/bin/python3
"""The page's building plan in headless Chromium, against the plan command itself: the view
opened by its address prints (Page.printToPDF, the page's own @page size) the command's
number of pages on its paper, with page 2's 100 mm and 4 in bars at their length at 254
dpi; page 2's lines and the kit's pages lie where the command's PDF draws them (at 100
dpi, on A4, Letter and A3), its summary counting the command's pages and tiles and its
address following its fields; each of its downloads (the SVG, the laser SVG, the DXF,
the PDF for one sheet and the projector's PDF, with their fields) is the command's file
byte for byte but for the day, or the command's refusal, also for a plan with too many
pages to tile; its build kit for 30 cm is the command's --json (but for the step that
joins the pages, which names the printed pages), shown in the words the command prints,
every piece drawn; each refusal of the command, of the width, the unit, the paper, the stock, the
ferrule, the cloth width and the knot, shows in the view in the command's words; opened
from the bar, or at the diagram by its own control (clicked, or reached by F6 and Tab),
it takes the width the program last accepted; a field too long for the module is refused
and leaves it whole; the address follows the last of many fast edits, and a path of //;
a unit written with the width is taken; the view holds the focus, Esc and Back close it,
and the page printed after it is the program's; on a phone its fields and buttons are at
least 44 px (the files' too), and its kit's parts fit the screen's width.
Usage: plan_view_test.py SITE PLAN_COMMAND"""
import base64
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import PLAN_SHOWN, browsing, type_width, wait_for  # noqa: E402

SETTINGS = ("30", "cm", "a4")
DPI = 254                         # 10 pixels to the millimetre
BARS = {"100 mm": 1000, "4 in": 1016}
PHONE = (390, 844, 3)
MIN_CONTROL = 44
UNLAID = ("10", "m")    # a kite whose pieces the default bolt cannot hold
EDITS = 300             # more than the 200 address changes in 10 s that Chromium allows
LONG_PASTE = 1_400_000  # characters pasted into a field
TABS = 16               # more than the view has controls

# Plans whose page 2 is compared with the command's: width, unit, paper.
LINE_PLANS = [SETTINGS, ("12", "in", "letter"), ("2000", "mm", "a3")]
LINE_DPI = 100
DARK = 100      # a pixel whose least channel is under this is a line's or a letter's
NEAR = 2        # pixels: how far the page's line may stand from the command's
ALIKE = 0.95    # of the command's dark pixels, the least part the page has near
COLOURED = 32   # a pixel whose channels differ by more than this is in a colour

# The files the view downloads, for SETTINGS: the button, the command's options for the
# same file, the name it is downloaded under, and the view's fields of the files (the
# sheet, the ground, the line width) as set for it.
FILES = [
    ("plan-download", [], "tessary-kite-30cm.svg", {}),
    ("plan-download-laser", ["--laser"], "tessary-kite-30cm-laser.svg", {}),
    ("plan-download-dxf", [], "tessary-kite-30cm.dxf", {}),
    ("plan-download-sheet", ["--sheet", "a0"], "tessary-kite-30cm-a0.pdf", {}),
    ("plan-download-sheet", ["--sheet", "roll:914mm"], "tessary-kite-30cm-roll_914mm.pdf",
     {"sheet": "roll:914mm"}),
    ("plan-download-sheet", ["--sheet", "b7"], "tessary-kite-30cm-b7.pdf", {"sheet": "b7"}),
    ("plan-download-projector", ["--projector"], "tessary-kite-30cm-projector.pdf", {}),
    ("plan-download-projector", ["--projector", "--light", "--line-width", "2mm"],
     "tessary-kite-30cm-projector.pdf", {"ground": "light", "line-width": "2mm"}),
    ("plan-download-projector", ["--projector", "--line-width", "50mm"],
     "tessary-kite-30cm-projector.pdf", {"line-width": "50mm"}),
]
UNTILED = ("20000", "mm", "a4")  # too many pages for the tiled plan, not for the files

# The command's refusals: width, unit, paper, and any more fields.
REFUSALS = [
    ("0", "cm", "a4"),        # not above 0
    ("abc", "cm", "a4"),      # not a number
    ("2E38", "cm", "a4"),     # its tail overflows
    ("4", "cm", "a4"),        # too small
    ("30", "furlong", "a4"),  # an unknown unit
    ("30", "cm", "b7"),       # an unknown paper
    ("20000", "mm", "a4"),    # too many pages
    ("30", "cm", "a4", {"stock": "0"}),                      # a stock not above 0
    ("30", "cm", "a4", {"ferrule": "-o"}),                   # a ferrule that is no length
    ("30", "cm", "a4", {"stock": "20cm", "ferrule": "25cm"}),  # too short even with ferrules
    ("30", "cm", "a4", {"cloth-width": "0"}),                # a bolt of no width
    ("30", "cm", "a4", {"knot": "2000m"}),                   # a knot over 1 km
]
# The view's fields after the width, the unit and the paper that these tests set, in the
# view's order, each with the command's option.
MORE_FIELDS = {"stock": "--stock", "ferrule": "--ferrule", "cloth-width": "--cloth-width",
               "knot": "--knot"}

# The build kit's lists in the view, each beside the texts of the command's JSON that it
# shows as written: the view's part, the selector of its lines, the JSON's lines.
KIT_LISTS = [
    ("what to buy", "#plan-buy .plan-as-printed > li", lambda kit: kit["materials"]["text"]),
    ("the pieces", "#plan-pieces li > p", lambda kit: [piece["text"] for piece in kit["patches"]]),
    ("the steps", "#plan-steps li", lambda kit: kit["steps"]),
    ("how to fly", "#plan-flying li", lambda kit: kit["flying"]),
]
KIT_PARTS = ["plan-buy", "plan-pieces", "plan-steps", "plan-flying"]

# Resolves with true once the view has drawn its map and its kit (which it does after the
# frame with its summary), or with false when it has not within DRAW_MS.
DRAW_MS = 10000
DRAWN = f"""new Promise(done => {{ const until = performance.now() + {DRAW_MS};
  const drawn = () => {{
    if (!document.querySelector('#plan [aria-busy]')) done(true);
    else if (performance.now() > until) done(false);
    else requestAnimationFrame(drawn);
  }};
  drawn(); }})"""
# What only printing uses: the sheets and their @page size.
PRINTED = """[document.querySelectorAll('#plan-sheets > *').length,
  document.getElementById('plan-page-size').textContent]"""
# Records from now on every change within these elements of the view, as window.changed.
WATCH = """(ids => { window.changed = [];
  const watch = new MutationObserver(records => records.forEach(r =>
    changed.push(r.target.closest('[id]').id)));
  ids.forEach(id => watch.observe(document.getElementById(id),
    { childList: true, subtree: true, characterData: true, attributes: true })); })"""

failures = []


def fail(message):
    print("plan_view_test: " + message)
    failures.append(message)


def command(plan, width, unit, paper, output, fields={}):
    options = [f"{MORE_FIELDS[name]}={value}" for name, value in fields.items()]
    return subprocess.run([plan, width, unit, "--paper", paper, *options, "-o", output],
                          capture_output=True, text=True)


def pdf_info(path):
    """The pages and the page size in points of a PDF, as pdfinfo reads them."""
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M)[1])
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M)
    return pages, (float(size[1]), float(size[2]))


def open_plan(b, width, unit, paper, fields={}):
    """The view's fields set as typed, those of MORE_FIELDS not in `fields` emptied; gives
    what the view then says (its summary at once), once it has drawn its map and kit."""
    values = {"width": width, "unit": unit, "paper": paper,
              **{name: fields.get(name, "") for name in MORE_FIELDS}}
    shown = b.evaluate(f"""(() => {{ const form = document.getElementById('plan-form');
        Object.entries({json.dumps(values)})
          .forEach(([name, value]) => {{ form.elements[name].value = value; }});
        form.dispatchEvent(new Event('input'));
        const said = document.getElementById('plan-message').textContent;
        return {DRAWN}.then(drawn => [said, drawn]); }})()""")
    if not shown[1]:
        fail(f"{values}: the view says {shown[0]!r} but draws no map in {DRAW_MS} ms")
    return shown[0]


def until_drawn(b, what):
    if not b.evaluate(DRAWN):
        fail(f"{what}: the view draws no map in {DRAW_MS} ms")


def bar_runs(page):
    """The longest run of dark pixels in each row of a rendered page's bottom tenth."""
    width, height, pixels = page
    runs = set()
    for y in range(height * 9 // 10, height):
        row = pixels[y * width:(y + 1) * width]
        longest = run = 0
        for value in row:
            run = run + 1 if value < DARK else 0
            longest = max(longest, run)
        runs.add(longest)
    return runs


def printed_pdf(b, path):
    """The view as the browser prints it, on the paper its @page names, into a file."""
    printed = b.send("Page.printToPDF", preferCSSPageSize=True, printBackground=True)["data"]
    with open(path, "wb") as f:
        f.write(base64.b64decode(printed))


def rendered(pdf, page, dpi, prefix):
    """A PDF's page rendered at `dpi` (into prefix.ppm): its width, height and pixels, row
    by row, each the least of its red, green and blue, so that a line is as dark in any
    colour as in black."""
    subprocess.run(["pdftoppm", "-r", str(dpi), "-f", str(page), "-l", str(page),
                    "-singlefile", pdf, prefix], check=True)
    with open(prefix + ".ppm", "rb") as f:
        ppm = f.read()
    header = re.match(rb"P6\s(\d+)\s(\d+)\s255\s", ppm)
    rgb = ppm[header.end():]
    least = bytes(map(min, rgb[0::3], rgb[1::3], rgb[2::3]))
    return int(header[1]), int(header[2]), least


def coloured_pixels(prefix):
    """How many pixels of the page last rendered into prefix.ppm are in a colour, not a
    grey: those a black-and-white print turns pale."""
    with open(prefix + ".ppm", "rb") as f:
        ppm = f.read()
    rgb = ppm[re.match(rb"P6\s(\d+)\s(\d+)\s255\s", ppm).end():]
    return sum(max(p) - min(p) > COLOURED for p in zip(rgb[0::3], rgb[1::3], rgb[2::3]))


def dark_pixels(pdf, page, prefix):
    """The width, height and dark pixels (indices, row by row) of a PDF's page at LINE_DPI."""
    width, height, pixels = rendered(pdf, page, LINE_DPI, prefix)
    return width, height, [i for i, v in enumerate(pixels) if v < DARK]


def part_near(wanted, got):
    """Of the dark pixels `wanted`, the part that has one of `got` within NEAR pixels."""
    width, height, marks = got
    near = bytearray(width * height)
    for i in marks:
        y, x = divmod(i, width)
        for row in range(max(0, y - NEAR), min(height, y + NEAR + 1)):
            start = row * width
            near[start + max(0, x - NEAR):start + min(width, x + NEAR + 1)] = b"\1" * (
                min(width, x + NEAR + 1) - max(0, x - NEAR))
    # The renders may differ by a pixel in size: compare by place, not by index.
    found = 0
    for i in wanted[2]:
        y, x = divmod(i, wanted[0])
        found += x < width and y < height and near[y * width + x]
    return found / max(1, len(wanted[2]))


def check_address(b, name, width, unit, paper, fields={}):
    """The address follows the view's fields, soon after the last edit."""
    wanted = f"?plan&width={width}&unit={unit}&paper={paper}" + "".join(
        f"&{name}={fields[name]}" for name in MORE_FIELDS if name in fields)
    if not b.becomes(f"location.search === {wanted!r}", 2):
        fail(f"{name}: the address is {b.evaluate('location.search')!r}, not {wanted!r}")


def check_edits(b, url):
    """Edits as fast as a held key, just after the view is opened, more than the browser
    lets an address change in 10 s: the address still follows the last of them. A unit
    written with the width, Unit left empty, is taken as the command takes it."""
    b.navigate(url, 1024, 768)
    wait_for(lambda: b.evaluate(PLAN_SHOWN), "the plan view")
    b.evaluate(f"""(() => {{ const form = document.getElementById('plan-form');
        for (let edit = 0; edit < {EDITS}; edit += 1) {{
          form.elements.width.value = 'x' + edit; // refused at once: the edits come fast
          form.dispatchEvent(new Event('input'));
        }} }})()""")
    open_plan(b, "45", "cm", "a4")
    check_address(b, f"after {EDITS} edits", "45", "cm", "a4")
    joined, apart = open_plan(b, "30cm", "", "a4"), open_plan(b, "30", "cm", "a4")
    if joined != apart:
        fail(f"30cm with no unit: the view says {joined!r}, for 30 cm {apart!r}")


def check_long_field(b, plan, work):
    """A field too long for the plan is refused in the view's words, and the plan's module
    is left whole: the next edit's plan is shown, and downloaded under its own name."""
    for name in ("width", "unit", "hem"):
        open_plan(b, *SETTINGS)
        said = b.evaluate(f"""(() => {{ const form = document.getElementById('plan-form');
            form.elements.{name}.value = '9'.repeat({LONG_PASTE});
            form.dispatchEvent(new Event('input'));
            return [document.getElementById('plan-message').textContent,
                    document.getElementById('plan-download').disabled]; }})()""")
        if "too long" not in said[0] or not said[1]:
            fail(f"a {name} of {LONG_PASTE} characters: the view says {said[0][:80]!r}, "
                 f"download {'off' if said[1] else 'on'}")
        b.evaluate(f"document.getElementById('plan-form').elements.{name}.value = ''")
    open_plan(b, "45", "cm", "a4")
    said = open_plan(b, *SETTINGS)
    check_summary("30 cm after a long paste", said,
                  command(plan, *SETTINGS, os.path.join(work, "again.pdf")).stdout)
    open_plan(b, "45", "cm", "a4")
    name, svg = download(b, os.path.join(work, "after-paste"))
    if name != "tessary-kite-45cm.svg" or "45 cm" not in svg.decode():
        fail(f"after a long paste, 45 cm downloads {name}, whose title is "
             f"{re.search(rb'<title>(.*?)</title>', svg)}")


def check_summary(name, said, written):
    """The view's summary counts the pages and the tiles to join as the command's line on
    the PDF it `written` does."""
    summary = re.fullmatch(r"(\d+) pages of \S+ (portrait|landscape): a cover and (\d+) to join",
                           said)
    wanted = re.search(r"(\d+) pages of .*\(a cover and (\d+) to join\)", written)
    if not summary or not wanted or (summary[1], summary[3]) != (wanted[1], wanted[2]):
        fail(f"{name}: the view says {said!r}, the command {written.strip()!r}")


def check_prints(b, plan, work):
    """Each of LINE_PLANS printed from the view, against the command's PDF: the same pages
    of the same paper, and page 2's lines, letters and marks where the command's are, in
    black and greys only, as clear printed in black and white; on
    the first, page 2's bars at their length at DPI."""
    for number, (width, unit, paper) in enumerate(LINE_PLANS):
        name = f"{width} {unit} on {paper}"
        wanted_pdf, got_pdf = (os.path.join(work, f"{who}-{paper}.pdf") for who in ("cmd", "view"))
        run = command(plan, width, unit, paper, wanted_pdf)
        if run.returncode != 0:
            fail(f"{name}: the plan command made no PDF")
            continue
        said = open_plan(b, width, unit, paper)
        check_address(b, name, width, unit, paper)
        printed_pdf(b, got_pdf)
        wanted, got = pdf_info(wanted_pdf), pdf_info(got_pdf)
        check_summary(name, said, run.stdout)
        if got[0] != wanted[0] or any(abs(g - w) > 1 for g, w in zip(got[1], wanted[1])):
            fail(f"{name}: printed {got[0]} pages of {got[1]} pt, the command's {wanted[0]} of "
                 f"{wanted[1]}")
            continue
        if number == 0:
            runs = bar_runs(rendered(got_pdf, 2, DPI, got_pdf + "-bars"))
            for bar, length in BARS.items():
                if not any(abs(run - length) <= 2 for run in runs):
                    fail(f"{name}: page 2 at {DPI} dpi has no {bar} bar of {length} px "
                         f"(runs {sorted(runs)[-6:]})")
        tiles = int(re.search(r"a cover and (\d+) to join", run.stdout)[1])
        for page in (2, *range(tiles + 2, wanted[0] + 1)):
            part = part_near(dark_pixels(wanted_pdf, page, wanted_pdf),
                             dark_pixels(got_pdf, page, got_pdf))
            # Printed in black and white, the plan must be as clear: its lines black.
            coloured = coloured_pixels(got_pdf)
            if coloured:
                fail(f"{name}: page {page} printed from the view has {coloured} pixels in "
                     f"colour at {LINE_DPI} dpi: it prints pale in black and white")
            if part < ALIKE:
                fail(f"{name}: only {part:.3f} of page {page}'s dark pixels at {LINE_DPI} dpi "
                     f"have the printed page's within {NEAR} px")


def download(b, folder, button="plan-download"):
    """The view's button pressed: the downloaded file's name and its bytes, saved into
    `folder`."""
    os.mkdir(folder)
    b.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
    b.evaluate(f"document.getElementById({button!r}).click()", gesture=True)
    names = wait_for(lambda: [n for n in os.listdir(folder) if not n.endswith(".crdownload")],
                     f"the download of #{button}")
    time.sleep(0.2)
    with open(os.path.join(folder, names[0]), "rb") as got:
        return names[0], got.read()


def undated(data):
    """A file's bytes with the day it was made taken out (2027-01-02, a PDF's D:20270102)."""
    return re.sub(rb"D:\d{8,14}", b"D:DAY", re.sub(rb"\d{4}-\d\d-\d\d", b"DAY", data))


def set_file_fields(b, fields):
    """The view's fields of the files set as `fields` has them, the others as they open."""
    values = {"sheet": "a0", "ground": "", "line-width": "", **fields}
    b.evaluate(f"""(() => {{ const form = document.getElementById('plan-file-form');
        Object.entries({json.dumps(values)})
          .forEach(([name, value]) => {{ form.elements[name].value = value; }}); }})()""")


def check_file(b, plan, work, number, settings, case):
    """One of FILES for `settings`: made by the command, the view's download is its file
    but for the day, under the name given, and the view says what the command says of it;
    refused by the command, the view says its refusal and downloads nothing."""
    button, options, name, fields = case
    what = f"#{button} {' '.join(options)} for {' '.join(settings)}"
    wanted_path = os.path.join(work, f"command-{number}{os.path.splitext(name)[1]}")
    run = subprocess.run([plan, settings[0], settings[1], "--paper", settings[2], *options,
                          "-o", wanted_path], capture_output=True, text=True)
    set_file_fields(b, fields)
    folder = os.path.join(work, f"file-{number}")
    if run.returncode == 0:
        got_name, got = download(b, folder, button)
        with open(wanted_path, "rb") as wanted:
            same = undated(got) == undated(wanted.read())
        said = f"{name}: {run.stdout.strip().split(': ', 1)[1]}"
        warnings = [line.removeprefix("tessary-kite-plan: ") for line in run.stderr.splitlines()]
        shown = b.evaluate("document.getElementById('plan-file-message').textContent")
        if got_name != name or not same or shown != "\n".join([said, *warnings]):
            fail(f"{what}: the view downloads {got_name} ({'the same' if same else 'other'} "
                 f"bytes than the command's) and says {shown!r}, for {name} and {said!r}")
        return
    os.mkdir(folder)
    b.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
    b.evaluate(f"document.getElementById({button!r}).click()", gesture=True)
    wanted = run.stderr.strip().removeprefix("tessary-kite-plan: ")
    shown = b.evaluate("""[document.getElementById('plan-file-message').textContent,
        document.getElementById('plan-file-message').className]""")
    time.sleep(0.3)
    if run.returncode != 2 or shown != [wanted, "refused"] or os.listdir(folder):
        fail(f"{what}: the view says {shown}, the command (status {run.returncode}) {wanted!r}; "
             f"downloaded {os.listdir(folder)}")


def check_files(b, plan, work):
    """Every file the view offers against the command's, for 30 cm; and with too many
    pages for the tiled plan (which the view refuses), the files still made, untiled, as
    the command makes them."""
    open_plan(b, *SETTINGS)
    for number, case in enumerate(FILES):
        check_file(b, plan, work, number, SETTINGS, case)
    said = open_plan(b, *UNTILED)
    tiled = command(plan, *UNTILED, os.path.join(work, "untiled.pdf"))
    disabled = b.evaluate("document.getElementById('plan-download').disabled")
    if tiled.returncode != 2 or said not in tiled.stderr or disabled:
        fail(f"{' '.join(UNTILED)}: the view says {said!r}, its SVG download "
             f"{'off' if disabled else 'on'}")
        return
    check_file(b, plan, work, len(FILES), UNTILED,
               ("plan-download", [], "tessary-kite-20000mm.svg", {}))
    check_file(b, plan, work, len(FILES) + 1, UNTILED,
               ("plan-download-dxf", [], "tessary-kite-20000mm.dxf", {}))


def check_refusals(b, plan, work):
    for width, unit, paper, *more in REFUSALS:
        fields = more[0] if more else {}
        name = f"{width} {unit} on {paper} {fields or ''}"
        run = command(plan, width, unit, paper, os.path.join(work, "refused.pdf"), fields)
        wanted = run.stderr.strip().removeprefix("tessary-kite-plan: ")
        open_plan(b, width, unit, paper, fields)
        shown = b.evaluate("document.getElementById('plan-message').textContent")
        if run.returncode != 2 or shown != wanted:
            fail(f"{name}: the view says {shown!r}, the command "
                 f"(status {run.returncode}) {wanted!r}")
        check_address(b, name, width, unit, paper, fields)


def press_by_keyboard(b, control):
    """F6 to the bar, Tab to the control, Enter; False when Tab never reaches it."""
    b.key("F6", "F6", key_code=117)
    for _ in range(TABS):
        if b.evaluate(f"document.activeElement.id === {control!r}"):
            b.key("Enter", "Enter", "\r", key_code=13)
            return True
        b.key("Tab", "Tab", key_code=9)
    return False


def check_bar_width(b, url):
    """Opened from the bar, or at the diagram by its own control (which the title screen,
    with no width yet, does not show), the view takes the width the program accepted."""
    b.navigate(url, 1024, 768)
    b.until_wait(1)
    if b.evaluate("document.getElementById('plan-kite').checkVisibility()"):
        fail("the title screen shows the control for the plan of the kite drawn")
    for control, how, typed in (("open-plan", "clicked", "45"), ("plan-kite", "clicked", "30"),
                                ("plan-kite", "by keyboard", "30")):
        type_width(b, url, typed)
        said = b.evaluate(f"document.getElementById({control!r}).textContent")
        if control == "plan-kite" and typed not in said:
            fail(f"at the diagram of a {typed} kite the plan's control says {said!r}")
        if how == "clicked":
            b.evaluate(f"document.getElementById({control!r}).click()")
        elif not press_by_keyboard(b, control):
            fail(f"F6 and Tab at the diagram never reach #{control}")
            continue
        wait_for(lambda: b.evaluate(PLAN_SHOWN), "the plan view")
        width = b.evaluate("document.getElementById('plan-form').elements.width.value")
        if width != typed:
            fail(f"#{control} {how} at the diagram of a {typed} kite opens the view with the "
                 f"width {width!r}")


def check_modal(b, url, work):
    """Opened from the bar, the view holds the focus (the page behind it takes none), Esc
    closes it, and so does Back, to the program's own address; printed once closed, the
    page is the program's, not a blank sheet."""
    b.navigate(url, 1024, 768)
    b.until_wait(1)
    entries = b.evaluate("window.kiteSameDocument = true; history.length")
    for closing in ("Esc", "Back"):
        b.evaluate("document.getElementById('open-plan').click()")
        wait_for(lambda: b.evaluate(PLAN_SHOWN), "the plan view")
        for _ in range(TABS):
            b.key("Tab", "Tab", key_code=9)
            outside = b.evaluate("document.activeElement.closest('body > :not(#plan)')?.id")
            if outside:
                fail(f"Tab in the plan view reaches #{outside} behind it")
                break
        if closing == "Esc":
            b.key("Escape", "Escape", key_code=27)
        else:
            b.evaluate("history.back()")
        closed = b.becomes("!document.documentElement.classList.contains('plan')", 2)
        where = b.evaluate("[window.kiteSameDocument, location.href, history.length]")
        if not closed or where[:2] != [True, url]:
            fail(f"{closing} in the plan view: {'closed' if closed else 'still open'}, "
                 f"at {where[1]} ({'the same' if where[0] else 'another'} document)")
            b.evaluate("document.getElementById('plan-close')?.click()")
    if where[2] != entries + 1:
        fail(f"opening the plan view twice made {where[2] - entries} history entries, not 1")
    printed_pdf(b, os.path.join(work, "closed.pdf"))
    _, _, pixels = rendered(os.path.join(work, "closed.pdf"), 1, 20, os.path.join(work, "closed"))
    if sum(value < DARK for value in pixels) < len(pixels) // 2:
        fail("printed after the plan view was closed, the page is a blank sheet")


def check_print_only(b, url, plan, work):
    """Nothing that only printing uses is made before it: neither when the view opens nor
    at its edits. Closed by Back and opened again by Forward with the same fields, it
    makes nothing again; printed, its sheets are the command's pages, made once however
    often it is printed, and made again after an edit, for the new fields."""
    b.navigate(url, 1024, 768)
    wait_for(lambda: b.evaluate(PLAN_SHOWN), "the plan view")
    until_drawn(b, "the view opened")
    before = [b.evaluate(PRINTED)]
    for width in ("45", "576", *SETTINGS[:1]):
        open_plan(b, width, *SETTINGS[1:])
        before.append(b.evaluate(PRINTED))
    if any(printed != [0, ""] for printed in before):
        fail(f"before Print the view holds sheets and @page sizes {before}")
    b.evaluate(f"{WATCH}(['plan-map', 'plan-kit', 'plan-message'])")
    b.evaluate("history.back()")
    b.becomes("!document.documentElement.classList.contains('plan')", 2)
    b.evaluate("history.forward()")
    if not b.becomes(PLAN_SHOWN, 5):
        fail("Forward after Back does not open the plan view again")
    until_drawn(b, "opened again by Forward")
    b.evaluate("new Promise(done => setTimeout(done, 100))")
    changed = b.evaluate("changed")
    if changed:
        fail(f"opened again with the same fields, the view made {sorted(set(changed))} again")
    wanted = pdf_info_of(command(plan, *SETTINGS, os.path.join(work, "once.pdf")), work, "once")
    b.evaluate(f"{WATCH}(['plan-sheets'])")
    sheets = []
    for turn in range(2):
        printed_pdf(b, os.path.join(work, f"print-{turn}.pdf"))
        sheets.append([b.evaluate(PRINTED)[0], pdf_info(os.path.join(work, f"print-{turn}.pdf"))[0],
                       len(b.evaluate("changed"))])
    if sheets[0][:2] != [wanted, wanted] or sheets[1] != sheets[0]:
        fail(f"printed twice, the view held and printed [sheets, pages, changes] {sheets}, "
             f"for the command's {wanted} pages made once")
    said = open_plan(b, "45", *SETTINGS[1:])
    after = b.evaluate(PRINTED)
    printed_pdf(b, os.path.join(work, "print-45.pdf"))
    pages = pdf_info(os.path.join(work, "print-45.pdf"))[0]
    if after != [0, ""] or f"{pages} pages" not in said:
        fail(f"after an edit the view holds {after} of the earlier plan's sheets, and "
             f"prints {pages} pages where it says {said!r}")


def pdf_info_of(run, work, name):
    """The pages of the PDF the command just wrote into work/name.pdf."""
    if run.returncode != 0:
        fail(f"the plan command made no {name}.pdf: {run.stderr}")
        return 0
    return pdf_info(os.path.join(work, f"{name}.pdf"))[0]


def check_double_slash(b, site):
    """At an address whose path is //, the view answers, and its address follows."""
    url = site.url + f"/?plan&width={SETTINGS[0]}&unit={SETTINGS[1]}&paper={SETTINGS[2]}"
    b.navigate(url, 1024, 768)
    if not b.becomes(PLAN_SHOWN, 10):
        fail(f"at {url} the plan view never answers")
        return
    open_plan(b, "45", "cm", "a4")
    if not b.becomes("location.pathname === '//' && location.search.includes('width=45')", 2):
        fail(f"at {url} the address does not follow: {b.evaluate('location.href')}")


def joined(text):
    """Text with every run of blanks and line breaks as one space: lines as wrapped."""
    return " ".join(text.split())


def check_kit(b, plan, work):
    """The view for 30 cm on A4: its plan's JSON is the command's --json, but for the step
    that joins the pages, which names the tiling's own pages as the printed plan does; it
    shows every line of what to buy, of the pieces and of flying as the JSON's text, in
    the order the command prints them, and every step as the PDF's page how to build
    prints it; every piece is drawn, with its holes, every stick with its cuts and every
    piece on the cloth (and no cloth where the default bolt holds no layout), and a screen
    reader is given each drawing by name; the map of the pages stands alone above it."""
    open_plan(b, *SETTINGS)
    wanted = json.loads(subprocess.run([plan, *SETTINGS[:2], "--paper", SETTINGS[2], "--json"],
                                       capture_output=True, text=True, check=True).stdout)
    kit = b.evaluate(f"""createPlan().then(module => JSON.parse(module.ccall('plan_map_for_page',
        'string', Array({5 + len(MORE_FIELDS)}).fill('string'),
        {list(SETTINGS) + [''] * (2 + len(MORE_FIELDS))!r})).kit)""")
    differ = sorted(key for key in set(kit) | set(wanted) if kit.get(key) != wanted.get(key))
    other_steps = [step for step, alike in zip(kit["steps"], wanted["steps"]) if step != alike]
    if (differ not in ([], ["steps"]) or len(other_steps) > 1
            or len(kit["steps"]) != len(wanted["steps"])):
        fail(f"the view's plan for 30 cm differs from the command's --json in {differ}: "
             f"steps {other_steps}")
    printed = joined(subprocess.run([plan, *SETTINGS[:2]], capture_output=True, text=True,
                                    check=True).stdout)
    pages = subprocess.run(["pdftotext", os.path.join(work, "cmd-a4.pdf"), "-"],
                           capture_output=True, text=True, check=True).stdout.split("\f")
    build_page = joined(next(page for page in pages if page.startswith("How to build")))
    for part, selector, texts in KIT_LISTS:
        shown = b.evaluate(f"[...document.querySelectorAll({selector!r})].map(e => e.textContent)")
        numbered = [f"{n}. {line}" for n, line in enumerate(shown, 1)]
        found = (all(joined(line) in build_page for line in numbered) if part == "the steps"
                 else joined(" ".join(shown)) in printed)
        if not texts(kit) or shown != texts(kit) or not found:
            fail(f"{part}: the view shows {shown}, its JSON {texts(kit)}, and the command "
                 f"prints them {'' if found else 'not '}so")
    beside = b.evaluate("""[...document.getElementById('plan-map').childNodes]
        .filter(node => node.nodeType === Node.ELEMENT_NODE || node.textContent.trim())
        .map(node => node.nodeName)""")
    if beside != ["svg"]:
        fail(f"the map of the pages is not alone in its place: {beside}")
    drawn = b.evaluate("""[...document.querySelectorAll('#plan-pieces svg.plan-piece')].map(svg =>
        svg.querySelector('path').getAttribute('d').split('M').length - 1)""")
    lines = [1 + len(piece["holes"]) for piece in kit["patches"]]
    if drawn != lines:
        fail(f"the pieces drawn have {drawn} closed lines, the plan's {lines}")
    sticks = b.evaluate("""[...document.querySelectorAll('#plan-buy .plan-stick')]
        .map(stick => stick.querySelectorAll('.plan-cut').length)""")
    cloth = b.evaluate("document.querySelectorAll('#plan-buy .plan-cloth path').length")
    if (sticks != [len(stick["cuts"]) for stick in kit["materials"]["sticks"]]
            or cloth != len(kit["materials"]["cloth"]["pieces"])):
        fail(f"what to buy draws sticks of {sticks} cuts and {cloth} pieces on the cloth, for "
             f"the plan's {kit['materials']['sticks']} and {kit['materials']['cloth']['pieces']}")
    unlaid = json.loads(subprocess.run([plan, *UNLAID, "--json"], capture_output=True,
                                       text=True, check=True).stdout)
    shown = b.evaluate(f"""(() => {{ const kit = document.createElement('div');
        kit.innerHTML = planKitHtml({json.dumps(unlaid)});
        return [!!kit.querySelector('.plan-cloth'),
                [...kit.querySelectorAll('.plan-as-printed li')].map(li => li.textContent)];
        }})()""")
    if not unlaid["materials"]["cloth"]["unlaid"] or shown != [False, unlaid["materials"]["text"]]:
        fail(f"{' '.join(UNLAID)}, on a bolt too narrow to lay out: the view draws the cloth "
             f"({shown[0]}) or shows {shown[1]}, for {unlaid['materials']['text']}")
    named = set(b.accessible_names())
    labels = b.evaluate("[...document.querySelectorAll('#plan-kit [role=img]')]"
                        ".map(e => e.getAttribute('aria-label') || '')")
    unnamed = [label or "(no label)" for label in labels if not label or joined(label) not in named]
    if len(labels) != len(lines) + len(sticks) + 1 or unnamed:
        fail(f"a screen reader is not given every drawing of the kit: {unnamed} of {len(labels)}")


def check_phone_diagram(b, url):
    """On a phone the title screen does not show the plan's control; 30 typed on the
    on-screen keyboard and entered, at the diagram it is in view, at least MIN_CONTROL px,
    and a tap on it opens the view with the width 30."""
    b.open_phone(url, *PHONE)
    b.until_wait(1)
    if b.evaluate("document.getElementById('plan-kite').checkVisibility()"):
        fail("on a phone the title screen shows the control for the plan of the kite drawn")
    b.tap_element("#picture")
    b.insert_text("30")
    b.tap_element("#enter")
    wait_for(lambda: b.evaluate("kite.kind") == "anykey", "the diagram of a 30 kite")
    x, y, width, height = b.rect("#plan-kite")
    if (min(width, height) < MIN_CONTROL or min(x, y) < 0 or x + width > PHONE[0]
            or y + height > PHONE[1]):
        fail(f"on a phone at the diagram the plan's control is at {[x, y, width, height]}")
        return
    b.tap_element("#plan-kite")
    wait_for(lambda: b.evaluate(PLAN_SHOWN), "the plan view")
    width = b.evaluate("document.getElementById('plan-form').elements.width.value")
    if width != "30":
        fail(f"on a phone the diagram's control opens the view with the width {width!r}")


def check_phone(b, url):
    b.open_phone(url, *PHONE)
    wait_for(lambda: b.evaluate(PLAN_SHOWN), "the plan view")
    until_drawn(b, "the view opened")
    small = b.evaluate(f"""[...document.querySelectorAll('#plan input, #plan select, #plan button')]
        .map(e => [e.name || e.id, e.getBoundingClientRect()])
        .filter(([, r]) => r.width < {MIN_CONTROL} || r.height < {MIN_CONTROL})
        .map(([name]) => name)""")
    if small:
        fail(f"on a phone these are under {MIN_CONTROL} px: {small}")
    parts = b.evaluate("[...document.querySelectorAll('#plan-kit h2')].map(h => h.parentNode.id)")
    wide = b.evaluate("""[...document.querySelectorAll('#plan *')]
        .filter(e => e.getBoundingClientRect().right > innerWidth + 0.5)
        .map(e => e.id || e.className.baseVal || e.className || e.tagName)""")
    if parts != KIT_PARTS or wide:
        fail(f"on a phone the kit's parts are {parts}; wider than the screen: {wide[:6]}")


def main():
    site_dir, plan = sys.argv[1], sys.argv[2]
    with browsing(site_dir, fail) as (site, b, work):
        url = f"{site.url}?plan&width={SETTINGS[0]}&unit={SETTINGS[1]}&paper={SETTINGS[2]}"
        b.open(url, 1024, 768)
        wait_for(lambda: b.evaluate(PLAN_SHOWN), "the plan view")
        check_files(b, plan, work)
        check_prints(b, plan, work)
        check_long_field(b, plan, work)
        check_kit(b, plan, work)
        check_edits(b, url)
        check_bar_width(b, site.url)
        check_refusals(b, plan, work)
        check_modal(b, site.url, work)
        check_double_slash(b, site)
        check_print_only(b, url, plan, work)
        check_phone_diagram(b, site.url)
        check_phone(b, url)
    if failures:
        sys.exit(1)
    print(f"plan_view_test: the printed plan, its lines on {len(LINE_PLANS)} papers, "
          f"{len(FILES)} files, "
          f"the build kit and {len(REFUSALS)} refusals are the command's; the bar and the "
          "diagram's control take the accepted width; the controls fit a finger")


main()
