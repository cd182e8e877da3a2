#!/usr/bin/env bash
# Renews the pictures of the help files (hilfe/Hilfe-Bilder, hilfe/Quindel-Bilder): starts the
# built workbench on the examples and the host on each learning component under a virtual
# display, photographs the screen and keeps a small PNG of it. Needs a build (tools/bauen.sh).
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
build="${KINEMORA_BUILD:-$wurzel/build}"
fehlend=()
for p in xvfb x11-apps imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
# ImageMagick's own converter, also where another program of that name comes first in PATH.
umwandeln="$(command -v convert-im6.q16 || command -v /usr/bin/convert)"

arbeit="$(mktemp -d)"
anzeige=":$((200 + RANDOM % 300))"
Xvfb "$anzeige" -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$arbeit"' EXIT
sleep 1

# Starts a program on the virtual display, waits until it has drawn, photographs the screen,
# trims the empty border, scales it to at most `breite` pixels and ends the program.
foto() {
  local ziel="$1" breite="$2" warten="$3"; shift 3
  DISPLAY="$anzeige" HOME="$arbeit" "$@" >/dev/null 2>&1 &
  local programm=$!
  sleep "$warten"
  DISPLAY="$anzeige" xwd -root -silent > "$arbeit/bild.xwd"
  kill "$programm" 2>/dev/null || true
  wait "$programm" 2>/dev/null || true
  "$umwandeln" "xwd:$arbeit/bild.xwd" -trim +repage -resize "${breite}x>" -colors 64 -strip "PNG8:$ziel"
  echo "$ziel: $(stat -c %s "$ziel") Bytes"
}

werkbank="$build/apps/applikation/kinemora"
wirt="$build/apps/quindel-host/quindel-host"
ziel="$wurzel/hilfe/Hilfe-Bilder"
mkdir -p "$ziel" "$wurzel/hilfe/Quindel-Bilder"
for beispiel in Bremsweg Wurf Lenken; do
  cp "$wurzel/examples/$beispiel.kmr" "$arbeit/"
  foto "$ziel/$beispiel.png" 820 6 "$werkbank" "$arbeit/$beispiel.kmr"
done
for komponente in Anhalteweg Kurvenfahrt Getriebe Stoßdämpfer Punktmassen; do
  datei="$(echo "$komponente" | sed 's/ß/ss/; s/ä/ae/')"
  foto "$wurzel/hilfe/Quindel-Bilder/$datei.png" 700 6 "$wirt" "$komponente"
done
