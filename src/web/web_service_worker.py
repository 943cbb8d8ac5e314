#!/usr/bin/python3
"""Writes the page's service worker from its template (sw.js): the files it caches, as
given, each with the SHA-256 of its content, which the worker checks what it fetches
against, and a cache name made from them, so that a build that changes any of them is
taken as a new version. Usage: web_service_worker.py TEMPLATE OUT SITE FILE..."""
import hashlib
import json
import os
import sys


def hashes(site, files):
    found = {}
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            found[name] = hashlib.sha256(f.read()).hexdigest()
    return found


def cache_name(template, files):
    digest = hashlib.sha256(template.encode() + json.dumps(files).encode())
    return "tessary-kite-" + digest.hexdigest()[:16]


def main():
    template_path, out, site, names = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with open(template_path) as f:
        template = f.read()
    files = hashes(site, names)
    worker = (template.replace("'@KITE_CACHE@'", json.dumps(cache_name(template, files)))
              .replace("@KITE_FILES@", json.dumps(files, indent=2)))
    with open(out + ".new", "w") as f:
        f.write(worker)
    os.replace(out + ".new", out)


main()
