// The scene registries: objects, light sources and cameras with their shared numbering.
#include "tests/engine/cBerechnungZugang.h"

#include "run/mAblaufsteuerung.h"
#include "run/mModellraumAktualisieren.h"
#include "run/mObjektraumEntfernen.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"

using namespace Applikation;
using namespace Applikation::mObjektraum;

namespace {

class Objektraum : public LeereRäume {
protected:
    // Creates all named objects first, then the light sources, then the cameras. The shared
    // numbering counts in that same order: with three names, two lights and one camera, the lights
    // are 4 and 5 and the camera is 6. A failed ASSERT_TRUE here returns only from this helper, so
    // the calling test goes on.
    static void objekte(std::initializer_list<const char*> namen, int lichter = 0, int kameras = 0)
    {
        for (const char* n : namen) {
            ASSERT_TRUE(ObjektAnlegen(QStringLiteral("Objekt")));
            // The name goes to Objekte.back(), which relies on ObjektAnlegen appending the new
            // object at the end.
            Objekte.back()->ObjektName = QString::fromUtf8(n);
        }
        for (int i = 0; i < lichter; ++i)
            ASSERT_TRUE(ObjektAnlegen(QStringLiteral("Lichtquelle")));
        for (int i = 0; i < kameras; ++i)
            ASSERT_TRUE(ObjektAnlegen(QStringLiteral("Kamera")));
    }
};

TEST_F(Objektraum, NeuesObjektHatVorgaben)
{
    objekte({"A"});
    const cObjekt& o = *Objekt(1);
    EXPECT_EQ(o.GrößePosition, QStringLiteral("Position"));
    EXPECT_EQ(o.GrößeRichtung, QStringLiteral("Richtung"));
    EXPECT_EQ(o.GrößeDrehwinkel, QStringLiteral("Drehwinkel"));
    EXPECT_TRUE(o.GrößeAusdehnung.isEmpty());
    EXPECT_EQ(o.FarbeRot(), 0);
    EXPECT_EQ(o.Berechnung.AnzahlGrößen(), 0);
    // Objekt counts from 1 and gives nullptr for 0 and for any number past the last object.
    EXPECT_EQ(Objekt(0), nullptr);
    EXPECT_EQ(Objekt(2), nullptr);
}

TEST_F(Objektraum, AnlegenNurMitGenauemArtnamen)
{
    // Kind names must match exactly: a different case or a shortened name fails and creates
    // nothing in any registry.
    EXPECT_FALSE(ObjektAnlegen(QStringLiteral("objekt")));
    EXPECT_FALSE(ObjektAnlegen(QStringLiteral("Licht")));
    EXPECT_EQ(AnzahlObjekte(), 0);
    EXPECT_EQ(AnzahlLichtquellen(), 0);
}

TEST_F(Objektraum, ListeMitLichtquellenUndKameras)
{
    objekte({"Bus", "Auto"}, 2, 1);
    // The new-object list puts cameras first, then lights, then "<Neu>", then the object names
    // sorted ("Auto" before "Bus", though Bus came first). The other two lists leave out lights
    // and cameras and differ only in their first entry.
    EXPECT_EQ(ListeObjekteNeu(), QStringLiteral("*Kamera1*;*Lichtquelle1*;*Lichtquelle2*;<Neu>;Auto;Bus"));
    EXPECT_EQ(ListeObjekte(), QStringLiteral("<Leer>;Auto;Bus"));
    EXPECT_EQ(ListeObjekteIntern(), QStringLiteral("<Intern>;Auto;Bus"));
    EXPECT_EQ(ListeSortieren(QString()), QString());
}

TEST_F(Objektraum, NummerErmitteln)
{
    objekte({"A", "B", "*Kamera1*"}, 2, 1);
    const struct {
        const char* name;
        int nummer;
    } fälle[] = {{"*Lichtquelle2*", 5}, {"*Lichtquelle3*", 0}, {"*Lichtquelle0*", 0},
                 {"*Kamera1*", 3},      {"*Kamera*", 0},       {"*Kamera1", 0},
                 {"*Kameraeins*", 0},   {"B", 2},              {"b", 0}};
    // "*Lichtquelle3*" exceeds the two lights and "*Lichtquelle0*" is below 1. The other zeros are
    // malformed camera names and "b", because object names match exactly. "*Kamera1*" gives 3
    // because the object with that name is found before the camera.
    for (const auto& f : fälle)
        EXPECT_EQ(ObjektNummerErmitteln(QString::fromUtf8(f.name)), f.nummer) << f.name;
    // Once no object carries the name, it resolves to the camera: 3 objects + 2 lights + 1 = 6.
    Objekte.back()->ObjektName = QStringLiteral("C");
    EXPECT_EQ(ObjektNummerErmitteln(QStringLiteral("*Kamera1*")), 6);
}

TEST_F(Objektraum, NameErzeugen)
{
    objekte({"Auto2"});
    // Trailing digits are dropped from the base and the lowest free number is appended: "Auto12"
    // gives base "Auto", and "Auto1" is free while only "Auto2" exists.
    EXPECT_EQ(ObjektNameErzeugen(QStringLiteral("Auto12")), QStringLiteral("Auto1"));
    Objekte.back()->ObjektName = QStringLiteral("Auto1");
    EXPECT_EQ(ObjektNameErzeugen(QStringLiteral("Auto12")), QStringLiteral("Auto2"));
    // An all-digit name keeps its digits as the base, while an empty name yields just the number.
    EXPECT_EQ(ObjektNameErzeugen(QStringLiteral("123")), QStringLiteral("1231"));
    EXPECT_EQ(ObjektNameErzeugen(QString()), QStringLiteral("1"));
}

TEST_F(Objektraum, EntfernenSetztDasLetzteAufDenPlatz)
{
    objekte({"A", "B", "C"}, 2, 2);
    Lichtquellen[0].Helligkeit = 1;
    Lichtquellen[1].Helligkeit = 2;
    // Removing object 2 of A, B, C moves C into place 2. With two objects left, the first light's
    // number drops from 4 to 3.
    ObjektEntfernen(2);
    ASSERT_EQ(AnzahlObjekte(), 2);
    EXPECT_EQ(Objekt(2)->ObjektName, QStringLiteral("C"));
    EXPECT_EQ(ObjektNummerErmitteln(QStringLiteral("*Lichtquelle1*")), 3);
    // This removes the first light; the one that remains is the one with brightness 2.
    ObjektEntfernen(3);
    ASSERT_EQ(AnzahlLichtquellen(), 1);
    EXPECT_EQ(Lichtquellen[0].Helligkeit, 2.0);
    ObjektEntfernen(2);
    EXPECT_EQ(AnzahlObjekte(), 1);
    // Numbers outside every registry are ignored.
    ObjektEntfernen(99);
    ObjektEntfernen(0);
    EXPECT_EQ(AnzahlObjekte(), 1);
    EXPECT_EQ(AnzahlKameras(), 2);
}

TEST_F(Objektraum, EntfernenBautSzeneUndSchrittNeuAufUndOrdnetDieElementeAn)
{
    QStringList aufrufe;
    mAblaufsteuerung::zurücksetzen();
    mAblaufsteuerung::Hauptfenster.ElementeAnordnen = [&aufrufe] { aufrufe << "Anordnen"; };
    mAblaufsteuerung::Hauptfenster.ElementeAktualisieren = [&aufrufe] { aufrufe << "Aktualisieren"; };
    zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("Position;p;m;1;Vektor;;1;2;3"));
    zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("Kraft;F;N;1;Vektor;;0;3;0"));
    objekte({"A", "B"});
    for (int k = 1; k <= 2; ++k)
        Objekt(k)->Berechnung.setHauptModellName(QStringLiteral("M"));
    mVektorraum::ErzeugeVektor(QStringLiteral("Simulation1"), QStringLiteral("B"),
                               QStringLiteral("Kraft"), 1, 1, 0, 0, 0, 0, 0, 0);
    mModellraum::AlleModelleNeuEinlesen(false);
    mZeichnungsraum::ZeichnungenAktualisieren();
    cBerechnung& b = Objekt(2)->Berechnung;
    // Sets B's current Position x to 5 before A is removed, so the rebuilt scene must use B's
    // current value rather than its parameter default.
    b.setXN(b.GrößenNummer(QStringLiteral("Position")), 5);

    ObjektEntfernen(1);
    // B took place 1 with its current values; its arrow follows it, and the rebuilt scene holds
    // B's body, placed by the step of length zero, and the arrow's body.
    EXPECT_EQ(Objekt(1)->ObjektName, QStringLiteral("B"));
    EXPECT_EQ(mVektorraum::Vektor(1)->ObjektNummer, 1);
    EXPECT_EQ(mZeichnungsraum::AnzahlKörper(), 2);
    EXPECT_EQ(mVektorraum::Vektor(1)->KörperNummer, 2);
    EXPECT_EQ(mZeichnungsraum::KörperNr(1).Position.x, 5.0);
    EXPECT_EQ(mZeichnungsraum::KörperNr(2).Richtung.y, 3.0);
    // Each window hook runs once, arranging before updating.
    EXPECT_EQ(aufrufe, QStringList({"Anordnen", "Aktualisieren"}));

    // The hooks capture the local aufrufe by reference, so they are cleared before it goes out of
    // scope. The shared registries are reset so later tests start empty.
    mAblaufsteuerung::Hauptfenster = {};
    mAblaufsteuerung::zurücksetzen();
    mVektorraum::zurücksetzen();
    mZeichnungsraum::zurücksetzen();
}

TEST_F(Objektraum, KopierenVonKameraUndObjekt)
{
    objekte({"Bus"}, 0, 1);
    Kameras[0].BezugsObjekt = QStringLiteral("Bus");
    Kameras[0].Zoom = 2.5;
    // Number 2 is the camera here (one object plus one camera), so the name argument is not used.
    // The copy is appended with the same reference object and zoom.
    ObjektKopieren(2, QStringLiteral("egal"));
    ASSERT_EQ(AnzahlKameras(), 2);
    EXPECT_EQ(Kameras[1].BezugsObjekt, QStringLiteral("Bus"));
    EXPECT_EQ(Kameras[1].Zoom, 2.5);

    cObjekt& bus = *Objekt(1);
    bus.ZeichnungsName = QStringLiteral("Kasten");
    bus.GrößeAusdehnung = QStringLiteral("Größe");
    bus.setFarbeGrün(200);
    cBerechnungZugang::HauptModellName(bus.Berechnung) = QStringLiteral("Fahrzeug");
    // An object copy takes its name from the argument and carries over drawing, size quantity,
    // colour and main model.
    ObjektKopieren(1, QStringLiteral("Bus2"));
    ASSERT_EQ(AnzahlObjekte(), 2);
    const cObjekt& kopie = *Objekt(2);
    EXPECT_EQ(kopie.ObjektName, QStringLiteral("Bus2"));
    EXPECT_EQ(kopie.ZeichnungsName, QStringLiteral("Kasten"));
    EXPECT_EQ(kopie.GrößeAusdehnung, QStringLiteral("Größe"));
    EXPECT_EQ(kopie.FarbeGrün(), 200);
    EXPECT_EQ(kopie.Berechnung.HauptModellName(), QStringLiteral("Fahrzeug"));
    ObjektKopieren(9, QStringLiteral("nichts"));
    EXPECT_EQ(AnzahlObjekte(), 2);
}

TEST_F(Objektraum, MutterObjekteInObjektreihenfolge)
{
    objekte({"A", "B"});
    for (int i = 1; i <= 2; ++i)
        cBerechnungZugang::NeueGröße(Objekt(i)->Berechnung);
    // Each quantity gets the number of the object that holds it, so object 2's quantity gets 2.
    AlleMutterObjekteZuweisen();
    EXPECT_EQ(cBerechnungZugang::Größe(Objekt(2)->Berechnung, 1)->MutterObjekt, 2);
    ObjekteLöschen();
    EXPECT_EQ(AnzahlObjekte(), 0);
}

TEST_F(Objektraum, WertZuweisenÜberDieBindung)
{
    objekte({"A"});
    ASSERT_TRUE(mModellraum::ModellZeileHinzufügen(QStringLiteral("M"), QStringLiteral("Parameter"),
                                                   QStringLiteral("masse; m; g; 1000; Skalar; ; 1")));
    Objekt(1)->Berechnung.setHauptModellName(QStringLiteral("M"));
    // Supplies the three fields the binding is read through: object number, quantity number and
    // part.
    struct {
        short ObjektNummer = 1;
        short GrößenNummer = 1;
        QString Teil = QStringLiteral("x");
    } bezug;
    // With this model row, assigning 500 leaves 0.5 stored as the quantity's x.
    ObjektWertZuweisen(bezug, 500);
    EXPECT_DOUBLE_EQ(cBerechnungZugang::Größe(Objekt(1)->Berechnung, 1)->gespeichertX(), 0.5);
    bezug.ObjektNummer = 2;
    ObjektWertZuweisen(bezug, 9); // no object 2: nothing happens
    EXPECT_DOUBLE_EQ(cBerechnungZugang::Größe(Objekt(1)->Berechnung, 1)->gespeichertX(), 0.5);
}

} // namespace
