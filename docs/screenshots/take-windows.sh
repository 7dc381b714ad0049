#!/usr/bin/env bash
# Takes the README's screenshot of the Windows build under Wine: the main
# window with two categories open and a document shown. Wine runs it in a
# virtual desktop of the window's own size, so that it draws the title bar
# as Windows does, in a Wine prefix of its own under an English locale.
# Usage: docs/screenshots/take-windows.sh build/windows/kordalen.exe
set -euo pipefail
exe=$(realpath "$1")
out=$(cd "$(dirname "$0")" && pwd)
. "$out/../../tests/wine/common.sh"
in_xvfb "$@"
need xdotool import

work=$(mktemp -d)
trap cleanup EXIT
english_locale
new_prefix
# Wine's own fonts (Debian's fonts-wine), where Windows has its own: "MS Sans
# Serif", Tahoma, and Marlett for the glyphs of the caption buttons. This
# Wine build does not look for them in its data folder by itself.
cp /usr/share/wine/fonts/*.ttf "$drive_c/windows/Fonts/" 2>/dev/null || true

# The outer size of the main window at 96 DPI.
wine explorer /desktop=kordalen,959x704 "$exe" >/dev/null 2>&1 &
desktop=""
for _ in $(seq 100); do
  desktop=$(xdotool search --onlyvisible --class explorer 2>/dev/null | head -1) && [ -n "$desktop" ] && break
  sleep 0.2
done
[ -n "$desktop" ] || fail "no Wine desktop"
sleep 3
xdotool windowfocus --sync "$desktop"
# Open "Арбитраж" and "Брачно-семейные отношения", show the fourth document.
xdotool key --delay 200 Home Right Down Down Down Down Down Right Down Up Up
sleep 1
import -window "$desktop" "$out/windows-main-window.png"
xdotool key --delay 200 alt+f e
sleep 1
