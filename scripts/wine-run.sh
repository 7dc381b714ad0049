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
exec wine "$@"
