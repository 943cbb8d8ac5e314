#!/usr/bin/env bash
# Builds the page into build-web/site/ and serves it on http://127.0.0.1:8000/ with
# python3's own server; --no-serve only builds. Installs only what the page needs;
# prints nothing of the build unless it fails, and then its last lines.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
case "${1:-}" in
  "") ;;
  --no-serve) serve=0 ;;
  *) echo "usage: scripts/web.sh [--no-serve]" >&2; exit 2 ;;
esac
source scripts/build_common.sh
scripts/setup.sh web
export NODE_PATH=/usr/share/nodejs # emscripten's JavaScript tools find their modules there
# The tools the page's build runs (the frames tool, which draws its icons, and the
# font's header writer) are built for this machine: in build/ when that is configured,
# else in build-web-native/ on its own.
native=(build)
[ -f build/CMakeCache.txt ] || native=(build-web-native Release)
build_page() {
  build_in "${native[@]}" -- kite_page_tools &&
    build_in --emscripten build-web Release -DKITE_NATIVE_BUILD="$PWD/${native[0]}" -- kite_site
}
quietly build-web/web-build.log build_page
[ "$serve" -eq 1 ] || exit 0
echo "Tessary Kite is served at http://127.0.0.1:8000/ (Ctrl+C stops the server)"
exec python3 -m http.server --bind 127.0.0.1 8000 --directory build-web/site
