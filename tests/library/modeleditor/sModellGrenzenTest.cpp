// The library's model element on lists of exactly 32,767 entries, the most the engine holds:
// drawing, the pointer's search, the sub-model tree and the upper bar go through every entry and
// end. Each test runs under a watchdog, since a counter too narrow for the list never ends.
#include "ModellElementAufbau.h"
#include "tests/Wachhund.h"

namespace Quindel {
// The tree and the link pairs of a model of the greatest size: the main model including T1 to
// T32766, and one pair more, T1 including the main model again.
struct cBerechnungZugang {
    static void baumUndPaare(cBerechnung& b, int anzahl)
    {
        b.ModellBaumName_ = {QStringLiteral("Haupt")};
        b.ModellBaumTiefe_ = {1};
        b.ModellPaarVon_.clear();
        b.ModellPaarNach_.clear();
        for (int i = 1; i < anzahl; ++i) {
            b.ModellBaumName_.push_back(QStringLiteral("T%1").arg(i));
            b.ModellBaumTiefe_.push_back(2);
            b.ModellPaarVon_.push_back(QStringLiteral("Haupt"));
            b.ModellPaarNach_.push_back(QStringLiteral("T%1").arg(i));
        }
        b.ModellPaarVon_.push_back(QStringLiteral("T1"));
        b.ModellPaarNach_.push_back(QStringLiteral("Haupt"));
    }
};
} // namespace Quindel

using namespace ModellElementAufbau;
using namespace std::chrono_literals;

namespace {

constexpr int Grenze = 32767;

class ModellGrenzen : public ModellBearbeiten {
protected:
    Wachhund wachhund{::testing::UnitTest::GetInstance()->current_test_info()->name(), 60s};

    // Draws, moves the pointer over the drawing and the tree, and clicks into empty space.
    void bedienen()
    {
        m.Neuzeichnen();
        m.MouseMove(0, 0, 0.05, 0.05);
        m.MouseMove(0, 0, 9.0, 9.0);
        m.MouseDown(1, 0, 9.0, 9.0);
        m.MouseUp(1, 0, 9.0, 9.0);
    }
};

QStringList kopf(const QString& modell)
{
    return {"'Kinemora", "[" + modell + "]", "Nullpunkt 0 ; 0"};
}

} // namespace

// The lists run over the whole model while only the current sub-model is drawn: the main
// model Klein, shown, holds one entry; the sub-model Voll that it includes holds all the others.
TEST_F(ModellGrenzen, Groessen)
{
    QStringList z = kopf("Klein");
    z << "Einbinden Voll" << "Parameter Erster ; e ; ; 1 ; Skalar ; 1 ; ; ; 2 ; 2" << "[Voll]" << "Nullpunkt 0 ; 0";
    for (int i = 2; i <= Grenze; ++i)
        z << QStringLiteral("Parameter P%1 ; p%1 ; ; 1 ; Skalar ; 1 ; ; ; 2 ; 2").arg(i);
    laden(z, "Klein");
    ASSERT_EQ(m.Berechnung().AnzahlGrößen(), Grenze);
    bedienen();
    EXPECT_EQ(zustand(), 0);
    m.TabellenKapitelZuweisen("Kapitel");
    EXPECT_EQ(m.TabellenKapitel(QStringLiteral("P%1").arg(Grenze)), "Kapitel");
    m.MouseMove(0, 0, 2.0, 2.0);
    EXPECT_EQ(m.zustand().AuswahlArt, 1);
    EXPECT_EQ(m.zustand().AuswahlNummer, 1);
}

TEST_F(ModellGrenzen, Aenderungsraten)
{
    QStringList z = kopf("Klein");
    z << "Einbinden Voll" << "Zustand Ort ; x ; m ; 1 ; Skalar ; 0 ; ; ; 3 ; 2"
      << "Änderung Erste ; dx ; Ort ; 1 ; 6 ; 6" << "[Voll]" << "Nullpunkt 0 ; 0"
      << "Zustand Weg ; s ; m ; 1 ; Skalar ; 0 ; ; ; 3 ; 2";
    for (int i = 2; i <= Grenze; ++i)
        z << QStringLiteral("Änderung R%1 ; r%1 ; Weg ; 1 ; 6 ; 6").arg(i);
    laden(z, "Klein");
    ASSERT_EQ(m.Berechnung().AnzahlÄnderungen(), Grenze);
    bedienen();
    m.MouseMove(0, 0, 6.0, 6.0);
    EXPECT_EQ(m.zustand().AuswahlArt, 2);
    EXPECT_EQ(m.zustand().AuswahlNummer, 1);
}

TEST_F(ModellGrenzen, Zuordnungen)
{
    QStringList z = kopf("Voll");
    z << "Zustand Weg ; s ; m ; 1 ; Skalar ; 0 ; ; ; 3 ; 2"
      << "Zwischengröße Doppelt ; d ; Formel ; 2*s ; ; ; m ; 1 ; Skalar ; 6 ; 2";
    for (int i = 1; i <= Grenze; ++i)
        z << "Zuordnung Weg ; Doppelt ; 0,5 ; 0,5";
    laden(z, "Voll", 0);
    ASSERT_EQ(m.Berechnung().AnzahlZuordnungen(), Grenze);
    bedienen();
    EXPECT_EQ(zustand(), 0);
}

TEST_F(ModellGrenzen, ModellbaumUndModellPaare)
{
    // The engine builds a tree of this size only slowly; the test gives it the tree and the
    // link pairs directly, as a load would leave them.
    laden(kopf("Haupt") << "Einbinden T1", "Haupt");
    Quindel::cBerechnungZugang::baumUndPaare(m.Berechnung(), Grenze);
    ASSERT_EQ(m.Berechnung().AnzahlModellBaumEinträge(), Grenze);
    ASSERT_EQ(m.Berechnung().AnzahlModellPaare(), Grenze);
    m.ObereLeisteGewählt("Struktur");
    ASSERT_TRUE(m.zustand().BaumZeigen);
    bedienen();
    ASSERT_EQ(m.zustand().BaumFelder.size(), std::size_t(Grenze));
    // A click on the last entry makes its sub-model the current one.
    const auto& letzte = m.zustand().BaumFelder.back();
    const double x = (letzte.links + letzte.rechts) / 2, y = (letzte.oben + letzte.unten) / 2;
    m.MouseMove(0, 0, x, y);
    m.MouseDown(1, 0, x, y);
    EXPECT_EQ(m.AktuellesTeilModell(), QStringLiteral("T%1").arg(Grenze - 1));

    // "Ausgliedern" offers the sub-models that the main model includes: all pairs but the last.
    m.setAktuellesTeilModell("Haupt");
    m.ObereLeisteGewählt("Ausgliedern");
    EXPECT_EQ(zustand(), 21);
    EXPECT_EQ(m.KurzeingabeEingabe().BegriffsListe().count(';'), Grenze - 2);
}
