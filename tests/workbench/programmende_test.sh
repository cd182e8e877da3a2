#!/usr/bin/env bash
# Both programs' start and end where the user has no hand in them, as a user's system brings
# them about. One case per call:
#   AnzeigeAntwortetNicht: a display that takes the connection but never answers (an X server
#     stopped with SIGSTOP) ends the start with "Die Anzeige … antwortet nicht" and exit code 1,
#     without a second process, instead of a hang.
#   AnzeigeAntwortetNichtInWaylandsitzung: the same in a Wayland session (XDG_SESSION_TYPE)
#     where the toolkit has no Wayland platform and so goes on to X11 (skipped where it has one,
#     in the folder KINEMORA_QT_PLATTFORMEN).
#   KeinKernabzugOhneAnzeige: a start without a display, with core files allowed, leaves none.
#   Dateigrenze: a save past the file-size limit (ulimit -f) does not end the program with the
#     signal SIGXFSZ: the write fails (EFBIG) for the writer to report, and the program ends by itself.
#   SigtermEntferntTemporaerdateien, SighupEntferntTemporaerdateien,
#     SigquitEntferntTemporaerdateien: the signal (a logout or a shutdown; a closed terminal,
#     Ctrl+\ in a terminal) ends a running program with exit code 0 and removes its temporary files.
#   SigintEntferntTemporaerdateien: Ctrl+C in a terminal (SIGINT to the whole job) ends a program
#     that a script runs and the script with it: the program removes its temporary files and then
#     dies by the signal, so that the shell sees the interrupt (130) and does not go on.
#   StartEntferntVerlasseneTemporaerdateien: a start removes the temporary files of a run that
#     was killed, and leaves those of a running program and a file that is no program's.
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
laufend=()
aufraeumen() {
  for p in $programm "${laufend[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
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
# What the programs are started through (a script); none when empty.
huelle=()

# Starts a command line in the background in an empty environment with the given NAME=value
# words, a home, a runtime and a temporary folder of its own ($tmp/temp, emptied first); its pid in
# $programm.
hinten_starten() {
  rm -rf "$tmp/temp" "$tmp/heim" "$tmp/laufzeit"
  mkdir -p "$tmp/temp" "$tmp/heim"
  mkdir -m 700 "$tmp/laufzeit"
  : > "$tmp/aus.txt"
  : > "$tmp/fehler.txt"
  dazu_starten "$@"
}

# The same in the folders as they are, beside the programs started before.
dazu_starten() {
  local befehl="$1"
  shift
  # The sanitizers' settings go along: a report must end the program with their code.
  local san=()
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -z "${!name:-}" ] || san+=("$name=${!name}")
  done
  # As a job of its own, as a terminal starts it: a script's job in the background would ignore
  # SIGINT and SIGQUIT.
  set -m
  # shellcheck disable=SC2086
  env -i HOME="$tmp/heim" TMPDIR="$tmp/temp" XDG_RUNTIME_DIR="$tmp/laufzeit" "${san[@]}" "$@" "${huelle[@]}" $befehl >> "$tmp/aus.txt" 2>> "$tmp/fehler.txt" &
  programm=$!
  set +m
}

# Waits until the program has made a file matching the pattern (default: a recording) in its
# temporary folder.
bis_aufzeichnung() {
  for _ in $(seq 600); do
    compgen -G "$tmp/temp/${1:-~rec*}" > /dev/null && return
    kill -0 "$programm" 2>/dev/null || fehler "das Programm ist beendet"
    sleep 0.1
  done
  fehler "keine Datei ${1:-~rec*} in $tmp/temp"
}

# Waits until the program has made a lock file in its temporary folder other than the ones given;
# its run's id in $kennung.
bis_sperre() {
  local f
  for _ in $(seq 600); do
    for f in "$tmp"/temp/~kinemora-*.lock; do
      [ -e "$f" ] || continue
      kennung="$(basename "$f" .lock)"
      kennung="${kennung#\~kinemora-}"
      [[ " $* " == *" $kennung "* ]] || return 0
    done
    kill -0 "$programm" 2>/dev/null || fehler "das Programm ist beendet"
    sleep 0.1
  done
  fehler "keine Sperrdatei in $tmp/temp: $(ls -A "$tmp/temp")"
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

sitzung=()
case "$fall" in
AnzeigeAntwortetNichtInWaylandsitzung)
  if compgen -G "${KINEMORA_QT_PLATTFORMEN:?}/libqwayland*" > /dev/null; then
    echo "eine Wayland-Plattform ist installiert"
    exit 77
  fi
  # The check is the same for both programs.
  programme=("$kinemora")
  sitzung=(XDG_SESSION_TYPE=wayland)
  ;&
AnzeigeAntwortetNicht)
  xserver_starten
  kill -STOP "$xvfb"
  for befehl in "${programme[@]}"; do
    hinten_starten "$befehl" DISPLAY="$anzeige" "${sitzung[@]}"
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
Sig*EntferntTemporaerdateien)
  signal="${fall#Sig}"
  signal="${signal%EntferntTemporaerdateien}"
  signal="${signal^^}"
  erwartet=0
  if [ "$signal" = INT ]; then
    # A script that runs the program and then would go on; the terminal's Ctrl+C reaches the
    # whole job, the shell as well as the program.
    huelle=(/bin/bash -c '"$@"; echo weiter' skript)
    erwartet=130
  fi
  for befehl in "$kinemora $beispiele/Bremsweg.kmr" "$quindel Anhalteweg"; do
    hinten_starten "$befehl" QT_QPA_PLATFORM=offscreen
    bis_aufzeichnung
    kill -"$signal" -- -"$programm"
    ende_abwarten
    [ "$code" = "$erwartet" ] || fehler "$befehl: Exit-Code $code statt $erwartet ($((128 + $(kill -l "$signal"))): SIG$signal)"
    ! grep -q weiter "$tmp/aus.txt" || fehler "$befehl: das Skript lief nach dem Abbruch weiter"
    keine_temporaerdateien "$befehl"
  done
  ;;
StartEntferntVerlasseneTemporaerdateien)
  for befehl in "$kinemora $beispiele/Bremsweg.kmr" "$quindel Anhalteweg"; do
    # A running program, a file of the old kind, which tells no program, and a program killed
    # as a crash or a power loss ends it; the files are told by their run's id.
    hinten_starten "$befehl" QT_QPA_PLATFORM=offscreen
    laufend=("$programm")
    bis_aufzeichnung
    # The lock file is there before the run's first file.
    a="$(ls -A "$tmp/temp" | sed -n 's/^~kinemora-\(.*\)\.lock$/\1/p')"
    [ -n "$a" ] || fehler "$befehl: keine Sperrdatei: $(ls -A "$tmp/temp")"
    : > "$tmp/temp/~recAbC123"
    dazu_starten "$befehl" QT_QPA_PLATFORM=offscreen
    bis_sperre "$a"
    b="$kennung"
    bis_aufzeichnung "~rec$b-*"
    kill -KILL "$programm"
    ende_abwarten
    # The running program, stopped, holds its files as they are.
    kill -STOP "${laufend[0]}"
    laufende="$(cd "$tmp/temp" && ls -A -- *"$a"*)"
    # A third start removes the killed run's files, and only those.
    dazu_starten "$befehl" QT_QPA_PLATFORM=offscreen
    bis_sperre "$a" "$b"
    for datei in $laufende; do
      [ -e "$tmp/temp/$datei" ] || fehler "$befehl: $datei des laufenden Programms ist entfernt"
    done
    ! compgen -G "$tmp/temp/*$b*" > /dev/null || fehler "$befehl: vom beendeten Lauf geblieben: $(cd "$tmp/temp" && ls -A -- *"$b"*)"
    kill -TERM "$programm"
    ende_abwarten
    programm="${laufend[0]}"
    laufend=()
    kill -TERM "$programm"
    kill -CONT "$programm"
    ende_abwarten
    rest="$(ls -A "$tmp/temp")"
    [ "$rest" = "~recAbC123" ] || fehler "$befehl: am Ende geblieben: $rest"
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
