#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero if anything fails.
# The program and its tools into build/, the page into build-web/; then every test in
# ctest in build/ (the page's in headless Chromium, which must start; those that need a
# real window start their own Xvfb server), and the robustness checks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_common.sh
scripts/build.sh
scripts/web.sh --no-serve
(cd build && ctest --output-on-failure -j "$jobs")
scripts/test_robustness.sh
