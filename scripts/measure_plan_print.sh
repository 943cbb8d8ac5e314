#!/usr/bin/env bash
# Builds the page and the plan command (a Release build in build-release/, as
# scripts/measure_plan.sh builds it) and prints the figures of the plan printed from
# the page beside the command's PDF (scripts/measure_plan_print.py). Nothing is asserted.
# MEASURE_PLAN_RUNS=9 prints and files of each.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_common.sh
scripts/setup.sh test
scripts/web.sh --no-serve >/dev/null
build_in build-release Release -- tessary-kite-plan >/dev/null
exec /usr/bin/python3 scripts/measure_plan_print.py build-web/site build-release/tessary-kite-plan
