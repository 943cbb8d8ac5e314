#!/usr/bin/env bash
# The layers of src/, bottom to top, by folder: each file includes only files of its
# own folder or of a layer below it, and a front end (the window, the scripted host,
# the page, the plan) never includes another front end's files; the frames tool stands
# on the scripted host. Prints every include that breaks this and fails if there is one.
set -euo pipefail
src="$1"

# The layer of a folder under src/; higher numbers sit higher. The front ends share
# the top layer, beside each other.
FRONT_ENDS=10
layer_of() {
  case "$1" in
    host)     echo 0 ;; # the platform boundary, host.h
    base)     echo 0 ;; # language helpers: bit_cast
    failure)  echo 1 ;; # the failure type
    display)  echo 2 ;; # the canvas
    numbers)  echo 3 ;; # reading and writing numbers in single precision
    text)     echo 4 ;; # cells, cursor, keys, line editor
    report)   echo 5 ;; # the failure report, the end, the restart
    kite)     echo 6 ;; # the kite model: lengths and shape
    screens)  echo 7 ;; # the screens and their outline table
    flow)     echo 8 ;; # the screens in order, the one catch of a failure
    shared)   echo 9 ;; # the pieces that several front ends share
    window | scripted | web | plan) echo "$FRONT_ENDS" ;;
    frames)   echo 11 ;; # the frames tool, on the scripted host
    *)        echo "layers: no layer for the folder $1" >&2; exit 2 ;;
  esac
}

faults=0
files=0
while IFS= read -r file; do
  relative=${file#"$src"/}
  folder=${relative%%/*}
  own=$(layer_of "$folder")
  files=$((files + 1))
  while IFS= read -r included; do
    [ -n "$included" ] || continue
    [ -e "$src/$included" ] || continue # a system header
    theirs_folder=${included%%/*}
    theirs=$(layer_of "$theirs_folder")
    if [ "$theirs" -gt "$own" ]; then
      echo "layers: $relative (layer $own) includes $included (layer $theirs)"
      faults=$((faults + 1))
    elif [ "$theirs" -eq "$own" ] && [ "$theirs_folder" != "$folder" ]; then
      echo "layers: $relative includes $included, of another folder of its layer"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

if [ "$faults" -gt 0 ]; then
  echo "layers: $faults include(s) reach up or across" >&2
  exit 1
fi
echo "layers: $files files, no include reaches up or across"
