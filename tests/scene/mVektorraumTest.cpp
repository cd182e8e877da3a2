// The vector-arrow registry.
#include "Szenenraeume.h"

#include "platform/Zahlen.h"

#include <QStringList>

using namespace Applikation;
using namespace Applikation::mVektorraum;

namespace {

using Vektorraum = Szenenräume;

TEST_F(Vektorraum, ZeileUndZurückGelesenGleich)
{
    ASSERT_TRUE(ErzeugeVektor(QStringLiteral("Simulation1"), QStringLiteral("Auto"),
                              QStringLiteral("Geschwindigkeit"), 1, 0.5, 0, 0, 1, 255, 0, 0));
    // The line leaves out the first argument and writes the decimal comma, so 0.5 appears as
    // "0,5".
    const QString zeile = VektorZeile(1);
    EXPECT_EQ(zeile, QStringLiteral("Auto;Geschwindigkeit;1;0,5;0;0;1;255;0;0"));

    // What the configuration reader does with the line.
    const QStringList f = zeile.split(QLatin1Char(';'));
    ASSERT_EQ(f.size(), 10);
    // CDbl reads the decimal comma back, so parsing and re-creating must reproduce the line
    // exactly.
    auto z = [&](int i) { return Plattform::CDbl(f[i]); };
    ErzeugeVektor(QStringLiteral("Simulation1"), f[0], f[1], z(2), z(3), z(4), z(5), z(6), z(7),
                  z(8), z(9));
    EXPECT_EQ(VektorZeile(2), zeile);
    const VektorDaten& v = *Vektor(2);
    EXPECT_EQ(v.Länge, 0.5);
    EXPECT_EQ(v.Z, 1.0);
    EXPECT_EQ(v.Rot, 255.0);
    // A new vector is unresolved: object, quantity and body numbers stay 0 until assignment and
    // scene building.
    EXPECT_EQ(v.ObjektNummer, 0);
    EXPECT_EQ(v.GrößenNummer, 0);
    EXPECT_EQ(v.KörperNummer, 0);
    // Vector numbers count from 1; 0 and any number past the last give an empty line.
    EXPECT_TRUE(VektorZeile(0).isEmpty());
    EXPECT_TRUE(VektorZeile(3).isEmpty());
}

TEST_F(Vektorraum, EntfernenRücktNachUndIgnoriertFremdeNummern)
{
    for (const char* g : {"a", "b", "c"})
        ErzeugeVektor(QStringLiteral("S"), QStringLiteral("O"), QString::fromUtf8(g), 1, 1, 0, 0,
                      0, 0, 0, 0);
    // 0, a number past the end and a negative number are all ignored.
    VektorEntfernen(0);
    VektorEntfernen(4);
    VektorEntfernen(-1);
    ASSERT_EQ(AnzahlVektoren(), 3);
    // Removing the first vector moves the rest down in order, so "b" becomes 1 and "c" becomes 2.
    VektorEntfernen(1);
    ASSERT_EQ(AnzahlVektoren(), 2);
    EXPECT_EQ(Vektor(1)->Größe, QStringLiteral("b"));
    EXPECT_EQ(Vektor(2)->Größe, QStringLiteral("c"));
    EXPECT_EQ(Vektor(3), nullptr);
    VektorenLöschen();
    EXPECT_EQ(AnzahlVektoren(), 0);
}

TEST_F(Vektorraum, ZuordnenLöstObjektUndGrößeAuf)
{
    zeile("M", "Parameter", "Kraft;F;N;1;Vektor;;1;2;3");
    objekt("Auto", "M");
    ASSERT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Kamera")));
    struct Fall {
        const char* objekt;
        const char* größe;
        short objektNummer;
        short größenNummer;
    };
    const Fall fälle[] = {
        {"Auto", "kraft", 1, 1},       // quantity names ignore case
        {"Auto", "Masse", 1, 0},       // no such quantity
        {"auto", "Kraft", 0, 0},       // object names are exact
        {"Nirgends", "Kraft", 0, 0},
        {"*Kamera1*", "Kraft", 2, 0},  // a camera keeps its number but has no quantity
    };
    for (const Fall& f : fälle)
        ErzeugeVektor(QStringLiteral("S"), QString::fromUtf8(f.objekt),
                      QString::fromUtf8(f.größe), 1, 1, 0, 0, 0, 0, 0, 0);
    // Resolves each vector's object and quantity by name; the camera is number 2, after the one
    // object.
    VektorenZuordnen();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(fälle[i].objekt);
        EXPECT_EQ(Vektor(i + 1)->ObjektNummer, fälle[i].objektNummer);
        EXPECT_EQ(Vektor(i + 1)->GrößenNummer, fälle[i].größenNummer);
    }
}

TEST_F(Vektorraum, NichtMehrAlsDieZählerFassen)
{
    // Fills the registry to its cap; one more is refused, and nothing is added.
    Vektoren.resize(MaxAnzahl);
    EXPECT_FALSE(ErzeugeVektor(QStringLiteral("S"), QString(), QString(), 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(AnzahlVektoren(), MaxAnzahl);
}

} // namespace
