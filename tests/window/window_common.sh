# Shared by the window tests (sourced, never run by itself): a virtual X display of the
# test's own with a window manager on it when one is installed, the program started and
# watched to its end, keys typed as a person types them, screenshots of the program's
# window, and the picture read back at 640 x 350 points.
#
# A test sets `test_name` and sources this file with the program's path as $1; it runs
# from the build directory, and its screenshots go to test-output/window-<test_name>/.
# `wait_seconds` (default 10) is how long to wait for a screen or for the end; the
# window itself may take twice that to appear.

program=${1:?usage: ${test_name}_test.sh PATH-OF-tessary-kite}
frames_tool=$(dirname "$program")/tessary-kite-frames
out_dir=$PWD/test-output/window-$test_name
mkdir -p "$out_dir"
work=$(mktemp -d)
xvfb_pid=
wm_pid=
program_pid=
window=
passed=0
wait_seconds=${wait_seconds:-10}

# Stops the virtual display and waits until it is gone, so that its display number and
# socket are free again for the next test.
stop_display() {
    [ -n "$xvfb_pid" ] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ ! -s "$work/program.log" ] || sed 's/^/  program: /' "$work/program.log"
    # The X server's own messages, less those of the display numbers it found in use.
    [ ! -s "$work/xvfb.log" ] ||
        grep -v 'SocketCreateListener\|server already running' "$work/xvfb.log" | sed 's/^/  Xvfb: /' || true
    exit 1
}

pass() {
    echo "ok: $*"
    passed=$((passed + 1))
}

finish() {
    echo "screenshots: $out_dir/"
    echo "$test_name test: all $passed checks passed"
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
    done
}
need_tools Xvfb xdotool xprop import convert compare

# A 1280 x 1024 display on a free number (Xvfb picks it and writes it to descriptor 3),
# the root black. With "wm", openbox runs on it too when it is installed; `wm_pid` tells.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(tr -d '\n' <"$work/display")
    unset WAYLAND_DISPLAY
    export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    if [ "${1:-}" = wm ] && command -v openbox >/dev/null; then
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        wm_pid=$!
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
    fi
    echo "virtual display $DISPLAY, 1280 x 1024${wm_pid:+, window manager openbox}"
}

# Prints the first visible window titled exactly $1, searching again until one shows or
# $2 seconds have passed (then prints nothing). A search that meets a window while it
# is being destroyed (the frame of the window before, say) ends in an X error; that
# only means search again, so no single search is trusted to wait by itself.
find_window() {
    local end=$((SECONDS + $2)) found
    while :; do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || found=
        [ -z "$found" ] || { echo "$found"; return; }
        [ "$SECONDS" -lt "$end" ] || return 0
        sleep 0.1
    done
}

# Starts the program and sets `window` to its window once that is visible.
start_program() {
    "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(find_window 'Tessary Kite' $((2 * wait_seconds)))
    [ -n "$window" ] ||
        fail "no visible window titled \"Tessary Kite\" within $((2 * wait_seconds)) seconds"
    focus_window "$window"
}

# Gives the window $1 the keyboard: through the window manager when there is one.
focus_window() {
    if [ -n "$wm_pid" ]; then
        xdotool windowactivate --sync "$1" 2>/dev/null || true
    else
        xdotool windowfocus --sync "$1" 2>/dev/null || true
    fi
}

# The processor time that process $1 has used, in clock ticks (utime + stime).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Types on the keyboard into the focused window: xdotool key names (3 0 Return ctrl+c).
# The window may close between the press and the release of the last key: then xdotool
# fails, which is not the program's fault.
press() {
    xdotool key --delay 30 "$@" 2>/dev/null || true
}

# Waits for the program to end and sets `status` to its exit status; false when it does
# not end within `wait_seconds`.
wait_for_end() {
    for _ in $(seq $((10 * wait_seconds))); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            status=0
            wait "$program_pid" || status=$?
            program_pid=
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Checks that the program ends with the exit status $1 after $2.
expect_end() {
    local expected=$1 what=$2
    wait_for_end || fail "the program did not end within $wait_seconds seconds of $what"
    [ "$status" = "$expected" ] || fail "exit status $status after $what, expected $expected"
    pass "$what ends the program with exit status $expected"
}

# The program's window alone, without any window manager frame, into file $1.
shot() { import -window "$window" "$1"; }

# The box around everything that is not black, as "WIDTH HEIGHT X Y".
picture_box() {
    local box
    box=$(convert "$1" -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
    echo "$box" | awk -F'[x+]' '{ print $1, $2, $3 - 1, $4 - 1 }'
}

is_four_by_three() { awk -v w="$1" -v h="$2" 'BEGIN { r = w / h / (4 / 3); exit !(r > 0.98 && r < 1.02) }'; }

pixels_differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# The palette colours that the screens show, by the names the point tables use.
colour_rgb() {
    case $1 in
    green) echo 00AA00 ;;
    grey) echo 555555 ;;
    red) echo AA0000 ;;
    cyan) echo 55FFFF ;;
    lightred) echo FF5555 ;;
    magenta) echo FF55FF ;;
    yellow) echo FFFF55 ;;
    *) fail "no colour named $1" ;;
    esac
}

# Reads the screenshot $1 at the centres of the 640 x 350 picture points given as
# "NAME X Y COLOUR" lines in $2, the picture filling the box $3 ("W H X Y" within the
# screenshot). Prints one "NAME X Y COLOUR FOUND" line per point.
read_points() {
    local file=$1 points=$2 box_w box_h box_x box_y format=
    read -r box_w box_h box_x box_y <<<"$3"
    local name x y colour
    while read -r name x y colour; do
        [ -n "$name" ] || continue
        format+="$name $x $y $colour %[hex:p{$((box_x + (2 * x + 1) * box_w / 1280)),$((box_y + (2 * y + 1) * box_h / 700))}]\n"
    done <<<"$points"
    convert "$file" -format "$format" info:
}

# The points of $2 (see read_points) whose colour in the screenshot $1 is wrong.
wrong_points() {
    local name x y colour found
    read_points "$1" "$2" "$(picture_box "$1")" | while read -r name x y colour found; do
        [ "${found:0:6}" = "$(colour_rgb "$colour")" ] ||
            echo "  $name at ($x, $y): $found, expected $colour $(colour_rgb "$colour")"
    done
}

# Takes screenshots into $1 until every point of $2 shows its colour; fails with the
# points that do not after `wait_seconds`, naming the screen $3.
expect_screen() {
    local file=$1 points=$2 screen=$3 wrong end=$((SECONDS + wait_seconds))
    while :; do
        shot "$file"
        wrong=$(wrong_points "$file" "$points")
        [ -n "$wrong" ] && [ "$SECONDS" -lt "$end" ] || break
        sleep 0.25
    done
    [ -z "$wrong" ] || fail "the $screen shows other colours than it must:"$'\n'"$wrong"
    pass "the $screen shows its $(grep -c . <<<"$points") check points in their colours"
}

# Writes the frames that the program draws for the keys $1 (frames tool notation) into
# the directory $2: 000.png, 001.png, ... one per wait.
reference_frames() {
    [ -x "$frames_tool" ] || fail "the frames tool $frames_tool is missing"
    mkdir -p "$2"
    "$frames_tool" "$2" "$1" >"$work/frames.log" 2>&1 || true
    [ -s "$2/000.png" ] || fail "the frames tool drew nothing: $(cat "$work/frames.log")"
}

# Compares the picture in the box of the screenshot $1 with the 640 x 350 frame $2
# enlarged to that box by repeating pixels. Pixels next to a pixel edge are left out,
# as the final smooth step blends those; every other pixel must be its frame pixel's
# exact palette colour, which also holds every row and column of the picture to the
# size of the others within one pixel. Prints "WRONG CHECKED" (pixel counts).
crisp_compare() {
    local w h x y
    read -r w h x y < <(picture_box "$1")
    if [ "$w" -lt 2 ] || [ "$h" -lt 2 ]; then
        echo "0 0" # nothing but black yet
        return
    fi
    convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -type TrueColor "$work/crisp-shot.png"
    convert "$2" -sample "${w}x${h}!" -type TrueColor "$work/crisp-frame.png"
    # Edge pixels: where the largest and the smallest value around a pixel differ.
    convert "$work/crisp-frame.png" \( -clone 0 -morphology Dilate Square:1 \) \
        \( -clone 0 -morphology Erode Square:1 \) -delete 0 -compose difference -composite \
        -threshold 0 -separate -evaluate-sequence max "$work/crisp-edges.png"
    convert "$work/crisp-shot.png" "$work/crisp-frame.png" -compose difference -composite \
        -threshold 0 -separate -evaluate-sequence max \( "$work/crisp-edges.png" -negate \) \
        -compose multiply -composite "$work/crisp-wrong.png"
    local wrong checked
    wrong=$(convert "$work/crisp-wrong.png" -precision 16 -format '%[fx:round(mean * w * h)]' info:)
    checked=$(convert "$work/crisp-edges.png" -precision 16 -format '%[fx:round((1 - mean) * w * h)]' info:)
    echo "$wrong $checked"
}

# Checks that the screenshot $1 shows the frame $2 sharply (see crisp_compare); $3 says
# where, in the messages.
expect_crisp() {
    local wrong checked
    read -r wrong checked < <(crisp_compare "$1" "$2")
    [ "$checked" -gt 0 ] || fail "$3: no pixel away from the picture's pixel edges to compare"
    if [ "$wrong" != 0 ]; then
        cp "$work/crisp-wrong.png" "$out_dir/$(basename "$1" .png)-wrong.png"
        fail "$3: $wrong of $checked pixels inside the picture's pixels differ from the frame" \
            "(white in $out_dir/$(basename "$1" .png)-wrong.png)"
    fi
    pass "$3: all $checked pixels inside the picture's pixels are the frame's exact colours"
}

# Takes screenshots into $1 until they show the frame $2 sharply (see crisp_compare);
# false when they do not within `wait_seconds`.
shot_until_frame() {
    local wrong=1 checked=0 end=$((SECONDS + wait_seconds))
    while :; do
        shot "$1"
        read -r wrong checked < <(crisp_compare "$1" "$2")
        [ "$wrong" = 0 ] && [ "$checked" -gt 0 ] && return 0
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.25
    done
}
