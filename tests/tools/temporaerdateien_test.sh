#!/usr/bin/env bash
# The temporary folder every test runs with (TMPDIR), before and after all of them:
#   temporaerdateien_test.sh anlegen ORDNER: makes it, without what earlier runs of the tests left.
#   temporaerdateien_test.sh pruefen ORDNER: the programs' temporary files ("~rec", "~dia",
#     "~mod", the runs' lock files "~kinemora-…") that the tests left there are named and removed,
#     and the check fails. When no other ctest of the build tree is going, the folder goes too,
#     so the tests leave nothing behind.
# Both leave the files of runs still going (a second ctest in the same build tree) alone: such a
# run holds the lock of its lock file, and its files carry the lock file's id.
# Both run as ctest's own children: "ctest-<ctest's process id>" marks a ctest that uses the folder.
set -euo pipefail
art="$1"
ordner="$2"
# Its name is known beforehand: a folder of another's, or a link, is not taken.
mkdir -p -m 755 "$ordner"
if [ -L "$ordner" ] || [ ! -O "$ordner" ]; then
  echo "$ordner gehört nicht diesem Benutzer"
  exit 1
fi
cd "$ordner"
if [ "$art" = anlegen ]; then
  : > "ctest-$PPID"
else
  rm -f -- "ctest-$PPID"
fi

# The ids of the runs still going. A lock file removed meanwhile counts as one: its run removed
# its files itself.
laufend=()
for sperre in ./~kinemora-*.lock; do
  [ -e "$sperre" ] || continue
  if ! flock -n 9 9< "$sperre" 2> /dev/null; then
    kennung="${sperre#./\~kinemora-}"
    laufend+=("${kennung%.lock}")
  fi
done

rest=()
for f in ./~rec* ./~dia* ./~mod* ./~kinemora*; do
  [ -e "$f" ] || continue
  for kennung in "${laufend[@]}"; do
    [[ "$f" == *"$kennung"* ]] && continue 2
  done
  rest+=("$f")
done
if [ "${#rest[@]}" -gt 0 ]; then
  if [ "$art" = pruefen ]; then
    echo "Die Tests haben in $ordner zurückgelassen:"
    ls -l -- "${rest[@]}"
  fi
  rm -f -- "${rest[@]}"
fi
[ "$art" = pruefen ] || exit 0

# The folder stays while another ctest uses it, and while a run is still going in it.
andere=0
for marke in ./ctest-*; do
  [ -e "$marke" ] || continue
  if kill -0 "${marke#./ctest-}" 2> /dev/null; then
    andere=1
  else
    rm -f -- "$marke"
  fi
done
if [ "$andere" = 0 ] && [ "${#laufend[@]}" = 0 ]; then
  cd /
  # What the toolkit keeps there for a run (its runtime folder) goes with it.
  rm -rf -- "$ordner"
fi
[ "${#rest[@]}" = 0 ]
