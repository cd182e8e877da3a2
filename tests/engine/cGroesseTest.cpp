// A quantity: limits, stage copies, magnitude and angles, tables, links and references.
#include "tests/engine/cBerechnungZugang.h"

#include <QStringList>
#include <cmath>

using namespace Applikation;
using Z = cBerechnungZugang;

namespace {

class Größe : public LeereRäume {};

TEST_F(Größe, GrenzenGeltenBeimLesenFürZuständeUndParameter)
{
    cGröße g;
    g.Typ = cGröße::Zustand;
    g.MinimumX = 0;
    g.MaximumX = 3;
    g.setX(5);
    g.setStartX(-2);
    EXPECT_EQ(g.x(), 3.0);
    EXPECT_EQ(g.StartX(), 0.0);
    // The stage copy keeps the stored 5, not the clamped 3: the limits act only when the current
    // value is read.
    g.KopieErzeugen(1);
    EXPECT_EQ(g.KopieX(1), 5.0);
    // An intermediate quantity ignores its limits, so x reads the stored 5.
    g.Typ = cGröße::Zwischengröße;
    EXPECT_EQ(g.x(), 5.0);
    g.Typ = cGröße::Parameter;
    g.MinimumY = 10;
    // With the minimum 10 above the maximum 2, y = -50 reads 2, while the stored value stays -50.
    g.MaximumY = 2;
    g.setY(-50);
    EXPECT_EQ(g.y(), 2.0);
    EXPECT_EQ(g.gespeichertY(), -50.0);
    cGröße ohneGrenzen;
    ohneGrenzen.setZ(4);
    EXPECT_EQ(ohneGrenzen.z(), 0.0); // a state quantity whose limits are 0 reads 0
}

TEST_F(Größe, StufenkopienSkalarUndVektor)
{
    cGröße g;
    g.Typ = cGröße::Zwischengröße;
    g.Vektoriell = cGröße::Skalar;
    g.setX(1);
    g.setY(2);
    // For a scalar the copy takes only x: stage 5 reads x = 1 and y = 0.
    g.KopieErzeugen(9);
    EXPECT_EQ(g.KopieX(5), 1.0);
    EXPECT_EQ(g.KopieY(5), 0.0);
    // A negative stage number lands on stage 0.
    g.setKopieX(-3, 7);
    EXPECT_EQ(g.KopieX(0), 7.0);
    // Stage 0 is copied to stage 2 and read back, so x becomes 7.
    g.KopieKopieren(0, 2);
    g.KopieZurücklesen(2);
    EXPECT_EQ(g.x(), 7.0);
    g.Vektoriell = cGröße::Vektor;
    g.KopieErzeugen(3);
    EXPECT_EQ(g.KopieY(3), 2.0);
}

TEST_F(Größe, Betrag)
{
    cGröße g;
    g.Typ = cGröße::Zwischengröße;
    g.Vektoriell = cGröße::Skalar;
    g.setX(-4);
    EXPECT_EQ(g.Betrag(), -4.0);
    g.Vektoriell = cGröße::Vektor;
    g.setX(0);
    // A zero vector has no direction, so the whole magnitude 2 goes to y.
    g.setBetrag(2);
    EXPECT_EQ(g.gespeichertY(), 2.0);
    g.setX(3);
    g.setY(0);
    g.setZ(4);
    EXPECT_EQ(g.Betrag(), 5.0);
    // Rescaling (3, 0, 4), of length 5, to length 2 multiplies each part by 0.4: x becomes 1.2 and
    // z becomes 1.6.
    g.setBetrag(2);
    EXPECT_DOUBLE_EQ(g.gespeichertX(), 1.2);
    EXPECT_DOUBLE_EQ(g.gespeichertZ(), 1.6);
}

TEST_F(Größe, Winkel)
{
    cGröße g;
    g.Typ = cGröße::Zwischengröße;
    g.setX(3);
    g.setY(4);
    g.setZ(7);
    // The direction angle turns only the x–y part: its length sqrt(3² + 4²) = 5 moves onto y, and
    // z stays 7.
    g.setRichtungswinkel(M_PI / 2);
    EXPECT_NEAR(g.x(), 0.0, 1e-12);
    EXPECT_NEAR(g.y(), 5.0, 1e-12);
    EXPECT_EQ(g.z(), 7.0);
    EXPECT_NEAR(g.Richtungswinkel(), M_PI / 2, 1e-12);
    g.setHöhenwinkel(0.3);
    EXPECT_NEAR(g.Höhenwinkel(), 0.3, 1e-12);
    EXPECT_NEAR(g.Betrag(), std::sqrt(25.0 + 49.0), 1e-12);
}

struct Tabelle : Größe {
    cGröße g;
    QStringList meldungen;
    void SetUp() override
    {
        Größe::SetUp();
        g.Fehlermeldung.verbinden([this](const QString& art, const QString& name, const QString& text) {
            meldungen << art + QLatin1Char('|') + name + QLatin1Char('|') + text;
        });
    }
    // Adds a row to a chapter of the table store; ASSERT_TRUE inside this helper ends only the
    // helper, not the test.
    static void zeile(const QString& wert, const QString& name = QStringLiteral("Kurve"))
    {
        ASSERT_TRUE(mTabellenRaum::TabellenZeileHinzufügen(name, QStringLiteral("Zeile"), wert));
    }
};

TEST_F(Tabelle, LädtUndInterpoliert)
{
    zeile(QStringLiteral("0;0"));
    zeile(QStringLiteral("[Kopf]"));
    // Only 0;0 and 10 ; 100 become points; the row filed under kurve and the bracketed, quoted,
    // single-value and empty rows add none and raise no message.
    zeile(QStringLiteral("1;1"), QStringLiteral("kurve"));
    zeile(QStringLiteral("10 ; 100"));
    zeile(QStringLiteral("'Kommentar"));
    zeile(QStringLiteral("5"));
    zeile(QString());
    g.setTabellenKapitel(QStringLiteral("Kurve"));
    EXPECT_EQ(g.AnzahlTabellenwerte(), 2);
    // 2.5 lies a quarter of the way from (0, 0) to (10, 100), giving 25; inputs outside 0 to 10
    // read 0.
    EXPECT_EQ(g.TabellenWert(2.5), 25.0);
    EXPECT_EQ(g.TabellenWert(10), 100.0);
    EXPECT_EQ(g.TabellenWert(11), 0.0);
    EXPECT_EQ(g.TabellenWert(-1), 0.0);
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(g.MinX(), 0.0);
    EXPECT_EQ(g.MaxY(), 100.0);
}

TEST_F(Tabelle, LetztesIntervallEntscheidet)
{
    g.setTabellenWert(0, 0);
    g.setTabellenWert(1, 5);
    g.setTabellenWert(1, 7);
    g.setTabellenWert(2, 7);
    // Both points at input 1 stay: 0.5 interpolates from (0, 0) to (1, 5), giving 2.5, while input
    // 1 itself takes 7 from the later interval.
    EXPECT_EQ(g.TabellenWert(1), 7.0);
    EXPECT_EQ(g.TabellenWert(0.5), 2.5);
}

// This edition divides first and takes the earlier of two rows that end the table at the same
// input.
TEST_F(Tabelle, SteigungZuerstUndFrühereZeileAmEnde)
{
    g.setTabellenWert(0, 0);
    g.setTabellenWert(10, 1);
    // The slope 1/10 times 3 is 0.30000000000000004, one bit above the nearest double to 0.3.
    EXPECT_EQ(g.TabellenWert(3), 3.0 * (1.0 / 10.0));
    EXPECT_NE(g.TabellenWert(3), 0.3);
    // The later row (10, 4) also ends at 10, yet input 10 still reads 1 from the earlier row.
    g.setTabellenWert(10, 4);
    EXPECT_EQ(g.TabellenWert(10), 1.0);
}

// The workbench searches from the bounds: a table beyond them gives the bound.
TEST_F(Tabelle, ExtremeJenseitsDerGrenzenGebenDieGrenze)
{
    // The minimum search starts at 1e21 and the maximum search at -1e21; no x lies below 1e21 and
    // no y lies above -1e21, so those two stay at their start values.
    g.setTabellenWert(2e21, -3e21);
    g.setTabellenWert(4e21, -5e21);
    EXPECT_EQ(g.MinX(), 1e21);
    EXPECT_EQ(g.MaxX(), 4e21);
    EXPECT_EQ(g.MinY(), -5e21);
    EXPECT_EQ(g.MaxY(), -1e21);
}

TEST_F(Tabelle, EinzelnerPunktUndLeereTabelle)
{
    // An empty table reads 0 and shows the start values as its extremes; a single point answers
    // only at its own input.
    EXPECT_EQ(g.TabellenWert(0), 0.0);
    EXPECT_EQ(g.MinX(), 1e21);
    EXPECT_EQ(g.MaxY(), -1e21);
    g.setTabellenWert(3, 9);
    EXPECT_EQ(g.TabellenWert(3), 9.0);
    EXPECT_EQ(g.TabellenWert(3.0001), 0.0);
}

TEST_F(Tabelle, FehlerhafteZeileWirdGemeldetUndÜbersprungen)
{
    // The three-field row and the non-numeric row are reported and skipped; 1,5;2,5 is read with a
    // decimal comma, so the points (2, 4) and (1.5, 2.5) remain.
    zeile(QStringLiteral("1;2;3"));
    zeile(QStringLiteral("2;4"));
    zeile(QStringLiteral("x;4"));
    zeile(QStringLiteral("1,5;2,5"));
    g.setTabellenKapitel(QStringLiteral("Kurve"));
    EXPECT_EQ(meldungen,
              (QStringList{QStringLiteral("Zeile|1;2;3|verursachte den Fehler `Typen unverträglich´"),
                           QStringLiteral("Zeile|x;4|verursachte den Fehler `Typen unverträglich´")}));
    EXPECT_EQ(g.AnzahlTabellenwerte(), 2);
    EXPECT_EQ(g.TabellenWert(1.5), 2.5);
}

TEST_F(Tabelle, LeererNameBehältPunkteUnbekannterLeert)
{
    g.setTabellenWert(1, 1);
    // An empty chapter name keeps the points set by hand; an unknown name clears them.
    g.setTabellenKapitel(QString());
    EXPECT_EQ(g.AnzahlTabellenwerte(), 1);
    g.setTabellenKapitel(QStringLiteral("Gibt es nicht"));
    EXPECT_EQ(g.AnzahlTabellenwerte(), 0);
}

TEST_F(Größe, LinksOhneDoppelte)
{
    cGröße g;
    g.LinkHinzufügen(2, QStringLiteral("Bus"), 1, QStringLiteral("Kraft"), 4, QStringLiteral("Antrieb"), 2);
    g.LinkHinzufügen(2, QStringLiteral("Bus"), 1, QStringLiteral("Kraft"), 4, QStringLiteral("Antrieb"), 2);
    g.LinkHinzufügen(0, QStringLiteral("<Intern>"), 0, QStringLiteral("Kraft"), 4, QStringLiteral("Antrieb"), 2);
    // The repeated Bus link is kept once, so the two entries are the Bus link and the <Intern>
    // link; number 3 lies past them and gives an empty name.
    EXPECT_EQ(g.AnzahlExterneLinks(), 2);
    EXPECT_EQ(g.LinkObjektName(1), QStringLiteral("Bus"));
    EXPECT_EQ(g.LinkGrößenNummer(1), 4);
    EXPECT_EQ(g.LinkModellNummer(2), 2);
    EXPECT_EQ(g.LinkRichtung(2), 0);
    EXPECT_EQ(g.LinkGrößenName(3), QString());
}

// Two scene objects; each engine holds quantities made directly.
class Referenz : public LeereRäume {
protected:
    cGröße* quelle = nullptr;
    cGröße* ref = nullptr;
    void SetUp() override
    {
        LeereRäume::SetUp();
        ASSERT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")));
        ASSERT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")));
        // Quantity 1 of object 1 is Kraft, with x = 10 and SI factor 3.6; quantity 1 of object 2
        // is a reference named kraft that points at quantity number 1.
        quelle = Z::NeueGröße(mObjektraum::Objekt(1)->Berechnung);
        quelle->Name = QStringLiteral("Kraft");
        quelle->Typ = cGröße::Zwischengröße;
        quelle->SIFaktor = 3.6;
        quelle->setX(10);
        ref = Z::NeueGröße(mObjektraum::Objekt(2)->Berechnung);
        ref->Name = QStringLiteral("kraft");
        ref->Typ = cGröße::Zwischengröße;
        ref->ZwischengrößenVariante = cGröße::VarianteReferenz;
        ref->ReferenzGrößeNummer = 1;
        ref->setX(99);
    }
};

TEST_F(Referenz, LiestQuelleInDerenEinheit)
{
    ref->ReferenzObjektNummer = 1;
    EXPECT_TRUE(ref->ObjektOK());
    // The source's 10 is read with the source's factor 3.6, giving 36, and a stage copy gives the
    // same; quantity 2 does not exist in object 1, so x reads 0.
    EXPECT_DOUBLE_EQ(ref->x(), 36.0);
    EXPECT_DOUBLE_EQ(ref->KopieX(4), 36.0);
    ref->ReferenzGrößeNummer = 2;
    EXPECT_EQ(ref->x(), 0.0);
}

TEST_F(Referenz, OhneObjektÜberDasEigeneObjekt)
{
    ref->ReferenzObjektNummer = 0;
    ref->MutterObjekt = 1;
    EXPECT_FALSE(ref->ObjektOK());
    EXPECT_DOUBLE_EQ(ref->x(), 36.0); // "Kraft" differs from "kraft" in letter case
    // Named exactly like its source, the reference reads 0; with mother object 7 and another name
    // it also reads 0.
    ref->Name = QStringLiteral("Kraft");
    EXPECT_EQ(ref->x(), 0.0);
    ref->MutterObjekt = 7;
    ref->Name = QStringLiteral("anders");
    EXPECT_EQ(ref->x(), 0.0);
}

TEST_F(Referenz, KreisVonReferenzenLiestNullUndMeldetEinenFehler)
{
    QStringList sätze;
    // Both engines report into one list, so a message from either engine is counted.
    for (int i = 1; i <= 2; ++i)
        mObjektraum::Objekt(i)->Berechnung.FehlerEreignis.verbinden(
            [&](const QString& satz, short) { sätze << satz; });
    quelle->ZwischengrößenVariante = cGröße::VarianteReferenz;
    quelle->ReferenzObjektNummer = 2;
    quelle->ReferenzGrößeNummer = 1;
    quelle->SIFaktor = 1;
    ref->ReferenzObjektNummer = 1;
    ref->SIFaktor = 1;
    // Source and reference point at each other: reading gives 0, raises one message from object
    // 2's engine, and counts one fault there and one on the reference.
    EXPECT_EQ(ref->x(), 0.0);
    EXPECT_EQ(sätze, QStringList{QStringLiteral(
                         "Referenz kraft verweist über einen Kreis von Referenzen auf sich selbst.")});
    EXPECT_EQ(mObjektraum::Objekt(2)->Berechnung.AnzahlFehler(), 1);
    EXPECT_EQ(ref->FehlerZahl(), 1);
    EXPECT_EQ(quelle->y(), 0.0);
    ref->ReferenzObjektNummer = 2; // a reference that reads itself
    EXPECT_EQ(ref->z(), 0.0);
}

// A model holds thousands of assignments: the workbench keeps each name in one pointer, so that
// a record stays within 88 bytes (with five QStrings it would take 176).
TEST(Zuordnung, NamenInEinemZeigerFlagsAlsWahrheitswerte)
{
    EXPECT_LE(sizeof(cZuordnung), 88u);
    cZuordnung z;
    // The deleted flag starts false, and setting a name leaves the flag untouched.
    EXPECT_FALSE(z.Gelöscht);
    z.Gelöscht = true;
    z.GrößenNameStart = QStringLiteral("v");
    EXPECT_TRUE(z.Gelöscht);
    EXPECT_EQ(z.GrößenNameStart, QStringLiteral("v"));
}

} // namespace
