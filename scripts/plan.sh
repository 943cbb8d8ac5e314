#!/usr/bin/env bash
# Builds the plan command and runs it with the arguments given, e.g.
#   scripts/plan.sh 30 cm -o kite.pdf
# Installs only what building it needs; prints nothing of the build unless it fails.
# Relative file names are taken from the folder it is run in.
set -euo pipefail
here="$(pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
source scripts/build_common.sh
scripts/setup.sh plan
quietly build/quiet-build.log build_in build RelWithDebInfo -- tessary-kite-plan
cd "$here"
exec "$root/build/tessary-kite-plan" "$@"
