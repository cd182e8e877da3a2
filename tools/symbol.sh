#!/usr/bin/env bash
# Renders the workbench's icon (apps/applikation/symbol/kinemora.svg) into the PNG sizes of the
# desktop's icon theme, beside the drawing. Run it after changing the drawing; the PNGs are kept
# in the repository so that building needs no renderer.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
ordner="$wurzel/apps/applikation/symbol"
if ! command -v rsvg-convert >/dev/null; then
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends librsvg2-bin
fi
for groesse in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$groesse" -h "$groesse" "$ordner/kinemora.svg" -o "$ordner/kinemora-$groesse.png"
done
