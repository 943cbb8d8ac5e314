#!/usr/bin/python3
"""The building plan printed from the page beside the plan command's PDF of the same
plan (2 m on A4), in one run: the size of each PDF, and the time of each, taken in
turn MEASURE_PLAN_RUNS times (default 9) and their medians printed as the README's
rows. The print is headless Chromium's Page.printToPDF of the plan view on the paper
its @page names, timed from the call to the PDF's bytes in hand; the command's is its
wall time writing the file, qpdf's pass included. Nothing is asserted.
Usage: measure_plan_print.py SITE-DIR PLAN-COMMAND"""
import base64
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import PLAN_SHOWN, Browser, Site, wait_for  # noqa: E402

PLAN = ("2000", "mm", "a4")
RUNS = int(os.environ.get("MEASURE_PLAN_RUNS", "9"))
VIEWPORT = (1024, 808)


def printed(browser):
    """The view's print: its bytes, and the milliseconds it took."""
    start = time.perf_counter()
    data = browser.send("Page.printToPDF", preferCSSPageSize=True, printBackground=True)["data"]
    return base64.b64decode(data), (time.perf_counter() - start) * 1000


def written(command, path):
    """The command's PDF of the plan: its bytes, and the milliseconds it took."""
    width, unit, paper = PLAN
    start = time.perf_counter()
    subprocess.run([command, width, unit, "--paper", paper, "-o", path], check=True,
                   capture_output=True)
    took = (time.perf_counter() - start) * 1000
    with open(path, "rb") as f:
        return f.read(), took


def measure(site_dir, command):
    site, browser = Site(site_dir), Browser()
    try:
        width, unit, paper = PLAN
        browser.open(f"{site.url}?plan&width={width}&unit={unit}&paper={paper}", *VIEWPORT)
        wait_for(lambda: browser.evaluate(PLAN_SHOWN), "the plan view")
        printed(browser)  # the first print lays the pages out: warmed, as the command's files are
        prints, writes = [], []
        with tempfile.TemporaryDirectory() as work:
            for _ in range(RUNS):
                prints.append(printed(browser))
                writes.append(written(command, os.path.join(work, "plan.pdf")))
    finally:
        browser.close()
        site.close()
    return prints, writes


def main():
    prints, writes = measure(sys.argv[1], sys.argv[2])
    page_ms = statistics.median(ms for _, ms in prints)
    command_ms = statistics.median(ms for _, ms in writes)
    page_kb, command_kb = len(prints[-1][0]) / 1000, len(writes[-1][0]) / 1000
    plan = f"{PLAN[0]} {PLAN[1]} plan on {PLAN[2].upper()}"
    print("| figure | value | goal | reference |")
    print("|---|---|---|---|")
    print(f"| the {plan} printed from the page (Page.printToPDF), its size | {page_kb:.0f} KB "
          f"({page_kb / command_kb:.2f} x) | within 3 x | the plan command's PDF: {command_kb:.0f} KB |")
    print(f"| the {plan} printed from the page, its time (median of {RUNS}) | {page_ms:.0f} ms "
          f"({page_ms / command_ms:.2f} x) | within 3 x | the plan command writing its PDF: "
          f"{command_ms:.0f} ms |")


main()
