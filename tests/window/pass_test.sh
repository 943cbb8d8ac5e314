#!/usr/bin/env bash
# A whole pass in the real window, typed as a person types it: the title screen, 30 and
# Enter for the diagram, a key for the bridle screen, R for the title screen again, a
# second pass, and E to end with status 0. Each screen is read back at points whose
# colours it must show, and compared pixel for pixel with the frame the program draws.
# Usage: pass_test.sh PATH-OF-tessary-kite (run from the build directory).
set -euo pipefail
test_name=pass
source "$(dirname "$0")/window_common.sh"

# Points of the 640 x 350 picture: name, x, y, colour. Each lies inside an area of its
# colour (a horizontal run, for the one-pixel grey lines), clear of the blended edges.
title_points="
background-top-right  600  20 green
background-left        40 300 green
empty-row-12          320 160 green
banner-first-stem      20 115 yellow
banner-k-stem         410 121 yellow
small-kite-sail-left  471 209 lightred
small-kite-sail-right 512 209 lightred
small-kite-port       500 218 green
tail-upper            506 258 yellow
tail-lower            495 300 yellow
notice-box-top        199 175 grey
notice-box-bottom     186 287 grey
prompt-bar            200 323 red"

diagram_points="
background-top-left    40  40 green
background-low-right  600 300 green
spar-left-of-b        175 101 grey
spar-right-of-b       405 101 grey
port-outline-top      282 144 grey
inside-the-port       275 164 green
inside-the-kite       220 110 green"

bridle_points="
background-low-right  600 300 green
sail-panel-a-d        286  65 magenta
sail-panel-a-e        346  84 magenta
sail-panel-d-c        193 114 magenta
sail-panel-e-c        375 119 magenta
sail-panel-near-c     285 203 magenta
port-left-half        275 164 green
lower-leg             300 162 yellow
lower-leg-low         296 172 yellow
top-balloon           412  44 cyan
lower-balloon         210 218 cyan
right-balloon-left    412 133 lightred
right-balloon-right   442 134 lightred
heading-bar           200  46 red
spar                  207 101 grey"

reference_frames '30{Enter}xR30{Enter}xe' "$work/frames"
start_display wm
start_program
pass "window \"Tessary Kite\" is shown"

expect_screen "$out_dir/title.png" "$title_points" "title screen"
expect_crisp "$out_dir/title.png" "$work/frames/000.png" "title screen"

press 3 0 Return
expect_screen "$out_dir/diagram.png" "$diagram_points" "diagram screen after 3 0 Enter"
expect_crisp "$out_dir/diagram.png" "$work/frames/001.png" "diagram screen"

press space
expect_screen "$out_dir/bridle.png" "$bridle_points" "bridle screen after a key"
expect_crisp "$out_dir/bridle.png" "$work/frames/002.png" "bridle screen"

press R
expect_screen "$out_dir/title-again.png" "$title_points" "title screen after R"
differing=$(pixels_differing "$out_dir/title.png" "$out_dir/title-again.png")
[ "$differing" = 0 ] || fail "after R the title screen differs from the first in $differing pixels"
pass "R brings the title screen back, the same as the first pixel for pixel"

press 3 0 Return
expect_screen "$out_dir/diagram-again.png" "$diagram_points" "second diagram screen"
press space
expect_screen "$out_dir/bridle-again.png" "$bridle_points" "second bridle screen"
press e
expect_end 0 "E at the final choice"
finish
