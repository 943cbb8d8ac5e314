#!/usr/bin/python3
"""Writes the page's service worker from its template (sw.js): the files it caches, as
given, and a cache name made from their content, so that a build that changes any of
them is taken as a new version. Usage: web_service_worker.py TEMPLATE OUT SITE FILE..."""
import hashlib
import json
import os
import sys


def cache_name(template, site, files):
    digest = hashlib.sha256(template.encode())
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read() + b"\0")
    return "tessary-kite-" + digest.hexdigest()[:16]


def main():
    template_path, out, site, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with open(template_path) as f:
        template = f.read()
    worker = (template.replace("'@KITE_CACHE@'", json.dumps(cache_name(template, site, files)))
              .replace("@KITE_FILES@", json.dumps(files)))
    with open(out + ".new", "w") as f:
        f.write(worker)
    os.replace(out + ".new", out)


main()
