// Per-step reads of bound elements and of the run control: a value by number and component
// word, and a value by name in a model of a few hundred quantities.
#include <benchmark/benchmark.h>

#include "engine/cBerechnung.h"
#include "stores/mModellraum.h"

using namespace Applikation;

namespace {

void modellMitGrößen(cBerechnung& e, int anzahl)
{
    mModellraum::zurücksetzen();
    for (int i = 1; i <= anzahl; ++i)
        mModellraum::ModellZeileHinzufügen(
            "Bank", "Parameter",
            QStringLiteral("Größe%1;g%1;km/h;3,6;Vektor;;1;2;3").arg(i));
    e.setHauptModellName("Bank");
}

} // namespace

static void BM_GroessenAbfrageN(benchmark::State& state)
{
    cBerechnung e;
    modellMitGrößen(e, 300);
    const QString teil = QStringLiteral("Betrag");
    short n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(e.GrößenAbfrageN(n, teil));
        n = static_cast<short>(n % 300 + 1);
    }
}
BENCHMARK(BM_GroessenAbfrageN);

static void BM_WertNachNamen(benchmark::State& state)
{
    cBerechnung e;
    modellMitGrößen(e, static_cast<int>(state.range(0)));
    const QString name = QStringLiteral("größe%1").arg(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(e.x(name));
}
BENCHMARK(BM_WertNachNamen)->Arg(30)->Arg(300);
