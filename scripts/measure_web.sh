#!/usr/bin/env bash
# Builds the page and prints its figures as the README's table (scripts/measure_web.py):
# what it loads, its first frame at full and at a sixth of the processor's speed, cold
# and from the service worker, beside a bare page that fills and puts a 1024 x 768
# canvas once, key to picture beside the bare page drawing on each key, and its
# processor time while it waits; the building plan's view beside the plan
# command (a Release build in build-release/, as scripts/measure_plan.sh builds it). Nothing is asserted. MEASURE_LOADS=31
# loads of each, MEASURE_KEYS=100 keys.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_common.sh
scripts/setup.sh test
scripts/web.sh --no-serve
build_in build-release Release -- tessary-kite-plan >/dev/null
exec /usr/bin/python3 scripts/measure_web.py build-web/site build-release/tessary-kite-plan
