#!/usr/bin/env bash
# The plan command's cost: wall time and peak memory (maximum resident set) of writing
# plans, beside the command doing no drawing at all (its table on standard output) in
# the same run, medians of 5 runs; then the time of a large plan (576 cm on A4, the
# largest within the 500 pages) against the 30 cm plan's, each beside an empty cairo PDF
# of the same pages and paper (bench/plan/empty_pdf.cpp), the four run in turn
# MEASURE_PLAN_RUNS times (default 9), their medians taken. A Release build
# (build-release/, or the folder given). Prints the README's tables; nothing is asserted.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
source scripts/build_common.sh
build_in "$build" Release -- tessary-kite-plan empty-pdf >/dev/null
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

# The large plan against the small, each beside the library's least for its pages.
runs="${MEASURE_PLAN_RUNS:-9}"
large=(576 cm -o "$out/large.pdf")
small=(30 cm -o "$out/small.pdf")
"$plan" "${large[@]}" >/dev/null && "$plan" "${small[@]}" >/dev/null
pages() { pdfinfo "$1" | awk '/^Pages/ {print $2}'; }
points() { pdfinfo "$1" | awk '/^Page size/ {print $3, $5}'; }
read -r width height < <(points "$out/large.pdf")
large_pages=$(pages "$out/large.pdf")
small_pages=$(pages "$out/small.pdf")
# Milliseconds of one run of the command given.
timed() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  echo "($EPOCHREALTIME - $start) * 1000" | bc -l
}
declare -A times
for _ in $(seq "$runs"); do
  times[large]+="$(timed "$plan" "${large[@]}") "
  times[small]+="$(timed "$plan" "${small[@]}") "
  times[empty_large]+="$(timed "$build/empty-pdf" "$out/empty.pdf" "$large_pages" "$width" "$height") "
  times[empty_small]+="$(timed "$build/empty-pdf" "$out/empty.pdf" "$small_pages" "$width" "$height") "
done
middle() { printf '%s\n' ${times[$1]} | sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
large_ms=$(middle large)
small_ms=$(middle small)
empty_large_ms=$(middle empty_large)
empty_small_ms=$(middle empty_small)
echo
echo "| plan | time | a page | goal | reference: an empty cairo PDF of the same pages |"
echo "|---|---|---|---|---|"
printf '| 576 cm kite, A4 PDF, %s pages | %.0f ms (%.1f x the 30 cm plan) | %.3f ms | within 6 x the 30 cm plan | %.1f ms, %.4f ms a page |\n' \
  "$large_pages" "$large_ms" "$(echo "$large_ms / $small_ms" | bc -l)" \
  "$(echo "$large_ms / $large_pages" | bc -l)" "$empty_large_ms" "$(echo "$empty_large_ms / $large_pages" | bc -l)"
printf '| 30 cm kite, A4 PDF, %s pages | %.0f ms | %.3f ms | | %.1f ms, %.4f ms a page |\n' \
  "$small_pages" "$small_ms" "$(echo "$small_ms / $small_pages" | bc -l)" "$empty_small_ms" \
  "$(echo "$empty_small_ms / $small_pages" | bc -l)"
echo "(medians of $runs runs of each, the four in turn)"
