// Cost of one time step of the control library's engine: the projectile with air drag (both
// methods) and a chain of 200 intermediate quantities, read from model files of our own. The
// workbench engine's figures (BM_Wurf..., BM_Kette200...) and the hand-written floor
// (BM_WurfVonHand...) run on the same models in the same program.
#include <benchmark/benchmark.h>

#include "bench/WurfBibliothek.h"
#include "library/engine/cBerechnung.h"
#include "platform/Textdatei.h"

#include <QTemporaryDir>

namespace {

constexpr int Lauflänge = 1000;

void schritte(benchmark::State& state, const QStringList& modell, const QString& haupt, short verfahren, bool wurf)
{
    QTemporaryDir ordner;
    Plattform::Textdatei::schreiben(ordner.path() + QStringLiteral("/b.mod"), modell);
    Quindel::cBerechnung b;
    b.setPfad(ordner.path());
    b.setModellDatei(QStringLiteral("b.mod"));
    b.setHauptModellName(haupt);
    b.setIterationsVerfahren(verfahren);
    b.setNurAllgemein(state.range(0) != 0);
    if (b.AnzahlFehler() != 0) {
        state.SkipWithError(b.FehlerGesamt().toStdString().c_str());
        return;
    }
    Quindel::cGröße* r = b.größeNr(b.GrößenNummer(QStringLiteral("Ort")));
    Quindel::cGröße* v = b.größeNr(b.GrößenNummer(QStringLiteral("Tempo")));
    int lauf = 0;
    for (auto _ : state) {
        b.Zeitschritt(0.01);
        // Runs start again, as in the workbench's benchmark: the drag would damp the speed
        // towards subnormal numbers.
        if (wurf && ++lauf == Lauflänge) {
            lauf = 0;
            r->X = r->Y = r->z = 0.0;
            v->X = 10.0, v->Y = 20.0, v->z = 5.0;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BibliothekWurfEulerCauchy(benchmark::State& state)
{
    schritte(state, WurfBibliothek::wurfModell(), QStringLiteral("Wurf"), 0, true);
}
BENCHMARK(BM_BibliothekWurfEulerCauchy)->ArgName("allgemein")->Arg(0)->Arg(1);

void BM_BibliothekWurfRungeKutta(benchmark::State& state)
{
    schritte(state, WurfBibliothek::wurfModell(), QStringLiteral("Wurf"), 1, true);
}
BENCHMARK(BM_BibliothekWurfRungeKutta)->ArgName("allgemein")->Arg(0)->Arg(1);

void BM_BibliothekKette200EulerCauchy(benchmark::State& state)
{
    schritte(state, WurfBibliothek::kettenModell(200), QStringLiteral("Kette"), 0, false);
}
BENCHMARK(BM_BibliothekKette200EulerCauchy)->ArgName("allgemein")->Arg(0)->Arg(1);

void BM_BibliothekKette200RungeKutta(benchmark::State& state)
{
    schritte(state, WurfBibliothek::kettenModell(200), QStringLiteral("Kette"), 1, false);
}
BENCHMARK(BM_BibliothekKette200RungeKutta)->ArgName("allgemein")->Arg(0)->Arg(1);

} // namespace
