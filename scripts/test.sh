#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero if anything fails.
# Tests that need a real window start their own Xvfb server; the page's tests start
# their own headless Chromium, and fail when it cannot start.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)")
scripts/web.sh --no-serve
/usr/bin/python3 tests/web/page_test.py build-web/site build/tessary-kite-frames
cd build
../scripts/test_robustness.sh
