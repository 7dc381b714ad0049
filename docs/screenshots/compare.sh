#!/usr/bin/env bash
# Pictures of RTF files as the viewer shows them and as LibreOffice prints
# them, side by side, to compare the reader's rendering by eye.
# Usage: docs/screenshots/compare.sh RTSHOT OUT_DIR FILE.rtf...
#   RTFSHOT is the built tools/rtfshot; each FILE gives OUT_DIR/NAME-ours.png,
#   NAME-libreoffice.png (first page, 96 dpi) and NAME-side-by-side.png.
set -euo pipefail
rtfshot=$1 out=$2
shift 2
mkdir -p "$out"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
for file in "$@"; do
    name=$(basename "$file" .rtf)
    "$rtfshot" "$file" "$out/$name-ours.png" 700 560
    soffice -env:UserInstallation=file://"$profile" --headless --infilter="Rich Text Format" \
        --convert-to pdf --outdir "$profile" "$file" >/dev/null 2>&1
    pdftoppm -png -r 96 -f 1 -l 1 -singlefile "$profile/$name.pdf" "$out/$name-libreoffice"
    # The page's top left, where the text starts, at the viewer's size.
    convert "$out/$name-libreoffice.png" -crop 760x560+40+60 +repage "$out/$name-libreoffice.png"
    convert "$out/$name-ours.png" "$out/$name-libreoffice.png" -background white -splice 10x0 +append \
        "$out/$name-side-by-side.png"
    echo "$out/$name-side-by-side.png"
done
