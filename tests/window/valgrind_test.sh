#!/usr/bin/env bash
# Runs the program under valgrind's memcheck in a real window (its own Xvfb, openbox when
# installed), types a whole pass to E, and sorts every leak and memory error by whose
# code allocated the block or made the access: ours (src/) or a library's (SDL, X11,
# Mesa, D-Bus...), judged by the innermost frame that is neither an allocator nor
# inlined C++ library code. Fails when any is ours, or when the pass does not end with
# status 0. Takes about half a minute, several times that on a busy machine.
# Usage: valgrind_test.sh PATH-OF-tessary-kite (run from the build directory; the log
# goes to test-output/window-valgrind/valgrind.log there).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
test_name=valgrind
wait_seconds=60 # everything is some twenty times slower under memcheck
source "$root/tests/window/window_common.sh"
need_tools valgrind

log=$out_dir/valgrind.log
# The program as window_common.sh starts it, under valgrind: the same process id.
cat >"$work/under-valgrind.sh" <<EOF
#!/bin/sh
exec valgrind --leak-check=full --show-leak-kinds=all --num-callers=40 \\
    --child-silent-after-fork=yes --log-file="$log" "$program"
EOF
chmod +x "$work/under-valgrind.sh"
program=$work/under-valgrind.sh

reference_frames '30{Enter}xe' "$work/frames"
start_display wm
start_program
shot_until_frame "$out_dir/title.png" "$work/frames/000.png" || fail "no title screen"
press 3 0 Return
shot_until_frame "$out_dir/diagram.png" "$work/frames/001.png" || fail "no diagram after 3 0 Enter"
press space
shot_until_frame "$out_dir/bridle.png" "$work/frames/002.png" || fail "no bridle screen after a key"
press e
expect_end 0 "E under valgrind"

# Our sources by file name, as valgrind names them in its frames.
ours=$(cd "$root/src" && find . -name '*.cpp' -o -name '*.h' | xargs -n1 basename | paste -sd'|')
awk -v ours="($ours):[0-9]+\\\\)" -f "$root/tests/window/valgrind_owners.awk" \
    <(sed '/are still reachable in loss record/,/^==[0-9]*== $/d' "$log") \
    >"$work/owners.txt" && clean=yes || clean=no
sed -n '/LEAK SUMMARY/,/ERROR SUMMARY/p' "$log"
echo "definitely, indirectly and possibly lost blocks and memory errors, by owner:"
cat "$work/owners.txt"
echo "full log: $log"
[ "$clean" = yes ] || fail "memcheck found leaks or errors in our code"
pass "no leak and no memory error of our code"
finish
