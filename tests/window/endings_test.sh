#!/usr/bin/env bash
# Every way the window program ends, at every wait, with its exit status: closing the
# window (the window manager's close, as the close button sends it), the desktop's quit
# (SIGTERM) and Ctrl+C in the terminal (SIGINT), at the width prompt, the any-key line,
# the final choice, and in an overflow and a break report. A failure has happened once
# its report is up, so there every ending gives the failure's status. Then the quiet
# path: a whole pass with a refused key's beep prints nothing at all, with the dummy
# sound driver and with none named; and typing faster than any person, Ctrl+Left and c
# in turns, never gives a Ctrl+C.
# Usage: endings_test.sh PATH-OF-tessary-kite (run from the build directory).
set -euo pipefail
test_name=endings
source "$(dirname "$0")/window_common.sh"

if ! command -v openbox >/dev/null || ! command -v wmctrl >/dev/null; then
    echo "skipped: the close button needs a window manager (packages openbox, wmctrl)"
    exit 0
fi

reference_frames '30{Enter}x' "$work/frames"
reference_frames '2E38{Enter}' "$work/overflow-frames"
reference_frames '12{Ctrl+C}' "$work/break-frames"
start_display wm

# The waits: name, xdotool keys that reach it, the frame it shows.
waits="width-prompt|-|$work/frames/000.png|0
any-key-line|3 0 Return|$work/frames/001.png|0
final-choice|3 0 Return space|$work/frames/002.png|0
overflow-report|2 E 3 8 Return|$work/overflow-frames/001.png|6
break-report|1 2 ctrl+c|$work/break-frames/001.png|130"

# Ends the program waiting at a wait in the way $1 names.
end_by() {
    case $1 in
    close) wmctrl -i -c "$window" ;;
    SIGTERM) kill -TERM "$program_pid" ;;
    SIGINT) kill -INT "$program_pid" ;;
    esac
}

while IFS='|' read -r wait_name keys frame report_status; do
    for how in close SIGTERM SIGINT; do
        expected=$report_status
        [ "$expected" != 0 ] || { [ "$how" = SIGINT ] && expected=130; }
        start_program
        [ "$keys" = - ] || press $keys
        shot_until_frame "$out_dir/$wait_name-$how.png" "$frame" ||
            fail "the window did not show the $wait_name as drawn within $wait_seconds seconds"
        end_by "$how"
        expect_end "$expected" "$how at the $wait_name"
    done
done <<<"$waits"

# The window destroyed by another client of the display, at the prompt and in a report:
# status 1 and one line that says so, as when the display is lost.
for at in "width-prompt|-|$work/frames/000.png" "overflow-report|2 E 3 8 Return|$work/overflow-frames/001.png"; do
    IFS='|' read -r wait_name keys frame <<<"$at"
    start_program
    [ "$keys" = - ] || press $keys
    shot_until_frame "$work/destroyed-$wait_name.png" "$frame" || fail "no $wait_name to destroy"
    /usr/bin/python3 "$(dirname "$0")/destroy_window.py" "$window"
    expect_end 1 "the window destroyed from outside at the $wait_name"
    [ "$(wc -l <"$work/program.log")" -eq 1 ] && grep -q "^tessary-kite: the display ended the window" "$work/program.log" ||
        fail "the window destroyed from outside printed: $(head -c 500 "$work/program.log")"
    pass "the window destroyed from outside at the $wait_name: one line"
done

# A whole pass with a beep (Ctrl+G is refused at the prompt): nothing on either stream.
quiet_pass() {
    start_program
    press ctrl+g 3 0 Return
    shot_until_frame "$out_dir/quiet-anykey.png" "$work/frames/001.png" ||
        fail "$1: the any-key line did not come"
    press space e
    expect_end 0 "$1: a pass with a beep"
    [ ! -s "$work/program.log" ] || fail "$1: the program printed: $(head -c 500 "$work/program.log")"
    pass "$1: nothing printed during a whole pass with a beep"
}
quiet_pass "dummy sound driver"
unset SDL_AUDIODRIVER
quiet_pass "no sound driver named"
export SDL_AUDIODRIVER=dummy

# Typing as fast as the X server takes it: Ctrl+Left, then c, many times over. Each c
# arrives after its Ctrl was let go, so the line only fills with c's; no *Break*.
start_program
shot_until_frame "$work/fast-prompt.png" "$work/frames/000.png" || fail "no width prompt"
xdotool key --delay 0 $(for _ in $(seq 40); do printf 'ctrl+Left c '; done) 2>/dev/null
press Escape 3 0 Return
shot_until_frame "$out_dir/fast-typing.png" "$work/frames/001.png" ||
    fail "after fast typing the program did not go on to the diagram (a Ctrl+C was read?)"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during fast typing"
pass "40 times Ctrl+Left and c typed with no delay give no Ctrl+C"
kill -TERM "$program_pid"
expect_end 0 "SIGTERM after fast typing"
finish
