#!/usr/bin/env bash
# The plan model and its cairo-free writers link without cairo, Pango or qpdf: the
# check program, built from them and the kite model alone, makes a plan of 30 cm and
# writes its SVGs and cover, and needs none of those libraries.
set -euo pipefail
check="$1"
output=$("$check" 30 cm -o plan.pdf)
for part in "Spar D-E" "svg " "cover " "tile "; do
  if ! grep -q "^$part" <<<"$output"; then
    echo "plan model link check: no \"$part\" line in:" >&2
    echo "$output" >&2
    exit 1
  fi
done
if ldd "$check" | grep -E 'libcairo|libpango|libqpdf|libgobject'; then
  echo "plan model link check: the plan model needs a drawing library" >&2
  exit 1
fi
echo "plan model link check: the plan model links without cairo, Pango or qpdf"
