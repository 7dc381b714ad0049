#!/usr/bin/env bash
# kordalen.exe stands alone on any Windows 10 or 11: a 64-bit GUI program
# that imports only DLLs of the system itself, with the C++ run time,
# libgcc and winpthread linked in rather than shipped beside it.
# Usage: imports.sh KORDALEN_EXE OBJDUMP
set -euo pipefail
. "$(dirname "$0")/common.sh"
exe=$1
objdump=$2
need "$objdump"

headers=$("$objdump" -p "$exe") || fail "$objdump cannot read $exe"
grep -q '^Magic[[:space:]]*020b' <<<"$headers" || fail "not a 64-bit (PE32+) image"
grep -q '^Subsystem[[:space:]]*00000002' <<<"$headers" || fail "not a Windows GUI program: it would open a console"

# DLLs that come with every Windows 10 and 11 (the api-ms-win-* names are
# the system's API sets, the Universal C run time among them).
system_dll='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|shlwapi|ole32|oleaut32|advapi32|msvcrt|ucrtbase|ntdll|windowscodecs|uxtheme|msftedit|riched20|shcore|dwmapi|imm32|version|api-ms-win-[a-z0-9-]+)\.dll$'

imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | sort -fu)
[ -n "$imports" ] || fail "no import table found"
echo "imports:"; sed 's/^/  /' <<<"$imports"

bad=""
while read -r dll; do
  if grep -qiE '^(libstdc\+\+|libgcc|libwinpthread)' <<<"$dll"; then
    bad+=" $dll (the mingw run time, to be linked statically)"
  elif ! grep -qiE "$system_dll" <<<"$dll"; then
    bad+=" $dll"
  fi
done <<<"$imports"
[ -z "$bad" ] || fail "imports DLLs that Windows does not have:$bad"
echo "imports: all checks passed"
