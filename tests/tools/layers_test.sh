#!/usr/bin/env bash
# The layers of src/, bottom to top: each file includes only files of its own layer or
# of a layer below it. Prints every include that reaches up and fails if there is one.
set -euo pipefail
src="$1"

# The layer of a file under src/, by path; higher numbers sit higher.
layer_of() {
  case "$1" in
    host/host.h)                 echo 0 ;; # the platform boundary
    base/*)                      echo 0 ;; # language helpers: bit_cast
    failure/*)                   echo 1 ;; # the failure type
    display/*)                   echo 2 ;; # the canvas
    text/*)                      echo 3 ;; # cells, cursor, keys, numbers, line editor
    runtime/*)                   echo 4 ;; # report, end, restart
    kite/program.*)              echo 7 ;; # the flow
    kite/*)                      echo 5 ;; # the kite model: lengths, shape, outline table
    screens/*)                   echo 6 ;;
    host/*)                      echo 8 ;; # the hosts and their main files
    plan/*)                      echo 8 ;; # the plan command, a front end beside the hosts
    *)                           echo "layers: no layer for $1" >&2; exit 2 ;;
  esac
}

faults=0
files=0
while IFS= read -r file; do
  relative=${file#"$src"/}
  own=$(layer_of "$relative")
  files=$((files + 1))
  while IFS= read -r included; do
    [ -n "$included" ] || continue
    [ -e "$src/$included" ] || continue # a system header
    theirs=$(layer_of "$included")
    if [ "$theirs" -gt "$own" ]; then
      echo "layers: $relative (layer $own) includes $included (layer $theirs)"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

if [ "$faults" -gt 0 ]; then
  echo "layers: $faults include(s) reach up" >&2
  exit 1
fi
echo "layers: $files files, no include reaches up"
