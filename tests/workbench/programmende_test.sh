#!/usr/bin/env bash
# Both programs' start and end where the user has no hand in them, as a user's system brings
# them about. One case per call:
#   AnzeigeAntwortetNicht: a display that takes the connection but never answers (an X server
#     stopped with SIGSTOP) ends the start with "Die Anzeige … antwortet nicht" and exit code 1,
#     without a second process, instead of a hang.
#   KeinKernabzugOhneAnzeige: a start without a display, with core files allowed, leaves none.
#   Dateigrenze: a save past the file-size limit (ulimit -f) does not end the program with the
#     signal SIGXFSZ: the write fails (EFBIG) for the writer to report, and the program ends by itself.
#   SigtermEntferntTemporaerdateien: SIGTERM (logout, shutdown) ends a running program with exit
#     code 0 and removes its temporary files.
#   AnzeigeWegEntferntTemporaerdateien: the X server going away ends a running program with a
#     message and exit code 1 and removes its temporary files.
# Arguments: the case, the workbench, quindel-host, the examples folder.
set -euo pipefail
fall="$1"
kinemora="$(realpath "$2")"
quindel="$(realpath "$3")"
beispiele="$(realpath "$4")"
tmp="$(mktemp -d)"
xvfb=""
programm=""
aufraeumen() {
  [ -z "$programm" ] || kill -KILL "$programm" 2>/dev/null || true
  if [ -n "$xvfb" ]; then
    kill -CONT "$xvfb" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT
source "$(dirname "$0")/../ohne_anzeige.sh"
fehler() { echo "$fall: $*"; for f in "$tmp"/*.txt; do [ -s "$f" ] && { echo "--- $(basename "$f")"; cat "$f"; }; done; exit 1; }

# An X server of its own (no window manager is needed); its display in $anzeige.
xserver_starten() {
  rm -f "$tmp/nummer"
  Xvfb -noreset -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$tmp/nummer" 2>"$tmp/xvfb.log" &
  xvfb=$!
  for _ in $(seq 300); do
    [ -s "$tmp/nummer" ] && break
    kill -0 "$xvfb" 2>/dev/null || fehler "Xvfb ist beendet: $(cat "$tmp/xvfb.log")"
    sleep 0.1
  done
  [ -s "$tmp/nummer" ] || fehler "Xvfb nennt keine Anzeige"
  anzeige=":$(head -n 1 "$tmp/nummer")"
}

# The two programs as a user starts them with a window: PROGRAMME[i] is a command line.
programme=("$kinemora" "$quindel Anhalteweg")

# Starts a command line in the background in an empty environment with the given NAME=value
# words, a home, a runtime and a temporary folder of its own ($tmp/temp, emptied first); its pid in
# $programm.
hinten_starten() {
  local befehl="$1"
  shift
  rm -rf "$tmp/temp" "$tmp/heim" "$tmp/laufzeit"
  mkdir -p "$tmp/temp" "$tmp/heim"
  mkdir -m 700 "$tmp/laufzeit"
  # The sanitizers' settings go along: a report must end the program with their code.
  local san=()
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -z "${!name:-}" ] || san+=("$name=${!name}")
  done
  # shellcheck disable=SC2086
  env -i HOME="$tmp/heim" TMPDIR="$tmp/temp" XDG_RUNTIME_DIR="$tmp/laufzeit" "${san[@]}" "$@" $befehl > "$tmp/aus.txt" 2> "$tmp/fehler.txt" &
  programm=$!
}

# Waits until the program has made a recording file in its temporary folder.
bis_aufzeichnung() {
  for _ in $(seq 600); do
    compgen -G "$tmp/temp/~rec*" > /dev/null && return
    kill -0 "$programm" 2>/dev/null || fehler "das Programm ist beendet"
    sleep 0.1
  done
  fehler "keine Aufzeichnungsdatei in $tmp/temp"
}

# Waits for the program's end (at most 60 s: a hang fails); its exit code in $code.
ende_abwarten() {
  for _ in $(seq 600); do
    kill -0 "$programm" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$programm" 2>/dev/null && fehler "das Programm endet nicht"
  code=0
  wait "$programm" || code=$?
  programm=""
}

keine_temporaerdateien() {
  local rest
  rest="$(ls -A "$tmp/temp")"
  [ -z "$rest" ] || fehler "$1: zurückgeblieben: $rest"
}

case "$fall" in
AnzeigeAntwortetNicht)
  xserver_starten
  kill -STOP "$xvfb"
  for befehl in "${programme[@]}"; do
    hinten_starten "$befehl" DISPLAY="$anzeige"
    # While the program waits for the display, it has no child process.
    for _ in $(seq 600); do
      kinder="$(ps -o pid= --ppid "$programm" || true)"
      [ -z "$kinder" ] || fehler "$befehl: ein zweiter Prozess läuft ($kinder)"
      kill -0 "$programm" 2>/dev/null || break
      sleep 0.05
    done
    ende_abwarten
    [ "$code" = 1 ] || fehler "$befehl: Exit-Code $code statt 1"
    head -n 1 "$tmp/fehler.txt" | grep -qF "Die Anzeige DISPLAY=$anzeige antwortet nicht" \
      || fehler "$befehl: keine Meldung"
  done
  ;;
KeinKernabzugOhneAnzeige)
  # Core files are written as "core" into the current folder only with a plain pattern.
  muster="$(cat /proc/sys/kernel/core_pattern)"
  [ "${muster:0:1}" != "|" ] || { echo "core_pattern leitet Kernabzüge um ($muster)"; exit 77; }
  ulimit -c unlimited
  mkdir "$tmp/ordner"
  cd "$tmp/ordner"
  tot="$(tote_anzeige)"
  for befehl in "${programme[@]}"; do
    # shellcheck disable=SC2086
    keine_anzeige "Keine Anzeige gefunden: mit DISPLAY=$tot lässt sich kein Fenster öffnen." DISPLAY="$tot" $befehl
    [ -z "$(ls -A "$tmp/ordner")" ] || fehler "$befehl: zurückgelassen: $(ls -A "$tmp/ordner")"
  done
  ;;
Dateigrenze)
  # The limit holds for every file the program writes: its messages go through a pipe.
  code=0
  meldung="$( (ulimit -f 0 && leer QT_QPA_PLATFORM=offscreen HOME="$tmp" TMPDIR="$tmp" \
    "$quindel" Anhalteweg --speichern "$tmp/beutel.txt") 2>&1)" || code=$?
  echo "$meldung" > "$tmp/fehler.txt"
  [ "$code" = 0 ] || [ "$code" = 1 ] || fehler "Exit-Code $code statt 0 oder 1 (153: SIGXFSZ)"
  ;;
SigtermEntferntTemporaerdateien)
  for befehl in "$kinemora $beispiele/Bremsweg.kmr" "$quindel Anhalteweg"; do
    hinten_starten "$befehl" QT_QPA_PLATFORM=offscreen
    bis_aufzeichnung
    kill -TERM "$programm"
    ende_abwarten
    [ "$code" = 0 ] || fehler "$befehl: Exit-Code $code statt 0 (143: SIGTERM)"
    keine_temporaerdateien "$befehl"
  done
  ;;
AnzeigeWegEntferntTemporaerdateien)
  for befehl in "$kinemora $beispiele/Bremsweg.kmr" "$quindel Anhalteweg"; do
    xserver_starten
    hinten_starten "$befehl" DISPLAY="$anzeige" QT_QPA_PLATFORM=xcb
    bis_aufzeichnung
    kill -KILL "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    ende_abwarten
    [ "$code" = 1 ] || fehler "$befehl: Exit-Code $code statt 1"
    grep -q "Die Verbindung zur Anzeige" "$tmp/fehler.txt" || fehler "$befehl: keine Meldung"
    keine_temporaerdateien "$befehl"
  done
  ;;
*)
  echo "unbekannter Fall $fall"
  exit 2
  ;;
esac
echo ok
