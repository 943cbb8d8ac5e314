#!/usr/bin/env bash
# Builds the program and runs one whole pass of it under valgrind's memcheck in a real
# window (tests/window/valgrind_test.sh, which the test command runs too): prints the
# leak summary and every leak and memory error with its owner, ours or a library's.
# Usage: scripts/valgrind_pass.sh [BUILD-DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target tessary-kite tessary-kite-frames >/dev/null
cd "$build"
exec ../tests/window/valgrind_test.sh "$PWD/tessary-kite"
