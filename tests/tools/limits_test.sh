#!/usr/bin/env bash
# The plan command and the frames tool on a failing machine: under a memory limit and a
# file size limit, and ended by each signal while they write. Every run must end with
# its documented status, keep an older file as it was, and leave no temporary file of
# ours behind; so it must under nohup or setsid, whatever signals they leave ignored.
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

# Under a memory limit, from 32 MB up: the plan is written whole, or refused with status 1
# and one line (however the font and drawing libraries end for want of memory), and no
# file is left. Under the smallest limit, 25 MB, the loader cannot map the libraries
# (qpdf's among them) and the program never starts (status 127).
for width in 30cm 2000mm; do
    for limit in 25000 $(seq 32000 8000 160000); do
        dir="$work/plan-$width-v$limit"
        what="plan $width under ulimit -v $limit"
        mkdir -p "$dir"
        # (The braces keep the shell's own word on a process that a signal ended off the log;
        # a run that hangs is ended after a minute, and fails.)
        { (ulimit -v "$limit"; exec timeout -s KILL 60 "$plan" "$width" -o "$dir/kite.pdf") \
            >/dev/null 2>"$dir.err"; } 2>/dev/null
        status=$?
        runs=$((runs + 1))
        case $status in
        0) [ -s "$dir/kite.pdf" ] || fail "$what: status 0 and no file" ;;
        1) [ ! -e "$dir/kite.pdf" ] || fail "$what: status 1 and a file"
            [ "$(wc -l <"$dir.err")" -eq 1 ] || fail "$what said: $(head -c 600 "$dir.err")" ;;
        127) [ "$limit" -lt 32000 ] && grep -q "error while loading shared libraries" "$dir.err" &&
            [ ! -e "$dir/kite.pdf" ] || fail "$what: status 127 and not the loader's" ;;
        *) fail "$what: status $status: $(head -c 600 "$dir.err")" ;;
        esac
        no_litter "$dir" "$what"
    done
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
# The reason is the file's size, not memory: the limit holds the drawing's own handover too.
[[ $err == *"File too large"* ]] || fail "plan under ulimit -f gave another reason: $err"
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
    # A shell starts a job in the background with SIGINT and SIGQUIT ignored, and nohup
    # (or whatever started this test) may have SIGHUP or others ignored, which a run
    # keeps (as it should): each signal sent is given back its default here.
    env --default-signal="$signal" "$@" >/dev/null 2>&1 &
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
        ended_by "$signal" "$delay" "$plan" 5905 mm --paper letter --overlap 0 --cloth-width 100m -o "$dir/kite.pdf"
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
