#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless, twice: from build/ as shipped
# (Release, -O3), then from build-sanitizer/ at -O2 under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails its test. Results must not depend on the
# optimisation level, so both runs must pass. KINEMORA_NUR_RELEASE=1 runs the first alone.
# Each test carries its own time limit (tests/CMakeLists.txt), stretched in the second run.
# Exits non-zero on any failure.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=umgebung.sh
. "$wurzel/tools/umgebung.sh"
"$wurzel/tools/abhaengigkeiten.sh"
export QT_QPA_PLATFORM=offscreen

"$wurzel/tools/bauen.sh"
build="${KINEMORA_BUILD:-$wurzel/build}"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")

if [ "${KINEMORA_NUR_RELEASE:-0}" = 1 ]; then
  exit 0
fi
# No -g: debug information would tie the compiler cache to this clone's folder.
KINEMORA_BUILD="$wurzel/build-sanitizer" \
KINEMORA_CMAKE_ARGS="-DKINEMORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=SanitizerO2 -DCMAKE_CXX_FLAGS_SANITIZERO2=-O2 -DKINEMORA_BENCH=OFF" \
  "$wurzel/tools/bauen.sh"
# A report ends the program with a code of its own, which no program of the project uses: a
# script test that expects a refusal's exit code cannot take a report for it.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:exitcode=86"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=86"
(cd "$wurzel/build-sanitizer" && ctest --output-on-failure -j "$(nproc)")
