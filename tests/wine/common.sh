# Helpers of the tests that run the Windows build under Wine, sourced by the
# scripts beside this one. Each test gets its own Wine prefix and HOME in a
# temporary folder, so nothing of the user's Wine or desktop is touched.

SKIP=77   # CTest's skip code (SKIP_RETURN_CODE)

# On failure the screen is kept as a picture when KORDALEN_FAILURE_SHOTS
# names a folder: the test's name and the time make the file's name.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${KORDALEN_FAILURE_SHOTS:-}" ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    mkdir -p "$KORDALEN_FAILURE_SHOTS"
    import -window root "$KORDALEN_FAILURE_SHOTS/$(basename "$0" .sh)-$(date +%H%M%S).png" 2>/dev/null || true
  fi
  exit 1
}

# Skips the test when one of the tools it runs is not installed.
need() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit $SKIP; }
  done
}

# Runs the calling script again inside a virtual X server of its own,
# unless it already runs in one that a caller of this file started.
in_xvfb() {
  need xvfb-run
  if [ -z "${KORDALEN_XVFB:-}" ]; then
    export KORDALEN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x900x24" "$0" "$@"
  fi
}

# Waits up to $3 seconds (10 by default) for a shell condition to hold.
await() {
  local tries=$(( ${3:-10} * 10 ))
  for _ in $(seq "$tries"); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  fail "$2"
}

# An English (United States) locale with UTF-8 file names, made in the
# work folder when the system has not generated it: Windows' ANSI code
# page is then 1252, and the program's file names must not depend on it.
english_locale() {
  if ! locale -a 2>/dev/null | grep -qix 'en_US.utf-\?8'; then
    need localedef
    mkdir -p "$work/locale"
    localedef -i en_US -f UTF-8 "$work/locale/en_US.UTF-8" 2>/dev/null \
      || fail "localedef could not make en_US.UTF-8"
    export LOCPATH="$work/locale"
  fi
  # (The shell itself may not see the locale made here; only its children need it.)
  { export LANG=en_US.UTF-8; unset LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE; } 2>/dev/null
}

# A new 64-bit Wine prefix in $work/prefix, with HOME in $work/home. Wine
# makes no menu entries or file associations on the desktop, and does not
# offer to install Mono or Gecko, which the program does not use.
new_prefix() {
  need wine wineboot wineserver
  export HOME="$work/home"
  mkdir -p "$HOME"
  export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
  wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; fail "wineboot could not make a prefix"; }
  wineserver -w
  drive_c="$WINEPREFIX/drive_c"
}

# Ends every process of the private prefix and removes the work folder.
cleanup() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
  fi
  [ -n "${work:-}" ] && rm -rf "$work"
}

# The top-level windows of a Wine program, found by class: Wine sets
# WM_CLASS to the name of the executable.
windows_of() { xdotool search --onlyvisible --class "$1" 2>/dev/null || true; }

# A window's title as Wine sets it in _NET_WM_NAME (UTF-8); WM_NAME is in
# the X locale's character set and may hold question marks.
title_of() {
  xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# The first visible window of class $1 titled $2, waited for up to $3 s.
await_window() {
  local class=$1 title=$2 seconds=${3:-30} w
  for _ in $(seq $(( seconds * 5 ))); do
    for w in $(windows_of "$class"); do
      if [ "$(title_of "$w")" = "$title" ]; then echo "$w"; return 0; fi
    done
    sleep 0.2
  done
  return 1
}
