#!/usr/bin/env bash
# rtfdump on what it may be given: a document, nothing, --help, and names
# that are no file to read (a folder, a pipe with no writer, a device that
# never ends, no file at all), and a document whose reading needs more
# memory than it may have. Each row: the exit status and the exact text on
# stderr, or on stdout for a row that succeeds; no row may hang or dump core.
# Usage: rtfdump_cases.sh RTFDUMP SANITIZED
# SANITIZED (1 under AddressSanitizer, whose allocator reports running out
# of memory itself and cannot run under an address-space limit) leaves out
# the row that runs out of memory.
set -uo pipefail
rtfdump=$1
sanitized=${2:-0}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{\\rtf1 x\\par}' > "$work/x.rtf"
mkfifo "$work/fifo"
# About 4 MB of paragraphs: some 400 MB to read, 200 MB allowed below.
{ printf '{\\rtf1 '; yes '\par' | tr -d '\n' | head -c 4000000; printf '}'; } > "$work/pars.rtf"

failures=0
# check NAME MEMORY_KB STATUS STREAM EXPECTED [ARGUMENT...]
# MEMORY_KB "-" gives the usual limit, 1 GB of address space, so that a
# row that reads without end cannot take the machine's memory (none under
# AddressSanitizer); STREAM is out or err; the other stream must stay empty.
check() {
  local name=$1 memory=$2 status=$3 stream=$4 expected=$5
  shift 5
  local got
  [ "$memory" = - ] && memory=1000000
  (
    [ "$sanitized" = 1 ] || ulimit -v "$memory"
    exec timeout 10 "$rtfdump" "$@" > "$work/out" 2> "$work/err"
  )
  got=$?
  local other=err
  [ "$stream" = err ] && other=out
  if [ "$got" -ne "$status" ] || [ "$(cat "$work/$stream")" != "$expected" ] || [ -s "$work/$other" ]; then
    echo "FAIL: $name: exit status $got (expected $status)"
    echo "  $stream: $(cat "$work/$stream")"
    echo "  expected: $expected"
    [ -s "$work/$other" ] && echo "  $other: $(cat "$work/$other")"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

usage="usage: rtfdump [--format] FILE"
check "a document"     -  0 out "x"                                                         "$work/x.rtf"
check "--help"         -  0 out "$usage"                                                    --help
check "no file named"  -  2 err "$usage"
check "a folder"       -  1 err "rtfdump: Cannot open file $work: a folder, not a file"     "$work"
check "a pipe"         -  1 err "rtfdump: Cannot open file $work/fifo: not a regular file"  "$work/fifo"
check "/dev/zero"      -  1 err "rtfdump: Cannot open file /dev/zero: not a regular file"   /dev/zero
check "no such file"   -  1 err "rtfdump: Cannot open file $work/none.rtf: No such file or directory" "$work/none.rtf"
if [ "$sanitized" != 1 ]; then
  check "out of memory" 200000 1 err "rtfdump: out of memory reading $work/pars.rtf"        "$work/pars.rtf"
fi

[ "$failures" -eq 0 ] || { echo "$failures of the rows failed"; exit 1; }
echo "rtfdump: all rows passed"
