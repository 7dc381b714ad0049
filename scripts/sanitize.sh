#!/usr/bin/env bash
# Builds the whole program and its tests with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, and runs the in-process
# suites under them. Any report fails the run: ASan and UBSan abort the test
# that trips them, and LSan fails a test that leaks at exit. Only
# fontconfig's one-time allocations are suppressed (tests/lsan.supp says
# why); a leak of ours, in a handler too, is a failure.
# Left out, by label: xvfb, libreoffice and packaging, where other programs
# drive or read ours and the sanitizers would only slow them down, and
# long, whose memory check ASan's quarantine defeats and whose code the
# other suites run under LSan already.
# Usage: scripts/sanitize.sh [extra ctest arguments, e.g. -R RenameFile]
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build=build/asan
jobs=$(nproc)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKORDALEN_TESTS=ON -DKORDALEN_SANITIZE=ON
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$repo/tests/lsan.supp
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE 'xvfb|libreoffice|packaging|long' "$@"
