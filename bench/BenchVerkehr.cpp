// The traffic view with many objects: one collision test of 2,000 objects spread over a stretch
// of 2 km × 200 m (a few hundred touch; after the first test they form groups), by the pairs
// found through their reaches and, in the same run, by the first test of every pair; the test of
// 5,000 free objects on one spot, which gathers them into one group one by one; and the reading
// of an object file of 5,000 objects (all on one spot, so its restart runs that test). All must
// stay far below a step's time.
#include <benchmark/benchmark.h>

#include "bench/Anwendung.h"
#include "library/simulation/sSimulation.h"
#include "platform/Textdatei.h"
#include "tests/library/simulation/KollisionAllePaare.h"

#include <QTemporaryDir>
#include <memory>
#include <random>

namespace {

using Quindel::sSimulation;

// A folder with the model, drawing and data of a ball of 4 m × 2 m.
struct Kugelordner {
    QTemporaryDir ordner;
    Kugelordner()
    {
        auto schreiben = [this](const char* name, const QStringList& zeilen) {
            Plattform::Textdatei::schreiben(ordner.filePath(QLatin1String(name)), zeilen);
        };
        schreiben("Kugel.mod", {"'Kinemora", "[Kugel]", "Nullpunkt 0 ; 0",
                                "Parameter Position ; r ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 2",
                                "Parameter Ausdehnung ; l ; m ; 1 ; Vektor ; 4 ; 2 ; 1 ; 8 ; 2",
                                "Parameter Geschwindigkeit ; v ; m/s ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 5",
                                "Parameter Masse ; m ; kg ; 1 ; Skalar ; 1000 ; ; ; 8 ; 5"});
        schreiben("Kugel.drw", {"'Kinemora", "[Kugel/oben]", "Kreis 0;0;100"});
        schreiben("Kugel.dat", {"'Kinemora", "[Kugel]"});
    }
};

std::unique_ptr<sSimulation> ansicht(const QString& pfad)
{
    BenchAnwendung::sicherstellen();
    auto s = std::make_unique<sSimulation>();
    s->InitProperties();
    s->resize(400, 300);
    s->setPfad(pfad);
    s->setModellDatei(QStringLiteral("Kugel.mod"));
    s->setZeichnungsDatei(QStringLiteral("Kugel.drw"));
    s->setDatenDatei(QStringLiteral("Kugel.dat"));
    return s;
}

void szene(sSimulation& s, int anzahl)
{
    std::mt19937 zufall(2000);
    std::uniform_real_distribution<double> x(0.0, 2000.0), y(0.0, 200.0);
    const QString k = QStringLiteral("Kugel");
    for (int i = 1; i <= anzahl; ++i) {
        s.ErzeugeObjekt(k, k, k, k, QStringLiteral("Rot"), QStringLiteral("Blau"));
        s.Objekt(i)->Berechnung->setX(QStringLiteral("Position"), x(zufall));
        s.Objekt(i)->Berechnung->setY(QStringLiteral("Position"), y(zufall));
    }
    for (int g = 0; g < 10; ++g)
        s.ErzeugeGegenstand(1, x(zufall), y(zufall), 0.0, 2.0, 2.0, k, k, false);
}

template <bool allePaare>
void kollisionsPrüfung(benchmark::State& state)
{
    Kugelordner ordner;
    auto s = ansicht(ordner.ordner.path());
    szene(*s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if constexpr (allePaare)
            KollisionAllePaare::prüfen(*s);
        else
            s->KollisionsPrüfung();
    }
    state.counters["Kollisionen"] = s->AnzahlKollisionen();
}

void BM_KollisionsPruefung(benchmark::State& state) { kollisionsPrüfung<false>(state); }
void BM_KollisionsPruefungAllePaare(benchmark::State& state) { kollisionsPrüfung<true>(state); }

void BM_KollisionsPruefungAufEinemFleck(benchmark::State& state)
{
    Kugelordner ordner;
    auto s = ansicht(ordner.ordner.path());
    const QString k = QStringLiteral("Kugel");
    for (int i = 0; i < state.range(0); ++i)
        s->ErzeugeObjekt(k, k, k, k, QStringLiteral("Rot"), QStringLiteral("Blau"));
    for (auto _ : state) {
        s->KollisionsPrüfung();
        state.PauseTiming();
        s->KollisionenLöschen();
        state.ResumeTiming();
    }
    state.counters["Objekte"] = static_cast<double>(state.range(0));
}

void BM_ObjektDateiLesen(benchmark::State& state)
{
    Kugelordner ordner;
    QStringList zeilen{"'Kinemora", "'Objektdatei", "Nullpunkt 0 ; 0 ; 0"};
    for (int i = 0; i < state.range(0); ++i)
        zeilen << QStringLiteral("Objekt Kugel ; Kugel ; Kugel ; Kugel ; Rot ; Blau");
    Plattform::Textdatei::schreiben(ordner.ordner.filePath(QStringLiteral("Viele.obj")), zeilen);
    auto s = ansicht(ordner.ordner.path());
    for (auto _ : state) {
        s->setObjektDatei(QStringLiteral("Viele.obj"));
        state.PauseTiming();
        s->ObjekteLöschen();
        state.ResumeTiming();
    }
    state.counters["Objekte"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_KollisionsPruefung)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KollisionsPruefungAllePaare)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_KollisionsPruefungAufEinemFleck)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjektDateiLesen)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
