#!/usr/bin/env bash
# Sets up the machine and builds every target into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_common.sh
scripts/setup.sh test
build_in build RelWithDebInfo
