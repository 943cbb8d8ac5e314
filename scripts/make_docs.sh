#!/usr/bin/env bash
# Makes the README's pictures: the program's frames for a width of 30, as the window
# shows them at 960 x 720.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
build/tessary-kite-frames --shown 960x720 "$out" '30{Enter}xe' >/dev/null
cp "$out/000.png" docs/title.png
cp "$out/001.png" docs/diagram.png
cp "$out/002.png" docs/bridle.png
echo "docs/title.png docs/diagram.png docs/bridle.png"

# The plan of the same kite in cm: its cover, a tile and what to buy, as pdftoppm prints them.
build/tessary-kite-plan 30 cm -o "$out/kite.pdf" >/dev/null
pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$out/kite.pdf" docs/plan-cover
pdftoppm -r 60 -png -f 3 -l 3 -singlefile "$out/kite.pdf" docs/plan-tile
pdftoppm -r 60 -png -f 7 -l 7 -singlefile "$out/kite.pdf" docs/plan-buy
echo "docs/plan-cover.png docs/plan-tile.png docs/plan-buy.png"

# Its projector's page.
build/tessary-kite-plan 30 cm -o "$out/projector.pdf" --projector >/dev/null
pdftoppm -r 30 -png -singlefile "$out/projector.pdf" docs/plan-projector
echo "docs/plan-projector.png"

# The page in a browser, as scripts/web.sh builds it.
scripts/web.sh --no-serve
/usr/bin/python3 scripts/page_screenshot.py build-web/site docs/page.png
echo "docs/page.png"
