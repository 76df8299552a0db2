#!/bin/sh
# Renders the program icon's PNGs from tessavox.svg. The PNGs are kept in the
# repository, so building needs no SVG renderer; run this after changing the
# drawing (rsvg-convert comes with Debian's librsvg2-bin).
set -e
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" tessavox.svg --output "tessavox-$size.png"
done
