#!/usr/bin/env bash
# Each command prints "NAME VERSION" for --version, the project's version, with status 0
# and without a display; the window refuses an argument it does not know with status 2.
# Usage: version_test.sh VERSION PROGRAM...
set -euo pipefail
version="$1"
shift
fail() { echo "FAIL: $*"; exit 1; }

for program in "$@"; do
  name=$(basename "$program")
  out=$(DISPLAY= WAYLAND_DISPLAY= "$program" --version) || fail "$name --version: status $?"
  [ "$out" = "$name $version" ] || fail "$name --version printed '$out', not '$name $version'"
  case $name in
    tessary-kite)
      status=0
      DISPLAY= "$program" --no-such-option 2>/dev/null || status=$?
      [ "$status" -eq 2 ] || fail "tessary-kite --no-such-option: status $status, not 2" ;;
  esac
done
echo "ok: --version of $# commands prints $version"
