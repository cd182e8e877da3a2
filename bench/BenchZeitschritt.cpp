// Cost of one time step: a projectile with air drag in three dimensions (about ten quantities)
// with both methods, a chain of 200 intermediate quantities, and the same projectile written
// by hand in plain C++, computing exactly what the engine computes, as the floor the engine
// is measured against.
#include <benchmark/benchmark.h>

#include "bench/WurfVonHand.h"
#include "engine/cBerechnung.h"
#include "modeleditor/mModellraum.h"
#include "workbench/mDefinitionen.h"

#include <cmath>

using namespace Applikation;

namespace {

void zeile(const char* modell, const char* art, const QString& text)
{
    mModellraum::ModellZeileHinzufügen(QString::fromUtf8(modell), QString::fromUtf8(art), text);
}

const QString weiteGrenzen = QStringLiteral("; 0; 0; -1E+12; 1E+12; -1E+12; 1E+12; -1E+12; 1E+12");

void wurfModell()
{
    mModellraum::zurücksetzen();
    for (const auto& [art, text] : WurfVonHand::wurfModellZeilen())
        mModellraum::ModellZeileHinzufügen(QStringLiteral("Wurf"), art, text);
}

void kettenModell(int glieder)
{
    mModellraum::zurücksetzen();
    zeile("Kette", "Zustand", "Quelle; s; ; 1; Skalar; ; 0" + weiteGrenzen);
    zeile("Kette", "Änderung", "Zufluss; ds; s; 1");
    zeile("Kette", "Zwischengröße", "Glied1; z1; Formel; s; ; ; ; 1; Skalar");
    zeile("Kette", "Zuordnung", "s; z1");
    for (int i = 2; i <= glieder; ++i) {
        zeile("Kette", "Zwischengröße", QStringLiteral("Glied%1; z%1; Formel; z%2 + 1; ; ; ; 1; Skalar").arg(i).arg(i - 1));
        zeile("Kette", "Zuordnung", QStringLiteral("z%1; z%2").arg(i - 1).arg(i));
    }
}

// Steps are counted in runs of this length, after which the model starts again: the drag
// damps the sideways speed towards subnormal numbers, which would measure the processor's
// slow path instead of the engine.
constexpr int Lauflänge = 1000;

void schritte(benchmark::State& state, cBerechnung& b, const char* verfahren, bool wurf)
{
    mDefinitionen::Iterationsverfahren = QString::fromUtf8(verfahren);
    if (b.AnzahlFehler() != 0) {
        state.SkipWithError(b.FehlerGesamt().toStdString().c_str());
        return;
    }
    // By name: the lookup does not know formula symbols. Without these the runs would never
    // start again.
    const short r = b.GrößenNummer(QStringLiteral("Ort"));
    const short v = b.GrößenNummer(QStringLiteral("Tempo"));
    if (wurf && (r == 0 || v == 0)) {
        state.SkipWithError("Ort oder Tempo fehlt");
        return;
    }
    int lauf = 0;
    for (auto _ : state) {
        b.Zeitschritt(0.01);
        if (wurf && ++lauf == Lauflänge) {
            lauf = 0;
            b.setXN(r, 0), b.setYN(r, 0), b.setZN(r, 0);
            b.setXN(v, 10), b.setYN(v, 20), b.setZN(v, 5);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_WurfEulerCauchy(benchmark::State& state)
{
    wurfModell();
    cBerechnung b;
    b.setHauptModellName(QStringLiteral("Wurf"));
    schritte(state, b, "Euler-Cauchy", true);
}
BENCHMARK(BM_WurfEulerCauchy);

void BM_WurfRungeKutta(benchmark::State& state)
{
    wurfModell();
    cBerechnung b;
    b.setHauptModellName(QStringLiteral("Wurf"));
    schritte(state, b, "Runge-Kutta", true);
}
BENCHMARK(BM_WurfRungeKutta);

void BM_Kette200RungeKutta(benchmark::State& state)
{
    kettenModell(200);
    cBerechnung b;
    b.setHauptModellName(QStringLiteral("Kette"));
    schritte(state, b, "Runge-Kutta", false);
}
BENCHMARK(BM_Kette200RungeKutta);

void BM_Kette200EulerCauchy(benchmark::State& state)
{
    kettenModell(200);
    cBerechnung b;
    b.setHauptModellName(QStringLiteral("Kette"));
    schritte(state, b, "Euler-Cauchy", false);
}
BENCHMARK(BM_Kette200EulerCauchy);

// ---- The projectile by hand ---------------------------------------------------------------
// The faithful floor (same operations in the same order, checked bit-identical by a test).
using WurfVonHand::Wurf;
using WurfVonHand::WurfQuadrat;

void BM_WurfVonHandEulerCauchy(benchmark::State& state)
{
    Wurf w;
    int lauf = 0;
    for (auto _ : state) {
        w.euler(0.01);
        benchmark::DoNotOptimize(w);
        if (++lauf == Lauflänge)
            lauf = 0, w = Wurf{};
    }
}
BENCHMARK(BM_WurfVonHandEulerCauchy);

void BM_WurfVonHandRungeKutta(benchmark::State& state)
{
    Wurf w;
    int lauf = 0;
    for (auto _ : state) {
        w.rungeKutta(0.01);
        benchmark::DoNotOptimize(w);
        if (++lauf == Lauflänge)
            lauf = 0, w = Wurf{};
    }
}
BENCHMARK(BM_WurfVonHandRungeKutta);

// The same with the engine's square in place of pow(x, 2).
void BM_WurfVonHandQuadratEulerCauchy(benchmark::State& state)
{
    WurfQuadrat w;
    int lauf = 0;
    for (auto _ : state) {
        w.euler(0.01);
        benchmark::DoNotOptimize(w);
        if (++lauf == Lauflänge)
            lauf = 0, w = WurfQuadrat{};
    }
}
BENCHMARK(BM_WurfVonHandQuadratEulerCauchy);

void BM_WurfVonHandQuadratRungeKutta(benchmark::State& state)
{
    WurfQuadrat w;
    int lauf = 0;
    for (auto _ : state) {
        w.rungeKutta(0.01);
        benchmark::DoNotOptimize(w);
        if (++lauf == Lauflänge)
            lauf = 0, w = WurfQuadrat{};
    }
}
BENCHMARK(BM_WurfVonHandQuadratRungeKutta);

} // namespace
