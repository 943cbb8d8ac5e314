#!/usr/bin/python3
"""Writes the page as one file that runs from the disk (file://), where a browser loads
no other file for a page: the site's index.html with its style, kite.js and page.js
written in, kite.wasm in base64 in a data block that page.js compiles, and the favicon
as a data address. What serves only an installed page (the manifest, the touch icon)
and the early fetch of kite.wasm are left out. Usage: web_single_file.py SITE OUT"""
import base64
import os
import re
import sys


def read(site, name, mode="r"):
    with open(os.path.join(site, name), mode) as f:
        return f.read()


def inline_script(site, name):
    code = read(site, name)
    if re.search(r"</script", code, re.IGNORECASE):
        raise SystemExit(f"web_single_file: {name} holds </script and cannot be written in")
    return f"<script>\n{code}</script>"


def link(site, tag):
    """A <link> of the head as the single file has it."""
    rel = re.search(r'rel="([^"]+)"', tag)[1]
    href = re.search(r'href="([^"]+)"', tag)[1]
    if rel == "stylesheet":
        return f"<style>\n{read(site, href)}</style>"
    if rel == "icon":
        data = base64.b64encode(read(site, href, "rb")).decode()
        return re.sub(r'href="[^"]+"', f'href="data:image/png;base64,{data}"', tag)
    if rel in ("manifest", "apple-touch-icon", "preload"):
        return ""
    raise SystemExit(f"web_single_file: index.html has a <link rel=\"{rel}\"> it does not know")


def single_file(site):
    page = read(site, "index.html")
    page = re.sub(r"<link [^>]*>\n?", lambda m: link(site, m[0]), page)
    wasm = base64.b64encode(read(site, "kite.wasm", "rb")).decode()
    scripts = {"kite.js": inline_script(site, "kite.js"),
               "page.js": f'<script id="kite-wasm" type="application/x-kite-wasm-base64">{wasm}'
                          f"</script>\n" + inline_script(site, "page.js")}
    for name, replacement in scripts.items():
        tag = f'<script src="{name}"></script>'
        if tag not in page:
            raise SystemExit(f"web_single_file: index.html has no {tag}")
        page = page.replace(tag, replacement)
    return page


def main():
    site, out = sys.argv[1], sys.argv[2]
    page = single_file(site)
    with open(out + ".new", "w") as f:
        f.write(page)
    os.replace(out + ".new", out)


main()
