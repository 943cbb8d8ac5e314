#!/usr/bin/env bash
# Installs the Debian packages that a use of the project needs, and nothing more:
#   setup.sh run     building and running the program (scripts/run.sh)
#   setup.sh plan    building and running the plan command (scripts/plan.sh)
#   setup.sh web     building and serving the page (scripts/web.sh)
#   setup.sh test    everything: the tests, the measurements, the fuzzing as well
# Does nothing when all of them are present; uses sudo when not run as root.
set -euo pipefail

run_packages=(
  cmake g++ make pkg-config            # the build
  libsdl2-dev                          # window, keyboard, audio
  console-data                         # the 8 x 14 code page 437 font, built in at build time
  zlib1g-dev libpng-dev                # reading it then; PNG frames and the icons they make
)
plan_packages=(
  cmake g++ make pkg-config            # the build
  libcairo2-dev libpango1.0-dev        # the plan's PDF and SVG, and its text
  fonts-dejavu-core                    # the plan's font
  libqpdf-dev qpdf                     # the PDF's catalog (actual size); qpdf --qdf to read it
)
web_packages=(
  cmake make g++                       # the build, and the font's byte array (font-header)
  console-data zlib1g-dev              # the font, decompressed at build time
  libpng-dev                           # the frames tool, which draws the page's icons
  emscripten                           # the page's WebAssembly
  python3                              # the page's build scripts and its local server
)
test_packages=(
  poppler-utils librsvg2-bin           # the plan's PDF and SVG checked from outside
  python3-ezdxf                        # the plan's DXF read back as a CAD program reads it
  chromium python3-websocket           # the page in a real browser

  libgtest-dev googletest              # unit tests
  libbenchmark-dev                     # benchmarks
  xvfb xauth xdotool imagemagick       # tests in a real window
  openbox                              # a window manager there, for full screen
  wmctrl                               # the window manager's close, as the close button
  x11-utils                            # xprop: waiting for the window manager
  libx11-dev libxtst-dev               # the probes of scripts/measure.sh
  libxfixes-dev                        # the window tests' pointer probe
  valgrind                             # the memcheck pass, tests/window/valgrind_test.sh
  clang libclang-rt-14-dev             # fuzz targets and sanitizer runtimes
  desktop-file-utils                   # desktop-file-validate, for the installed entry
  scdoc groff-base man-db              # the manual pages, built and checked for warnings
  appstream                            # appstreamcli validate, for the metainfo
  dpkg-dev lintian                     # the .deb: dpkg-shlibdeps, dpkg -c, lintian
  time bc                              # scripts/measure_plan.sh: peak memory, arithmetic
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  plan) packages=("${plan_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${plan_packages[@]}" "${web_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: setup.sh [run | plan | web | test]" >&2; exit 2 ;;
esac
# Each package once, where the groups share some (the build's).
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
