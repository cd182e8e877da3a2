// Editing the model through the model editor without a window: pointer positions in cm, the
// captions of the bars and the key tokens of the poll drive the interaction; the engine and the
// model store show the result.
#include "modeleditor/cModell.h"

#include "engine/cObjekt.h"
#include "engine/mBerechnung.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "run/mAblaufsteuerung.h"
#include "run/mModellraumAktualisieren.h"
#include "tests/modeleditor/Wegmodell.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace Applikation;
using Plattform::AufzeichnendeZeichenfläche;

namespace {

constexpr double PxProCm = 96.0 / 2.54;
constexpr double Zg = 8.0 / 7.0;

// Records where the screen pointer was put.
class Prüfmodell : public cModell {
public:
    QList<QPoint> zeigerpunkte;

protected:
    void BildschirmZeigerSetzen(int x, int y) override { zeigerpunkte << QPoint(x, y); }
};

// A model with a state and its rate, a parameter, an intermediate quantity and a branch, drawn
// with its origin at (1, 1) cm.
class Bearbeiten : public Wegmodell {
protected:
    void SetUp() override
    {
        Wegmodell::SetUp();
        mAblaufsteuerung::ModellZeit = 0.0;
    }

    cBerechnung& laden(const QStringList& weitere = {})
    {
        wegmodellLaden(weitere);
        m.setTempFläche(&f);
        m.EditorBreite = 4000;
        m.BezugZuordnen(QStringLiteral("Auto"));
        m.Neuzeichnen();
        return E();
    }
    // The engine is built anew by every write-back: always ask for it again.
    static cBerechnung& E() { return mObjektraum::Objekt(1)->Berechnung; }
    static short nr(const char* name) { return E().GrößenNummer(QString::fromUtf8(name)); }
    // Where a quantity's symbol lies on the surface.
    static QPointF ort(const char* name)
    {
        const short n = nr(name);
        const QString T = E().AktuellesTeilModell();
        return {Zg * E().SymbolXN(n) + E().NullX(T), Zg * E().SymbolYN(n) + E().NullY(T)};
    }
    static QStringList zeilen()
    {
        QStringList l;
        for (const auto& z : mModellraum::ModellZeilen)
            l << z.Modell + u'|' + z.Art + u'|' + z.Inhalt;
        return l;
    }
    void klick(QPointF p, int taste = 1)
    {
        m.MausBewegt(p.x(), p.y());
        m.MausRunter(taste, p.x(), p.y());
        m.MausHoch();
    }

    Prüfmodell m;
    AufzeichnendeZeichenfläche f{QSizeF(12 * PxProCm, 8 * PxProCm)};
};

TEST_F(Bearbeiten, ParameterZustandRateUndZuordnungAnlegen)
{
    // Assignments drawn by hand: the engine makes none of its own.
    mDefinitionen::ZuordnungenAutomatisch = 0;
    laden({"Zuordnung = Tempo; Doppelt", "Zuordnung = Tempo; Wahl", "Zuordnung = Doppelt; Wahl",
           "Zuordnung = Wahl; Wegänderung"});
    ASSERT_EQ(E().AnzahlFehler(), 0) << E().FehlerGesamt().toStdString();
    // A parameter: it exists at once, follows the pointer, and a click opens its editor.
    m.ElementArtWählen(QStringLiteral("Parameter"));
    ASSERT_EQ(m.Interaktionszustand, 10);
    const short p = m.MarkierteNummer;
    ASSERT_EQ(E().GrößenTypN(p), 2);
    m.MausBewegt(1 + 7 * Zg, 1 + 5 * Zg);
    EXPECT_NEAR(E().SymbolXN(p), 7, 1e-9);
    EXPECT_NEAR(E().SymbolYN(p), 5, 1e-9);
    m.MausRunter(1, 1 + 7 * Zg, 1 + 5 * Zg);
    ASSERT_EQ(m.Interaktionszustand, 3);
    ASSERT_TRUE(m.EditorSichtbar);
    EXPECT_EQ(m.Überschrift, QStringLiteral("Parameter"));
    EXPECT_TRUE(m.MarkierterName.isEmpty());
    m.Eingabe(1).setWert(QStringLiteral("Masse"));
    m.Eingabe(2).setWert(QStringLiteral("k"));
    m.Eingabe(3).setWert(QStringLiteral("kg"));
    m.Eingabe(7).setWert(QStringLiteral("5"));
    m.EditorSchalterGewählt(QStringLiteral("Übernehmen"));
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_FALSE(m.EditorSichtbar);
    ASSERT_GT(nr("Masse"), 0);
    EXPECT_EQ(E().XN(nr("Masse")), 5.0);

    // A state quantity named at once.
    m.ElementArtWählen(QStringLiteral("Zustand"));
    m.MausBewegt(1 + 7 * Zg, 1 + 1 * Zg);
    m.MausRunter(1, 1 + 7 * Zg, 1 + 1 * Zg);
    EXPECT_EQ(m.Überschrift, QStringLiteral("Zustandsgröße"));
    m.Eingabe(1).setWert(QStringLiteral("Höhe"));
    m.Eingabe(2).setWert(QStringLiteral("h"));
    m.Eingabe(7).setWert(QStringLiteral("1"));
    m.ReturnTimerAn = true;
    m.ReturnTimerTick(QStringLiteral("\r\n")); // Return presses "Übernehmen"
    EXPECT_EQ(m.Interaktionszustand, 0);
    ASSERT_GT(nr("Höhe"), 0);

    // Its rate: a parameter under the pointer does not qualify, the state does.
    m.ElementArtWählen(QStringLiteral("Änderungsrate"));
    ASSERT_EQ(m.Interaktionszustand, 13);
    m.MausBewegt(ort("Masse").x(), ort("Masse").y());
    EXPECT_EQ(m.Interaktionszustand, 13);
    m.MausBewegt(ort("Höhe").x() + 0.1, ort("Höhe").y());
    ASSERT_EQ(m.Interaktionszustand, 16);
    m.MausRunter(1, ort("Höhe").x() + 0.1, ort("Höhe").y());
    ASSERT_EQ(m.Interaktionszustand, 3);
    EXPECT_EQ(m.Überschrift, QStringLiteral("Änderungsrate"));
    const short r = m.MarkierteNummer;
    EXPECT_NEAR(E().ÄnderungsSymbolXN(r), 7 - 2 * Zg, 1e-9);
    EXPECT_NEAR(E().ÄnderungsSymbolYN(r), 1, 1e-9);
    m.Eingabe(6).setWert(QStringLiteral("k"));
    m.EditorSchalterGewählt(QStringLiteral("Übernehmen"));

    // An assignment from the parameter to the new rate (at its knob).
    m.ElementArtWählen(QStringLiteral("Zuordnung"));
    ASSERT_EQ(m.Interaktionszustand, 14);
    m.MausBewegt(ort("Masse").x(), ort("Masse").y());
    ASSERT_EQ(m.Interaktionszustand, 17);
    m.MausRunter(1, ort("Masse").x(), ort("Masse").y());
    ASSERT_EQ(m.Interaktionszustand, 15);
    m.MausBewegt(ort("Weg").x(), ort("Weg").y()); // a state is no target
    EXPECT_EQ(m.Interaktionszustand, 15);
    const short rate = 2;
    m.MausBewegt(E().ÄnderungsSymbol2XN(rate) + 1, E().ÄnderungsSymbol2YN(rate) + 1);
    ASSERT_EQ(m.Interaktionszustand, 18);
    EXPECT_EQ(m.MarkierteArt, 2);
    m.MausHoch();
    EXPECT_EQ(m.Interaktionszustand, 0);

    // The new assignment's mark sits half way, not on its start quantity.
    const QStringList erwartet{
        "M|Nullpunkt|1;1",
        "M|Parameter|Tempo;v;m / s;1;Skalar;Individuell;2;0;0;1;3;-10000;10000;-10000;10000;-10000;10000",
        "M|Parameter|Masse;k;kg;1;Skalar;Allgemein;5;0;0;7;5;-10000;10000;-10000;10000;-10000;10000",
        "M|Zustand|Weg;s;m;1;Skalar;;0;0;0;3;1;-10000;10000;-10000;10000;-10000;10000",
        "M|Zustand|Höhe;h;;1;Skalar;Allgemein;1;0;0;7;1;-10000;10000;-10000;10000;-10000;10000",
        "M|Zwischengröße|Doppelt;w;Formel;2 * v;;;m / s;1;Skalar;3;3",
        "M|Verzweigung|Wahl;a;m / s;1;Skalar;v;>;0;v;w;5;3",
        "M|Änderung|Wegänderung;ds;Weg;a;1;1",
        "M|Änderung|Änderungsrate1;dh1;Höhe;k;4,71;1",
        "M|Zuordnung|Tempo;Doppelt;0,5;0,5",
        "M|Zuordnung|Tempo;Wahl;0,5;0,5",
        "M|Zuordnung|Doppelt;Wahl;0,5;0,5",
        "M|Zuordnung|Wahl;Wegänderung;0,5;0,5",
        "M|Zuordnung|Masse;Änderungsrate1;0,5;0,5",
    };
    EXPECT_EQ(zeilen(), erwartet);
    ASSERT_EQ(E().AnzahlFehler(), 0) << E().FehlerGesamt().toStdString();
    const double h0 = E().XN(nr("Höhe"));
    E().Zeitschritt(0.5);
    EXPECT_NEAR(E().XN(nr("Höhe")), h0 + 2.5, 1e-9);
}

// A sub-model of as many quantities as the engine holds is drawn to its end and searched by the
// pointer to its end (the list is not counted in a 16-bit number that would wrap round).
TEST_F(Bearbeiten, VolleGrößenlisteWirdGezeichnet)
{
    QStringList parameter;
    for (int i = 1; i <= cBerechnung::MaxAnzahl; ++i)
        parameter << QStringLiteral("Parameter = P%1; p%1; ; 1; Skalar; ; %1; 0; 0; %2; 6")
                         .arg(i)
                         .arg(i == cBerechnung::MaxAnzahl ? 8 : 4);
    LeereRäume::zeilen("M", parameter);
    objekt("Auto", "M");
    mModellraum::AlleModelleNeuEinlesen(false);
    ASSERT_EQ(E().AnzahlGrößen(), cBerechnung::MaxAnzahl);
    m.setTempFläche(&f);
    m.EditorBreite = 4000;
    m.BezugZuordnen(QStringLiteral("Auto"));
    f.leeren();
    m.Neuzeichnen();
    EXPECT_EQ(f.aufrufe("ellipse").size(), cBerechnung::MaxAnzahl);
    // The pointer finds the last one as well.
    m.MausBewegt(ort("P32767").x(), ort("P32767").y());
    EXPECT_EQ(m.MarkierteNummer, cBerechnung::MaxAnzahl);
}

TEST_F(Bearbeiten, TrefferNurInnerhalbDerGenauigkeit)
{
    laden();
    const QPointF v = ort("Tempo");
    m.MausBewegt(v.x() + 0.3 + 1e-12, v.y());
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_EQ(m.MarkierteArt, 0);
    m.MausBewegt(v.x() + 0.29, v.y());
    EXPECT_EQ(m.Interaktionszustand, 1);
    EXPECT_EQ(m.MarkierteArt, 1);
    EXPECT_EQ(m.MarkierterName, QStringLiteral("Tempo"));
    m.MausHoch();
    EXPECT_EQ(m.Interaktionszustand, 0);
}

TEST_F(Bearbeiten, ZiehenUndUrsprungVerschiebenSchreibenZurück)
{
    laden();
    const QPointF v = ort("Tempo");
    m.MausBewegt(v.x() + 0.1, v.y());
    m.MausRunter(1, v.x() + 0.1, v.y());
    ASSERT_EQ(m.Interaktionszustand, 2);
    m.MausBewegt(v.x() + 0.1, v.y()); // the first step keeps the symbol where it was
    EXPECT_NEAR(E().SymbolXN(nr("Tempo")), 1, 1e-6);
    EXPECT_EQ(m.Zeigerform(), 5);
    m.MausBewegt(v.x() + 0.1 + 2 * Zg, v.y() + Zg);
    m.MausHoch();
    EXPECT_EQ(m.Interaktionszustand, 1);
    EXPECT_EQ(m.Zeigerform(), 0);
    EXPECT_NEAR(E().SymbolXN(nr("Tempo")), 3, 1e-6);
    EXPECT_NEAR(E().SymbolYN(nr("Tempo")), 4, 1e-6);
    EXPECT_TRUE(zeilen().contains(
        "M|Parameter|Tempo;v;m / s;1;Skalar;Individuell;2;0;0;3;4;-10000;10000;-10000;10000;-10000;10000"));

    // Panning from empty ground moves the origin by the pointer's travel and stores it.
    m.MausBewegt(11, 7);
    ASSERT_EQ(m.Interaktionszustand, 0);
    m.MausRunter(1, 11, 7);
    ASSERT_EQ(m.Interaktionszustand, 4);
    m.MausBewegt(10, 7.5);
    m.MausHoch();
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_NEAR(E().NullX(QStringLiteral("M")), 0, 1e-6);
    EXPECT_NEAR(E().NullY(QStringLiteral("M")), 1.5, 1e-6);
    EXPECT_EQ(zeilen().first(), QStringLiteral("M|Nullpunkt|0;1,5"));

    // With editing switched off a drag only ends the interaction, and nothing is written.
    mDefinitionen::Bearbeitungsstatus = 0;
    const QStringList vorher = zeilen();
    const QPointF w = ort("Doppelt");
    m.MausBewegt(w.x(), w.y());
    m.MausRunter(1, w.x(), w.y());
    m.MausBewegt(w.x() + 1, w.y());
    EXPECT_EQ(m.Interaktionszustand, 0);
    m.MausHoch();
    EXPECT_EQ(zeilen(), vorher);
}

TEST_F(Bearbeiten, ZuordnungsmarkeZiehen)
{
    laden();
    const short a = 1; // Tempo to Doppelt, a flat line
    const QString T = QStringLiteral("M");
    const double mx = E().ZuordnungMitteXN(a) + E().NullX(T), my = E().ZuordnungMitteYN(a) + E().NullY(T);
    m.MausBewegt(mx, my);
    ASSERT_EQ(m.MarkierteArt, 3);
    m.MausRunter(1, mx, my);
    m.MausBewegt(mx + 0.2, my + 0.5);
    // Along the line the bend follows the pointer; across a line without height nothing breaks.
    const Zuordnungslinie L = m.ZuordnungsEndpunkte(a);
    EXPECT_NEAR(E().ZuordnungRelMitteXN(a), (mx - 1 + 0.2 - L.StartX) / (L.ZielX - L.StartX), 1e-6);
    EXPECT_TRUE(std::isfinite(E().ZuordnungRelMitteYN(a)));
    m.MausHoch();
    EXPECT_EQ(m.Interaktionszustand, 1);
}

TEST_F(Bearbeiten, FormelMitSyntaxfehlerUndUmbenennen)
{
    mDefinitionen::ZuordnungenAutomatisch = 0;
    laden({"Zuordnung = Tempo; Doppelt", "Zuordnung = Tempo; Wahl", "Zuordnung = Doppelt; Wahl",
           "Zuordnung = Wahl; Wegänderung"});
    const QPointF w = ort("Doppelt");
    klick(w, 2); // a right click opens the editor
    ASSERT_EQ(m.Interaktionszustand, 3);
    EXPECT_EQ(m.Überschrift, QStringLiteral("Zwischengröße"));
    EXPECT_EQ(m.Eingabe(6).Titel, QStringLiteral("Formel"));
    EXPECT_EQ(m.Eingabe(6).Wert(), QStringLiteral("2 * v"));
    m.Eingabe(6).setWert(QStringLiteral("2 * v#"));
    m.EditorSchalterGewählt(QStringLiteral("Übernehmen"));
    EXPECT_GT(E().AnzahlFehler(), 0);
    EXPECT_TRUE(E().FehlerGesamt().contains(QStringLiteral("konnte nicht interpretiert werden")))
        << E().FehlerGesamt().toStdString();
    EXPECT_EQ(E().AnzahlGrößen(), 4);
    EXPECT_TRUE(zeilen().contains("M|Zwischengröße|Doppelt;w;Formel;2 * v#;;;m / s;1;Skalar;3;3"));
    EXPECT_EQ(zeilen().size(), 10);

    // Renaming a quantity renames it in the assignments.
    klick(ort("Tempo"), 2);
    ASSERT_EQ(m.MarkierterName, QStringLiteral("Tempo"));
    m.Eingabe(1).setWert(QStringLiteral("Geschwindigkeit"));
    m.EditorSchalterGewählt(QStringLiteral("Übernehmen"));
    EXPECT_GT(nr("Geschwindigkeit"), 0);
    EXPECT_TRUE(zeilen().contains("M|Zuordnung|Geschwindigkeit;Wahl;0,5;0,5")) << zeilen().join('\n').toStdString();
}

TEST_F(Bearbeiten, AbbrechenBehältLöschenEntferntNeuesElement)
{
    laden();
    m.ElementArtWählen(QStringLiteral("Verzweigung"));
    m.MausBewegt(8, 6);
    m.MausRunter(1, 8, 6);
    EXPECT_EQ(m.Überschrift, QStringLiteral("Verzweigung"));
    m.ReturnTimerAn = true;
    m.ReturnTimerTick(QStringLiteral("{Esc}"));
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_EQ(E().AnzahlGrößen(), 5);
    const QPointF neu(8, 6);
    klick(neu, 2);
    ASSERT_EQ(m.Interaktionszustand, 3);
    m.EditorSchalterGewählt(QStringLiteral("Löschen"));
    EXPECT_EQ(E().AnzahlGrößen(), 4);
    EXPECT_EQ(zeilen().size(), 10);
}

TEST_F(Bearbeiten, ReturnOhneSichtbarenEditorSchreibtNichts)
{
    laden();
    // The editor was last open for Tempo; then the pointer rests on Doppelt.
    klick(ort("Tempo"), 2);
    m.Eingabe(1).setWert(QStringLiteral("Fremd"));
    m.EditorSchalterGewählt(QStringLiteral("Abbrechen"));
    m.MausBewegt(ort("Doppelt").x(), ort("Doppelt").y());
    ASSERT_EQ(m.Interaktionszustand, 1);
    const QStringList vorher = zeilen();
    m.ReturnTimerAn = true;
    m.ReturnTimerTick(QStringLiteral("\r\n"));
    m.EditorSchalterGewählt(QStringLiteral("Übernehmen"));
    EXPECT_EQ(m.Interaktionszustand, 1);
    EXPECT_EQ(zeilen(), vorher);
    EXPECT_EQ(nr("Fremd"), 0);
    // In state 0 Return does nothing either.
    m.MausBewegt(11, 7);
    m.ReturnTimerTick(QStringLiteral("\r\n"));
    EXPECT_EQ(zeilen(), vorher);
}

TEST_F(Bearbeiten, EditorformenJeArt)
{
    laden({"Zwischengröße = Kennlinie; k; Tabelle; Tempo; ; Verloren; ; 1; Skalar; 6; 3"});
    struct Fall {
        const char* größe;
        const char* überschrift;
        QList<int> sichtbar;
    };
    const QList<Fall> fälle{
        {"Weg", "Zustandsgröße", {1, 2, 3, 4, 5, 7, 15, 21, 24}},
        {"Tempo", "Parameter", {1, 2, 3, 4, 5, 7, 15, 21, 24}},
        {"Doppelt", "Zwischengröße", {1, 2, 3, 4, 5, 6, 16}},
        {"Wahl", "Verzweigung", {1, 2, 3, 4, 5, 10, 11, 12, 13, 14}},
        {"Kennlinie", "Zwischengröße", {1, 2, 3, 4, 5, 6, 16, 18}},
    };
    for (const Fall& fall : fälle) {
        m.MarkierteArt = 1;
        m.MarkierteNummer = nr(fall.größe);
        m.Interaktionszustand = 3;
        m.ElementEditorÖffnen(QString::fromUtf8(fall.größe));
        EXPECT_EQ(m.Überschrift, QString::fromUtf8(fall.überschrift)) << fall.größe;
        QList<int> sichtbar;
        for (int i = 1; i <= cModell::AnzahlEingaben; ++i)
            if (m.Eingabe(i).Sichtbar)
                sichtbar << i;
        EXPECT_EQ(sichtbar, fall.sichtbar) << fall.größe;
    }
    // The table quantity's data set is gone: it is not shown as another one.
    EXPECT_EQ(m.Eingabe(18).Wert(), QStringLiteral("<Leer>"));
    EXPECT_TRUE(m.Eingabe(18).Titel.contains(QStringLiteral("Verloren")));
    EXPECT_EQ(m.Eingabe(6).Titel, QStringLiteral("Eingang"));
    EXPECT_EQ(m.Eingabe(6).Wert(), QStringLiteral("Tempo"));

    // Switching a scalar to a vector shows the y and z inputs.
    m.MarkierteNummer = nr("Tempo");
    m.ElementEditorÖffnen(QStringLiteral("Tempo"));
    EXPECT_FALSE(m.Eingabe(8).Sichtbar);
    m.Eingabe(5).setWert(QStringLiteral("Vektor"));
    m.ElementEditorAnpassen();
    EXPECT_TRUE(m.Eingabe(8).Sichtbar && m.Eingabe(26).Sichtbar);
    EXPECT_EQ(m.Eingabe(7).Titel, QStringLiteral("X"));

    // A rate shows its formula only; an assignment nothing.
    m.MarkierteArt = 2;
    m.MarkierteNummer = 1;
    m.ElementEditorÖffnen(QStringLiteral("Wegänderung"));
    EXPECT_EQ(m.SchalterListe, QStringLiteral("Abbrechen;Löschen;Verschieben;Übernehmen"));
    EXPECT_EQ(m.Eingabe(6).Wert(), QStringLiteral("a"));
    m.MarkierteArt = 3;
    m.ElementEditorÖffnen(QString());
    EXPECT_EQ(m.SchalterListe, QStringLiteral("Abbrechen;Löschen"));
    for (int i = 1; i <= cModell::AnzahlEingaben; ++i)
        EXPECT_FALSE(m.Eingabe(i).Sichtbar) << i;

    // With editing switched off the frame does not open.
    m.EditorSichtbar = false;
    mDefinitionen::Bearbeitungsstatus = 0;
    m.ElementEditorÖffnen(QString());
    EXPECT_FALSE(m.EditorSichtbar);
    EXPECT_EQ(m.Interaktionszustand, 0);
}

TEST_F(Bearbeiten, RateErhältIhrFormelzeichenNeu)
{
    laden({"Änderung = Zweite; ds2; Weg; 0; 2; 2"});
    const short r = 2;
    m.MarkierteArt = 2;
    m.MarkierteNummer = r;
    m.Interaktionszustand = 3;
    m.ElementEditorÖffnen(QStringLiteral("Zweite"));
    m.EditorSchalterGewählt(QStringLiteral("Übernehmen"));
    EXPECT_EQ(E().ÄnderungsFormelzeichenN(r), QStringLiteral("ds1"));
}

TEST_F(Bearbeiten, ObereLeisteUndKurzeingabe)
{
    laden();
    for (short erwartet : {3, 4, 1, 2}) {
        m.LeisteObenGewählt(QStringLiteral("Beschriftung"));
        EXPECT_EQ(m.Untertitel, erwartet);
    }
    m.LeisteObenGewählt(QStringLiteral("Struktur"));
    m.LeisteObenGewählt(QStringLiteral("Struktur"));
    EXPECT_FALSE(m.BaumZeigen);
    m.LeisteObenGewählt(QStringLiteral("Ausgliedern")); // nothing linked
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_FALSE(m.KurzeingabeSichtbar);

    // Converting the parameter into a state quantity through the short input.
    klick(ort("Tempo"), 2);
    m.EditorSchalterGewählt(QStringLiteral("Umwandeln"));
    ASSERT_EQ(m.Interaktionszustand, 100);
    EXPECT_EQ(m.KurzeingabeÜberschrift, QStringLiteral("Größe umwandeln"));
    EXPECT_EQ(m.KurzeingabeEingabe.Wert(), QStringLiteral("Zustandsgröße"));
    EXPECT_TRUE(m.ReturnTimerAn);
    int änderungen = 0;
    m.ModellÄnderung.verbinden([&] { ++änderungen; });
    m.ReturnTimerTick(QStringLiteral("\r\n"));
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_EQ(änderungen, 1);
    EXPECT_EQ(E().GrößenTypN(nr("Tempo")), 0);

    // A model name that exists is refused; the frame stays open.
    m.KurzeingabeEingabe.EingabeTyp = 1;
    m.KurzeingabeÖffnen(QStringLiteral("Neues Modell erzeugen"), QStringLiteral("Modellname"), QStringLiteral("M"));
    m.KurzeingabeSchalterGewählt(QStringLiteral("Übernehmen"));
    EXPECT_EQ(m.Interaktionszustand, 100);
    EXPECT_TRUE(m.KurzeingabeSichtbar);
    m.KurzeingabeSchalterGewählt(QStringLiteral("Abbrechen"));
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_FALSE(m.KurzeingabeSichtbar);
}

TEST_F(Bearbeiten, VerweiseFolgenInsAndereObjekt)
{
    zeile("N", "Nullpunkt", "2;2");
    zeile("N", "Parameter", "Last; L; kg; 1; Skalar; ; 7; 0; 0; 2; 2");
    laden({"Referenz = Fremd; f; Lkw; N; Last; ; 7; 1", "Referenz = Fremd2; g; Lkw; N; Last; ; 7; 3"});
    objekt("Lkw", "N");
    mModellraum::AlleModelleNeuEinlesen(false);
    m.BezugZuordnen(QStringLiteral("Auto"));
    m.Neuzeichnen();
    ASSERT_EQ(E().GrößeAnzahlExterneLinks(nr("Fremd")), 1);

    // One link: a click without movement jumps to the other object's quantity and marks it.
    klick(ort("Fremd"));
    EXPECT_EQ(m.BO, 2);
    EXPECT_EQ(m.BOname, QStringLiteral("Lkw"));
    EXPECT_EQ(m.AuswahlObjektWert(), QStringLiteral("Lkw"));
    EXPECT_EQ(m.AuswahlModellWert(), QStringLiteral("N"));
    EXPECT_EQ(m.Interaktionszustand, 1);
    EXPECT_EQ(m.MarkierterName, QStringLiteral("Last"));
    // Last lies at 2 + 2 Zg cm on both axes: 37.6 pixels per cm, halves to even.
    ASSERT_EQ(m.zeigerpunkte.size(), 1);
    EXPECT_EQ(m.zeigerpunkte[0], QPoint(qRound(37.6 * (2 + 2 * Zg)), qRound(37.6 * (2 + 2 * Zg))));

    // Two links back: the list opens; releasing over its second line goes into the other object.
    cBerechnung& L = mObjektraum::Objekt(2)->Berechnung;
    ASSERT_EQ(L.GrößeAnzahlExterneLinks(1), 2);
    m.MausHoch();
    const QPointF last(2 + 2 * Zg, 2 + 2 * Zg);
    klick(last);
    ASSERT_EQ(m.Interaktionszustand, 20);
    ASSERT_GE(m.VerweisFelder.size(), 3u);
    const Rechteck zweite = m.VerweisFelder[2];
    const double mx = (zweite.Links + zweite.Rechts) / 2, my = (zweite.Oben + zweite.Unten) / 2;
    m.MausBewegt(mx, my);
    EXPECT_EQ(m.MarkierterVerweis, 2);
    m.MausHoch();
    EXPECT_EQ(m.BO, 1);
    EXPECT_EQ(m.AuswahlObjektWert(), QStringLiteral("Auto"));
    EXPECT_EQ(m.Interaktionszustand, 1);
    EXPECT_EQ(m.MarkierterName, L.GrößenLinkGrößenName(1, 2));

    // Releasing outside every line closes the list without a jump.
    klick(ort("Fremd2"));
    ASSERT_EQ(m.BO, 2);
    klick(last);
    ASSERT_EQ(m.Interaktionszustand, 20);
    m.MausBewegt(11.5, 7.5);
    m.MausHoch();
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_EQ(m.BO, 2);
}

TEST_F(Bearbeiten, ReferenzFormFülltModellUndGrößeNachObjekt)
{
    zeile("N", "Nullpunkt", "2;2");
    zeile("N", "Parameter", "Last; L; kg; 1; Skalar; ; 7; 0; 0; 2; 2");
    laden({"Referenz = Fremd; f; Lkw; N; Last; ; 7; 1"});
    objekt("Lkw", "N");
    mModellraum::AlleModelleNeuEinlesen(false);
    m.BezugZuordnen(QStringLiteral("Auto"));
    klick(ort("Fremd"), 2);
    ASSERT_EQ(m.Interaktionszustand, 3);
    EXPECT_EQ(m.Überschrift, QStringLiteral("Referenz"));
    QList<int> sichtbar;
    for (int i = 1; i <= cModell::AnzahlEingaben; ++i)
        if (m.Eingabe(i).Sichtbar)
            sichtbar << i;
    EXPECT_EQ(sichtbar, (QList<int>{1, 2, 15, 17, 19, 20}));
    EXPECT_EQ(m.Eingabe(17).Wert(), QStringLiteral("Lkw"));
    EXPECT_EQ(m.Eingabe(19).BegriffsListe(), QStringLiteral("N"));
    EXPECT_EQ(m.Eingabe(20).Wert(), QStringLiteral("Last"));
    // "<Intern>": the own engine's sub-models and the quantities of the first of them.
    m.Eingabe(17).setWert(QStringLiteral("<Intern>"));
    m.ElementEditorAnpassen();
    EXPECT_EQ(m.Eingabe(19).Wert(), QStringLiteral("M"));
    EXPECT_TRUE(m.Eingabe(20).BegriffsListe().split(u';').contains(QStringLiteral("Tempo")));
    m.EditorSchalterGewählt(QStringLiteral("Abbrechen"));
    EXPECT_EQ(E().ReferenzObjektNameN(nr("Fremd")), QStringLiteral("Lkw"));
}

TEST_F(Bearbeiten, VerschiebenInEinTeilmodell)
{
    zeile("T", "Nullpunkt", "0;0");
    laden({"Untermodell = T"});
    ASSERT_TRUE(E().ListeModelle(QString()).split(u';').contains(QStringLiteral("T")))
        << E().ListeModelle(QString()).toStdString();
    klick(ort("Doppelt"), 2);
    m.EditorSchalterGewählt(QStringLiteral("Verschieben"));
    ASSERT_EQ(m.Interaktionszustand, 100);
    EXPECT_EQ(m.KurzeingabeÜberschrift, QStringLiteral("Element in Teilmodell verschieben"));
    EXPECT_EQ(m.KurzeingabeEingabe.Wert(), QStringLiteral("M"));
    m.KurzeingabeEingabe.setWert(QStringLiteral("T"));
    m.KurzeingabeSchalterGewählt(QStringLiteral("Übernehmen"));
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_EQ(E().GrößeModell(nr("Doppelt")), QStringLiteral("T"));
    EXPECT_EQ(E().AktuellesTeilModell(), QStringLiteral("M"));

    // "Ausgliedern" offers the linked sub-model.
    m.LeisteObenGewählt(QStringLiteral("Ausgliedern"));
    EXPECT_EQ(m.Interaktionszustand, 100);
    EXPECT_EQ(m.KurzeingabeEingabe.BegriffsListe(), QStringLiteral("T"));
}

TEST_F(Bearbeiten, VorschauEinerNeuenZuordnung)
{
    laden();
    m.ElementArtWählen(QStringLiteral("Zuordnung"));
    f.leeren();
    m.MausBewegt(9, 6);
    // The short arrow from the pointer up and to the right ends the picture before the frame.
    bool gefunden = false;
    for (const auto& a : f.aufrufe(QStringLiteral("linie")))
        gefunden |= std::abs(a.punkte[0].x() / PxProCm - 9) < 1e-6 && std::abs(a.punkte[0].y() / PxProCm - 6) < 1e-6;
    EXPECT_TRUE(gefunden);
    m.MausRunter(1, 9, 6); // nothing under the pointer: placing ends
    EXPECT_EQ(m.Interaktionszustand, 0);
}

TEST_F(Bearbeiten, FehlerlisteUndModellbaumPerKlick)
{
    zeile("T", "Nullpunkt", "0;0");
    laden({"Untermodell = T", "Zwischengröße = Fehl; f; Formel; 2 * qq; ; ; m; 1; Skalar; 8; 1"});
    ASSERT_GT(E().AnzahlFehler(), 0);
    const Rechteck fehler = m.FehlerFeld;
    ASSERT_LT(fehler.Links, fehler.Rechts);
    const double fx = (fehler.Links + fehler.Rechts) / 2, fy = (fehler.Oben + fehler.Unten) / 2;
    m.MausBewegt(fx, fy);
    ASSERT_TRUE(m.FehlerFeldMarkiert);
    m.MausRunter(1, fx, fy);
    EXPECT_TRUE(m.FehlerListeOffen);
    m.MausHoch();
    m.MausRunter(2, fx, fy);
    EXPECT_FALSE(m.FehlerListeOffen);

    // The tree's entry of the sub-model switches the view with the right button too.
    m.BaumZeigen = true;
    m.Neuzeichnen();
    short eintrag = 0;
    for (short i = 1; i <= E().AnzahlModellBaumEinträge(); ++i)
        if (E().ModellBaumName(i) == QStringLiteral("T"))
            eintrag = i;
    ASSERT_GT(eintrag, 0);
    ASSERT_LT(eintrag, static_cast<short>(m.BaumFelder.size()));
    const Rechteck b = m.BaumFelder[static_cast<size_t>(eintrag)];
    const double bx = (b.Links + b.Rechts) / 2, by = (b.Oben + b.Unten) / 2;
    m.MausBewegt(bx, by);
    EXPECT_EQ(m.MarkierterBaumEintrag, QStringLiteral("T"));
    m.MausRunter(2, bx, by);
    EXPECT_EQ(E().AktuellesTeilModell(), QStringLiteral("T"));
    // Editing switched off: the tree is not clickable.
    mDefinitionen::Bearbeitungsstatus = 0;
    E().setAktuellesTeilModell(QStringLiteral("M"));
    m.MausRunter(2, bx, by);
    EXPECT_EQ(E().AktuellesTeilModell(), QStringLiteral("M"));
}

} // namespace

TEST_F(Bearbeiten, ÜbernehmenInDenVollenSpeicherBehältDieÄnderungUndSagtEs)
{
    laden();
    while (mModellraum::AnzahlModellZeilen() < mModellraum::MaxModellZeilen)
        mModellraum::ModellZeilen.push_back({QStringLiteral("F"), QStringLiteral("Parameter"), QString()});
    const QStringList vorher = zeilen();
    QStringList fehler;
    mAblaufsteuerung::Hauptfenster.FehlerAnzeigen = [&fehler](const QString& t) { fehler << t; };
    m.ElementArtWählen(QStringLiteral("Parameter"));
    m.MausRunter(1, 1 + 7 * Zg, 1 + 5 * Zg);
    EXPECT_TRUE(m.EditorSichtbar);
    m.Eingabe(1).setWert(QStringLiteral("Masse"));
    m.EditorSchalterGewählt(QStringLiteral("Übernehmen"));
    mAblaufsteuerung::Hauptfenster.FehlerAnzeigen = {};
    EXPECT_EQ(fehler, QStringList{QStringLiteral(
                          "Das Modell 'M' passt nicht mehr in die Modelle: die Änderung wird angezeigt, aber nicht gespeichert.")});
    EXPECT_GT(nr("Masse"), 0) << "the edit stays in the engine and on the picture";
    EXPECT_EQ(zeilen(), vorher);
}

TEST_F(Bearbeiten, ZiehenBeiSchriftgrößeNullSchreibtEndlicheLagen)
{
    laden();
    // A size of 0 reached the settings some other way: the view draws and stores at the default.
    mDefinitionen::SchriftGröße = 0;
    m.Neuzeichnen();
    const QPointF v = ort("Tempo");
    m.MausBewegt(v.x() + 0.1, v.y());
    m.MausRunter(1, v.x() + 0.1, v.y());
    ASSERT_EQ(m.Interaktionszustand, 2);
    m.MausBewegt(v.x() + 0.1, v.y());
    m.MausBewegt(v.x() + 0.1 + 2 * Zg, v.y() + Zg);
    m.MausHoch();
    EXPECT_NEAR(E().SymbolXN(nr("Tempo")), 3, 1e-6);
    for (const QString& z : zeilen())
        EXPECT_FALSE(z.contains(QStringLiteral("Unendlich"))) << z.toStdString();
}

TEST_F(Bearbeiten, VerweisFolgenNimmtDasObjektDesVerweisesNichtDasLetzteGleichnamige)
{
    zeile("N", "Nullpunkt", "2;2");
    zeile("N", "Parameter", "Last; L; kg; 1; Skalar; ; 7; 0; 0; 2; 2");
    laden({"Referenz = Fremd; f; Lkw; N; Last; ; 7; 1"});
    objekt("Lkw", "N");
    objekt("Auto", "N"); // a second object of the same name, without the reference
    mModellraum::AlleModelleNeuEinlesen(false);
    m.BezugZuordnen(QStringLiteral("Lkw"));
    m.Neuzeichnen();
    cBerechnung& L = mObjektraum::Objekt(2)->Berechnung;
    ASSERT_EQ(L.GrößeAnzahlExterneLinks(1), 1);
    ASSERT_EQ(L.GrößenLinkObjektNummer(1, 1), 1);
    // The back link leads to the first "Auto", whose reference it is.
    klick(QPointF(2 + 2 * Zg, 2 + 2 * Zg));
    EXPECT_EQ(m.BO, 1);
    EXPECT_EQ(m.BOname, QStringLiteral("Auto"));
    EXPECT_EQ(m.AuswahlModellWert(), QStringLiteral("M"));
    EXPECT_EQ(m.MarkierterName, QStringLiteral("Fremd"));
}

TEST(EditorEingabe, NeueListeWähltDenGegebenenWertSonstDenErsten)
{
    cModell::EditorEingabe e;
    e.EingabeTyp = 3;
    e.setBegriffsListe(QStringLiteral("A;B"));
    e.setWert(QStringLiteral("X"));
    EXPECT_EQ(e.Wert(), QStringLiteral("A"));
    // "A" was shown only as the old list's first term: the new list starts at its own first.
    e.setBegriffsListe(QStringLiteral("C;A"));
    EXPECT_EQ(e.Wert(), QStringLiteral("C"));
    e.setBegriffsListe(QStringLiteral("C;X"));
    EXPECT_EQ(e.Wert(), QStringLiteral("X"));
    EXPECT_EQ(e.BegriffsNummer(), 2);
}

TEST_F(Bearbeiten, FehlerlisteBrichtLangeMeldungenUmUndZeigtSieGanz)
{
    laden({"Zwischengröße = Fehlerhaft; f; Formel; 2 * unbekannterNameEins; ; ; m; 1; Skalar; 8; 1",
           "Zwischengröße = Ebenso; e; Formel; 3 * unbekannterNameZwei + nochEinName; ; ; m; 1; Skalar; 8; 2"});
    ASSERT_GT(E().AnzahlFehler(), 1);
    m.FehlerListeOffen = true;
    f.leeren();
    m.Neuzeichnen();
    // Every character of the message is drawn, each inside the surface.
    QString gezeichnet;
    for (const auto& a : f.aufrufe(QStringLiteral("text"))) {
        if (a.punkte.isEmpty() || a.punkte.first().y() < m.FehlerFeld.Oben * PxProCm - 1)
            continue;
        gezeichnet += a.text;
        EXPECT_LE(a.punkte.first().x(), f.größePixel().width()) << a.text.toStdString();
    }
    QString erwartet = E().FehlerGesamt();
    for (const QChar marke : {QChar(u'>'), QChar(u'<'), QChar(96), QChar(180), QChar(u' ')})
        erwartet.remove(marke);
    gezeichnet.remove(u' ');
    EXPECT_EQ(gezeichnet, erwartet);
}
