#!/usr/bin/env bash
# Runs the program in a real window on a virtual X display of its own and checks what a
# person would see: the green picture at 4:3, black bars when the window has another
# shape, the picture sharp at every size (each pixel of it the same size within one
# screen pixel, in its exact palette colour), Alt+Enter kept from the program and, with
# a window manager, giving full screen, a pass typed on the keyboard to its end with
# exit status 0, the mouse pointer hidden in full screen while the mouse rests, and the
# end when the program is asked to quit while it waits.
# Usage: window_test.sh PATH-OF-tessary-kite (run from the build directory; the
# screenshots go to test-output/window-window/ there).
set -euo pipefail
test_name=window
source "$(dirname "$0")/window_common.sh"

# The share (0-1) of pixels of exactly 00AA00 in the rectangle W H X Y of a screenshot.
green_share() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fill black +opaque '#00AA00' \
        -fill white -opaque '#00AA00' -format '%[fx:mean]' info:
}

# Takes screenshots of the window into $1 until the picture box is $2 (or anything but
# black, when $2 is empty); gives up after about five seconds.
shot_until_box() {
    local box
    for _ in $(seq 25); do
        shot "$1"
        box=$(picture_box "$1")
        if [ -z "$2" ]; then [ "${box%% *}" != "0" ] && return 0; else [ "$box" = "$2" ] && return 0; fi
        sleep 0.2
    done
    return 1
}

window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$WIDTH $HEIGHT $X $Y"
}

# Resizes the window to W x H and checks that the picture is the largest centred 4:3
# area in it, with black bars on the other sides, and sharp.
check_letterbox() {
    local width=$1 height=$2 name=$3 expect_w expect_h
    xdotool windowsize "$window" "$width" "$height"
    if [ $((width * 3)) -gt $((height * 4)) ]; then
        expect_w=$((height * 4 / 3)) expect_h=$height
    else
        expect_w=$width expect_h=$((width * 3 / 4))
    fi
    local expected="$expect_w $expect_h $(((width - expect_w) / 2)) $(((height - expect_h) / 2))"
    shot_until_box "$out_dir/$name.png" "$expected" ||
        fail "window $width x $height: picture box $(picture_box "$out_dir/$name.png"), expected $expected"
    is_four_by_three "$expect_w" "$expect_h" || fail "letterbox $expect_w x $expect_h is not 4:3"
    pass "window $width x $height shows the picture at $expect_w x $expect_h, centred, black bars around"
    expect_crisp "$out_dir/$name.png" "$title_frame" "window $width x $height"
}

reference_frames '' "$work/frames"
title_frame=$work/frames/000.png
start_display

# --- the first picture -----------------------------------------------------------------
start_program
pass "window \"Tessary Kite\" is shown"
# Its class is the desktop id that names its desktop entry and icon.
wm_class=$(xprop -id "$window" WM_CLASS)
grep -q '"org.example.tessary_kite.TessaryKite", "org.example.tessary_kite.TessaryKite"$' \
    <<<"$wm_class" || fail "the window's class is not the desktop id: $wm_class"
pass "the window's class is its desktop id"

read -r win_w win_h _ _ < <(window_geometry)
is_four_by_three "$win_w" "$win_h" && [ "$win_w" -ge 640 ] && [ "$win_h" -ge 480 ] &&
    [ "$win_w" -le 1280 ] && [ "$win_h" -le 1024 ] ||
    fail "first window size $win_w x $win_h is not a 4:3 size of at least 640 x 480 on the screen"
pass "first window size $win_w x $win_h: 4:3, fits the 1280 x 1024 screen"

shot_until_box "$out_dir/window.png" "" || fail "the window shows nothing but black"
sleep 0.5 # the title screen may still be drawing
shot "$out_dir/window.png"
read -r pic_w pic_h pic_x pic_y < <(picture_box "$out_dir/window.png")
is_four_by_three "$pic_w" "$pic_h" || fail "picture area $pic_w x $pic_h is not 4:3"
[ "$pic_w $pic_h $pic_x $pic_y" = "$win_w $win_h 0 0" ] ||
    fail "picture area $pic_w x $pic_h at $pic_x,$pic_y does not fill the window"
pass "picture area $pic_w x $pic_h fills the window (4:3 within 2%)"

share=$(green_share "$out_dir/window.png" $((pic_w / 5)) $((pic_h / 5)) \
    $((pic_x + pic_w * 2 / 5)) $((pic_y + pic_h * 2 / 5)))
awk -v s="$share" 'BEGIN { exit !(s >= 0.5) }' ||
    fail "centre of the picture is only $share green 00AA00"
pass "centre of the picture is mostly green 00AA00 (share $share of its pixels)"
expect_crisp "$out_dir/window.png" "$title_frame" "first window size"

# --- waiting uses no processor time ----------------------------------------------------
before=$(cpu_ticks "$program_pid")
sleep 2
used=$(($(cpu_ticks "$program_pid") - before))
[ "$used" -le 20 ] || fail "the program used $used clock ticks of processor time in 2 s of waiting"
pass "waiting for a key for 2 s used $used clock ticks of processor time"

# --- letterboxing ----------------------------------------------------------------------
check_letterbox 1000 500 window-wide
check_letterbox 600 700 window-tall
check_letterbox 797 613 window-odd # neither side a multiple of the picture's
check_letterbox 1187 929 window-large # the largest that stays on the screen
xdotool windowsize "$window" "$win_w" "$win_h"
shot_until_box "$work/restored.png" "$pic_w $pic_h $pic_x $pic_y" ||
    fail "the picture did not come back at $pic_w x $pic_h"
[ "$(pixels_differing "$out_dir/window.png" "$work/restored.png")" = "0" ] ||
    fail "the picture differs after the window got its first size back"
pass "back at the first size the picture is the same, pixel for pixel"

# --- Alt+Enter is the window's, never the program's ------------------------------------
# Full screen itself needs a window manager, which this display has not: the check is
# that the program's picture stays as it was. A resize afterwards gives the window its
# true size back, which without a window manager only a size change reports.
xdotool key --window "$window" alt+Return
sleep 0.5
xdotool key --window "$window" alt+Return
sleep 0.5
xdotool windowsize "$window" 800 600
sleep 0.3
xdotool windowsize "$window" "$win_w" "$win_h"
shot_until_box "$work/after-alt-enter.png" "$pic_w $pic_h $pic_x $pic_y" ||
    fail "no picture at the first size after Alt+Enter twice"
[ "$(pixels_differing "$out_dir/window.png" "$work/after-alt-enter.png")" = "0" ] ||
    fail "Alt+Enter changed what the program shows"
pass "Alt+Enter twice leaves the program's picture as it was"

# --- a pass by keyboard, to its end ----------------------------------------------------
xdotool key --window "$window" 3 0 Return
sleep 1
xdotool key --window "$window" space
sleep 1
shot "$out_dir/window-last-screen.png"
[ "$(pixels_differing "$out_dir/window.png" "$out_dir/window-last-screen.png")" != "0" ] ||
    fail "the picture did not change after 3 0 Enter and a key"
pass "3 0 Enter and a key lead on to another screen"
# The window may close between the press and the release of E: then xdotool fails.
xdotool key --window "$window" e 2>/dev/null || true
expect_end 0 "E"

# --- asked to quit while it waits ------------------------------------------------------
start_program
sleep 0.5
kill -TERM "$program_pid"
expect_end 0 "a quit request (SIGTERM) at the width prompt"

# --- with a window manager: full screen and the close button ----------------------------
if command -v openbox >/dev/null; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 1
    start_program
    xdotool key alt+Return
    shot_until_box "$out_dir/window-full-screen.png" "1280 960 0 32" ||
        fail "Alt+Enter: picture box $(picture_box "$out_dir/window-full-screen.png"), expected 1280 x 960 at 0,32"
    pass "Alt+Enter gives full screen: the picture at 1280 x 960 with black bars above and below"
    expect_crisp "$out_dir/window-full-screen.png" "$title_frame" "full screen"
    probe=$(dirname "$program")/pointer-probe
    if [ -x "$probe" ]; then
        xdotool mousemove 640 512
        pointer_after() { sleep "$1"; "$probe"; }
        [ "$(pointer_after 0.3)" = shown ] || fail "full screen: the pointer hides while the mouse moves"
        [ "$(pointer_after 2.5)" = hidden ] || fail "full screen: the pointer shows while the mouse rests"
        xdotool mousemove 700 560
        [ "$(pointer_after 0.3)" = shown ] || fail "full screen: the pointer stays hidden when moved"
        pass "full screen: the pointer hides while the mouse rests and shows again when it moves"
    fi
    xdotool key alt+Return
    box=
    for _ in $(seq 25); do
        sleep 0.2
        read -r w h _ _ < <(window_geometry)
        [ "$w $h" = "$win_w $win_h" ] || continue
        shot "$out_dir/window-windowed.png"
        box=$(picture_box "$out_dir/window-windowed.png")
        [ "$box" = "$win_w $win_h 0 0" ] && break
    done
    [ "$box" = "$win_w $win_h 0 0" ] ||
        fail "Alt+Enter again: window $w x $h showing $box, expected the $win_w x $win_h window filled"
    pass "Alt+Enter again gives the $win_w x $win_h window back, filled by the picture"
    expect_crisp "$out_dir/window-windowed.png" "$title_frame" "windowed again"
    xdotool key alt+F4 # the window manager's close, as the close button does
    expect_end 0 "closing the window with Alt+F4"
else
    echo "skipped: full screen and the close button need a window manager (package openbox)"
fi
finish
