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
    shared)   echo 1 ;; # the pieces the hosts share: the key table and code page 437,
                        # which the core reads too, the scaler, the font, the key queue
    failure)  echo 1 ;; # the failure type
    display)  echo 2 ;; # the canvas
    numbers)  echo 3 ;; # reading and writing numbers in single precision
    text)     echo 4 ;; # cells, cursor, keys, line editor
    report)   echo 5 ;; # the failure report, the end, the restart
    kite)     echo 6 ;; # the kite model: lengths and shape
    screens)  echo 7 ;; # the screens and their outline table
    flow)     echo 8 ;; # the screens in order, the one catch of a failure
    window | scripted | web | plan) echo "$FRONT_ENDS" ;;
    frames)   echo 11 ;; # the frames tool, on the scripted host
    *)        echo "layers: no layer for the folder $1" >&2; exit 2 ;;
  esac
}

# A host sees the core only through host.h: beyond its own folder it includes the
# platform boundary, the language helpers and the shared pieces, and flow/program.h to
# run the program. The frames tool includes the scripted host as well.
# (web/web_text.cpp still reads the text layer, until the page's host hands it the
# text cells.)
host_may_include() { # FILE INCLUDED, FILE relative to src/
  [ "$1" != web/web_text.cpp ] || return 0
  case "$2" in
    host/* | base/* | shared/* | flow/program.h | "${1%%/*}"/*) return 0 ;;
    scripted/*) [ "${1%%/*}" = frames ] ;;
    *) return 1 ;;
  esac
}
is_host() { case "$1" in window | web | scripted | frames) return 0 ;; *) return 1 ;; esac; }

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
    elif is_host "$folder" && ! host_may_include "$relative" "$included"; then
      echo "layers: the host file $relative includes $included, of the core"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

if [ "$faults" -gt 0 ]; then
  echo "layers: $faults include(s) reach up or across" >&2
  exit 1
fi
echo "layers: $files files, no include reaches up or across"
