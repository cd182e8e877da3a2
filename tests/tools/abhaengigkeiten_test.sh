#!/usr/bin/env bash
# Missing packages for a user who is neither root nor has sudo: one German line says what to
# install and how, and nothing tries to install (no "sudo: command not found").
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
bin="$tmp/bin"
mkdir -p "$bin"
ln -s "$(command -v grep)" "$bin/grep"
printf '#!%s\nexit 1\n' "$BASH" > "$bin/dpkg-query"                  # nothing installed
printf '#!%s\necho 1000\n' "$BASH" > "$bin/id"                        # not root
printf '#!%s\ntouch "%s/apt-get-lief"\n' "$BASH" "$tmp" > "$bin/apt-get"
chmod +x "$bin"/*

status=0
PATH="$bin" "$BASH" "$wurzel/tools/abhaengigkeiten.sh" > "$tmp/aus" 2> "$tmp/fehler" || status=$?
[ "$status" -eq 1 ] || { echo "Exit-Code $status statt 1, obwohl nichts installiert wurde"; exit 1; }
[ ! -e "$tmp/apt-get-lief" ] || { echo "apt-get ohne Rechte aufgerufen"; exit 1; }
[ "$(wc -l < "$tmp/fehler")" -eq 1 ] || { echo "Nicht eine Zeile:"; cat "$tmp/fehler"; exit 1; }
grep -q "^Es fehlen Pakete; bitte als root installieren: apt-get install build-essential cmake" "$tmp/fehler" \
  || { echo "Unerwartete Meldung:"; cat "$tmp/fehler"; exit 1; }

# The package build (tools/paket.sh) asks for the same way, for what building the package needs
# only: no test or benchmark libraries.
status=0
PATH="$bin" "$BASH" "$wurzel/tools/abhaengigkeiten.sh" paket > "$tmp/aus" 2> "$tmp/fehler" || status=$?
[ "$status" -eq 1 ] && [ ! -e "$tmp/apt-get-lief" ] || { echo "Paketbau: Exit-Code $status statt 1 oder apt-get ohne Rechte"; exit 1; }
grep -q "^Es fehlen Pakete; bitte als root installieren: apt-get install build-essential cmake .*qt6-base-dev" "$tmp/fehler" \
  || { echo "Paketbau: unerwartete Meldung:"; cat "$tmp/fehler"; exit 1; }
! grep -q "libgtest-dev\|libbenchmark-dev" "$tmp/fehler" || { echo "Paketbau verlangt Testpakete"; exit 1; }
echo ok
