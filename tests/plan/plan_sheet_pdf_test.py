#!/usr/bin/python3
"""The one-sheet PDF for the copy shop (--sheet) from outside, as a builder checks it: one
page of the sheet's size (pdfinfo), a sound file (qpdf --check), its text (pdftotext), the
bars, the upright bar and the test square measured at 254 dpi (pdftoppm, 10 pixels per
mm), a roll cut to the plan's length, and each refusal: one line, status 2, no file."""
import os
import re
import subprocess
import sys
import tempfile

from plan_checks import check, failures, plan

PT_PER_MM = 72 / 25.4


def page_size_mm(pdf):
    out = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    pages = re.search(r"^Pages:\s+(\d+)", out, re.M).group(1)
    width, height = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", out, re.M).groups()
    return int(pages), float(width) / PT_PER_MM, float(height) / PT_PER_MM


def word_box(pdf, word):
    """The top left corner (in mm) of the topmost of the word's boxes as pdftotext -bbox
    finds them, or None."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                         check=True).stdout
    found = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">'
                       + re.escape(word) + "</word>", out)
    return min((float(y) / PT_PER_MM, float(x) / PT_PER_MM) for x, y in found)[::-1] if found else None


def render(pdf, folder, x_mm, y_mm, width_mm, height_mm):
    """Part of the page in grey at 254 dpi: its width, height and pixels."""
    stem = os.path.join(folder, "part")
    subprocess.run(["pdftoppm", "-r", "254", "-gray", "-singlefile",
                    "-x", str(int(x_mm * 10)), "-y", str(int(y_mm * 10)),
                    "-W", str(int(width_mm * 10)), "-H", str(int(height_mm * 10)),
                    pdf, stem], check=True)
    with open(stem + ".pgm", "rb") as f:
        data = f.read()
    magic, width, height, _, pixels = data.split(maxsplit=4)
    return int(width), int(height), pixels


DARK = bytes(1 if v < 128 else 0 for v in range(256))


def long_runs(lines):
    """The lengths of the dark runs of 50 mm or more in each line of pixels."""
    return [len(run.group()) for line in lines for run in re.finditer(rb"\x01{500,}", line.translate(DARK))]


def measured(pdf, folder):
    """The long dark runs across and down the figures' panel, found by its first row
    (Spar D-E)."""
    spar = word_box(pdf, "Spar")
    check(spar is not None, f"{pdf}: no figures")
    if spar is None:
        return [], []
    _, page_width, page_height = page_size_mm(pdf)
    x, y = spar[0] - 2, spar[1] - 3
    width, height, pixels = render(pdf, folder, x, y, min(330, page_width - x), min(250, page_height - y))
    across = long_runs(pixels[row * width:(row + 1) * width] for row in range(height))
    down = long_runs(pixels[column::width] for column in range(width))
    return across, down


def near(lengths, length):
    return sum(1 for l in lengths if abs(l - length) <= 2)


def made(what, pdf, args, summary):
    """The plan written as asked, saying so in the summary (a pattern); its match, or None."""
    result = plan(*args, "-o", pdf)
    said = re.fullmatch(re.escape(pdf) + ": " + summary + "\n", result.stdout)
    check(result.returncode == 0 and said and not result.stderr,
          f"{what}: {result.returncode} {result.stdout!r} {result.stderr!r}")
    return said if result.returncode == 0 else None


def check_a0(folder):
    pdf = os.path.join(folder, "a0.pdf")
    if not made("a0", pdf, ["30", "cm", "--sheet", "a0"], re.escape("one sheet of 841 × 1189 mm (A0)")):
        return
    pages, width, height = page_size_mm(pdf)
    check(pages == 1 and abs(width - 841) < 0.05 and abs(height - 1189) < 0.05,
          f"a0: {pages} pages of {width:.2f} x {height:.2f} mm")
    qpdf = subprocess.run(["qpdf", "--check", pdf], capture_output=True, text=True)
    check(qpdf.returncode == 0 and "No syntax or stream encoding errors" in qpdf.stdout,
          f"a0: qpdf --check: {qpdf.stdout} {qpdf.stderr}")
    again = os.path.join(folder, "again.pdf")
    plan("30", "cm", "--sheet", "a0", "-o", again)
    with open(pdf, "rb") as first, open(again, "rb") as second:
        check(first.read() == second.read(), "a0: the same plan made twice differs")
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=True).stdout
    for words in ("Tessary Kite, spar 30 cm: building plan", "Cutting list", "Sail cloth",
                  "test square", "100 × 100 mm", "finished edge", "made 20", "corner patch at A"):
        check(words in text, f"a0: the sheet does not say {words!r}")
    # At 10 pixels a millimetre: the bars across, 3 mm high; the test square's edges,
    # 1 mm; the upright bar down, 2 mm wide; the square's sides down.
    across, down = measured(pdf, folder)
    check(near(across, 1000) >= 30 + 2 * 10 - 4, f"a0: the 100 mm bar and the square across: {sorted(set(across))}")
    check(near(across, 1016) >= 30 - 2, f"a0: the 4 in bar: {sorted(set(across))}")
    check(near(down, 1000) >= 20 + 2 * 10 - 4, f"a0: the upright bar and the square down: {sorted(set(down))}")


def check_inch_square(folder):
    pdf = os.path.join(folder, "inch.pdf")
    # A sheet named by its size is not named twice.
    if not made("36x48in", pdf, ["12", "in", "--sheet", "36x48in"], re.escape("one sheet of 914.4 × 1219.2 mm")):
        return
    pages, width, height = page_size_mm(pdf)
    check(abs(width - 914.4) < 0.05 and abs(height - 1219.2) < 0.05, f"36x48in: {width} x {height} mm")
    across, down = measured(pdf, folder)
    # The 4 in bar's 30 rows and the 4 in square's two edges of 10.
    check(near(across, 1016) >= 30 + 2 * 10 - 4, f"36x48in: a 4 in square: {sorted(set(across))}")
    check(near(down, 1016) >= 2 * 10 - 2 and near(down, 1000) >= 20 - 2,
          f"36x48in: the square's sides and the upright bar: {sorted(set(down))}")


def check_roll(folder):
    pdf = os.path.join(folder, "roll.pdf")
    said = made("roll", pdf, ["100", "cm", "--sheet", "roll:914mm"],
                r"one sheet of 914 × (\d+) mm \(a roll 914 mm wide, the kite turned a quarter\)")
    if not said:
        return
    pages, width, height = page_size_mm(pdf)
    check(pages == 1 and abs(width - 914) < 0.05, f"roll: {pages} pages {width:.2f} mm wide")
    check(abs(height - int(said.group(1))) < 0.05, f"roll: {height:.2f} mm long")
    # As long as the plan: the lowest thing drawn stands the 10 mm margin over the page's
    # foot, and up to 3 mm more, the line under the day's letters and a pixel.
    stem = os.path.join(folder, "roll")
    subprocess.run(["pdftoppm", "-r", "25.4", "-gray", "-singlefile", pdf, stem], check=True)
    with open(stem + ".pgm", "rb") as f:
        _, w, h, _, pixels = f.read().split(maxsplit=4)
    w, h = int(w), int(h)
    drawn = [y for y in range(h) if min(pixels[y * w:(y + 1) * w]) < 200]
    check(drawn and 9 <= h - 1 - drawn[-1] <= 13, f"roll: {h - 1 - drawn[-1]} mm under the lowest line")


def check_refusals(folder):
    pdf = os.path.join(folder, "refused.pdf")
    cases = [
        (["--sheet", "b0"], "unknown sheet \"b0\": give a0, a1, a2, roll:WIDTH"),
        (["--sheet", "a4"], "--paper a4 without --sheet"),
        (["--sheet", "roll:914"], "give it with its unit, as in roll:914mm"),
        (["--sheet", "0x900mm"], "has a side of 0"),
        (["--sheet", "9000x900mm"], "its sides stay within 200 in (5080 mm)"),
        (["--sheet", "a2", "60", "cm"], "A0 holds it: --sheet a0"),
        (["--sheet", "a0", "200", "cm"], "make the tiled PDF (-o FILE.pdf without --sheet)"),
    ]
    for args, says in cases:
        kite = args[2:] or ["30", "cm"]
        result = plan(*kite, *args[:2], "-o", pdf)
        lines = result.stderr.splitlines()
        check(result.returncode == 2 and len(lines) == 1 and
              lines[0].startswith("tessary-kite-plan: ") and says in lines[0] and not result.stdout,
              f"{args}: {result.returncode} {result.stderr!r}")
        check(not os.path.exists(pdf), f"{args}: the refused file was written")


with tempfile.TemporaryDirectory() as folder:
    check_a0(folder)
    check_inch_square(folder)
    check_roll(folder)
    check_refusals(folder)
print(f"one-sheet PDF: {len(failures)} failure(s)")
sys.exit(1 if failures else 0)
