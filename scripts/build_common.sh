# The configuring, building and quiet logs that the scripts share. Sourced from the
# project's root folder:
#   configure_in [--emscripten] DIR [BUILD-TYPE [CMAKE-OPTION...]]
#       configures DIR as a BUILD-TYPE build, or as it was configured before, under
#       emcmake with --emscripten; what CMake says is dropped, its errors shown
#   build_targets DIR [TARGET...]
#       builds the targets given in DIR as it is configured, or all of them
#   build_in [--emscripten] DIR [BUILD-TYPE [CMAKE-OPTION...]] [-- TARGET...]
#       both: configures DIR, then builds the targets given after --, or all
#   quietly LOG COMMAND...
#       runs the command with all it prints written to LOG; when it fails, says so with
#       the end of LOG on standard error and ends the script with status 1
# Builds run $jobs jobs at once: KITE_JOBS, or one per processor. The steps are chained
# with &&, so that a failed step fails the call under quietly too, where set -e is off.

jobs="${KITE_JOBS:-$(nproc)}"

configure_in() {
  local configure=(cmake)
  if [ "$1" = --emscripten ]; then
    configure=(emcmake cmake)
    shift
  fi
  "${configure[@]}" -S . -B "$1" ${2:+-DCMAKE_BUILD_TYPE="$2"} "${@:3}" >/dev/null
}

build_targets() {
  local dir=$1
  shift
  cmake --build "$dir" -j "$jobs" ${1:+--target "$@"}
}

build_in() {
  local options=() dir
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  [ $# -eq 0 ] || shift
  dir=${options[0]}
  [ "$dir" != --emscripten ] || dir=${options[1]}
  configure_in "${options[@]}" && build_targets "$dir" "$@"
}

quietly() {
  local log=$1
  shift
  mkdir -p "$(dirname "$log")"
  if ! "$@" >"$log" 2>&1; then
    echo "${0##*/}: the build failed; the end of $log:" >&2
    tail -n 30 "$log" >&2
    exit 1
  fi
}
