// One frame of the simulation view: 20 bodies (ten spheres, ten cuboids, about 17,000 faces)
// projected, sorted far to near, lit by two lights and painted into an 800 × 600 image, with the
// allocations a frame makes; the projection with the sort alone, with theirs; and the light and
// the painting of the same frame each on its own.
#include <benchmark/benchmark.h>

#include "platform/BildZeichenflaeche.h"
#include "scene/Szenenansicht.h"
#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"
#include "bench/Malbild.h"
#include "bench/ZwanzigKoerper.h"

#include <QImage>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

// Every allocation of the program is counted, so a benchmark can report those of its frame.
namespace {
std::atomic<long> allokationen{0};
}

void* operator new(std::size_t n)
{
    allokationen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace Applikation;
namespace Z = Applikation::mZeichnungsraum;
namespace O = Applikation::mObjektraum;

static void BM_SzeneBild(benchmark::State& state)
{
    ZwanzigKoerper::szeneAufbauen();
    QImage bild = Malbild::leeresBild();
    Plattform::BildZeichenfläche fläche(bild);
    Szenenansicht v;
    v.Zeichenziel = &fläche;
    long vorher = -1, bilder = 0;
    for (auto _ : state) {
        v.Druckfaktor = 1.0;
        Malbild::vorbereiten(v);
        v.Zeichnen();
        if (vorher < 0)
            vorher = allokationen.load(); // the first frame sizes the lists
        else
            ++bilder;
    }
    state.counters["Flächen"] = Z::AnzahlFlächen();
    state.counters["AllokationenJeBild"] = double(allokationen.load() - vorher) / double(bilder ? bilder : 1);
}
BENCHMARK(BM_SzeneBild)->Unit(benchmark::kMillisecond);

static void BM_SzeneProjektionUndSortierung(benchmark::State& state)
{
    ZwanzigKoerper::szeneAufbauen();
    QImage bild = Malbild::leeresBild();
    Plattform::BildZeichenfläche fläche(bild);
    Szenenansicht v;
    v.Zeichenziel = &fläche;
    v.KameraNachführen();
    v.PunkteProjizieren(); // the first frame sizes the lists
    v.FlächenSortieren();
    long vorher = allokationen.load();
    long bilder = 0;
    for (auto _ : state) {
        v.KameraNachführen();
        v.PunkteProjizieren();
        v.FlächenSortieren();
        ++bilder;
    }
    state.counters["AllokationenJeBild"] = double(allokationen.load() - vorher) / double(bilder ? bilder : 1);
}
BENCHMARK(BM_SzeneProjektionUndSortierung)->Unit(benchmark::kMillisecond);

// One step of the frame on its own, the steps before it done once.
template <int Schritt>
static void BM_SzeneSchritt(benchmark::State& state)
{
    ZwanzigKoerper::szeneAufbauen();
    QImage bild = Malbild::leeresBild();
    Plattform::BildZeichenfläche fläche(bild);
    Szenenansicht v;
    v.Zeichenziel = &fläche;
    Malbild::vorbereiten(v);
    for (auto _ : state) {
        if constexpr (Schritt == 0)
            v.FlächenBeleuchten();
        else
            v.Zeichnen();
    }
}
static void BM_SzeneBeleuchten(benchmark::State& state) { BM_SzeneSchritt<0>(state); }
static void BM_SzeneZeichnen(benchmark::State& state) { BM_SzeneSchritt<1>(state); }
BENCHMARK(BM_SzeneBeleuchten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SzeneZeichnen)->Unit(benchmark::kMillisecond);
