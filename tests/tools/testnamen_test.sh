#!/usr/bin/env bash
# Every value-parameterised case has a fixed, readable name: ctest lists the names the test
# programs give (NO_PRETTY_VALUES in tests/CMakeLists.txt), so a case without a name generator
# shows as a bare index, and the bytes or pointers of a parameter, which differ from build to
# build, could only come back by dropping that option. Either fails here.
# A failing case's message shows its parameter as gtest prints it: a struct without a printer
# comes out as its bytes ("56-byte object <CE-E6 ...>"), which name no case.
# Arguments: the ctest program, the build folder, the test programs.
set -euo pipefail
ctest_befehl="$1"
build="$2"
shift 2
namen="$(cd "$build" && "$ctest_befehl" -N | sed -n 's/^ *Test  *#[0-9]*: //p')"
# A listing without value-parameterised tests would pass any check.
if ! grep -q '/' <<< "$namen"; then
  echo "ctest -N listet keinen parametrisierten Test."
  exit 1
fi
# The part after the last '/' is the case's name: only letters, digits and '_', not only digits.
schlecht="$(grep '/' <<< "$namen" | grep -Ev '/[A-Za-z0-9_]*[A-Za-z_][A-Za-z0-9_]*$' || true)"
if [ -n "$schlecht" ]; then
  echo "Parametrisierte Tests ohne festen, lesbaren Namen (Namensgenerator fehlt):"
  echo "$schlecht"
  exit 1
fi

# The listing of a test program shows each case's parameter as a failure would print it.
gezeigt=0
for programm in "$@"; do
  liste="$(QT_QPA_PLATFORM=offscreen "$programm" --gtest_list_tests 2>&1)" \
    || { echo "$programm --gtest_list_tests ist gescheitert:"; echo "$liste"; exit 1; }
  unlesbar="$(grep -E 'GetParam\(\) = [0-9]+-byte object <' <<< "$liste" || true)"
  if [ -n "$unlesbar" ]; then
    echo "$(basename "$programm"): Parameter ohne Ausgabe (PrintTo fehlt):"
    echo "$unlesbar"
    exit 1
  fi
  gezeigt=$((gezeigt + $(grep -c 'GetParam() = ' <<< "$liste" || true)))
done
if [ "$gezeigt" -eq 0 ]; then
  echo "Kein Testprogramm zeigt die Parameter seiner Fälle."
  exit 1
fi
