#!/usr/bin/env bash
# The real program under Xvfb, driven with the keyboard and the mouse: the
# scratch file holds each document the selection passes over, categories
# leave it alone, Send to Word hands the desktop the export file, and Exit
# removes the scratch file.
# Usage: documents_and_export.sh KORDALEN RTFDUMP STORE_DIR RECORDING_OPENER
# Exits with 77, CTest's skip code, where xvfb-run or xdotool is missing.
set -euo pipefail
source "$(dirname "$0")/../support/on_xvfb.sh"
on_xvfb 1280x900 "$@"
shift
kordalen=$1
rtfdump=$2
store=$3
recording_opener=$4

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME" "$work/bin"
# The desktop's opener, replaced by one that records what it is asked to
# open in $work/bin/opened.
ln -s "$recording_opener" "$work/bin/xdg-open"
opened=$work/bin/opened
export PATH="$work/bin:$PATH"
scratch="$HOME/KORDALN/r.rtf"

fail() { echo "FAIL: $*"; exit 1; }
# Waits up to five seconds for a condition to hold.
await() { for _ in $(seq 50); do if eval "$1"; then return 0; fi; sleep 0.1; done; fail "$2"; }
holds() { [ -f "$scratch" ] && cmp -s "$scratch" "$store/DOC_$1.rtf"; }
key() { xdotool key --window "$win" "$@"; sleep 0.15; }

# A scratch file left by an earlier run, and an export file the user filled in.
mkdir -p "$HOME/KORDALN"
echo stale > "$scratch"
echo "filled in by the user" > "$HOME/KORDALN/Расписка.rtf"

"$kordalen" & pid=$!
win=$(xdotool search --sync --name '^Кордален$' | head -1)
xdotool windowfocus --sync "$win"
await '[ ! -e "$scratch" ]' "start-up deletes the stale scratch file"
[ "$(cat "$HOME/KORDALN/Расписка.rtf")" = "filled in by the user" ] || fail "start-up touched an export file"

key Down                       # the first category
sleep 0.3
[ ! -e "$scratch" ] || fail "a category wrote the scratch file"
key Right                      # expand it
for k in 1 2 3 4; do
  key Down
  await "holds $k" "scratch file holds DOC_$k"
done
key Down                       # the next category
sleep 0.3
holds 4 || fail "a category changed the scratch file"
key Right
key Down
await "holds 5" "scratch file holds DOC_5"

# Tools > Send to Word from the keyboard.
key alt+t
key s
export_file="$HOME/KORDALN/Исковое заявление о взыскании алиментов на несовершеннолетних детей.rtf"
await '[ -f "$opened" ]' "the desktop is asked to open the export"
[ "$(head -1 "$opened")" = "$export_file" ] || fail "opened $(cat "$opened")"
cmp -s "$export_file" "$store/DOC_5.rtf" || fail "the export file is not DOC_5"
[ ! -e "$scratch" ] || fail "the scratch file was not moved"

# The toolbar button, after the next document: a new export file.
key Down
await "holds 6" "scratch file holds DOC_6"
# The Send to Word button sits first on the toolbar, under the menu bar.
xdotool mousemove --window "$win" 27 45 click 1
await '[ "$(wc -l < "$opened")" -ge 2 ]' "the toolbar button asks the desktop to open the export"
second=$(sed -n 2p "$opened")
cmp -s "$second" "$store/DOC_6.rtf" || fail "the toolbar export is not DOC_6: $second"

# A word processor reads what we hand it to the same text as the viewer's reader.
if command -v soffice >/dev/null; then
  soffice -env:UserInstallation="file://$work/profile" --headless --infilter="Rich Text Format" \
    --convert-to 'txt:Text (encoded):UTF8' --outdir "$work/lo" "$export_file" >/dev/null 2>&1
  normalise() { sed '1s/^\xEF\xBB\xBF//' | tr -s ' \t\r\n' '    ' | sed 's/^ //; s/ $//'; }
  [ "$("$rtfdump" "$export_file" | normalise)" = "$(normalise < "$work/lo/"*.txt)" ] || fail "LibreOffice reads the export differently"
fi

# File > Exit removes the scratch file and ends with 0.
key Down
await "holds 7" "scratch file holds DOC_7"
key alt+f
# Only the press: it chooses Exit, and the window may be gone before a
# release could reach it.
xdotool keydown --window "$win" e
wait "$pid" || fail "exit code $?"
[ ! -e "$scratch" ] || fail "Exit left the scratch file"
[ "$(cat "$HOME/KORDALN/Расписка.rtf")" = "filled in by the user" ] || fail "an export file was touched"
echo "documents and export: all checks passed"
