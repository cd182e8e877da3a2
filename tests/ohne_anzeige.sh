# Shell helpers for the programs' start without a display, sourced by the command-line tests.

# Runs a command in an empty environment, as it starts outside a desktop session (a terminal on
# the console, a CI job), with the given NAME=value words set. At most $frist seconds, 60 unless
# set: far above what a start takes, under the sanitizers on a busy machine too; a hang ends
# with 124. Only the sanitizer builds' options pass through, so that a sanitizer's report still
# ends with its own exit code, and the tests' temporary folder, so that what the program leaves
# there stays inside it.
leer() {
  local durch=() name
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS TMPDIR; do
    if [ -n "${!name:-}" ]; then durch+=("$name=${!name}"); fi
  done
  timeout "${frist:-60}" env -i "${durch[@]}" "$@"
}

# An X display on which no server runs, such as ":731".
tote_anzeige() {
  local n
  for n in $(seq 731 799); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then echo ":$n"; return; fi
  done
  echo "keine freie Anzeigenummer" >&2
  return 1
}

# keine_anzeige MELDUNG NAME=value... PROGRAMM WÖRTER...: in an empty environment with the given
# variables the program ends with exit code 1 and MELDUNG as the first line on the standard error,
# nothing on the standard output. An abort (134) or a hang (124) fails. Writes into "$tmp".
keine_anzeige() {
  local meldung="$1" code=0
  shift
  leer "$@" > "$tmp/aus.txt" 2> "$tmp/fehler.txt" || code=$?
  [ "$code" = 1 ] || { echo "$*: Exit-Code $code statt 1"; cat "$tmp/fehler.txt"; exit 1; }
  head -n 1 "$tmp/fehler.txt" | grep -qxF -- "$meldung" \
    || { echo "$*: keine Meldung \"$meldung\""; cat "$tmp/fehler.txt"; exit 1; }
  [ ! -s "$tmp/aus.txt" ] || { echo "$*: Ausgabe auf stdout"; cat "$tmp/aus.txt"; exit 1; }
}
