#!/usr/bin/env bash
# Builds the plan command and runs it with the arguments given, e.g.
#   scripts/plan.sh 30 cm -o kite.pdf
# Installs only what building it needs; prints nothing of the build unless it fails.
# Relative file names are taken from the folder it is run in.
set -euo pipefail
here="$(pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" plan
"$root/scripts/build_quietly.sh" tessary-kite-plan
cd "$here"
exec "$root/build/tessary-kite-plan" "$@"
