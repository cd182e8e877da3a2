// The library's diagram without widgets: settings and bag, series growth, the point file and
// point kinds, tick steps and limits, binding to a data source, replay of a recording, the
// configuration file, saving and opening, and printing on a page surface.
#include "library/modeleditor/cDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "elements/Elementdienste.h"
#include "library/engine/mBerechnung.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Textdatei.h"
#include "stores/cAufzeichnungsDatei.h"
#include "tests/Dateibytes.h"
#include "tests/Wachhund.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <limits>
#include <memory>

using namespace Quindel;
using Plattform::AufzeichnendeZeichenfläche;
using namespace std::chrono_literals;

namespace {

constexpr double PxProCm = 96.0 / 2.54;

// A data source answering by member name as the simulation does: per object the names, keys,
// numbers, symbols and units of its quantities, and the path of its recording.
class Quelle : public Applikation::Element {
public:
    struct Größe {
        QString name, schlüssel, nummer, zeichen, einheit;
    };
    QMap<int, QList<Größe>> objekte;
    QString aufzeichnung;

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override
    {
        static const Applikation::Eigenschaft t[] = {
            {QStringLiteral("TempDateiAufzeichnung"),
             [](const Element& e) { return QVariant(static_cast<const Quelle&>(e).aufzeichnung); }, {}},
            {QStringLiteral("AnzahlObjekte"),
             [](const Element& e) { return QVariant(int(static_cast<const Quelle&>(e).objekte.size())); }, {}},
        };
        return t;
    }
    std::span<const Applikation::Methode> eigeneMethoden() const override
    {
        auto liste = [](QString Größe::*feld) {
            return [feld](Element& e, const QVariantList& a) {
                QStringList l;
                for (const Größe& g : static_cast<Quelle&>(e).objekte.value(a.value(0).toInt()))
                    l << g.*feld;
                return QVariant(l.join(QLatin1Char(';')));
            };
        };
        static const Applikation::Methode t[] = {
            {QStringLiteral("ListeNamen"), liste(&Größe::name)},
            {QStringLiteral("ListeSchlüssel"), liste(&Größe::schlüssel)},
            {QStringLiteral("ListeNummern"), liste(&Größe::nummer)},
            {QStringLiteral("ListeZeichen"), liste(&Größe::zeichen)},
            {QStringLiteral("ListeEinheiten"), liste(&Größe::einheit)},
        };
        return t;
    }
};

class BibliotheksDiagramm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        d = std::make_unique<cDiagramm>();
        d->setDiagrammfläche(&fläche);
        d->setBackupfläche(&backup);
        d->InitProperties();
        d->setPfad(ordner.path());
        d->Fehler.verbinden([this](const QString& t) { meldungen << t; });
        d->Rekonstruktion.verbinden([this] { ++rekonstruktionen; });
        d->EigenschaftGeändert.verbinden([this](const QString& k) { gemeldet << k; });
    }
    void TearDown() override
    {
        d.reset();
        Applikation::mGrafikraum::zurücksetzen();
    }

    // Object 1 with the scalar Zeit (number 1) and the vector Geschwindigkeit (number 2).
    void binden()
    {
        quelle.objekte[1] = {{"Zeit", "Skalar", "1", "t", "s"}, {"Geschwindigkeit", "Vektor", "2", "v", "m/s"}};
        d->GrößenDefinieren(&quelle);
    }

    static QByteArray punkte(std::initializer_list<Diagrammpunkt> sätze)
    {
        QByteArray b;
        for (const Diagrammpunkt& p : sätze) {
            char puffer[Diagrammpunkt::Länge];
            p.kodieren(puffer);
            b.append(puffer, Diagrammpunkt::Länge);
        }
        return b;
    }

    static QByteArray aufzeichnung(std::initializer_list<Applikation::AufzeichnungsDatensatz> sätze)
    {
        QByteArray b;
        for (const auto& s : sätze) {
            char puffer[Applikation::cAufzeichnungsDatei::Länge];
            Applikation::cAufzeichnungsDatei::kodieren(s, puffer);
            b.append(puffer, Applikation::cAufzeichnungsDatei::Länge);
        }
        return b;
    }

    QString pfad(const QString& name) const { return ordner.filePath(name); }

    // Lines drawn in the colour of a colour text (the series' lines, not the frame's).
    static qsizetype linienIn(const AufzeichnendeZeichenfläche& f, const char* farbe)
    {
        const QColor c = Applikation::Elementdienste::farbe(QString::fromUtf8(farbe), &mBerechnung::FarbeAusText);
        qsizetype n = 0;
        for (const auto& a : f.aufrufe("linie"))
            n += a.stift == c;
        return n;
    }

    QTemporaryDir ordner;
    AufzeichnendeZeichenfläche fläche{QSizeF(10.8 * PxProCm, 8.0 * PxProCm)};
    AufzeichnendeZeichenfläche backup{QSizeF(10.8 * PxProCm, 8.0 * PxProCm)};
    std::unique_ptr<cDiagramm> d;
    Quelle quelle;
    QStringList meldungen, gemeldet;
    int rekonstruktionen = 0;
};

// ---- Settings and bag ------------------------------------------------------------------------

TEST_F(BibliotheksDiagramm, NeuHatDieVorgabenUndSchreibtKeinenSchlüssel)
{
    QString punktDatei;
    {
    AufzeichnendeZeichenfläche f(QSizeF(400, 300));
    cDiagramm neu;
    neu.setDiagrammfläche(&f);
    neu.InitProperties();
    EXPECT_EQ(neu.Titel(), "Diagramm");
    EXPECT_EQ(neu.KonfigDatei(), "Datenreihen.ddr");
    EXPECT_DOUBLE_EQ(neu.RandLinks(), 0.4);
    EXPECT_DOUBLE_EQ(neu.RandRechts(), 0.4);
    EXPECT_DOUBLE_EQ(neu.RandOben(), 0.3);
    EXPECT_DOUBLE_EQ(neu.RandUnten(), 0.3);
    EXPECT_EQ(neu.EinheitX(), "m");
    EXPECT_EQ(neu.Schriftart(), "Arial");
    EXPECT_EQ(neu.Schriftgröße(), 7);
    EXPECT_EQ(neu.Modus(), 0);
    Plattform::Eigenschaftsbeutel beutel;
    neu.WriteProperties(beutel);
    EXPECT_TRUE(beutel.zeilen().isEmpty()) << beutel.zeilen().join('|').toStdString();
    // The new point file holds its header alone.
    EXPECT_EQ(dateiBytes(neu.PunktDatei()).size(), 26);
    punktDatei = neu.PunktDatei();
    EXPECT_TRUE(punktDatei.contains("~dia"));
    }
    // The control's end takes its point file with it.
    EXPECT_FALSE(QFile::exists(punktDatei));
}

TEST_F(BibliotheksDiagramm, BeutelschlüsselWieGeschrieben)
{
    Plattform::Eigenschaftsbeutel beutel;
    beutel.ausZeilen({"Auswahlleiste = 0", "SchriftGröße = 9", "SchriftArt = Courier", "Markierungslänge = 0,2",
                      "MaßstabX = 0", "Titel = Weg"});
    d->ReadProperties(beutel);
    EXPECT_EQ(d->AuswahlLeiste(), 0);
    EXPECT_EQ(d->Schriftgröße(), 9);
    EXPECT_EQ(d->Schriftart(), "Courier");
    EXPECT_DOUBLE_EQ(d->MarkierungsLänge(), 0.2);
    EXPECT_DOUBLE_EQ(d->MaßstabX(), 1.0); // a scale of 0 keeps its default
    Plattform::Eigenschaftsbeutel raus;
    d->WriteProperties(raus);
    EXPECT_EQ(raus.text("Auswahlleiste"), "0");
    EXPECT_EQ(raus.text("SchriftGröße"), "9");
    EXPECT_FALSE(raus.enthält("AuswahlLeiste"));
    EXPECT_FALSE(raus.enthält("Schriftgröße"));

    // Spelled like the properties, the keys are not found.
    Plattform::Eigenschaftsbeutel falsch;
    falsch.ausZeilen({"AuswahlLeiste = 0", "Schriftgröße = 9"});
    d->ReadProperties(falsch);
    EXPECT_EQ(d->AuswahlLeiste(), 1);
    EXPECT_EQ(d->Schriftgröße(), 7);
}

TEST_F(BibliotheksDiagramm, ZuweisungenMeldenUnterIhremSchlüssel)
{
    d->setSkalenteilX(0.0);
    d->setSkalenteilX(-2.0);
    EXPECT_DOUBLE_EQ(d->SkalenteilX(), 1.0);
    d->setMaßstabY(std::nan(""));
    EXPECT_DOUBLE_EQ(d->MaßstabY(), 1.0);
    d->setSchriftgröße(9);
    d->setAuswahlLeiste(0);
    EXPECT_EQ(gemeldet, QStringList({"SkalenteilX", "SkalenteilX", "MaßstabY", "SchriftGröße", "Auswahlleiste"}));
    // Width and height come from the margins.
    d->setBreite(4.0);
    EXPECT_DOUBLE_EQ(d->RandLinks(), 3.4);
    EXPECT_DOUBLE_EQ(d->Breite(), 4.0);
    d->setHöhe(0.0);
    EXPECT_DOUBLE_EQ(d->RandOben(), 0.3);
    d->setHöhe(100.0);
    EXPECT_DOUBLE_EQ(d->RandOben(), 0.0);
    // The frame in one call: a tick step of 0 keeps the old one, nothing is reported and the
    // stored points stay although the folder changes.
    d->Punkt(1, 1.0, 1.0);
    gemeldet.clear();
    d->aufrufen("Konfiguration", {"Weg", "t", "s", "s", "m", 0.6, 0.7, 1.0, 2.0, 0.0, 2.5, 0.5, 0.25, 0.5,
                                  0.5, 0.2, 0.2, pfad("anders")});
    EXPECT_EQ(d->Titel(), "Weg");
    EXPECT_DOUBLE_EQ(d->SkalenteilX(), 1.0);
    EXPECT_DOUBLE_EQ(d->SkalenteilY(), 2.5);
    EXPECT_DOUBLE_EQ(d->MaßstabY(), 0.25);
    EXPECT_EQ(d->Pfad(), pfad("anders"));
    EXPECT_TRUE(gemeldet.isEmpty());
    EXPECT_EQ(d->AnzahlPunkteGesamt(), 1);
}

TEST_F(BibliotheksDiagramm, ReihenWachsenBisZurGesetzten)
{
    // No redraw, which would break the line of every series.
    d->setAutomatischWiederherstellen(false);
    d->setFarbePunkte(1, "Rot");
    d->setFarbePunkte(3, "Blau");
    ASSERT_EQ(d->AnzahlDatenreihen(), 3);
    EXPECT_EQ(d->Reihe(2)->Verbinden, 0);
    EXPECT_FALSE(d->Reihe(2)->Unterbrochen);
    EXPECT_EQ(d->Reihe(3)->Verbinden, 1);
    EXPECT_TRUE(d->Reihe(3)->Unterbrochen);
    EXPECT_DOUBLE_EQ(d->PunktDicke(2), 0.0);
    EXPECT_EQ(d->FarbePunkte(5), "");
    EXPECT_DOUBLE_EQ(d->PunktDicke(0), 0.0);
    // The header of the point file follows the growth.
    const QByteArray b = dateiBytes(d->PunktDatei());
    ASSERT_EQ(b.size(), 26);
    EXPECT_DOUBLE_EQ(Diagrammpunkt::dekodieren(b.constData()).Y, 3.0);
    // Members by name.
    d->aufrufen("FarbePunkte", {4, "Grün"});
    EXPECT_EQ(d->aufrufen("FarbePunkte", {4})->toString(), "Grün");
}

// ---- Points --------------------------------------------------------------------------------------

TEST_F(BibliotheksDiagramm, PunkteInDerPunktdatei)
{
    d->Punkt(1, 2.0, 3.0);
    EXPECT_EQ(dateiBytes(d->PunktDatei()), punkte({{0, 1, 1, 0}, {1, 2, 3, 0}}));
    fläche.leeren();
    d->Punkt(1, 4.0, 5.0);
    EXPECT_EQ(dateiBytes(d->PunktDatei()), punkte({{0, 2, 1, 0}, {1, 2, 3, 0}, {1, 4, 5, 1}}));
    const auto linien = fläche.aufrufe("linie");
    ASSERT_EQ(linien.size(), 1);
    EXPECT_NEAR(linien[0].punkte[0].x(), d->XAufFläche(2.0) * PxProCm, 1e-6);
    EXPECT_NEAR(linien[0].punkte[1].y(), d->YAufFläche(5.0) * PxProCm, 1e-6);
    d->Punkt(0, 1.0, 1.0);
    EXPECT_EQ(d->AnzahlPunkteGesamt(), 2);
    // In Modus 1 points are counted and drawn, the file stays as it is.
    d->setModus(1);
    const QByteArray vorher = dateiBytes(d->PunktDatei());
    d->Punkt(1, 1.0, 1.0);
    EXPECT_EQ(d->AnzahlPunkteGesamt(), 1);
    EXPECT_EQ(dateiBytes(d->PunktDatei()), vorher);
}

TEST_F(BibliotheksDiagramm, AußerhalbUnterbrichtDieLinie)
{
    QList<QPointF> außen;
    d->PunktAußerhalb.verbinden([&](double x, double y) { außen << QPointF(x, y); });
    d->Punkt(1, 1.0, 1.0);
    d->Punkt(1, 50.0, 1.0);
    fläche.leeren();
    d->Punkt(1, 2.0, 1.0);
    EXPECT_EQ(außen, QList<QPointF>({QPointF(50.0, 1.0)}));
    EXPECT_TRUE(fläche.aufrufe("linie").isEmpty());
}

TEST_F(BibliotheksDiagramm, PunktOhneZahlLiegtAußerhalb)
{
    // A value that is no number has no place on the surface: it is outside and breaks the line.
    int außen = 0;
    d->PunktAußerhalb.verbinden([&](double, double) { ++außen; });
    d->Punkt(1, 1.0, 1.0);
    fläche.leeren();
    d->Punkt(1, std::numeric_limits<double>::quiet_NaN(), 1.0);
    EXPECT_EQ(außen, 1);
    EXPECT_TRUE(fläche.aufrufe("linie").isEmpty());
    EXPECT_TRUE(fläche.aufrufe("rechteck").isEmpty());
    EXPECT_TRUE(d->Reihe(1)->Unterbrochen);
}

TEST_F(BibliotheksDiagramm, VerbindenMitDemProduktInSechzehnBit)
{
    // Joining 256 times kind 256 is 65536, which is 0 in 16 bits: the point stands alone.
    d->setVerbinden(1, 256);
    d->Punkt(1, 1.0, 1.0);
    fläche.leeren();
    d->Punkt(1, 2.0, 2.0, 256);
    EXPECT_TRUE(fläche.aufrufe("linie").isEmpty());
    EXPECT_EQ(fläche.aufrufe("rechteck").size(), 1);
    d->Punkt(1, 3.0, 3.0, 255);
    EXPECT_EQ(fläche.aufrufe("linie").size(), 1);
}

TEST_F(BibliotheksDiagramm, HervorhebungAufDerKopie)
{
    d->setFarbePunkte(1, "Blau");
    d->Punkt(1, 1.0, 1.0);
    d->HervorhebungSetzen(2.0, 2.0, "Rot", 0.3);
    EXPECT_EQ(backup.aufrufe("ellipse").size(), 1);
    fläche.leeren();
    d->Punkt(1, 3.0, 3.0);
    // The new point is joined to the highlight's centre, and the circle is drawn again.
    const auto linien = fläche.aufrufe("linie");
    ASSERT_EQ(linienIn(fläche, "Blau"), 1);
    EXPECT_NEAR(linien.last().punkte[0].x(), d->XAufFläche(2.0) * PxProCm, 1e-6);
    EXPECT_EQ(backup.aufrufe("ellipse").size(), 2);
    d->HervorhebungLöschen();
    EXPECT_FALSE(d->HervorhebungAktiv());
}

TEST_F(BibliotheksDiagramm, MaßkettenTragenDenAbstand)
{
    d->setEinheitX("s");
    d->Punkt(1, 0.5, 1.0);
    d->Punkt(1, 1.0, 1.0, 5);
    d->Punkt(1, 3.5, 1.0, 6);
    EXPECT_TRUE(fläche.texte().contains("2,5 s")) << fläche.texte().join('|').toStdString();
}

// ---- Scales --------------------------------------------------------------------------------------

TEST_F(BibliotheksDiagramm, Skalenteile)
{
    const std::pair<double, double> fälle[] = {{1, 1},      {2, 0.5},   {3, 0.5},   {4, 0.25},
                                               {8, 0.1},    {25, 0.05}, {0.5, 2},   {0.3, 3},
                                               {0.15, 5},   {0.05, 20}, {0.013, 100}, {0.0015, 1000}};
    for (const auto& [m, s] : fälle)
        EXPECT_NEAR(cDiagramm::SkalenteilBerechnen(m), s, 1e-12) << m;
    d->setMaßstabX(2.0);
    d->SkalenteileAnpassenX();
    EXPECT_DOUBLE_EQ(d->SkalenteilX(), 0.5);
}

TEST_F(BibliotheksDiagramm, GrenzenUndEinpassen)
{
    d->GrenzenFestlegenX(0.0, 10.0);
    EXPECT_NEAR(d->MaßstabX(), 0.92, 1e-12);
    EXPECT_DOUBLE_EQ(d->SkalenteilX(), 1.0);
    EXPECT_NEAR(d->UrsprungX(), 0.1087, 1e-4);
    EXPECT_NEAR(d->XAufFläche(0.0), 0.8, 1e-9);
    EXPECT_NEAR(d->XAufFläche(10.0), 10.0, 1e-9);
    // A reversed range and fitting without data leave the scales: no tick loop without end.
    d->GrenzenFestlegenX(10.0, 0.0);
    d->GrenzenFestlegenX(5.0, 5.0);
    d->Einpassen(0);
    EXPECT_NEAR(d->MaßstabX(), 0.92, 1e-12);
    EXPECT_DOUBLE_EQ(d->MaßstabY(), 1.0);
    // Fitting to three points of two series.
    d->Punkt(1, -1.0, 0.0);
    d->Punkt(2, 4.0, 2.0);
    d->Punkt(1, 9.0, 8.0);
    d->Einpassen(2);
    EXPECT_NEAR(d->MaßstabX(), 9.2 / 10.0, 1e-12);
    EXPECT_NEAR(d->MaßstabY(), (8.0 - 0.6 - 0.6) / 8.0, 1e-12);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(BibliotheksDiagramm, ZiehenAmAchsenkreuzUndVerschieben)
{
    d->setMaßstabX(2.0);
    const double ax = 0.4 + 0.5, ay = 8.0 - 0.3 - 0.5;
    EXPECT_TRUE(d->AchsenkreuzGetroffen(ax + 0.3, ay));
    EXPECT_FALSE(d->AchsenkreuzGetroffen(ax + 0.4, ay));
    d->MausDrücken(1.0, ay);
    EXPECT_TRUE(d->AchsenkreuzGegriffen());
    d->MausBewegen(2.0, ay, cDiagramm::Knopf::Links);
    EXPECT_DOUBLE_EQ(d->AchsenPositionX(), 1.5);
    EXPECT_DOUBLE_EQ(d->UrsprungX(), 0.5);
    d->MausLoslassen(2.0, ay);
    // Panning 2 cm up lowers the value at the axis cross by 2.
    d->MausDrücken(5.0, 3.0);
    d->MausBewegen(5.0, 1.0, cDiagramm::Knopf::Links);
    d->MausLoslassen(5.0, 1.0);
    EXPECT_DOUBLE_EQ(d->UrsprungY(), -2.0);
    // Not movable: the events still come, nothing moves.
    d->setVerschiebbar(false);
    int gedrückt = 0;
    d->MausGedrückt.verbinden([&](double, double) { ++gedrückt; });
    d->MausDrücken(5.0, 3.0);
    d->MausBewegen(6.0, 3.0, cDiagramm::Knopf::Links);
    d->MausLoslassen(6.0, 3.0);
    EXPECT_EQ(gedrückt, 1);
    EXPECT_FALSE(d->ZiehenAktiv());
    EXPECT_DOUBLE_EQ(d->UrsprungX(), 0.5);
    // The commands of the user bar.
    QStringList befehle;
    d->SchalterGedrückt.verbinden([&](const QString& b) { befehle << b; });
    EXPECT_TRUE(d->SchalterAusführen(">x<"));
    EXPECT_TRUE(d->SchalterAusführen("<x>"));
    EXPECT_FALSE(d->SchalterAusführen("x"));
    EXPECT_NEAR(d->MaßstabX(), 2.0, 1e-12);
    EXPECT_EQ(befehle, QStringList({">x<", "<x>"}));
}

// ---- Binding and titles --------------------------------------------------------------------------

TEST_F(BibliotheksDiagramm, TabellenNachGrößennummer)
{
    quelle.objekte[1] = {{"a", "Skalar", "2", "A", "m"}, {"b", "Skalar", "1", "B", "s"}, {"c", "Vektor", "3", "C", "N"}};
    // The components bind it by member name, as they reach every member of the diagram.
    ASSERT_TRUE(d->aufrufen("GrößenDefinieren", {QVariant::fromValue<Applikation::Element*>(&quelle)}));
    EXPECT_EQ(d->Datenquelle(), &quelle);
    EXPECT_EQ(d->AnzahlGrößenX(), 4);
    EXPECT_EQ(d->NummernX(1), 0);
    EXPECT_EQ(d->NummernX(2), 2);
    EXPECT_EQ(d->NummernX(3), 1);
    EXPECT_EQ(d->NummernX(4), 3);
    EXPECT_EQ(d->NamenX(0), "<Leer>");
    EXPECT_EQ(d->NamenX(1), "b");
    EXPECT_EQ(d->NamenX(2), "a");
    EXPECT_EQ(d->NamenX(3), "c");
    EXPECT_EQ(d->Auswahl().GrößeX.ListeGrößen, "<Leer>;a;b;c");
    // A quantity number above the entry count still finds its place.
    quelle.objekte[1] = {{"w", "Skalar", "7", "W", "m"}};
    d->GrößenDefinieren();
    EXPECT_EQ(d->NamenX(7), "w");
    EXPECT_EQ(d->NummernX(2), 7);
    // An object without quantities: the dummy entry and an empty one.
    d->Auswahl().ObjektnummerX = "5";
    d->GrößenDefinieren();
    EXPECT_EQ(d->AnzahlGrößenX(), 2);
    EXPECT_EQ(d->NamenX(0), "");
}

TEST_F(BibliotheksDiagramm, TitelAusDerBindung)
{
    binden();
    d->GebundenGrößenFestlegen("Zeit", "Wert", "Geschwindigkeit", "Betrag");
    EXPECT_EQ(d->Titel(), "Geschwindigkeit gegen Zeit");
    EXPECT_EQ(d->BezeichnungY(), "v");
    EXPECT_EQ(d->EinheitX(), "s");
    d->Auswahl().Datenreihe = "2";
    d->Auswahl().Farbe = "Blau";
    d->GebundenGrößenFestlegen("Zeit", "Wert", "Geschwindigkeit", "Betrag");
    EXPECT_EQ(d->AnzahlDatenreihen(), 2);
    EXPECT_EQ(d->Titel(), "Reihe 2: Geschwindigkeit gegen Zeit (Blau)");
    const Datenreihenbezug& b = d->Reihe(2)->Bezug;
    EXPECT_EQ(b.GrößeX, 1);
    EXPECT_EQ(b.GrößeY, 2);
    EXPECT_EQ(b.TeilY, "Betrag");
}

TEST_F(BibliotheksDiagramm, GebundeneWerteNachTeil)
{
    binden();
    // One series per component word, all bound to quantity 2 of object 1 for x; a word that is
    // not one of them exactly takes nothing.
    const std::pair<const char*, double> fälle[] = {
        {"x", 3.0}, {"Betrag", 13.0}, {"y", 4.0}, {"z", 12.0}, {"X", 0.0}, {"betrag", 0.0},
        {"Richtungswinkel", std::atan2(4.0, 3.0)}, {"Höhenwinkel", std::atan(12.0 / 5.0)}};
    int n = 0;
    for (const auto& [teil, erwartet] : fälle) {
        ++n;
        d->Auswahl().Datenreihe = QString::number(n);
        d->GebundenGrößenFestlegen("Geschwindigkeit", QString::fromUtf8(teil), "Zeit", "Wert");
    }
    d->GebundenEinzelwert(1, 2, 3.0, 4.0, 12.0);
    // A value of the y quantity alone sets only y.
    d->GebundenEinzelwert(1, 1, 7.0, 0.0, 0.0);
    n = 0;
    for (const auto& [teil, erwartet] : fälle) {
        ++n;
        EXPECT_NEAR(d->Reihe(n)->Bezug.WertX, erwartet, 1e-12) << teil;
        EXPECT_DOUBLE_EQ(d->Reihe(n)->Bezug.WertY, 7.0) << teil;
    }
    // Joining switched twice comes back; -1 becomes 0, then 1.
    d->Auswahl().Datenreihe = "1";
    d->setVerbinden(1, -1);
    d->SchalterAusführen("Verbinden");
    EXPECT_EQ(d->Verbinden(1), 0);
    d->SchalterAusführen("Verbinden");
    EXPECT_EQ(d->Verbinden(1), 1);
}

TEST_F(BibliotheksDiagramm, WiedergabeDerAufzeichnungÜberEineKopie)
{
    binden();
    d->GebundenGrößenFestlegen("Zeit", "Wert", "Geschwindigkeit", "Betrag");
    quelle.aufzeichnung = pfad("~rec1");
    // Header naming record 7 as the end, two steps, then a left-over record of a longer run.
    bytesSchreiben(quelle.aufzeichnung,
                   aufzeichnung({{1, 2, 1.0, 7, 0, 0},
                                 {1, 1, 0.5, 0.5, 0, 0},
                                 {1, 2, 0.5, 0.6, 0.8, 0},
                                 {0, 0, 0, 0, 0, 0},
                                 {1, 1, 1.0, 1.0, 0, 0},
                                 {1, 2, 1.0, 1.2, 1.6, 0},
                                 {0, 0, 0, 0, 0, 0},
                                 {1, 1, 2.0, 9.0, 0, 0}}));
    d->GrößenDefinieren(&quelle);
    d->setModus(1);
    fläche.leeren();
    rekonstruktionen = 0;
    d->Wiederherstellen();
    EXPECT_EQ(rekonstruktionen, 1);
    EXPECT_DOUBLE_EQ(d->Reihe(1)->LetzterWertX, 1.0);
    EXPECT_DOUBLE_EQ(d->Reihe(1)->LetzterWertY, 2.0);
    // Two steps: the first point alone, the second joined to it.
    EXPECT_EQ(linienIn(fläche, "Rot"), 1);
    EXPECT_FALSE(QFile::exists(quelle.aufzeichnung + ".cpy"));
    // Fitting reads the same two steps.
    d->Einpassen(0);
    EXPECT_NEAR(d->MaßstabX(), 9.2 / 0.5, 1e-9);
    EXPECT_FALSE(QFile::exists(quelle.aufzeichnung + ".cpy"));
    // A recording cut inside its header: nothing is drawn, and the copy is gone all the same.
    bytesSchreiben(quelle.aufzeichnung, QByteArray(20, '\0'));
    d->Wiederherstellen();
    EXPECT_FALSE(QFile::exists(quelle.aufzeichnung + ".cpy"));
    bytesSchreiben(quelle.aufzeichnung, aufzeichnung({{1, 2, 1.0, 4, 0, 0}, {1, 1, 0.5, 0.5, 0, 0}}));
    // Saving copies the recording.
    ASSERT_TRUE(d->Speichern(pfad("lauf.rec")));
    EXPECT_EQ(dateiBytes(pfad("lauf.rec")), dateiBytes(quelle.aufzeichnung));
}

// ---- Configuration file --------------------------------------------------------------------------

TEST_F(BibliotheksDiagramm, KonfigurationsdateiSchreibenUndLesen)
{
    d->KonfigurationSpeichern();
    QStringList zeilen;
    ASSERT_TRUE(Plattform::Textdatei::lesen(pfad("Datenreihen.ddr"), zeilen).isEmpty());
    ASSERT_EQ(zeilen.size(), 22);
    EXPECT_EQ(zeilen[5], "RandLinks = 0,4");
    EXPECT_EQ(zeilen[10], "FarbeGitternetz = MittelGrau");
    EXPECT_EQ(zeilen[18], "AchsenPositionX = 0,5");
    EXPECT_EQ(zeilen[21], "[Spezifisch]");

    d->setMaßstabX(0.0123456);
    d->setRandLinks(0.4444);
    binden();
    d->GebundenGrößenFestlegen("Zeit", "Wert", "Geschwindigkeit", "Betrag");
    d->setPunktDicke(1, 2.0);
    d->KonfigurationSpeichern();
    ASSERT_TRUE(Plattform::Textdatei::lesen(pfad("Datenreihen.ddr"), zeilen).isEmpty());
    EXPECT_TRUE(zeilen.contains("MaßstabX = 0,01235"));
    EXPECT_TRUE(zeilen.contains("RandLinks = 0,444"));
    EXPECT_EQ(zeilen.last(), "Datenreihe = 1 ; 2 ; Rot ; 1 ; 1 ; Zeit ; Geschwindigkeit ; Wert ; Betrag");

    // Read into a diagram that had more series: the file's series alone, every line again.
    cDiagramm zweites;
    AufzeichnendeZeichenfläche f(QSizeF(400, 300));
    zweites.setDiagrammfläche(&f);
    zweites.InitProperties();
    zweites.setFarbePunkte(5, "Gelb");
    zweites.setPfad(ordner.path());
    zweites.GrößenDefinieren(&quelle);
    zweites.KonfigurationÖffnen();
    EXPECT_EQ(zweites.AnzahlDatenreihen(), 1);
    EXPECT_NEAR(zweites.MaßstabX(), 0.01235, 1e-12);
    EXPECT_EQ(zweites.KonfigurationsZeilen(), zeilen);
}

TEST_F(BibliotheksDiagramm, KonfigurationsdateiMitUnzulässigenWerten)
{
    const QStringList fälle[] = {
        {"RandLinks=0,6", "randlinks = 0,9", "MaßstabX = 0", "RandRechts = 0,7"},
        {"SkalenteilY = -1"},
        {"MaßstabY = 1e999"},
        {"Datenreihe = 1 ; 2"},
    };
    for (const QStringList& fall : fälle) {
        meldungen.clear();
        ASSERT_TRUE(Plattform::Textdatei::schreiben(pfad("Datenreihen.ddr"), fall).isEmpty());
        d->KonfigurationÖffnen();
        EXPECT_EQ(meldungen.size(), 1) << fall.join('|').toStdString();
        EXPECT_DOUBLE_EQ(d->MaßstabX(), 1.0);
        EXPECT_DOUBLE_EQ(d->SkalenteilY(), 1.0);
        EXPECT_DOUBLE_EQ(d->MaßstabY(), 1.0);
        EXPECT_EQ(d->AnzahlDatenreihen(), 0);
    }
    // A folder that does not exist cannot take the file: the message names it.
    meldungen.clear();
    d->setPfad(pfad("fehlt"));
    d->KonfigurationSpeichern();
    EXPECT_EQ(meldungen, QStringList({"Diagramm-Konfiguration 'Datenreihen.ddr' konnte nicht geschrieben werden. "
                                      + mBerechnung::Speicherhinweis(
                                          QStringLiteral("Den Ordner '%1' gibt es nicht.").arg(pfad("fehlt")), true)}));
    // Every line but the bad one took effect, also the one after it; a key in lower case never.
    EXPECT_DOUBLE_EQ(d->RandLinks(), 0.6);
    EXPECT_DOUBLE_EQ(d->RandRechts(), 0.7);
    meldungen.clear();
    d->setKonfigDatei("Fehlt.ddr");
    EXPECT_EQ(meldungen, QStringList({"Diagramm-Konfiguration 'Fehlt.ddr' konnte nicht geöffnet werden."}));
}

TEST_F(BibliotheksDiagramm, KonfigurationSchreibtNurWasSichLesenLaesst)
{
    // Values the file could not hold are refused when set; the series is made all the same.
    d->setPunktDicke(1, 1.5);
    d->setPunktDicke(1, std::numeric_limits<double>::infinity());
    d->setPunktDicke(1, std::nan(""));
    d->setFarbePunkte(1, "Blau");
    for (const char* farbe : {"Rot;Grün", "Rot\nGrün"}) {
        d->setFarbePunkte(1, farbe);
        d->setFarbeAchsenkreuz(farbe);
        d->setFarbeGitternetz(farbe);
        d->setFarbeHintergrund(farbe);
    }
    d->setRandLinks(std::numeric_limits<double>::infinity());
    d->setUrsprungY(std::nan(""));
    d->Konfiguration("T", "x", "m", "y", "m", std::nan(""), 0.5, 0.0, -std::numeric_limits<double>::infinity(), 1.0,
                     1.0, 1.0, 1.0, 0.4, 0.4, 0.3, 0.3, ordner.path());
    EXPECT_EQ(d->AnzahlDatenreihen(), 1);
    EXPECT_DOUBLE_EQ(d->PunktDicke(1), 1.5);
    EXPECT_EQ(d->FarbePunkte(1), "Blau");
    EXPECT_EQ(d->FarbeAchsenkreuz(), "Schwarz");
    EXPECT_DOUBLE_EQ(d->RandLinks(), 0.4);
    EXPECT_DOUBLE_EQ(d->AchsenPositionX(), 0.5);
    EXPECT_DOUBLE_EQ(d->UrsprungY(), 0.0);
    d->KonfigurationSpeichern();
    cDiagramm zweites;
    AufzeichnendeZeichenfläche f(QSizeF(400, 300));
    zweites.setDiagrammfläche(&f);
    zweites.InitProperties();
    zweites.setPfad(ordner.path());
    zweites.Fehler.verbinden([this](const QString& t) { meldungen << t; });
    zweites.KonfigurationÖffnen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(zweites.KonfigurationsZeilen(), d->KonfigurationsZeilen());
}

TEST_F(BibliotheksDiagramm, FalscheZeileLaesstDieFolgendenReihenStehen)
{
    ASSERT_TRUE(Plattform::Textdatei::schreiben(pfad("Datenreihen.ddr"),
                                                {"Datenreihe = 1 ; 2 ; Rot ; 1 ; 1 ; ; ; ; ",
                                                 "Datenreihe = eins ; 2 ; Blau ; 1 ; 1 ; ; ; ; ",
                                                 "Datenreihe = 1 ; 3 ; Grün ; 1 ; 1 ; ; ; ; ",
                                                 "Datenreihe = 1 ; 4 ; Gelb ; 1 ; 70000 ; ; ; ; ",
                                                 "Datenreihe = 0 ; 5 ; Blau ; 1 ; 1 ; ; ; ; ", "RandLinks = 0,7"})
                    .isEmpty());
    rekonstruktionen = 0;
    d->KonfigurationÖffnen();
    EXPECT_EQ(d->AnzahlDatenreihen(), 3);
    EXPECT_EQ(d->FarbePunkte(2), "Grün");
    EXPECT_DOUBLE_EQ(d->PunktDicke(3), 5.0);
    EXPECT_EQ(d->Verbinden(3), 0);
    EXPECT_DOUBLE_EQ(d->RandLinks(), 0.7);
    // The first bad line is named once; the diagram is drawn once, after the last line.
    EXPECT_EQ(meldungen, QStringList({"Diagramm-Konfiguration 'Datenreihen.ddr': ungültiger Wert in der Zeile "
                                      "\"Datenreihe = eins ; 2 ; Blau ; 1 ; 1 ; ; ; ; \"."}));
    EXPECT_EQ(rekonstruktionen, 1);
}

TEST_F(BibliotheksDiagramm, KonfigurationMitDenMeistenReihen)
{
    Wachhund wachhund("KonfigurationMitDenMeistenReihen", 60s);
    QStringList zeilen;
    for (int i = 1; i <= 32767; ++i)
        zeilen << "Datenreihe = 1 ; 1 ; Rot ; 1 ; 1 ; ; ; ; ";
    ASSERT_TRUE(Plattform::Textdatei::schreiben(pfad("Datenreihen.ddr"), zeilen).isEmpty());
    d->KonfigurationÖffnen();
    EXPECT_EQ(d->AnzahlDatenreihen(), 32767);
    EXPECT_EQ(d->FarbePunkte(32767), "Rot");
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(BibliotheksDiagramm, KonfigDateiBleibtImOrdner)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir("innen"));
    ASSERT_TRUE(Plattform::Textdatei::schreiben(pfad("aussen.ddr"), {"Datenreihe = 1 ; 2 ; Rot ; 1 ; 1 ; ; ; ; "})
                    .isEmpty());
    d->setPfad(pfad("innen"));
    meldungen.clear();
    d->setKonfigDatei("../aussen.ddr");
    EXPECT_EQ(d->AnzahlDatenreihen(), 0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains("führt aus dem Ordner")) << meldungen[0].toStdString();
    d->setKonfigDatei("../neu.ddr");
    d->KonfigurationSpeichern();
    EXPECT_FALSE(QFile::exists(pfad("neu.ddr")));
    // A sub-folder inside the folder is allowed.
    ASSERT_TRUE(QDir(pfad("innen")).mkdir("unter"));
    d->setKonfigDatei("unter/../unter/eigen.ddr");
    d->KonfigurationSpeichern();
    EXPECT_TRUE(QFile::exists(pfad("innen/unter/eigen.ddr")));
}

TEST_F(BibliotheksDiagramm, BeispielKonfiguration)
{
    d->setPfad(QStringLiteral(KINEMORA_TESTDATEN "/../../examples/quindel/Standard"));
    d->KonfigurationÖffnen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(d->AnzahlDatenreihen(), 2);
    EXPECT_DOUBLE_EQ(d->SkalenteilY(), 5.0);
    EXPECT_EQ(d->FarbePunkte(2), "Blau");
}

// ---- Saving, opening, printing -------------------------------------------------------------------

TEST_F(BibliotheksDiagramm, SpeichernUndÖffnen)
{
    d->Punkt(1, 1.0, 1.0);
    d->Punkt(2, 2.0, 2.0);
    d->Punkt(1, 3.0, 1.0);
    ASSERT_TRUE(d->Speichern(pfad("drei.dia")));
    EXPECT_EQ(dateiBytes(pfad("drei.dia")).size(), 104);
    EXPECT_EQ(dateiBytes(pfad("drei.dia")), dateiBytes(d->PunktDatei()));

    cDiagramm anderes;
    AufzeichnendeZeichenfläche f(QSizeF(10.8 * PxProCm, 8.0 * PxProCm));
    anderes.setDiagrammfläche(&f);
    anderes.InitProperties();
    anderes.setFarbePunkte(1, "Blau");
    anderes.setFarbePunkte(2, "Blau");
    f.leeren();
    ASSERT_TRUE(anderes.Öffnen(pfad("drei.dia")));
    EXPECT_EQ(anderes.AnzahlDatenreihen(), 2);
    EXPECT_EQ(anderes.AnzahlPunkteGesamt(), 3);
    EXPECT_EQ(linienIn(f, "Blau"), 1);

    EXPECT_FALSE(d->Öffnen(pfad("fehlt.dia")));
    EXPECT_EQ(meldungen, QStringList({"Fehler beim Öffnen der Datei."}));
}

TEST_F(BibliotheksDiagramm, BeschädigtePunktdateiMeldetOhneZuHängen)
{
    // A header promising far more points and series than the file holds, a point of a series
    // the header does not count.
    QByteArray b = punkte({{0, 5, 2, 0}, {1, 1, 1, 0}, {9, 2, 2, 1}, {2, 3, 3, 1}});
    bytesSchreiben(pfad("kaputt.dia"), b);
    ASSERT_TRUE(d->Öffnen(pfad("kaputt.dia")));
    EXPECT_EQ(d->AnzahlPunkteGesamt(), 3);
    EXPECT_EQ(d->AnzahlDatenreihen(), 2);
    EXPECT_EQ(meldungen, QStringList({"Fehler bei der Wiederherstellung des Diagramms."}));
    d->Einpassen(0);
    EXPECT_EQ(meldungen.size(), 2);

    meldungen.clear();
    bytesSchreiben(pfad("riesig.dia"), punkte({{0, 1e300, 1e300, 0}}).append("xyz"));
    ASSERT_TRUE(d->Öffnen(pfad("riesig.dia")));
    EXPECT_EQ(d->AnzahlPunkteGesamt(), 0);
    EXPECT_EQ(d->AnzahlDatenreihen(), 32767);
}

TEST_F(BibliotheksDiagramm, DruckenAufEineSeite)
{
    d->Punkt(1, 1.0, 1.0);
    d->Punkt(1, 2.0, 2.0);
    double währenddessen = 0.0;
    d->Rekonstruktion.verbinden([&] { währenddessen = d->Druckvorgang(); });
    AufzeichnendeZeichenfläche seite(QSizeF(1000, 700));
    ASSERT_TRUE(d->Drucken(seite));
    EXPECT_DOUBLE_EQ(währenddessen, -1.0);
    EXPECT_DOUBLE_EQ(d->Druckvorgang(), 0.0);
    EXPECT_EQ(d->AktuelleFläche(), &fläche);
    EXPECT_EQ(seite.aufrufe("linie").size() >= 1, true);
    EXPECT_TRUE(d->DruckQuerformat());
    // An empty page cannot be printed on.
    AufzeichnendeZeichenfläche leer(QSizeF(0, 0));
    EXPECT_FALSE(d->Drucken(leer));
    EXPECT_EQ(meldungen, QStringList({"Beim Versuch, das Diagramm zu drucken, ist ein Fehler aufgetreten."}));
    EXPECT_EQ(d->AktuelleFläche(), &fläche);
}

} // namespace

// The bound values are drawn into the picture at every take-over; the surface is then asked to
// show it, or a running diagram would stay empty on the screen.
TEST(BibliotheksDiagrammBindung, JedeWertübernahmeFrischtDieAnzeigeAuf)
{
    struct Zähldiagramm : cDiagramm {
        int aufgefrischt = 0;
        void Auffrischen() override { ++aufgefrischt; }
    };
    AufzeichnendeZeichenfläche fläche{QSizeF(400, 300)}, backup{QSizeF(400, 300)};
    Zähldiagramm d;
    d.setDiagrammfläche(&fläche);
    d.setBackupfläche(&backup);
    d.InitProperties();
    const int vorher = d.aufgefrischt;
    d.GebundenEinlesen();
    EXPECT_EQ(d.aufgefrischt, vorher + 1);
    Applikation::mGrafikraum::zurücksetzen();
}
