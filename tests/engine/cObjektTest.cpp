// The scene object: its defaults and the individual values that a configuration gives it.
#include "EngineModell.h"

#include "engine/cObjekt.h"

namespace Applikation {
namespace {

class Objekt : public EngineModell {
protected:
    void SetUp() override
    {
        EngineModell::SetUp();
        // 1 Geschwindigkeit individual, km/h; 2 Weg individual vector; 3 Masse general;
        // 4 Fremd, an individual reference.
        zeile("Auto", "Zustand", "Geschwindigkeit;v;km/h;3,6;Skalar;Individuell;36");
        zeile("Auto", "Parameter", "Weg;s;m;1;Vektor;Individuell;1;2;3");
        zeile("Auto", "Parameter", "Masse;m;kg;1;Skalar;Allgemein;1000");
        zeile("Auto", "Referenz", "Fremd;f;Alt;AltModell;AltGröße;Individuell");
        // Naming Auto as the main model reads its four rows into the engine, which the assertion
        // confirms.
        o.Berechnung.setHauptModellName("Auto");
        ASSERT_EQ(o.Berechnung.AnzahlGrößen(), 4);
    }
    cObjekt o;
};

TEST_F(Objekt, NeuesObjekt)
{
    cObjekt neu;
    EXPECT_EQ(neu.GrößePosition, "Position");
    EXPECT_EQ(neu.GrößeRichtung, "Richtung");
    EXPECT_EQ(neu.GrößeDrehwinkel, "Drehwinkel");
    EXPECT_EQ(neu.GrößeAusdehnung, "");
    EXPECT_EQ(neu.ObjektName, "");
    EXPECT_EQ(neu.FarbeRot(), 0);
    EXPECT_EQ(neu.FarbeGrün(), 0);
    EXPECT_EQ(neu.FarbeBlau(), 0);
    EXPECT_EQ(neu.AnzahlDateiWerte(), 0);
    // A value given to an engine without a model is accepted but changes no quantity.
    neu.DateiWertZuweisen("Weg", 1, 2, 3, "", "", "");
    neu.DateiWerteAnwenden(); // an engine without a model: nothing to do
    EXPECT_EQ(neu.Berechnung.AnzahlGrößen(), 0);
    neu.setFarbeGrün(200);
    EXPECT_EQ(neu.FarbeGrün(), 200);
}

TEST_F(Objekt, WerteInDerEinheitWerdenStartUndAktuellerWert)
{
    // Values come in the quantity's own unit: 72 km/h becomes both the start and the current x,
    // held internally as 20.
    o.DateiWertZuweisen("Geschwindigkeit", 72, 0, 0, "", "", "");
    o.DateiWertZuweisen("Weg", 4, 5, 6, "", "", "");
    o.DateiWerteAnwenden();
    cBerechnung& b = o.Berechnung;
    EXPECT_NEAR(b.StartXN(1), 72.0, 1e-9);
    EXPECT_NEAR(b.XN(1), 72.0, 1e-9);
    b.setSIFaktorN(1, 1.0);
    EXPECT_NEAR(b.XN(1), 20.0, 1e-9); // held internally divided by 3,6
    // For the vector Weg, the record's second and third numbers become y and z.
    EXPECT_EQ(b.StartYN(2), 5.0);
    EXPECT_EQ(b.ZN(2), 6.0);
}

TEST_F(Objekt, NurIndividuelleGrößenMitGenauGleichemNamen)
{
    struct Fall {
        const char* name;
        short größe;
        bool wirkt;
    };
    const Fall fälle[] = {
        {"Masse", 3, false},           // marked "Allgemein"
        {"geschwindigkeit", 1, false}, // other letter case
        {"Unbekannt", 1, false},
        {"Geschwindigkeit", 1, true},
    };
    for (const Fall& f : fälle) {
        // The list is cleared and x is reset to 0, so each case starts clean and 500 shows only if
        // this case's record applied.
        o.DateiWerteLöschen();
        o.Berechnung.setXN(f.größe, 0.0);
        o.DateiWertZuweisen(f.name, 500, 0, 0, "", "", "");
        o.DateiWerteAnwenden();
        EXPECT_EQ(o.Berechnung.XN(f.größe) == 500.0, f.wirkt) << f.name;
    }
}

TEST_F(Objekt, IndividuellGenauGeschrieben)
{
    for (const char* markierung : {"", "individuell", "Individuell "}) {
        // Only the exact spelling Individuell lets a record in; empty text, lower case and a
        // trailing space all keep Masse at its 1000.
        o.Berechnung.setIndividuellN(3, markierung);
        o.DateiWerteLöschen();
        o.DateiWertZuweisen("Masse", 5, 0, 0, "", "", "");
        o.DateiWerteAnwenden();
        EXPECT_EQ(o.Berechnung.XN(3), 1000.0) << markierung;
    }
}

TEST_F(Objekt, SpätererSatzGewinnt)
{
    o.DateiWertZuweisen("Weg", 1, 1, 1, "", "", "");
    o.DateiWertZuweisen("Weg", 9, 8, 7, "", "", "");
    // Both records stay in the list, and applying them in order leaves the later values 9, 8 and
    // 7.
    EXPECT_EQ(o.AnzahlDateiWerte(), 2);
    o.DateiWerteAnwenden();
    EXPECT_EQ(o.Berechnung.XN(2), 9.0);
    EXPECT_EQ(o.Berechnung.StartZN(2), 7.0);
}

TEST_F(Objekt, ReferenzEinstellungen)
{
    // The three texts set the reference's object, model and quantity name.
    o.DateiWertZuweisen("Fremd", 0, 0, 0, "Anhänger", "Hänger", "Last");
    o.DateiWerteAnwenden();
    EXPECT_EQ(o.Berechnung.ReferenzObjektNameN(4), "Anhänger");
    EXPECT_EQ(o.Berechnung.ReferenzModellN(4), "Hänger");
    EXPECT_EQ(o.Berechnung.ReferenzGrößeNameN(4), "Last");
}

TEST_F(Objekt, LöschenUndNeuEinlesenBehaltenDieListe)
{
    o.DateiWertZuweisen("Weg", 4, 5, 6, "", "", "");
    // Clearing the model store and reading Auto2 puts Weg at number 1, where the kept record still
    // lands by name.
    mModellraum::zurücksetzen();
    zeile("Auto2", "Parameter", "Weg;s;m;1;Vektor;Individuell;0;0;0");
    o.Berechnung.setHauptModellName("Auto2"); // the list survives a re-read
    o.DateiWerteAnwenden();
    EXPECT_EQ(o.Berechnung.XN(1), 4.0);

    // Once cleared, the list applies nothing, so x stays 0.
    o.DateiWerteLöschen();
    EXPECT_EQ(o.AnzahlDateiWerte(), 0);
    o.Berechnung.setXN(1, 0.0);
    o.DateiWerteAnwenden();
    EXPECT_EQ(o.Berechnung.XN(1), 0.0);
}

} // namespace
} // namespace Applikation
