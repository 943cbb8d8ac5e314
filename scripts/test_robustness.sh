#!/usr/bin/env bash
# Robustness checks, run by scripts/test.sh after every test of build/ (the page's soak
# and the limits and signals among them):
#  1. the unit and flow tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#     (build-asan), every ctest but the window tests and those that need the whole
#     build (the install, the versions, the window without font files, the manual
#     pages, the package); the page is tested once, against build/;
#  2. the libFuzzer targets of fuzz/ built with clang++ (build-fuzz), each run for a
#     short bounded time on a copy of its committed corpus.
# Exits non-zero on a failed test, a sanitizer report or a fuzzer crash.
#   KITE_FUZZ_SECONDS   seconds per fuzz target (default 20)
#   KITE_SOAK_KEYS      random keys of the soak in the sanitizer run (default 250000)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_common.sh
root="$PWD"
fuzz_seconds="${KITE_FUZZ_SECONDS:-20}"
targets=(parse_number format_single edit_line font flow)

step() { echo "== robustness: $*"; }

step "sanitizer build (address, undefined) in build-asan"
configure_in build-asan RelWithDebInfo -DKITE_SANITIZE=ON -DKITE_WEB_SITE=
# Only what the tests run: the window tests and the benchmarks are left out.
asan_targets=(kite_tests kite_web_tests tessary-kite-frames kite-model-check)
available=$(cmake --build build-asan --target help)
for optional in kite_host_tests tessary-kite-plan plan_tests; do
    if grep -w "$optional" >/dev/null <<<"$available"; then
        asan_targets+=("$optional")
    fi
done
build_targets build-asan "${asan_targets[@]}"

skipped='^window\.|^tools\.(install|version|no_font_files|man_pages|package)$'
step "sanitizer tests (ctest -E '$skipped')"
(cd build-asan &&
    KITE_SOAK_KEYS="${KITE_SOAK_KEYS:-250000}" \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$root/tests/plan/leak_suppressions.txt" G_SLICE=always-malloc \
    ctest --output-on-failure -j"$jobs" -E "$skipped")

step "fuzz build (clang++, libFuzzer) in build-fuzz"
build_in build-fuzz RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKITE_FUZZ=ON -- \
    "${targets[@]/#/fuzz_}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=()
for target in "${targets[@]}"; do
    step "fuzz_$target for ${fuzz_seconds}s"
    corpus="$work/$target"
    artifacts="$root/build-fuzz/artifacts/$target"
    mkdir -p "$corpus" "$artifacts"
    cp fuzz/corpus/"$target"/* "$corpus"/
    options=(-max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1
             -artifact_prefix="$artifacts/")
    case "$target" in
    edit_line | flow) options+=(-dict=fuzz/keys.dict) ;;
    parse_number) options+=(-dict=fuzz/parse_number.dict) ;;
    esac
    log="$work/$target.log"
    if build-fuzz/fuzz/fuzz_"$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
        echo "fuzz_$target: $runs runs, $speed per second, $coverage"
    else
        tail -n 60 "$log"
        echo "fuzz_$target: FAILED; the input is in $artifacts/"
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "== robustness: FAILED: ${failed[*]/#/fuzz_}"
    exit 1
fi
echo "== robustness: all passed"
