#!/usr/bin/env bash
# Every value-parameterised case has a fixed, readable name: ctest lists the names the test
# programs give (NO_PRETTY_VALUES in tests/CMakeLists.txt), so a case without a name generator
# shows as a bare index, and the bytes or pointers of a parameter, which differ from build to
# build, could only come back by dropping that option. Either fails here.
# Arguments: the ctest program, the build folder.
set -euo pipefail
ctest_befehl="$1"
build="$2"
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
