// Cost of one time step: a projectile with air drag in three dimensions (about ten quantities)
// with both methods, a chain of 200 intermediate quantities, and the same projectile written
// by hand in plain C++, computing exactly what the engine computes, as the floor the engine
// is measured against.
#include <benchmark/benchmark.h>

#include "bench/WurfVonHand.h"
#include "engine/cBerechnung.h"
#include "engine/cObjekt.h"
#include "run/mModellraumAktualisieren.h"
#include "scene/mObjektraum.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"

#include <cmath>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace Applikation;

namespace {

void wurfModell()
{
    mModellraum::zurücksetzen();
    for (const auto& [art, text] : WurfVonHand::wurfModellZeilen())
        mModellraum::ModellZeileHinzufügen(QStringLiteral("Wurf"), art, text);
}

void kettenModell(int glieder)
{
    mModellraum::zurücksetzen();
    for (const auto& [art, text] : WurfVonHand::kettenModellZeilen(glieder))
        mModellraum::ModellZeileHinzufügen(QStringLiteral("Kette"), art, text);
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

// ---- References ------------------------------------------------------------------------------
// A second scene object reads the projectile's place and speed through references: formulas
// with references go to the general evaluator, so this measures what they cost. One iteration
// steps both engines, as the run control does.
void BM_WurfMitReferenzen(benchmark::State& state)
{
    mModellraum::zurücksetzen();
    mObjektraum::zurücksetzen();
    for (const auto& [art, text] : WurfVonHand::wurfModellZeilen())
        mModellraum::ModellZeileHinzufügen(QStringLiteral("Wurf"), art, text);
    const char* leser[][2] = {
        {"Referenz", "Fremdtempo; vf; Werfer; Wurf; Tempo"},
        {"Referenz", "Fremdort; rf; Werfer; Wurf; Ort"},
        {"Zustand", "Weg; s; m; 1; Skalar; ; 0; ; ; ; ; -1E+12; 1E+12"},
        {"Zwischengröße", "Abstand; d; Formel; Betrag(rf); ; ; m; 1; Skalar"},
        {"Zwischengröße", "Doppelt; dt; Formel; 2 * vf; ; ; m/s; 1; Vektor"},
        {"Änderung", "Wegzuwachs; ds; s; Betrag(vf)"},
        {"Zuordnung", "rf; d"},
        {"Zuordnung", "vf; dt"},
        {"Zuordnung", "vf; ds"},
    };
    for (const auto& [art, text] : leser)
        mModellraum::ModellZeileHinzufügen(QStringLiteral("Leser"), QString::fromUtf8(art), QString::fromUtf8(text));
    if (!mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")) || !mObjektraum::ObjektAnlegen(QStringLiteral("Objekt"))) {
        state.SkipWithError("keine Objekte");
        return;
    }
    cObjekt& werfer = *mObjektraum::Objekt(1);
    cObjekt& beobachter = *mObjektraum::Objekt(2);
    werfer.ObjektName = QStringLiteral("Werfer");
    beobachter.ObjektName = QStringLiteral("Beobachter");
    werfer.Berechnung.setHauptModellName(QStringLiteral("Wurf"));
    beobachter.Berechnung.setHauptModellName(QStringLiteral("Leser"));
    mModellraum::AlleModelleNeuEinlesen(false);
    if (beobachter.Berechnung.AnzahlFehler() != 0) {
        state.SkipWithError(beobachter.Berechnung.FehlerGesamt().toStdString().c_str());
        return;
    }
    mDefinitionen::Iterationsverfahren = state.range(0) ? QStringLiteral("Runge-Kutta") : QStringLiteral("Euler-Cauchy");
    cBerechnung& a = werfer.Berechnung;
    const short r = a.GrößenNummer(QStringLiteral("Ort"));
    const short v = a.GrößenNummer(QStringLiteral("Tempo"));
    int lauf = 0;
    for (auto _ : state) {
        a.Zeitschritt(0.01);
        beobachter.Berechnung.Zeitschritt(0.01);
        if (++lauf == Lauflänge) {
            lauf = 0;
            a.setXN(r, 0), a.setYN(r, 0), a.setZN(r, 0);
            a.setXN(v, 10), a.setYN(v, 20), a.setZN(v, 5);
        }
    }
    mObjektraum::zurücksetzen();
}
BENCHMARK(BM_WurfMitReferenzen)->Arg(0)->Arg(1);

// ---- Cost per quantity as models grow ------------------------------------------------------
// n projectiles of ten quantities each in one model, and chains of n quantities; the counter
// "proGroesse" is the time of one step divided by the number of quantities.

void größenZähler(benchmark::State& state, const cBerechnung& b)
{
    state.counters["Groessen"] = b.AnzahlGrößen();
    state.counters["proGroesse"] =
        benchmark::Counter(b.AnzahlGrößen(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WuerfeProGroesse(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    mModellraum::zurücksetzen();
    for (const auto& [art, text] : WurfVonHand::würfeModellZeilen(n))
        mModellraum::ModellZeileHinzufügen(QStringLiteral("Wuerfe"), art, text);
    cBerechnung b;
    b.setHauptModellName(QStringLiteral("Wuerfe"));
    mDefinitionen::Iterationsverfahren = state.range(1) ? QStringLiteral("Runge-Kutta") : QStringLiteral("Euler-Cauchy");
    if (b.AnzahlFehler() != 0) {
        state.SkipWithError(b.FehlerGesamt().toStdString().c_str());
        return;
    }
    std::vector<std::pair<short, short>> orte;
    for (int i = 1; i <= n; ++i)
        orte.emplace_back(b.GrößenNummer(QStringLiteral("Ort%1").arg(i)), b.GrößenNummer(QStringLiteral("Tempo%1").arg(i)));
    int lauf = 0;
    for (auto _ : state) {
        b.Zeitschritt(0.01);
        if (++lauf == Lauflänge) {
            lauf = 0;
            for (const auto& [r, v] : orte) {
                b.setXN(r, 0), b.setYN(r, 0), b.setZN(r, 0);
                b.setXN(v, 10), b.setYN(v, 20), b.setZN(v, 5);
            }
        }
    }
    größenZähler(state, b);
}
BENCHMARK(BM_WuerfeProGroesse)->ArgsProduct({{20, 100, 400}, {0, 1}});

void BM_KetteProGroesse(benchmark::State& state)
{
    kettenModell(static_cast<int>(state.range(0)));
    cBerechnung b;
    b.setHauptModellName(QStringLiteral("Kette"));
    mDefinitionen::Iterationsverfahren = state.range(1) ? QStringLiteral("Runge-Kutta") : QStringLiteral("Euler-Cauchy");
    for (auto _ : state)
        b.Zeitschritt(0.01);
    größenZähler(state, b);
}
BENCHMARK(BM_KetteProGroesse)->ArgsProduct({{200, 1000, 4000}, {0, 1}});

// Heap bytes per quantity of a model of 400 projectiles (4,000 quantities, 800 rates), read,
// stepped once (so that the step program exists) and asked for a quantity by name (so that
// the index of names exists), over the number of quantities.
void BM_SpeicherProGroesse(benchmark::State& state)
{
    mModellraum::zurücksetzen();
    for (const auto& [art, text] : WurfVonHand::würfeModellZeilen(400))
        mModellraum::ModellZeileHinzufügen(QStringLiteral("Wuerfe"), art, text);
    mDefinitionen::Iterationsverfahren = QStringLiteral("Runge-Kutta");
    double bytes = 0.0, größen = 0.0;
    for (auto _ : state) {
        const std::size_t vorher = mallinfo2().uordblks;
        auto b = std::make_unique<cBerechnung>();
        b->setHauptModellName(QStringLiteral("Wuerfe"));
        b->Zeitschritt(0.01);
        // Elements look their quantities up by name once: that builds the index of names.
        benchmark::DoNotOptimize(b->GrößenNummer(QStringLiteral("Ort")));
        bytes = static_cast<double>(mallinfo2().uordblks - vorher);
        größen = b->AnzahlGrößen();
    }
    state.counters["BytesProGroesse"] = bytes / größen;
    state.counters["sizeof_cGroesse"] = sizeof(cGröße);
    state.counters["sizeof_cAenderung"] = sizeof(cÄnderung);
}
BENCHMARK(BM_SpeicherProGroesse)->Iterations(1);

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
