#!/usr/bin/env bash
# Makes the Debian package in one step on a fresh Debian machine: installs what building it
# needs (see abhaengigkeiten.sh), builds the programs and the library without tests and
# benchmarks in their own build folder, and runs CPack. KINEMORA_PAKETBAU names another folder.
# Prints the package's path.
set -euo pipefail
# CPack's archive writer takes file names in the locale's encoding: where none is set (a build
# chroot, a container, env -i) it cannot add a file named with an umlaut. C.UTF-8 comes with
# every Debian. The install test makes its package under this locale too.
export LC_ALL=C.UTF-8
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=umgebung.sh
. "$wurzel/tools/umgebung.sh"
"$wurzel/tools/abhaengigkeiten.sh" paket
bau="${KINEMORA_PAKETBAU:-$wurzel/build-paket}"
# Built with the distribution's hardening flags, as Debian builds its packages (without debug
# information, which the package strips anyway).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sed -E 's/(^| )-g( |$)/ /')"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S "$wurzel" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DKINEMORA_TESTS=OFF -DKINEMORA_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$bau" -j "$(nproc)"
# An older package in the folder would be taken for the new one.
rm -f "$bau"/kinemora_*.deb
(cd "$bau" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
paket="$(ls "$bau"/kinemora_*.deb)"
echo "Paket: $paket"
