#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks it as Debian
# would: lintian reports no error; its control fields and file list hold each piece;
# the manual pages, the metainfo, the desktop entry and the completion it carries pass
# their checks; and its commands, unpacked with dpkg -x into a temporary root, print
# the version. Where the test runs as root in CI (a machine of its own), the package is
# also installed with dpkg -i, run, and removed again, leaving none of its files.
# Usage: package_test.sh BUILD VERSION
set -euo pipefail
build="$1"
version="$2"
tools=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
deb="$work/tessary-kite_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb")"

report=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -q '^E: ' <<<"$report"; then fail "lintian reports errors: $report"; fi
echo "ok: lintian reports no error${report:+ (it says: $(grep -c . <<<"$report") lines)}"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tessary-kite ] || fail "the package is named $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version)"
names() { grep -q "\(^\|, \| | \)$1\( \|,\||\|$\)" <<<"$(field "$2")"; }
for needed in fonts-dejavu-core libsdl2-2.0-0 libcairo2 libc6; do
  names "$needed" Depends || fail "Depends lacks $needed"
done
# The console font's glyphs are built into the programs: installing them must not pull
# in console-data (and with it kbd, console-common and a question about keymaps).
for field in Depends Pre-Depends Recommends; do
  ! names console-data "$field" || fail "$field names console-data: $(field "$field")"
done

id=org.example.tessary_kite.TessaryKite
listed=$(dpkg -c "$deb" | awk '{print $NF}')
for path in usr/bin/tessary-kite usr/bin/tessary-kite-frames usr/bin/tessary-kite-plan \
    usr/share/man/man1/tessary-kite.1.gz usr/share/man/man1/tessary-kite-frames.1.gz \
    usr/share/man/man1/tessary-kite-plan.1.gz usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/bash-completion/completions/tessary-kite-plan \
    usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/doc/tessary-kite/copyright usr/share/doc/tessary-kite/changelog.gz; do
  grep -qx "\./$path" <<<"$listed" || fail "the package holds no $path"
done
echo "ok: tessary-kite $version, its dependencies and every piece in its file list"

root="$work/root"
dpkg -x "$deb" "$root"
doc="$root/usr/share/doc/tessary-kite"
head -1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
zcat "$doc/changelog.gz" | head -1 | grep -q "^tessary-kite ($version) " ||
  fail "the changelog's latest entry is not $version"
"$tools/man_test.sh" "$root/usr/share/man/man1"
"$tools/completion_test.sh" "$root/usr/share/bash-completion/completions/tessary-kite-plan" \
  "$root/usr/bin/tessary-kite-plan"
desktop-file-validate "$root/usr/share/applications/$id.desktop" ||
  fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "the metainfo does not validate"
"$tools/version_test.sh" "$version" "$root/usr/bin/tessary-kite" \
  "$root/usr/bin/tessary-kite-frames" "$root/usr/bin/tessary-kite-plan"
echo "ok: the unpacked package's pages, entries and commands"

# A real install and removal, only on a CI machine as root, and never over an
# installed copy of the program.
if [ "$(id -u)" = 0 ] && [ "${CI:-}" = true ] && ! dpkg -s tessary-kite >/dev/null 2>&1; then
  dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
  installed=$(dpkg -L tessary-kite | grep '^/usr/')
  "$tools/version_test.sh" "$version" /usr/bin/tessary-kite /usr/bin/tessary-kite-frames \
    /usr/bin/tessary-kite-plan
  /usr/bin/tessary-kite-plan 30 cm >/dev/null || fail "the installed plan command does not run"
  dpkg -r tessary-kite >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
  left=$(while IFS= read -r path; do [ ! -f "$path" ] || echo "$path"; done <<<"$installed")
  [ -z "$left" ] || fail "dpkg -r left $left"
  echo "ok: installed with dpkg -i, run, and removed with every file"
fi
