#!/usr/bin/env bash
# Builds the program and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/tessary-kite
