#!/usr/bin/env bash
# Configures and builds (Release, ccache when present). KINEMORA_BUILD names another build folder;
# KINEMORA_CMAKE_ARGS adds words to the configure step (for example -DKINEMORA_SANITIZE=ON).
# Arguments go to cmake --build.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
build="${KINEMORA_BUILD:-$wurzel/build}"
# Paths inside the clone are hashed relative to it, so a fresh clone in another folder (CI)
# finds what an earlier build left in the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$wurzel}"
read -r -a zusatz <<< "${KINEMORA_CMAKE_ARGS:-}"
cmake -S "$wurzel" -B "$build" -DCMAKE_BUILD_TYPE=Release "${zusatz[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
