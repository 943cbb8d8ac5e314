#!/usr/bin/env bash
# The manual pages render without a warning from groff or man, and each names its
# command and has the sections a reader looks for. Usage: man_test.sh MAN_DIR
set -euo pipefail
dir="$1"
fail() { echo "FAIL: $*"; exit 1; }

for page in tessary-kite tessary-kite-frames tessary-kite-plan; do
  file="$dir/$page.1.gz"
  [ -f "$file" ] || fail "no $file"
  warnings=$(zcat "$file" | groff -ww -man -z 2>&1) || fail "$page: groff failed"
  [ -z "$warnings" ] || fail "$page: groff warns: $warnings"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: man warns: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
    grep -qx "$section" <<<"$text" || fail "$page has no $section section"
  done
  grep -q -- "--version" <<<"$text" || fail "$page does not give --version"
  # Markup that scdoc took as text ("WIDTH_x_HEIGHT" for WIDTHxHEIGHT): an option shown
  # otherwise than it is typed.
  ! grep -nE '[A-Za-z]_[a-z]+_[A-Z]|(^|[^A-Za-z0-9])_[A-Z]' <<<"$text" ||
    fail "$page shows scdoc's markup as text (above)"
done
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$dir/tessary-kite-frames.1.gz" 2>/dev/null)
grep -q -- "--shown WIDTHxHEIGHT" <<<"$text" || fail "tessary-kite-frames does not show --shown WIDTHxHEIGHT"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$dir/tessary-kite-plan.1.gz" 2>/dev/null)
grep -q -- "--output" <<<"$text" || fail "tessary-kite-plan does not give --output"
echo "ok: the three manual pages render without warnings, with every section"
