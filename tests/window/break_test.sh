#!/usr/bin/env bash
# Ctrl+C at the width prompt in the real window: the picture changes at the prompt row
# to the break report ("*Break*" behind the digits typed, "Hit any key to return to
# system" under it), exactly as the program draws it, and a key then ends the program
# with status 130.
# Usage: break_test.sh PATH-OF-tessary-kite (run from the build directory).
set -euo pipefail
test_name=break
source "$(dirname "$0")/window_common.sh"

# The text rows FIRST to LAST (1-25) of the picture in the screenshot $1, into file $4.
crop_text_rows() {
    local w h x y
    read -r w h x y < <(picture_box "$1")
    local top=$((y + 14 * ($2 - 1) * h / 350)) bottom=$((y + 14 * $3 * h / 350))
    convert "$1" -crop "${w}x$((bottom - top))+${x}+${top}" +repage "$4"
}

reference_frames '12{Ctrl+C}' "$work/frames"
start_display wm
start_program
shot_until_frame "$out_dir/title.png" "$work/frames/000.png" ||
    fail "the title screen with the width prompt did not come"
pass "the title screen waits at the width prompt"

press 1 2
crop_text_rows "$out_dir/title.png" 23 24 "$work/prompt-before.png"
for _ in $(seq 40); do
    shot "$out_dir/typed.png"
    crop_text_rows "$out_dir/typed.png" 23 24 "$work/prompt-typed.png"
    [ "$(pixels_differing "$work/prompt-before.png" "$work/prompt-typed.png")" != 0 ] && break
    sleep 0.25
done
[ "$(pixels_differing "$work/prompt-before.png" "$work/prompt-typed.png")" != 0 ] ||
    fail "typing 1 2 did not change the prompt row"
pass "1 2 typed at the prompt shows on its row"

press ctrl+c
shot_until_frame "$out_dir/report.png" "$work/frames/001.png" ||
    fail "Ctrl+C: the window does not show the break report as drawn (see $out_dir/report.png)"
crop_text_rows "$out_dir/report.png" 23 24 "$work/prompt-report.png"
[ "$(pixels_differing "$work/prompt-typed.png" "$work/prompt-report.png")" != 0 ] ||
    fail "Ctrl+C left the prompt rows as they were"
pass "Ctrl+C changes the prompt rows to \"*Break*\" and \"Hit any key to return to system\""

# The report is shown once its pause is over and its key wait has begun.
press x
expect_end 130 "a key after the break report"
finish
