#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows with mingw-w64 in
# build/windows/, leaving build/windows/kordalen.exe and its installer
# build/windows/kordalen-setup.exe there.
# KORDALEN_WINDOWS_TESTS=ON (the default) builds the tests too; they run
# under Wine with `ctest --test-dir build/windows` (scripts/test.sh does).
# Usage: scripts/build-windows.sh [extra cmake configure arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh windows
build=build/windows
jobs=${KORDALEN_JOBS:-$(nproc)}

cmake -S . -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=Release \
      -DKORDALEN_TESTS="${KORDALEN_WINDOWS_TESTS:-ON}" "$@"
cmake --build "$build" -j "$jobs"

# The installer, build/windows/kordalen-setup.exe, from the executable just
# built (the default build makes it too; naming it here keeps it made when
# the build above is ever narrowed).
cmake --build "$build" --target installer
for file in kordalen.exe kordalen-setup.exe; do
  [ -f "$build/$file" ] || { echo "build-windows.sh: $build/$file was not made" >&2; exit 1; }
done
echo "Made $build/kordalen.exe and $build/kordalen-setup.exe"
