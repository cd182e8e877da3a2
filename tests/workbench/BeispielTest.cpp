// Configurations end to end: the sample through the main window, the real reader, stores and run
// control; and a configuration with arrows and drawings through the real registries.
#include "diagram/sDiagramm.h"
#include "workbench/ElementFabrik.h"
#include "elements/Elementdienste.h"
#include "elements/sFlussdiagramm.h"
#include "elements/sLogo.h"
#include "diagram/fTabelle.h"
#include "modeleditor/sModell.h"
#include "workbench/fInfo.h"
#include "elements/sTacho.h"
#include "workbench/KonfigurationAnbindung.h"
#include "workbench/fAnwendung.h"

#include "stores/mTabellenRaum.h"
#include "stores/mModellraum.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "tests/Dateibytes.h"
#include "tests/LeereRaeume.h"
#include "tests/elements/Flusspruefung.h"
#include "tests/workbench/BeispielImFenster.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <cmath>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Applikation;
namespace mA = Applikation::mAblaufsteuerung;

namespace {

class Beispiel : public BeispielImFenster {};

// The elements as the program creates them, the simulation view included.
std::unique_ptr<Element> elementMitAnsicht(const QString& kennung)
{
    return ElementFabrik::erzeugen(kennung);
}

} // namespace

TEST_F(Beispiel, BremswegBremstBisZumStillstandUndGehtUnverändertRund)
{
    fAnwendung& fenster = fensterZeigen();

    // What an earlier configuration left in the scene registries goes with the opening.
    mVektorraum::ErzeugeVektor(QStringLiteral("Simulation1"), QStringLiteral("Alt"), QString(), 1,
                               1, 0, 0, 0, 0, 0, 0);
    mZeichnungsraum::ZeichnungsZeileHinzufügen(QStringLiteral("Alt"), QStringLiteral("Quader"),
                                               QStringLiteral("0;0;0;1;1;1"));

    uhr = 5.0; // the user took a while to choose the file
    ASSERT_TRUE(öffnen(fenster, "Bremsweg.kmr"));

    EXPECT_EQ(mVektorraum::AnzahlVektoren(), 0);
    // The car's drawing, and nothing of the old one: two boxes and four wheels, built without error.
    EXPECT_FALSE(mZeichnungsraum::ZeichnungVorhanden(QStringLiteral("Alt")));
    EXPECT_EQ(mZeichnungsraum::AnzahlKörper(), 1);
    EXPECT_EQ(mZeichnungsraum::AnzahlFlächen(), 2 * 6 + 4 * 22);
    EXPECT_TRUE(mZeichnungsraum::Zeichnungsfehler.isEmpty());
    EXPECT_EQ(fenster.Anzahl(QStringLiteral("Standard")), 8); // the logo included
    ASSERT_EQ(mObjektraum::AnzahlObjekte(), 1);
    EXPECT_EQ(mObjektraum::Objekt(1)->ObjektName, QStringLiteral("Auto"));
    // Opening computes the state at time 0 and does not advance it.
    EXPECT_EQ(mA::ModellZeit, 0.0);
    EXPECT_DOUBLE_EQ(wert("Geschwindigkeit"), 20.0);
    EXPECT_DOUBLE_EQ(wert("Weg"), 0.0);
    EXPECT_TRUE(ohneModellfehler());

    // 100 ticks at the fixed interval of 0.04 s, however late each tick comes.
    std::vector<double> s{wert("Weg")}, v{wert("Geschwindigkeit")};
    schritte(100, [&](int) {
        s.push_back(wert("Weg"));
        v.push_back(wert("Geschwindigkeit"));
    });
    EXPECT_NEAR(mA::ModellZeit, 4.0, 1e-9);
    // The outputs show what the tick computed.
    auto ausgabe = [&fenster](const char* name) {
        const ElementEintrag* e = fenster.Register().Eintrag(QString::fromUtf8(name));
        return e && e->Steuerelement
            ? e->Steuerelement->eigenschaft(QStringLiteral("Wert")).value_or(QVariant()).toDouble()
            : -1.0;
    };
    EXPECT_NEAR(ausgabe("Ausgabe1"), 33.3344, 1e-9);
    EXPECT_EQ(ausgabe("Ausgabe2"), 0.0);

    // While the car moves the deceleration is constant, and Runge-Kutta is exact: after k steps
    // v = 20 - 6 t and s = 20 t - 3 t², t = 0.04 k. The car stops within step 84 (at 3.33 s):
    // starting at v = 0.08, the stages see v = 0.08, 0 (the limit), 0.08 and 0, so the step adds
    // 0.04 / 6 × (0.08 + 2 × 0.08) = 0.0016 m. From then on it stands; its velocity reads 0,
    // never less, as the model's minimum says.
    for (int k = 0; k <= 83; ++k) {
        const double t = 0.04 * k;
        EXPECT_NEAR(v[k], 20.0 - 6.0 * t, 1e-9) << k;
        EXPECT_NEAR(s[k], 20.0 * t - 3.0 * t * t, 1e-9) << k;
    }
    for (int k = 84; k <= 100; ++k) {
        EXPECT_EQ(v[k], 0.0) << k;
        EXPECT_NEAR(s[k], 33.3328 + 0.0016, 1e-9) << k;
    }

    // Saved, opened again and saved again: the same file.
    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    EXPECT_TRUE(erstes.contains("\r\n<Geschwindigkeit> = 20;0;0;;;\r\n"));
    // The drawing goes back byte for byte as written, its comment lines included.
    const QByteArray beispiel = dateiBytes(QStringLiteral(KINEMORA_BEISPIELE "/Bremsweg.kmr"));
    const qsizetype zeichnung = beispiel.indexOf("\r\n|Auto|\r\n");
    const QByteArray auto_ = beispiel.mid(zeichnung, beispiel.indexOf("\r\n\r\n", zeichnung) - zeichnung);
    ASSERT_GT(zeichnung, 0);
    EXPECT_TRUE(auto_.contains("\r\nZylinder = "));
    EXPECT_TRUE(erstes.contains(auto_));
    EXPECT_TRUE(erstes.contains("\r\nVerzweigung = Beschleunigung;a;m / s²;1;Skalar;v;>;0;b;0;1,4;4,6\r\n"));
    ASSERT_EQ(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("0"))
        << fenster.FehlerErgebnis.toStdString();
    EXPECT_EQ(mA::ModellZeit, 0.0);
    EXPECT_DOUBLE_EQ(wert("Geschwindigkeit"), 20.0);
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
    EXPECT_TRUE(fehler.isEmpty());
}

// The lines of the first element record of a kind, up to the empty line after it.
QList<QByteArray> elementZeilen(const QByteArray& datei, const QByteArray& kopf)
{
    QList<QByteArray> zeilen;
    const qsizetype anfang = datei.indexOf("\r\n" + kopf + "\r\n");
    if (anfang < 0)
        return zeilen;
    for (const QByteArray& z : datei.mid(anfang + 2).split('\n')) {
        if (z == "\r")
            break;
        zeilen.append(z);
    }
    return zeilen;
}

TEST_F(Beispiel, BremswegZeichnetDieGeschwindigkeitÜberDerZeit)
{
    fAnwendung& fenster = fensterZeigen(QSize(1200, 900));
    ASSERT_TRUE(öffnen(fenster, "Bremsweg.kmr"));
    auto* d = dynamic_cast<sDiagramm*>(fenster.Register().ElementNachName(QStringLiteral("Diagramm1")));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->AnzahlDatenreihen(), 1);
    EXPECT_EQ(d->Titel(), QStringLiteral("Geschwindigkeit gegen Zeit"));
    EXPECT_EQ(d->BezeichnungY(), QStringLiteral("v"));
    EXPECT_EQ(d->MaßstabY(), 0.25);

    schritte(100);
    EXPECT_NEAR(d->Reihe(1)->Daten.WertX, 4.0, 1e-9);

    // The curve v = 20 - 6 t until the car stands at 3.33 s, then v = 0, in red: a pixel of
    // it lies within two pixels of each probe; half way between curve and frame nothing red.
    const QImage& bild = d->bild();
    const QColor rot = Elementdienste::farbe(QStringLiteral("Rot"));
    const double pxProCm = 96.0 / 2.54;
    auto rotNahe = [&](double t, double v) {
        const int px = static_cast<int>(std::lround(d->FlächenX(t) * pxProCm));
        const int py = static_cast<int>(std::lround(d->FlächenY(v) * pxProCm));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (bild.valid(px + dx, py + dy) && bild.pixelColor(px + dx, py + dy) == rot)
                    return true;
        return false;
    };
    for (double t : {0.2, 1.0, 1.5, 2.0, 2.8, 3.2})
        EXPECT_TRUE(rotNahe(t, 20.0 - 6.0 * t)) << t;
    for (double t : {3.6, 3.9})
        EXPECT_TRUE(rotNahe(t, 0.0)) << t;
    for (double t : {1.0, 2.0, 3.6})
        EXPECT_FALSE(rotNahe(t, 20.0 - 6.0 * t + 4.0)) << t;
    EXPECT_FALSE(rotNahe(4.5, 0.0)) << "no point beyond the run";

    // Rebuilt from the recording up to the model time, the picture shows the same curve.
    const QImage vorher = bild.copy();
    d->Wiederherstellen();
    EXPECT_TRUE(rotNahe(2.0, 8.0));
    EXPECT_TRUE(rotNahe(3.6, 0.0));
    int anders = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            anders += bild.pixel(x, y) != vorher.pixel(x, y);
    EXPECT_LT(anders, 20) << "at most the end of the last step differs";

    // The diagram's lines are written back as they stood.
    const QByteArray vorlage = dateiBytes(QStringLiteral(KINEMORA_BEISPIELE "/Bremsweg.kmr"));
    const QList<QByteArray> zeilen = elementZeilen(vorlage, "[Diagramm]");
    ASSERT_EQ(zeilen.size(), 21);
    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    EXPECT_EQ(elementZeilen(dateiBytes(mKonfiguration::KonfigurationsPfad()), "[Diagramm]"), zeilen);
}

TEST_F(Beispiel, WurfPasstDieFlugbahnEinUndLiestDieMessung)
{
    fAnwendung& fenster = fensterZeigen(QSize(1200, 900));
    ASSERT_TRUE(öffnen(fenster, "Wurf.kmr"));
    EXPECT_EQ(mTabellenRaum::ListeTabellen(), QStringLiteral("<Leer>;Messung"));
    auto* d = dynamic_cast<sDiagramm*>(fenster.Register().ElementNachName(QStringLiteral("Diagramm1")));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->AnzahlDatenreihen(), 1);

    // Two seconds of flight: up to 5,1 m high and 20 m far.
    schritte(50);
    EXPECT_NEAR(wert("Weite"), 20.0, 1e-9);
    ASSERT_TRUE(d->SchalterAusführen(QStringLiteral("Einpassen")));
    const double breite = d->Breite() - d->RandLinks() - d->RandRechts();
    EXPECT_NEAR(d->MaßstabX(), breite / 20.0, 1e-9) << "the flight from 0 to 20 m fills the width";
    EXPECT_NEAR(d->FlächenX(0.0), 2 * d->RandLinks(), 1e-9);
    EXPECT_GT(d->MaßstabY(), 0.2);
    EXPECT_FALSE(QFile::exists(mDefinitionen::TempDateiAufzeichnung + QStringLiteral(".cpy")));
}

// A new user reaches the about box and the table window from the shipped examples: Bremsweg's
// standard logo opens the about box when clicked, Wurf's model editor shows a model whose table
// quantity reads the data set that the table window edits.
TEST_F(Beispiel, BeispieleErreichenInfoUndTabellenfenster)
{
    fAnwendung& fenster = fensterZeigen(QSize(1200, 900));
    ASSERT_TRUE(öffnen(fenster, "Bremsweg.kmr"));
    auto* logo = dynamic_cast<sLogo*>(fenster.Register().ElementNachName(QStringLiteral("Logo1")));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->StandardBereich, 1);
    fInfo::Instanz().hide();
    const QPointF mitte(logo->width() / 2.0, logo->height() / 2.0);
    QMouseEvent klick(QEvent::MouseButtonPress, mitte, logo->mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(logo, &klick);
    EXPECT_TRUE(fInfo::Instanz().isVisible());
    fInfo::Instanz().hide();

    ASSERT_TRUE(öffnen(fenster, "Wurf.kmr"));
    auto* modell = dynamic_cast<sModell*>(fenster.Register().ElementNachName(QStringLiteral("Modell1")));
    ASSERT_NE(modell, nullptr);
    const cBerechnung& b = mObjektraum::Objekt(1)->Berechnung;
    EXPECT_EQ(b.TabellenKapitel(QStringLiteral("Messhöhe")), QStringLiteral("Messung"));
    EXPECT_NEAR(b.TabellenAbfrage(QStringLiteral("Messhöhe"), 10.0), 5.1, 1e-9);
    EXPECT_TRUE(ohneModellfehler());
    // The element editor's data-set chooser on that data set; "Ä" opens it in the table window.
    modell->Eingabe(18).EingabeTyp = 3;
    modell->Eingabe(18).setBegriffsListe(mTabellenRaum::ListeTabellen());
    modell->Eingabe(18).setWert(QStringLiteral("Messung"));
    modell->SchalterTabelle(QStringLiteral("Ä")).Klick();
    fTabelle& tabelle = sModell::Tabellenfenster();
    EXPECT_TRUE(tabelle.isVisible());
    EXPECT_EQ(tabelle.Wert(5, 2), QStringLiteral("5,1"));
    tabelle.hide();
}

TEST_F(Beispiel, UnsinnigeMaßstäbeEinesDiagrammsHaltenDasLesenNichtAuf)
{
    // Scales of 0, of almost nothing and beyond every range: the file opens at once and the
    // diagram keeps positive finite scales.
    bytesSchreiben(ordner.filePath(QStringLiteral("Maßstab.kmr")),
                   "'KINEMORA\r\n\r\n'ELEMENTE BENUTZERBEREICH\r\n\r\n[Diagramm]\r\nMaßstabX = 0\r\n"
                   "MaßstabY = 1E-300\r\nSkalenteilX = 1E300\r\nSkalenteilY = 1E-300\r\n"
                   "UrsprungX = 1E300\r\nUrsprungY = -1E300\r\nDatenreihe = 1;1;Rot;A;A;t;v;Wert;Wert\r\n");
    ElementRegister r([](const QString& k) { return ElementFabrik::erzeugen(k); });
    KonfigurationAnbindung::Haken haken;
    KonfigurationAnbindung ziel(r, haken);
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::AktuelleDatei = QStringLiteral("Maßstab.kmr");
    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"))
        << mKonfiguration::FehlerErgebnis().toStdString();
    auto* d = dynamic_cast<sDiagramm*>(r.ElementNachName(QStringLiteral("Diagramm1")));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->MaßstabX(), 1.0);
    EXPECT_EQ(d->MaßstabY(), 1e-300);
    EXPECT_EQ(d->SkalenteilX(), 1e300);
    d->Wiederherstellen();
    d->PunktSetzen(1, 1, 1, 1);
    EXPECT_EQ(d->AnzahlDatenreihen(), 1);
}

TEST_F(Beispiel, PfeileUndZeichnungenGehenUnverändertRund)
{
    ElementRegister r(elementMitAnsicht);
    KonfigurationAnbindung::Haken haken;
    haken.allesZurücksetzen = [&r] {
        r.VariantenLöschen();
        r.ElementeEntfernen();
        räumeLeeren();
    };
    KonfigurationAnbindung ziel(r, haken);
    mDefinitionen::AktuellerOrdner = QStringLiteral(KINEMORA_TESTDATEN "/workbench");
    mDefinitionen::AktuelleDatei = QStringLiteral("PfeileUndZeichnungen.kmr");
    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"))
        << mKonfiguration::FehlerErgebnis().toStdString();

    // Each arrow belongs to the view it was read under and has found its object and quantity.
    ASSERT_EQ(mVektorraum::AnzahlVektoren(), 3);
    const cBerechnung& wagen = mObjektraum::Objekt(1)->Berechnung;
    const VektorDaten& v1 = *mVektorraum::Vektor(1);
    EXPECT_EQ(v1.Bezeichnung, QStringLiteral("Simulation1"));
    EXPECT_EQ(v1.ObjektNummer, 1);
    EXPECT_EQ(v1.GrößenNummer, wagen.GrößenNummer(QStringLiteral("Geschwindigkeit")));
    EXPECT_GT(v1.GrößenNummer, 0);
    EXPECT_EQ(v1.Länge, 0.5);
    EXPECT_EQ(v1.Z, 1.0);
    EXPECT_EQ(v1.Rot, 255.0);
    EXPECT_EQ(mVektorraum::Vektor(2)->GrößenNummer, wagen.GrößenNummer(QStringLiteral("Kraft")));
    EXPECT_EQ(mVektorraum::Vektor(2)->Breite, 0.25);
    const VektorDaten& v3 = *mVektorraum::Vektor(3);
    EXPECT_EQ(v3.Bezeichnung, QStringLiteral("Simulation2"));
    EXPECT_EQ(v3.ObjektNummer, 0);
    EXPECT_EQ(v3.GrößenNummer, 0);

    // The drawings are in the registry, the second block under a free name, and the scene was
    // built: one body for the object, then one for each arrow.
    EXPECT_TRUE(mZeichnungsraum::ZeichnungVorhanden(QStringLiteral("Auto1")));
    EXPECT_EQ(mZeichnungsraum::Zeichnungen.size(), 6u);
    EXPECT_EQ(mZeichnungsraum::AnzahlKörper(), 4);
    EXPECT_EQ(v3.KörperNummer, 4);

    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    const qsizetype zweiteAnsicht = erstes.lastIndexOf("\r\n[Simulation]\r\n");
    const qsizetype pfeile = erstes.indexOf("\r\nVektor = Auto;Geschwindigkeit;1;0,5;0;0;1;255;0;0\r\n"
                                            "Vektor = Auto;Kraft;0,25;2;0;1;0;0;0;255\r\n");
    EXPECT_GT(pfeile, 0);
    EXPECT_LT(pfeile, zweiteAnsicht);
    EXPECT_GT(erstes.indexOf("\r\nVektor = Fehlt;Geschwindigkeit;1;1;0;0;0;255;255;255\r\n"), zweiteAnsicht);
    EXPECT_TRUE(erstes.contains("\r\n|Vektor|\r\n' Schaft und Spitze\r\nQuader = "));
    EXPECT_TRUE(erstes.contains("\r\n|Auto1|\r\n' Ein zweiter Block"));

    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"))
        << mKonfiguration::FehlerErgebnis().toStdString();
    EXPECT_EQ(mVektorraum::AnzahlVektoren(), 3);
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
}

TEST_F(Beispiel, WasserkocherZeigtDieLeistungImFlussdiagrammUndGehtUnverändertRund)
{
    fAnwendung& fenster = fensterZeigen();
    ASSERT_TRUE(öffnen(fenster, "Wasserkocher.kmr"));
    ASSERT_EQ(mObjektraum::AnzahlObjekte(), 1);
    EXPECT_TRUE(ohneModellfehler());
    for (const char* art : {"Flussdiagramm1", "KombiEingabe1", "Textfeld1"}) {
        const ElementEintrag* e = fenster.Register().Eintrag(QString::fromUtf8(art));
        ASSERT_TRUE(e && e->Steuerelement) << art;
    }

    schritte(25);
    EXPECT_GT(wert("Temperatur"), 20.0);
    // The arrows show the power and how it divides into heat stored and heat lost.
    Element* fluss = fenster.Register().Eintrag(QStringLiteral("Flussdiagramm1"))->Steuerelement.get();
    auto* f = dynamic_cast<sFlussdiagramm*>(fluss);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->pfeil(sFlussdiagramm::Eingang1).Beschriftung, QStringLiteral("P = 2000 W"));
    EXPECT_EQ(f->pfeil(sFlussdiagramm::Ausgang2).wert, wert("Verlust"));
    EXPECT_EQ(f->pfeil(sFlussdiagramm::Ausgang1).wert, wert("Wärmestrom"));
    EXPECT_GT(wert("Verlust"), 0.0);
    EXPECT_DOUBLE_EQ(f->pfeil(sFlussdiagramm::Eingang1).Breite, 1.0);

    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    EXPECT_TRUE(erstes.contains("\r\n[Textfeld]\r\n"));
    EXPECT_TRUE(erstes.contains("\r\nWandlerTitel = Wasserkocher\r\n"));
    ASSERT_EQ(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("0"))
        << fenster.FehlerErgebnis.toStdString();
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
    EXPECT_TRUE(fehler.isEmpty());
}

// The loss is a thin arrow beside the heating's full one; its label "V = ... W" stands clear of
// the arrow's outline when the sample opens (no loss yet) and while the model runs.
TEST_F(Beispiel, WasserkocherVerlustBeschriftungStehtNebenIhremPfeil)
{
    fAnwendung& fenster = fensterZeigen();
    ASSERT_TRUE(öffnen(fenster, "Wasserkocher.kmr"));
    const ElementEintrag* e = fenster.Register().Eintrag(QStringLiteral("Flussdiagramm1"));
    ASSERT_TRUE(e);
    auto* f = dynamic_cast<sFlussdiagramm*>(e->Steuerelement.get());
    ASSERT_TRUE(f);
    for (const int ticks : {0, 25}) {
        schritte(ticks);
        SCOPED_TRACE(f->pfeil(sFlussdiagramm::Ausgang2).Beschriftung.toStdString());
        const ElementTest::Pfeilbild bild = ElementTest::pfeilbild(*f, sFlussdiagramm::Ausgang2);
        ASSERT_FALSE(bild.beschriftung.isEmpty());
        EXPECT_FALSE(bild.gekreuzt());
    }
    EXPECT_GT(wert("Verlust"), 0.0);
}

TEST_F(Beispiel, AnzeigenZeigenNachÖffnenUndZurücksetzenDieWerteDesModells)
{
    fAnwendung& fenster = fensterZeigen();
    ASSERT_TRUE(öffnen(fenster, "Bremsweg.kmr"));
    auto wertVon = [&fenster](const char* name) {
        const ElementEintrag* e = fenster.Register().Eintrag(QString::fromUtf8(name));
        return e && e->Steuerelement
            ? e->Steuerelement->eigenschaft(QStringLiteral("Wert")).value_or(QVariant()).toDouble()
            : -1.0;
    };
    auto* tacho = dynamic_cast<sTacho*>(fenster.Register().ElementNachName(QStringLiteral("Tacho1")));
    ASSERT_NE(tacho, nullptr);
    // Opened: 20 m/s are 72 km/h on the speedometer, before any tick.
    EXPECT_DOUBLE_EQ(wertVon("Ausgabe2"), 20.0);
    EXPECT_NEAR(tacho->Wert(), 72.0, 1e-9);

    schritte(50);
    ASSERT_GT(wertVon("Ausgabe1"), 20.0);
    // ✕: time 0 again, and every display shows it at once.
    mA::AblaufZurücksetzen();
    EXPECT_EQ(wertVon("Ausgabe1"), 0.0);
    EXPECT_DOUBLE_EQ(wertVon("Ausgabe2"), 20.0);
    EXPECT_NEAR(tacho->Wert(), 72.0, 1e-9);
}
