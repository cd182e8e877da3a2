#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the workbench need; skips what is present.
# With the argument "paket", only what building the Debian package needs (tools/paket.sh).
# qt6-translations-l10n brings the toolkit's German texts ("Ja", "Nein", "Abbrechen", file dialogs).
set -euo pipefail
# What the programs and the library are built with, and CPack's tools (file, dpkg-shlibdeps).
# libxcb1-dev: the wait that takes no input asks the X server directly (platform/Zeichenpause.cpp).
pakete=(build-essential cmake qt6-base-dev libgl-dev libxcb1-dev dpkg-dev file)
if [ "${1:-}" != "paket" ]; then
  pakete+=(ccache libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core fonts-liberation
           qt6-translations-l10n)
  # The checks of what a desktop shows run on Xvfb under a window manager, read the windows'
  # places and frames from the server and send input through it.
  pakete+=(openbox x11-utils xdotool)
  # The install test checks the desktop entry, the file type and the manual pages, and lintian
  # checks the package.
  pakete+=(desktop-file-utils libxml2-utils shared-mime-info man-db lintian)
  # The save is cut off at each of its system calls under strace.
  pakete+=(strace)
fi
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  als_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Es fehlen Pakete; bitte als root installieren: apt-get install ${fehlend[*]}" >&2
      exit 1
    fi
    als_root=(sudo)
  fi
  echo "Installiere: ${fehlend[*]}"
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
