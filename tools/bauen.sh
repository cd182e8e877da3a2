#!/usr/bin/env bash
# Configures and builds (Release, ccache when present). KINEMORA_BUILD names another build folder;
# KINEMORA_CMAKE_ARGS adds words to the configure step (for example -DKINEMORA_SANITIZE=ON).
# Arguments go to cmake --build.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
build="${KINEMORA_BUILD:-$wurzel/build}"
read -r -a zusatz <<< "${KINEMORA_CMAKE_ARGS:-}"
cmake -S "$wurzel" -B "$build" -DCMAKE_BUILD_TYPE=Release "${zusatz[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
