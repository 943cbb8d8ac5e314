#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero if anything fails.
# Tests that need a real window start their own Xvfb server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
# The page, built into build-web/ and tested in headless Chromium (which must start).
scripts/web.sh --no-serve
/usr/bin/python3 tests/web/page_test.py build-web/site build/tessary-kite-frames
/usr/bin/python3 tests/web/offline_test.py build-web/site build/tessary-kite-frames
/usr/bin/python3 tests/web/phone_test.py build-web/site build/tessary-kite-frames
/usr/bin/python3 tests/web/plan_view_test.py build-web/site build/tessary-kite-plan
source scripts/build_common.sh
cd build
ctest --output-on-failure -j "$jobs"
../scripts/test_robustness.sh
