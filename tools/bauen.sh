#!/usr/bin/env bash
# Configures and builds into build/ (Release, ccache when present). Arguments go to cmake --build.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
build="${KINEMORA_BUILD:-$wurzel/build}"
cmake -S "$wurzel" -B "$build" -DCMAKE_BUILD_TYPE=Release "${KINEMORA_CMAKE_ARGS[@]:-}" >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
