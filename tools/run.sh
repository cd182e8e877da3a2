#!/usr/bin/env bash
# Installs what is missing, builds, and starts the workbench with the given configuration
# (without one, with the user's copy of the sample examples/Bremsweg.kmr, see beispiel.sh).
# Without a display it runs under xvfb-run.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=umgebung.sh
. "$wurzel/tools/umgebung.sh"
"$wurzel/tools/abhaengigkeiten.sh"
"$wurzel/tools/bauen.sh" --target kinemora
build="${KINEMORA_BUILD:-$wurzel/build}"
datei="${1:-}"
if [ -z "$datei" ]; then
  datei="$("$wurzel/tools/beispiel.sh")"
fi
args=()
[ -n "$datei" ] && args=("$datei")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Keine Anzeige gefunden: die Werkbank läuft unter xvfb-run."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/apps/applikation/kinemora" "${args[@]}"
fi
exec "$build/apps/applikation/kinemora" "${args[@]}"
