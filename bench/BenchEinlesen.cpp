// Reading a model from the store: the line parser and the resolution of rates and assignments
// for models of growing size, and a table quantity's lookup.
#include <benchmark/benchmark.h>

#include "bench/WurfVonHand.h"
#include "engine/cBerechnung.h"
#include "stores/mModellraum.h"
#include "stores/mTabellenRaum.h"

using namespace Applikation;

namespace {

// n state quantities, each with a rate and an assignment from a parameter.
void modellZeilen(int n)
{
    mModellraum::zurücksetzen();
    for (int i = 1; i <= n; ++i) {
        mModellraum::ModellZeileHinzufügen("Kette", "Parameter",
                                           QStringLiteral("Faktor%1;k%1;;1;Skalar;;2").arg(i));
        mModellraum::ModellZeileHinzufügen("Kette", "Zustand",
                                           QStringLiteral("Wert%1;w%1;m;1;Skalar;;0;;;1;2").arg(i));
        mModellraum::ModellZeileHinzufügen("Kette", "Änderung", QStringLiteral("dw%1;dw%1;w%1;k%1").arg(i));
        mModellraum::ModellZeileHinzufügen("Kette", "Zuordnung", QStringLiteral("k%1;dw%1").arg(i));
    }
}

} // namespace

static void BM_ModellNeuEinlesen(benchmark::State& state)
{
    modellZeilen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        cBerechnung e;
        e.setHauptModellName("Kette");
        benchmark::DoNotOptimize(e.AnzahlGrößen());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ModellNeuEinlesen)->RangeMultiplier(4)->Range(16, 1024)->Complexity();
// 1,000 and 4,000 lines.
BENCHMARK(BM_ModellNeuEinlesen)->Arg(250)->Arg(1000);

// Projectiles of 24 lines each (formulas, rates, assignments): about 1,000 and 4,000 lines.
static void BM_WuerfeEinlesen(benchmark::State& state)
{
    mModellraum::zurücksetzen();
    const auto zeilen = WurfVonHand::würfeModellZeilen(static_cast<int>(state.range(0)));
    for (const auto& [art, text] : zeilen)
        mModellraum::ModellZeileHinzufügen(QStringLiteral("Wuerfe"), art, text);
    for (auto _ : state) {
        cBerechnung e;
        e.setHauptModellName(QStringLiteral("Wuerfe"));
        benchmark::DoNotOptimize(e.AnzahlGrößen());
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen.size());
}
BENCHMARK(BM_WuerfeEinlesen)->Arg(42)->Arg(167)->Unit(benchmark::kMillisecond);

static void BM_TabellenWert(benchmark::State& state)
{
    mTabellenRaum::zurücksetzen();
    for (int i = 0; i < 200; ++i)
        mTabellenRaum::TabellenZeileHinzufügen("Kurve", "Zeile", QStringLiteral("%1;%2").arg(i).arg(i * i));
    cGröße g;
    g.setTabellenKapitel("Kurve");
    double e = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.TabellenWert(e));
        e = e < 199.0 ? e + 0.37 : 0.0;
    }
}
BENCHMARK(BM_TabellenWert);
