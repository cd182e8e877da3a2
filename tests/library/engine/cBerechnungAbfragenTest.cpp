// Queries of the library's engine: lookups, lists, values, the working copy and the list of
// required quantities.
#include "Modellordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace Quindel {
// Sets the working copy that the model writer would leave.
struct cBerechnungZugang {
    // Writes the working-copy path straight into the engine's private field. A following load then
    // reads that file instead of the model file, without anything going through the model writer.
    static void arbeitsDatei(cBerechnung& b, const QString& pfad) { b.ArbeitsDatei_ = pfad; }
    // Calls the engine's private creator of a working copy. The test below expects it to make a
    // new, empty file under the system temp folder on each call and to return its path.
    static QString arbeitsDateiAnlegen(const cBerechnung& b) { return b.ArbeitsDateiAnlegen(); }
};
} // namespace Quindel

using Quindel::cGröße;

// Every test gets a fresh engine loaded from the model below, so changes made by one test never
// reach another.
class QuindelAbfragen : public Modellordner {
protected:
    // Quantities are numbered in load order: 1 Weg, 2 Geschwindigkeit, 3 Ort, 4 Zeit, 5 alpha and
    // 6 the Weg of B. Geschwindigkeit starts at 3,6 ; 7,2 ; 0 km/h with factor 3,6, which is (1,
    // 2, 0) in SI units.
    std::unique_ptr<Engine> e = laden({"[A]", "Zustand Weg ; s ; m ; 1 ; Skalar ; -2",
                                       "Zustand Geschwindigkeit ; v ; km/h ; 3,6 ; Vektor ; 3,6 ; 7,2 ; 0",
                                       "Zustand Ort ; r ; m ; 1 ; Vektor ; 3 ; 4 ; 0", "Parameter Zeit ; t ; s ; 1 ; Skalar ; 0",
                                       "Referenz alpha ; al ; B ; Fehlt", "Einbinden B", "[B]",
                                       "Zwischengröße Weg ; s ; Formel ; 1 ; ; ; m ; 1 ; Skalar"});
    // Declared after e so that it is initialised from the already loaded engine; members are built
    // in declaration order.
    Quindel::cBerechnung& b = e->b;
};

// Only -1 selects a kind in ListeNamen. The cases with 0 and 1 both give empty lists. The
// reference alpha is in neither list, since it is neither vector nor scalar.
TEST_F(QuindelAbfragen, ListenSortiertMitSchluesseln)
{
    const struct {
        short vektoren, skalare;
        const char *namen, *schlüssel, *zeichen, *einheiten;
    } fälle[] = {
        {-1, 0, "Geschwindigkeit;Ort", "Vektor;Vektor", "v;r", "km / h;m"},
        {-1, -1, "Geschwindigkeit;Ort;Weg;Weg;Zeit", "Vektor;Vektor;Skalar;Skalar;Skalar", "v;r;s;s;t",
         "km / h;m;m;m;s"},
        {0, 0, "", "", "", ""},
        {1, 1, "", "", "", ""},
    };
    // ListeNamen must run first in each round: the three lists without arguments read the
    // selection it stored.
    for (const auto& f : fälle) {
        EXPECT_EQ(b.ListeNamen(f.vektoren, f.skalare), QString::fromUtf8(f.namen));
        EXPECT_EQ(b.ListeSchlüssel(), QString::fromUtf8(f.schlüssel));
        EXPECT_EQ(b.ListeZeichen(), QString::fromUtf8(f.zeichen));
        EXPECT_EQ(b.ListeEinheiten(), QString::fromUtf8(f.einheiten));
    }
    // The members ending in Alt find each name again: both Weg give the first.
    EXPECT_EQ(b.ListeNummern(-1, -1), "2;3;1;1;4");
    // Even the plain ListeNummern reports 1 for the Weg of B, so the numbers it returns are found
    // again by name.
    EXPECT_EQ(b.ListeNummernAlt(-1, -1), "2;3;1;1;4");
    // The Alt members take their own selection: (0, -1) picks only the scalars Weg, Weg (of B) and
    // Zeit.
    EXPECT_EQ(b.ListeZeichenAlt(0, -1), "s;s;t");
    EXPECT_EQ(b.ListeSchlüsselAlt(-1, 0), "Vektor;Vektor");
    EXPECT_EQ(b.ListeEinheitenAlt(-1, 0), "km / h;m");
    // Small letters sort after capitals.
    EXPECT_EQ(b.ListeGrößen("A"), "Geschwindigkeit;Ort;Weg;Zeit;alpha");
    // Only the quantities read under B's own chapter are listed, not those of the sub-models that
    // include B.
    EXPECT_EQ(b.ListeGrößen("B"), "Weg");
    EXPECT_EQ(b.ListeModelle("A"), "B");
    // An empty name lists every loaded sub-model, while a name lists just the ones it links.
    EXPECT_EQ(b.ListeModelle(""), "A;B");
    EXPECT_EQ(b.ListeTeile(), "Betrag;x;y;z;Richtungswinkel;Höhenwinkel");
}

// The selection from ListeNamen is kept across a reload, and so are its quantity numbers (2, 3, 1,
// 6, 4). After the reload only number 1 exists, so every other position reads Unbekannt. The
// fourth is among them, which shows the stored list holds 6 there although ListeNummern reports 1.
TEST_F(QuindelAbfragen, IndexNachNeuemLadenUnbekannt)
{
    b.ListeNamen(-1, -1);
    dateiSchreiben("m.mod", {"[A]", "Zustand Weg ; s ; m ; 1 ; Skalar ; 0"});
    // Setting the main model name loads the rewritten file again.
    b.setHauptModellName("A");
    EXPECT_EQ(b.ListeSchlüssel(), "Unbekannt;Unbekannt;Skalar;Unbekannt;Unbekannt");
    EXPECT_EQ(b.ListeZeichen(), "Unbekannt;Unbekannt;s;Unbekannt;Unbekannt");
}

// GrößenNummer matches names only and ignores case: "weg" and "WEG" give 1, and a symbol gives 0.
// GrößenNummerErweitert also matches symbols, with case: "s" gives 1 and "S" gives 0. The
// reference's missing target "fehlt" is no quantity of its own.
TEST_F(QuindelAbfragen, NamenUndZeichenFinden)
{
    const struct {
        const char* text;
        short nummer, erweitert;
    } fälle[] = {
        {"weg", 1, 1}, {"WEG", 1, 1}, {"s", 0, 1}, {"S", 0, 0}, {"al", 0, 5}, {"ALPHA", 5, 5}, {"", 0, 0},
        {"fehlt", 0, 0},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(b.GrößenNummer(QString::fromUtf8(f.text)), f.nummer) << f.text;
        EXPECT_EQ(b.GrößenNummerErweitert(QString::fromUtf8(f.text)), f.erweitert) << f.text;
    }
    // Once the first Weg is renamed, the name reaches the Weg of B, number 6.
    b.setNamen(1, "Strecke");
    EXPECT_EQ(b.GrößenNummer("weg"), 6);
    EXPECT_EQ(b.GrößenNummer("strecke"), 1);
    EXPECT_EQ(b.AbfrageModellNummer("B"), 2);
    EXPECT_EQ(b.BakModellDateiNummer("b"), 0);
    // An engine with no model loaded finds nothing.
    Quindel::cBerechnung leer;
    EXPECT_EQ(leer.GrößenNummerErweitert("x"), 0);
}

// GrößenAbfrage gives SI values. For example, Geschwindigkeit x is 3,6 km/h / 3,6 = 1. A scalar
// gives its value for any part ("y" on Weg gives -2), and Ort Betrag is sqrt(3² + 4²) = 5. Axis
// parts ignore case ("Y"), but "betrag" in small letters gives 0.
TEST_F(QuindelAbfragen, WerteInSIEinheiten)
{
    const struct {
        const char *name, *teil;
        double wert;
    } fälle[] = {
        {"Weg", "Betrag", -2}, {"Weg", "y", -2}, {"Geschwindigkeit", "x", 1}, {"Geschwindigkeit", "Y", 2},
        {"Geschwindigkeit", "z", 0}, {"Ort", "Betrag", 5}, {"Ort", "Richtungswinkel", std::atan2(4.0, 3.0)},
        {"Ort", "Höhenwinkel", 0}, {"Ort", "betrag", 0}, {"alpha", "X", 0}, {"fehlt", "x", 0},
    };
    for (const auto& f : fälle)
        EXPECT_DOUBLE_EQ(b.GrößenAbfrage(QString::fromUtf8(f.name), QString::fromUtf8(f.teil)), f.wert)
            << f.name << " " << f.teil;

    // The Weg of B is filled as a table through its object.
    cGröße& t = *b.größeNr(6);
    t.setTabellenWert(0, 10);
    t.setTabellenWert(2, 30);
    // "Weg" finds the first Weg, which has no table, and the empty-table maximum reads -1e21. Only
    // after the rename does a name reach the table.
    EXPECT_EQ(b.TabelleMaxY("Weg"), -1e21);
    b.setNamen(6, "Tabelle");
    EXPECT_EQ(b.TabelleMaxY("Tabelle"), 30);
    EXPECT_EQ(b.TabelleMinX("Tabelle"), 0);
    // The test expects 20 at 1, midway between the values 10 at 0 and 30 at 2.
    EXPECT_EQ(b.TabellenAbfrage("Tabelle", 1), 20);
    // An unknown name gives 0.
    EXPECT_EQ(b.TabelleMinY("fehlt"), 0);
}

// The word "Höhenwinkel" is read as the elevation angle (z is the height), not as an unknown word.
TEST_F(QuindelAbfragen, HoehenwinkelNachWort)
{
    b.größeNr(3)->z = 12; // Ort = (3, 4, 12)
    // The elevation is atan(z / horizontal magnitude) = atan(12 / 5), and the magnitude is sqrt(9
    // + 16 + 144) = 13.
    EXPECT_DOUBLE_EQ(b.GrößenAbfrage("Ort", QStringLiteral("Höhenwinkel")), std::atan(12.0 / 5.0));
    EXPECT_DOUBLE_EQ(b.GrößenAbfrage("Ort", "Betrag"), 13.0);
    // The word is compared with case, so the small spelling falls through to 0.
    EXPECT_EQ(b.GrößenAbfrage("Ort", QStringLiteral("höhenwinkel")), 0.0);
}

// Positions count from 1. Positions past the end, or before the start, give an empty text or 0
// instead of failing.
TEST_F(QuindelAbfragen, PositionenAusserhalb)
{
    EXPECT_EQ(b.GrößeModell(6), "B");
    // There are six quantities, so 7 is past the end.
    EXPECT_EQ(b.GrößeModell(7), "");
    EXPECT_EQ(b.TeilModellName(2), "B");
    EXPECT_EQ(b.TeilModellName(3), "");
    // The only model pair is A linking B.
    EXPECT_EQ(b.ModellPaarNach(1), "B");
    EXPECT_EQ(b.ModellPaarVon(0), "");
    EXPECT_EQ(b.GrößeFehlerZahl(99), 0);
    EXPECT_EQ(b.GrößeAnzahlExterneLinks(1), 0);
    EXPECT_EQ(b.GrößenLinkModellName(1, 1), "");
    EXPECT_EQ(b.ÄnderungsReihenfolgeN(1), 0);
    EXPECT_EQ(b.GrößenReihenfolgeN(1), 0);
}

// A set working copy marks the model as changed (-1), and the next load reads the copy instead of
// m.mod. Discarding the copy clears the mark and leaves the file on disk. The load after that
// reads m.mod again with its 6 quantities.
TEST_F(QuindelAbfragen, ArbeitskopieWirdGelesenUndVerworfen)
{
    dateiSchreiben("kopie.tmp", {"[A]", "Zustand Kopie ; k ; m ; 1 ; Skalar ; 0"});
    Quindel::cBerechnungZugang::arbeitsDatei(b, pfad() + "/kopie.tmp");
    EXPECT_EQ(b.ModellGeändert(), -1);
    b.setHauptModellName("A");
    EXPECT_EQ(b.ListeGrößen("A"), "Kopie");
    b.ModellÄnderungenVerwerfen();
    EXPECT_EQ(b.ModellGeändert(), 0);
    EXPECT_TRUE(QFile::exists(pfad() + "/kopie.tmp"));
    b.setHauptModellName("A");
    EXPECT_EQ(b.AnzahlGrößen(), 6);

    // A new working copy: an empty file of its own in the temporary folder.
    const QString neu = Quindel::cBerechnungZugang::arbeitsDateiAnlegen(b);
    // A second call must not reuse the first name.
    const QString zweite = Quindel::cBerechnungZugang::arbeitsDateiAnlegen(b);
    EXPECT_TRUE(neu.startsWith(QDir::tempPath() + "/~mod"));
    EXPECT_NE(neu, zweite);
    EXPECT_EQ(QFileInfo(neu).size(), 0);
    // Both files sit in the system temp folder, not in the test's temporary folder, so they are
    // removed here by hand.
    QFile::remove(neu);
    QFile::remove(zweite);
}

// Each call below has a bad part: a small-letter kind, quantity 0, an empty kind, model number 3,
// an empty model name or quantity 9. The test expects Weg to keep its kind and sub-model and no
// error event to be raised.
TEST_F(QuindelAbfragen, ArtUndTeilmodellAendernNurMitGueltigenWerten)
{
    const std::size_t vorher = e->ereignisse.size();
    b.GrößenArtÄndern(1, "zustand");
    b.GrößenArtÄndern(0, "Parameter");
    b.GrößenArtÄndern(1, "");
    b.GrößeTeilModellÄndern(1, 3, "B");
    b.GrößeTeilModellÄndern(1, 1, "");
    b.GrößeTeilModellÄndern(9, 1, "B");
    EXPECT_EQ(b.GrößenTypN(1), cGröße::Zustand);
    EXPECT_EQ(b.GrößeModell(1), "A");
    EXPECT_EQ(e->ereignisse.size(), vorher);
}

// Records are split at ";" and their fields at "|". The fields are kind, name, symbol, unit, SI
// factor and Vektor/Skalar. The seventh field is SymbolX and the eleventh StartZ, and a twelfth is
// ignored. "w" reads as Zwischengröße. The empty record between ";;" is kept, and it and the
// unknown kind "Unsinn" both become Parameter.
TEST(QuindelErforderlich, ListeEinlesen)
{
    Quindel::cBerechnung b;
    b.ListeErforderlicheGrößen("Zustand|Geschwindigkeit|v|km / h|3,6|Vektor|1|2|3|4|5|mehr;w|Kraft;;Unsinn");
    ASSERT_EQ(b.ErforderlicheGrößen().size(), 4u);
    const auto& v = b.ErforderlicheGrößen()[0];
    EXPECT_EQ(v.Typ, cGröße::Zustand);
    EXPECT_EQ(v.Name, "Geschwindigkeit");
    EXPECT_EQ(v.Einheit, "km / h");
    EXPECT_EQ(v.SIFaktor, 3.6);
    EXPECT_EQ(v.Vektoriell, cGröße::Vektor);
    EXPECT_EQ(v.SymbolX, 1);
    EXPECT_EQ(v.StartZ, 5);
    EXPECT_EQ(b.ErforderlicheGrößen()[1].Typ, cGröße::Zwischengröße);
    EXPECT_EQ(b.ErforderlicheGrößen()[2].Typ, cGröße::Parameter);
    EXPECT_EQ(b.ErforderlicheGrößen()[3].Typ, cGröße::Parameter);

    // A second call starts every record empty: nothing of the first survives.
    b.ListeErforderlicheGrößen("z|Weg|s|m|x|Skalar|1");
    ASSERT_EQ(b.ErforderlicheGrößen().size(), 1u);
    const auto& w = b.ErforderlicheGrößen()[0];
    // The SI factor "x" is no number and reads as 0, and start fields that are not given stay 0.
    EXPECT_EQ(w.SIFaktor, 0);
    EXPECT_EQ(w.Vektoriell, cGröße::Skalar);
    EXPECT_EQ(w.SymbolX, 1);
    EXPECT_EQ(w.StartX, 0);
    EXPECT_EQ(w.StartZ, 0);

    // A trailing ";" makes no record, unlike an empty record in the middle. A record without the
    // vector field keeps Vektoriell at 0.
    b.ListeErforderlicheGrößen("p|Masse;");
    EXPECT_EQ(b.ErforderlicheGrößen().size(), 1u);
    EXPECT_EQ(b.ErforderlicheGrößen()[0].Vektoriell, 0);
    // An empty text empties the list.
    b.ListeErforderlicheGrößen("");
    EXPECT_TRUE(b.ErforderlicheGrößen().empty());
}
