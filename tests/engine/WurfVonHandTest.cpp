// The benchmark's hand-written projectile computes bit for bit what the engine computes: the
// ratio of the two times means something only then.
#include "bench/WurfVonHand.h"
#include "tests/Fallnamen.h"
#include "tests/engine/ModellAufbau.h"

#include <cstring>

using namespace Applikation;

namespace {

bool gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class WurfVonHandTest : public ModellAufbau, public ::testing::WithParamInterface<const char*> {};

TEST_P(WurfVonHandTest, GleichtDerEngineBitFürBit)
{
    for (const auto& [art, text] : WurfVonHand::wurfModellZeilen())
        z(art, text, QStringLiteral("Wurf"));
    laden(QStringLiteral("Wurf"));
    ASSERT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();

    const bool euler = std::strcmp(GetParam(), "Euler-Cauchy") == 0;
    mDefinitionen::Iterationsverfahren = QString::fromUtf8(GetParam());
    WurfVonHand::Wurf w;
    // The floor with the engine's square must not differ from the one with pow.
    WurfVonHand::WurfQuadrat q;
    struct Wert {
        const char* zeichen;
        const double* x;
        const double* y;
        const double* z;
    };
    const Wert werte[] = {{"r", &w.r.x, &w.r.y, &w.r.z}, {"v", &w.v.x, &w.v.y, &w.v.z},
                          {"vb", &w.vb, nullptr, nullptr}, {"fw", &w.fw.x, &w.fw.y, &w.fw.z},
                          {"a", &w.a.x, &w.a.y, &w.a.z}, {"ek", &w.ek, nullptr, nullptr},
                          {"h", &w.h, nullptr, nullptr}};
    int abweichungen = 0;
    for (int schritt = 1; schritt <= 3000 && abweichungen < 5; ++schritt) {
        b.Zeitschritt(0.01);
        euler ? w.euler(0.01) : w.rungeKutta(0.01);
        euler ? q.euler(0.01) : q.rungeKutta(0.01);
        if (!gleich(q.ek, w.ek) && ++abweichungen <= 5)
            ADD_FAILURE() << "Schritt " << schritt << ": Quadrat " << q.ek << " statt " << w.ek;
        for (const Wert& e : werte) {
            const cGröße& q = g(QString::fromUtf8(e.zeichen));
            const bool ok = gleich(q.gespeichertX(), *e.x) && (!e.y || gleich(q.gespeichertY(), *e.y))
                && (!e.z || gleich(q.gespeichertZ(), *e.z));
            if (!ok && ++abweichungen <= 5)
                ADD_FAILURE() << "Schritt " << schritt << ", " << e.zeichen << ": " << q.gespeichertX() << " "
                              << q.gespeichertY() << " " << q.gespeichertZ() << " von Hand " << *e.x;
        }
    }
    EXPECT_FALSE(w.fehler);
    EXPECT_TRUE(sätze.isEmpty());
    // The run went somewhere: the projectile has risen, turned and come down again.
    EXPECT_LT(w.r.y, -100.0);
}

INSTANTIATE_TEST_SUITE_P(Verfahren, WurfVonHandTest, ::testing::Values("Euler-Cauchy", "Runge-Kutta"),
                         Fallnamen::NachText());

} // namespace
