#!/usr/bin/env bash
# Pins the frames tool's output: for each key script of frames_golden_keys.txt, the
# lines it prints and every frame it writes (size, palette and the SHA-256 of its pixel
# indices, by png_pixels.py) must match frames_golden_sums.txt; and so must the frames
# of a whole pass as the window shows them (--shown) at a size that is no whole multiple
# of the picture and at one that is, each pinned by the SHA-256 of its RGB pixels. With
# --update the sums file is written anew (only for an intended change to the pictures).
#   frames_golden.sh TOOL [--update]
set -u
tool="$1"
here="$(cd "$(dirname "$0")" && pwd)"
keys_file="$here/frames_golden_keys.txt"
sums_file="$here/frames_golden_sums.txt"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

n=0
actual="$out/sums.txt"
: >"$actual"
while IFS= read -r keys; do
  case "$keys" in ''|'#'*) continue ;; esac
  n=$((n + 1))
  dir="$out/$n"
  lines="$("$tool" "$dir" "$keys" 2>&1)"
  {
    printf 'keys %s\n' "$keys"
    printf '%s\n' "$lines"
    (cd "$dir" 2>/dev/null && "$here/png_pixels.py" *.png 2>/dev/null)
  } >>"$actual"
done <"$keys_file"

SHOWN_KEYS='30{Enter}xe'
for size in 800x600 1280x960; do
  dir="$out/shown-$size"
  lines="$("$tool" --shown "$size" "$dir" "$SHOWN_KEYS" 2>&1)"
  {
    printf 'shown %s keys %s\n' "$size" "$SHOWN_KEYS"
    printf '%s\n' "$lines"
    for frame in "$dir"/*.png; do
      printf '%s %s\n' "${frame##*/}" "$(convert "$frame" rgb:- | sha256sum | cut -d' ' -f1)"
    done
  } >>"$actual"
done

if [ "${2:-}" = "--update" ]; then
  cp "$actual" "$sums_file"
  echo "frames golden: wrote $sums_file ($n scripts)"
  exit 0
fi
if ! diff -u "$sums_file" "$actual"; then
  echo "FAIL: frames differ from $sums_file (see the diff above)"
  exit 1
fi
echo "frames golden: $n scripts, every frame pixel for pixel as pinned"
