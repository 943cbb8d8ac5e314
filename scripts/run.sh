#!/usr/bin/env bash
# Builds the program and starts it in a window. Installs only what building and running
# it need; prints nothing of the build unless the build fails, and then its last lines.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_common.sh
scripts/setup.sh run
quietly build/quiet-build.log build_in build RelWithDebInfo -- tessary-kite
exec build/tessary-kite
