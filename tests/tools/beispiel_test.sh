#!/usr/bin/env bash
# The sample is opened as a copy in the user's folder: writing the copy leaves the shipped file
# as it is, a second start keeps the user's copy, and a newer shipped sample replaces it.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
kopie_wurzel="$tmp/wurzel"
mkdir -p "$kopie_wurzel/tools" "$kopie_wurzel/examples"
cp "$wurzel/tools/beispiel.sh" "$kopie_wurzel/tools/"
cp "$wurzel/examples/Bremsweg.kmr" "$kopie_wurzel/examples/"
beispiel="$kopie_wurzel/examples/Bremsweg.kmr"
vorher="$(cat "$beispiel")"

kopie="$(HOME="$tmp/home" XDG_DATA_HOME= "$kopie_wurzel/tools/beispiel.sh")"
case "$kopie" in "$tmp/home/"*) ;; *) echo "Kopie nicht im Benutzerordner: $kopie"; exit 1;; esac
cmp "$kopie" "$beispiel"
echo "Rand = 1" >> "$kopie"           # the user saves
touch -d '2000-01-01' "$beispiel"
[ "$(HOME="$tmp/home" XDG_DATA_HOME= "$kopie_wurzel/tools/beispiel.sh")" = "$kopie" ]
grep -q "Rand = 1" "$kopie" || { echo "Kopie des Benutzers überschrieben"; exit 1; }
[ "$(cat "$beispiel")" = "$vorher" ] || { echo "Beispiel verändert"; exit 1; }

touch -d '2100-01-01' "$beispiel"      # a newer sample ships
HOME="$tmp/home" XDG_DATA_HOME= "$kopie_wurzel/tools/beispiel.sh" > /dev/null
cmp "$kopie" "$beispiel"
grep -q "Rand = 1" "$kopie.bak"
echo ok
