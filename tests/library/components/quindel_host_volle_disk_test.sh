#!/usr/bin/env bash
# quindel-host --speichern over an existing bag on a full disk: the old file stays byte for byte, no
# temporary file is left beside it, the program ends with exit code 1 and names the file and the
# reason on stderr.
# Arguments: the program, and how the disk runs out: "grenze" (a file-size limit, which reaches
# the same path for any user) or "dateisystem" (a small file system filled up, made in a private
# mount namespace; it needs root, and without it the test is skipped with exit code 77 and the
# reason).
set -euo pipefail
wirt="$1"
art="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen

# A bag of some 1.5 KB; unknown keys are written back as they stand.
printf 'Unbekannt = %s\r\nTempo1 = 70\r\n' "$(head -c 1500 /dev/zero | tr '\0' x)" > "$tmp/bag.txt"
mkdir "$tmp/voll"

# Checks what the user got: exit code 1, the old file byte for byte, the message naming the file
# and the reason, and no file beside it but the filler.
pruefen() {
    local grund="$1"
    local rc
    rc="$(cat "$tmp/rc")"
    [ "$rc" = 1 ] || { echo "Exit-Code $rc statt 1"; cat "$tmp/stderr"; exit 1; }
    cmp "$tmp/alt" "$tmp/danach" || { echo "alte Datei verändert"; exit 1; }
    grep -qF "Die Datei '$tmp/voll/aus.txt' konnte nicht gespeichert werden. $grund" "$tmp/stderr" \
        || { echo "Meldung fehlt:"; cat "$tmp/stderr"; exit 1; }
    local rest
    rest="$(grep -vx -e aus.txt -e füllung "$tmp/liste" || true)"
    [ -z "$rest" ] || { echo "übrige Dateien: $rest"; exit 1; }
}

if [ "$art" = grenze ]; then
    head -c 437 /dev/urandom > "$tmp/voll/aus.txt"
    cp "$tmp/voll/aus.txt" "$tmp/alt"
    # Files may grow to 1 KB; SIGXFSZ is ignored, so a write past it fails with EFBIG as on a
    # full disk.
    rc=0
    (trap '' XFSZ; ulimit -f 1; exec "$wirt" Anhalteweg --bag "$tmp/bag.txt" --speichern "$tmp/voll/aus.txt") \
        2> "$tmp/stderr" || rc=$?
    echo "$rc" > "$tmp/rc"
    cp "$tmp/voll/aus.txt" "$tmp/danach"
    ls -A "$tmp/voll" > "$tmp/liste"
    pruefen "Die Datei würde größer, als das System erlaubt."
    exit 0
fi

if [ "$(id -u)" != 0 ]; then
    echo "übersprungen: nur root kann ein kleines Dateisystem einhängen"
    exit 77
fi
if ! unshare -m --propagation private true 2>/dev/null; then
    echo "übersprungen: kein eigener Mount-Namensraum möglich (unshare -m)"
    exit 77
fi
# In the namespace: a 64 KB tmpfs, the old file, then filler until no byte is free.
cat > "$tmp/innen.sh" <<'INNEN'
set -euo pipefail
tmp="$1"; wirt="$2"
mount -t tmpfs -o size=64k tmpfs "$tmp/voll" || exit 77
head -c 437 /dev/urandom > "$tmp/voll/aus.txt"
cp "$tmp/voll/aus.txt" "$tmp/alt"
dd if=/dev/zero of="$tmp/voll/füllung" bs=4096 2>/dev/null || true
frei="$(df --output=avail "$tmp/voll" | tail -1 | tr -d ' ')"
[ "$frei" = 0 ] || { echo "Dateisystem nicht voll: $frei KB frei"; exit 1; }
rc=0
QT_QPA_PLATFORM=offscreen "$wirt" Anhalteweg --bag "$tmp/bag.txt" --speichern "$tmp/voll/aus.txt" || rc=$?
echo "$rc" > "$tmp/rc"
cp "$tmp/voll/aus.txt" "$tmp/danach"
ls -A "$tmp/voll" > "$tmp/liste"
INNEN
innen_rc=0
unshare -m --propagation private bash "$tmp/innen.sh" "$tmp" "$wirt" > "$tmp/stderr" 2>&1 || innen_rc=$?
if [ "$innen_rc" = 77 ]; then
    echo "übersprungen: tmpfs ließ sich nicht einhängen"
    cat "$tmp/stderr"
    exit 77
fi
[ "$innen_rc" = 0 ] || { echo "Aufbau im Namensraum gescheitert ($innen_rc)"; cat "$tmp/stderr"; exit 1; }
pruefen "Auf dem Datenträger ist kein Platz mehr frei."
