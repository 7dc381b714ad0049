#!/usr/bin/env bash
# Sets up everything the tests need, builds, and runs the whole test suite:
# every test, then the Windows build's tests under Wine, then the Linux
# in-process suites under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, then each fuzz target for a minute.
# KORDALEN_QUICK=1 runs the tests of both builds alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs=${KORDALEN_JOBS:-$(nproc)}

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORDALEN_TESTS=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

# The Windows build (mingw-w64) and its tests, run under Wine.
KORDALEN_JOBS=$jobs scripts/build-windows.sh
# The Windows build's window tests need an X display for Wine; the screen is
# larger than the biggest window a test asks for, since Wine keeps windows
# within it.
if [ -n "${DISPLAY:-}" ]; then
  ctest --test-dir build/windows --output-on-failure -j "$jobs"
else
  xvfb-run -a -s '-screen 0 1600x1200x24' ctest --test-dir build/windows --output-on-failure -j "$jobs"
fi

[ "${KORDALEN_QUICK:-0}" = 1 ] && exit 0

# The in-process suites again under the sanitizers (sanitize.sh says which
# labels it leaves out, and why).
scripts/sanitize.sh
scripts/fuzz.sh "${KORDALEN_FUZZ_SECONDS:-60}"
