// Models at the limits of the store and of the engine's lists: they are read in finite time,
// and a write-back that would not fit leaves the store as it was and says so.
#include "tests/engine/cBerechnungZugang.h"

#include "engine/cObjekt.h"
#include "run/mModellraumAktualisieren.h"
#include "tests/Wachhund.h"
#include "workbench/ElementRegister.h"
#include "workbench/KonfigurationAnbindung.h"

using namespace Applikation;

namespace {

class VollerSpeicher : public LeereRäume {
protected:
    // n parameter lines of model M, then the given lines.
    static void parameter(int n, const QStringList& danach = {})
    {
        mModellraum::ModellZeilen.reserve(static_cast<std::size_t>(n + danach.size()));
        for (int i = 1; i <= n; ++i)
            zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("P%1;p%1;;1;Skalar;;%1").arg(i));
        for (const QString& l : danach) {
            const auto teile = l.split(QLatin1Char('|'));
            zeile(QStringLiteral("M"), teile.at(0), teile.at(1));
        }
    }
};

// A model of as many quantities as the engine holds: reading, resolving references, taking the
// object's values and gathering them for saving all end.
TEST_F(VollerSpeicher, VolleGrößenlisteWirdGelesen)
{
    parameter(cBerechnung::MaxAnzahl);
    cObjekt& o = objekt("Wagen", "M");
    mModellraum::AlleModelleNeuEinlesen(false);
    o.DateiWerteAnwenden();
    EXPECT_EQ(o.Berechnung.AnzahlGrößen(), cBerechnung::MaxAnzahl);
    EXPECT_EQ(o.Berechnung.AnzahlFehler(), 0);
    EXPECT_EQ(o.Berechnung.GrößenNummer(QStringLiteral("P32767")), cBerechnung::MaxAnzahl);
    EXPECT_EQ(o.Berechnung.x(QStringLiteral("P100")), 100.0);
    ElementRegister elemente;
    const KonfigurationAnbindung ziel(elemente, {});
    EXPECT_TRUE(ziel.individuelleWerte(1).isEmpty());
}

// The store is full and the model needs its assignments: the write-back does not fit, so the
// store keeps every line the user wrote and the model reports why.
TEST_F(VollerSpeicher, ZurückschreibenOhnePlatzLässtDenSpeicherStehen)
{
    mDefinitionen::ZuordnungenAutomatisch = 1;
    parameter(mModellraum::MaxModellZeilen - 1, {QStringLiteral("Zwischengröße|Summe;f;Formel;p1+p2;;;;1;Skalar")});
    ASSERT_EQ(mModellraum::AnzahlModellZeilen(), mModellraum::MaxModellZeilen);
    const auto vorher = mModellraum::ModellZeilen;
    cBerechnung b;
    QStringList sätze;
    b.FehlerEreignis.verbinden([&sätze](const QString& satz, short) { sätze << satz; });
    b.setHauptModellName(QStringLiteral("M"));
    ASSERT_EQ(mModellraum::ModellZeilen.size(), vorher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i)
        ASSERT_EQ(mModellraum::ModellZeilen[i].Inhalt, vorher[i].Inhalt) << i;
    EXPECT_TRUE(sätze.contains(QStringLiteral("Modell M konnte nicht neu geschrieben werden.")));
    EXPECT_TRUE(b.FehlerGesamt().contains(QStringLiteral("konnte nicht neu geschrieben werden")));
    EXPECT_EQ(b.AnzahlGrößen(), cBerechnung::MaxAnzahl);
}

// As many quantities as the engine holds, stepped by the general evaluator with both methods:
// every pass over the list ends. (The store's line limit keeps the rate list below that size.)
TEST_F(VollerSpeicher, VolleGrößenlisteWirdAllgemeinGerechnet)
{
    parameter(cBerechnung::MaxAnzahl);
    cBerechnung b;
    b.setHauptModellName(QStringLiteral("M"));
    ASSERT_EQ(b.AnzahlGrößen(), cBerechnung::MaxAnzahl);
    cBerechnungZugang::NurAllgemein(b) = true;
    Wachhund wache("Zeitschritt über die volle Größenliste", std::chrono::seconds(20));
    for (const char* verfahren : {"Euler-Cauchy", "Runge-Kutta"}) {
        mDefinitionen::Iterationsverfahren = QString::fromUtf8(verfahren);
        b.Zeitschritt(0.1);
    }
    EXPECT_EQ(b.x(QStringLiteral("P100")), 100.0);
}

} // namespace
