// The library's engine against the hand-written projectile (bit for bit) and its time step
// without allocation. Counts every allocation of this test program through operator new.
#include "Modellordner.h"

#include "bench/WurfBibliothek.h"
#include "bench/WurfVonHand.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Counts every call to the replaced global operator new and new[]. It is atomic, so the count
// stays exact if several threads allocate.
std::atomic<long long> Anforderungen{0};
} // namespace

// The address sanitizer brings its own allocator; there the count is not taken.
#if defined(__SANITIZE_ADDRESS__)
#define KEINE_ZAEHLUNG 1
#else
// Replaces the global allocation for the whole test program. A request of 0 bytes asks malloc for
// 1, so it still returns a distinct, non-null pointer. Failure throws std::bad_alloc as the
// throwing form requires.
void* operator new(std::size_t n)
{
    ++Anforderungen;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    ++Anforderungen;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// The deletes are replaced as well, sized forms included, because the blocks now come from malloc
// and must go back through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

using Quindel::cGröße;

class QuindelBoden : public Modellordner {
protected:
    // Builds an engine on the projectile model. The test pairs procedure 0 with the hand-written
    // Euler step and 1 with Runge-Kutta.
    std::unique_ptr<Engine> wurf(short verfahren)
    {
        dateiSchreiben("wurf.mod", WurfBibliothek::wurfModell());
        auto e = std::make_unique<Engine>();
        e->b.setPfad(pfad());
        e->b.setModellDatei("wurf.mod");
        e->b.setHauptModellName("Wurf");
        e->b.setIterationsVerfahren(verfahren);
        return e;
    }
};

// The comparison uses memcmp instead of ==, so the bit patterns must match exactly. +0.0 against
// -0.0 would count as a difference.
TEST_F(QuindelBoden, WurfBitgleichMitDerHandgeschriebenenRechnung)
{
    for (short verfahren : {short(0), short(1)}) {
        auto e = wurf(verfahren);
        ASSERT_EQ(e->b.AnzahlFehler(), 0) << e->b.FehlerGesamt().toStdString();
        WurfVonHand::Wurf h;
        const cGröße& r = *e->b.größeNr(e->b.GrößenNummer("Ort"));
        const cGröße& v = *e->b.größeNr(e->b.GrößenNummer("Tempo"));
        const cGröße& ek = *e->b.größeNr(e->b.GrößenNummer("Energie"));
        // 3000 steps of 0.01 each, checked after every step so a failure names the first step that
        // drifts.
        for (int s = 0; s < 3000; ++s) {
            e->b.Zeitschritt(0.01);
            if (verfahren == 0)
                h.euler(0.01);
            else
                h.rungeKutta(0.01);
            // Werte() holds the components in order x, y, z at indices 0, 1, 2.
            ASSERT_EQ(std::memcmp(&r.Werte()[0], &h.r.x, sizeof(double)), 0) << s;
            ASSERT_EQ(std::memcmp(&r.Werte()[2], &h.r.z, sizeof(double)), 0) << s;
            ASSERT_EQ(std::memcmp(&v.Werte()[1], &h.v.y, sizeof(double)), 0) << s;
            ASSERT_EQ(std::memcmp(&ek.Werte()[0], &h.ek, sizeof(double)), 0) << s;
        }
        EXPECT_EQ(e->b.AnzahlFehler(), 0);
    }
}

TEST_F(QuindelBoden, ZeitschrittOhneAllokation)
{
#ifdef KEINE_ZAEHLUNG
    GTEST_SKIP() << "allocations are counted only without the address sanitizer";
#endif
    for (short verfahren : {short(0), short(1)}) {
        auto e = wurf(verfahren);
        // One step runs before the count is taken, so any allocation made only on the first step
        // is not counted.
        e->b.Zeitschritt(0.01);
        const long long vorher = Anforderungen.load();
        for (int s = 0; s < 100; ++s)
            e->b.Zeitschritt(0.01);
        EXPECT_EQ(Anforderungen.load(), vorher) << verfahren;
    }
}
