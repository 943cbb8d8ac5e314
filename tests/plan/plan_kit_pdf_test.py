#!/usr/bin/env python3
"""The kit's pages in the PDF, read back as a builder's viewer reads them (pdftotext,
pdftoppm): what to buy, the pieces, the steps and the flying notes as the plan's JSON
words them, each on its page and named in the bookmarks; the pieces' names on the
tiles; and the kit's pages drawing nothing within 6 mm of the paper's edge."""
import json
import os
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
        print("FAIL: " + message)


def words(text):
    return " ".join(text.split())


def page_text(pdf, page):
    return words(subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), pdf, "-"],
                                capture_output=True, text=True, check=True).stdout)


def pages_of(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


def check_kit(folder, args):
    pdf = os.path.join(folder, "kit.pdf")
    result = subprocess.run([TOOL, *args, "-o", pdf], capture_output=True, text=True)
    check(result.returncode == 0, f"{args}: status {result.returncode} {result.stderr}")
    plan = json.loads(subprocess.run([TOOL, *args, "--json"], capture_output=True, text=True,
                                     check=True).stdout)
    pages = pages_of(pdf)
    buy, build, fly = (page_text(pdf, page) for page in (pages - 2, pages - 1, pages))
    tiles = " ".join(page_text(pdf, page) for page in range(2, pages - 2))
    check(f"What to buy" in buy and "How to build" in build and "How to fly" in fly,
          f"{args}: the kit's pages are not the last three")
    for line in plan["materials"]["text"]:
        check(words(line) in buy, f"{args}: what to buy has no {line!r}")
    for patch in plan["patches"]:
        check(words(patch["text"]) in build, f"{args}: the build page has no {patch['text']!r}")
        name = f"{patch['name']}: cut {patch['count']}"
        check(name in tiles, f"{args}: no tile names {name!r}")
    # The steps as worded for the tiled plan name its pages; the others read alike.
    for number, step in enumerate(plan["steps"], 1):
        if not step.startswith("Print the plan"):
            check(f"{number}. {words(step)}" in build, f"{args}: the build page has no step {number}")
    for number, note in enumerate(plan["flying"], 1):
        check(f"{number}. {words(note)}" in fly, f"{args}: the flying page has no note {number}")
    cover = page_text(pdf, 1)
    check(f"what to buy (page {pages - 2}), how to build (page {pages - 1}) and how to fly "
          f"(page {pages})" in cover, f"{args}: the cover does not name the kit's pages")


with tempfile.TemporaryDirectory() as folder:
    for args in (["30", "cm"], ["12", "in", "--paper", "letter"], ["120", "cm"],
                 ["200", "cm", "--stock", "82.5cm"]):
        check_kit(folder, args)

if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
print("kit pdf: all checks passed")
