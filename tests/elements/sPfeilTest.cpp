#include "BibliotheksFarben.h"
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sPfeil.h"
#include "library/modeleditor/sPfeil.h"
#include "tests/Fallnamen.h"

#include <gtest/gtest.h>
#include <limits>

using namespace ElementTest;
using Applikation::sPfeil;
using Applikation::Elementdienste::dienste;

namespace {

const QColor Grün(0, 192, 0);

class PfeilTest : public ::testing::Test {
protected:
    void SetUp() override { testFarbenSetzen(); }
    void TearDown() override { Applikation::Elementdienste::zurücksetzen(); }
};

struct Eckfall {
    const char* name;
    sPfeil::Richtung richtung;
    bool fest;
    double breite;
    std::array<QPointF, 7> ecken;
};

using Fallnamen::PrintTo;

class PfeilEcken : public ::testing::TestWithParam<Eckfall> {};

TEST_P(PfeilEcken, SiebenPunkte)
{
    const Eckfall& f = GetParam();
    const auto e = sPfeil::ecken(f.richtung, f.fest, f.breite, 160, 80);
    ASSERT_TRUE(e.has_value());
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ((*e)[i].x(), f.ecken[i].x()) << i;
        EXPECT_DOUBLE_EQ((*e)[i].y(), f.ecken[i].y()) << i;
    }
}

using P = QPointF;
// An element 160 × 80 pixels.
INSTANTIATE_TEST_SUITE_P(Pfeil, PfeilEcken, ::testing::Values(
    // Fixed shape: the head is as long as the element is high; the shaft from 5/16 to 11/16.
    Eckfall{"FestRechts", sPfeil::Rechts, true, 1, {P(0, 25), P(80, 25), P(80, 0), P(160, 40), P(80, 80), P(80, 55), P(0, 55)}},
    Eckfall{"FestLinks", sPfeil::Links, true, 1, {P(160, 25), P(80, 25), P(80, 0), P(0, 40), P(80, 80), P(80, 55), P(160, 55)}},
    // Upward in an element wider than high: the head's base lies below the bottom edge.
    Eckfall{"FestOben", sPfeil::Oben, true, 1, {P(50, 80), P(50, 160), P(0, 160), P(80, 0), P(160, 160), P(110, 160), P(110, 80)}},
    // Value shape, Breite 0.5: the band is the middle half; the head starts at 9/16.
    Eckfall{"WertRechtsHalb", sPfeil::Rechts, false, 0.5, {P(0, 27.5), P(90, 27.5), P(90, 20), P(160, 40), P(90, 60), P(90, 52.5), P(0, 52.5)}},
    Eckfall{"WertUntenHalb", sPfeil::Unten, false, 0.5, {P(55, 0), P(55, 45), P(40, 45), P(80, 80), P(120, 45), P(105, 45), P(105, 0)}},
    // Breite 0: a line along the middle.
    Eckfall{"WertLinksStrich", sPfeil::Links, false, 0, {P(160, 40), P(70, 40), P(70, 40), P(0, 40), P(70, 40), P(70, 40), P(160, 40)}}),
    Fallnamen::NachName());

TEST_F(PfeilTest, VorgabenUndBreiteBegrenzt)
{
    sPfeil p;
    EXPECT_EQ(p.Ausrichtung(), "Rechts");
    EXPECT_EQ(p.FarbeFüllung(), "Grün");
    EXPECT_EQ(p.FarbeHintergrund(), "cc-hintergrund");
    EXPECT_EQ(p.Breitenanpassung(), 1);
    EXPECT_EQ(p.size(), QSize(241, 185));
    struct Fall {
        double gesetzt, gespeichert;
    };
    for (const Fall& f : {Fall{-0.4, 0.4}, Fall{3, 1}, Fall{0.25, 0.25}, Fall{std::numeric_limits<double>::quiet_NaN(), 0},
                          Fall{-std::numeric_limits<double>::infinity(), 1}}) {
        p.setBreite(f.gesetzt);
        EXPECT_EQ(p.Breite(), f.gespeichert) << f.gesetzt;
    }
    EXPECT_FALSE(sPfeil::ecken(sPfeil::Keine, true, 1, 10, 10).has_value());
}

TEST_F(PfeilTest, ZeichnetOffscreenUndUnbekannteRichtungLässtDasBild)
{
    sPfeil p;
    p.resize(160, 80);
    p.Zeichnen();
    QImage bild = abbild(&p);
    EXPECT_EQ(bild.pixelColor(40, 40), Grün); // the shaft in green
    EXPECT_EQ(bild.pixelColor(40, 10), Hintergrund);       // beside it
    EXPECT_EQ(bild.pixelColor(150, 40), Grün); // near the tip

    // Lower case names no direction: the picture stays as it was.
    p.setAusrichtung("links");
    p.setFarbeFüllung("255");
    EXPECT_EQ(abbild(&p).pixelColor(40, 40), Grün);
    p.setAusrichtung("Links");
    bild = abbild(&p);
    EXPECT_EQ(bild.pixelColor(10, 40), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(150, 10), Hintergrund);

    // A colour scheme change only redraws: a scheme colour keeps the colour it had.
    dienste.FarbeAusText = [](const QString&) -> long { return 65280; };
    p.FarbschemaAktualisieren();
    EXPECT_EQ(abbild(&p).pixelColor(150, 10), Hintergrund);
}

TEST_F(PfeilTest, BindungSetztDieBreiteUngekappt)
{
    dienste.ObjektNummerErmitteln = [](const QString& n) { return n == "Auto" ? 1 : 0; };
    dienste.AnzahlObjekte = [] { return 1; };
    dienste.GrößenNummer = [](int, const QString&) { return 1; };
    double wert = 1.5;
    dienste.GrößenAbfrageN = [&wert](int, int, const QString&) { return wert; };
    sPfeil p;
    p.resize(160, 80);
    p.setBreitenanpassung(0);
    p.BezugZuweisen("Auto", "Kraft", "Betrag");
    p.ZeitschrittAusführen();
    EXPECT_EQ(p.Breite(), 1.0); // not resolved yet
    p.LeistenBestücken();
    p.ZeitschrittAusführen();
    EXPECT_EQ(p.Breite(), 1.5);
    // A band wider than the element is cut off at its edges.
    EXPECT_EQ(abbild(&p).pixelColor(100, 1), Grün);

    // A value that is no number draws no arrow and leaves nothing behind.
    wert = std::numeric_limits<double>::quiet_NaN();
    p.ZeitschrittAusführen();
    EXPECT_EQ(abbild(&p).pixelColor(40, 40), Hintergrund);
    // A huge value is drawn like a very wide band.
    wert = 1e300;
    p.ZeitschrittAusführen();
    EXPECT_EQ(abbild(&p).pixelColor(40, 40), Grün);
}

TEST_F(PfeilTest, BibliothekMitRichtungsnummerUndEigenemHintergrund)
{
    Quindel::sPfeil p;
    p.resize(80, 160);
    EXPECT_EQ(p.Ausrichtung(), 0);
    EXPECT_TRUE(p.Breitenanpassung());
    EXPECT_EQ(p.FarbeHintergrund(), "cc-anzeige2");
    p.setAusrichtung(2); // up
    const QImage bild = abbild(&p);
    EXPECT_EQ(bild.pixelColor(40, 5), Grün);
    EXPECT_EQ(bild.pixelColor(5, 150), bibliotheksFarbe("cc-anzeige2"));
    p.setAusrichtung(7);
    EXPECT_EQ(p.richtung(), sPfeil::Keine);
    EXPECT_FALSE(p.hatMethode("BezugZuweisen"));
    EXPECT_TRUE(p.hatEigenschaft("Schriftgröße"));
    ASSERT_TRUE(p.eigenschaftSetzen("Breitenanpassung", false));
    EXPECT_FALSE(p.festeForm());
}

} // namespace

namespace {

// A hidden arrow holds no picture: its drawings are noted and made when it is shown or painted,
// and showing, hiding and showing again gives the picture it would have had all along.
TEST_F(PfeilTest, VerborgenerPfeilHältKeinBild)
{
    QWidget fenster;
    fenster.resize(200, 100);
    auto* p = new sPfeil(&fenster);
    p->setGeometry(0, 0, 160, 80);
    p->FarbschemaAktualisieren();
    p->setFarbeFüllung("255");
    EXPECT_FALSE(p->hältBild());

    zeigen(fenster);
    ASSERT_TRUE(p->isVisible());
    EXPECT_TRUE(p->hältBild());
    EXPECT_EQ(abbild(p).pixelColor(40, 40), QColor(255, 0, 0));

    p->hide();
    EXPECT_FALSE(p->hältBild());
    p->setAusrichtung("Links");
    p->resize(120, 80);
    EXPECT_FALSE(p->hältBild());
    p->show();
    const QImage bild = abbild(p);
    EXPECT_EQ(bild.size(), QSize(120, 80));
    EXPECT_EQ(bild.pixelColor(10, 40), QColor(255, 0, 0)); // the tip now points left
    EXPECT_EQ(bild.pixelColor(110, 10), Hintergrund);
}

// A direction that names none keeps the picture as it was: what a hidden arrow noted before is
// drawn first, so that the arrow shows the same as if it had drawn while hidden.
TEST_F(PfeilTest, VerborgenerPfeilOhneRichtungZeigtDasZuletztGezeichnete)
{
    sPfeil p;
    p.resize(160, 80);
    p.setFarbeFüllung("255");
    p.setAusrichtung("links");
    EXPECT_TRUE(p.hältBild());
    const QImage bild = abbild(&p);
    EXPECT_EQ(bild.pixelColor(40, 40), QColor(255, 0, 0)); // the arrow to the right, as noted
    EXPECT_EQ(bild.pixelColor(150, 40), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(40, 10), Hintergrund);
}

} // namespace
