#!/usr/bin/env bash
# Renders the committed pictures from their SVG sources. Run after editing
# an SVG; needs rsvg-convert (librsvg2-bin) and ImageMagick, which
# `scripts/setup-deps.sh images` installs.
set -euo pipefail
cd "$(dirname "$0")"
../../scripts/setup-deps.sh images
rsvg-convert -w 128 -h 128 icon.svg -o icon.png
for svg in ImageList1/*.svg; do rsvg-convert -w 16 -h 16 "$svg" -o "${svg%.svg}.png"; done
for svg in ImageList2/*.svg; do rsvg-convert -w 32 -h 32 "$svg" -o "${svg%.svg}.png"; done
# The logo is stored as a baseline JPEG with 4:2:0 colour sampling.
tmp=$(mktemp --suffix=.png)
trap 'rm -f "$tmp"' EXIT
rsvg-convert -w 154 -h 139 logo.svg -o "$tmp"
convert "$tmp" -background white -alpha remove -sampling-factor 2x2 -quality 90 -interlace none -strip logo.jpg
