#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero if anything fails.
# Tests that need a real window start their own Xvfb server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)"
../scripts/test_robustness.sh
