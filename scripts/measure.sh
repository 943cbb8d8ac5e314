#!/usr/bin/env bash
# Measures what the program costs and prints the figures as the README's table; nothing
# is asserted. Each window figure is taken beside a yardstick, a least SDL2 program
# doing the same, in the same run. On a virtual X display of its own (Xvfb, no window
# manager), read from outside through /proc and the X server:
# - the processor time used while the program waits at each of its waits, over 5 s;
#   again after a beep (a refused Ctrl+G at the width prompt), which opens the sound
#   device, once with SDL_AUDIODRIVER unset and once with SDL's dummy sound driver;
# - the time from a key press (XTest) until the window's pixels change, and the
#   processor time of the press and its frame, over MEASURE_PRESSES presses of a digit
#   and Backspace in turn at the width prompt (bench/minimal/key_latency.cpp), beside
#   echo-window, which answers a key with a filled rectangle, and with a 640 x 350
#   texture uploaded and drawn scaled;
# - the processor time over MEASURE_RESIZES window size changes (xdotool), beside a
#   minimal window that clears itself at every size;
# - the time from the start to the first title frame on the screen and the peak memory,
#   beside a minimal SDL2 program that shows one green frame in a window of the same
#   size, as a cleared window and as a drawn texture (the first texture drawn costs a
#   software renderer the compiling of its shader).
# Then on a second display with a window manager (openbox), which full screen needs:
# the key figures again at full screen (Alt+Enter; the echo's "fullscreen").
# Without a window: the drawing of a whole pass and the full-screen fill beside memset
# (Google Benchmark). Builds a Release build first.
# Usage: scripts/measure.sh [BUILD-DIR]   (default build-release; MEASURE_RUNS=15 starts
# of each program, MEASURE_PRESSES=200 key presses, MEASURE_RESIZES=200 size changes)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-release}
runs=${MEASURE_RUNS:-15}           # starts of each program, for the medians
presses=${MEASURE_PRESSES:-200}    # key presses in each window, for latency and ticks
resizes=${MEASURE_RESIZES:-200}    # size changes of each window
source scripts/build_common.sh
scripts/setup.sh
build_in "$build" Release -- tessary-kite tessary-kite-frames kite_bench \
    minimal-window echo-window frame-probe key-latency >/dev/null
cd "$build"
test_name=measure
source "$root/tests/window/window_common.sh" "$PWD/tessary-kite"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ticks_per_second=$(getconf CLK_TCK)

# The yardstick program running beside the program, and its window.
yard_pid=
yard_window=
stop_yardstick() {
    [ -n "$yard_pid" ] || return 0
    kill "$yard_pid" 2>/dev/null || true
    wait "$yard_pid" 2>/dev/null || true
    yard_pid=
}
trap 'stop_yardstick; cleanup' EXIT

# Why a probe could not reach the display, when the X server has ended: its last words.
x_server_note() {
    kill -0 "$xvfb_pid" 2>/dev/null ||
        echo " (the X server has ended: $(tail -n 5 "$work/xvfb.log" | paste -sd' ' -))"
}

# Starts the yardstick given by the second argument on, and waits for its window,
# titled $1.
start_yardstick() {
    local title=$1
    shift
    "$@" >"$work/yardstick.log" 2>&1 &
    yard_pid=$!
    yard_window=$(find_window "$title" 20)
    [ -n "$yard_window" ] || fail "no visible window of $* within 20 s: $(cat "$work/yardstick.log")"
    focus_window "$yard_window"
    sleep 0.5 # its first frame
}

# Waits until the window $1 is $2 x $3.
wait_for_size() {
    local geometry
    for _ in $(seq 50); do
        geometry=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || geometry=
        grep -qx "WIDTH=$2" <<<"$geometry" && grep -qx "HEIGHT=$3" <<<"$geometry" && return 0
        sleep 0.1
    done
    return 1
}

# The times that the threads of process $1 were run, and their run time in ns, summed:
# finer than the ticks, so that a wait's few wake-ups show.
runs_and_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $3; ns += $1 } END { print n + 0, ns + 0 }'
}

# The share of one processor core that the program uses over 5 s of waiting, in %, with
# the clock ticks it is counted in (utime + stime), and how often its threads ran.
idle_cpu() {
    local before after runs0 ns0 runs1 ns1
    sleep 0.5
    read -r runs0 ns0 < <(runs_and_ns "$program_pid")
    before=$(cpu_ticks "$program_pid")
    sleep 5
    after=$(cpu_ticks "$program_pid")
    read -r runs1 ns1 < <(runs_and_ns "$program_pid")
    awk -v t=$((after - before)) -v hz="$ticks_per_second" -v n=$((runs1 - runs0)) \
        -v ns=$((ns1 - ns0)) 'BEGIN { printf "%.1f %% of one core (%d of %d ticks; %d wake-ups, %.1f ms)",
            100 * t / hz / 5, t, 5 * hz, n, ns / 1e6 }'
}

# Waits until the process $1 has used no clock tick for 0.3 s, at most 10 s.
wait_until_still() {
    local last now
    last=$(cpu_ticks "$1")
    for _ in $(seq 33); do
        sleep 0.3
        now=$(cpu_ticks "$1")
        [ "$now" != "$last" ] || return 0
        last=$now
    done
}

# Reaches the wait that shows the frame $1 and measures it into idle[$2]; with a third
# argument "beep", after a refused Ctrl+G there.
declare -A idle
idle_at() {
    shot_until_frame "$work/shot.png" "$1" || fail "the window did not show $1"
    [ "${3:-}" != beep ] || press ctrl+g
    idle[$2]=$(idle_cpu)
    echo "idle at the $2: ${idle[$2]}" >&2
}

# The sound threads that SDL runs in the program (playing, device watching), or "none".
sound_threads() {
    local names
    names=$(cat /proc/"$program_pid"/task/*/comm 2>/dev/null | grep '^SDL' | sort -u |
        paste -sd, -) || true
    echo "${names:-none}"
}

# A pass through the waits and a break report, each measured into idle[WAIT$1]; with
# $2 "beep", after a beep at the width prompt, the sound threads then in sound[$1].
declare -A sound
idle_pass() {
    start_program
    idle_at "$work/frames/000.png" "width prompt$1" "${2:-}"
    [ -z "$1" ] || sound[$1]=$(sound_threads)
    press 3 0 Return
    idle_at "$work/frames/001.png" "any-key line$1"
    press space
    idle_at "$work/frames/002.png" "final choice$1"
    [ -n "$1" ] || pass_hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program_pid/status")
    press e
    wait_for_end || fail "the program did not end after E"
    start_program
    if [ "${2:-}" = beep ]; then
        shot_until_frame "$work/shot.png" "$work/frames/000.png" ||
            fail "the window did not show the width prompt"
        press ctrl+g
    fi
    press 1 2 ctrl+c
    idle_at "$work/break-frames/001.png" "break report$1"
    press x
    wait_for_end || fail "the program did not end after the report"
}

# Presses keys in the window $2 of the process $3 (key-latency) into keys[$1].
declare -A keys
key_probe() {
    keys[$1]=$(./key-latency "$2" "$3" "$presses" 3 BackSpace) ||
        fail "the key probe failed in $1$(x_server_note)"
    echo "keys, $1: ${keys[$1]}" >&2
}
key_field() { sed -n "s/.* $2=\([-0-9.]*\).*/\1/p; s/^$2=\([-0-9.]*\).*/\1/p" <<<"${keys[$1]}"; }

# The clock ticks that the process $2 uses while its window $3 is resized $resizes
# times into resize_ticks[$1], as by dragging a corner to and fro between 800 x 600 and
# 1120 x 840, each size change awaited; the drawing that lags behind is counted too.
declare -A resize_ticks
resize_probe() {
    local pid=$2 win=$3 before after i d
    sleep 0.3
    before=$(cpu_ticks "$pid")
    for ((i = 0; i < resizes; i++)); do
        d=$((i % 40 < 20 ? i % 40 : 40 - i % 40))
        xdotool windowsize --sync "$win" $((800 + 16 * d)) $((600 + 12 * d)) 2>/dev/null ||
            fail "xdotool could not resize $1"
        sleep 0.01
    done
    wait_until_still "$pid"
    after=$(cpu_ticks "$pid")
    resize_ticks[$1]=$((after - before))
    echo "resizes, $1: ${resize_ticks[$1]} ticks" >&2
    xdotool windowsize --sync "$win" "$win_w" "$win_h" 2>/dev/null || true
}

reference_frames '30{Enter}x' "$work/frames"
reference_frames '12{Ctrl+C}' "$work/break-frames"
start_display

# --- waiting, and waiting after a beep --------------------------------------------------
idle_pass ""
unset SDL_AUDIODRIVER
idle_pass " after a beep, SDL_AUDIODRIVER unset" beep
export SDL_AUDIODRIVER=dummy
idle_pass " after a beep, SDL_AUDIODRIVER=dummy" beep

# --- keys and size changes in the window ------------------------------------------------
start_program
eval "$(xdotool getwindowgeometry --shell "$window")"
win_w=$WIDTH win_h=$HEIGHT win_x=$X win_y=$Y
shot_until_frame "$work/shot.png" "$work/frames/000.png" || fail "no width prompt"
key_probe kite "$window" "$program_pid"
resize_probe kite "$program_pid" "$window"
kill "$program_pid"
wait_for_end || fail "the program did not end when asked to (SIGTERM)"
start_yardstick "Echo Window" ./echo-window "$win_w" "$win_h"
key_probe echo "$yard_window" "$yard_pid"
stop_yardstick
start_yardstick "Echo Window" ./echo-window "$win_w" "$win_h" texture
key_probe texture "$yard_window" "$yard_pid"
stop_yardstick
start_yardstick "Minimal Window" ./minimal-window "$win_w" "$win_h"
resize_probe minimal "$yard_pid" "$yard_window"
stop_yardstick

# --- start-up and memory ----------------------------------------------------------------
# A point of the empty text row 12, green on the title screen, and its place on the
# screen; both windows open centred at the same size.
probe_x=$((win_x + (2 * 320 + 1) * win_w / 1280)) probe_y=$((win_y + (2 * 160 + 1) * win_h / 700))
# The runs of the three programs take turns, so that a busy moment costs each alike.
: >"$work/kite.txt"
: >"$work/minimal.txt"
: >"$work/texture.txt"
probe() { ./frame-probe "$probe_x" "$probe_y" 00AA00 300 "$@"; }
for _ in $(seq "$runs"); do
    probe ./tessary-kite >>"$work/kite.txt" || fail "frame-probe failed$(x_server_note)"
    probe ./minimal-window "$win_w" "$win_h" >>"$work/minimal.txt" ||
        fail "frame-probe failed on minimal-window$(x_server_note)"
    probe ./minimal-window "$win_w" "$win_h" texture >>"$work/texture.txt" ||
        fail "frame-probe failed on minimal-window texture$(x_server_note)"
done
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$work/$2.txt" | median; }
kite_ms=$(field first_frame_ms kite) minimal_ms=$(field first_frame_ms minimal)
texture_ms=$(field first_frame_ms texture)
kite_kb=$(field vm_hwm_kb kite) minimal_kb=$(field vm_hwm_kb minimal)
texture_kb=$(field vm_hwm_kb texture)

# --- keys at full screen, on a display with a window manager ----------------------------
stop_display
start_display wm
[ -n "$wm_pid" ] || fail "full screen needs a window manager (package openbox)"
start_program
shot_until_frame "$work/shot.png" "$work/frames/000.png" || fail "no width prompt"
press alt+Return
wait_for_size "$window" 1280 1024 || fail "Alt+Enter did not give the program the full screen"
sleep 0.5
key_probe "kite full" "$window" "$program_pid"
kill "$program_pid"
wait_for_end || fail "the program did not end when asked to (SIGTERM)"
for mode in "" texture; do
    start_yardstick "Echo Window" ./echo-window "$win_w" "$win_h" fullscreen ${mode:+"$mode"}
    wait_for_size "$yard_window" 1280 1024 || fail "echo-window did not get the full screen"
    sleep 0.3
    key_probe "${mode:-echo} full" "$yard_window" "$yard_pid"
    stop_yardstick
done

# --- without a window -------------------------------------------------------------------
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

# --- the table --------------------------------------------------------------------------
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f x", a / b; else printf "beside 0" }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
# The median latency of keys[$1], with the 90th percentile and any unanswered presses.
latency() {
    local missed
    missed=$(key_field "$1" missed)
    printf '%s ms, 90 %% within %s ms' "$(key_field "$1" median_ms)" "$(key_field "$1" p90_ms)"
    [ "$missed" = 0 ] || printf ', %s of %s presses unanswered' "$missed" "$presses"
}
# The processor time per press of keys[$1], in ms.
frame_ms() {
    awk -v t="$(key_field "$1" ticks)" -v n="$presses" -v hz="$ticks_per_second" \
        'BEGIN { printf "%.2f", 1000 * t / hz / n }'
}
frame_cpu() { printf '%s ms (%s ticks)' "$(frame_ms "$1")" "$(key_field "$1" ticks)"; }
resize_cpu() {
    awk -v t="${resize_ticks[$1]}" -v n="$resizes" -v hz="$ticks_per_second" \
        'BEGIN { printf "%d ticks, %.2f ms each", t, 1000 * t / hz / n }'
}
# The rows of the four waits measured with the suffix $1; $2 in the reference column.
idle_rows() {
    local wait
    for wait in "width prompt" "any-key line" "final choice" "break report"; do
        printf '| processor time waiting at the %s%s | %s | 0 ticks | %s|\n' "$wait" "$1" \
            "${idle[$wait$1]}" "${2:+$2 }"
    done | sed 's/at the break report/in the break report/'
}
# The two key rows, $1 saying where, of the keys measured with the suffix $2.
key_rows() {
    local k=kite${2:+ $2} e=echo${2:+ $2} t=texture${2:+ $2}
    printf '| key to screen %s (median of %s presses) | %s (%s) | within 1.1 x the echo | echo: %s ms; with a texture: %s ms |\n' \
        "$1" "$presses" "$(latency "$k")" \
        "$(ratio "$(key_field "$k" median_ms)" "$(key_field "$e" median_ms)")" \
        "$(key_field "$e" median_ms)" "$(key_field "$t" median_ms)"
    printf '| processor time per key and its frame %s | %s (%s) | within 1.1 x the texture | with a texture: %s; echo: %s |\n' \
        "$1" "$(frame_cpu "$k")" "$(ratio "$(frame_ms "$k")" "$(frame_ms "$t")")" \
        "$(frame_cpu "$t")" "$(frame_cpu "$e")"
}
unset_beep=" after a beep, SDL_AUDIODRIVER unset" dummy_beep=" after a beep, SDL_AUDIODRIVER=dummy"
cat <<EOF

Measured $(date -u +%Y-%m-%d) in $SECONDS s on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg);
Xvfb 1280 x 1024, window $win_w x $win_h, medians of $runs starts; $presses key presses (a digit
and Backspace in turn) and $resizes size changes in each window.

| figure | value | goal | reference |
|---|---|---|---|
$(idle_rows "")
$(idle_rows "$unset_beep" "sound threads: ${sound[$unset_beep]}")
$(idle_rows "$dummy_beep" "sound threads: ${sound[$dummy_beep]}")
$(key_rows "in the window")
$(key_rows "at full screen" full)
| processor time over $resizes size changes | $(resize_cpu kite) ($(ratio "${resize_ticks[kite]}" "${resize_ticks[minimal]}")) | within 1.0 x | minimal SDL2 window: $(resize_cpu minimal) |
| start to the first title frame on the screen | $kite_ms ms ($(ratio "$kite_ms" "$minimal_ms")) | within 1.0 x | minimal SDL2 window: $minimal_ms ms; with a texture: $texture_ms ms |
| peak memory at the first frame (VmHWM) | $(mib "$kite_kb") ($(ratio "$kite_kb" "$minimal_kb")) | within 0.25 x | minimal SDL2 window: $(mib "$minimal_kb"); with a texture: $(mib "$texture_kb") |
| peak memory after a whole pass (VmHWM) | $(mib "$pass_hwm") | | |
| drawing a whole pass (three screens, no window) | $pass_us µs | under 1 ms | |
| full-screen flood fill | $fill_us µs ($(ratio "$fill_us" "$memset_us")) | | memset of the 224,000 pixels: $memset_us µs |
EOF
