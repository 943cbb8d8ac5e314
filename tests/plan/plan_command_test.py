#!/usr/bin/python3
"""The plan command from outside, as a builder would check it: the lengths it prints,
the PDF's pages and text (pdfinfo, pdftotext), a tile printed at 254 dpi (pdftoppm, 10
pixels per mm) where the bars measure 100 mm and 4 in and the sail edge runs on across
the band two pages share, the SVG's sail drawn at its true width (rsvg-convert), and
every refusal: its message, its status, and no file left behind."""
import json
from xml.etree import ElementTree
import os
import re
import stat
import subprocess
import sys
import tempfile

from plan_checks import read_pgm

TOOL = sys.argv[1]
PX_PER_MM = 10
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def plan(*args, limit=None, umask=None):
    def preexec():
        if limit is not None:
            import resource
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        if umask is not None:
            os.umask(umask)
    return subprocess.run([TOOL, *args], capture_output=True, text=True, preexec_fn=preexec)


def pdf_page(pdf, page, folder):
    stem = os.path.join(folder, f"page{page}")
    subprocess.run(["pdftoppm", "-r", "254", "-gray", "-f", str(page), "-l", str(page),
                    "-singlefile", pdf, stem], check=True)
    return read_pgm(stem + ".pgm")


def dark_runs(values, threshold=128):
    """(start, length) of each run of dark pixels in a row or column."""
    runs, start = [], None
    for i, v in enumerate(list(values) + [255]):
        if v < threshold and start is None:
            start = i
        elif v >= threshold and start is not None:
            runs.append((start, i - start))
            start = None
    return runs


def column(rows, x):
    return bytes(row[x] for row in rows)


def upright_runs(width, rows):
    """The lengths of the vertical dark runs longer than 50 mm anywhere on a page."""
    pixels = b"".join(rows)
    dark = bytes(1 if v < 128 else 0 for v in range(256))
    return [len(run.group()) for x in range(width)
            for run in re.finditer(rb"\x01{500,}", pixels[x::width].translate(dark))]


def pdf_info(pdf):
    out = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return dict(line.split(":", 1) for line in out.splitlines() if ":" in line)


def check_table():
    # The width read as the prompt reads it: every form of 30 gives the same kite.
    outputs = [plan(width, "cm") for width in ("30", "3E1", "&H1E", "30!")] + [
        plan("30", "CM"), plan("30cm"), plan("&H1Ecm")]
    for result in outputs:
        check(result.returncode == 0, f"table: status {result.returncode} {result.stderr}")
        check(result.stdout == outputs[0].stdout, "table: forms of 30 cm differ")
    table = outputs[0].stdout
    for label, value, other in [("Spar D-E", "30 cm", "11 13/16 in"),
                                ("Spine A-C", "21 cm", "8 1/4 in"),
                                ("Spine section A-B", "6 cm", "2 3/8 in"),
                                ("Spine section B-C", "15 cm", "5 7/8 in"),
                                ("Port centre from A", "15 cm", "5 7/8 in"),
                                ("Port diameter", "6 cm", "2 3/8 in"),
                                ("Tail length", "96 cm", "37 13/16 in"),
                                ("Bridle attachment from the top", "3 cm", "1 3/16 in"),
                                ("Bridle attachment from the bottom", "3 cm", "1 3/16 in"),
                                ("Bridle triangle height", "6 cm", "2 3/8 in"),
                                ("Sail cloth (with a 10 mm hem)", "33.6 × 23.5 cm", "")]:
        line = next((l for l in table.splitlines() if l.startswith(label + " ")), "")
        check(line.split() [-len((value + " " + other).split()):] == (value + " " + other).split()
              if other else value in line, f"table: {label!r} reads {line!r}")
    check("TAIL AND BRIDLE LENGTHS GIVEN ARE ONLY STARTING POINTS." in table, "table: no notice")
    buy = ("\nWhat to buy\n"
           "Spar sticks, stock 100 cm (the default; --stock sets it):\n"
           "  1 × 100 cm stick: 30 cm, 21 cm\n"
           "Ferrules of 10 cm (the default; --ferrule sets it): none, each piece fits a stick\n"
           "The spar material is a suggestion: dowel or tube of a diameter you trust.\n")
    check("STARTING POINTS.\n" + buy in table, f"table: what to buy reads {table!r}")
    joined = plan("200", "cm", "--stock", "82.5cm").stdout
    check("  2 × 82.5 cm stick: 77 cm\n  2 × 82.5 cm stick: 66.67 cm\n"
          "  1 × 82.5 cm stick: 66.66 cm\n"
          "Ferrules: 3 × 10 cm (the default; --ferrule sets it), tube bought beside the sticks\n"
          in joined, f"table: joined sticks read {joined!r}")
    # 30 cm and 300 mm are different kites, as on the screens; inches show beside them mm.
    check(" 231 mm " in plan("300", "mm").stdout, "300 mm: the spine is not 231 mm")
    inches = plan("12", "in").stdout
    check(" 7 in   178 mm" in inches and "with a 1/2 in hem" in inches, "12 in: " + inches)
    # The plan prints its numbers with a leading zero, the other system in sixteenths (the
    # cloth too, rounded up), a hem as it was given, and the widest numbers in E form.
    cases = [  # arguments, text the table holds
        (["5", "cm"], [" 0.5 cm   3/16 in", "Bridle triangle height  "]),
        (["12", "in", "--hem", "1cm"], ["with a 10 mm hem)", " 13 5/8 × 7 15/16 in   346 × 202 mm"]),
        (["12", "in"], ["with a 1/2 in hem)", " 14 1/16 × 8 3/16 in   357 × 208 mm"]),
        (["30", "cm", "--hem", "0.5in"], ["with a 1/2 in hem)", " 34.6 × 24.2 cm   13 5/8 × 9 9/16 in"]),
        (["30", "cm", "--hem", "0"], ["Sail cloth (no hem)  ", "30.0 × 21.0 cm   11 13/16 × 8 5/16 in"]),
        # The bolt and the knot as given, in the unit given; a knot of 0 allows none.
        (["30", "cm", "--cloth-width", "105cm", "--knot", "1in"],
         ["Sail cloth, bolt width 105 cm:\n", "Bridle line: 25.3 cm (9 15/16 in),",
          "and 1 in for a knot at each end"]),
        (["30", "cm", "--knot", "0"], ["Bridle line: 20.2 cm (7 15/16 in),", "and no knots"]),
        # The default bolt narrower than a large kite's ring: no layout, and the width it
        # needs (a bolt given so narrow is refused).
        (["6873", "mm"], ["  none laid out: the cloth width \"150 cm\" is too narrow for the "
                          "ring around the port\n    (2288 mm across): use at least 2288 mm"]),
        (["1e38", "mm"], ["1E+38 mm   3.937008E+36 in", "1E+38 × 7.77E+37 mm   3.937008E+36 × "]),
        # Fractions: in the hem and overlap, and in a width in inches, apart or together.
        (["30", "cm", "--hem", "3/8in"], ["with a 3/8 in hem)"]),
        (["12", "in", "--hem", "1 1/2 in"], ["with a 1 1/2 in hem)"]),
        (["12", "in", "--hem", "1/2"], ["with a 1/2 in hem)"]),
        (["12", "1/2", "in"], ["spar 12.5 in", "Spar D-E  ", " 12.5 in   318 mm"]),
        (["12-1/2in"], ["spar 12.5 in", " 12.5 in   318 mm"]),
        (["12 1/2in", "--overlap", "1/2in"], ["spar 12.5 in"]),
    ]
    # A width whose millimetres do not fit in a number is refused, not printed as INF.
    result = plan("1e37", "ft")
    check(result.returncode == 2 and not result.stdout, f"1e37 ft: status {result.returncode} "
          f"{result.stdout!r}")
    for args, texts in cases:
        table = plan(*args).stdout
        for text in texts:
            check(text in table, f"{args}: the table has no {text!r}: {table}")
        check(max(map(len, table.splitlines())) < 100, f"{args}: a line of the table is too wide")


def strict_json(text, name):
    """The JSON of --json, every number finite (Python would read NaN and Infinity)."""
    def refuse(constant):
        check(False, f"json {name}: {constant} is no JSON number")
    return json.loads(text, parse_constant=refuse)


def words_of(text):
    return " ".join(text.split())


def check_json():
    """--json: the whole plan in millimetres, with the same figures and words as the text
    output, each stick's cuts within it, the bridle worked out by hand; a refusal prints
    no JSON."""
    cases = [  # arguments, unit, spar, stock, cloth width, (upper leg, lower leg, knot, bridle)
        # 30 cm: A-B 60 mm, the legs from 30 mm below A and 30 mm above C (180 mm) to the
        # tow point 60 mm over B: hypot(30, 60) = 67.08, hypot(120, 60) = 134.16, and
        # 2 x 50 mm of knots.
        (["30", "cm"], "cm", 300.0, 1000.0, 1500.0, (67.1, 134.2, 50.0, 301.2)),
        # 12 in: A-B 2 in, legs from 1 in below A and 6 in down: hypot(25.4, 50.8) and
        # hypot(101.6, 50.8), knots of 2 in.
        (["12", "in"], "in", 304.8, 1219.2, 1524.0, (56.8, 113.6, 50.8, 272.0)),
        (["120", "cm"], "cm", 1200.0, 1000.0, 1500.0, None),
        (["200", "cm"], "cm", 2000.0, 1000.0, 1500.0, None),
        (["200", "cm", "--stock", "82.5cm", "--knot", "0"], "cm", 2000.0, 825.0, 1500.0, None),
    ]
    for args, unit, spar, stock, cloth, line in cases:
        result, text = plan(*args, "--json"), words_of(plan(*args).stdout)
        check(result.returncode == 0 and not result.stderr, f"json {args}: {result.stderr!r}")
        data = strict_json(result.stdout, args)
        materials = data["materials"]
        check(data["unit"] == unit and data["dimensions"][0]["length"] == spar and
              materials["stock"]["length"] == stock and materials["cloth"]["width"] == cloth,
              f"json {args}: not in millimetres: {data['dimensions'][0]} {materials['stock']}")
        for row in data["dimensions"] + data["cutting_list"]:
            check(words_of(f"{row['label']} {row['text']} {row['other']}") in text,
                  f"json {args}: the text output has no row {row}")
        said = (materials["text"] + [p["text"] for p in data["patches"]] + data["steps"] +
                data["flying"])
        for words in said:
            check(words_of(words) in text, f"json {args}: the text output has no {words!r}")
        check(len(data["steps"]) >= 9 and len(data["flying"]) >= 3,
              f"json {args}: steps {data['steps']} flying {data['flying']}")
        for stick in materials["sticks"]:
            check(sum(stick["cuts"]) <= stick["length"] == stock,
                  f"json {args}: the cuts {stick['cuts']} do not fit their stick")
        got = materials["line"]
        check(abs(got["bridle"] - got["upper_leg"] - got["lower_leg"] - 2 * got["knot"]) < 0.2,
              f"json {args}: the bridle is not its legs and knots: {got}")
        if line:
            check((got["upper_leg"], got["lower_leg"], got["knot"], got["bridle"]) == line,
                  f"json {args}: the line is {got}, not {line}")
    # The widest plan: its numbers written out, finite, the cloth not laid out.
    widest = strict_json(plan("1e38", "mm", "--json").stdout, "1e38 mm")
    check(abs(widest["dimensions"][0]["length"] / 1e38 - 1) < 1e-6 and
          "too narrow" in widest["materials"]["cloth"]["unlaid"] and
          not widest["materials"]["cloth"]["pieces"], f"json 1e38 mm: {widest['materials']}")
    # A refusal: status 2, one line, and no JSON.
    for args in (["30", "cm", "--stock", "0"], ["30", "cm", "--json", "-o", "kite.pdf"]):
        result = plan(*args, "--json")
        check(result.returncode == 2 and not result.stdout and result.stderr.count("\n") == 1,
              f"json {args}: status {result.returncode} {result.stdout!r}")


def check_catalog(pdf, pages):
    """Printed at actual size, a label and a bookmark per page, the document described,
    and every tile named "page N of M" with its place."""
    qdf = subprocess.run(["qpdf", "--qdf", pdf, "-"], capture_output=True, check=True).stdout
    for key in (b"/PrintScaling /None", b"/PickTrayByPDFSize true", b"/PageLabels",
                b"/Outlines"):
        check(key in qdf, f"pdf: the catalog has no {key!r}")
    read = json.loads(subprocess.run(
        ["qpdf", "--json=2", "--json-key=pagelabels", "--json-key=outlines", pdf],
        capture_output=True, text=True, check=True).stdout)
    labels = [label["label"] for label in read["pagelabels"]]
    check(labels == [{"/P": "u:cover", "/St": 1}, {"/S": "/D", "/St": 2}],
          f"pdf: page labels {labels}")
    marks = [(mark["destpageposfrom1"], mark["title"]) for mark in read["outlines"]]
    check([page for page, _ in marks] == list(range(1, pages + 1)) and
          marks[0][1].startswith("cover") and marks[1][1] == "page 2: row 1, column 1" and
          marks[-3][1].startswith(f"page {pages - 2}: what to buy") and
          marks[-2][1].startswith(f"page {pages - 1}: how to build") and
          marks[-1][1].startswith(f"page {pages}: how to fly"),
          f"pdf: bookmarks {marks[:3]} ... {marks[-2:]}")
    info = pdf_info(pdf)
    for key, words in (("Title", "building plan"), ("Subject", "full-size building plan"),
                       ("Keywords", "Tessary kite")):
        check(words in info.get(key, ""), f"pdf: {key} is {info.get(key)!r}")
    for page in range(2, pages + 1):
        text = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), pdf, "-"],
                              capture_output=True, text=True, check=True).stdout
        place = r"row \d+, column \d+" if page < pages - 2 else r"What to buy|How to (build|fly)"
        check(re.search(rf"page {page} of {pages}: {place}", text) or
              (page >= pages - 2 and re.search(place, text) and f"page {page} of {pages}" in text),
              f"pdf: page {page} does not say \"page {page} of {pages}\" with its place")


def check_cover_words(folder):
    """The cover tells how to join and cut the pages as the options draw them."""
    pdf = os.path.join(folder, "words.pdf")
    cases = [  # options, words the cover has, words it has not
        ([], ["shaded bands", "crosses meet", "dashed line"], ["edge to edge", "no hem"]),
        (["--overlap", "0"], ["edge to edge", "dashed line"], ["shaded bands", "crosses"]),
        (["--hem", "0"], ["shaded bands", "no hem", "cut the cloth on the solid line"],
         ["along the dashed line", "edge to edge"]),
        (["--hem", "0", "--overlap", "0"], ["edge to edge", "solid line"],
         ["shaded", "along the dashed line"]),
    ]
    for options, present, absent in cases:
        result = plan("30", "cm", *options, "-o", pdf)
        check(result.returncode == 0, f"cover {options}: status {result.returncode} {result.stderr}")
        text = " ".join(subprocess.run(["pdftotext", "-f", "1", "-l", "1", pdf, "-"],
                                       capture_output=True, text=True, check=True).stdout.split())
        for words in present:
            check(words in text, f"cover {options}: no {words!r}")
        for words in absent:
            check(words not in text, f"cover {options}: {words!r} though it does not apply")


def page_texts(pdf):
    """Each page's text, its words joined by single blanks."""
    pages = int(pdf_info(pdf)["Pages"])
    return [" ".join(subprocess.run(["pdftotext", "-f", str(p), "-l", str(p), pdf, "-"],
                                    capture_output=True, text=True, check=True).stdout.split())
            for p in range(1, pages + 1)]


def word_boxes(pdf, page):
    out = subprocess.run(["pdftotext", "-bbox", "-f", str(page), "-l", str(page), pdf, "-"],
                         capture_output=True, text=True, check=True).stdout
    return [(float(a), float(b), float(c), float(d), w) for a, b, c, d, w in re.findall(
        r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)', out)]


def check_tile_marks(folder):
    """A builder's marks on the tiles: the grain, the port's hem or binding, the lower
    bridle point on the port's rim, the legend on every tile, the day and version on every
    page, a note on a tile with no line, and labels whole, each on one page and on no
    other label."""
    pdf = os.path.join(folder, "marks.pdf")
    made = re.compile(r"made \d{4}-\d\d-\d\d by tessary-kite-plan \S+")
    grain = r"grain.*grain"  # the arrow's label beside the legend's
    cases = [  # arguments, what some tile has, text no page has, labels whole where begun
        (["30", "cm"], [grain, "port, 6 cm across", "on the port's rim: reinforce it"],
         ["bind its edge", "no lines on this page"], []),
        (["4.505", "mm"], ["too small for a hem: bind its edge", grain], [], []),
        (["2000", "mm"], ["no lines on this page: it keeps its neighbours in line"], [], []),
        (["2000", "mm", "--paper", "a3"], [grain], ["bind its edge"],
         [("bridle,", r"bridle, 222 mm from [AC]"), ("port,", r"port, 444 mm across")]),
    ]
    for args, some, none, whole in cases:
        check(plan(*args, "-o", pdf).returncode == 0, f"marks {args}: not written")
        pages = page_texts(pdf)
        for text in some:
            check(any(re.search(text, tile) for tile in pages[1:]),
                  f"marks {args}: no tile has {text!r}")
        for text in none:
            check(text not in " ".join(pages), f"marks {args}: {text!r}")
        for number, text in enumerate(pages, 1):
            check(made.search(text), f"marks {args}: page {number} has no date and version")
            check(number == 1 or number >= len(pages) - 2 or
                  ("cut line" in text and "finished edge" in text),
                  f"marks {args}: page {number} has no legend")
            for begun, label in whole if number < len(pages) - 2 else ():
                check(text.count(begun) == len(re.findall(label, text)),
                      f"marks {args}: page {number} cuts {label!r}: {text}")
    # The smallest kite's labels stand apart on its one tile.
    plan("4.505", "mm", "-o", pdf)
    boxes = word_boxes(pdf, 2)
    for i, p in enumerate(boxes):
        for q in boxes[i + 1:]:
            check(p[2] <= q[0] or q[2] <= p[0] or p[3] <= q[1] or q[3] <= p[1],
                  f"marks 4.505 mm: {p[4]!r} lies on {q[4]!r}")


def check_pdf(folder):
    pdf = os.path.join(folder, "kite.pdf")
    result = plan("1000", "mm", "-o", pdf)
    check(result.returncode == 0, f"pdf: status {result.returncode} {result.stderr}")
    info = pdf_info(pdf)
    check(info.get("Pages", "").strip() == "26", f"pdf: pages {info.get('Pages')}")
    check(info.get("Page size", "").split()[:3] == ["595.276", "x", "841.89"],
          f"pdf: page size {info.get('Page size')} is not A4 portrait")
    text = subprocess.run(["pdftotext", "-layout", "-f", "1", "-l", "1", pdf, "-"],
                          capture_output=True, text=True, check=True).stdout
    for figure in ["Spar D-E", "1000 mm", "Spine A-C", "777 mm", "Tail length", "3200 mm",
                   "Bridle attachment from the top", "111 mm", "page", "actual size",
                   "ONLY STARTING POINTS"]:
        check(figure in text, f"pdf: the cover has no {figure!r}")
    # The largest plans: 499 and 500 pages are written, 501 refused (below), the cover
    # and the kit's pages counted.
    largest = os.path.join(folder, "largest.pdf")
    for width, pages in (("5903", "499"), ("5905", "500")):
        result = plan(width, "mm", "--paper", "letter", "--overlap", "0", "--cloth-width", "100m",
                      "-o", largest)
        check(result.returncode == 0 and pdf_info(largest).get("Pages", "").strip() == pages and
              f": {pages} pages of Letter" in result.stdout, f"pdf: {width} mm is not {pages} pages")
    check_catalog(pdf, 26)
    tiles = subprocess.run(["pdftotext", "-f", "2", "-l", "2", pdf, "-"],
                           capture_output=True, text=True, check=True).stdout
    check("page 2 of 26: row 1, column 1" in tiles and "page 2: row 1, column 1" not in tiles and
          "page 3: row 1, column 2" in tiles and "page 3 of 26" not in tiles and
          "page 10: row 2, column 1" in tiles,
          "pdf: page 2 does not name itself, its right neighbour and the one below: " + tiles)

    # Page 18 is row 3, column 2 and page 19 row 3, column 3; they share a band 10 mm
    # wide, which the sail's lower edge and its cut line cross.
    _, _, cover = pdf_page(pdf, 1, folder)
    width, height, left = pdf_page(pdf, 18, folder)
    _, _, right = pdf_page(pdf, 19, folder)
    check(abs(width - 2100) <= 1 and abs(height - 2970) <= 1,
          f"pdf: page at 254 dpi is {width} x {height}")
    # Nothing within 6 mm of the paper's edge.
    edge = 6 * PX_PER_MM
    for name, rows in (("1", cover), ("18", left), ("19", right)):
        border = [v for y, row in enumerate(rows) for x, v in enumerate(row)
                  if (y < edge or y >= height - edge or x < edge or x >= width - edge) and v < 250]
        check(not border, f"pdf: page {name} draws {len(border)} pixels within 6 mm of the edge")
    # The bars: the two longest dark runs in the bottom margin, 100 mm and 4 in long, 3 mm high.
    bars = {}
    for y in range(height - 28 * PX_PER_MM, height):
        for start, length in dark_runs(left[y]):
            if length > 500:
                bars.setdefault(length, []).append(y)
    lengths = sorted(bars)
    check(any(abs(l - 1000) <= 2 for l in lengths), f"pdf: no 100 mm bar of 1000 px: {lengths}")
    check(any(abs(l - 1016) <= 2 for l in lengths), f"pdf: no 4 in bar of 1016 px: {lengths}")
    for length, ys in bars.items():
        check(abs(len(ys) - 30) <= 2, f"pdf: the {length} px bar is {len(ys)} px high")
    # The upright bar: 100 mm down the page, as the bars measure it across.
    for name, rows in (("1", cover), ("18", left)):
        upright = upright_runs(width, rows)
        check(any(abs(l - 1000) <= 2 for l in upright),
              f"pdf: page {name} has no upright 100 mm of 1000 px: {upright}")
    # The band: 10 mm at the right of page 18's frame, 10 mm at the left of page 19's.
    # A column a quarter of the way into it shows the same lines on both pages.
    x_left = 2100 - 12 * PX_PER_MM - 10 * PX_PER_MM + 25
    x_right = 12 * PX_PER_MM + 25
    frame = slice(18 * PX_PER_MM, 2970 - 28 * PX_PER_MM)
    lines_left = [(s + l / 2) for s, l in dark_runs(column(left[frame], x_left))]
    lines_right = [(s + l / 2) for s, l in dark_runs(column(right[frame], x_right))]
    check(len(lines_left) >= 2, f"pdf: the band shows no sail edge: {lines_left}")
    check(len(lines_left) == len(lines_right) and
          all(abs(a - b) <= 0.5 * PX_PER_MM for a, b in zip(lines_left, lines_right)),
          f"pdf: the band differs between the pages: {lines_left} against {lines_right}")
    # The whole band alike on both pages, the cut line's dashes too: each page draws
    # only its runs of the lines, each run's dashes where the whole line has them.
    band_left = [row[x_left - 25:x_left + 75] for row in left[frame]]
    band_right = [row[x_right - 25:x_right + 75] for row in right[frame]]
    dark = sum(v < 128 for row in band_left for v in row)
    unlike = sum(abs(a - b) > 128 for p, q in zip(band_left, band_right) for a, b in zip(p, q))
    check(dark > 0 and unlike <= dark // 50,
          f"pdf: the band's pixels differ between the pages: {unlike} of {dark} dark ones")


def check_svg_groups(folder):
    """The SVG for a cutting machine: each kind of line a named group, the cut line one
    closed solid path with no text beside it, the labels as text in a group of their own."""
    svg = os.path.join(folder, "groups.svg")
    ns = {"svg": "http://www.w3.org/2000/svg"}
    label = "{http://www.inkscape.org/namespaces/inkscape}label"
    for args in (["30", "cm"], ["30", "cm", "--hem", "0"], ["12", "in"], ["4.505", "mm"]):
        result = plan(*args, "-o", svg)
        check(result.returncode == 0, f"svg {args}: status {result.returncode} {result.stderr}")
        root = ElementTree.parse(svg).getroot()
        check(root.get("width", "").endswith("mm") and
              root.get("viewBox", "").split()[2] == root.get("width")[:-2],
              f"svg {args}: not in millimetres: {root.attrib}")
        groups = {g.get("id"): g for g in root.findall("svg:g", ns)}
        check(list(groups) == ["cut", "finished-edge", "marks", "text", "patches", "title-and-bars"] and
              all(g.get(label) for g in groups.values()), f"svg {args}: groups {list(groups)}")
        if len(groups) != 6:
            continue
        cut = groups["cut"]
        paths = cut.findall("svg:path", ns)
        check(len(paths) == 1 and paths[0].get("d", "").rstrip().endswith("Z") and
              paths[0].get("d").count("M") == 1, f"svg {args}: the cut line is not one closed path")
        dashed = [e for e in cut.iter() if e.get("stroke-dasharray")]
        check(not dashed and cut.get("stroke") not in (None, "#000000"),
              f"svg {args}: the cut line is dashed or not in its own colour")
        check(not cut.findall(".//svg:text", ns) and not groups["finished-edge"].findall(".//svg:text", ns),
              f"svg {args}: text among the lines")
        words = " ".join("".join(t.itertext()) for t in groups["text"].iter(f"{{{ns['svg']}}}text"))
        for text in ("port, ", "bridle, ", "grain", "A", "E"):
            check(text in words, f"svg {args}: no text {text!r} in {words!r}")
        check("100 mm" in "".join(groups["title-and-bars"].itertext()), f"svg {args}: no bars")


def check_svg(folder):
    svg = os.path.join(folder, "kite.svg")
    result = plan("30", "cm", "--hem", "0", "-o", svg)
    check(result.returncode == 0, f"svg: status {result.returncode} {result.stderr}")
    png, pgm = svg + ".png", svg + ".pgm"
    subprocess.run(["rsvg-convert", "-d", "254", "-p", "254", "-o", png, svg], check=True)
    subprocess.run(["convert", png, "-background", "white", "-flatten", "-colorspace", "Gray",
                    pgm], check=True)
    width, height, rows = read_pgm(pgm)
    # The upright bar left of the drawing, under the title: 100 mm high, as on the tiles.
    column = [row[8 * PX_PER_MM] for row in rows]
    upright = max((length for _, length in dark_runs(column)), default=0)
    check(abs(upright - 100 * PX_PER_MM) <= 2,
          f"svg: the upright bar measures {upright} px at 10 px/mm, not 1000")
    # The spar's row has the most dark pixels above the bars; from D's round corner to
    # E's it spans the width and the line's own 0.5 mm (with no hem, the one line cut on
    # the finished edge).
    upper = rows[:height - 20 * PX_PER_MM]
    spar = max(range(len(upper)), key=lambda y: sum(v < 128 for v in upper[y]))
    runs = [run for run in dark_runs(upper[spar]) if run[0] > 10 * PX_PER_MM]  # past the upright bar
    # The pattern pieces stand right of E: a run ends at E's round corner.
    spans = [start + length - runs[0][0] for start, length in runs]
    check(any(abs(span - 5 - 3000) <= 2 for span in spans),
          f"svg: D-E measures none of {spans} px at 10 px/mm, not 3000 + 5")


def check_refusals(folder):
    out = os.path.join(folder, "refused")
    os.mkdir(out)
    target = os.path.join(out, "kite.pdf")
    cases = [
        (["0", "cm"], 2, 'the width "0" must be more than 0'),
        (["-30", "cm"], 2, 'the width "-30" must be more than 0'),
        # A number, not an option, though it starts with "-".
        (["-.5", "cm"], 2, 'the width "-.5" must be more than 0'),
        (["thirty", "cm"], 2, 'the width "thirty" is not one number (Redo from start)'),
        (["3x", "cm"], 2, "(Redo from start)"),
        (["30", "yd"], 2, 'unknown unit "yd"'),
        (["30", "cm", "--paper", "a5"], 2, 'unknown paper "a5"'),
        (["2E38", "cm"], 2, "tail length does not fit in a number (Overflow)"),
        (["4", "cm"], 2, "section A-B comes out 0 cm; the smallest width that works is 4.505 cm"),
        (["20000", "mm"], 2, "pages of A4 (at most 500): choose a larger --paper, or write an SVG"),
        (["5906", "mm", "--paper", "letter", "--overlap", "0", "--cloth-width", "100m"], 2,
         "would need 501 pages of Letter"),
        (["5907", "mm", "--paper", "letter", "--overlap", "0", "--cloth-width", "100m"], 2,
         "would need 501 pages of Letter"),
        (["30", "cm", "--hem", "-1"], 2, 'the hem "-1" is not a length'),
        # The whole message, to its end.
        (["30", "cm", "--hem", "x"], 2, "followed by one of mm, cm, m, in, ft, or a number "
         "alone in the kite's unit (cm)\n"),
        (["30", "cm", "--hem", "1/0in"], 2, 'the hem "1/0in" is not a length'),
        (["30", "cm", "--overlap", "-1cm"], 2, 'the overlap "-1cm" is not a length'),
        (["30", "cm", "--overlap", "10cm"], 2, 'the overlap "10cm" is too wide for A4 paper'),
        (["30", "cm", "--stock", "0"], 2, 'the stock "0" must be more than 0\n'),
        (["30", "cm", "--stock=-1cm"], 2, 'the stock "-1cm" is not a length'),
        (["30", "cm", "--ferrule", "0.01mm"], 2, 'the ferrule "0.01mm" must be more than 0\n'),
        (["30", "cm", "--stock", "1001 m"], 2, 'the stock "1001 m" is longer than 1 km'),
        # The bolt and the knot, as the stock; a knot of 0 is taken (below).
        (["30", "cm", "--cloth-width", "0"], 2, 'the cloth width "0" must be more than 0\n'),
        (["30", "cm", "--cloth-width=-1cm"], 2, 'the cloth width "-1cm" is not a length'),
        (["30", "cm", "--cloth-width", "wide"], 2, 'the cloth width "wide" is not a length'),
        (["30", "cm", "--cloth-width", "1001 m"], 2, 'the cloth width "1001 m" is longer than 1 km'),
        # The ring around a 200 cm kite's port is 66 cm across.
        (["200", "cm", "--cloth-width", "50cm"], 2,
         'the cloth width "50cm" is too narrow for the ring around the port'),
        (["30", "cm", "--knot", "-2in"], 2, 'the knot "-2in" is not a length'),
        (["30", "cm", "--knot", ""], 2, 'the knot "" is not a length'),
        (["30", "cm", "--knot", "1001m"], 2, 'the knot "1001m" is longer than 1 km'),
        # The JSON goes to standard output, never into the plan's file.
        (["30", "cm", "--json"], 2, "--json prints the plan on standard output"),
        # The spine, 140 cm, in lengths of at most 15 cm: each under the 10 cm ferrule.
        (["200", "cm", "--stock", "15cm"], 2,
         'the stock "15cm" is too short for the spine even with ferrules of "10 cm"'),
        # A ferrule too long for the default stock: the refusal names the two.
        (["200", "cm", "--ferrule", "60cm"], 2,
         'the stock "100 cm" is too short for the spine even with ferrules of "60cm"'),
        # Exactly half the shortest side of an A4 frame (210 - 18 - 28 mm): no band left.
        (["30", "cm", "--overlap", "82mm"], 2,
         'the overlap "82mm" is too wide for A4 paper: neighbouring pages must share less '
         "than 82 mm, half the height of a landscape page's frame\n"),
        # Too small in its unit: the same size in a smaller unit of its system that works.
        (["2", "m"], 2, "the smallest width that works is 4.505 m: try 200 cm\n"),
        (["3", "ft"], 2, "the smallest width that works is 4.505 ft: try 36 in\n"),
        (["4", "mm"], 2, "the smallest width that works is 4.505 mm\n"),
        (["1/2", "cm"], 2, "only a width in inches may have: give it in decimals, as 0.5"),
        (["12 1/x", "in"], 2, "is not a number of inches with a fraction"),
        (["30yd"], 2, 'unknown unit "yd"'),
        # A unit's name only as a word of its own: not the "m" of "km" or "dm".
        (["30", "km"], 2, 'unknown unit "km"'),
        (["30dm"], 2, 'unknown unit "dm"'),
        (["30", "cm", "--hem", "1km"], 2, 'the hem "1km" is not a length'),
        (["cm"], 2, "give the width and its unit"),
        (["30", "cm", "--frobnicate"], 2, "unknown option"),
        (["30"], 2, "give the width and its unit"),
        # Lengths that fit the kite's unit but not the millimetres the plan is drawn in.
        (["1e37", "ft"], 2, 'the width "1e37" is too large: its tail length in millimetres '
         "does not fit in a number (Overflow)\n"),
        (["30", "cm", "--hem", "1e307ft"], 2, 'the hem "1e307ft" is too large: the sail cloth '
         "in millimetres does not fit in a number (Overflow)\n"),
        (["30", "cm", "--hem", "1e38cm"], 2, 'the hem "1e38cm" is too large'),
        # An empty length (an unset variable) is no length, the hem's as the overlap's.
        (["30", "cm", "--hem", ""], 2, 'the hem "" is not a length'),
        (["30", "cm", "--hem="], 2, 'the hem "" is not a length'),
        (["30", "cm", "--overlap", ""], 2, 'the overlap "" is not a length'),
        # What was typed is quoted: no byte of it acts on the terminal.
        (["30", "c\x1b[2Jm"], 2, 'unknown unit "c\\x1B[2Jm"'),
        (["30", "cm", "--paper", "a4\nok"], 2, 'unknown paper "a4\\nok"'),
        (["30", "cm", "--bogus\r"], 2, 'unknown option or missing value: "--bogus\\r"'),
        # An option that only another form takes names the form it needs.
        (["30", "cm", "--laser"], 2, "--laser is for the one-sheet SVG: give -o FILE.svg with it\n"),
        (["30", "cm", "--light"], 2, "--light is for the projector's PDF: give --projector -o FILE.pdf"),
        (["30", "cm", "--line-width", "2mm"], 2, "--line-width is for the projector's PDF"),
        (["30", "cm", "--sheet", "a0", "--projector"], 2,
         "--sheet and --projector each make a one-page PDF: give one of them\n"),
    ]
    for args, status, message in cases:
        result = plan(*args, "-o", target)
        check(result.returncode == status, f"{args}: status {result.returncode}, not {status}")
        check(message in result.stderr and result.stderr.count("\n") == 1,
              f"{args}: message {result.stderr!r}, not one line with {message!r}")
    check(not os.listdir(out), f"refusals left {os.listdir(out)}")

    for name, extra, status, message in [
            ("kite.png", [], 2, "must end in .pdf (the tiled plan, or one sheet with --sheet or "
             "--projector), .svg (the kite on one sheet) or .dxf"),
            ("kite.svg", ["--sheet", "a0"], 2, "--sheet makes a PDF: give -o FILE.pdf with it\n"),
            ("kite.dxf", ["--projector"], 2, "--projector makes a PDF: give -o FILE.pdf with it\n"),
            ("kite.dxf", ["--light"], 2, "--light is for the projector's PDF"),
            ("missing/kite.pdf", [], 1, "No such file or directory")]:
        result = plan("30", "cm", *extra, "-o", os.path.join(out, name))
        check(result.returncode == status and message in result.stderr,
              f"{name}: status {result.returncode} {result.stderr!r}")
    # A write that fails part way (a file size limit standing in for a full disk)
    # leaves the older plan as it was and no temporary file.
    with open(target, "wb") as f:
        f.write(b"older plan")
    result = plan("2000", "mm", "-o", target, limit=20000)
    check(result.returncode == 1 and "could not be written" in result.stderr,
          f"full disk: status {result.returncode} {result.stderr!r}")
    check(os.listdir(out) == ["kite.pdf"], f"full disk left {os.listdir(out)}")
    with open(target, "rb") as f:
        check(f.read() == b"older plan", "full disk spoiled the older plan")
    check_older_files(out)
    # The reason of the write that failed, also when the text is longer than the buffer
    # and fails before the flush at the end.
    for args in (["30", "cm"], ["30", "cm", "--json"], ["1000", "mm", "--json"]):
        result = subprocess.run([TOOL, *args], stdout=open("/dev/full", "w"),
                                stderr=subprocess.PIPE, text=True)
        check(result.returncode == 1 and result.stderr == "tessary-kite-plan: cannot write to "
              "standard output: No space left on device\n",
              f"{args} > /dev/full: status {result.returncode} {result.stderr!r}")


def check_older_files(out):
    """An older file is replaced keeping its permissions, or refused and kept when it may
    not be written; a name of 255 bytes, the longest, is written; an empty one (an unset
    variable) is refused."""
    older = os.path.join(out, "older.pdf")
    cases = [  # mode of the older file, status, the older file kept, its mode after
        (0o600, 0, False, 0o600),
        (0o640, 0, False, 0o640),
        (0o444, 1, True, 0o444),
    ]
    for mode, status, kept, mode_after in cases:
        with open(older, "wb") as f:
            f.write(b"older plan")
        os.chmod(older, mode)
        result = plan("30", "cm", "-o", older)
        check(result.returncode == status, f"older file {mode:04o}: status {result.returncode}")
        with open(older, "rb") as f:
            check((f.read() == b"older plan") == kept, f"older file {mode:04o}: kept is not {kept}")
        got = os.stat(older).st_mode & 0o7777
        check(got == mode_after, f"older file {mode:04o}: mode {got:04o} after")
        os.chmod(older, 0o600)
    os.remove(older)
    longest = os.path.join(out, "k" * 251 + ".pdf")
    result = plan("30", "cm", "-o", longest)
    check(result.returncode == 0 and os.path.exists(longest),
          f"a 255-byte name: status {result.returncode} {result.stderr!r}")
    os.remove(longest)
    result = plan("30", "cm", "-o", "")
    check(result.returncode == 2 and "file name after -o is empty" in result.stderr,
          f'-o "": status {result.returncode} {result.stderr!r}')
    # A FIFO at FILE is refused, with the writer's reason, and left as it is.
    fifo = os.path.join(out, "fifo.pdf")
    os.mkfifo(fifo)
    result = plan("30", "cm", "-o", fifo)
    check(result.returncode == 1 and "could not be written: not a regular file" in result.stderr,
          f"a FIFO: status {result.returncode} {result.stderr!r}")
    check(stat.S_ISFIFO(os.lstat(fifo).st_mode), "the FIFO was replaced")
    os.remove(fifo)
    check(os.listdir(out) == ["kite.pdf"], f"older files left {os.listdir(out)}")


def check_fonts(folder):
    """Without DejaVu Sans or its bold face, whose widths place every label, the PDF is
    refused in one line with status 1, and nothing is written; the SVG names its font and
    leaves it to the viewer."""
    dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    cases = [  # fonts fontconfig is given, the face missing
        ([], "DejaVu Sans"),
        ([dejavu], "DejaVu Sans Bold"),  # a bold made from the regular face is not it
    ]
    for number, (fonts, missing) in enumerate(cases):
        root = os.path.join(folder, f"fonts{number}")
        os.makedirs(os.path.join(root, "fonts"))
        for font in fonts:
            os.symlink(font, os.path.join(root, "fonts", os.path.basename(font)))
        config = os.path.join(root, "fonts.conf")
        with open(config, "w") as f:
            f.write(f'<?xml version="1.0"?><fontconfig><dir>{root}/fonts</dir>'
                    f"<cachedir>{root}/cache</cachedir></fontconfig>")
        env = dict(os.environ, FONTCONFIG_FILE=config)
        pdf, svg = os.path.join(root, "kite.pdf"), os.path.join(root, "kite.svg")
        result = subprocess.run([TOOL, "30", "cm", "-o", pdf], capture_output=True, text=True,
                                env=env)
        check(result.returncode == 1 and result.stderr.count("\n") == 1 and
              f"the plan's font {missing} is missing" in result.stderr and
              not os.path.exists(pdf), f"fonts {fonts}: status {result.returncode} "
              f"{result.stderr!r}, a file: {os.path.exists(pdf)}")
        result = subprocess.run([TOOL, "30", "cm", "-o", svg], capture_output=True, env=env)
        check(result.returncode == 0 and os.path.exists(svg), f"fonts {fonts}: no SVG")


def check_written(folder):
    # A plan is a new file with the permissions a new file gets, 0666 less the umask,
    # not its temporary file's 0600; an overlap just under the paper's limit is taken.
    cases = [
        (["30", "cm"], "kite.pdf", 0o022, 0o644),
        (["30", "cm"], "kite.svg", 0o022, 0o644),
        (["30", "cm", "--overlap", "81.9mm"], "kite.pdf", 0o002, 0o664),
        (["12", "in", "--paper", "letter", "--overlap", "84.9mm"], "kite.pdf", 0o000, 0o666),
        (["30", "cm"], "kite.pdf", 0o077, 0o600),
    ]
    for i, (args, name, umask, mode) in enumerate(cases):
        out = os.path.join(folder, f"written{i}")
        os.mkdir(out)
        target = os.path.join(out, name)
        result = plan(*args, "-o", target, umask=umask)
        check(result.returncode == 0, f"{args} {name}: status {result.returncode} {result.stderr}")
        check(os.listdir(out) == [name], f"{args} {name}: left {os.listdir(out)}")
        if os.path.exists(target):
            got = os.stat(target).st_mode & 0o7777
            check(got == mode, f"{args} {name} under umask {umask:03o}: mode {got:04o}, "
                  f"not {mode:04o}")


def check_help():
    usage, version = "usage: tessary-kite-plan ", "tessary-kite-plan "
    cases = [  # arguments, what standard output starts with
        (["--help"], usage),
        (["-h"], usage),
        (["--version"], version),
        # The first --help or --version is taken, and what follows it is not read, as the
        # window and the frames tool take them.
        (["--version", "--help"], version),
        (["--help", "--version"], usage),
        (["--help", "--frobnicate"], usage),
        (["30", "cm", "--version", "-o", "kite.png"], version),
    ]
    for args, start in cases:
        result = plan(*args)
        check(result.returncode == 0 and result.stdout.startswith(start) and not result.stderr,
              f"{args}: status {result.returncode} {result.stdout[:40]!r} {result.stderr!r}")
        # Standard output that cannot be written: status 1, and one line that says so.
        with open("/dev/full", "w") as full:
            result = subprocess.run([TOOL, *args], stdout=full, stderr=subprocess.PIPE, text=True)
        check(result.returncode == 1 and result.stderr == "tessary-kite-plan: cannot write to "
              "standard output: No space left on device\n",
              f"{args} >/dev/full: status {result.returncode} {result.stderr!r}")
    check(re.search(r"^  -o, --output FILE\b", plan("--help").stdout, re.M),
          "--help does not name --output")


with tempfile.TemporaryDirectory() as folder:
    check_table()
    check_json()
    check_help()
    check_pdf(folder)
    check_cover_words(folder)
    check_tile_marks(folder)
    check_svg(folder)
    check_svg_groups(folder)
    check_written(folder)
    check_fonts(folder)
    check_refusals(folder)
print(f"plan command: {len(failures)} failure(s)")
sys.exit(1 if failures else 0)
