#!/usr/bin/env bash
# The executable's own resources as Windows reads them: the icon group
# MAINICON first among the icon groups (Explorer shows the first), with
# every size from 16 to 256 pixels in 32 bits with alpha; the version
# information in UTF-16 with the project's version; the manifest.
# Usage: resources.sh KORDALEN_EXE VERSION
set -euo pipefail
. "$(dirname "$0")/common.sh"
exe=$1
version=$2
need wrestool icotool iconv od file

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- Icon ------------------------------------------------------------------
first_group=$(wrestool -l --type=group_icon "$exe" | head -1)
[[ "$first_group" == *"--name='MAINICON'"* ]] || fail "the first icon group is not MAINICON: $first_group"
wrestool -x --type=group_icon --name=MAINICON "$exe" > "$work/main.ico"
icons=$(icotool -l "$work/main.ico")
for size in 16 20 24 32 40 48 64 256; do
  grep -q -- "--width=$size --height=$size --bit-depth=32" <<<"$icons" \
    || fail "MAINICON has no 32-bit ${size}x${size} image: $icons"
done
# Each image comes out with its alpha channel.
icotool -x -o "$work" "$work/main.ico"
for png in "$work"/main_*.png; do
  file "$png" | grep -q 'RGBA' || fail "$(basename "$png") has no alpha channel"
done

# --- Version information ---------------------------------------------------
wrestool -x --raw --type=version "$exe" > "$work/version.bin"
[ -s "$work/version.bin" ] || fail "no version information"
# The fixed part: FILEVERSION and PRODUCTVERSION from the project's version.
offset=$(LC_ALL=C grep -obUaP '\xbd\x04\xef\xfe' "$work/version.bin" | head -1 | cut -d: -f1)
[ -n "$offset" ] || fail "no VS_FIXEDFILEINFO"
read -r minor major tweak patch pminor pmajor ptweak ppatch < <(od -An -tu2 -j $((offset + 8)) -N16 "$work/version.bin")
IFS=. read -r want_major want_minor want_patch want_tweak <<<"$version"
want="${want_major:-0}.${want_minor:-0}.${want_patch:-0}.${want_tweak:-0}"
[ "$major.$minor.$patch.$tweak" = "$want" ] || fail "FILEVERSION $major.$minor.$patch.$tweak, not $want"
[ "$pmajor.$pminor.$ppatch.$ptweak" = "$want" ] || fail "PRODUCTVERSION $pmajor.$pminor.$ppatch.$ptweak, not $want"

# The strings, read as UTF-16: each key is followed by its value.
iconv -c -f UTF-16LE -t UTF-8 "$work/version.bin" | tr '\0' '\n' > "$work/version.txt"
value_of() { awk -v key="$1" 'found && length($0) { print; exit } $0 ~ key "$" { found = 1 }' "$work/version.txt"; }
check() {
  local got
  got=$(value_of "$1")
  [ "$got" = "$2" ] || fail "$1 is \"$got\", not \"$2\""
}
check ProductName "Кордален"
check CompanyName "Издательство «Судебный лист»"
check FileDescription "Кордален"
check OriginalFilename "kordalen.exe"
check FileVersion "$version"
check ProductVersion "$version"

# --- Manifest --------------------------------------------------------------
wrestool -x --raw --type=24 --name=1 "$exe" > "$work/manifest.xml"
for needle in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
              'level="asInvoker"' \
              '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
              '>true/pm</dpiAware>' \
              '>PerMonitorV2</dpiAwareness>'; do
  tr -s ' \n' ' ' < "$work/manifest.xml" | grep -qF "$needle" || fail "the manifest lacks $needle"
done
echo "resources: all checks passed"
