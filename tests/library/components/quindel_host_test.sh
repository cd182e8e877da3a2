#!/usr/bin/env bash
# quindel-host from the command line: a new instance starts once and saves no key, a saved bag comes back byte
# for byte, a path in a file name is not taken, --help and --version answer, an unknown component ends
# with a German message, the usage and exit code 1 (an unknown option with exit code 2), with or
# without a display. Without a display a
# component to be shown ends with its message and exit code 1, and saving a bag works.
# Arguments: the program, the project's version, and which half runs: "beutel" (the bags of the
# components) or "aufruf" (help, version, unknown names, no display); two tests, so that each stays
# short under the sanitizers.
set -euo pipefail
wirt="$1"
version="$2"
teil="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/../../ohne_anzeige.sh"
export QT_QPA_PLATFORM=offscreen

if [ "$teil" = beutel ]; then
"$wirt" Kurvenfahrt --speichern "$tmp/a.txt"
[ -f "$tmp/a.txt" ] && [ ! -s "$tmp/a.txt" ] || { echo "Neue Instanz schreibt Schlüssel"; cat "$tmp/a.txt"; exit 1; }

printf 'SimulationLeiste = 3\r\n' > "$tmp/b.txt"
"$wirt" Kurvenfahrt --bag "$tmp/b.txt" --speichern "$tmp/b2.txt"
cmp "$tmp/b.txt" "$tmp/b2.txt"

printf 'ModellDatei = ../x.mod\r\n' > "$tmp/c.txt"
"$wirt" Kurvenfahrt --bag "$tmp/c.txt" --speichern "$tmp/c2.txt" --protokoll > "$tmp/c.log"
# A refused name reads as the default, which the bag leaves out.
[ ! -s "$tmp/c2.txt" ] || { echo "verweigerter Name nicht als Vorgabe gelesen"; cat "$tmp/c2.txt"; exit 1; }
grep -q "EigenschaftGeändert" "$tmp/c.log" && { echo "Lesen meldet Änderungen"; exit 1; }

"$wirt" Kurvenfahrt --pfad "$tmp" --speichern "$tmp/d.txt" --protokoll > "$tmp/d.log"
grep -qx "EigenschaftGeändert Pfad" "$tmp/d.log"
grep -qx "Pfad = $tmp" "$tmp/d.txt" || grep -q "Pfad = $tmp" "$tmp/d.txt"

# The start procedure runs on the library's controls and reports its end once.
"$wirt" Kurvenfahrt --speichern "$tmp/f.txt" --protokoll > "$tmp/f.log"
[ "$(grep -cx "StartprozedurAbgeschlossen" "$tmp/f.log")" = 1 ] || { echo "Start nicht genau einmal gemeldet"; cat "$tmp/f.log"; exit 1; }

# The object bar saves the object file under its name inside the folder: a path is not taken.
printf 'ObjektDatei = ../x.obj\r\n' > "$tmp/g.txt"
"$wirt" Punktmassen --bag "$tmp/g.txt" --speichern "$tmp/g2.txt"
[ ! -s "$tmp/g2.txt" ] || { echo "verweigerter Objektdateiname nicht als Vorgabe gelesen"; cat "$tmp/g2.txt"; exit 1; }
# Stoßdämpfer: a new instance starts once and saves nothing; its bump values come back from a bag.
"$wirt" Stoßdämpfer --speichern "$tmp/s.txt" --protokoll > "$tmp/s.log"
[ -f "$tmp/s.txt" ] && [ ! -s "$tmp/s.txt" ] || { echo "Neuer Stoßdämpfer schreibt Schlüssel"; cat "$tmp/s.txt"; exit 1; }
[ "$(grep -cx "StartprozedurAbgeschlossen" "$tmp/s.log")" = 1 ] || { echo "Stoßdämpfer nicht genau einmal gemeldet"; exit 1; }
printf 'StörungsIntervall = 3\r\nStörungsDauer = 0,25\r\n' > "$tmp/s2.txt"
"$wirt" Stoßdämpfer --bag "$tmp/s2.txt" --speichern "$tmp/s3.txt"
cmp "$tmp/s2.txt" "$tmp/s3.txt"
# The name as the sample bag's file writes it, without umlauts and ß, is the same component: it
# leaves out its own key at the default, which a bag keeps for any other component.
printf 'StörungsIntervall = 3\r\nStörungsDauer = 0,5\r\n' > "$tmp/s4.txt"
"$wirt" Stossdaempfer --bag "$tmp/s4.txt" --speichern "$tmp/s5.txt"
printf 'StörungsIntervall = 3\r\n' | cmp - "$tmp/s5.txt"

# Getriebe starts on the library's controls once; its model file key is "ModelDatei".
"$wirt" Getriebe --speichern "$tmp/getriebe.txt" --protokoll > "$tmp/getriebe.log"
[ ! -s "$tmp/getriebe.txt" ] || { echo "Neue Getriebe-Instanz schreibt Schlüssel"; cat "$tmp/getriebe.txt"; exit 1; }
[ "$(grep -cx "StartprozedurAbgeschlossen" "$tmp/getriebe.log")" = 1 ] || { echo "Getriebe: Start nicht genau einmal gemeldet"; exit 1; }
printf 'ModellDatei = x.mod\r\nKurveAnzeigenReal = 0\r\n' > "$tmp/getriebe-beutel.txt"
"$wirt" Getriebe --bag "$tmp/getriebe-beutel.txt" --speichern "$tmp/getriebe-beutel2.txt"
printf 'ModellDatei = x.mod\r\nKurveAnzeigenReal = 0\r\n' | cmp - "$tmp/getriebe-beutel2.txt"
echo ok
exit 0
fi
[ "$teil" = aufruf ] || { echo "unbekannter Teil '$teil'"; exit 2; }

# --help prints the usage with every option to the standard output and ends without error.
"$wirt" --help > "$tmp/hilfe.txt"
grep -q "^Aufruf: quindel-host <Name>" "$tmp/hilfe.txt" || { echo "Keine Hilfe:"; cat "$tmp/hilfe.txt"; exit 1; }
for option in --bag --pfad --speichern --protokoll Stoßdämpfer; do
  grep -q -- "$option" "$tmp/hilfe.txt" || { echo "Hilfe ohne $option"; exit 1; }
done
grep -q "Stoßdämpfer (Stossdaempfer)" "$tmp/hilfe.txt" || { echo "Hilfe ohne Stossdaempfer"; exit 1; }
# --version answers as the workbench's does, without a display.
code=0
leer "$wirt" --version > "$tmp/version.txt" 2> "$tmp/version.err" || code=$?
[ "$code" = 0 ] && [ "$(cat "$tmp/version.txt")" = "quindel-host $version" ] \
  || { echo "--version: Exit-Code $code, $(cat "$tmp/version.txt" "$tmp/version.err")"; exit 1; }
grep -q -- "--version" "$tmp/hilfe.txt" || { echo "Hilfe ohne --version"; exit 1; }

# The words are read in order and the first that answers holds; the name is checked after the
# last word, so --help and --version answer after a misspelt name as after the workbench's file
# name. A word beginning with "-" that is no option is an unknown option before the name and
# after it: exit code 2 and the usage on the standard error, as the workbench's. Each case: name,
# exit code, what the first line of the output (stdout, else stderr) is, the words.
while IFS='|' read -r fall erwartet_code erwartet_zeile woerter; do
  [ -n "$fall" ] || continue
  read -r -a w <<< "$woerter"
  code=0
  leer "$wirt" "${w[@]}" > "$tmp/fall.out" 2> "$tmp/fall.err" || code=$?
  zeile="$(head -n 1 "$tmp/fall.out")"
  [ -s "$tmp/fall.out" ] || zeile="$(head -n 1 "$tmp/fall.err")"
  [ "$code" = "$erwartet_code" ] && [ "$zeile" = "$erwartet_zeile" ] \
    || { echo "$fall ($woerter): Exit-Code $code, \"$zeile\" statt $erwartet_code, \"$erwartet_zeile\""; cat "$tmp/fall.err"; exit 1; }
  [ "$code" = 0 ] || grep -q "^Aufruf: quindel-host <Name>" "$tmp/fall.err" \
    || { echo "$fall ($woerter): Meldung ohne Aufruf"; cat "$tmp/fall.err"; exit 1; }
done <<FAELLE
VersionNachFalschemNamen|0|quindel-host $version|Fahrrad --version
HilfeNachFalschemNamen|0|Aufruf: quindel-host <Name> [--bag Datei] [--pfad Ordner] [--speichern Datei] [--protokoll]|Fahrrad -h
VersionNachDemNamen|0|quindel-host $version|Anhalteweg --bag x.txt --version
HilfeNachZuVielenAngaben|0|Aufruf: quindel-host <Name> [--bag Datei] [--pfad Ordner] [--speichern Datei] [--protokoll]|Anhalteweg Getriebe --help
VersionVorFalschemNamen|0|quindel-host $version|--version Fahrrad
FalscherNameOhneAntwort|1|Die Komponente "Fahrrad" gibt es nicht.|Fahrrad --protokoll
ZuVieleAngaben|1|Zu viele Angaben: "Getriebe".|Anhalteweg Getriebe
FalscherNameVorZuVielen|1|Die Komponente "Fahrrad" gibt es nicht.|Fahrrad Getriebe
UnbekannteOptionVorVersion|2|Unbekannte Option "--foo".|Fahrrad --foo --version
UnbekannteOptionVorDemNamen|2|Unbekannte Option "--foo".|--foo Anhalteweg
StrichwortVorDemNamen|2|Unbekannte Option "-v".|-v
StrichwortNachDemNamen|2|Unbekannte Option "-v".|Anhalteweg -v
StrichAllein|2|Unbekannte Option "-".|Anhalteweg -
OptionOhneDatei|1|Nach "--bag" fehlt der Dateiname.|Anhalteweg --bag
FAELLE

set +e
"$wirt" Fahrrad --speichern "$tmp/e.txt" 2> "$tmp/e.err"
code=$?
set -e
[ "$code" = 1 ] || { echo "Exit-Code $code statt 1"; exit 1; }
grep -q 'Die Komponente "Fahrrad" gibt es nicht.' "$tmp/e.err"
[ ! -e "$tmp/e.txt" ]
grep -q "^Aufruf: quindel-host <Name>" "$tmp/e.err" || { echo "Meldung ohne Aufruf"; cat "$tmp/e.err"; exit 1; }

# A misspelt name is told without a display, before a window would need one.
for name in stossdaempfer Fahrrad; do
  set +e
  leer "$wirt" "$name" > "$tmp/n.out" 2> "$tmp/n.err"
  code=$?
  set -e
  [ "$code" = 1 ] || { echo "$name ohne Anzeige: Exit-Code $code statt 1"; cat "$tmp/n.err"; exit 1; }
  head -n 1 "$tmp/n.err" | grep -qxF "Die Komponente \"$name\" gibt es nicht." \
    || { echo "$name ohne Anzeige: keine Meldung"; cat "$tmp/n.err"; exit 1; }
  grep -q "^Aufruf: quindel-host <Name>" "$tmp/n.err" || { echo "$name ohne Anzeige: kein Aufruf"; exit 1; }
done
# A known component needs a window: without a display it ends with the message, exit code 1.
tot="$(tote_anzeige)"
keine_anzeige "Keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." "$wirt" Kurvenfahrt
keine_anzeige "Keine Anzeige gefunden: mit DISPLAY=$tot lässt sich kein Fenster öffnen." DISPLAY="$tot" "$wirt" Anhalteweg
# Saving shows no window: it works without a display, and with one named that does not answer.
for umgebung in "" "DISPLAY=$tot"; do
  rm -f "$tmp/ohne.txt"
  code=0
  leer $umgebung "$wirt" Kurvenfahrt --speichern "$tmp/ohne.txt" > "$tmp/ohne.out" 2>&1 || code=$?
  [ "$code" = 0 ] && [ -f "$tmp/ohne.txt" ] \
    || { echo "--speichern ohne Anzeige ($umgebung): Exit-Code $code"; cat "$tmp/ohne.out"; exit 1; }
done
echo ok
