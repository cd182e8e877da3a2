#!/usr/bin/env bash
# Compares two builds on what a user sees of a configuration: the four samples and the steering
# sample with 2,000 further panels are opened in each build's main window, laid out and saved;
# the saved files and the layouts (every record's name, box and visibility) must agree byte for
# byte. Usage: vergleich_gespeichert.sh BUILD_VORHER BUILD_NACHHER (each with tests/tests_workbench).
set -euo pipefail
[ $# -eq 2 ] || { echo "Aufruf: $0 BAUORDNER_VORHER BAUORDNER_NACHHER" >&2; exit 2; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
filter='VieleElemente.DieVierBeispieleWieZuvor:VieleElemente.ZweitausendPanels*'
for seite in vorher nachher; do
  bau="$1"; [ "$seite" = nachher ] && bau="$2"
  QT_QPA_PLATFORM=offscreen KINEMORA_VERGLEICH_AUSGABE="$tmp/$seite" \
    "$bau/tests/tests_workbench" --gtest_filter="$filter" > "$tmp/$seite.log" 2>&1 \
    || { cat "$tmp/$seite.log"; echo "Test im Bauordner $bau fehlgeschlagen" >&2; exit 1; }
done
anzahl="$(ls "$tmp/vorher" | wc -l)"
[ "$anzahl" -eq 10 ] || { echo "$anzahl statt 10 Dateien geschrieben" >&2; exit 1; }
diff -r "$tmp/vorher" "$tmp/nachher"
echo "gleich: $(cd "$tmp/vorher" && ls | tr '\n' ' ')"
