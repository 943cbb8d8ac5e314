#!/usr/bin/python3
"""The projector's page from outside, as a builder would check it before projecting:
one page (pdfinfo) of the size the command names, rendered at 254 dpi (pdftoppm, 10
pixels per mm): a dark ground (light with --light), grid lines every 500 pixels (50 mm,
or 508 for 2 in) across and down the whole page, every other one brighter, the corners
on bold lines, the kite's lines in the ink; and its refusals, one line each, status 2,
no file."""
import os
import re
import subprocess
import sys
import tempfile

from plan_checks import check, failures, plan, read_pgm


def render(pdf, folder):
    stem = os.path.join(folder, "render")
    subprocess.run(["pdftoppm", "-r", "254", "-gray", "-singlefile", pdf, stem], check=True)
    return read_pgm(stem + ".pgm")


def runs(values, ground):
    """(first, last, strongest) of each run of pixels that stand out from the ground."""
    found, start = [], None
    values = list(values)
    for i, v in enumerate(values + [ground]):
        if abs(v - ground) > 40 and start is None:
            start = i
        elif abs(v - ground) <= 40 and start is not None:
            found.append((start, i - 1, max(abs(x - ground) for x in values[start:i])))
            start = None
    return found


def check_grid(name, line, ground, length, step):
    """The grid's lines along a row or column clear of the kite and the text: one every
    `step` pixels from edge to edge (the edges' lines half on the page), every other one
    (from the edge) stronger."""
    found = runs(line, ground)
    expected = [k * step for k in range(round(length / step) + 1)]
    middles = [(first + last) / 2 for first, last, _ in found]
    placed = len(found) == len(expected) and found[0][0] == 0 and found[-1][1] == length
    placed = placed and all(abs(m - e) <= 2 for m, e in zip(middles[1:-1], expected[1:-1]))
    check(placed, f"{name}: lines at {middles[:6]}..., not every {step} px from 0 to {length}")
    bold = [s for k, (_, _, s) in enumerate(found) if k % 2 == 0]
    fine = [s for k, (_, _, s) in enumerate(found) if k % 2 == 1]
    check(bold and fine and min(bold) > max(fine),
          f"{name}: the bold lines ({bold[:3]}) do not stand out more than the fine ({fine[:3]})")


def check_page(folder, args, step_mm, light):
    pdf = os.path.join(folder, "kite.pdf")
    result = plan(*args, "-o", pdf, "--projector")
    what = " ".join(args)
    check(result.returncode == 0, f"{what}: status {result.returncode}: {result.stderr}")
    if result.returncode != 0:
        return
    size = re.search(r"one page of (\d+) × (\d+) (mm|in) for a projector", result.stdout)
    check(size is not None, f"{what}: no page size in {result.stdout!r}")
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    check("Pages:           1\n" in info, f"{what}: not one page: {info}")
    width, height, rows = render(pdf, folder)
    unit = 25.4 if size.group(3) == "in" else 1
    px = 254 / 25.4
    for side, pixels, given in (("width", width, size.group(1)), ("height", height, size.group(2))):
        check(abs(pixels - float(given) * unit * px) <= 2,
              f"{what}: the page's {side} is {pixels} px, not {given} {size.group(3)}")
    ground = sorted(rows[20])[width // 2]  # between the lines, 2 mm under the top
    check(ground > 225 if light else ground < 30, f"{what}: the ground is {ground}")
    step = step_mm * px
    # Two millimetres in from the top and the left edge: the grid alone.
    check_grid(f"{what}: across", rows[20], ground, width - 1, step)
    check_grid(f"{what}: down", bytes(row[20] for row in rows), ground, height - 1, step)
    corners = [rows[0][0], rows[0][width - 1], rows[height - 1][0], rows[height - 1][width - 1]]
    check(all(abs(c - ground) > 40 for c in corners), f"{what}: corners {corners} not on the grid")
    ink = 0 if light else 255
    inked = sum(row.count(bytes([ink])) for row in rows)
    check(inked > 0.003 * width * height, f"{what}: only {inked} pixels in the kite's ink")


def check_refusals(folder):
    pdf = os.path.join(folder, "refused.pdf")
    for args, words in (
            (["30", "cm", "--line-width", "0.05mm"], "give --line-width from 0.1 mm to 10 mm"),
            (["30", "cm", "--line-width", "1/2 in"], "give --line-width from 0.1 mm to 10 mm"),
            (["689", "cm"], "larger than a PDF page's 200 in (5080 mm): make the tiled PDF"),
            (["30", "cm", "--light"], None)):
        if words is None:  # --light without --projector
            result = plan(*args, "-o", pdf)
            words = "--light is for the projector's PDF"
        else:
            result = plan(*args, "-o", pdf, "--projector")
        what = " ".join(args)
        lines = result.stderr.splitlines()
        check(result.returncode == 2, f"{what}: status {result.returncode}")
        check(len(lines) == 1 and words in lines[0], f"{what}: refused as {result.stderr!r}")
        check(not os.path.exists(pdf), f"{what}: a file was left")


def main():
    with tempfile.TemporaryDirectory() as folder:
        check_page(folder, ["30", "cm"], 50, False)
        check_page(folder, ["30", "cm", "--light", "--line-width", "2mm"], 50, True)
        check_page(folder, ["12", "in"], 50.8, False)
        check_refusals(folder)
    if failures:
        print(f"{len(failures)} failed")
        return 1
    print("the projector's page: all passed")
    return 0


sys.exit(main())
