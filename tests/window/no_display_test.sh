#!/usr/bin/env bash
# Without a display the program ends at once with status 1 and one line on standard
# error that names what is missing; nothing else is printed, whichever display is named.
# Usage: no_display_test.sh PATH-OF-tessary-kite.
set -euo pipefail
program=${1:?usage: no_display_test.sh PATH-OF-tessary-kite}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
passed=0

# Each case: the environment (env arguments) and a part of the one line it must print.
while IFS='|' read -r environment expected; do
  status=0
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR $environment \
    timeout 20 "$program" >"$out/stdout" 2>"$out/stderr" || status=$?
  [ "$status" = 1 ] || { echo "FAIL: [$environment] exit status $status, expected 1"; exit 1; }
  [ ! -s "$out/stdout" ] || { echo "FAIL: [$environment] printed on stdout"; exit 1; }
  lines=$(wc -l <"$out/stderr")
  [ "$lines" = 1 ] || { echo "FAIL: [$environment] $lines lines on stderr:"; cat "$out/stderr"; exit 1; }
  grep -qF -- "$expected" "$out/stderr" ||
    { echo "FAIL: [$environment] stderr lacks \"$expected\": $(cat "$out/stderr")"; exit 1; }
  echo "ok: [${environment:-no display variable}] one line: $(cat "$out/stderr")"
  passed=$((passed + 1))
done <<'EOF_CASES'
|neither DISPLAY nor WAYLAND_DISPLAY is set
DISPLAY=:93|none answers at DISPLAY=:93
WAYLAND_DISPLAY=wayland-9|XDG_RUNTIME_DIR, the folder that holds it, is not set
WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=/nonexistent|none answers at DISPLAY= WAYLAND_DISPLAY=wayland-9
EOF_CASES
echo "no display test: all $passed checks passed"
