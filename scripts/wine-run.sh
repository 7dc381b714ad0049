#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix, which is made on
# first use (once, however many runs start together), with Wine's own
# messages off. The Windows build's tests run through this.
# Usage: scripts/wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No dialog asking to install Mono or Gecko while the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

if [ ! -f "$prefix/.kordalen-ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.kordalen-ready" ]; then
      wineboot --init >/dev/null 2>&1
      # Without a window manager, Wine waits for one at every hide of a
      # managed window; the tests' windows are left unmanaged.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
      wineserver --wait
      touch "$prefix/.kordalen-ready"
    fi
  ) 9>"$prefix.lock"
fi

# CTest waits until every process holding a test's output has closed it.
# The prefix's server and services, started by whichever test comes first,
# would hold it for as long as other tests keep them alive; so the program's
# output goes through a file, which they may keep.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
exit "$status"
