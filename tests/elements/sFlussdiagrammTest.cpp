/*
 * Exercises sFlussdiagramm and its library subclass: two input arrows and two output arrows around
 * a converter box, laid out in twips. Each arrow holds a value, a label and a width; the width is
 * the value divided by the reference maximum of its row. Row 1 is Eingang1 and Ausgang1, row 2 is
 * Eingang2 and Ausgang2. The tests check default values, rounding, sign handling and all-zero
 * rows, the fixed layout proportions, scene bindings through the element factory and the services,
 * the drawn seven-point arrow outlines and label placement, and the library's colours and missing
 * members.
 */
#include "BibliotheksFarben.h"
#include "ElementTestHilfen.h"
#include "Elementfall.h"
#include "Flusspruefung.h"

#include "elements/Elementdienste.h"
#include "elements/sFlussdiagramm.h"
#include "library/modeleditor/sFlussdiagramm.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"
#include "workbench/ElementFabrik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

using namespace ElementTest;
using Applikation::Elementdienste::dienste;
using Applikation::sFlussdiagramm;
using P = Applikation::sFlussdiagramm::Pfeilname;

namespace {

class FlussdiagrammTest : public Elementfall {
protected:
    // Scene object "Ofen" (1) with the quantities "Wärme" (2, symbol Q, unit J) and
    // "Kraft" (5, symbol F, unit N).
    void szeneVerbinden()
    {
        dienste.ObjektNummerErmitteln = [](const QString& n) { return n == "Ofen" ? 1 : 0; };
        dienste.AnzahlObjekte = [] { return 1; };
        dienste.GrößenNummer = [](int, const QString& g) { return g == "Wärme" ? 2 : g == "Kraft" ? 5 : 0; };
        dienste.FormelzeichenN = [](int, int g) { return g == 2 ? QString("Q") : g == 5 ? QString("F") : QString(); };
        dienste.EinheitN = [](int, int g) { return g == 2 ? QString("J") : g == 5 ? QString("N") : QString(); };
        // Wärme reads 12.3456 and every other quantity reads -7, which shows up as a negative flow
        // on Eingang2.
        dienste.GrößenAbfrageN = [](int, int g, const QString&) { return g == 2 ? 12.3456 : -7.0; };
    }
};

TEST_F(FlussdiagrammTest, NeuesElementZeigtDieAnfangswerte)
{
    sFlussdiagramm f;
    struct Fall {
        P pfeil;
        const char* beschriftung;
        double breite;
    };
    // The defaults are 10, 30, 20 and 20. Width is value divided by row maximum: row 1 has maximum
    // 20, so 10/20 = 0.5; row 2 has 30, so out2 is 20/30 = 2/3.
    const Fall fälle[] = {
        {P::Eingang1, "in1 = 10 °C", 0.5},
        {P::Eingang2, "in2 = 30 °C", 1.0},
        {P::Ausgang1, "out1 = 20 °C", 1.0},
        {P::Ausgang2, "out2 = 20 °C", 2.0 / 3.0},
    };
    for (const Fall& fall : fälle) {
        EXPECT_EQ(f.pfeil(fall.pfeil).Beschriftung, QString::fromUtf8(fall.beschriftung));
        EXPECT_DOUBLE_EQ(f.pfeil(fall.pfeil).Breite, fall.breite);
        EXPECT_EQ(f.pfeil(fall.pfeil).füllung, Schalter);
    }
    EXPECT_DOUBLE_EQ(f.Maximum1(), 20.0);
    EXPECT_DOUBLE_EQ(f.Maximum2(), 30.0);
}

TEST_F(FlussdiagrammTest, WerteRundenVorzeichenUndNullzeile)
{
    sFlussdiagramm f;
    // WerteZuweisen rounds to two places: 12.3456 becomes 12.35 and -24.6912 becomes -24.69, whose
    // magnitude is row 1's maximum.
    f.WerteZuweisen(12.3456, 0.0, -24.6912, 0.0);
    EXPECT_DOUBLE_EQ(f.pfeil(P::Eingang1).wert, 12.35);
    // A negative value is as thick as its magnitude and keeps its sign in the label.
    EXPECT_DOUBLE_EQ(f.pfeil(P::Ausgang1).Breite, 1.0);
    EXPECT_DOUBLE_EQ(f.pfeil(P::Eingang1).Breite, 12.35 / 24.69);
    EXPECT_EQ(f.pfeil(P::Ausgang1).Beschriftung, QStringLiteral("out1 = -24,69 °C"));
    // A row of zeros collapses to lines.
    EXPECT_DOUBLE_EQ(f.Maximum2(), 1.0);
    EXPECT_DOUBLE_EQ(f.pfeil(P::Eingang2).Breite, 0.0);
    EXPECT_DOUBLE_EQ(f.pfeil(P::Ausgang2).Breite, 0.0);

    f.Nachkommastellen = 0;
    // A new number of places takes effect only when Zeichnen rebuilds the labels.
    f.Zeichnen();
    EXPECT_EQ(f.pfeil(P::Eingang1).Beschriftung, QStringLiteral("in1 = 12 °C"));
}

TEST_F(FlussdiagrammTest, AnordnungBehältDieVerhältnisse)
{
    sFlussdiagramm f;
    zeigen(f);
    f.resize(300, 150); // 4500 × 2250 twips
    // Margins are 300 × 150 twips, leaving 3900 × 1950 inside. The arrows (1500) and the converter
    // (900) fill that width: 1500 + 900 + 1500 = 3900. The outputs start at 300 + (3900 + 900) / 2
    // = 2700.
    const double mx = 300.0, my = 150.0, W = 3900.0, H = 1950.0, w = 900.0, a = 1500.0;
    EXPECT_EQ(f.wandler(), QRectF(mx + a, my, w, H));
    EXPECT_EQ(f.pfeil(P::Eingang1).rechteck, QRectF(mx, my, a, H / 2));
    EXPECT_EQ(f.pfeil(P::Eingang2).rechteck, QRectF(mx, my + H / 2, a, H / 2));
    EXPECT_EQ(f.pfeil(P::Ausgang1).rechteck, QRectF(mx + (W + w) / 2, my, a, H / 2));
    EXPECT_EQ(f.pfeil(P::Ausgang2).rechteck, QRectF(mx + (W + w) / 2, my + H / 2, a, H / 2));
    EXPECT_NEAR(f.wandlerText().center().x(), f.wandler().center().x(), 1e-9);
}

TEST_F(FlussdiagrammTest, BindungenGebenNameEinheitUndWert)
{
    szeneVerbinden();
    auto e = Applikation::ElementFabrik::erzeugen("Applikation.sFlussdiagramm");
    ASSERT_TRUE(e);
    auto& f = static_cast<sFlussdiagramm&>(*e);
    // The element is made by name through the factory, and the bindings are set by method name, as
    // a script would do.
    e->aufrufen("BezugEingang1Zuweisen", {"Ofen", "Wärme", "x"});
    e->aufrufen("BezugEingang2Zuweisen", {"Ofen", "Kraft", "X"});
    e->aufrufen("BezugAusgang1Zuweisen", {"Ofen", "Wärme", "Betrag"});
    e->aufrufen("BezugAusgang2Zuweisen", {"Nirgends", "Wärme", "x"});
    EXPECT_EQ(e->aufrufen("BezugEingang2Abfragen")->toString(), "Ofen;Kraft;X");

    // Bindings are resolved only by LeistenBestücken, so this step reads nothing and in1 keeps its
    // default 10.
    e->ZeitschrittAusführen(); // unresolved: nothing read
    EXPECT_DOUBLE_EQ(f.pfeil(P::Eingang1).wert, 10.0);
    e->LeistenBestücken();
    // The component "x" is appended to the symbol in brackets; "X" and "Betrag" leave the plain
    // symbol. The unresolved object "Nirgends" keeps the default name out2.
    EXPECT_EQ(f.pfeil(P::Eingang1).name, "Q (x)");
    EXPECT_EQ(f.pfeil(P::Eingang2).name, "F");
    EXPECT_EQ(f.pfeil(P::Ausgang1).name, "Q");
    EXPECT_EQ(f.pfeil(P::Ausgang2).name, "out2");
    EXPECT_EQ(f.pfeil(P::Eingang1).einheit, "J");

    e->ZeitschrittAusführen();
    // Stored unrounded, shown with two places.
    EXPECT_DOUBLE_EQ(f.pfeil(P::Eingang1).wert, 12.3456);
    EXPECT_EQ(f.pfeil(P::Eingang1).Beschriftung, "Q (x) = 12,35 J");
    EXPECT_DOUBLE_EQ(f.pfeil(P::Ausgang2).wert, 20.0);
    // Eingang2 reads -7 and row 2's maximum is 20 (out2 unchanged), so its width is 7/20, the
    // magnitude of the value.
    EXPECT_DOUBLE_EQ(f.pfeil(P::Eingang2).Breite, 7.0 / 20.0);
}

TEST_F(FlussdiagrammTest, ZeichnetKastenUndSiebeneckigePfeile)
{
    sFlussdiagramm f;
    zeigen(f);
    f.resize(300, 150);
    Plattform::AufzeichnendeZeichenfläche z(QSizeF(300, 150));
    f.zeichnen(z);
    int polygone = 0;
    for (const auto& aufruf : z.aufrufe("polygon"))
        if (aufruf.punkte.size() == 7)
            ++polygone;
    // Each of the four arrows is drawn as one polygon of seven points.
    EXPECT_EQ(polygone, 4);
    EXPECT_TRUE(z.texte().contains("Wandler"));
    EXPECT_TRUE(z.texte().contains(QStringLiteral("in1 = 10 °C")));
}

// A label stands clear of its arrow's outline: on a shaft high enough for it, else just above the
// arrow, also above an arrow of 0 beside one that carries the row's flow. A row at rest (both
// values 0, as before a run) keeps its labels in the middle.
TEST_F(FlussdiagrammTest, BeschriftungStehtFreiVomUmrissIhresPfeils)
{
    const struct {
        const char* fall;
        double eingang2, ausgang2;
        bool mittig;
    } fälle[] = {{"voll", 100, 80, true}, {"duenn", 100, 1, false}, {"leer", 100, 0, false}, {"ruhend", 0, 0, true}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.fall);
        sFlussdiagramm f;
        zeigen(f);
        f.resize(300, 150);
        f.WerteZuweisen(10, fall.eingang2, 20, fall.ausgang2);
        const Pfeilbild bild = pfeilbild(f, P::Ausgang2);
        ASSERT_EQ(bild.umriss.size(), 7);
        ASSERT_FALSE(bild.beschriftung.isEmpty());
        const QRectF r = f.pfeil(P::Ausgang2).rechteck;
        // Row 2's middle, converted from twips to pixels, is where the label of a row at rest is
        // expected.
        const double mitte = (r.top() + r.height() / 2) / Plattform::TwipsProPixel;
        if (fall.mittig) {
            EXPECT_NEAR(bild.beschriftung.center().y(), mitte, 1.0);
        } else {
            double oben = bild.umriss.first().y();
            for (const QPointF& p : bild.umriss)
                oben = std::min(oben, p.y());
            EXPECT_LT(bild.beschriftung.bottom(), oben);
            EXPECT_GE(bild.beschriftung.top(), r.top() / Plattform::TwipsProPixel);
        }
        // Crossing is not checked for the row at rest, where the labels stay in the middle.
        if (std::string_view(fall.fall) != "ruhend") {
            EXPECT_FALSE(bild.gekreuzt());
        }
    }
}

TEST_F(FlussdiagrammTest, BibliotheksAusgabe)
{
    Quindel::sFlussdiagramm q;
    EXPECT_EQ(q.FarbeFüllung(), "cc-anzeige1");
    // The library variant offers neither bindings nor a converter title.
    EXPECT_FALSE(q.hatMethode("BezugEingang1Zuweisen"));
    EXPECT_FALSE(q.hatEigenschaft("WandlerTitel"));
    EXPECT_EQ(q.pfeil(P::Eingang1).füllung, bibliotheksFarbe("Hellblau"));
    EXPECT_EQ(q.pfeil(P::Eingang2).füllung, bibliotheksFarbe("Hellgrün"));
    // Only positive values count for the reference, the thickness keeps the sign, the label
    // the stored value.
    q.WerteZuweisen(-5.0, 1.234, 0.0, 2.0);
    // Neither -5 nor 0 is positive, so row 1's reference falls back to 1, and -5/1 keeps the sign.
    EXPECT_DOUBLE_EQ(q.Maximum1(), 1.0);
    EXPECT_DOUBLE_EQ(q.pfeil(P::Eingang1).Breite, -5.0);
    EXPECT_EQ(q.pfeil(P::Eingang2).Beschriftung, QStringLiteral("in2 = 1,23 °C"));
    q.FarbenZuweisen("Rot", "Rot", "Rot", "Rot");
    EXPECT_EQ(q.pfeil(P::Ausgang2).füllung, bibliotheksFarbe("Rot"));
}

} // namespace
