// The library's model element edited without a window: scripted pointer positions in
// centimetres, captions of the bars, key tokens and hand-driven key polling.
#include "ModellElementAufbau.h"
#include "elements/Elementdienste.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sModell.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Textdatei.h"
#include "platform/Twips.h"
#include "tests/elements/Beschriftungspruefung.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QQueue>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using Plattform::HandTaktgeber;
using Quindel::sModell;

using namespace ModellElementAufbau;

TEST_F(ModellBearbeiten, TrefferGrenzeUndVorrang)
{
    laden(Bewegung, "Bewegung");
    auto& b = m.Berechnung();
    const short s = static_cast<short>(nummer("Weg"));
    b.setSymbolXN(s, 0.0);
    b.setSymbolYN(s, 2.0);
    // Exactly the tolerance away chooses nothing; a little less chooses the state.
    m.MouseMove(0, 0, 0.3, 2.0);
    EXPECT_EQ(m.zustand().AuswahlArt, 0);
    EXPECT_EQ(zustand(), 0);
    m.MouseMove(0, 0, 0.29, 2.0);
    EXPECT_EQ(m.zustand().AuswahlArt, 1);
    EXPECT_EQ(m.zustand().AuswahlNummer, s);
    EXPECT_EQ(m.zustand().AuswahlName, "Weg");
    EXPECT_EQ(zustand(), 1);

    // Quantity, rate and assignment mark at the same distance: the quantity, then the rate wins.
    auto gleichAuf = [&](bool größe, bool rate) {
        b.setSymbolXN(s, größe ? 4.0 : 9.0);
        b.setSymbolYN(s, 4.0);
        b.setÄnderungsSymbolXN(1, rate ? 4.0 : 9.0);
        b.setÄnderungsSymbolYN(1, 4.0);
        b.setZuordnungMitteXN(1, 4.0);
        b.setZuordnungMitteYN(1, 4.0);
        m.MouseMove(0, 0, 4.1, 4.0);
        return m.zustand().AuswahlArt;
    };
    EXPECT_EQ(gleichAuf(true, true), 1);
    EXPECT_EQ(gleichAuf(false, true), 2);
    EXPECT_EQ(gleichAuf(false, false), 3);
    EXPECT_EQ(m.zustand().AuswahlName, "Tempo"); // an assignment keeps the last name
}

TEST_F(ModellBearbeiten, ElementeSetzenUndSpeichern)
{
    laden({"'Kinemora", "[Bewegung]", "Nullpunkt 0 ; 0", "Zustand Weg ; s ; m ; 1 ; Skalar ; 0 ; ; ; 3 ; 2"}, "Bewegung", 0);
    auto& b = m.Berechnung();

    // A parameter follows the pointer and is dropped by a click; its box opens for a new element.
    m.LeisteGewählt("Parameter");
    EXPECT_EQ(zustand(), 10);
    m.MouseMove(0, 0, 3.0, 5.0);
    m.MouseDown(1, 0, 3.0, 5.0);
    EXPECT_EQ(zustand(), 3);
    const short p = static_cast<short>(m.zustand().AuswahlNummer);
    EXPECT_EQ(b.Namen(p), "Parameter1");
    EXPECT_DOUBLE_EQ(b.SymbolXN(p), 3.0);
    EXPECT_DOUBLE_EQ(b.SymbolYN(p), 5.0);
    EXPECT_FALSE(m.Editierfeld().isHidden());
    EXPECT_EQ(m.Überschrift().text(), "Parameter");
    EXPECT_EQ(m.zustand().AuswahlName, "");
    m.Eingabe(7).setWert("2,5");
    // Return takes the box over.
    taste("\r\n", returnUhr);
    EXPECT_EQ(zustand(), 0);
    EXPECT_TRUE(m.Editierfeld().isHidden());
    EXPECT_TRUE(m.ModellGeändert());

    // A rate onto the state: only the state is found while placing it.
    m.LeisteGewählt("Änderungsrate");
    m.MouseMove(0, 0, 3.0, 5.0);
    EXPECT_EQ(zustand(), 13);
    m.MouseMove(0, 0, 3.1, 2.0);
    EXPECT_EQ(zustand(), 16);
    m.MouseDown(1, 0, 3.1, 2.0);
    EXPECT_EQ(zustand(), 3);
    EXPECT_EQ(m.Überschrift().text(), "Änderungsrate");
    EXPECT_EQ(m.zustand().AuswahlArt, 2);
    m.Eingabe(6).setWert("pa1");
    m.SchalterGewählt("Übernehmen");
    const short r = b.AnzahlÄnderungen();
    ASSERT_EQ(r, 1);
    EXPECT_EQ(b.ÄnderungsFormelzeichenN(r), "ds1");

    // An assignment from the parameter to the rate's circle, drawn with the button held.
    m.LeisteGewählt("Zuordnung");
    m.MouseMove(0, 0, 3.0, 5.0);
    EXPECT_EQ(zustand(), 17);
    m.MouseDown(1, 0, 3.0, 5.0);
    EXPECT_EQ(zustand(), 15);
    const double zx = b.ÄnderungsSymbol2XN(r);
    const double zy = b.ÄnderungsSymbol2YN(r);
    m.MouseMove(1, 0, zx, zy);
    EXPECT_EQ(zustand(), 18);
    m.MouseUp(1, 0, zx, zy);
    EXPECT_EQ(zustand(), 0);
    ASSERT_EQ(b.AnzahlZuordnungen(), 1);
    EXPECT_DOUBLE_EQ(b.ZuordnungRelMitteXN(1), 0.5);
    EXPECT_DOUBLE_EQ(b.ZuordnungRelMitteYN(1), 0.5);
    EXPECT_TRUE(m.ModellGeändert());

    // By name, as the components call it.
    ASSERT_TRUE(m.aufrufen("ModellSpeichern").has_value());
    EXPECT_FALSE(m.ModellGeändert());
    EXPECT_EQ(änderungen, 1);
    EXPECT_EQ(dateiZeilen(), (QStringList{
                                 "'Kinemora",
                                 "",
                                 "[Bewegung]",
                                 "Nullpunkt 0 ; 0",
                                 "Zustand Weg ; s ; m ; 1 ; Skalar ; 0 ; 0 ; 0 ; 3 ; 2",
                                 "Parameter Parameter1 ; pa1 ;  ; 1 ; Skalar ; 2,5 ; 0 ; 0 ; 3 ; 5",
                                 "Änderung Änderungsrate1 ; ds1 ; Weg ; pa1 ; 1 ; 2",
                                 "Zuordnung Parameter1 ; Änderungsrate1 ; 0,5 ; 0,5",
                             }))
        << dateiZeilen().join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(ordner.path() + "/Modell.bak"));
}

TEST_F(ModellBearbeiten, KastenEinerZustandsgrößeUndTabFolge)
{
    laden(Bewegung, "Bewegung");
    m.MouseMove(0, 0, 3.0, 2.0);
    m.MouseDown(2, 0, 3.0, 2.0);
    ASSERT_EQ(zustand(), 3);
    EXPECT_EQ(m.Überschrift().text(), "Zustandsgröße");
    auto sichtbareTitel = [&] {
        QStringList t;
        for (int k = 1; k <= 20; ++k)
            if (!m.Eingabe(k).isHidden())
                t.append(m.Eingabe(k).Titel());
        return t;
    };
    EXPECT_EQ(sichtbareTitel(),
              (QStringList{"Bezeichnung", "Formelzeichen", "Einheit", "SI-Faktor", "Größentyp", "Wert", "Wertebereich"}));
    EXPECT_EQ(m.Schalter().SchalterListe(), "Abbrechen;Löschen;Verschieben;Umwandeln;Übernehmen");

    // Tab from "Wert" goes to "Wertebereich", from there back to "Bezeichnung".
    m.Eingabe(7).Bearbeiten();
    m.Eingabe(7).TasteVerarbeiten("{Tab}");
    EXPECT_EQ(Applikation::sEingabe::AktiveEingabe, &m.Eingabe(15));
    m.Eingabe(15).TasteVerarbeiten("{Tab}");
    EXPECT_EQ(Applikation::sEingabe::AktiveEingabe, &m.Eingabe(1));
    m.Eingabe(1).TasteVerarbeiten("{TAB}");
    EXPECT_EQ(Applikation::sEingabe::AktiveEingabe, &m.Eingabe(15));
    Applikation::sEingabe::AktiveEingabe->Übernehmen();

    // A vector shows its three components in one row and no value range.
    m.Eingabe(5).setWert("Vektor");
    m.Eingabe(5).Änderung();
    EXPECT_EQ(sichtbareTitel(),
              (QStringList{"Bezeichnung", "Formelzeichen", "Einheit", "SI-Faktor", "Größentyp", "X", "Y", "Z"}));
    EXPECT_EQ(m.Eingabe(7).y(), m.Eingabe(9).y());
    EXPECT_LT(m.Eingabe(7).x(), m.Eingabe(8).x());
    EXPECT_LT(m.Eingabe(8).x(), m.Eingabe(9).x());

    // The open box draws its title band in the display colour.
    const QImage bild = m.Editierfeld().grab().toImage();
    EXPECT_EQ(bild.pixelColor(14, 12).rgb(), Quindel::mModell::Farbe("cc-anzeige2").rgb());
}

// In a narrow model element, as wide as beside a component's scenes at the component's own size,
// every input of the box shows its whole caption, and nothing is drawn above the box's title band.
TEST_F(ModellBearbeiten, SchmalerKastenZeigtJedeBeschriftungVonVorn)
{
    m.resize(200, 400);
    m.show(); // the inputs show their arrows as when shown in a component
    laden(Bewegung, "Bewegung");
    m.MouseMove(0, 0, 3.0, 2.0);
    m.MouseDown(2, 0, 3.0, 2.0);
    ASSERT_EQ(zustand(), 3);
    for (const char* typ : {"Skalar", "Vektor"}) {
        m.Eingabe(5).setWert(QString::fromUtf8(typ));
        m.Eingabe(5).Änderung();
        int sichtbar = 0;
        for (int k = 1; k <= 20; ++k) {
            if (m.Eingabe(k).isHidden())
                continue;
            ++sichtbar;
            EXPECT_TRUE(ElementTest::zeigtGanz(m.Eingabe(k))) << typ << ": Eingabe" << k;
        }
        EXPECT_GE(sichtbar, 7) << typ;
    }
    m.Eingabe(5).setWert("Skalar");
    m.Eingabe(5).Änderung();
    const QImage bild = m.Editierfeld().grab().toImage();
    const int band = Plattform::pixelAusTwips(120); // the top of the title band
    int dunkel = 0;
    for (int y = 2; y < band; ++y)
        for (int x = 2; x < bild.width() - 2; ++x)
            dunkel += bild.pixelColor(x, y).lightness() < 128;
    EXPECT_EQ(dunkel, 0);
}

TEST_F(ModellBearbeiten, UmbenennenUndEindeutigesRatenzeichen)
{
    laden(Bewegung, "Bewegung", 0);
    auto& b = m.Berechnung();
    m.MouseMove(0, 0, 3.0, 2.0);
    m.MouseDown(2, 0, 3.0, 2.0);
    ASSERT_EQ(m.zustand().AuswahlName, "Weg");
    m.Eingabe(1).setWert("Position");
    m.SchalterGewählt("Übernehmen");
    EXPECT_EQ(nummer("Weg"), 0);
    ASSERT_GT(nummer("Position"), 0);
    EXPECT_EQ(b.ÄnderungsZielNameN(1), "Position");
    EXPECT_EQ(b.ZuordnungsStartNameN(1), "Position");
    EXPECT_EQ(b.ÄnderungsZielgrößeN(1), nummer("Position"));

    // Taking a rate over gives it a symbol from "d" and the state's symbol that no one holds.
    m.MouseMove(0, 0, 1.0, 2.0);
    ASSERT_EQ(m.zustand().AuswahlArt, 2);
    m.MouseDown(2, 0, 1.0, 2.0);
    EXPECT_EQ(m.Überschrift().text(), "Änderungsrate");
    EXPECT_EQ(m.Eingabe(6).Wert(), "1");
    m.SchalterGewählt("Übernehmen");
    EXPECT_EQ(b.ÄnderungsFormelzeichenN(1), "ds1");
}

TEST_F(ModellBearbeiten, ZuordnungsmarkeAufEinerAchse)
{
    laden(Bewegung, "Bewegung");
    auto& b = m.Berechnung();
    m.Neuzeichnen();
    // Start and target lie at the same height: dragging the mark keeps its height fraction.
    const double mx = b.ZuordnungMitteXN(1);
    const double my = b.ZuordnungMitteYN(1);
    m.MouseMove(0, 0, mx, my);
    ASSERT_EQ(m.zustand().AuswahlArt, 3);
    m.MouseDown(1, 0, mx, my);
    m.MouseMove(1, 0, mx + 0.5, my + 0.4);
    EXPECT_DOUBLE_EQ(b.ZuordnungRelMitteYN(1), 0.5);
    EXPECT_GT(b.ZuordnungRelMitteXN(1), 0.5);
    EXPECT_TRUE(std::isfinite(b.ZuordnungRelMitteXN(1)));
    m.MouseUp(1, 0, mx + 0.5, my + 0.4);
    EXPECT_EQ(zustand(), 1);
    EXPECT_TRUE(m.ModellGeändert());
}

TEST_F(ModellBearbeiten, ObereLeiste)
{
    laden(Bewegung, "Bewegung");
    const int start = m.zustand().Untertitel;
    ASSERT_EQ(start, 2);
    std::vector<int> modi;
    for (int i = 0; i < 4; ++i) {
        m.ObereLeisteGewählt("Beschriftung");
        modi.push_back(m.zustand().Untertitel);
    }
    EXPECT_EQ(modi, (std::vector<int>{3, 4, 1, 2}));

    m.ObereLeisteGewählt("Struktur");
    EXPECT_TRUE(m.zustand().BaumZeigen);
    m.ObereLeisteGewählt("Struktur");
    EXPECT_FALSE(m.zustand().BaumZeigen);

    m.ObereLeisteGewählt("Speichern");
    EXPECT_EQ(änderungen, 2);

    // Nothing included: nothing opens.
    m.ObereLeisteGewählt("Ausgliedern");
    EXPECT_TRUE(m.KurzeingabeFeld().isHidden());
    EXPECT_EQ(zustand(), 0);

    // A dragged and released symbol is a change until saved; "Verwerfen" reads the file again.
    m.MouseMove(0, 0, 3.0, 2.0);
    m.MouseDown(1, 0, 3.0, 2.0);
    m.MouseMove(1, 0, 3.5, 2.5);
    m.MouseUp(1, 0, 3.5, 2.5);
    EXPECT_TRUE(m.ModellGeändert());
    m.ObereLeisteGewählt("Verwerfen");
    EXPECT_FALSE(m.ModellGeändert());
    EXPECT_DOUBLE_EQ(m.Berechnung().SymbolXN(static_cast<short>(nummer("Weg"))), 3.0);

    // ModellVerwerfen only forgets the working copy: the model in memory stays as dragged.
    m.MouseMove(0, 0, 3.0, 2.0);
    m.MouseDown(1, 0, 3.0, 2.0);
    m.MouseMove(1, 0, 3.5, 2.5);
    m.MouseUp(1, 0, 3.5, 2.5);
    ASSERT_TRUE(m.ModellGeändert());
    m.aufrufen("ModellVerwerfen");
    EXPECT_FALSE(m.ModellGeändert());
    EXPECT_DOUBLE_EQ(m.Berechnung().SymbolXN(static_cast<short>(nummer("Weg"))), 3.5);
}

TEST_F(ModellBearbeiten, NeuesModellMitKurzeingabe)
{
    laden(Bewegung, "Bewegung");
    const QStringList vorher = dateiZeilen();
    m.ObereLeisteGewählt("Neu");
    EXPECT_EQ(zustand(), 21);
    EXPECT_FALSE(m.KurzeingabeFeld().isHidden());
    EXPECT_EQ(m.KurzeingabeÜberschrift().text(), "Neues Modell erzeugen");
    EXPECT_EQ(m.KurzeingabeEingabe().Titel(), "Modellname");
    EXPECT_EQ(m.KurzeingabeEingabe().Wert(), "Neu");
    EXPECT_EQ(m.KurzeingabeLeiste().SchalterListe(), "Abbrechen;Übernehmen");
    ASSERT_TRUE(m.KurzeingabeTimer().läuft());
    // Esc closes it and creates nothing.
    taste("{Esc}", kurzUhr);
    EXPECT_EQ(zustand(), 0);
    EXPECT_TRUE(m.KurzeingabeFeld().isHidden());
    EXPECT_FALSE(m.KurzeingabeTimer().läuft());
    EXPECT_EQ(dateiZeilen(), vorher);
    EXPECT_EQ(änderungen, 0);

    // The name of an existing sub-model: the file stays as it was, the event comes all the same.
    m.ObereLeisteGewählt("Neu");
    m.KurzeingabeEingabe().setWert("Bewegung");
    taste("\r\n", kurzUhr);
    EXPECT_EQ(dateiZeilen(), vorher);
    EXPECT_EQ(änderungen, 1);

    // Return hands the name to the engine, which writes the new chapter.
    m.ObereLeisteGewählt("Neu");
    taste("\r\n", kurzUhr);
    EXPECT_TRUE(dateiZeilen().contains("[Neu]"));
    EXPECT_EQ(zustand(), 0);
    EXPECT_EQ(änderungen, 2);
}

TEST_F(ModellBearbeiten, TastenWirkenNurAufDenOffenenRahmen)
{
    laden(Bewegung, "Bewegung");
    auto& b = m.Berechnung();
    // The box was open once and keeps its inputs; with the box closed no key is read at all:
    // Return and Esc stay for the input they were typed into and change nothing here.
    m.MouseMove(0, 0, 3.0, 2.0);
    m.MouseDown(2, 0, 3.0, 2.0);
    m.SchalterGewählt("Abbrechen");
    m.ModellVerwerfen();
    m.Eingabe(1).setWert("Veraltet");
    m.MouseMove(0, 0, 6.0, 2.0);
    ASSERT_EQ(zustand(), 1);
    ASSERT_TRUE(m.ReturnTimer().läuft());
    for (const char* t : {"\r\n", "{Esc}", "a"}) {
        tasten.enqueue(t);
        returnUhr->ticken();
        kurzUhr->ticken();
        EXPECT_EQ(tasten.size(), 1) << t;
        tasten.clear();
        EXPECT_EQ(zustand(), 1) << t;
        EXPECT_EQ(b.Namen(static_cast<short>(nummer("Doppelt"))), "Doppelt") << t;
        EXPECT_EQ(nummer("Veraltet"), 0) << t;
        EXPECT_FALSE(m.ModellGeändert()) << t;
        EXPECT_TRUE(m.ReturnTimer().läuft()) << t;
    }

    // With the short input open over the box, Return belongs to the short input.
    m.MouseDown(2, 0, 6.0, 2.0);
    ASSERT_EQ(zustand(), 3);
    m.ObereLeisteGewählt("Neu");
    ASSERT_EQ(zustand(), 21);
    tasten.enqueue("\r\n");
    returnUhr->ticken();
    EXPECT_EQ(zustand(), 21);
    EXPECT_EQ(tasten.size(), 1);
    kurzUhr->ticken();
    EXPECT_EQ(zustand(), 0);
    EXPECT_TRUE(dateiZeilen().contains("[Neu]"));
    EXPECT_EQ(nummer("Veraltet"), 0);
}

TEST_F(ModellBearbeiten, VerweiseFolgen)
{
    laden(Verweise, "Haupt");
    auto& b = m.Berechnung();
    const short leistung = static_cast<short>(nummer("Leistung"));
    ASSERT_EQ(b.GrößeAnzahlExterneLinks(leistung), 3);
    const short l1 = static_cast<short>(nummer("L1"));
    ASSERT_EQ(b.GrößeAnzahlExterneLinks(l1), 1);

    // One link: a click jumps into the linked sub-model and chooses the quantity there.
    klick(2.0, 2.0);
    EXPECT_EQ(b.AktuellesTeilModell(), "Antrieb");
    EXPECT_EQ(m.zustand().AuswahlNummer, leistung);
    EXPECT_EQ(m.zustand().AuswahlArt, 1);
    EXPECT_EQ(zustand(), 1);
    ASSERT_TRUE(m.ZeigerZiel().has_value());
    EXPECT_EQ(m.ZeigerZiel()->x(), 188); // 5 cm at 37.6 pixels

    // Three links: the list opens, and releasing over its second line follows link 2.
    klick(5.0, 3.0);
    ASSERT_EQ(zustand(), 20);
    ASSERT_EQ(m.zustand().VerweisFelder.size(), 4u);
    const auto& zeile = m.zustand().VerweisFelder[2];
    const double x = (zeile.links + zeile.rechts) / 2;
    const double y = (zeile.oben + zeile.unten) / 2;
    m.MouseMove(0, 0, x, y);
    EXPECT_EQ(m.zustand().VerweisHervorgehoben, 2);
    m.MouseDown(1, 0, x, y);
    m.MouseUp(1, 0, x, y);
    EXPECT_EQ(b.AktuellesTeilModell(), "Haupt");
    EXPECT_EQ(m.zustand().AuswahlNummer, nummer("L2"));
    EXPECT_EQ(zustand(), 1);
}

TEST_F(ModellBearbeiten, InfotextDerAuswahl)
{
    laden(Bewegung, "Bewegung");
    struct Fall {
        double x, y;
        QString text;
    };
    const Fall fälle[] = {
        {3.0, 2.0, "ZustandsGröße:\nWeg\ns  =  0 m"},
        {6.0, 2.0, "ZwischenGröße:\nDoppelt\nd  =  2 * s\n  =  0 m"},
        {1.0, 2.0, "Änderungsrate:\nÄnderung (Weg)\nds / dt =  1"},
    };
    for (const Fall& f : fälle) {
        m.MouseMove(0, 0, f.x, f.y);
        ASSERT_EQ(zustand(), 1);
        EXPECT_EQ(m.AuswahlInfotext(), f.text);
    }
}

TEST_F(ModellBearbeiten, KastenJeElementart)
{
    QStringList fahrzeug;
    Plattform::Textdatei::lesen(QStringLiteral(KINEMORA_TESTDATEN "/library/Fahrzeug.mod"), fahrzeug);
    laden(fahrzeug, "Fahrzeug", 0);
    struct Fall {
        double x, y;
        QString überschrift;
        QStringList titel;
        QString schalter;
    };
    const QString alle = "Abbrechen;Löschen;Verschieben;Umwandeln;Übernehmen";
    const QStringList kopf{"Bezeichnung", "Formelzeichen", "Einheit", "SI-Faktor", "Größentyp"};
    const Fall fälle[] = {
        {7.0, 2.0, "Parameter", kopf + QStringList{"Wert"}, alle},
        {5.0, 7.0, "Zwischengröße", kopf + QStringList{"Formel", "Quelle"}, alle},
        {7.0, 5.0, "Zwischengröße", kopf + QStringList{"Bezug", "Quelle", "Datei", "Abschnitt"}, alle},
        {9.0, 7.0, "Verzweigung", kopf + QStringList{"", "", "", "Dann", "Sonst"}, alle},
        {9.0, 3.0, "Referenz", {"Bezeichnung", "Formelzeichen", "Modelldatei", "Größen"}, alle},
        {1.0, 2.0, "Änderungsrate", {"Formel"}, "Abbrechen;Löschen;Verschieben;Übernehmen"},
    };
    for (const Fall& f : fälle) {
        m.MouseMove(0, 0, f.x, f.y);
        m.MouseDown(2, 0, f.x, f.y);
        ASSERT_EQ(zustand(), 3) << f.überschrift.toStdString();
        EXPECT_EQ(m.Überschrift().text(), f.überschrift);
        QStringList titel;
        for (int k = 1; k <= 20; ++k)
            if (!m.Eingabe(k).isHidden())
                titel.append(m.Eingabe(k).Titel());
        EXPECT_EQ(titel, f.titel) << f.überschrift.toStdString() << ": " << titel.join('|').toStdString();
        EXPECT_EQ(m.Schalter().SchalterListe(), f.schalter);
        m.SchalterGewählt("Abbrechen");
        EXPECT_EQ(zustand(), 0);
    }
    // A parameter's value spans the width; a reference's symbol too; the reference lists the
    // quantities of its model.
    m.MouseMove(0, 0, 7.0, 2.0);
    m.MouseDown(2, 0, 7.0, 2.0);
    const int breite = m.Eingabe(1).width();
    EXPECT_EQ(m.Eingabe(7).width(), breite);
    m.SchalterGewählt("Abbrechen");
    m.MouseMove(0, 0, 9.0, 3.0);
    m.MouseDown(2, 0, 9.0, 3.0);
    EXPECT_EQ(m.Eingabe(2).width(), breite);
    EXPECT_EQ(m.Eingabe(20).BegriffsListe(), m.Berechnung().ListeGrößen("Antrieb"));
    EXPECT_EQ(m.Eingabe(20).Wert(), "Leistung");
    m.SchalterGewählt("Abbrechen");

    // An assignment offers only deleting, which removes it.
    const short zuordnungen = m.Berechnung().AnzahlZuordnungen();
    ASSERT_GT(zuordnungen, 0);
    const double mx = m.Berechnung().ZuordnungMitteXN(1);
    const double my = m.Berechnung().ZuordnungMitteYN(1);
    m.MouseMove(0, 0, mx, my);
    ASSERT_EQ(m.zustand().AuswahlArt, 3);
    m.MouseDown(2, 0, mx, my);
    EXPECT_EQ(m.Überschrift().text(), "Zuordnung");
    EXPECT_EQ(m.Schalter().SchalterListe(), "Abbrechen;Zuordnung löschen");
    m.SchalterGewählt("Zuordnung löschen");
    EXPECT_EQ(m.Berechnung().AnzahlZuordnungen(), zuordnungen - 1);
    EXPECT_TRUE(m.ModellGeändert());
}

TEST_F(ModellBearbeiten, UmwandelnUndVerschiebenUeberDieKurzeingabe)
{
    laden(Verweise, "Haupt");
    m.setAktuellesTeilModell("Antrieb");
    m.MouseMove(0, 0, 5.0, 3.0);
    m.MouseDown(2, 0, 5.0, 3.0);
    ASSERT_EQ(zustand(), 3);
    m.SchalterGewählt("Umwandeln");
    EXPECT_EQ(zustand(), 21);
    EXPECT_TRUE(m.Editierfeld().isHidden());
    EXPECT_EQ(m.KurzeingabeÜberschrift().text(), "Größe umwandeln");
    EXPECT_EQ(m.KurzeingabeEingabe().Titel(), "Größenanrt");
    EXPECT_EQ(m.KurzeingabeEingabe().BegriffsListe(), "Zustandsgröße;Parameter;Zwischengröße;Verzweigung;Referenz");
    m.KurzeingabeEingabe().setWert("Zustandsgröße");
    m.KurzeingabeGewählt("Übernehmen");
    EXPECT_EQ(zustand(), 0);
    EXPECT_EQ(m.Berechnung().GrößenTypN(static_cast<short>(nummer("Leistung"))), 0);
    EXPECT_EQ(änderungen, 1);

    m.setAktuellesTeilModell("Antrieb");
    m.MouseMove(0, 0, 5.0, 3.0);
    m.MouseDown(2, 0, 5.0, 3.0);
    ASSERT_EQ(zustand(), 3);
    m.SchalterGewählt("Verschieben");
    EXPECT_EQ(m.KurzeingabeÜberschrift().text(), "Element in Teilmodell verschieben");
    EXPECT_EQ(m.KurzeingabeEingabe().Wert(), "Antrieb");
    m.KurzeingabeEingabe().setWert("Haupt");
    taste("\r\n", kurzUhr);
    EXPECT_EQ(m.Berechnung().GrößeModell(static_cast<short>(nummer("Leistung"))), "Haupt");
    EXPECT_EQ(änderungen, 2);
}

TEST_F(ModellBearbeiten, SchwenkenAufnehmenUndFehlerkasten)
{
    QStringList zeilen = Verweise;
    zeilen.append("Zwischengröße Kaputt ; k ; Formel ; Unbekannt*2 ; ; ; W ; 1 ; Skalar ; 8 ; 3");
    laden(zeilen, "Haupt");
    auto& b = m.Berechnung();
    // A quantity of another sub-model at the pointer is not chosen.
    m.MouseMove(0, 0, 5.0, 3.0);
    EXPECT_EQ(m.zustand().AuswahlArt, 0);

    // A click into empty space pans by nothing and still writes the working copy.
    m.MouseDown(1, 0, 5.0, 3.0);
    EXPECT_EQ(zustand(), 4);
    m.MouseUp(1, 0, 5.0, 3.0);
    EXPECT_EQ(zustand(), 0);
    EXPECT_TRUE(m.ModellGeändert());
    // Panning moves the sub-model's origin with the pointer.
    m.MouseDown(1, 0, 5.0, 3.0);
    m.MouseMove(1, 0, 6.0, 3.5);
    EXPECT_DOUBLE_EQ(b.NullX("Haupt"), 1.0);
    EXPECT_DOUBLE_EQ(b.NullY("Haupt"), 0.5);
    m.MouseUp(1, 0, 6.0, 3.5);
    EXPECT_EQ(zustand(), 0);

    // While a rate is placed only states are found; a click elsewhere ends the placing.
    m.setAktuellesTeilModell("Antrieb");
    m.LeisteGewählt("Änderungsrate");
    ASSERT_EQ(zustand(), 13);
    m.MouseMove(0, 0, 5.0, 3.0);
    EXPECT_EQ(zustand(), 13); // a parameter is no state
    m.MouseDown(1, 0, 5.0, 3.0);
    EXPECT_EQ(zustand(), 0);

    // The error box toggles with either button while the pointer is over it.
    m.setAktuellesTeilModell("Haupt");
    m.Neuzeichnen();
    ASSERT_GT(b.AnzahlFehler(), 0);
    const auto& z = m.zustand();
    ASSERT_GT(z.FehlerfeldUnten, z.FehlerfeldOben);
    const double fx = (z.FehlerfeldLinks + z.FehlerfeldRechts) / 2;
    const double fy = (z.FehlerfeldOben + z.FehlerfeldUnten) / 2;
    m.MouseMove(0, 0, fx, fy);
    EXPECT_TRUE(z.ZeigerÜberFehlerliste);
    m.MouseDown(2, 0, fx, fy);
    EXPECT_TRUE(z.FehlerlisteOffen);
    m.MouseDown(1, 0, fx, fy);
    EXPECT_FALSE(z.FehlerlisteOffen);
}

TEST_F(ModellBearbeiten, RateWirdMitEinemKlickAufgenommen)
{
    laden(Bewegung, "Bewegung");
    auto& b = m.Berechnung();
    klick(1.0, 2.0);
    EXPECT_EQ(zustand(), 2);
    EXPECT_FALSE(m.ModellGeändert());
    m.MouseMove(0, 0, 1.5, 4.0);
    EXPECT_DOUBLE_EQ(b.ÄnderungsSymbolXN(1), 1.5);
    EXPECT_DOUBLE_EQ(b.ÄnderungsSymbolYN(1), 4.0);
    m.MouseDown(1, 0, 1.5, 4.0);
    m.MouseUp(1, 0, 1.5, 4.0);
    EXPECT_EQ(zustand(), 1);
    EXPECT_TRUE(m.ModellGeändert());
}

TEST_F(ModellBearbeiten, EscBeendetDasPlatzieren)
{
    laden(Bewegung, "Bewegung");
    auto& b = m.Berechnung();
    // A new parameter follows the pointer; Esc ends placing it, and it stays where it is, in the
    // working copy as well.
    m.LeisteGewählt("Parameter");
    m.MouseMove(0, 0, 8.0, 5.0);
    ASSERT_EQ(zustand(), 10);
    ASSERT_TRUE(m.ReturnTimer().läuft());
    taste("{Esc}", returnUhr);
    EXPECT_EQ(zustand(), 0);
    EXPECT_TRUE(m.Editierfeld().isHidden());
    EXPECT_TRUE(m.ModellGeändert());
    const short p = static_cast<short>(nummer("Parameter1"));
    ASSERT_NE(p, 0);
    EXPECT_DOUBLE_EQ(b.SymbolXN(p), 8.0);

    // A rate or an assignment being placed is dropped; Return does not end placing.
    for (const char* art : {"Änderungsrate", "Zuordnung"}) {
        m.LeisteGewählt(art);
        m.MouseMove(0, 0, 8.0, 7.0);
        const int placing = zustand();
        ASSERT_GE(placing, 13) << art;
        taste("\r\n", returnUhr);
        EXPECT_EQ(zustand(), placing) << art;
        taste("{Esc}", returnUhr);
        EXPECT_EQ(zustand(), 0) << art;
    }
    EXPECT_EQ(b.AnzahlÄnderungen(), 1);
    EXPECT_EQ(b.AnzahlZuordnungen(), 1);
    EXPECT_NE(nummer("Parameter1"), 0);
}

// The view's connectors, marks and info boxes as the library draws them: a rate into its state,
// an assignment arrow without a dot at its start, the error flash, the changed sign and the two
// boxes at the element under the pointer.
TEST_F(ModellBearbeiten, AnsichtMitRateZuordnungMarkenUndInfokasten)
{
    QStringList zeilen = Bewegung;
    zeilen[4] = "Zwischengröße Doppelt ; d ; Formel ; 2*q ; ; ; m ; 1 ; Skalar ; 6 ; 2";
    laden(zeilen, "Bewegung", 0);
    auto& b = m.Berechnung();
    const short d = static_cast<short>(nummer("Doppelt"));
    ASSERT_GT(b.GrößeFehlerZahl(d), 0);
    // Dragging the state changes the model; resting on the faulty quantity shows both boxes.
    m.MouseMove(0, 0, 3.0, 2.0);
    m.MouseDown(1, 0, 3.0, 2.0);
    m.MouseMove(1, 0, 3.5, 2.0);
    m.MouseUp(1, 0, 3.5, 2.0);
    ASSERT_TRUE(m.ModellGeändert());
    m.MouseMove(0, 0, 6.0, 2.0);
    ASSERT_EQ(m.zustand().AuswahlArt, 1);
    ASSERT_EQ(zustand(), 1);

    Plattform::AufzeichnendeZeichenfläche a(QSizeF(600, 400));
    m.ZeichnenAuf(a);
    constexpr double px = 96.0 / 2.54;
    const double G = m.ZeichenGröße();
    auto farbe = [](const char* t) { return Quindel::mModell::Farbe(QString::fromUtf8(t)); };
    auto bei = [&](QPointF p, double x, double y) {
        return std::abs(p.x() - x * px) < 1e-6 && std::abs(p.y() - y * px) < 1e-6;
    };

    // The rate: the arrow's tip G/3 left of the state's centre, the valve's knob and the cloud.
    const auto linien = a.aufrufe("linie");
    int rateSpitzen = 0, zuordnungsSpitzen = 0, blitze = 0;
    for (const auto& l : linien) {
        if (l.stift == farbe("DunkelBlau") && bei(l.punkte[0], 3.5 - G / 3, 2))
            ++rateSpitzen;
        if (l.stift == farbe("Schwarz") && bei(l.punkte[0], 6 - G / 4, 2))
            ++zuordnungsSpitzen;
        if (l.stift == farbe("Signalrot") && l.stiftBreite == 2 && bei(l.punkte[0], 6 + G / 4, 2 - G / 4))
            ++blitze;
    }
    EXPECT_EQ(rateSpitzen, 1);
    EXPECT_EQ(zuordnungsSpitzen, 1);

    EXPECT_EQ(blitze, 1);
    int blau = 0;
    for (const auto& e : a.aufrufe("ellipse"))
        blau += e.stift == farbe("DunkelBlau") ? 1 : 0;
    EXPECT_EQ(blau, 5);
    const QPointF knopf(b.ÄnderungsSymbol2XN(1), b.ÄnderungsSymbol2YN(1));
    EXPECT_GT(knopf.y(), 2 + G / 4) << "the knob lies below a flow to the right";

    // No dot at the assignment's start, the changed sign's white box, the description box
    // hanging below the pointer and the error box standing on it.
    const auto kästen = a.aufrufe("rechteck");
    int weiß = 0, unten = 0, oben = 0;
    for (const auto& r : kästen) {
        if (!r.füllung)
            continue;
        weiß += *r.füllung == QColor(255, 255, 255) ? 1 : 0;
        unten += *r.füllung == farbe("cc-anzeige2") && std::abs(r.punkte[0].y() - m.zustand().AuswahlY * px) < 1e-6;
        oben += *r.füllung == farbe("cc-anzeige1") && std::abs(r.punkte[1].y() - m.zustand().AuswahlY * px) < 1e-6;
        EXPECT_FALSE(bei((r.punkte[0] + r.punkte[1]) / 2, 3.5 + G / 3, 2)) << "a dot";
    }
    EXPECT_EQ(weiß, 1);
    EXPECT_EQ(unten, 1);
    EXPECT_EQ(oben, 1);
    bool unterstrichen = false;
    for (const auto& t : a.aufrufe("text"))
        unterstrichen = unterstrichen || t.schrift.underline();
    EXPECT_TRUE(unterstrichen);
}
