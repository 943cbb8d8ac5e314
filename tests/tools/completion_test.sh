#!/usr/bin/env bash
# The bash completion of tessary-kite-plan offers, for each command line of the table,
# exactly the words given; its units, papers and options are those the command's own
# help names, so that no list can fall behind the command's.
# Usage: completion_test.sh COMPLETION_FILE PLAN_COMMAND
set -euo pipefail
file=$(realpath "$1")
plan=$2
fail() { echo "FAIL: $*"; exit 1; }

# The command's words, sorted: "in UNIT (mm, cm, m, in, ft)" and
# "--paper NAME     a4 (the default), a3, ...".
help=$("$plan" --help)
sorted() { tr -d ',' | xargs -n1 | LC_ALL=C sort | xargs; }
units=$(sed -n 's/.*in UNIT (\([^)]*\)).*/\1/p' <<<"$help" | sorted)
papers=$(sed -n 's/^ *--paper NAME *//p' <<<"$help" | sed 's/ (the default)//' | sorted)
# Its options: "  -o, --output FILE", "  --paper NAME", "  --json".
# (Not through xargs -n1, whose echo would take a lone --help as its own.)
options=$(grep -oE '^  -[^ ]+(, --[a-z-]+)?' <<<"$help" | tr -d ',' | tr -s ' ' '\n' | grep . |
  LC_ALL=C sort | xargs)
[ -n "$units" ] && [ -n "$papers" ] && [ -n "$options" ] ||
  fail "no units, papers or options in $plan --help"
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
check "$units"                                      tessary-kite-plan 30 ""
check "m mm"                                        tessary-kite-plan 30 m
check "$papers"                                     tessary-kite-plan 30 cm --paper ""
check "legal letter"                                tessary-kite-plan 30 cm --paper le
check "kite.pdf kite.svg"                           tessary-kite-plan 30 cm -o ""
check "kite.svg"                                    tessary-kite-plan 30 cm -o kite.s
check "--help --hem"                                tessary-kite-plan 30 cm --he
check "$units"                                      tessary-kite-plan --paper a3 30 ""
check ""                                            tessary-kite-plan 30cm ""
check ""                                            tessary-kite-plan 30 cm ""
check ""                                            tessary-kite-plan 30 cm --hem ""
# A width with a fraction, in one word or two, is followed by its unit, as a hexadecimal
# width whose last digit is a letter is; the unit a width carries ends it.
check "$units"                                      tessary-kite-plan 12 1/2 ""
check "$units"                                      tessary-kite-plan 12-1/2 ""
check "$units"                                      tessary-kite-plan '&h1e' ""
check "$units"                                      tessary-kite-plan '&H1E' ""
check ""                                            tessary-kite-plan 12 1/2 in ""
check ""                                            tessary-kite-plan 12-1/2in ""
check ""                                            tessary-kite-plan '&H1Ecm' ""
check ""                                            tessary-kite-plan 30CM ""
check ""                                            tessary-kite-plan 12 1/2 ""  ""
check "kite.pdf kite.svg"                           tessary-kite-plan 30 cm --output ""
check "--output --overlap"                          tessary-kite-plan 30 cm --o
check "$options"                                    tessary-kite-plan 30 cm -
check ""                                            tessary-kite-plan 30 cm --knot ""
check "$units"                                      tessary-kite-plan --cloth-width 105cm 30 ""
echo "ok: the completion offers units, papers, options and file names"
