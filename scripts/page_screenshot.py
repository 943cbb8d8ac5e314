#!/usr/bin/python3
"""Writes a screenshot of the page in headless Chromium, 30 typed at the width prompt,
for the README. Usage: page_screenshot.py SITE-DIR OUT.png"""
import base64
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, Site  # noqa: E402

site_dir, out = sys.argv[1], sys.argv[2]
site, browser = Site(site_dir), Browser()
try:
    browser.open(site.url, 960, 760)
    for count, digit in enumerate("30", 2):
        browser.key(digit, "Digit" + digit, digit, 0, ord(digit))
        browser.until_wait(count)
    png = browser.send("Page.captureScreenshot", format="png")["data"]
    with open(out, "wb") as f:
        f.write(base64.b64decode(png))
finally:
    browser.close()
    site.close()
