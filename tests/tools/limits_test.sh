#!/usr/bin/env bash
# The plan command and the frames tool on a failing machine: under a memory limit and a
# file size limit, and ended by each signal while they write. Every run must end with
# its documented status (or, where a library ends the process for want of memory, by
# that), keep an older file as it was, and leave no temporary file of ours behind.
#   limits_test.sh PLAN-COMMAND FRAMES-TOOL
set -u
plan="$1"
frames="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
runs=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# No temporary file of ours in folder $1 after the run named $2.
no_litter() {
    local left
    left=$(find "$1" -maxdepth 1 -name '.tessary-kite-*' | head -3)
    [ -z "$left" ] || fail "$2 left $left"
    find "$1" -maxdepth 1 -name '.tessary-kite-*' -delete
}

# Under a memory limit: the plan is written whole, or refused with status 1, or the
# process is ended by a library (fontconfig, GLib) before any file of ours exists, or,
# under the smallest limits, the loader cannot map the libraries (qpdf's among them) and
# the program never starts (status 127).
for limit in 25000 40000 60000 80000 120000; do
    dir="$work/plan-v$limit"
    mkdir -p "$dir"
    # (The braces keep the shell's own word on a process that a signal ended off the log.)
    { (ulimit -v "$limit"; exec "$plan" 2000 mm -o "$dir/kite.pdf") >/dev/null 2>"$dir.err"; } \
        2>/dev/null
    status=$?
    runs=$((runs + 1))
    case $status in
    0) [ -s "$dir/kite.pdf" ] || fail "plan under ulimit -v $limit: status 0 and no file" ;;
    1 | 13[0-9]) [ ! -e "$dir/kite.pdf" ] || fail "plan under ulimit -v $limit: status $status and a file" ;;
    127) grep -q "error while loading shared libraries" "$dir.err" && [ ! -e "$dir/kite.pdf" ] ||
        fail "plan under ulimit -v $limit: status 127 and not the loader's" ;;
    *) fail "plan under ulimit -v $limit: status $status" ;;
    esac
    no_litter "$dir" "plan under ulimit -v $limit"
done

# Under a file size limit: status 1 with one line, the older plan kept.
dir="$work/plan-f"
mkdir -p "$dir"
"$plan" 30 cm -o "$dir/kite.pdf" >/dev/null || fail "plan: the older plan was not written"
before=$(sha256sum <"$dir/kite.pdf")
err=$( (ulimit -f 100; exec "$plan" 2000 mm -o "$dir/kite.pdf") 2>&1 >/dev/null)
status=$?
runs=$((runs + 1))
[ $status -eq 1 ] || fail "plan under ulimit -f: status $status, not 1"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "plan under ulimit -f said: $err"
[ "$(sha256sum <"$dir/kite.pdf")" = "$before" ] || fail "plan under ulimit -f: the older plan changed"
no_litter "$dir" "plan under ulimit -f"

# The frames tool under the same limits: status 1 with one line, or its frames.
dir="$work/frames-f"
err=$( (ulimit -f 10; exec "$frames" --shown 1280x960 "$dir" '30{Enter}') 2>&1 >/dev/null)
status=$?
runs=$((runs + 1))
[ $status -eq 1 ] || fail "frames tool under ulimit -f: status $status, not 1"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "frames tool under ulimit -f said: $err"
no_litter "$dir" "frames tool under ulimit -f"
for limit in 10000 30000 200000; do
    dir="$work/frames-v$limit"
    err=$( (ulimit -v "$limit"; exec "$frames" --shown 8192x8192 "$dir" '30{Enter}') 2>&1 >/dev/null)
    status=$?
    runs=$((runs + 1))
    [ $status -eq 1 ] || [ $status -eq 3 ] || fail "frames tool under ulimit -v $limit: status $status"
    [ $status -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] ||
        fail "frames tool under ulimit -v $limit said: $err"
    no_litter "$dir" "frames tool under ulimit -v $limit"
done

# The status of the command after $3... ended by signal $1 after $2 seconds (0 when it
# finished first). The braces keep the shell's own word on it off the log.
ended_by() {
    local signal=$1 delay=$2 pid
    shift 2
    # A shell starts a job in the background with SIGINT and SIGQUIT ignored, which a
    # run keeps (as it should): they are given back their default here.
    env --default-signal=INT,QUIT "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -s "$signal" "$pid" 2>/dev/null
    { wait "$pid"; } 2>/dev/null
}

# Ended by each signal at some moment of a large plan or of large frames: the signal's
# status, the older file kept, nothing of ours left.
# At least one of the three moments must land inside each run, or the test proved nothing.
for signal in TERM INT HUP QUIT PIPE; do
    signalled=$((128 + $(kill -l "$signal")))
    plan_hit=0 frames_hit=0
    for delay in 0.05 0.2 0.4; do
        dir="$work/signal-$signal-$delay"
        what="ended by SIG$signal after ${delay}s"
        mkdir -p "$dir"
        cp "$work/plan-f/kite.pdf" "$dir/kite.pdf"
        ended_by "$signal" "$delay" "$plan" 6873 mm -o "$dir/kite.pdf"
        status=$?
        [ $status -eq 0 ] || [ $status -eq $signalled ] || fail "plan $what: status $status"
        [ $status -eq 0 ] || plan_hit=1
        [ $status -eq 0 ] || [ "$(sha256sum <"$dir/kite.pdf")" = "$before" ] ||
            fail "plan $what: the older plan changed"
        no_litter "$dir" "plan $what"
        ended_by "$signal" "$delay" "$frames" --shown 4096x3072 "$dir/frames" '30{Enter}xr45{Enter}xe'
        status=$?
        [ $status -eq 0 ] || [ $status -eq $signalled ] || fail "frames tool $what: status $status"
        [ $status -eq 0 ] || frames_hit=1
        no_litter "$dir/frames" "frames tool $what"
        runs=$((runs + 2))
    done
    [ $plan_hit -eq 1 ] || fail "plan: SIG$signal never came while it ran"
    [ $frames_hit -eq 1 ] || fail "frames tool: SIG$signal never came while it ran"
done

if [ $failures -gt 0 ]; then
    echo "limits: $failures of $runs runs failed"
    exit 1
fi
echo "limits: $runs runs under memory and file size limits and signals, each with its status, nothing left"
