#!/usr/bin/python3
"""Writes the page from its template (index.html) and, beside it, the files it loads
first: its style (page.css), its script (page.js) and kite.js. They are files of the
site, not written into the page, so that the page runs under a strict
Content-Security-Policy, its own (the template's <meta>) or the host's, that allows no
inline script or style. The page's script is made of its parts, PARTS
(page_constants.js, page_state.js, ...), joined in that order into one block in strict
mode, so that what they declare is the page's own and none of it is global. With
--single-file, the page as one file that runs from the disk (file://), where a browser
loads no other file for a page: its style, its script and kite.js written in, kite.wasm
too, in base64 in a data block that the page's script compiles, and the favicon as a
data address; what serves only an installed page (the manifest, the touch icon), the
early fetch of kite.wasm and the policy, which would refuse what is written in, are left
out. Each page begins with a byte order mark, which a browser takes before any charset
a server sends. Each file is read from the first of the folders that has it.
Usage: web_inline.py [--single-file] --page-script=PART,PART... OUT FOLDER..."""
import base64
import os
import re
import sys

BOM = "\ufeff"


def read(folders, name, mode="r"):
    for folder in folders:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, mode) as f:
                return f.read()
    raise SystemExit(f"web_inline: no {name} in {', '.join(folders)}")


def written_in(folders, name, element, code=None):
    """The file (or `code`, under that name) written in as a <script> or <style> element.
    One holding its element's end tag would end early, and one holding <!-- could keep the
    page's parser from ending it at all: neither can be written in."""
    if code is None:
        code = read(folders, name)
    for sequence in (f"</{element}", "<!--"):
        if sequence in code.lower():
            raise SystemExit(f"web_inline: {name} holds {sequence} and cannot be written in")
    return f"<{element}>\n{code}</{element}>"


def link(folders, tag):
    """A <link> of the head as the single file has it."""
    rel = re.search(r'rel="([^"]+)"', tag)[1]
    href = re.search(r'href="([^"]+)"', tag)[1]
    if rel == "stylesheet":
        return written_in(folders, href, "style") + "\n"
    if rel == "expect":
        return tag
    if rel == "icon":
        data = base64.b64encode(read(folders, href, "rb")).decode()
        return re.sub(r'href="[^"]+"', f'href="data:image/png;base64,{data}"', tag)
    if rel in ("manifest", "apple-touch-icon", "preload"):
        return ""
    raise SystemExit(f"web_inline: index.html has a <link rel=\"{rel}\"> it does not know")


def page_script(folders, parts):
    """The page's script: its parts in one block."""
    code = "".join(f"// {name}\n{read(folders, name)}\n" for name in parts)
    return f"'use strict';\n{{\n{code}}}\n"


def single_page(folders, parts):
    text = read(folders, "index.html")
    text, policies = re.subn(r'<meta http-equiv="Content-Security-Policy"[^>]*>\n', "", text)
    if policies != 1:
        raise SystemExit("web_inline: index.html has no Content-Security-Policy <meta> line")
    text = re.sub(r"<link [^>]*>\n?", lambda m: link(folders, m[0]), text)
    scripts = {"kite.js": written_in(folders, "kite.js", "script"),
               "page.js": written_in(folders, "page.js", "script",
                                     page_script(folders, parts))}
    wasm = base64.b64encode(read(folders, "kite.wasm", "rb")).decode()
    scripts["page.js"] = (f'<script id="kite-wasm" type="application/x-kite-wasm-base64">'
                          f"{wasm}</script>\n" + scripts["page.js"])
    for name, replacement in scripts.items():
        tag = f'<script src="{name}"></script>'
        if tag not in text:
            raise SystemExit(f"web_inline: index.html has no {tag}")
        text = text.replace(tag, replacement)
    return text


def write(path, text):
    with open(path + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".new", path)


def site_page(folders, parts, out):
    """The page and, beside it, the files it loads first."""
    text = read(folders, "index.html")
    for tag in ('<link rel="stylesheet" href="page.css">', '<script src="page.js"></script>',
                '<script src="kite.js"></script>'):
        if tag not in text:
            raise SystemExit(f"web_inline: index.html has no {tag}")
    folder = os.path.dirname(out)
    write(os.path.join(folder, "page.js"), page_script(folders, parts))
    for name in ("page.css", "kite.js"):
        write(os.path.join(folder, name), read(folders, name))
    write(out, BOM + text)


def main():
    arguments = sys.argv[1:]
    single_file = arguments[:1] == ["--single-file"]
    if single_file:
        arguments = arguments[1:]
    option = "--page-script="
    if len(arguments) < 3 or not arguments[0].startswith(option):
        raise SystemExit("usage: web_inline.py [--single-file] --page-script=PART,PART... "
                         "OUT FOLDER...")
    parts = arguments[0][len(option):].split(",")
    out, folders = arguments[1], arguments[2:]
    if single_file:
        write(out, BOM + single_page(folders, parts))
    else:
        site_page(folders, parts, out)


main()
