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
scripts/setup.sh web
export NODE_PATH=/usr/share/nodejs # emscripten's JavaScript tools find their modules there
log=build-web/web-build.log
mkdir -p build-web
# The page's icons are drawn by the frames tool, built for this machine: in build/ when
# that is configured, else in build-web-native/ on its own.
native=build
[ -f build/CMakeCache.txt ] || native=build-web-native
if ! { { [ "$native" = build ] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release; } &&
       cmake --build "$native" -j "$(nproc)" --target tessary-kite-frames &&
       emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
         -DKITE_FRAMES_TOOL="$PWD/$native/tessary-kite-frames" &&
       cmake --build build-web -j "$(nproc)" --target kite_site; } >"$log" 2>&1; then
  echo "web: the build failed; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi
[ "$serve" -eq 1 ] || exit 0
echo "Tessary Kite is served at http://127.0.0.1:8000/ (Ctrl+C stops the server)"
exec python3 -m http.server --bind 127.0.0.1 8000 --directory build-web/site
