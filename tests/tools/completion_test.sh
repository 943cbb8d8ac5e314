#!/usr/bin/env bash
# The bash completion of tessary-kite-plan offers, for each command line of the table,
# exactly the words given. Usage: completion_test.sh COMPLETION_FILE
set -euo pipefail
file=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/kite.pdf" "$work/kite.svg"

# What completing the last word (after a blank: an empty word) offers, sorted, in a
# bash of its own.
offered() {
  (cd "$work" && bash --norc -c 'source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _tessary_kite_plan; printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | xargs' _ "$file" "$@")
}

check() {
  local expected=$1
  shift
  local got
  got=$(offered "$@")
  [ "$got" = "$expected" ] || fail "'$*' offers '$got', not '$expected'"
}

#     offered                                       the command line, its last word completed
check "cm ft in m mm"                               tessary-kite-plan 30 ""
check "m mm"                                        tessary-kite-plan 30 m
check "a0 a1 a2 a3 a4 legal letter tabloid"         tessary-kite-plan 30 cm --paper ""
check "legal letter"                                tessary-kite-plan 30 cm --paper le
check "kite.pdf kite.svg"                           tessary-kite-plan 30 cm -o ""
check "kite.svg"                                    tessary-kite-plan 30 cm -o kite.s
check "--help --hem"                                tessary-kite-plan 30 cm --he
check "cm ft in m mm"                               tessary-kite-plan --paper a3 30 ""
check ""                                            tessary-kite-plan 30cm ""
check ""                                            tessary-kite-plan 30 cm ""
check ""                                            tessary-kite-plan 30 cm --hem ""
echo "ok: the completion offers units, papers, options and file names"
