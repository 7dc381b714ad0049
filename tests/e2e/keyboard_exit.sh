#!/usr/bin/env bash
# Runs the real program on a virtual X display with HOME in a temporary
# folder, drives it with the keyboard, and checks the scratch folder:
#   - a stale r.rtf is gone at start-up, export files are untouched;
#   - File > Exit (Alt+F, E) removes r.rtf again and ends with exit code 0.
# Usage: keyboard_exit.sh <kordalen executable>
# Exits with 77, CTest's skip code, where xvfb-run or xdotool is missing.
set -euo pipefail
source "$(dirname "$0")/../support/on_xvfb.sh"
on_xvfb 1280x800 "$@"
shift
program=$1

home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$home/KORDALN"
echo '{\rtf1 left by the last run}' > "$home/KORDALN/r.rtf"
echo '{\rtf1 exported earlier}' > "$home/KORDALN/Арбитраж.rtf"
before=$(sha256sum "$home/KORDALN/Арбитраж.rtf")

"$program" &
pid=$!

window=$(xdotool search --sync --onlyvisible --name '^Кордален$' | head -1)
[ -n "$window" ] || fail "the main window did not appear"
# Without a window manager nobody gives the window the input focus.
xdotool windowfocus --sync "$window"
sleep 0.5

[ ! -e "$home/KORDALN/r.rtf" ] || fail "the stale scratch file is still there after start-up"
[ -d "$home/KORDALN" ] || fail "no scratch folder"
[ "$(sha256sum "$home/KORDALN/Арбитраж.rtf")" = "$before" ] || fail "an export file changed at start-up"

# Open a document with the keyboard, so a new scratch file exists.
xdotool key --delay 150 Down Right Down
for _ in $(seq 50); do [ -e "$home/KORDALN/r.rtf" ] && break; sleep 0.1; done
[ -e "$home/KORDALN/r.rtf" ] || fail "selecting the first document wrote no scratch file"

# The About box and back: the main window gets the input again.
xdotool key --delay 150 alt+h a
xdotool search --sync --onlyvisible --name '^About$' >/dev/null || fail "no About box"
xdotool key --delay 150 Escape
xdotool search --onlyvisible --name '^About$' >/dev/null || fail "Esc closed the About box"
xdotool key --delay 150 Return
sleep 0.5
xdotool search --onlyvisible --name '^About$' >/dev/null && fail "Enter did not close the About box"

xdotool key --delay 200 alt+f e
status=0
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after File > Exit"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
[ ! -e "$home/KORDALN/r.rtf" ] || fail "Exit left the scratch file"
[ "$(sha256sum "$home/KORDALN/Арбитраж.rtf")" = "$before" ] || fail "an export file changed at Exit"
echo "PASS"
