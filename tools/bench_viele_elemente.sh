#!/usr/bin/env bash
# Thousands of elements, before and after: runs every case of the benchmark BM_VieleElemente
# (bench/BenchVieleElemente.cpp) in a process of its own, so that the resident memory of one case
# is not what an earlier case left, alternately with the two builds' benchmark programs, in
# WIEDERHOLUNGEN rounds (default 3) of every case, of which the fastest run of each case counts,
# and prints one table: opening,
# reopening and closing the window in ms (wall time, and the processor time of opening and
# reopening, which other programs on the machine do not lengthen), the opening's time per
# element, resident memory after the opening and what the opening took per element; then, per
# kind and build, how the time per element at 5,000 compares with that at 1,000, by wall and by
# processor time.
# Usage: bench_viele_elemente.sh BAUORDNER_VORHER BAUORDNER_NACHHER (each with bench/kinemora_bench).
set -euo pipefail
[ $# -eq 2 ] || { echo "Aufruf: $0 BAUORDNER_VORHER BAUORDNER_NACHHER" >&2; exit 2; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen
faelle=()
for art in Panel Steuerung Ausgabe; do
  for n in 1000 2000 5000; do faelle+=("BM_VieleElemente/$art/$n"); done
done
for n in 1000 2000 5000; do faelle+=("BM_VieleElementeOhneSchleife/Panel/$n"); done
wiederholungen="${WIEDERHOLUNGEN:-3}"
# Each repetition runs every case once, the sizes of a kind one after the other: a change in the
# machine's load between repetitions then reaches 1,000 and 5,000 elements alike instead of
# landing in their ratio.
for ((w = 1; w <= wiederholungen; ++w)); do
  for fall in "${faelle[@]}"; do for seite in vorher nachher; do
    bau="$1"; [ "$seite" = nachher ] && bau="$2"
    datei="$tmp/$seite-$(echo "$fall" | tr '/' '_')-$w.json"
    "$bau/bench/kinemora_bench" --benchmark_filter="^$fall/" --benchmark_out="$datei" \
      --benchmark_out_format=json > /dev/null 2>&1
  done; done
done
python3 - "$tmp" "${faelle[@]}" <<'PY'
import json, sys, os
tmp, faelle = sys.argv[1], sys.argv[2:]
def lesen(seite, fall):
    läufe = []
    w = 1
    while os.path.exists(pfad := os.path.join(tmp, f"{seite}-{fall.replace('/', '_')}-{w}.json")):
        with open(pfad) as f:
            läufe.append(json.load(f)["benchmarks"][0])
        w += 1
    # The fastest run counts: the others were slowed by whatever else ran on the machine.
    return min(läufe, key=lambda b: b["Öffnen_ms"] + b["Wiederöffnen_ms"])
print("| Fall | Öffnen ms vorher | nachher | Öffnen CPU-ms vorher | nachher | Wiederöffnen ms vorher | nachher | Wiederöffnen CPU-ms vorher | nachher | Schließen ms vorher | nachher | µs je Element vorher | nachher | RSS MB vorher | nachher | KB je Element vorher | nachher |")
print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
werte = {}
for fall in faelle:
    v, n = lesen("vorher", fall), lesen("nachher", fall)
    werte[fall] = (v, n)
    def z(k, f="%.0f"):
        return f % v[k], f % n[k]
    spalten = [*z("Öffnen_ms"), *z("Öffnen_CPU_ms"), *z("Wiederöffnen_ms"), *z("Wiederöffnen_CPU_ms"),
               *z("Schließen_ms"), *z("je_Element_us"), *z("RSS_MB"), *z("je_Element_KB", "%.1f")]
    print("| " + fall.replace("BM_", "") + " | " + " | ".join(spalten) + " |")
print()
for art in ["VieleElemente/Panel", "VieleElemente/Steuerung", "VieleElemente/Ausgabe", "VieleElementeOhneSchleife/Panel"]:
    klein, groß = werte[f"BM_{art}/1000"], werte[f"BM_{art}/5000"]
    def verhältnis(seite, zähler):
        return groß[seite][zähler] / 5000 / (klein[seite][zähler] / 1000)
    print(f"{art}: Zeit je Element 5000 : 1000 vorher {verhältnis(0, 'Öffnen_ms'):.2f} "
          f"(Prozessor {verhältnis(0, 'Öffnen_CPU_ms'):.2f}), nachher {verhältnis(1, 'Öffnen_ms'):.2f} "
          f"(Prozessor {verhältnis(1, 'Öffnen_CPU_ms'):.2f})")
PY
