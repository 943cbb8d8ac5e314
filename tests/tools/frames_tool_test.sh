#!/usr/bin/env bash
# The frames tool: one frame per wait, the lines it prints, indexed 640 x 350 PNG frames,
# the error for an unknown key name, its options and exit statuses, frames or lines it
# cannot write, and the frames of an earlier run.
set -u
tool="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

lines="$("$tool" "$out/pass" '30{Enter}xqe')" || fail "tool exit status $?"
expected=$'000 input\n001 anykey\n002 choice\nend 0'
[ "$lines" = "$expected" ] || fail "printed: $lines"
for f in 000 001 002; do
  info="$(identify -format '%w %h %m %[colorspace] %z' "$out/pass/$f.png")" || fail "no $f.png"
  [ "$info" = "640 350 PNG sRGB 8" ] || fail "$f.png is $info"
  grep -q PLTE "$out/pass/$f.png" || fail "$f.png has no palette"
done

for width in 906 -30 30.5; do
  lines="$("$tool" "$out/w$width" "$width{Enter}xe")"
  [ "$lines" = "$expected" ] || fail "width $width printed: $lines"
done

lines="$("$tool" "$out/short" '30{Enter}')"
[ "$lines" = $'000 input\n001 anykey\nkeys-ended' ] || fail "printed: $lines"

err="$("$tool" "$out/bad" '30{Entr}' 2>&1)"
status=$?
[ $status -eq 2 ] || fail "unknown key gave status $status"
case "$err" in *"{Entr}"*) ;; *) fail "error does not name the key: $err" ;; esac
[ "$(echo "$err" | wc -l)" -eq 1 ] || fail "error is not one line: $err"

# The exit status is the program's own end status, as the last line prints it, or 3
# when the keys ran out.
while read -r want keys; do
  lines="$("$tool" "$out/status" "$keys")"
  status=$?
  last="end $want"
  [ "$want" -eq 3 ] && last="keys-ended"
  [ $status -eq "$want" ] || fail "'$keys' gave status $status, not $want"
  [ "${lines##*$'\n'}" = "$last" ] || fail "'$keys' printed: $lines"
done <<'KEYS'
0 30{Enter}xe
0 30{Enter}xr45{Enter}xE
3 30{Enter}
3 30{Enter}x
130 {Ctrl+C}x
6 2E38{Enter}x
KEYS

# Options come before the operands; KEYS may start with '-' (the widths above).
help="$("$tool" --help 2>"$out/err")" || fail "--help gave status $?"
case "$help" in "usage: tessary-kite-frames"*) ;; *) fail "--help printed: $help" ;; esac
[ -s "$out/err" ] && fail "--help wrote to stderr: $(cat "$out/err")"
[ "$("$tool" -h)" = "$help" ] || fail "-h differs from --help"
lines="$("$tool" -- "$out/dashes" '30{Enter}xe')" || fail "-- gave status $?"
[ "$lines" = "$expected" ] || fail "after --, printed: $lines"

# Usage errors: status 2, one line on stderr that says what is wrong (and where to read
# more), nothing on stdout, OUTDIR untouched.
usage_error() {
  local reason="$1" printed
  shift
  printed="$("$tool" "$@" 2>"$out/err")"
  local status=$?
  [ $status -eq 2 ] || fail "'$*' gave status $status"
  [ -z "$printed" ] || fail "'$*' printed on stdout: $printed"
  [ "$(cat "$out/err")" = "tessary-kite-frames: $reason (tessary-kite-frames --help tells more)" ] ||
    fail "'$*' gave: $(cat "$out/err")"
  [ ! -e "$out/unused" ] || fail "'$*' created OUTDIR"
}
usage_error "OUTDIR and KEYS are missing"
usage_error "KEYS is missing after OUTDIR \"$out/unused\"" "$out/unused"
usage_error 'unexpected argument "extra" after OUTDIR and KEYS' "$out/unused" e extra
usage_error 'unknown option "-x"' -x "$out/unused" e
usage_error 'unknown option "--frames"' --frames "$out/unused" e
usage_error 'unknown option "--bogus"' --bogus "$out/unused" e
usage_error "OUTDIR is empty" '' e
usage_error '--shown takes WIDTHxHEIGHT, each 1 to 8192' --shown
usage_error '--shown takes WIDTHxHEIGHT, each 1 to 8192, not "WIDTH_x_HEIGHT"' \
  --shown WIDTH_x_HEIGHT "$out/unused" e
usage_error '--icon takes SIZE and FILE' --icon 48
# What was typed is quoted: a line break, an escape sequence or a stray byte in an
# argument never reaches the terminal as itself.
usage_error 'unknown option "--a\nb\x1B[2J"' $'--a\nb\e[2J' "$out/unused" e
usage_error 'unknown key name "{\x07Enter}" at byte 2' "$out/unused" $'30{\aEnter}'
usage_error 'invalid UTF-8 at byte 1' "$out/unused" $'{\xf3)'
usage_error 'invalid UTF-8 at byte 1' "$out/unused" $'{\xf3}'
# The first --help or --version is taken, as the other commands take it.
[ "$("$tool" --version --help)" = "tessary-kite-frames 1.1" ] || fail "--version --help"
[ "$("$tool" --help --version)" = "$help" ] || fail "--help --version"

# A frame is a new file with the permissions a new file gets, 0666 less the umask, not
# its temporary file's 0600.
while read -r mask mode; do
  dir="$out/umask$mask"
  (umask "$mask"; "$tool" "$dir" '30{Enter}') >/dev/null
  got="$(stat -c '%a' "$dir/000.png")" || fail "umask $mask: no 000.png"
  [ "$got" = "$mode" ] || fail "under umask $mask a frame has mode $got, not $mode"
done <<'MASKS'
022 644
002 664
000 666
077 600
MASKS

# A frame that cannot be written (a directory in its place) stops the run there: the
# lines of the frames before it, one line on stderr, status 1, no temporary file left.
for blocked in 000 002; do
  dir="$out/blocked$blocked"
  mkdir -p "$dir/$blocked.png"
  printed="$("$tool" "$dir" '30{Enter}xe' 2>"$out/err")"
  status=$?
  [ $status -eq 1 ] || fail "blocked $blocked.png gave status $status"
  [ "$printed" = "$(echo "$expected" | head -n $((10#$blocked)))" ] ||
    fail "blocked $blocked.png printed: $printed"
  [ "$(cat "$out/err")" = "tessary-kite-frames: cannot write \"$dir/$blocked.png\": Is a directory" ] ||
    fail "blocked $blocked.png gave: $(cat "$out/err")"
  [ "$(ls -A "$dir" | grep -cv '^[0-9]*\.png$')" -eq 0 ] || fail "left behind: $(ls -A "$dir")"
done

# A frame that fails midway, a file size limit standing in for a full disk: at 2 KiB
# within libpng's writes, at 4 KiB (a whole stdio buffer) not before the file is closed.
for kib in 2 4; do
  dir="$out/limit$kib"
  printed="$(trap '' XFSZ; ulimit -f $kib; "$tool" "$dir" '30{Enter}xe' 2>"$out/err")"
  status=$?
  [ $status -eq 1 ] || fail "a $kib KiB limit gave status $status"
  [ -z "$printed" ] || fail "a $kib KiB limit printed: $printed"
  [ "$(cat "$out/err")" = "tessary-kite-frames: cannot write \"$dir/000.png\": File too large" ] ||
    fail "a $kib KiB limit gave: $(cat "$out/err")"
  [ -z "$(ls -A "$dir")" ] || fail "a $kib KiB limit left: $(ls -A "$dir")"
done

# Standard output that cannot be written: status 1, as in the other commands, and the
# reason on stderr; the frame written before its line stays, whole.
for args in "$out/full 30{Enter}xe" "--help" "--version"; do
  # shellcheck disable=SC2086
  "$tool" $args >/dev/full 2>"$out/err"
  status=$?
  [ $status -eq 1 ] || fail "'$args' to /dev/full gave status $status"
  [ "$(cat "$out/err")" = \
    "tessary-kite-frames: cannot write to standard output: No space left on device" ] ||
    fail "'$args' to /dev/full gave: $(cat "$out/err")"
done
[ "$(ls "$out/full")" = 000.png ] && identify "$out/full/000.png" >/dev/null 2>&1 ||
  fail "to /dev/full: the frames left are $(ls "$out/full")"

# Frames of an earlier run are removed, symlinks among them without following them;
# every other name stays.
dir="$out/again"
mkdir -p "$dir/007.png"
others="05.png 005.png.bak a005.png 005.PNG .005.png notes.txt 007.png"
for name in $others; do [ -e "$dir/$name" ] || echo other >"$dir/$name"; done
echo old >"$dir/005.png"
echo old >"$dir/1000.png"
echo outside >"$out/outside.txt"
ln -s "$out/outside.txt" "$dir/000.png"
ln -s "$out/made-by-link" "$dir/001.png"
lines="$("$tool" "$dir" '30{Enter}xe')" || fail "rerun gave status $?"
[ "$lines" = "$expected" ] || fail "rerun printed: $lines"
for name in 005.png 1000.png; do [ ! -e "$dir/$name" ] || fail "old $name stayed"; done
for name in $others; do [ -e "$dir/$name" ] || fail "$name was removed"; done
for f in 000 001 002; do
  [ -f "$dir/$f.png" ] && [ ! -L "$dir/$f.png" ] || fail "$f.png is not a new file"
done
[ "$(cat "$out/outside.txt")" = outside ] || fail "a symlink's target was written"
[ ! -e "$out/made-by-link" ] || fail "a dangling symlink was followed"
# Frames as the window shows them: RGB at the size asked, the 4:3 picture centred with
# black around it; the README's pictures are the frames of a pass at 960 x 720.
docs="$(dirname "$0")/../../docs"
"$tool" --shown 960x720 "$out/shown" '30{Enter}xe' >/dev/null || fail "--shown gave status $?"
for pair in 000:title 001:diagram 002:bridle; do
  frame="$out/shown/${pair%%:*}.png" picture="$docs/${pair#*:}.png"
  [ "$(identify -format '%w %h %[channels]' "$frame")" = "960 720 srgb" ] ||
    fail "--shown frame $frame is $(identify -format '%w %h %[channels]' "$frame")"
  [ "$(identify -format '%w %h' "$picture")" = "960 720" ] || fail "$picture is not 960 x 720"
  [ "$(compare -metric AE "$frame" "$picture" null: 2>&1)" = 0 ] ||
    fail "$picture is not the frames tool's frame (run scripts/make_docs.sh)"
done
"$tool" --shown 1000x500 "$out/wide" '' >/dev/null
box="$(convert "$out/wide/000.png" -bordercolor black -border 1 -format '%@' info:)"
[ "$box" = "666x500+168+1" ] || fail "1000 x 500: the picture's box is $box, not 666x500 centred"
for bad in 0x480 640x 640x480x2 9000x100 x; do
  "$tool" --shown "$bad" "$out/bad-size" '' >/dev/null 2>"$out/err"
  status=$?
  [ $status -eq 2 ] || fail "--shown $bad: status $status"
  grep -q "takes WIDTHxHEIGHT" "$out/err" || fail "--shown $bad: $(cat "$out/err")"
done

# The icon: the title screen's small kite, as a PNG of the size asked or as a header.
for size in 16 48 256; do
  "$tool" --icon "$size" "$out/icon$size.png" || fail "--icon $size gave status $?"
  [ "$(identify -format '%w %h' "$out/icon$size.png")" = "$size $size" ] || fail "icon $size"
done
"$tool" --icon 48 "$out/icon.h" && grep -q "WINDOW_ICON_SIZE = 48;" "$out/icon.h" ||
  fail "--icon 48 icon.h wrote no header"
"$tool" --icon 15 "$out/icon15.png" 2>/dev/null && fail "--icon 15 accepted"
# The maskable form: the same icon at 80 % in the middle of a full square of the
# title's green, so that the corners a launcher cuts off are sky.
"$tool" --maskable-icon 100 "$out/maskable.png" || fail "--maskable-icon 100 gave status $?"
"$tool" --icon 80 "$out/icon80.png"
convert "$out/maskable.png" -crop 80x80+10+10 +repage "$out/maskable-middle.png"
[ "$(compare -metric AE "$out/maskable-middle.png" "$out/icon80.png" null: 2>&1)" = 0 ] ||
  fail "the maskable icon's middle 80 x 80 is not the icon at 80"
[ "$(convert "$out/maskable.png" -crop 100x10+0+0 -unique-colors -format '%k %[pixel:p{0,0}]' info:)" \
  = "1 srgb(0,170,0)" ] || fail "the maskable icon's top band is not all the title's green"
"$tool" --maskable-icon 2000 "$out/maskable.png" 2>"$out/err" && fail "--maskable-icon 2000 accepted"
grep -q -- "--maskable-icon takes a SIZE" "$out/err" || fail "--maskable-icon 2000: $(cat "$out/err")"
# What stands at the icon's FILE: a symlink leads the write to its target (the link
# stays); a FIFO is refused with its reason, status 1, and stays (it was replaced).
mkdir -p "$out/at"
echo older >"$out/at/target.png"
ln -s target.png "$out/at/link.png"
"$tool" --icon 32 "$out/at/link.png" || fail "--icon through a symlink gave status $?"
[ -L "$out/at/link.png" ] || fail "--icon replaced the symlink itself"
[ "$(identify -format '%w' "$out/at/target.png")" = 32 ] || fail "--icon did not write the link's target"
mkfifo "$out/at/fifo.png"
"$tool" --icon 32 "$out/at/fifo.png" 2>"$out/err"
status=$?
[ $status -eq 1 ] || fail "--icon to a FIFO gave status $status"
[ "$(cat "$out/err")" = "tessary-kite-frames: cannot write \"$out/at/fifo.png\": not a regular file (a FIFO, a device or a socket)" ] ||
  fail "--icon to a FIFO said: $(cat "$out/err")"
[ -p "$out/at/fifo.png" ] || fail "--icon replaced the FIFO"
echo "frames tool: all checks passed"
