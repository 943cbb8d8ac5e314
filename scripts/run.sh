#!/usr/bin/env bash
# Builds the program and starts it in a window. Installs only what building and running
# it need; prints nothing of the build unless the build fails, and then its last lines.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
log=build/run-build.log
mkdir -p build
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build build -j "$(nproc)" --target tessary-kite; } >"$log" 2>&1; then
  echo "run: the build failed; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi
exec build/tessary-kite
