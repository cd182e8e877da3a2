// The x-y diagram without widgets: mapping, settings, series and titles, points with their
// kinds and markings, the point file, the highlight and the bound values.
#include "diagram/cDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "elements/Elementdienste.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "run/mModellraumAktualisieren.h"
#include "tests/Dateibytes.h"
#include "tests/LeereRaeume.h"

#include <QDataStream>
#include <QMap>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <memory>

using namespace Applikation;
using Plattform::AufzeichnendeZeichenfläche;
using Plattform::Zeichenfläche;

namespace {

// Pixels per centimetre at 96 pixels per inch; the recording surface logs pixels, so an expected
// position in cm is multiplied by this (1.9 cm gives about 71.8 px).
constexpr double PxProCm = 96.0 / 2.54;

// Each test gets a fresh diagram on a 10 × 6 cm recording surface, a second surface of the same
// size for the highlight, and a count of Rekonstruktion signals.
class Diagramm : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        // The element services are reset before the diagram is made, so hooks set by an earlier
        // test do not reach this one.
        Elementdienste::zurücksetzen();
        d = std::make_unique<cDiagramm>();
        // Both surfaces are attached before Einrichten is called.
        d->setDiagrammfläche(&fläche);
        d->setBackupfläche(&backup);
        d->Einrichten();
        // The counter is connected after Einrichten, so any rebuild during set-up is not counted
        // and every test starts from 0.
        d->Rekonstruktion.verbinden([this] { ++rekonstruktionen; });
    }
    void TearDown() override
    {
        // The diagram goes first, while the graphics space still exists; destroying it also
        // removes its point file (see the point-file test).
        d.reset();
        mGrafikraum::zurücksetzen();
        LeereRäume::TearDown();
    }

    // An object Auto1 whose model has the scalar Zeit and the vector Geschwindigkeit.
    void auto1()
    {
        // Decimal commas in the vector give (0.6, 0.8, 0), whose magnitude is 1; the run-step test
        // relies on that value.
        zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("Zeit;t;s;1;Skalar;;0;0;0"));
        zeile(QStringLiteral("M"), QStringLiteral("Parameter"),
              QStringLiteral("Geschwindigkeit;v;m/s;1;Vektor;;0,6;0,8;0"));
        objekt("Auto1", "M");
        // The object must be read in before DatenSetsVervollständigen can resolve its quantity
        // names; without it the names become "<Leer>".
        mModellraum::AlleModelleNeuEinlesen(false);
    }

    // The x value comes from Zeit and the y value from Geschwindigkeit, both of Auto1, with the
    // components given; the stored row reads
    // "1;1;Rot;Auto1;Auto1;Zeit;Geschwindigkeit;Wert;Betrag".
    void reihe(const char* farbe = "Rot", const char* teilX = "Wert", const char* teilY = "Betrag")
    {
        d->DatenreiheAusDateiErstellen(1, 1.0, QString::fromUtf8(farbe), QStringLiteral("Auto1"),
                                       QStringLiteral("Auto1"), QStringLiteral("Zeit"),
                                       QStringLiteral("Geschwindigkeit"), QString::fromUtf8(teilX),
                                       QString::fromUtf8(teilY));
    }

    // Marking bars are the only solid horizontal lines of non-zero length, so their y tells which
    // level a marking landed on.
    QList<AufzeichnendeZeichenfläche::Aufruf> solideWaagerechte() const
    {
        QList<AufzeichnendeZeichenfläche::Aufruf> ergebnis;
        for (const auto& l : fläche.aufrufe(QStringLiteral("linie")))
            if (l.linienstil == Zeichenfläche::Linienstil::Durchgezogen && l.punkte[0].y() == l.punkte[1].y()
                && l.punkte[0].x() != l.punkte[1].x())
                ergebnis.append(l);
        return ergebnis;
    }

    // 10 cm × 6 cm.
    AufzeichnendeZeichenfläche fläche{QSizeF(10 * PxProCm, 6 * PxProCm)};
    // The highlight is drawn here, not on the main surface.
    AufzeichnendeZeichenfläche backup{QSizeF(10 * PxProCm, 6 * PxProCm)};
    std::unique_ptr<cDiagramm> d;
    int rekonstruktionen = 0;
};

TEST_F(Diagramm, AbbildungMitDenVorgaben)
{
    EXPECT_NEAR(d->FlächenX(0), 0.9, 1e-12);
    EXPECT_NEAR(d->FlächenY(0), 5.2, 1e-12);
    EXPECT_NEAR(d->FlächenX(1), 1.9, 1e-12);
    EXPECT_NEAR(d->FlächenY(1), 4.2, 1e-12);
    EXPECT_NEAR(d->DiagrammX(1.9), 1.0, 1e-12);
    EXPECT_NEAR(d->DiagrammY(4.2), 1.0, 1e-12);
    EXPECT_NEAR(d->Zeichenbreite(), 9.2, 1e-12);
    EXPECT_NEAR(d->Rechtskante(), 9.6, 1e-12);
    EXPECT_NEAR(d->Unterkante(), 5.7, 1e-12);

    d->setUrsprungX(10);
    d->setMaßstabX(2);
    d->setAchsenPositionY(1);
    d->setUrsprungY(-1);
    d->setMaßstabY(0.5);
    // Worked: 0.9 + (11 − 10) × 2 = 2.9; for y, 5.7 − 1 − (1 − (−1)) × 0.5 = 3.7, so the y axis
    // position counts from the bottom edge.
    EXPECT_NEAR(d->FlächenX(11), 2.9, 1e-12);
    EXPECT_NEAR(d->FlächenY(1), 5.7 - 1 - 1, 1e-12);
    EXPECT_NEAR(d->DiagrammX(2.9), 11, 1e-12);
    EXPECT_NEAR(d->DiagrammY(3.7), 1, 1e-12);
}

// A height below the surface's 6 cm splits the rest evenly: (6 − 4) / 2 = 1 above and below. A
// height of 8 or −1 leaves both margins at 0.
TEST_F(Diagramm, HöheUndBreiteZentrieren)
{
    d->setHöhe(4);
    EXPECT_NEAR(d->RandOben(), 1.0, 1e-12);
    EXPECT_NEAR(d->RandUnten(), 1.0, 1e-12);
    d->setHöhe(8);
    EXPECT_EQ(d->RandOben(), 0.0);
    EXPECT_EQ(d->RandUnten(), 0.0);
    d->setHöhe(-1);
    EXPECT_EQ(d->RandOben(), 0.0);
    d->setBreite(6);
    EXPECT_NEAR(d->RandLinks(), 2.0, 1e-12);
    EXPECT_NEAR(d->Breite(), 6.0, 1e-12);
}

// Each setter first takes 2.5. Then −2, 0, NaN and infinity must each leave 2.5, still cause one
// redraw, and send one Fehler message.
TEST_F(Diagramm, TeilungUndMaßstabNehmenNurPositiveEndlicheZahlen)
{
    struct Fall {
        // Member pointers let one loop cover both axes and both kinds of value; the flag marks the
        // scale setters, where 0 takes another path.
        void (cDiagramm::*setzen)(double);
        double (cDiagramm::*lesen)() const;
        bool maßstab;
    };
    const Fall fälle[] = {{&cDiagramm::setSkalenteilX, &cDiagramm::SkalenteilX, false},
                          {&cDiagramm::setSkalenteilY, &cDiagramm::SkalenteilY, false},
                          {&cDiagramm::setMaßstabX, &cDiagramm::MaßstabX, true},
                          {&cDiagramm::setMaßstabY, &cDiagramm::MaßstabY, true}};
    QStringList fehler;
    d->Fehler.verbinden([&fehler](const QString& t) { fehler.append(t); });
    for (const Fall& f : fälle) {
        (d.get()->*f.setzen)(2.5);
        for (double v : {-2.0, 0.0, std::nan(""), HUGE_VAL}) {
            // A scale of 0 is mended by the tick-step rule (its own test below).
            if (f.maßstab && v == 0.0)
                continue;
            const int vorher = rekonstruktionen;
            (d.get()->*f.setzen)(v);
            EXPECT_EQ((d.get()->*f.lesen)(), 2.5) << v;
            EXPECT_EQ(rekonstruktionen, vorher + 1) << "the redraw runs all the same";
        }
    }
    // Worked: 4 rejected values × 2 tick setters + 3 × 2 scale setters (0 skipped) = 14.
    EXPECT_EQ(fehler.size(), 14);
    EXPECT_EQ(fehler.first(), QStringLiteral("Der Wert -2 für SkalenteilX wird nicht übernommen: Maßstäbe und "
                                             "Skalenteile müssen positive Zahlen sein."));
}

// A scale of 0, from a file or a setter, reaches the tick-step rule: scale and tick step become 1,
// without a message, and the picture is redrawn.
TEST_F(Diagramm, MaßstabNullWirdEinsMitSkalenteilEins)
{
    QStringList fehler;
    d->Fehler.verbinden([&fehler](const QString& t) { fehler.append(t); });
    d->setMaßstabX(0.25);
    d->setMaßstabY(0.25);
    d->setSkalenteilX(5);
    d->setSkalenteilY(5);
    const int vorher = rekonstruktionen;
    // Only the x axis is mended to scale 1 and tick step 1; the y values set above must stay as
    // they were.
    d->setMaßstabX(0.0);
    EXPECT_EQ(d->MaßstabX(), 1.0);
    EXPECT_EQ(d->SkalenteilX(), 1.0);
    EXPECT_EQ(rekonstruktionen, vorher + 1);
    EXPECT_EQ(d->MaßstabY(), 0.25);
    EXPECT_EQ(d->SkalenteilY(), 5.0);
    // By name, as the configuration reader sets them.
    EXPECT_TRUE(d->eigenschaftSetzen(QStringLiteral("MaßstabY"), QStringLiteral("0")));
    EXPECT_EQ(d->MaßstabY(), 1.0);
    EXPECT_EQ(d->SkalenteilY(), 1.0);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

TEST_F(Diagramm, EigenschaftsbeutelLässtVorgabenAusUndLiestZurück)
{
    QMap<QString, QVariant> beutel;
    // Only values that differ from their default reach the bag, so its keys are exactly the
    // changed settings, sorted because the bag is a QMap.
    auto schreiben = [&beutel](const QString& k, const QVariant& w, const QVariant& vorgabe) {
        if (w != vorgabe)
            beutel[k] = w;
    };
    d->setMaßstabX(2.5);
    d->setTitel(QStringLiteral("Weg"));
    d->setVerschiebbar(false);
    d->setModus(0);
    reihe();
    mDefinitionen::AktuellerOrdner = QStringLiteral("/tmp/Komponente");
    d->EigenschaftenSchreiben(schreiben);
    EXPECT_EQ(beutel.keys(), (QStringList{"MaßstabX", "Modus", "Pfad", "Titel", "Verschiebbar"}));
    EXPECT_EQ(beutel[QStringLiteral("Pfad")], QVariant(QStringLiteral("/tmp/Komponente")));

    // A stored tick step of 0 is refused on reading, so the second diagram keeps the default of 1.
    beutel[QStringLiteral("SkalenteilY")] = 0.0; // refused: the default stays
    cDiagramm zweites;
    zweites.setDiagrammfläche(&fläche);
    // Keys missing from the bag return the default offered by the reader.
    zweites.EigenschaftenLesen([&beutel](const QString& k, const QVariant& vorgabe) {
        return beutel.value(k, vorgabe);
    });
    EXPECT_EQ(zweites.MaßstabX(), 2.5);
    EXPECT_EQ(zweites.Titel(), QStringLiteral("Weg"));
    EXPECT_FALSE(zweites.Verschiebbar());
    EXPECT_EQ(zweites.SkalenteilY(), 1.0);
    EXPECT_EQ(zweites.Modus(), 0);
    EXPECT_FALSE(zweites.PunktDatei().isEmpty()) << "point-file mode makes its file";
    EXPECT_EQ(zweites.AnzahlDatenreihen(), 0) << "the series are not kept in the bag";
}

// Indices 0, −1 or beyond the last series read as 0 or an empty string. Setting on series 2 is
// ignored, so series 1 keeps its thickness of 1.
TEST_F(Diagramm, ReihenEigenschaftenAußerhalbDerReihen)
{
    reihe();
    EXPECT_EQ(d->PunktDicke(0), 0.0);
    EXPECT_EQ(d->Verbinden(2), 0);
    EXPECT_EQ(d->FarbePunkte(2), QString());
    EXPECT_EQ(d->FarbeMarkierungen(-1), QString());
    d->setPunktDicke(2, 5.0);
    EXPECT_EQ(d->PunktDicke(1), 1.0);
    // Through aufrufen, one argument reads the value and a second argument sets it.
    EXPECT_EQ(d->aufrufen(QStringLiteral("PunktDicke"), {1}).value().toDouble(), 1.0);
    d->aufrufen(QStringLiteral("PunktDicke"), {1, 3.5});
    EXPECT_EQ(d->PunktDicke(1), 3.5);
    EXPECT_EQ(d->DatenreiheAbfragen(2), QString());
}

TEST_F(Diagramm, DatenreihenzeilenGehenUnverändertRund)
{
    const QStringList zeilen{QStringLiteral("1;1;Rot;Auto1;Auto1;Zeit;Geschwindigkeit;Wert;Betrag"),
                             QStringLiteral("0;2,5;Blau;<Leer>;Auto1;<Leer>;Weg;<Leer>;x")};
    for (const QString& z : zeilen) {
        const QStringList t = z.split(QLatin1Char(';'));
        // The second field is given as the double 2.5, yet the row comes back as "2,5", so the
        // query formats it with a decimal comma.
        QVariantList args{t[0].toShort(), t[1] == QStringLiteral("2,5") ? 2.5 : 1.0};
        for (int i = 2; i < 9; ++i)
            args.append(t[i]);
        ASSERT_TRUE(d->aufrufen(QStringLiteral("DatenreiheAusDateiErstellen"), args));
    }
    ASSERT_EQ(d->eigenschaft(QStringLiteral("AnzahlDatenreihen")).value().toInt(), 2);
    for (int n = 1; n <= 2; ++n)
        EXPECT_EQ(d->aufrufen(QStringLiteral("DatenreiheAbfragen"), {n}).value().toString(), zeilen[n - 1]);
    EXPECT_EQ(d->Auswahl().Datenreihe, QStringLiteral("1"));
    EXPECT_EQ(d->Auswahl().DatenreiheMaximum, 2);
}

TEST_F(Diagramm, NeueReiheUndObjektwahl)
{
    auto1();
    d->DatenreiheHinzufügen();
    ASSERT_EQ(d->AnzahlDatenreihen(), 1);
    // A new series has every name field "<Leer>"; "<Leer>" as a colour gives white.
    EXPECT_EQ(d->DatenreiheAbfragen(1), QStringLiteral("1;1;<Leer>;<Leer>;<Leer>;<Leer>;<Leer>;<Leer>;<Leer>"));
    // "<Leer>" names no colour: white.
    EXPECT_EQ(d->Reihe(1)->punktFarbe, QColor(255, 255, 255));
    EXPECT_EQ(d->Auswahl().Datenreihe, QStringLiteral("1"));
    EXPECT_EQ(d->Auswahl().ObjektListeX, QStringLiteral("<Leer>;Auto1"));

    d->Auswahl().ObjektX = QStringLiteral("Auto1");
    d->NachObjektwahl();
    EXPECT_EQ(d->Reihe(1)->Daten.ObjektNummerX, 1);
    // The key list runs parallel to the quantity list: "<Leer>" pairs with Skalar, Geschwindigkeit
    // with Vektor, Zeit with Skalar.
    EXPECT_EQ(d->Auswahl().GrößenListeX, QStringLiteral("<Leer>;Geschwindigkeit;Zeit"));
    EXPECT_EQ(d->Auswahl().SchlüsselListeX, QStringLiteral("Skalar;Vektor;Skalar"));
    // No object for y: its choice becomes "<Leer>".
    EXPECT_EQ(d->Auswahl().GrößeY, QStringLiteral("<Leer>"));

    d->Auswahl().GrößeX = QStringLiteral("Zeit");
    d->Auswahl().TeilX = QStringLiteral("Wert");
    d->NachGrößenwahl();
    EXPECT_EQ(d->Reihe(1)->Daten.GrößenNummerX, mObjektraum::Objekt(1)->Berechnung.GrößenNummer(QStringLiteral("Zeit")));
    d->Auswahl().Farbe = QStringLiteral("Blau");
    d->NachFarbwahl();
    EXPECT_EQ(d->FarbePunkte(1), QStringLiteral("Blau"));
}

// One title case; the expected title, x label and y unit are compared after TitelSetzen.
struct Titelfall {
    int reihen;       // series made, all alike
    int gewählt;      // the chosen one
    const char* farbe; // the colour input's value
    const char* teilX;
    const char* teilY;
    const char* titel;
    const char* bezeichnungX;
    const char* einheitY;
};

// The colour prefix comes from the selection's Farbe, not from the series, and shows only with
// more than one series and a colour other than "<Leer>" or empty. "Wert", empty and "<Leer>"
// components add no bracket. An index of 0 or beyond the count gives "Reihe n: <Nicht vorhanden>".
TEST_F(Diagramm, TitelDerGewähltenReihe)
{
    auto1();
    const Titelfall fälle[] = {
        {1, 1, "Rot", "Wert", "Betrag", "Geschwindigkeit (Betrag) gegen Zeit", "t", "m / s"},
        {3, 2, "Blau", "Wert", "Betrag", "Blau: Geschwindigkeit (Betrag) gegen Zeit", "t", "m / s"},
        {3, 2, "<Leer>", "Wert", "Betrag", "Geschwindigkeit (Betrag) gegen Zeit", "t", "m / s"},
        {2, 1, "", "", "<Leer>", "Geschwindigkeit gegen Zeit", "t", "m / s"},
        {1, 1, "Rot", "x", "y", "Geschwindigkeit (y) gegen Zeit (x)", "t", "m / s"},
        {2, 0, "Rot", "x", "y", "Reihe 0: <Nicht vorhanden>", "<Leer>", ""},
        {2, 3, "Rot", "x", "y", "Reihe 3: <Nicht vorhanden>", "<Leer>", ""},
    };
    for (const Titelfall& f : fälle) {
        // Deleting always at index 1 empties the list, since later series move down.
        while (d->AnzahlDatenreihen() > 0)
            d->DatenreiheLöschen(1);
        for (int i = 0; i < f.reihen; ++i)
            reihe("Rot", f.teilX, f.teilY);
        d->DatenSetsVervollständigen();
        d->Auswahl().Farbe = QString::fromUtf8(f.farbe);
        d->TitelSetzen(f.gewählt);
        EXPECT_EQ(d->Titel(), QString::fromUtf8(f.titel)) << f.titel;
        EXPECT_EQ(d->BezeichnungX(), QString::fromUtf8(f.bezeichnungX)) << f.titel;
        EXPECT_EQ(d->EinheitY(), QString::fromUtf8(f.einheitY)) << f.titel;
    }
}

TEST_F(Diagramm, FehlendesObjektLeertDieGrößeUndBehältDenNamen)
{
    reihe();
    d->DatenSetsVervollständigen();
    // With no object read in, the quantity names become "<Leer>" while the object names and
    // components are kept.
    EXPECT_EQ(d->DatenreiheAbfragen(1), QStringLiteral("1;1;Rot;Auto1;Auto1;<Leer>;<Leer>;Wert;Betrag"));
    EXPECT_EQ(d->BezeichnungY(), QStringLiteral("<Leer>"));
    EXPECT_EQ(d->EinheitY(), QString());
}

TEST_F(Diagramm, LöschenNimmtDenZustandDerReiheMit)
{
    reihe("Rot");
    reihe("Blau");
    d->setFarbeMarkierungen(2, QStringLiteral("Grün"));
    d->PunktSetzen(2, 1, 1, 1);
    // The point went to series 2, so series 1 has counted none.
    EXPECT_EQ(d->Reihe(1)->PunktGesetzt, 0);
    // Series 2 moves to index 1 and keeps its colours and point count.
    d->DatenreiheLöschen(1);
    ASSERT_EQ(d->AnzahlDatenreihen(), 1);
    EXPECT_EQ(d->FarbePunkte(1), QStringLiteral("Blau"));
    EXPECT_EQ(d->FarbeMarkierungen(1), QStringLiteral("Grün"));
    EXPECT_EQ(d->Reihe(1)->PunktGesetzt, 1);
    EXPECT_EQ(d->Auswahl().DatenreiheMaximum, 1);

    d->DatenreiheLöschen(5); // no series 5: nothing
    EXPECT_EQ(d->AnzahlDatenreihen(), 1);
    d->DatenreiheLöschen(1);
    EXPECT_EQ(d->AnzahlDatenreihen(), 0);
    // With no series left, the selection shows "0" and its minimum drops to 0.
    EXPECT_EQ(d->Auswahl().Datenreihe, QStringLiteral("0"));
    EXPECT_EQ(d->Auswahl().DatenreiheMinimum, 0);
    d->TitelSetzen(d->GewählteDatenreihe());
    EXPECT_EQ(d->Titel(), QStringLiteral("Reihe 0: <Nicht vorhanden>"));
}

// The bytes of a point-file record, built with a data stream.
QByteArray satz(qint16 reihe, double x, double y, double kennung)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    // Little-endian with doubles makes a record of 2 + 3 × 8 = 26 bytes, as the size check below
    // expects.
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    s << reihe << x << y << kennung;
    return b;
}

TEST_F(Diagramm, PunktdateiNachDreiPunkten)
{
    // Only mode 0 keeps a point file; each diagram gets its own in the temp folder, starting with
    // "~dia".
    EXPECT_TRUE(d->PunktDatei().isEmpty()) << "bound mode keeps no point file";
    d->setModus(0);
    const QString pfad = d->PunktDatei();
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_TRUE(QFileInfo(pfad).fileName().startsWith(QStringLiteral("~dia")));
    EXPECT_EQ(QFileInfo(pfad).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    {
        cDiagramm zweites;
        zweites.setModus(0);
        EXPECT_NE(zweites.PunktDatei(), pfad);
    }

    reihe();
    // Kind 5 is stored as 0 because the first point of a series is always of kind 0.
    d->PunktSetzen(1, 1.5, 2.5, 5);
    d->PunktSetzen(1, -3.25, 1e10, 2);
    d->PunktSetzen(2, 7, 7, 1); // no series 2: neither stored nor counted
    d->PunktSetzen(1, 0.0, -0.125, 6);
    // The first record carries 3, the count of points stored, in its x field; the point for series
    // 2 is missing from the file and from the count.
    const QByteArray erwartet = satz(0, 3, 1, 0) + satz(1, 1.5, 2.5, 0) + satz(1, -3.25, 1e10, 2)
        + satz(1, 0.0, -0.125, 6);
    ASSERT_EQ(erwartet.size(), 4 * 26);
    EXPECT_EQ(dateiBytes(pfad), erwartet);
    EXPECT_EQ(d->AnzahlDiagrammPunkteGesamt(), 3);
    EXPECT_EQ(d->LetzterPunktY(), -0.125);

    // Rebuilding replays the file; the empty diagram empties it.
    d->Wiederherstellen();
    EXPECT_EQ(d->AnzahlDiagrammPunkteGesamt(), 3);
    d->DiagrammErstellen();
    // Only the first record remains, with its count at 0.
    EXPECT_EQ(dateiBytes(pfad), satz(0, 0, 1, 0));
    d.reset();
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

TEST_F(Diagramm, ErsterPunktMitArtFünfOhneHilfslinie)
{
    reihe();
    fläche.leeren();
    // A first point is drawn on its own: one rectangle, no line.
    d->PunktSetzen(1, 1, 1, 5);
    EXPECT_TRUE(fläche.aufrufe(QStringLiteral("linie")).isEmpty());
    ASSERT_EQ(fläche.aufrufe(QStringLiteral("rechteck")).size(), 1);
    // The second point of kind 3 is joined and gets a dotted guide line down to y = 0.
    fläche.leeren();
    d->PunktSetzen(1, 2, 2, 3);
    const auto linien = fläche.aufrufe(QStringLiteral("linie"));
    ASSERT_EQ(linien.size(), 2);
    // The join starts at the first point: data (1, 1) lies at (1.9, 4.2) cm.
    EXPECT_EQ(linien[0].punkte[0], QPointF(1.9 * PxProCm, 4.2 * PxProCm));
    EXPECT_EQ(linien[1].linienstil, Zeichenfläche::Linienstil::Gepunktet);
    EXPECT_NEAR(linien[1].punkte[1].y(), 5.2 * PxProCm, 1e-9);
}

TEST_F(Diagramm, PunktAmRandUndAußerhalb)
{
    reihe();
    QList<QPointF> außerhalb;
    d->PunktAußerhalb.verbinden([&außerhalb](double x, double y) { außerhalb.append({x, y}); });
    d->PunktSetzen(1, 1, 1, 1);
    // x = 8.7 lies at 9.6, the right edge: drawn and joined.
    fläche.leeren();
    // Worked: 0.9 + 8.7 = 9.6, exactly the right edge, so the point still counts as inside.
    d->PunktSetzen(1, 8.7, 1, 1);
    EXPECT_EQ(fläche.aufrufe(QStringLiteral("linie")).size(), 1);
    // 0.9 + 8.8 = 9.7 lies beyond the edge: nothing is drawn, and the signal carries the data
    // coordinates.
    d->PunktSetzen(1, 8.8, 1, 1);
    EXPECT_EQ(außerhalb, QList<QPointF>{QPointF(8.8, 1)});
    fläche.leeren();
    // After an outside point there is no join; the point is drawn alone as a rectangle.
    d->PunktSetzen(1, 2, 2, 1);
    EXPECT_TRUE(fläche.aufrufe(QStringLiteral("linie")).isEmpty());
    EXPECT_EQ(fläche.aufrufe(QStringLiteral("rechteck")).size(), 1);
}

TEST_F(Diagramm, MarkierungsebenenÜberlappenderMarkierungen)
{
    reihe();
    d->setVerbinden(1, 0);
    d->setFarbeMarkierungen(1, QStringLiteral("Blau"));
    // Joining is switched off, so the only solid horizontal lines left are the marking bars.
    d->PunktSetzen(1, 0, 0, 1); // the first point of a series is always of kind 0
    // Kind 5 starts a marking and kind 6 ends it. The surface is cleared in between, so only this
    // marking's bar is seen; −1 means no bar was drawn.
    auto markierung = [this](double von, double bis) {
        d->PunktSetzen(1, von, 1, 5);
        fläche.leeren();
        d->PunktSetzen(1, bis, 1, 6);
        const auto l = solideWaagerechte();
        return l.isEmpty() ? -1.0 : l.first().punkte[0].y();
    };
    const double y1 = markierung(1, 4);
    const double y2 = markierung(3, 6); // overlaps the first
    const double y3 = markierung(0.5, 2); // overlaps only the first
    ASSERT_GT(y1, 0);
    // An overlapping marking moves to a higher level, which has a smaller pixel y.
    EXPECT_LT(y2, y1);
    // The third marking overlaps only the first, so it shares the second's level.
    EXPECT_EQ(y3, y2);
    // The label is the span in data units with the unit.
    EXPECT_TRUE(fläche.texte().contains(QStringLiteral("1,5 m")));
}

TEST_F(Diagramm, HervorhebungOhneReihenUndOhneZustand)
{
    // A highlight needs no series: one ellipse on the backup surface, black fill and red outline.
    d->HervorhebungSetzen(1, 1, QStringLiteral("Rot"), 0.2);
    EXPECT_TRUE(d->HervorhebungAktiv());
    auto kreise = backup.aufrufe(QStringLiteral("ellipse"));
    ASSERT_EQ(kreise.size(), 1);
    EXPECT_EQ(kreise[0].füllung, QColor(Qt::black));
    EXPECT_EQ(kreise[0].stift, QColor(255, 0, 0));

    reihe();
    d->PunktSetzen(1, 3, 3, 1);
    d->PunktSetzen(1, 2, 2, 1); // redraws the highlight, which stays out of the series
    EXPECT_EQ(d->Reihe(1)->LetzterWertX, 2.0);
    // Worked: the first highlight plus one redraw after each of the two points gives 3 ellipses.
    EXPECT_EQ(backup.aufrufe(QStringLiteral("ellipse")).size(), 3);
    d->HervorhebungLöschen();
    EXPECT_FALSE(d->HervorhebungAktiv());
}

TEST_F(Diagramm, AufgezeichneteWerteNachTeil)
{
    reihe("Rot", "x", "Betrag");
    reihe("Rot", "X", "Richtungswinkel");
    auto1();
    d->DatenSetsVervollständigen();
    const int v = mObjektraum::Objekt(1)->Berechnung.GrößenNummer(QStringLiteral("Geschwindigkeit"));
    const int t = mObjektraum::Objekt(1)->Berechnung.GrößenNummer(QStringLiteral("Zeit"));
    // The three numbers are the recorded components: (0, 1, 0) gives a direction angle of π/2 for
    // series 2.
    d->GebundenEinzelwert(1, v, 0, 1, 0);
    EXPECT_NEAR(d->Reihe(2)->Daten.WertY, 3.14159265358979 / 2, 1e-12);
    d->GebundenEinzelwert(1, v, 3, 4, 0);
    EXPECT_EQ(d->Reihe(1)->Daten.WertY, 5.0);
    d->GebundenEinzelwert(1, t, 7, 0, 0);
    EXPECT_EQ(d->Reihe(1)->Daten.WertX, 7.0);
    // Component names are matched exactly, so series 2's "X" takes nothing and its x value stays
    // 0.
    EXPECT_EQ(d->Reihe(2)->Daten.WertX, 0.0) << "a capital X takes no recorded value";
}

TEST_F(Diagramm, HöhenwinkelMitYAlsHöhe)
{
    reihe("Rot", "Wert", "Höhenwinkel");
    auto1();
    d->DatenSetsVervollständigen();
    const int v = mObjektraum::Objekt(1)->Berechnung.GrößenNummer(QStringLiteral("Geschwindigkeit"));
    // Worked: with y as height, the angle is atan(4 / √(3² + 12²)), not atan(12 / 5).
    d->GebundenEinzelwert(1, v, 3, 4, 12);
    EXPECT_NEAR(d->Reihe(1)->Daten.WertY, std::atan(4.0 / std::sqrt(9.0 + 144.0)), 1e-12);
}

TEST_F(Diagramm, VerbindenMitDemGanzenProdukt)
{
    // Joining 256 times kind 256 is not 0: the point is joined.
    reihe();
    d->setVerbinden(1, 256);
    d->PunktSetzen(1, 1, 1, 1);
    fläche.leeren();
    // The product 256 × 256 = 65536 is not 0, so the point is joined by a line and no rectangle is
    // drawn.
    d->PunktSetzen(1, 2, 2, 256);
    EXPECT_EQ(fläche.aufrufe(QStringLiteral("linie")).size(), 1);
    EXPECT_TRUE(fläche.aufrufe(QStringLiteral("rechteck")).isEmpty());
}

TEST_F(Diagramm, LaufschrittZeichnetDieGebundenenWerte)
{
    auto1();
    reihe();
    d->DatenSetsVervollständigen();
    mDefinitionen::AufzeichnungsStatus = 1;
    fläche.leeren();
    // While recording, each step reads the bound values and draws; the first step draws only a red
    // rectangle.
    d->ZeitschrittAusführen();
    EXPECT_NEAR(d->Reihe(1)->Daten.WertY, 1.0, 1e-12); // |(0,6; 0,8; 0)|
    ASSERT_EQ(fläche.aufrufe(QStringLiteral("rechteck")).size(), 1);
    EXPECT_EQ(fläche.aufrufe(QStringLiteral("rechteck"))[0].füllung, QColor(255, 0, 0));
    d->ZeitschrittAusführen();
    EXPECT_EQ(fläche.aufrufe(QStringLiteral("linie")).size(), 1);

    // Played back with the timer stopped, the step rebuilds the picture instead.
    mDefinitionen::AufzeichnungsStatus = 0;
    const int vorher = rekonstruktionen;
    // With recording off, the step rebuilds the picture, so exactly one more Rekonstruktion is
    // counted.
    d->ZeitschrittAusführen();
    EXPECT_EQ(rekonstruktionen, vorher + 1);
}

} // namespace
