/*
 * Tests a single quantity, cGröße, which holds X, Y and z components, stage copies, links, a
 * lookup table and an error count, along with the defaults of the assignment record cZuordnung. A
 * local helper builds a quantity with chosen components and kind. The kind decides whether the
 * magnitude, angle and copy operations act on all three components or on X alone. Table rows come
 * either from setTabellenWert or from a chapter of a file named relative to the quantity's path.
 * Problems arrive through the Fehlermeldung signal as text, name and kind.
 */
#include "library/engine/cGroesse.h"
#include "library/engine/cZuordnung.h"

#include "platform/Textdatei.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using Quindel::cGröße;

namespace {

struct Wert {
    double x, y, z;
};

// Builds a quantity with the given components, as a vector unless another kind is passed.
cGröße vektor(Wert w, int vektoriell = cGröße::Vektor)
{
    cGröße g;
    g.Vektoriell = vektoriell;
    g.X = w.x;
    g.Y = w.y;
    g.z = w.z;
    return g;
}

} // namespace

// Betrag gives a scalar's X with its sign (-3) and a vector's length (5 for 3,4,0). setBetrag
// scales a vector: 10/5 turns (3,4,0) into (6,8,0). A zero vector has no direction, so the value
// goes onto X; Scalar and Unknown write X and clear Y and z.
TEST(QuindelGroesse, BetragLesenUndSchreiben)
{
    EXPECT_EQ(vektor({-3, 4, 0}, cGröße::Skalar).Betrag(), -3);
    EXPECT_EQ(vektor({3, 4, 0}).Betrag(), 5);
    const struct {
        Wert vorher;
        int vektoriell;
        Wert nachher;
    } fälle[] = {
        {{3, 4, 0}, cGröße::Vektor, {6, 8, 0}},
        {{0, 0, 0}, cGröße::Vektor, {10, 0, 0}},
        {{3, 4, 5}, cGröße::Skalar, {10, 0, 0}},
        {{3, 4, 5}, cGröße::Unbekannt, {10, 0, 0}},
    };
    for (const auto& f : fälle) {
        cGröße g = vektor(f.vorher, f.vektoriell);
        g.setBetrag(10);
        EXPECT_DOUBLE_EQ(g.X, f.nachher.x);
        EXPECT_DOUBLE_EQ(g.Y, f.nachher.y);
        EXPECT_DOUBLE_EQ(g.z, f.nachher.z);
    }
}

// setRichtungswinkel turns only in the X-Y plane and keeps the horizontal length 5 and z, so π/2
// gives (0,5,7). Höhenwinkel is atan(z / horizontal length), here atan(4/3). setHöhenwinkel(0)
// keeps the full length 5 and lays it along the old horizontal direction.
TEST(QuindelGroesse, WinkelMitZAlsHoehe)
{
    constexpr double P = 3.14159265358979;
    cGröße g = vektor({3, 4, 7});
    g.setRichtungswinkel(P / 2);
    EXPECT_NEAR(g.X, 0, 1e-12);
    EXPECT_NEAR(g.Y, 5, 1e-12);
    EXPECT_EQ(g.z, 7);

    g = vektor({0, 3, 4});
    EXPECT_NEAR(g.Höhenwinkel(), std::atan(4.0 / 3.0), 1e-15);
    g.setHöhenwinkel(0);
    EXPECT_NEAR(g.X, 0, 1e-12);
    EXPECT_NEAR(g.Y, 5, 1e-12);
    EXPECT_NEAR(g.z, 0, 1e-12);

    // Straight up, then tilted: no horizontal direction to keep, and no failure.
    g = vektor({0, 0, 2});
    g.setHöhenwinkel(0);
    EXPECT_NEAR(std::hypot(g.X, g.Y), 2, 1e-12);
    EXPECT_NEAR(g.z, 0, 1e-12);
}

// Numbers are rounded half to even (2.5→2, 3.5→4, -2.5→-2), clamped to -32768..32767, and NaN
// gives 0.
TEST(QuindelGroesse, NummernAls16BitGerundet)
{
    const struct {
        double geschrieben, gelesen;
    } fälle[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {7.49, 7}, {1e9, 32767}, {-1e9, -32768}, {NAN, 0}};
    for (const auto& f : fälle) {
        cGröße g;
        g.setVerweisNummer1(f.geschrieben);
        g.setArgumentNummer2(f.geschrieben);
        EXPECT_EQ(g.VerweisNummer1(), f.gelesen) << f.geschrieben;
        EXPECT_EQ(g.ArgumentNummer2(), f.gelesen) << f.geschrieben;
    }
}

// Stage indexes are clamped: 9 writes slot 5 and -2 writes slot 0. Scalar and Unknown quantities
// copy and restore X only, so Y keeps 20. A vector copies all components, and KopieKopieren(1, 4)
// moves stage 1 into stage 4.
TEST(QuindelGroesse, StufenkopienBegrenztUndSkalarNurX)
{
    cGröße g;
    g.setKopieX(9, 1.5);
    EXPECT_EQ(g.KopieX(5), 1.5);
    g.setKopieX(-2, 2.5);
    EXPECT_EQ(g.KopieX(0), 2.5);

    for (const int art : {cGröße::Skalar, cGröße::Unbekannt}) {
        cGröße s = vektor({1, 2, 3}, art);
        s.KopieErzeugen(1);
        s.X = 10;
        s.Y = 20;
        s.KopieZurücklesen(1);
        EXPECT_EQ(s.X, 1);
        EXPECT_EQ(s.Y, 20);
    }
    cGröße v = vektor({1, 2, 3});
    v.KopieErzeugen(1);
    v.KopieKopieren(1, 4);
    v.Y = 20;
    v.KopieZurücklesen(4);
    EXPECT_EQ(v.Y, 2);
}

// The values move whole between the quantity and a record outside it; a quantity moved from
// one placed outside holds its own values.
TEST(QuindelGroesse, WerteZiehenInEinenSatzUndZurueck)
{
    cGröße g = vektor({1, 2, 3});
    g.setKopieZ(2, 4.0);
    double satz[cGröße::Zellen] = {};
    // The record is laid out as X, Y, z at 0..2 and each stage at Kopie(i) plus the component.
    // While it is attached, writes through either side are seen by the other.
    g.setZellen(satz);
    EXPECT_EQ(satz[0], 1.0);
    EXPECT_EQ(satz[2], 3.0);
    EXPECT_EQ(satz[cGröße::Kopie(2) + 2], 4.0);
    g.Y = 5.0;
    g.setKopieX(1, 6.0);
    EXPECT_EQ(satz[1], 5.0);
    EXPECT_EQ(satz[cGröße::Kopie(1)], 6.0);

    cGröße quelle = vektor({1, 2, 3});
    double satz2[cGröße::Zellen] = {};
    quelle.setZellen(satz2);
    const cGröße neu = std::move(quelle);
    satz2[0] = 7.0;
    EXPECT_EQ(neu.X, 1.0);
    EXPECT_EQ(neu.Werte()[2], 3.0);
    satz[0] = 7.0;
    EXPECT_EQ(g.X, 7.0);

    // Detaching copies the current values back into the quantity, so later writes into the array
    // no longer reach it.
    g.setZellen(nullptr);
    satz[1] = -1.0;
    EXPECT_EQ(g.X, 7.0);
    EXPECT_EQ(g.Y, 5.0);
    EXPECT_EQ(g.z, 3.0);
    EXPECT_EQ(g.KopieX(1), 6.0);
    EXPECT_EQ(g.KopieZ(2), 4.0);
}

// A link is added once for each distinct set of five values, and both calls report success.
// Changing only the direction from 1 to 0 makes a second link. Links are counted from 1.
TEST(QuindelGroesse, LinksEinmalJeFuenfWerte)
{
    cGröße g;
    EXPECT_TRUE(g.LinkHinzufügen(1, "Weg", 3, "Antrieb", 2));
    EXPECT_TRUE(g.LinkHinzufügen(1, "Weg", 3, "Antrieb", 2));
    EXPECT_EQ(g.AnzahlExterneLinks(), 1);
    EXPECT_TRUE(g.LinkHinzufügen(0, "Weg", 3, "Antrieb", 2));
    EXPECT_EQ(g.AnzahlExterneLinks(), 2);
    EXPECT_EQ(g.LinkGrößenNummer(1), 3);
    EXPECT_EQ(g.LinkModellName(2), "Antrieb");
    EXPECT_EQ(g.LinkRichtung(2), 0);
    // Outside the list: the neutral values, no failure.
    EXPECT_EQ(g.LinkGrößenName(3), "");
    EXPECT_EQ(g.LinkModellNummer(0), 0);
}

// The library gives a table's own extremes, also beyond the bounds of an empty table.
TEST(QuindelGroesse, ExtremeJenseitsDerGrenzenSindDieDerTabelle)
{
    cGröße g;
    // Both rows lie beyond the ±1e21 starting extremes, and the minimum and maximum still come
    // from the rows.
    g.setTabellenWert(2e21, -3e21);
    g.setTabellenWert(4e21, -5e21);
    EXPECT_EQ(g.MinX(), 2e21);
    EXPECT_EQ(g.MaxX(), 4e21);
    EXPECT_EQ(g.MinY(), -5e21);
    EXPECT_EQ(g.MaxY(), -3e21);
}

// An empty table reads 0 everywhere, and its extremes start at 1e21 and -1e21. A single row
// answers only its exact input, so 1.5 reads 0. Rows given out of order are sorted, so 2.5 falls
// between (2,0) and (3,30) and gives 15. Inputs past the last row read 0.
TEST(QuindelGroesse, TabelleUndZaehlerBleibenIn16Bit)
{
    cGröße g;
    EXPECT_EQ(g.TabellenWert(1), 0);
    EXPECT_EQ(g.MinX(), 1e21);
    EXPECT_EQ(g.MaxY(), -1e21);
    g.setTabellenWert(1, 10);
    EXPECT_EQ(g.TabellenWert(1), 10);
    EXPECT_EQ(g.TabellenWert(1.5), 0);
    g.setTabellenWert(3, 30);
    g.setTabellenWert(2, 0);
    EXPECT_DOUBLE_EQ(g.TabellenWert(2.5), 15);
    EXPECT_EQ(g.TabellenWert(3.5), 0);
    EXPECT_EQ(g.MaxY(), 30);
    EXPECT_EQ(g.MinY(), 0);

    for (int i = g.AnzahlTabellenwerte(); i < cGröße::MaxAnzahl; ++i)
        ASSERT_TRUE(g.setTabellenWert(100 + i, 0));
    // Once MaxAnzahl rows are held, a further row is refused with false and the count stays at
    // 32767; the error counter stops at the same limit.
    EXPECT_FALSE(g.setTabellenWert(1e6, 0));
    EXPECT_EQ(g.AnzahlTabellenwerte(), 32767);

    for (int i = 0; i < 40000; ++i)
        g.FehlerGefunden();
    EXPECT_EQ(g.FehlerZahl(), 32767);
}

// This edition multiplies first and takes the later of two rows that end the table at the same
// input.
TEST(QuindelGroesse, TabelleProduktZuerstUndSpätereZeileAmEnde)
{
    cGröße g;
    g.setTabellenWert(0, 0);
    g.setTabellenWert(10, 1);
    // (3-0)·(1-0)/(10-0) is computed as 3/10, which gives exactly the double 0.3.
    EXPECT_EQ(g.TabellenWert(3), 0.3);
    g.setTabellenWert(10, 4);
    EXPECT_EQ(g.TabellenWert(10), 4.0);
}

// A new assignment has zero numbers, zero flags and empty names.
TEST(QuindelZuordnung, NeuIstLeer)
{
    const Quindel::cZuordnung z;
    EXPECT_EQ(z.GrößenArtZiel, 0);
    EXPECT_EQ(z.RelMitteX, 0.0);
    EXPECT_EQ(z.DateiZeile, 0);
    EXPECT_TRUE(z.GrößenNameStart.isEmpty());
    EXPECT_EQ(z.Gelöscht, 0);
}

// Flags are 16-bit truth values that keep what was written.
TEST(QuindelZuordnung, FlagsBehaltenIhrenWert)
{
    Quindel::cZuordnung z;
    z.Gelöscht = -1;
    z.Verwendet = -1;
    EXPECT_EQ(z.Gelöscht, -1);
    EXPECT_EQ(z.Verwendet, -1);
    z.GrößenArtZiel = -7;
    EXPECT_EQ(z.GrößenArtZiel, -7);
}

// From the folder "innen", "../x.tab" would reach x.tab in the parent folder. It is refused with
// one message of kind "Datei" that names the file as given, and no rows are read.
TEST(QuindelGroesseTabelle, DateinameAusDemOrdnerHinausWirdAbgelehnt)
{
    QTemporaryDir ordner;
    QDir(ordner.path()).mkdir("innen");
    ASSERT_TRUE(Plattform::Textdatei::schreiben(ordner.path() + "/x.tab", {"[K]", "1 ; 2", "3 ; 4"}).isEmpty());
    cGröße g;
    QStringList meldungen;
    g.Fehlermeldung.verbinden([&](QString text, QString name, QString art) { meldungen << art + "|" + name + "|" + text; });
    g.setPfad(ordner.path() + "/innen");
    g.setTabellenKapitel("K");
    g.setTabellenDateiName("../x.tab");
    EXPECT_EQ(g.AnzahlTabellenwerte(), 0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Datei|../x.tab|")) << meldungen[0].toStdString();
    // The same name inside the folder is read.
    g.setPfad(ordner.path());
    g.setTabellenDateiName("x.tab");
    EXPECT_EQ(g.AnzahlTabellenwerte(), 2);
}

// An overflowing number drops its row and sends one "Zeile" message with the row's text. The rows
// kept are (1,2) and (0,1), so MinX is 0 and MaxX is 1.
TEST(QuindelGroesseTabelle, UeberlaufendeZahlVerwirftDieZeile)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(Plattform::Textdatei::schreiben(ordner.path() + "/t.tab",
                                                {"[K]", "1e999 ; 5", "1 ; 2", "3 ; -1e999", "abc ; 1"})
                    .isEmpty());
    cGröße g;
    QStringList meldungen;
    g.Fehlermeldung.verbinden([&](QString text, QString name, QString art) { meldungen << art + "|" + name + "|" + text; });
    g.setPfad(ordner.path());
    g.setTabellenKapitel("K");
    g.setTabellenDateiName("t.tab");
    // "abc" is no number and reads 0; only the overflowing rows go.
    ASSERT_EQ(g.AnzahlTabellenwerte(), 2);
    EXPECT_EQ(g.MinX(), 0.0);
    EXPECT_EQ(g.MaxX(), 1.0);
    EXPECT_EQ(meldungen, QStringList({"Zeile|1e999 ; 5|verursachte den Fehler `Überlauf´",
                                      "Zeile|3 ; -1e999|verursachte den Fehler `Überlauf´"}));
}

TEST(QuindelGroesseTabelle, AnDerNahtstelleGiltDasSpaetereIntervall)
{
    // Rows with equal inputs stay in reading order: at input 1 the interval from (1, 20) wins.
    cGröße g;
    for (const auto& [eingang, wert] : {std::pair{1.0, 10.0}, {0.0, 0.0}, {2.0, 30.0}, {1.0, 20.0}})
        g.setTabellenWert(eingang, wert);
    EXPECT_EQ(g.TabellenWert(1.0), 20.0);
    // 0.5 lies between (0,0) and (1,10), giving 5; 1.5 lies between (1,20) and (2,30), giving 25.
    EXPECT_EQ(g.TabellenWert(0.5), 5.0);
    EXPECT_EQ(g.TabellenWert(1.5), 25.0);
    EXPECT_EQ(g.TabellenWert(2.0), 30.0);
}
