#!/usr/bin/env bash
# Installs the build into a fresh prefix as a user would (cmake --install), and checks
# what a desktop needs of it: the three programs, a desktop entry that passes
# desktop-file-validate and names the program and its icon, AppStream metainfo that
# appstreamcli validates as it stands (no warning taken as a note), with the release
# VERSION, and the icon at 48, 128 and 256 pixels, all three named by the program's
# reverse-DNS id; then that removing the files listed in install_manifest.txt leaves nothing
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
id=org.example.tessary_kite.TessaryKite
entry="$prefix/share/applications/$id.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=tessary-kite' "$entry" || fail "the desktop entry does not start tessary-kite"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry names no $id icon"
grep -qx "StartupWMClass=$id" "$entry" || fail "the desktop entry names no window class $id"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
for size in 48 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no icon at $size pixels"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] ||
    fail "the $size-pixel icon is $(identify -format '%wx%h' "$icon")"
done
echo "ok: installed the three programs, a valid desktop entry and metainfo, the icons at 48, 128, 256"

xargs rm -f <"$build/install_manifest.txt"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "files left after removing the manifest's: $left"
echo "ok: removing the files of install_manifest.txt uninstalls it all"
