#!/usr/bin/env bash
# Builds the program and runs one whole pass of it under valgrind's memcheck in a real
# window (tests/window/valgrind_test.sh, which the test command runs too): prints the
# leak summary and every leak and memory error with its owner, ours or a library's.
# Usage: scripts/valgrind_pass.sh [BUILD-DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/build_common.sh
scripts/setup.sh
build_in "$build" RelWithDebInfo -- tessary-kite tessary-kite-frames >/dev/null
cd "$build"
exec ../tests/window/valgrind_test.sh "$PWD/tessary-kite"
