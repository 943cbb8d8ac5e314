#!/usr/bin/env bash
# The window's close button ends the program with status 0 wherever it waits: at the
# width prompt, at the any-key line, at the final choice and in the failure report's
# key wait. The close is asked of the window manager (wmctrl -c), which sends the window
# the same close request as its close button does.
# Usage: close_test.sh PATH-OF-tessary-kite (run from the build directory).
set -euo pipefail
test_name=close
source "$(dirname "$0")/window_common.sh"

if ! command -v openbox >/dev/null || ! command -v wmctrl >/dev/null; then
    echo "skipped: the close button needs a window manager (packages openbox, wmctrl)"
    exit 0
fi

reference_frames '30{Enter}x' "$work/frames"
reference_frames '12{Ctrl+C}' "$work/break-frames"
start_display wm

# Starts the program, types the keys $2 (xdotool key names; none for the width prompt),
# waits until the window shows the frame $3, closes the window and expects status 0.
close_at() {
    local wait_name=$1 keys=$2 frame=$3 shot_file="$out_dir/${1// /-}.png"
    start_program
    [ -z "$keys" ] || press $keys
    shot_until_frame "$shot_file" "$frame" ||
        fail "the window did not show the $wait_name as drawn within $wait_seconds seconds"
    wmctrl -i -c "$window"
    expect_end 0 "closing the window at the $wait_name"
}

close_at "width prompt" "" "$work/frames/000.png"
close_at "any-key line" "3 0 Return" "$work/frames/001.png"
close_at "final choice" "3 0 Return space" "$work/frames/002.png"
close_at "break report" "1 2 ctrl+c" "$work/break-frames/001.png"
finish
