#!/usr/bin/env bash
# The installer under Wine: /S installs without a question into Program
# Files, with the Start-menu entry, the uninstaller and its entry in the
# system's list of programs, and registers no file type; it installs over
# itself too. The installed program starts and shows its window. The
# uninstaller, silent too, takes all of it away again and leaves the
# user's documents in C:\KORDALN.
# Usage: install_and_start.sh KORDALEN_SETUP_EXE KORDALEN_EXE
set -euo pipefail
. "$(dirname "$0")/common.sh"
in_xvfb "$@"
setup=$1
built_exe=$2
need xdotool xprop
[ -f "$setup" ] || fail "no installer at $setup"

work=$(mktemp -d)
trap cleanup EXIT
english_locale
new_prefix

program_dir="$drive_c/Program Files/Кордален"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Кордален.lnk"
uninstall_key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kordalen]'
# The file types, classes and verbs of the prefix: HKCR and the users'
# classes, as Wine keeps them on disk, without the times of change.
registry_classes() {
  cat "$WINEPREFIX"/system.reg "$WINEPREFIX"/user.reg |
    awk '/^\[/ { inside = ($0 ~ /^\[Software\\\\Classes/) } inside && !/^#time/' |
    sed 's/^\(\[.*\]\) [0-9]*$/\1/'
}
registry_classes > "$work/classes.before"

# --- Silent install ------------------------------------------------------
timeout 120 wine "$setup" /S || fail "the installer ended with status $?"
wineserver -w   # the registry is on disk once the prefix's server has ended
[ -f "$program_dir/kordalen.exe" ] || fail "no kordalen.exe in Program Files: $(ls "$drive_c/Program Files")"
cmp -s "$program_dir/kordalen.exe" "$built_exe" || fail "the installed kordalen.exe is not the one built"
[ -f "$program_dir/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu entry"
grep -qF "$uninstall_key" "$WINEPREFIX/system.reg" || fail "no entry in the list of installed programs"
sed -n "/^$(sed 's/[][\\]/\\&/g' <<<"$uninstall_key")/,/^\$/p" "$WINEPREFIX/system.reg" > "$work/entry"
for value in DisplayName DisplayVersion Publisher UninstallString QuietUninstallString DisplayIcon; do
  grep -q "^\"$value\"=" "$work/entry" || fail "the uninstall entry has no $value"
done
grep -q 'uninstall.exe' "$work/entry" || fail "the uninstall entry does not name the uninstaller"
# No file type, class or verb is registered or changed.
registry_classes > "$work/classes.after"
diff "$work/classes.before" "$work/classes.after" > "$work/classes.diff" \
  || fail "the installer changed file types or classes: $(head -20 "$work/classes.diff")"

# Installing again over the installed program, as an update does, works
# silently too and leaves one entry.
timeout 120 wine "$setup" /S || fail "installing again ended with status $?"
wineserver -w
cmp -s "$program_dir/kordalen.exe" "$built_exe" || fail "installing again lost kordalen.exe"
[ "$(grep -cF "$uninstall_key" "$WINEPREFIX/system.reg")" -eq 1 ] || fail "installing again made a second entry"

# --- The installed program starts ----------------------------------------
wine "C:\\Program Files\\Кордален\\kordalen.exe" & pid=$!
win=$(await_window kordalen.exe "Кордален" 60) || fail "the installed program showed no window titled Кордален"
[ -d "$drive_c/KORDALN" ] || fail "the program did not make C:\\KORDALN"
echo "kept by the user" > "$drive_c/KORDALN/Арбитраж.rtf"
xdotool windowfocus --sync "$win"
xdotool key alt+space; sleep 0.3; xdotool key c   # Close on the system menu
status=0
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end when closed from the system menu"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# --- Silent uninstall ----------------------------------------------------
timeout 120 wine "C:\\Program Files\\Кордален\\uninstall.exe" /S || fail "the uninstaller ended with status $?"
wineserver -w   # it goes on from a copy in the temporary folder
[ ! -e "$program_dir" ] || fail "the program's folder is still there: $(ls "$program_dir")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is still there"
! grep -qF "$uninstall_key" "$WINEPREFIX/system.reg" || fail "the uninstall entry is still there"
[ "$(cat "$drive_c/KORDALN/Арбитраж.rtf")" = "kept by the user" ] || fail "the uninstaller touched the user's documents"
echo "install and start: all checks passed"
