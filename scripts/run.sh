#!/usr/bin/env bash
# Builds the program and starts it in a window. Installs only what building and running
# it need; prints nothing of the build unless the build fails, and then its last lines.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
scripts/build_quietly.sh tessary-kite
exec build/tessary-kite
