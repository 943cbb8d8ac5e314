#!/usr/bin/env bash
# The layers of src/, bottom to top, by folder: each file includes only files of its
# own folder or of a layer below it, and a front end (the window, the scripted host,
# the page, the plan) never includes another front end's files; the frames tool stands
# on the scripted host. The plan's folder is two layers and a front end: its model
# (plan/model) and the writers that need no drawing library (plan/writers) stand below the
# front ends, so that the page's plan adapter may use them; its PDF writer and its
# command are the plan's front end. Prints every include that breaks this and fails if
# there is one.
set -euo pipefail
src="$1"

# The layer of a folder under src/; higher numbers sit higher. The front ends share
# one layer, beside each other; the frames tool sits on the scripted host.
FRONT_ENDS=11
layer_of() {
  case "$1" in
    host)     echo 0 ;; # the platform boundary, host.h
    base)     echo 0 ;; # language helpers: bit_cast, UTF-8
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
    plan/model) echo 9 ;; # the plan's model: request, layout, figures, sheet descriptions
    plan/writers) echo 10 ;; # the plan's writers with no drawing library
    window | scripted | web | plan) echo "$FRONT_ENDS" ;;
    frames)   echo $((FRONT_ENDS + 1)) ;; # the frames tool, on the scripted host
    *)        echo "layers: no layer for the folder $1" >&2; exit 2 ;;
  esac
}

# The folder of a path under src/: its first part, and for the plan's model and its
# cairo-free writers the first two.
folder_of() {
  case "$1" in
    plan/model/* | plan/writers/*) echo "${1%/*}" ;;
    *) echo "${1%%/*}" ;;
  esac
}

# A host sees the core only through host.h: beyond its own folder it includes the
# platform boundary, the language helpers and the shared pieces, and flow/program.h to
# run the program. The frames tool includes the scripted host as well, and the page's
# plan adapter the plan's model and its cairo-free writers.
host_may_include() { # FILE INCLUDED, FILE relative to src/
  case "$2" in
    host/* | base/* | shared/* | flow/program.h | "${1%%/*}"/*) return 0 ;;
    scripted/*) [ "${1%%/*}" = frames ] ;;
    plan/model/* | plan/writers/*) [ "${1%%/*}" = web ] ;;
    *) return 1 ;;
  esac
}
is_host() { case "$1" in window | web | scripted | frames) return 0 ;; *) return 1 ;; esac; }

faults=0
files=0
while IFS= read -r file; do
  relative=${file#"$src"/}
  folder=$(folder_of "$relative")
  own=$(layer_of "$folder")
  files=$((files + 1))
  while IFS= read -r included; do
    [ -n "$included" ] || continue
    [ -e "$src/$included" ] || continue # a system header
    theirs_folder=$(folder_of "$included")
    theirs=$(layer_of "$theirs_folder")
    if [ "$theirs" -gt "$own" ]; then
      echo "layers: $relative (layer $own) includes $included (layer $theirs)"
      faults=$((faults + 1))
    elif [[ $theirs_folder == plan/* && $folder != plan* && $folder != web ]]; then
      echo "layers: $relative includes $included: only the plan and the page use the plan"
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
