#!/usr/bin/env bash
# The kite model links alone: the check program, built from the model's library only,
# prints the lengths of a kite 30 wide (and of "&H1E", the same number) as the screens
# show them.
set -euo pipefail
check="$1"
expected="D-E 30
A-B 6
B-C 15
A-C 21
port centre 15
port diameter 6
tail 96
bridle from top 3
bridle from bottom 3
triangle height 6"
for width in 30 '&H1E'; do
  actual=$("$check" "$width")
  if [ "$actual" != "$expected" ]; then
    echo "model link check: the lengths of $width differ:" >&2
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    exit 1
  fi
done
# The model's library holds nothing but the model: no drawing, text output, keyboard,
# run-time report or host symbol is defined or needed by it.
library="$2"
if nm -C "$library" | grep -E ' [TU] ' | grep -E 'host_|display|text_cursor|report_failure|put_char|poll_key'; then
  echo "model link check: the model's library names code beyond the model" >&2
  exit 1
fi
echo "model link check: the model links alone and gives the lengths of 30"
