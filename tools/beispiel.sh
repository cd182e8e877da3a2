#!/usr/bin/env bash
# Prints the path of the user's copy of the sample configuration, making the copy first. The
# workbench opens the copy, so that saving it never rewrites the file the repository ships. A
# copy older than the shipped sample is replaced; the replaced copy stays as ".bak".
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
beispiel="$wurzel/examples/Bremsweg.kmr"
ordner="${XDG_DATA_HOME:-$HOME/.local/share}/kinemora/Beispiele"
kopie="$ordner/Bremsweg.kmr"
mkdir -p "$ordner"
if [ ! -f "$kopie" ]; then
  cp "$beispiel" "$kopie"
elif [ "$beispiel" -nt "$kopie" ] && ! cmp -s "$beispiel" "$kopie"; then
  cp "$kopie" "$kopie.bak"
  cp "$beispiel" "$kopie"
fi
echo "$kopie"
