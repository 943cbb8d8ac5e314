#!/usr/bin/env bash
# The programs carry the console font's glyphs, built in: with the console fonts' folder
# empty (an empty file system mounted over it in a user and mount namespace of the
# test's own, seen by no other process), the frames tool draws the very frames it draws
# with the folder in place, and the window gets as far as its display.
# Exit 77 (skipped) where no such namespace may be made. Usage:
#   no_font_files_test.sh FRAMES-TOOL WINDOW
set -u
frames="$1"
window="$2"
fonts=/usr/share/consolefonts
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Runs the command with the fonts' folder empty.
without_fonts() {
  unshare --user --map-root-user --mount \
    sh -c 'mount -t tmpfs none "$0" && exec "$@"' "$fonts" "$@"
}
if ! without_fonts true 2>/dev/null; then
  echo "skip: no user and mount namespace may be made here, to empty $fonts"
  exit 77
fi
[ -z "$(without_fonts ls -A "$fonts")" ] || fail "$fonts is not empty in the namespace"

keys='30{Enter}xqe'
with_lines="$("$frames" "$out/with" "$keys" 2>&1)"
lines="$(without_fonts "$frames" "$out/without" "$keys" 2>&1)"
status=$?
[ $status -eq 0 ] && [ "$lines" = "$with_lines" ] ||
  fail "without $fonts the frames tool gave status $status and printed: $lines"
for frame in "$out"/with/*.png; do
  cmp -s "$frame" "$out/without/$(basename "$frame")" ||
    fail "without $fonts, $(basename "$frame") differs"
done
echo "ok: without $fonts the frames tool draws the same $(ls "$out/with" | wc -l) frames"

err="$(without_fonts env -u DISPLAY -u WAYLAND_DISPLAY "$window" 2>&1)"
status=$?
[ $status -eq 1 ] && [ "$(grep -c . <<<"$err")" -eq 1 ] && ! grep -qi font <<<"$err" ||
  fail "without $fonts and a display the window gave status $status and printed: $err"
echo "ok: without $fonts the window starts as far as its display ($err)"
