// The traffic view's elements reached by number, as hosts call them by name: every property of
// lights, items, objects, arrows and combinations read and written in range and out of range,
// the quantities of an object's model by name, what follows a write (redraw, reload), and the
// vector editor's quantity chooser.
#include "Simulationsaufbau.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sGroessenwahl.h"
#include "tests/Dateibytes.h"

#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Quindel;
using namespace Simulationsaufbau;

const QString Kugel = QStringLiteral("Kugel");

// Two lights, two items, two ball objects, two arrows and one combination.
class Elementwerte : public ::testing::Test {
protected:
    void SetUp() override
    {
        anordnen(s);
        takt = handTakt(s, [] { return 100.0; });
        s.setPfad(Ordner);
        modell(s, Kugel);
        for (int i = 0; i < 2; ++i) {
            objekte(s, Kugel);
            s.ErzeugeAmpel(1.0, 2.0, 0.0, 3);
            s.ErzeugeGegenstand(1, 5.0, 6.0, 0.0);
            s.ErzeugeVektor(1, QStringLiteral("Position"), QStringLiteral("Rot"), QStringLiteral("LängeProportional"),
                            1.0, 1.0, QVariant());
        }
        s.ErzeugeLinearkombi(1, QStringLiteral("Position"), QStringLiteral("Geschwindigkeit"), QStringLiteral("Rot"),
                             QStringLiteral("Blau"), QStringLiteral("Grün"), false);
    }
    void TearDown() override { mZeichnen::zurücksetzen(); }

    QVariant rufen(const char16_t* name, const QVariantList& a)
    {
        return s.aufrufen(QString::fromUtf16(name), a).value_or(QVariant(QStringLiteral("<fehlt>")));
    }
    cBerechnung& E(int n) { return *s.Objekt(n)->Berechnung; }

    sSimulation s;
    Plattform::HandTaktgeber* takt = nullptr;
};

// One property per row: its name, the count of its kind in the fixture, a value to write, and
// the element's own value read directly (to catch a row wired to the wrong element member).
struct Eigenschaftsfall {
    const char16_t* name;
    int anzahl;
    QVariant wert;
    std::function<QVariant(sSimulation&, int)> direkt;
};

TEST_F(Elementwerte, EveryElementPropertyInAndOutOfRange)
{
    const auto q = [](const char16_t* t) { return QVariant(QString::fromUtf16(t)); };
    const Eigenschaftsfall fälle[] = {
        {u"AmpelFesteProportionen", 2, false, [](sSimulation& x, int n) { return QVariant(x.Ampel(n)->FesteProportionen); }},
        {u"AmpelBreite", 2, 0.3, [](sSimulation& x, int n) { return QVariant(x.Ampel(n)->Breite()); }},
        {u"AmpelHöhe", 2, 3.0, [](sSimulation& x, int n) { return QVariant(x.Ampel(n)->Höhe()); }},
        {u"AmpelZustand", 2, 4, [](sSimulation& x, int n) { return QVariant(x.Ampel(n)->Zustand()); }},
        {u"AmpelPositionX", 2, 7.5, [](sSimulation& x, int n) { return QVariant(x.Ampel(n)->PositionX); }},
        {u"AmpelPositionY", 2, -7.5, [](sSimulation& x, int n) { return QVariant(x.Ampel(n)->PositionY); }},
        {u"AmpelPositionZ", 2, 0.25, [](sSimulation& x, int n) { return QVariant(x.Ampel(n)->PositionZ); }},
        {u"GegenstandsPositionX", 2, 11.0, [](sSimulation& x, int n) { return QVariant(x.Gegenstand(n)->PositionX); }},
        {u"GegenstandsPositionY", 2, -12.0, [](sSimulation& x, int n) { return QVariant(x.Gegenstand(n)->PositionY); }},
        {u"GegenstandsPositionZ", 2, 1.5, [](sSimulation& x, int n) { return QVariant(x.Gegenstand(n)->PositionZ); }},
        {u"ObjektKopplungsinstanz", 2, -2, [](sSimulation& x, int n) { return QVariant(x.Objekt(n)->Kopplungsinstanz()); }},
        {u"ObjektFarbe1", 2, q(u"Gelb"), [](sSimulation& x, int n) { return QVariant(x.Objekt(n)->Farbe1()); }},
        {u"ObjektFarbe2", 2, q(u"Türkis"), [](sSimulation& x, int n) { return QVariant(x.Objekt(n)->Farbe2()); }},
        {u"ObjektObjektName", 2, q(u"Wagen"), [](sSimulation& x, int n) { return QVariant(x.Objekt(n)->ObjektName()); }},
        {u"ObjektZeichnungsName", 2, q(u"Fehlt"), [](sSimulation& x, int n) { return QVariant(x.Objekt(n)->ZeichnungsName()); }},
        {u"ObjektModellName", 2, q(u"Fehlt"), [](sSimulation& x, int n) { return QVariant(x.Objekt(n)->ModellName()); }},
        {u"ObjektDatenName", 2, q(u"Anders"), [](sSimulation& x, int n) { return QVariant(x.Objekt(n)->DatenName()); }},
        {u"VektorPhysikalischeGröße", 2, q(u"Geschwindigkeit"), [](sSimulation& x, int n) { return QVariant(x.Vektor(n)->Größe); }},
        {u"LinearKombiKreisRadius", 1, 2.5, [](sSimulation& x, int n) { return QVariant(x.Linearkombi(n)->KreisRadius); }},
        {u"LinearKombiKreisDicke", 1, 0.125, [](sSimulation& x, int n) { return QVariant(x.Linearkombi(n)->KreisDicke); }},
        {u"LinearKombiKreisFarbe", 1, q(u"Violett"), [](sSimulation& x, int n) { return QVariant(x.Linearkombi(n)->KreisFarbe); }},
        {u"LinearKombiAktiv", 1, false, [](sSimulation& x, int n) { return QVariant(x.Linearkombi(n)->Aktiv); }},
    };
    for (const auto& f : fälle) {
        const std::string was = QString::fromUtf16(f.name).toStdString();
        const QVariant leer(f.wert.metaType()); // 0, False or the empty text
        const QVariant vorher = f.direkt(s, f.anzahl);
        ASSERT_NE(vorher, f.wert) << was;
        // Out of range: the neutral value, and a write changes nothing.
        for (int n : {0, -1, f.anzahl + 1, 40000}) {
            EXPECT_EQ(rufen(f.name, {n}), leer) << was << " " << n;
            rufen(f.name, {n, f.wert});
        }
        EXPECT_EQ(f.direkt(s, f.anzahl), vorher) << was;
        // The last element in range: written, read back, and held by that element only.
        EXPECT_EQ(rufen(f.name, {f.anzahl, f.wert}), f.wert) << was;
        EXPECT_EQ(f.direkt(s, f.anzahl), f.wert) << was;
        EXPECT_EQ(rufen(f.name, {f.anzahl}), f.wert) << was;
        if (f.anzahl > 1) {
            EXPECT_EQ(f.direkt(s, 1), vorher) << was;
        }
    }
}

TEST_F(Elementwerte, IndexedPropertiesLeaveTheIndexToTheElement)
{
    // A light's phase 1 to 4, a combination's vector 1 to 3.
    struct Fall {
        const char16_t* name;
        int nummer, index;
        QVariant wert, gelesen;
    };
    const Fall fälle[] = {
        {u"AmpelPhasenDauer", 2, 3, 7.5, 7.5},     {u"AmpelPhasenDauer", 2, 5, 7.5, 0.0},
        {u"AmpelPhasenDauer", 2, 0, 7.5, 0.0},     {u"AmpelPhasenDauer", 3, 1, 7.5, 0.0},
        {u"LinearKombiVektorFarbe", 1, 3, QStringLiteral("Rot"), QStringLiteral("Rot")},
        {u"LinearKombiVektorFarbe", 1, 4, QStringLiteral("Rot"), QString()},
        {u"LinearKombiVektorFarbe", 0, 1, QStringLiteral("Rot"), QString()},
    };
    for (const auto& f : fälle) {
        rufen(f.name, {f.nummer, f.index, f.wert});
        EXPECT_EQ(rufen(f.name, {f.nummer, f.index}), f.gelesen) << QString::fromUtf16(f.name).toStdString() << f.index;
    }
    EXPECT_EQ(s.AmpelPhasenDauer(1, 3), 5.0); // the other light keeps its default
    EXPECT_EQ(s.Linearkombi(1)->Farbe(1), QStringLiteral("Rot"));
    EXPECT_EQ(s.Linearkombi(1)->Farbe(3), QStringLiteral("Rot"));
    // A light's width with fixed proportions sets its height.
    s.setAmpelBreite(1, 0.8);
    EXPECT_DOUBLE_EQ(s.AmpelHöhe(1), 4.0);
}

TEST_F(Elementwerte, ModelQuantitiesByNameInTheirOwnUnit)
{
    // "Tempo" shows (0, 40, 0) km/h and stores (0, 160, 0) with the SI factor 0.25.
    constexpr double Pi = 3.14159265358979;
    struct Fall {
        const char16_t* name;
        const char16_t* größe;
        double wert;
    };
    const Fall lesen[] = {
        {u"ObjektX", u"tempo", 0.0},       {u"ObjektY", u"TEMPO", 40.0},          {u"ObjektZ", u"Tempo", 0.0},
        {u"ObjektBetrag", u"tempo", 40.0}, {u"ObjektRichtungswinkel", u"tempo", Pi / 2}, {u"ObjektHöhenwinkel", u"tempo", 0.0},
        {u"ObjektBetrag", u"Masse", 1000.0}, {u"ObjektX", u"Gibtsnicht", 0.0},
    };
    for (const auto& f : lesen) {
        EXPECT_NEAR(rufen(f.name, {1, QString::fromUtf16(f.größe)}).toDouble(), f.wert, 1e-12)
            << QString::fromUtf16(f.name).toStdString();
        EXPECT_EQ(rufen(f.name, {3, QString::fromUtf16(f.größe)}).toDouble(), 0.0);
    }
    EXPECT_EQ(s.GrößenAbfrage(1, QStringLiteral("Tempo"), QStringLiteral("y")), 160.0); // as stored

    // Writes divide by the SI factor; object 2 and unknown names stay as they are.
    const Fall schreiben[] = {{u"ObjektX", u"x", 1.25}, {u"ObjektY", u"y", 4.0}, {u"ObjektZ", u"z", -2.5}};
    for (const auto& f : schreiben) {
        rufen(f.name, {1, QStringLiteral("tempo"), f.wert});
        EXPECT_DOUBLE_EQ(s.GrößenAbfrage(1, QStringLiteral("Tempo"), QString::fromUtf16(f.größe)), f.wert / 0.25);
        EXPECT_DOUBLE_EQ(rufen(f.name, {1, QStringLiteral("Tempo")}).toDouble(), f.wert);
    }
    EXPECT_EQ(s.GrößenAbfrage(2, QStringLiteral("Tempo"), QStringLiteral("y")), 160.0);
    s.setObjektBetrag(1, QStringLiteral("Geschwindigkeit"), 0.0);
    s.setObjektX(1, QStringLiteral("Gibtsnicht"), 3.0);
    s.setObjektX(0, QStringLiteral("Tempo"), 3.0);
    EXPECT_EQ(s.ObjektBetrag(1, QStringLiteral("Geschwindigkeit")), 0.0);
    s.setObjektBetrag(1, QStringLiteral("Tempo"), 20.0);
    EXPECT_DOUBLE_EQ(s.GrößenAbfrage(1, QStringLiteral("Tempo"), QStringLiteral("Betrag")), 80.0);

    // The table chapter of one quantity.
    s.setObjektTabellenKapitel(1, QStringLiteral("masse"), QStringLiteral("Leicht"));
    EXPECT_EQ(s.ObjektTabellenKapitel(1, QStringLiteral("Masse")), QStringLiteral("Leicht"));
    EXPECT_EQ(s.ObjektTabellenKapitel(1, QStringLiteral("Gibtsnicht")), QString());
    EXPECT_EQ(s.ObjektTabellenKapitel(2, QStringLiteral("Masse")), QStringLiteral("Kugel"));
}

TEST_F(Elementwerte, WhatFollowsAWrite)
{
    // Redraw: the surfaces switch when the timer is stopped; reload: the object takes its drawing
    // again (its drawing name is set behind the view's back to one the file does not have).
    struct Fall {
        const char16_t* name;
        QVariantList argumente;
        bool zeichnen, laden;
    };
    const Fall fälle[] = {
        {u"ObjektFarbe1", {1, QStringLiteral("Rot")}, true, false},
        {u"ObjektFarbe2", {1, QStringLiteral("Rot")}, true, false},
        {u"ObjektTabellenKapitel", {1, QStringLiteral("Masse"), QStringLiteral("Kugel")}, true, false},
        {u"ObjektModellName", {1, Kugel}, true, false},
        {u"ObjektDatenName", {1, Kugel}, true, true},
        {u"ObjektObjektName", {1, Kugel}, true, true},
        {u"ObjektZeichnungsName", {1, QStringLiteral("Fehlt")}, true, true},
        {u"ObjektFarbe1", {3, QStringLiteral("Rot")}, false, false},
        {u"AmpelBreite", {1, 1.0}, false, false},
        {u"ObjektX", {1, QStringLiteral("Position"), 1.0}, false, false},
        {u"LinearKombiAktiv", {1, true}, false, false},
    };
    s.Zeichnen(false);
    for (const auto& f : fälle) {
        const std::string was = QString::fromUtf16(f.name).toStdString();
        cObjekt& o = *s.Objekt(1);
        o.WerteAnnehmen(s.Perspektive());
        ASSERT_GT(o.ZeichenZeilen, 0) << was;
        o.setZeichnungsName(QStringLiteral("Fehlt"));
        const Bildfeld* ziel = s.Zeichenziel();
        rufen(f.name, f.argumente);
        EXPECT_EQ(s.Zeichenziel() != ziel, f.zeichnen) << was;
        EXPECT_EQ(o.ZeichenZeilen == 0, f.laden) << was;
        o.setZeichnungsName(Kugel);
    }
    // While the timer runs the next step shows the change.
    s.TimerStart();
    ASSERT_TRUE(takt->läuft());
    const Bildfeld* ziel = s.Zeichenziel();
    s.setObjektFarbe1(1, QStringLiteral("Gelb"));
    EXPECT_EQ(s.Zeichenziel(), ziel);
    s.TimerStop();
}

TEST_F(Elementwerte, AChangedLightIsReportedByTheNextStep)
{
    s.setIterationsModus(1); // a fixed step: the lights' clocks hardly move
    std::vector<std::array<int, 3>> berichte;
    s.AmpelUmgesprungen.verbinden([&](short& n, int& von, int& nach) { berichte.push_back({n, von, nach}); });
    s.setAmpelZustand(1, 3);
    EXPECT_TRUE(berichte.empty());
    s.Animationsschritt(true);
    EXPECT_EQ(berichte, (std::vector<std::array<int, 3>>{{1, 1, 3}}));
}

TEST_F(Elementwerte, RoadLaneWidthByNameWithNumberZeroSetsEveryRoad)
{
    for (int i = 0; i < 3; ++i)
        s.ErzeugeStraße(0, 0, 0, 0);
    rufen(u"StraßeRelativeFahrbahnbreite", {0, 0.5});
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(s.Straße(i)->RelativeFahrbahnbreite(), 0.5);
    EXPECT_EQ(rufen(u"StraßeRelativeFahrbahnbreite", {0}).toDouble(), 0.0);
    EXPECT_EQ(rufen(u"StraßeRelativeFahrbahnbreite", {3}).toDouble(), 0.5);
}

TEST(Modelllisten, NamesSortedThenKeysSymbolsAndNumbersInTheirOrder)
{
    // Vectors Position and Geschwindigkeit, the scalar Zeit, in this model order.
    QTemporaryDir ordner;
    ASSERT_NO_FATAL_FAILURE(bytesSchreiben(ordner.filePath(QStringLiteral("Drei.mod")),
                                           "[Drei]\nNullpunkt 0 ; 0\n"
                                           "Parameter Position ; r ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 2\n"
                                           "Parameter Geschwindigkeit ; v ; m/s ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 5\n"
                                           "Parameter Zeit ; t ; s ; 1 ; Skalar ; 0 ; ; ; 8 ; 5\n"));
    sSimulation s;
    s.setPfad(ordner.path());
    s.setModellDatei(QStringLiteral("Drei.mod"));
    s.ErzeugeObjekt(QStringLiteral("Drei"), QStringLiteral("Drei"), QString(), QString(), QStringLiteral("Rot"),
                    QStringLiteral("Blau"));
    ASSERT_EQ(s.AnzahlObjekte(), 1.0);
    EXPECT_EQ(s.aufrufen(QStringLiteral("ListeNamen"), {1, true, true}).value_or(QVariant()).toString(),
              QStringLiteral("Geschwindigkeit;Position;Zeit"));
    // The flags of the following lists have no effect: they follow the last name list.
    EXPECT_EQ(s.ListeSchlüssel(1, false, false), QStringLiteral("Vektor;Vektor;Skalar"));
    EXPECT_EQ(s.ListeZeichen(1, false, false), QStringLiteral("v;r;t"));
    EXPECT_EQ(s.ListeNamen(1, false, true), QStringLiteral("Zeit"));
    EXPECT_EQ(s.ListeEinheiten(1, true, true), QStringLiteral("s"));
    EXPECT_EQ(s.ListeNummern(1, true, true), QStringLiteral("2;1;3"));
    EXPECT_EQ(s.ListeNamen(1, false, false), QString());
    const std::pair<const char*, int> vektoriell[] = {{"Zeit", 1}, {"Position", 0}, {"position", 0}, {"Weg", 2}};
    for (const auto& [name, wert] : vektoriell)
        EXPECT_EQ(s.GrößeVektoriell(1, QString::fromUtf8(name)), wert) << name;
    EXPECT_EQ(s.GrößeVektoriell(2, QStringLiteral("Zeit")), 2);
    EXPECT_EQ(s.GrößenFormelzeichen(1, QStringLiteral("zeit")), QStringLiteral("t"));
    EXPECT_EQ(s.GrößenFormelzeichen(0, QStringLiteral("Zeit")), QString());
}

// ---- The vector editor's quantity chooser -------------------------------------------------------

const QString VektorNamen = QStringLiteral("Ausdehnung;Ausrichtung;Geschwindigkeit;Position;Tempo");
const QString Teile = QString::fromUtf16(u"Betrag;x;y;z;Richtungswinkel;Höhenwinkel");

TEST(Größenwahl, StartsEmptyAndWithoutObjectsOffersNothing)
{
    sSimulation s;
    s.InitProperties();
    sGrößenwahl& wahl = s.AuswahlVektorGröße();
    EXPECT_EQ(wahl.Titel(), QString::fromUtf16(u"Größe"));
    EXPECT_EQ(wahl.TeilAnzeigen(), QStringLiteral("0"));
    s.AuswahlListenFüllen();
    EXPECT_EQ(wahl.ListeGrößen(), QStringLiteral("<Leer>"));
    EXPECT_EQ(wahl.WertGröße(), QStringLiteral("<Leer>"));
}

TEST_F(Elementwerte, TheChooserListsTheVectorQuantitiesOfTheObject)
{
    sGrößenwahl& wahl = s.AuswahlVektorGröße();
    // Filled when the objects were made: with the leading entries.
    EXPECT_EQ(wahl.ListeGrößen(), QStringLiteral("<Leer>;") + VektorNamen);
    EXPECT_EQ(wahl.ListeSchlüssel(), QStringLiteral("Vektor;Vektor;Vektor;Vektor;Vektor;Vektor"));
    EXPECT_EQ(wahl.ListeTeile(), QStringLiteral("?;") + Teile);

    // The object number field: the lists of that object without the leading entries.
    sEingabe& objekt = s.Eingabe(QStringLiteral("AuswahlVektorObjektNummer"));
    objekt.setWert(QStringLiteral("2"));
    s.VektorFeldGeändert(QStringLiteral("AuswahlVektorObjektNummer"));
    EXPECT_EQ(s.Vektor(1)->Objekt, 2);
    EXPECT_EQ(wahl.ListeGrößen(), VektorNamen);
    EXPECT_EQ(wahl.ListeSchlüssel(), QStringLiteral("Vektor;Vektor;Vektor;Vektor;Vektor"));
    EXPECT_EQ(wahl.ListeTeile(), Teile);
}

TEST_F(Elementwerte, ChoosingAQuantitySetsTheArrowAndTakesAStillStep)
{
    sGrößenwahl& wahl = s.AuswahlVektorGröße();
    E(1).setX(QStringLiteral("Geschwindigkeit"), 3.0);
    E(1).setY(QStringLiteral("Geschwindigkeit"), 4.0);
    s.Eingabe(QStringLiteral("AuswahlVektorNummer")).setWert(QStringLiteral("2"));
    wahl.GrößenEingabe().setWert(QStringLiteral("Geschwindigkeit"));
    wahl.GrößenEingabe().Änderung();
    EXPECT_EQ(s.Vektor(2)->Größe, QStringLiteral("Geschwindigkeit"));
    EXPECT_EQ(s.Vektor(1)->Größe, QStringLiteral("Position"));
    EXPECT_DOUBLE_EQ(s.Vektor(2)->Länge, 5.0); // the still step took the new quantity
    EXPECT_EQ(s.ZeitPunkt(), 0.0);

    // Showing a vector puts its quantity into the chooser, without a change event.
    int änderungen = 0;
    wahl.Änderung.verbinden([&](QString&) { ++änderungen; });
    s.Eingabe(QStringLiteral("AuswahlVektorNummer")).setWert(QStringLiteral("1"));
    s.VektorEingabenAnzeigen();
    EXPECT_EQ(wahl.WertGröße(), QStringLiteral("Position"));
    EXPECT_EQ(änderungen, 0);

    // Beyond the last vector the chooser's change makes the next one and gives it the quantity.
    s.Eingabe(QStringLiteral("AuswahlVektorNummer")).setWert(QStringLiteral("9"));
    wahl.GrößenEingabe().setWert(QStringLiteral("Tempo"));
    wahl.GrößenEingabe().Änderung();
    ASSERT_EQ(s.AnzahlVektoren(), 3.0);
    EXPECT_EQ(s.Vektor(3)->Größe, QStringLiteral("Tempo"));
}

} // namespace
