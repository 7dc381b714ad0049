#!/usr/bin/env bash
# Fills a seed directory for the fuzz targets, one subfolder a target:
#   item_stream  the shipped catalogue block, its bare stream, each of its
#                root subtrees alone, and hand-made streams at the edges the
#                reader checks (empty, 255-byte caption, nesting at the bound)
#   native_path  Windows-style paths built from the catalogue's captions and
#                paths that try to leave the drive root
#   rtf          the store's documents (copied) and the shared RTF corpus
#                (symbolic links: the corpus is read in place, never copied)
# The seeds are only read by the fuzzers; new inputs go to build/fuzz/corpus.
# The seeds that come from the catalogue block are written by
# item_stream_seeds, with the item stream's own writer.
# Usage: fuzz/make-seeds.sh [SEED_DIR [ITEM_STREAM_SEEDS]]
#   (defaults build/fuzz/seeds and the tool built in build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/fuzz/seeds}
seeds_tool=${2:-build/fuzz/fuzz/item_stream/item_stream_seeds}
catalogue=content/TreeView1.Items.Data
store=content/store
corpus=${KORDALEN_RTF_CORPUS:-$(cd .. && pwd)/shared/rtf-corpus}

rm -rf "$out"
mkdir -p "$out/item_stream" "$out/native_path" "$out/rtf"

# --- item_stream, and the captions as paths -------------------------------
"$seeds_tool" "$catalogue" "$out/item_stream" "$out/native_path"

# --- native_path ----------------------------------------------------------
np=$out/native_path
n=0
paths=(
    'C:\KORDALN' 'c:\KORDALN\r.rtf' 'c:\KORDALN\' 'c:KORDALN\\r.rtf' 'C:' 'c:' ''
    'c:\KORDALN\..\..\etc\passwd' '..\..\..' '\KORDALN\.\x' 'c:/KORDALN/./r.rtf'
    'D:\KORDALN\r.rtf' '\\server\share\r.rtf' '/etc/passwd' 'c:\a\...\b' 'c:\a\.. \b'
    'c:\a\..\..\..\..\..\..\..\..\..\..\b' 'c:..\x' 'C:\.' 'C:\..'
)
for p in "${paths[@]}"; do printf '%s' "$p" > "$np/path-$n"; n=$(( n + 1 )); done
printf 'c:\\KORDALN\0\\..\\..\\x' > "$np/path-nul"
printf 'c:\\\x98\\\xc0\xff\xb9.rtf' > "$np/path-hole-and-cyrillic"
printf 'c:\\\xd0\x9f\xd1\x80\xe2\x80\x93.rtf' > "$np/path-utf8-bytes"
for (( b = 128; b < 256; b += 16 )); do
    for (( k = b; k < b + 16; k++ )); do printf "\\x$(printf %02x $k)"; done > "$np/bytes-$b"
done

# --- rtf ------------------------------------------------------------------
cp "$store"/DOC_*.rtf "$out/rtf/"
if [ -d "$corpus" ]; then
    while IFS= read -r -d '' f; do
        rel=${f#"$corpus"/}
        ln -s "$f" "$out/rtf/corpus-${rel//\//_}"
    done < <(find "$corpus" -type f -iname '*.rtf' -print0)
fi

for d in "$out"/*/; do echo "seeds: $(find "$d" -maxdepth 1 \( -type f -o -type l \) | wc -l) in $d"; done
