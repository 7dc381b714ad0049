#!/usr/bin/env bash
# kordalen.exe under Wine, driven with the keyboard and the mouse like a
# person would, in a prefix of its own under an English locale:
#   - start-up makes C:\KORDALN and deletes the scratch file that a run
#     closed from the system menu left behind, and touches no export file;
#   - a keyboard walk through the catalogue leaves in C:\KORDALN\r.rtf each
#     document it passes, byte for byte as stored, and categories leave
#     the scratch file alone;
#   - Send to Word, from the menu (Alt+T, S) and from the toolbar button,
#     hands on the selected document as the file named after its caption
#     and has the shell open that file, through each row of the table of
#     scratch file present/absent and export file present/absent: the
#     scratch file moves when no export file is there, a file that is there
#     opens as it is, and with neither the document comes anew from the
#     store; on a category the program says so and hands nothing on;
#   - Help > About shows the About box, which Enter closes and Esc does not;
#   - File > Exit (Alt+F, E) deletes the scratch file and ends with 0.
# The program the shell starts for .rtf files is a recorder registered in
# the test's prefix, which writes down each path it is asked to open.
# Usage: documents_and_export.sh KORDALEN_EXE RECORD_OPEN_EXE STORE_DIR CATALOGUE
set -euo pipefail
. "$(dirname "$0")/common.sh"
in_xvfb "$@"
exe=$1
recorder=$2
store=$3
catalogue=$4
need xdotool xprop cmp

work=$(mktemp -d)
trap cleanup EXIT
english_locale
new_prefix
cd "$work"

folder="$drive_c/KORDALN"
scratch="$folder/r.rtf"
opened="$drive_c/opened.txt"

# Captions from the catalogue's outline: the k-th document, the n-th category.
caption_of_document() { grep '^    ' "$catalogue" | sed -n "${1}s/^    //p"; }
caption_of_category() { grep -v '^#' "$catalogue" | grep -v '^ ' | sed -n "${1}p"; }
export_file() { echo "$folder/$1.rtf"; }
# What the shell is told to open for a caption: the program's own path.
export_path() { echo "c:\\KORDALN\\$1.rtf"; }
holds() { [ -f "$scratch" ] && cmp -s "$scratch" "$store/DOC_$1.rtf"; }
opened_count() { [ -f "$opened" ] && wc -l < "$opened" || echo 0; }
last_opened() { tail -1 "$opened" | tr -d '\r'; }
key() { xdotool key "$@"; sleep 0.25; }
# A menu's mnemonics, one key after the other as a person types them.
menu() { key "$1"; key "$2"; }
# Nothing but the main window on screen: no error box came up.
only_main_window() {
  local w
  for w in $(windows_of kordalen); do
    [ "$w" = "$win" ] || fail "$1: a second window came up, titled \"$(title_of "$w")\""
  done
}
# The Send to Word button is the first toolbar button, after an 8-pixel
# separator, under the menu bar; its middle at 96 DPI.
toolbar_send_to_word() {
  local menu_bar_height=${KORDALEN_MENU_BAR_HEIGHT:-20}
  xdotool mousemove --window "$win" $(( 8 + 39 / 2 )) $(( menu_bar_height + 2 + 38 / 2 )) click 1
  sleep 0.25
}
# A window of the program besides the main one (a message box), waited for.
await_other_window() {
  local w
  for _ in $(seq $(( $1 * 5 ))); do
    for w in $(windows_of kordalen); do
      [ "$w" != "$win" ] && { echo "$w"; return 0; }
    done
    sleep 0.2
  done
  return 1
}
start_program() {
  wine "$exe" & pid=$!
  win=$(await_window kordalen "Кордален" 60) || fail "the main window titled Кордален did not appear"
  xdotool windowfocus --sync "$win"
  sleep 0.5
}
await_exit() {
  local status=0
  timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after $1"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

# The recorder as the program that opens .rtf files, in this prefix only.
cp "$recorder" "$drive_c/record_open.exe"
wine reg add 'HKCR\.rtf' /ve /d KordalenTest.rtf /f >/dev/null
wine reg add 'HKCR\KordalenTest.rtf\shell\open\command' /ve /d '"C:\record_open.exe" "%1"' /f >/dev/null

# --- First run: the folder is made; closing leaves the scratch file -----
[ ! -e "$folder" ] || fail "a new prefix already has C:\\KORDALN"
start_program
[ -d "$folder" ] || fail "start-up did not make C:\\KORDALN"
[ ! -e "$scratch" ] || fail "a scratch file at start-up"
key Home Right Down
await "holds 1" "the scratch file does not hold DOC_1"
menu alt+space c     # Close on the system menu
await_exit "Close on the system menu"
holds 1 || fail "closing from the system menu did not leave the scratch file"

# --- Second run: the stale scratch file goes, export files stay ----------
echo "filled in by the user" > "$folder/Расписка.rtf"
start_program
await '[ ! -e "$scratch" ]' "start-up did not delete the stale scratch file"
[ "$(cat "$folder/Расписка.rtf")" = "filled in by the user" ] || fail "start-up touched an export file"

# The walk: the first category, its four documents, the second category
# and its first document. Home goes to the first category whether or not
# the tree selected it when it took the focus, as the system's tree does.
key Home
sleep 0.3
[ ! -e "$scratch" ] || fail "a category wrote the scratch file"
key Right
for k in 1 2 3 4; do
  key Down
  await "holds $k" "the scratch file does not hold DOC_$k"
done
key Down
sleep 0.3
holds 4 || fail "a category changed the scratch file"
key Right
key Down
await "holds 5" "the scratch file does not hold DOC_5"
only_main_window "the walk"

# Scratch file present, export file absent: the scratch file becomes the
# export file, and the shell opens it.
caption5=$(caption_of_document 5)
menu alt+t s
await '[ "$(opened_count)" -eq 1 ]' "the shell was not asked to open the export (menu)"
[ "$(last_opened)" = "$(export_path "$caption5")" ] || fail "the shell opened $(last_opened)"
cmp -s "$(export_file "$caption5")" "$store/DOC_5.rtf" || fail "the export file is not DOC_5"
[ ! -e "$scratch" ] || fail "the scratch file was not moved"

# Scratch file absent, export file present: the shell opens the export
# file again, unchanged.
menu alt+t s
await '[ "$(opened_count)" -eq 2 ]' "a second Send to Word did not open the export file"
[ "$(last_opened)" = "$(export_path "$caption5")" ] || fail "the second Send to Word opened $(last_opened)"
cmp -s "$(export_file "$caption5")" "$store/DOC_5.rtf" || fail "a second Send to Word changed the export file"
[ ! -e "$scratch" ] || fail "a second Send to Word made a scratch file"

# Both present: the user has filled in the export file, and the same
# document is selected again. Nothing is replaced; the filled-in file opens.
echo "filled in by the user" > "$(export_file "$caption5")"
key Up
key Down
await "holds 5" "selecting DOC_5 again did not rewrite the scratch file"
menu alt+t s
await '[ "$(opened_count)" -eq 3 ]' "Send to Word over an existing export did not open it"
[ "$(last_opened)" = "$(export_path "$caption5")" ] || fail "Send to Word over an existing export opened $(last_opened)"
[ "$(cat "$(export_file "$caption5")")" = "filled in by the user" ] || fail "Send to Word replaced a filled-in export file"
holds 5 || fail "a refused move changed the scratch file"

# The toolbar button, after the next document: a new export file.
caption6=$(caption_of_document 6)
key Down
await "holds 6" "the scratch file does not hold DOC_6"
toolbar_send_to_word
await '[ "$(opened_count)" -eq 4 ]' "the toolbar button did not have the shell open the export"
[ "$(last_opened)" = "$(export_path "$caption6")" ] || fail "the toolbar button opened $(last_opened)"
cmp -s "$(export_file "$caption6")" "$store/DOC_6.rtf" || fail "the toolbar's export file is not DOC_6"
[ ! -e "$scratch" ] || fail "the toolbar button did not move the scratch file"

# Neither file: the user has removed the export file, and the scratch file
# went with the last export. The selected document goes out anew from the
# store, and the shell opens it.
rm "$(export_file "$caption6")"
menu alt+t s
await '[ "$(opened_count)" -eq 5 ]' "Send to Word with neither file did not open the export"
[ "$(last_opened)" = "$(export_path "$caption6")" ] || fail "Send to Word with neither file opened $(last_opened)"
cmp -s "$(export_file "$caption6")" "$store/DOC_6.rtf" || fail "with neither file, the export is not DOC_6"
[ ! -e "$scratch" ] || fail "with neither file, a scratch file was left"
only_main_window "Send to Word with neither file"

# A category is no document: the program says so, and nothing is moved,
# made or opened.
category1=$(caption_of_category 1)
key Home
key Down
await "holds 1" "the scratch file does not hold DOC_1"
key Up
menu alt+t s
box=$(await_other_window 10) || fail "Send to Word on a category said nothing"
xdotool windowfocus --sync "$box"
key Return
await '[ -z "$(windows_of kordalen | grep -x "$box")" ]' "Enter did not close the message"
xdotool windowfocus --sync "$win"
[ ! -e "$(export_file "$category1")" ] || fail "Send to Word on a category made $category1.rtf"
holds 1 || fail "Send to Word on a category moved the scratch file"
[ "$(opened_count)" -eq 5 ] || fail "Send to Word on a category opened $(last_opened)"

# Help > About: the box comes up over the main window; Esc leaves it open,
# Enter closes it, and the main window takes the keys again.
menu alt+h a
about=$(await_window kordalen "About" 20) || fail "Help > About showed no window titled About"
xdotool windowfocus --sync "$about"
key Escape
sleep 0.3
[ -n "$(windows_of kordalen | grep -x "$about")" ] || fail "Esc closed the About box"
key Return
await '[ -z "$(windows_of kordalen | grep -x "$about")" ]' "Enter did not close the About box"
xdotool windowfocus --sync "$win"

# File > Exit deletes the scratch file and ends with 0; export files stay.
key Down
await "holds 1" "the scratch file does not hold DOC_1 before Exit"
only_main_window "before Exit"
menu alt+f e
await_exit "File > Exit"
[ ! -e "$scratch" ] || fail "Exit left the scratch file"
[ "$(cat "$folder/Расписка.rtf")" = "filled in by the user" ] || fail "an earlier export file was touched"
[ "$(cat "$(export_file "$caption5")")" = "filled in by the user" ] || fail "an export file was touched at Exit"
cmp -s "$(export_file "$caption6")" "$store/DOC_6.rtf" || fail "an export file changed at Exit"
echo "documents and export under Wine: all checks passed"
