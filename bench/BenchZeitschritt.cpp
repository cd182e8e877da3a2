// Cost of one time step: a projectile with air drag in three dimensions (about ten quantities)
// with both methods, a chain of 200 intermediate quantities, and the same projectile written
// by hand in plain C++ as the floor the engine is measured against.
#include <benchmark/benchmark.h>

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
    zeile("Wurf", "Parameter", "Masse; m; kg; 1; Skalar; ; 2");
    zeile("Wurf", "Parameter", "Reibung; k; ; 1; Skalar; ; 0,1");
    zeile("Wurf", "Parameter", "Schwere; g; m/s^2; 1; Vektor; ; 0; -9,81; 0");
    zeile("Wurf", "Zustand", "Ort; r; m; 1; Vektor; ; 0; 0; 0" + weiteGrenzen);
    zeile("Wurf", "Zustand", "Tempo; v; m/s; 1; Vektor; ; 10; 20; 5" + weiteGrenzen);
    zeile("Wurf", "Zwischengröße", "Schnelligkeit; vb; Formel; Betrag(v); ; ; m/s; 1; Skalar");
    zeile("Wurf", "Zwischengröße", "Widerstand; fw; Formel; -k*vb*v; ; ; N; 1; Vektor");
    zeile("Wurf", "Zwischengröße", "Beschleunigung; a; Formel; g+fw/m; ; ; m/s^2; 1; Vektor");
    zeile("Wurf", "Zwischengröße", "Energie; ek; Formel; 0,5*m*v^2; ; ; J; 1; Skalar");
    zeile("Wurf", "Zwischengröße", "Höhe; h; Formel; r.y; ; ; m; 1; Skalar");
    zeile("Wurf", "Änderung", "Ortsänderung; dr; r; v");
    zeile("Wurf", "Änderung", "Tempoänderung; dv; v; a");
    for (const char* z : {"v;vb", "k;fw", "vb;fw", "v;fw", "g;a", "fw;a", "m;a", "m;ek", "v;ek", "r;h", "v;dr",
                          "a;dv"})
        zeile("Wurf", "Zuordnung", QString::fromUtf8(z));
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

struct V3 {
    double x, y, z;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double betrag(V3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

struct Wurf {
    double m = 2.0, k = 0.1;
    V3 g{0.0, -9.81, 0.0};
    V3 r{0, 0, 0}, v{10, 20, 5};
    double vb = 0, ek = 0, h = 0;
    V3 fw{0, 0, 0}, a{0, 0, 0};

    // One update pass: every intermediate quantity from the values before the pass.
    void zwischengrößen()
    {
        const double vbNeu = betrag(v);
        const V3 fwNeu = -(k * vb) * v;
        const V3 aNeu = g + (1.0 / m) * fw;
        ek = 0.5 * m * (v.x * v.x + v.y * v.y + v.z * v.z);
        h = r.y;
        vb = vbNeu;
        fw = fwNeu;
        a = aNeu;
    }
    void euler(double dt)
    {
        zwischengrößen();
        const V3 dr = v, dv = a;
        r = r + dt * dr;
        v = v + dt * dv;
        zwischengrößen();
    }
    void rungeKutta(double dt)
    {
        zwischengrößen();
        const Wurf start = *this;
        const V3 k1r = v, k1v = a;
        r = start.r + (dt / 2) * k1r, v = start.v + (dt / 2) * k1v;
        zwischengrößen();
        const V3 k2r = v, k2v = a;
        vb = start.vb, fw = start.fw, a = start.a;
        r = start.r + (dt / 2) * k2r, v = start.v + (dt / 2) * k2v;
        zwischengrößen();
        const V3 k3r = v, k3v = a;
        vb = start.vb, fw = start.fw, a = start.a;
        r = start.r + dt * k3r, v = start.v + dt * k3v;
        zwischengrößen();
        const V3 k4r = v, k4v = a;
        vb = start.vb, fw = start.fw, a = start.a;
        r = start.r + (dt / 6) * (k1r + 2.0 * k2r + 2.0 * k3r + k4r);
        v = start.v + (dt / 6) * (k1v + 2.0 * k2v + 2.0 * k3v + k4v);
        zwischengrößen();
    }
};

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

} // namespace
