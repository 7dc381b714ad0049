#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Usage: scripts/setup-deps.sh [run|test|bench|windows]   (test adds the test tools, bench the peers
# the benchmarks measure against, windows the cross-build for Windows and Wine to test it)
set -euo pipefail
mode=${1:-test}

run_pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools
          libqt6svg6 qt6-image-formats-plugins fonts-liberation2 fontconfig xdg-utils
          librsvg2-bin imagemagick)
test_pkgs=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
           x11-utils imagemagick librsvg2-bin clang clang-14 libclang-rt-14-dev
           libreoffice-writer-nogui desktop-file-utils appstream dpkg-dev file)

bench_pkgs=(unrtf pandoc hyperfine python3)

# The Windows build: the mingw-w64 cross compiler, NSIS for the installer,
# icoutils for the program's icon, and Wine on a virtual X display to test.
windows_pkgs=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis
              librsvg2-bin icoutils wine wine64 xvfb xauth xdotool x11-utils locales file)

pkgs=("${run_pkgs[@]}")
[ "$mode" = test ] && pkgs+=("${test_pkgs[@]}")
[ "$mode" = bench ] && pkgs+=("${test_pkgs[@]}" "${bench_pkgs[@]}")
[ "$mode" = windows ] && pkgs=("${windows_pkgs[@]}")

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
