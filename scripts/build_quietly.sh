#!/usr/bin/env bash
# Builds the given targets in build/, printing nothing unless the build fails, and then
# the last lines of its log. For the commands that build one program and start it.
set -euo pipefail
cd "$(dirname "$0")/.."
log=build/quiet-build.log
mkdir -p build
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build build -j "$(nproc)" --target "$@"; } >"$log" 2>&1; then
  echo "the build failed; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi
