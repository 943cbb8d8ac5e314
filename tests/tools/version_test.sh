#!/usr/bin/env bash
# Each command prints "NAME VERSION" for --version, the project's version, with status 0
# and without a display, or a failure with the reason when it cannot be written; the
# window refuses an argument it does not know with status 2.
# Usage: version_test.sh VERSION PROGRAM...
set -euo pipefail
version="$1"
shift
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for program in "$@"; do
  name=$(basename "$program")
  out=$(DISPLAY= WAYLAND_DISPLAY= "$program" --version) || fail "$name --version: status $?"
  [ "$out" = "$name $version" ] || fail "$name --version printed '$out', not '$name $version'"
  # A version that cannot be written is a failure with its reason, not status 0: the
  # frames tool's status for any line it cannot write is 2, the others' 1.
  expected=1
  [ "$name" = tessary-kite-frames ] && expected=2
  status=0
  err=$(DISPLAY= WAYLAND_DISPLAY= "$program" --version 2>&1 >/dev/full) || status=$?
  [ "$status" -eq "$expected" ] || fail "$name --version >/dev/full: status $status, not $expected"
  [ "$err" = "$name: cannot write to standard output: No space left on device" ] ||
    fail "$name --version >/dev/full said '$err'"
  # So is one that a file size limit stops, not a signal that ends it without a word.
  status=0
  err=$(bash -c 'ulimit -f 0; exec "$@"' _ "$program" --version 2>&1 >"$work/version") ||
    status=$?
  [ "$status" -eq "$expected" ] || fail "$name --version under ulimit -f 0: status $status"
  [ "$err" = "$name: cannot write to standard output: File too large" ] ||
    fail "$name --version under ulimit -f 0 said '$err'"
  case $name in
    tessary-kite)
      status=0
      DISPLAY= "$program" --no-such-option 2>/dev/null || status=$?
      [ "$status" -eq 2 ] || fail "tessary-kite --no-such-option: status $status, not 2" ;;
  esac
done
echo "ok: --version of $# commands prints $version"
