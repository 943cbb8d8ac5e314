#!/usr/bin/env bash
# Without a display that can show the window the program ends at once with status 1 and
# one line on standard error that names the cause; nothing else is printed (no line of a
# display library's own), whichever display or driver is named: none, one that does not
# answer, one that refuses the connection, an SDL_VIDEODRIVER that SDL lacks, or one
# that shows no window (dummy, offscreen: the program would wait unseen until killed).
# Usage: no_display_test.sh PATH-OF-tessary-kite.
set -euo pipefail
program=${1:?usage: no_display_test.sh PATH-OF-tessary-kite}
out=$(mktemp -d)
passed=0

# An X display of the test's own that lets in only the clients holding its key: the
# key in $out/key.auth, none in $out/none.auth.
xauth -f "$out/server.auth" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
Xvfb -displayfd 3 -auth "$out/server.auth" -screen 0 640x480x24 -nolisten tcp 3>"$out/display" \
  2>"$out/xvfb.log" &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; rm -rf "$out"' EXIT
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { echo "FAIL: Xvfb did not start: $(cat "$out/xvfb.log")"; exit 1; }
x=:$(tr -d '\n' <"$out/display")
xauth -f "$out/key.auth" add "$x" . "$(xauth -f "$out/server.auth" list | awk '{ print $3; exit }')" \
  2>/dev/null
: >"$out/none.auth"

# Each case: the environment (env arguments) and a part of the one line it must print.
while IFS='|' read -r environment expected; do
  status=0
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR -u XAUTHORITY \
    SDL_AUDIODRIVER=dummy $environment \
    timeout 20 "$program" >"$out/stdout" 2>"$out/stderr" || status=$?
  [ "$status" = 1 ] || { echo "FAIL: [$environment] exit status $status, expected 1"; exit 1; }
  [ ! -s "$out/stdout" ] || { echo "FAIL: [$environment] printed on stdout"; exit 1; }
  lines=$(wc -l <"$out/stderr")
  [ "$lines" = 1 ] || { echo "FAIL: [$environment] $lines lines on stderr:"; cat "$out/stderr"; exit 1; }
  grep -qF -- "$expected" "$out/stderr" ||
    { echo "FAIL: [$environment] stderr lacks \"$expected\": $(cat "$out/stderr")"; exit 1; }
  echo "ok: [${environment:-no display variable}] one line: $(cat "$out/stderr")"
  passed=$((passed + 1))
done <<EOF_CASES
|neither DISPLAY nor WAYLAND_DISPLAY is set
DISPLAY=:93|none answers at DISPLAY=":93"
WAYLAND_DISPLAY=wayland-9|XDG_RUNTIME_DIR, the folder that holds it, is not set
WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=/nonexistent|none answers at WAYLAND_DISPLAY="wayland-9"
DISPLAY=$x XAUTHORITY=$out/none.auth|cannot open a window at DISPLAY="$x": the display library says "Authorization required
DISPLAY=$x XAUTHORITY=$out/key.auth SDL_VIDEODRIVER=wayland|SDL_VIDEODRIVER="wayland" asks for Wayland, but the default wayland-0 names no socket
DISPLAY=$x XAUTHORITY=$out/key.auth SDL_VIDEODRIVER=wayland XDG_RUNTIME_DIR=$out|none answers at the default Wayland display wayland-0
DISPLAY=$x XAUTHORITY=$out/key.auth SDL_VIDEODRIVER=nosuch|SDL_VIDEODRIVER="nosuch" names no video driver of this SDL; it has x11
DISPLAY=$x XAUTHORITY=$out/key.auth SDL_VIDEODRIVER=dummy|SDL_VIDEODRIVER="dummy" shows no window that anyone could see
DISPLAY=$x XAUTHORITY=$out/key.auth SDL_VIDEODRIVER=offscreen|SDL_VIDEODRIVER="offscreen" shows no window that anyone could see
DISPLAY=$x XAUTHORITY=$out/key.auth SDL_VIDEODRIVER=nosuch,Dummy|SDL_VIDEODRIVER="nosuch,Dummy" names dummy, which shows no window
DISPLAY=$x XAUTHORITY=$out/key.auth SDL_VIDEODRIVER=x11 DISPLAY=:93|SDL_VIDEODRIVER="x11" asks for a display, but none answers at DISPLAY=":93"
EOF_CASES
echo "no display test: all $passed checks passed"
