#!/usr/bin/env bash
# The plan command's cost: wall time and peak memory (maximum resident set) of writing
# plans, beside the command doing no drawing at all (its table on standard output) in
# the same run. Medians of 5 runs of a Release build (build-release/, or the folder
# given). Prints the README's table; nothing is asserted.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
source scripts/build_common.sh
build_in "$build" Release -- tessary-kite-plan >/dev/null
plan="$build/tessary-kite-plan"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# "milliseconds kilobytes" of one run, and the medians of five.
one_run() {
  local start=$EPOCHREALTIME kilobytes
  kilobytes=$(/usr/bin/time -f "%M" "$plan" "$@" 2>&1 >/dev/null | tail -n 1)
  echo "$(echo "($EPOCHREALTIME - $start) * 1000" | bc -l) $kilobytes"
}
median() {
  local runs=()
  for _ in 1 2 3 4 5; do runs+=("$(one_run "$@")"); done
  printf '%s\n' "${runs[@]}" | sort -n -k1,1 | sed -n 3p | cut -d' ' -f1
  printf '%s\n' "${runs[@]}" | sort -n -k2,2 | sed -n 3p | cut -d' ' -f2
}
row() {
  local label="$1" goal="$2"; shift 2
  local figures pages=""
  mapfile -t figures < <(median "$@")
  case "$*" in *.pdf*) pages=", $(pdfinfo "$out/plan.pdf" | awk '/^Pages/ {print $2}') pages" ;; esac
  printf '| %s%s | %.0f ms | %.1f MiB | %s |\n' "$label" "$pages" "${figures[0]}" \
    "$(echo "${figures[1]} / 1024" | bc -l)" "$goal"
}

echo "| plan | time | peak memory | goal |"
echo "|---|---|---|---|"
row "2 m kite (2000 mm), A4 PDF" "under 1 s, under 50 MiB" 2000 mm -o "$out/plan.pdf"
row "30 cm kite, A4 PDF" "" 30 cm -o "$out/plan.pdf"
row "2 m kite, SVG on one sheet" "" 2000 mm -o "$out/plan.svg"
row "reference: 2 m kite, its table on standard output (no drawing)" "" 2000 mm
