#!/usr/bin/env bash
# Runs the export's steps under Wine with an English locale, where Windows
# reads single-byte names in code page 1252, and looks at the scratch folder
# from outside: the export file must bear the caption's letters in UTF-8,
# and nothing garbled may stand beside it.
# Usage: export_name_locale.sh WINE_RUN PREFIX export_name_probe.exe
set -euo pipefail
wine_run=$1
prefix=$2
probe=$3

caption="Претензия «№ 1» – тест локали $$"
folder="$prefix/drive_c/KORDALN"
cleanup() { rm -f "$folder/$caption.rtf" "$folder/r.rtf"; }
trap cleanup EXIT

# Wine takes the Windows locale from the Unix one; C.UTF-8 is there on every
# Debian and is not Russian. File names on the Unix side are UTF-8.
export LANG=en_US.UTF-8 LC_ALL=C.UTF-8
out=$("$wine_run" "$prefix" "$probe" "$caption" | tr -d '\r')
echo "$out"
grep -q '^ANSI code page 1252$' <<<"$out" || { echo "not an English code page: $out"; exit 1; }

if [ ! -f "$folder/$caption.rtf" ]; then
  echo "no file named \"$caption.rtf\" in $folder:"
  ls -1 "$folder"
  exit 1
fi
[ "$(cat "$folder/$caption.rtf")" = '{\rtf1 probe}' ] || { echo "the export file's bytes differ"; exit 1; }
[ ! -e "$folder/r.rtf" ] || { echo "the scratch file stayed"; exit 1; }
# The same caption read in code page 1252 would begin "Ïðåòåíçèÿ".
if ls -1 "$folder" | grep -q 'Ïðå'; then echo "a garbled name stands in $folder"; exit 1; fi
echo "export file named in the caption's letters under code page 1252"
