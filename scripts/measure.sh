#!/usr/bin/env bash
# Measures what the program costs and prints the figures as the README's table; nothing
# is asserted. In a window on a virtual X display of its own (Xvfb, no window manager):
# the processor time used while the program waits at each of its waits, and the time
# from the start to the first title frame on the screen and the peak memory, beside a
# minimal SDL2 program that shows one green frame in a window of the same size, as a
# cleared window and as a drawn texture (the first texture drawn costs a software
# renderer the compiling of its shader). Without a window: the drawing of a whole pass
# and the full-screen fill beside memset (Google Benchmark). Builds a Release build
# first.
# Usage: scripts/measure.sh [BUILD-DIR]   (default build-release; MEASURE_RUNS=15)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-release}
runs=${MEASURE_RUNS:-15} # starts of each program, for the medians
scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target tessary-kite tessary-kite-frames kite_bench \
    minimal-window frame-probe >/dev/null
cd "$build"
test_name=measure
source "$root/tests/window/window_common.sh" "$PWD/tessary-kite"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ticks_per_second=$(getconf CLK_TCK)

# The share of one processor core that the program uses over 5 s of waiting, in %, with
# the clock ticks it is counted in (utime + stime).
idle_cpu() {
    local before after
    sleep 0.5
    before=$(awk '{ print $14 + $15 }' "/proc/$program_pid/stat")
    sleep 5
    after=$(awk '{ print $14 + $15 }' "/proc/$program_pid/stat")
    awk -v t=$((after - before)) -v hz="$ticks_per_second" \
        'BEGIN { printf "%.1f %% of one core (%d of %d ticks)", 100 * t / hz / 5, t, 5 * hz }'
}

# Reaches the wait that shows the frame $1 and measures it into idle[$2].
declare -A idle
idle_at() {
    shot_until_frame "$work/shot.png" "$1" || fail "the window did not show $1"
    idle[$2]=$(idle_cpu)
    echo "idle at the $2: ${idle[$2]}" >&2
}

reference_frames '30{Enter}x' "$work/frames"
reference_frames '12{Ctrl+C}' "$work/break-frames"
start_display
start_program
eval "$(xdotool getwindowgeometry --shell "$window")"
win_w=$WIDTH win_h=$HEIGHT win_x=$X win_y=$Y
idle_at "$work/frames/000.png" "width prompt"
press 3 0 Return
idle_at "$work/frames/001.png" "any-key line"
press space
idle_at "$work/frames/002.png" "final choice"
pass_hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program_pid/status")
press e
wait_for_end || fail "the program did not end after E"
start_program
press 1 2 ctrl+c
idle_at "$work/break-frames/001.png" "break report"
press x
wait_for_end || fail "the program did not end after the report"

# A point of the empty text row 12, green on the title screen, and its place on the
# screen; both windows open centred at the same size.
probe_x=$((win_x + (2 * 320 + 1) * win_w / 1280)) probe_y=$((win_y + (2 * 160 + 1) * win_h / 700))
# The runs of the three programs take turns, so that a busy moment costs each alike.
: >"$work/kite.txt"
: >"$work/minimal.txt"
: >"$work/texture.txt"
probe() { ./frame-probe "$probe_x" "$probe_y" 00AA00 300 "$@"; }
for _ in $(seq "$runs"); do
    probe ./tessary-kite >>"$work/kite.txt"
    probe ./minimal-window "$win_w" "$win_h" >>"$work/minimal.txt"
    probe ./minimal-window "$win_w" "$win_h" texture >>"$work/texture.txt"
done
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$work/$2.txt" | median; }
kite_ms=$(field first_frame_ms kite) minimal_ms=$(field first_frame_ms minimal)
texture_ms=$(field first_frame_ms texture)
kite_kb=$(field vm_hwm_kb kite) minimal_kb=$(field vm_hwm_kb minimal)
texture_kb=$(field vm_hwm_kb texture)

# Medians of five repetitions, in microseconds.
./kite_bench --benchmark_filter='BM_WholePass|BM_FullScreenFill|BM_FullScreenMemset' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >"$work/bench.csv"
bench_us() {
    awk -F, -v n="\"$1_median\"" '$1 == n {
        f = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1e6 : 1; printf "%.1f", $3 * f }' \
        "$work/bench.csv"
}
pass_us=$(bench_us BM_WholePass) fill_us=$(bench_us BM_FullScreenFill)
memset_us=$(bench_us BM_FullScreenMemset)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
cat <<EOF

Measured $(date -u +%Y-%m-%d) on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg);
Xvfb 1280 x 1024, window $win_w x $win_h, medians of $runs starts.

| figure | value | goal | reference |
|---|---|---|---|
| processor time waiting at the width prompt | ${idle[width prompt]} | below 1 % | |
| processor time waiting at the any-key line | ${idle[any-key line]} | below 1 % | |
| processor time waiting at the final choice | ${idle[final choice]} | below 1 % | |
| processor time waiting in the break report | ${idle[break report]} | below 1 % | |
| start to the first title frame on the screen | $kite_ms ms ($(ratio "$kite_ms" "$minimal_ms") x) | within 1.2 x | minimal SDL2 window: $minimal_ms ms; with a texture: $texture_ms ms |
| peak memory at the first frame (VmHWM) | $(mib "$kite_kb") ($(ratio "$kite_kb" "$minimal_kb") x) | within 1.2 x | minimal SDL2 window: $(mib "$minimal_kb"); with a texture: $(mib "$texture_kb") |
| peak memory after a whole pass (VmHWM) | $(mib "$pass_hwm") | | |
| drawing a whole pass (three screens, no window) | $pass_us µs | under 1 ms | |
| full-screen flood fill | $fill_us µs ($(ratio "$fill_us" "$memset_us") x) | | memset of the 224,000 pixels: $memset_us µs |
EOF
