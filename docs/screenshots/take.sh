#!/usr/bin/env bash
# Takes the README's screenshots of the real program on a virtual display:
# the main window with two categories open and a document shown, and the
# About box over it.
# Usage: xvfb-run -a -s "-screen 0 1100x760x24" docs/screenshots/take.sh <kordalen>
# (`scripts/setup-deps.sh images` installs the tools it uses.)
set -euo pipefail
program=$1
out=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home
unset QT_QPA_PLATFORM

"$program" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Кордален$' | head -1)
xdotool windowfocus --sync "$window"
sleep 0.5
# Open "Арбитраж" and "Брачно-семейные отношения", show the second document.
xdotool key --delay 200 Down Right Down Down Down Down Down Right Down Up Up
sleep 1
import -window "$window" "$out/main-window.png"
xdotool key --delay 200 alt+h a
about=$(xdotool search --sync --onlyvisible --name '^About$' | head -1)
sleep 0.5
import -window "$about" "$out/about-box.png"
xdotool key Return
sleep 0.3
xdotool key --delay 200 alt+f e
wait "$pid"
