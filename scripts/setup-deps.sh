#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Usage: scripts/setup-deps.sh [run|test|bench|windows]   (test adds the test tools and the
# Windows set, bench the peers the benchmarks measure against, windows the
# mingw-w64 cross-build with Wine to run its tests and NSIS for its installer)
set -euo pipefail
mode=${1:-test}

run_pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools
          libqt6svg6 qt6-image-formats-plugins fonts-liberation2 fontconfig xdg-utils
          librsvg2-bin imagemagick)
test_pkgs=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
           x11-utils imagemagick librsvg2-bin clang clang-14 libclang-rt-14-dev
           libreoffice-writer-nogui poppler-utils desktop-file-utils appstream dpkg-dev file)

bench_pkgs=(unrtf pandoc hyperfine python3 valgrind)

# The Windows build: the posix thread model compilers (std::thread and
# friends), Wine to run the tests and the program, Xvfb and xdotool to drive
# it headless, the icon tools, NSIS, and GoogleTest's sources to build it
# with mingw.
windows_pkgs=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
              wine wine64 nsis xvfb xauth xdotool icoutils imagemagick librsvg2-bin
              googletest)

case "$mode" in
  run)     pkgs=("${run_pkgs[@]}") ;;
  test)    pkgs=("${run_pkgs[@]}" "${test_pkgs[@]}" "${windows_pkgs[@]}") ;;
  bench)   pkgs=("${run_pkgs[@]}" "${test_pkgs[@]}" "${bench_pkgs[@]}") ;;
  windows) pkgs=("${windows_pkgs[@]}") ;;
  *) echo "usage: $0 [run|test|bench|windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
