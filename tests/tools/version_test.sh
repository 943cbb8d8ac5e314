#!/usr/bin/env bash
# Each command prints "NAME VERSION" for --version, the project's version, with status 0
# and without a display, or a failure with the reason and status 1 when it cannot be
# written; each takes the first of --version and --help and reads no further; the window
# refuses an argument it does not know with status 2 and one line; and a plan whose
# line cannot be printed stays whole, with status 1.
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
  # The first of --version and --help is taken, in every command alike.
  out=$(DISPLAY= WAYLAND_DISPLAY= "$program" --version --help) || fail "$name --version --help: status $?"
  [ "$out" = "$name $version" ] || fail "$name --version --help printed '$out'"
  out=$(DISPLAY= WAYLAND_DISPLAY= "$program" --help --version) || fail "$name --help --version: status $?"
  [ "$out" = "$(DISPLAY= WAYLAND_DISPLAY= "$program" --help)" ] || fail "$name --help --version printed '$out'"
  # A version that cannot be written is a failure with its reason, status 1 in every
  # command, not status 0.
  expected=1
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
      err=$(DISPLAY= "$program" --no-such-option $'x\ny' 2>&1) || status=$?
      [ "$status" -eq 2 ] || fail "tessary-kite --no-such-option: status $status, not 2"
      [ "$err" = 'tessary-kite: unexpected argument "--no-such-option" (tessary-kite --help tells more)' ] ||
        fail "tessary-kite --no-such-option said '$err'"
      err=$(DISPLAY= "$program" $'\e[2J\n' 2>&1) || true
      [ "$err" = 'tessary-kite: unexpected argument "\x1B[2J\n" (tessary-kite --help tells more)' ] ||
        fail "tessary-kite with an escape sequence said '$err'" ;;
  esac
  # The one rule for a standard output that fails after a file was written: status 1
  # and one line, and the file, written whole before its line, stays complete.
  case $name in
    tessary-kite-plan)
      status=0
      err=$("$program" 30 cm -o "$work/k.pdf" 2>&1 >/dev/full) || status=$?
      [ "$status" -eq 1 ] || fail "$name -o k.pdf >/dev/full: status $status, not 1"
      [ "$err" = "$name: cannot write to standard output: No space left on device" ] ||
        fail "$name -o k.pdf >/dev/full said '$err'"
      tail -c 7 "$work/k.pdf" | grep -q '%%EOF' || fail "$name -o k.pdf >/dev/full left no whole k.pdf" ;;
  esac
done
echo "ok: --version of $# commands prints $version"
