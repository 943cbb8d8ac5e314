#!/usr/bin/env bash
# Installs the build into a fresh prefix as a user would (cmake --install), and checks
# what a desktop needs of it: the three programs, a desktop entry that passes
# desktop-file-validate and names the program and its icon, AppStream metainfo that
# appstreamcli validates, with the release VERSION, and the icon at 48, 128 and 256
# pixels; then that removing the files listed in install_manifest.txt leaves nothing
# behind. Usage: install_test.sh BUILD VERSION
set -euo pipefail
build="$1"
version="$2"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for program in tessary-kite tessary-kite-frames tessary-kite-plan; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
entry="$prefix/share/applications/tessary-kite.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=tessary-kite' "$entry" || fail "the desktop entry does not start tessary-kite"
grep -qx 'Icon=tessary-kite' "$entry" || fail "the desktop entry names no tessary-kite icon"
# Its id, tessary-kite, is the desktop entry's name; it has no reverse-DNS form until the
# project has a domain, which appstreamcli reports as a warning and is taken as a note.
metainfo="$prefix/share/metainfo/tessary-kite.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" ||
  fail "the metainfo does not validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
for size in 48 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/tessary-kite.png"
  [ -f "$icon" ] || fail "no icon at $size pixels"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] ||
    fail "the $size-pixel icon is $(identify -format '%wx%h' "$icon")"
done
echo "ok: installed the three programs, a valid desktop entry and metainfo, the icons at 48, 128, 256"

xargs rm -f <"$build/install_manifest.txt"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "files left after removing the manifest's: $left"
echo "ok: removing the files of install_manifest.txt uninstalls it all"
