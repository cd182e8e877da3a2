#!/usr/bin/env bash
# Both programs with a TMPDIR they cannot use make their lock file and recording in /tmp, as the
# system's own tools pass over such a TMPDIR, and nothing in "/" or in the working folder. One
# case per call:
#   Fehlt: TMPDIR names a folder that does not exist.
#   Schreibgeschuetzt: TMPDIR names a folder the user may not write (0555); run as an ordinary
#     user, as root may write anywhere (skipped where the test cannot become one).
# The programs' files in /tmp are told by their run's id and removed, whatever the outcome.
# Arguments: the case, the workbench, quindel-host, the examples folder, the factor of the time
# limits (greater under the sanitizers).
set -euo pipefail
fall="$1"
kinemora="$(realpath "$2")"
quindel="$(realpath "$3")"
beispiele="$(realpath "$4")"
dehnung="${5:-1}"
tmp="$(mktemp -d)"
programm=""
kennung=""
muster='^~(kinemora|rec|dia|mod)'
wurzel_vorher="$(ls -A / | grep -E "$muster" || true)"
aufraeumen() {
  if [ -n "$programm" ]; then
    kill -KILL "$programm" 2>/dev/null || true
    wait "$programm" 2>/dev/null || true
  fi
  [ -z "$kennung" ] || rm -f /tmp/~*"$kennung"*
  # What a run made in "/" (the fault this test looks for) goes as well.
  local name
  for name in $(ls -A / | grep -E "$muster" || true); do
    grep -qxF -- "$name" <<< "$wurzel_vorher" || rm -f -- "/$name"
  done
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fehler() { echo "$fall: $*"; [ ! -s "$tmp/fehler.txt" ] || { echo "--- stderr"; cat "$tmp/fehler.txt"; }; exit 1; }

# A home, a runtime folder and a working folder of the program's own.
chmod 755 "$tmp"
mkdir "$tmp/heim" "$tmp/arbeit"
mkdir -m 700 "$tmp/laufzeit"
als=()
case "$fall" in
Fehlt)
  tmpdir="$tmp/fehlt"
  ;;
Schreibgeschuetzt)
  tmpdir="$tmp/nurlesen"
  mkdir -m 555 "$tmpdir"
  if [ "$(id -u)" = 0 ]; then
    command -v setpriv > /dev/null || { echo "setpriv fehlt: kein gewöhnlicher Benutzer"; exit 77; }
    als=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${als[@]}" true 2> /dev/null || { echo "kein gewöhnlicher Benutzer"; exit 77; }
    chown 65534:65534 "$tmp/heim" "$tmp/arbeit" "$tmp/laufzeit" "$tmpdir"
  fi
  ;;
*)
  echo "unbekannter Fall $fall"
  exit 2
  ;;
esac

# The program's lock file, as it holds it open: its path in $sperre.
offene_sperre() {
  sperre="$(ls -l /proc/"$programm"/fd/ 2>/dev/null | grep -o -- '-> .*/~kinemora-[0-9a-f]*\.lock$' | head -n 1)" \
    || true
  sperre="${sperre#-> }"
}

for befehl in "$kinemora $beispiele/Bremsweg.kmr" "$quindel Anhalteweg"; do
  san=()
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -z "${!name:-}" ] || san+=("$name=${!name}")
  done
  : > "$tmp/fehler.txt"
  # shellcheck disable=SC2086
  (cd "$tmp/arbeit" && exec env -i HOME="$tmp/heim" TMPDIR="$tmpdir" XDG_RUNTIME_DIR="$tmp/laufzeit" \
    QT_QPA_PLATFORM=offscreen "${san[@]}" "${als[@]}" $befehl > /dev/null 2>> "$tmp/fehler.txt") &
  programm=$!
  # A start takes a few seconds; the wait ends well before the test's time limit.
  sperre=""
  aufzeichnung=""
  frist=$((SECONDS + 15 * dehnung))
  while [ "$SECONDS" -lt "$frist" ]; do
    [ -n "$sperre" ] || offene_sperre
    if [ -n "$sperre" ]; then
      kennung="$(basename "$sperre" .lock)"
      kennung="${kennung#\~kinemora-}"
      aufzeichnung="$(compgen -G "$(dirname "$sperre")/~rec$kennung-*" || true)"
      [ -z "$aufzeichnung" ] || break
    fi
    kill -0 "$programm" 2>/dev/null || fehler "$befehl: das Programm ist beendet"
    sleep 0.1
  done
  [ -n "$sperre" ] || fehler "$befehl: keine Sperrdatei"
  [ "$(dirname "$sperre")" = /tmp ] || fehler "$befehl: Sperrdatei $sperre statt in /tmp"
  [ -n "$aufzeichnung" ] || fehler "$befehl: keine Aufzeichnung in /tmp"
  wurzel="$(ls -A / | grep -E "$muster" || true)"
  [ "$wurzel" = "$wurzel_vorher" ] \
    || fehler "$befehl: in / angelegt: $(comm -13 <(echo "$wurzel_vorher") <(echo "$wurzel"))"
  [ -z "$(ls -A "$tmp/arbeit")" ] || fehler "$befehl: im Arbeitsordner angelegt: $(ls -A "$tmp/arbeit")"
  # Its end removes what it made there.
  kill -TERM "$programm"
  frist=$((SECONDS + 10 * dehnung))
  while [ "$SECONDS" -lt "$frist" ]; do
    kill -0 "$programm" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$programm" 2>/dev/null && fehler "$befehl: das Programm endet nicht"
  code=0
  wait "$programm" || code=$?
  programm=""
  [ "$code" = 0 ] || fehler "$befehl: Exit-Code $code nach SIGTERM"
  rest="$(compgen -G "/tmp/~*$kennung*" || true)"
  [ -z "$rest" ] || fehler "$befehl: in /tmp geblieben: $rest"
  kennung=""
done
echo ok
