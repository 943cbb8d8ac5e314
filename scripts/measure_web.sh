#!/usr/bin/env bash
# Builds the page and prints its figures as the README's table (scripts/measure_web.py):
# what it loads, its first frame beside a page that draws one putImageData, and its
# processor time while it waits. Nothing is asserted. MEASURE_LOADS=15 loads of each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/web.sh --no-serve
exec /usr/bin/python3 scripts/measure_web.py build-web/site
