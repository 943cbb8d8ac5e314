#!/usr/bin/python3
"""Writes a screenshot of the page in headless Chromium for the README: on a desktop, 30
typed at the width prompt; with --phone, on a phone in portrait (390 x 844 CSS pixels,
device pixel ratio 2, touch), 30 typed on the on-screen keyboard and entered, at the
diagram with its control. Usage: page_screenshot.py [--phone] SITE-DIR OUT.png"""
import base64
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, Site  # noqa: E402

phone = sys.argv[1:2] == ["--phone"]
site_dir, out = sys.argv[1 + phone:3 + phone]
site, browser = Site(site_dir), Browser()
try:
    if phone:
        browser.open_phone(site.url, 390, 844, 2)
        browser.tap_element("#picture")
        browser.insert_text("30")
        browser.tap_element("#enter")
        browser.until_wait(3)
        browser.settled()
    else:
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
