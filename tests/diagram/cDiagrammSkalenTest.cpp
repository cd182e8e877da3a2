// The diagram's tick steps, zoom buttons, limits, fitting, equal scales, moving the picture
// with the mouse and printing onto a page surface.
#include "diagram/Skalenteil.h"
#include "diagram/cDiagramm.h"
#include "diagram/mGrafikraum.h"
#include "elements/Elementdienste.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "run/mModellraumAktualisieren.h"
#include "stores/cAufzeichnungsDatei.h"
#include "tests/LeereRaeume.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <memory>

using namespace Applikation;
using Plattform::AufzeichnendeZeichenfläche;

namespace {

constexpr double PxProCm = 96.0 / 2.54;

TEST(Skalenteil, EtwaEinZentimeterJeTeil)
{
    struct Fall {
        double maßstab, teil;
    };
    const Fall fälle[] = {
        {1, 1}, {0.3, 3}, {0.15, 5}, {0.1, 10}, {0.027, 40}, {2, 0.5}, {3, 0.5}, {7, 0.15},
        {1 / 1.4, 1}, {1 / 2.5, 2}, {1 / 7.5, 10}, {1 / 37.0, 40}, {1 / 0.37, 0.5}, {1 / 0.07, 0.05},
        {0.64, 2}, {1.25, 1}, {1e-300, 1e300}, {1e-6, 1e6}, {1e4, 0.0001},
    };
    for (const Fall& f : fälle)
        EXPECT_DOUBLE_EQ(SkalenteilBerechnen(f.maßstab), f.teil) << f.maßstab;
}

TEST(Skalenteil, OhneAntwortFürJedeEingabeBegrenzt)
{
    // No tick step for these: 0 tells the caller to keep its own; every one ends at once.
    const double inf = std::numeric_limits<double>::infinity();
    for (double m : {0.0, -1.0, -inf, inf, std::nan(""), 1e300, 1e-320, std::numeric_limits<double>::max()})
        EXPECT_EQ(SkalenteilBerechnen(m), 0.0) << m;
    EXPECT_GT(SkalenteilBerechnen(std::numeric_limits<double>::min() * 1e10), 0.0);
}

class Skalen : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        Elementdienste::zurücksetzen();
        d = std::make_unique<cDiagramm>();
        d->setDiagrammfläche(&fläche);
        d->Einrichten();
        d->Rekonstruktion.verbinden([this] { ++rekonstruktionen; });
        d->SchalterGedrückt.verbinden([this](QString b) { gedrückt << b; });
        d->Fehler.verbinden([this](QString f) { fehler << f; });
    }
    void TearDown() override
    {
        d.reset();
        mGrafikraum::zurücksetzen();
        LeereRäume::TearDown();
    }
    void punktDateiReihe()
    {
        d->setModus(0);
        d->DatenreiheHinzufügen();
        d->setFarbePunkte(1, QStringLiteral("Rot"));
    }

    // 10 cm × 6 cm: plotting area 9.2 × 5.4 cm with the default margins.
    AufzeichnendeZeichenfläche fläche{QSizeF(10 * PxProCm, 6 * PxProCm)};
    std::unique_ptr<cDiagramm> d;
    int rekonstruktionen = 0;
    QStringList gedrückt, fehler;
};

TEST_F(Skalen, ZoomknöpfeÄndernMaßstabUndTeilung)
{
    EXPECT_TRUE(d->SchalterAusführen(QStringLiteral(">x<")));
    EXPECT_TRUE(d->SchalterAusführen(QStringLiteral(">x<")));
    EXPECT_DOUBLE_EQ(d->MaßstabX(), 0.64);
    EXPECT_EQ(d->SkalenteilX(), 2.0);
    EXPECT_TRUE(d->SchalterAusführen(QStringLiteral("<y>")));
    EXPECT_DOUBLE_EQ(d->MaßstabY(), 1.25);
    EXPECT_EQ(d->SkalenteilY(), 1.0);
    EXPECT_TRUE(d->SchalterAusführen(QStringLiteral(">y<")));
    EXPECT_TRUE(d->SchalterAusführen(QStringLiteral("<x>")));
    EXPECT_EQ(rekonstruktionen, 5);
    EXPECT_EQ(gedrückt, (QStringList{">x<", ">x<", "<y>", ">y<", "<x>"}));

    // An unknown caption does nothing and reports nothing.
    EXPECT_FALSE(d->SchalterAusführen(QStringLiteral("Neu")));
    EXPECT_EQ(rekonstruktionen, 5);
    EXPECT_EQ(gedrückt.size(), 5);
}

TEST_F(Skalen, GrenzenUndGrenzenAbNull)
{
    d->GrenzenFestlegenX(3, 3);
    d->GrenzenFestlegenY(5, 1); // reversed: no scale to step by
    EXPECT_EQ(rekonstruktionen, 0);
    EXPECT_EQ(d->MaßstabX(), 1.0);
    EXPECT_EQ(d->MaßstabY(), 1.0);

    d->GrenzenNullX(10);
    EXPECT_DOUBLE_EQ(d->MaßstabX(), 0.84);
    EXPECT_EQ(d->SkalenteilX(), 1.0);
    EXPECT_EQ(d->UrsprungX(), 0.0);
    EXPECT_DOUBLE_EQ(d->AchsenPositionX(), 0.4);
    d->GrenzenNullY(0);
    EXPECT_EQ(rekonstruktionen, 1);
    d->GrenzenNullY(2.4);
    EXPECT_DOUBLE_EQ(d->MaßstabY(), 2.0);
    EXPECT_EQ(d->SkalenteilY(), 0.5);
    EXPECT_DOUBLE_EQ(d->AchsenPositionY(), 0.3);

    // The axes keep their place; the limits land one margin inside the plotting area.
    d->setAchsenPositionX(0.5);
    d->GrenzenFestlegenX(-20, 22);
    EXPECT_DOUBLE_EQ(d->MaßstabX(), 0.2);
    EXPECT_EQ(d->SkalenteilX(), 5.0);
    EXPECT_NEAR(d->FlächenX(-20), 0.8, 1e-12);
    EXPECT_NEAR(d->FlächenX(22), 10 - 0.8, 1e-12);
    d->GrenzenFestlegenY(-1, 1);
    EXPECT_DOUBLE_EQ(d->MaßstabY(), 2.4);
    EXPECT_NEAR(d->FlächenY(-1), 6 - 0.6, 1e-12);
    EXPECT_NEAR(d->FlächenY(1), 0.6, 1e-12);
}

TEST_F(Skalen, ProportionalUndUrsprung)
{
    d->setMaßstabX(2);
    d->setMaßstabY(0.5);
    d->setUrsprungX(3);
    d->setUrsprungY(-4);
    d->SchalterAusführen(QStringLiteral("Proportional"));
    EXPECT_EQ(d->MaßstabX(), 0.5);
    EXPECT_EQ(d->MaßstabY(), 0.5);
    EXPECT_EQ(d->SkalenteilX(), 2.0);
    d->SchalterAusführen(QStringLiteral("Ursprung"));
    EXPECT_EQ(d->UrsprungX(), 0.0);
    EXPECT_EQ(d->UrsprungY(), 0.0);
    EXPECT_EQ(gedrückt, (QStringList{"Proportional", "Ursprung"}));
}

TEST_F(Skalen, EinpassenAusDerPunktdatei)
{
    punktDateiReihe();
    d->PunktSetzen(1, 1, 2, 1);
    d->Einpassen(1); // a single point: nothing to fit
    EXPECT_EQ(d->MaßstabX(), 1.0);
    d->PunktSetzen(1, 5, -3, 1);
    d->PunktSetzen(1, 3, 7, 1);
    d->SchalterAusführen(QStringLiteral("Einpassen"));
    EXPECT_DOUBLE_EQ(d->MaßstabX(), 8.4 / 4);
    EXPECT_DOUBLE_EQ(d->MaßstabY(), 4.8 / 10);
    EXPECT_EQ(d->SkalenteilX(), 0.5);
    EXPECT_EQ(d->SkalenteilY(), 2.0);
    EXPECT_NEAR(d->FlächenX(1), 0.8, 1e-12);
    EXPECT_NEAR(d->FlächenY(-3), 6 - 0.6, 1e-12);
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(Skalen, GekürztePunktdateiMeldetUndLässtDieAchsen)
{
    punktDateiReihe();
    for (int k = 0; k < 4; ++k)
        d->PunktSetzen(1, k, k * k, 1);
    QFile datei(d->PunktDatei());
    ASSERT_TRUE(datei.resize(3 * Punktsatz::Länge)); // the header counts 4 points, 2 are left
    d->Einpassen(1);
    EXPECT_EQ(d->MaßstabX(), 1.0);
    d->Wiederherstellen();
    EXPECT_EQ(fehler, (QStringList{"Fehler bei der Dateneinpassung.", "Fehler bei der Wiederherstellung des Diagramms."}));
    EXPECT_EQ(d->Reihe(1)->LetzterWertX, 1.0) << "the picture stays as far as it got";
}

// Records of a run: the head counts `anzahl` records; `dahinter` stale records follow.
void aufzeichnen(const QString& pfad, const QList<AufzeichnungsDatensatz>& sätze, qint64 anzahl)
{
    QFile::remove(pfad);
    cAufzeichnungsDatei datei(pfad);
    ASSERT_TRUE(datei.öffnen(true));
    AufzeichnungsDatensatz kopf;
    kopf.Objekt = 1;
    kopf.Größe = 1;
    kopf.X = static_cast<double>(anzahl);
    datei.schreiben(1, kopf);
    for (const AufzeichnungsDatensatz& s : sätze)
        datei.weiterSchreiben(s);
}

AufzeichnungsDatensatz wert(double zeit, double x) { return {1, 1, zeit, x, 0, 0}; }
AufzeichnungsDatensatz ende() { return {}; }

TEST_F(Skalen, EinpassenUndWiederherstellenLesenNurBisZurEndmarke)
{
    QTemporaryDir ordner;
    mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec1.tmp"));
    zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("s;s;m;1;Skalar;;0;0;0"));
    objekt("A", "M");
    mModellraum::AlleModelleNeuEinlesen(false);
    d->DatenreiheAusDateiErstellen(1, 1, QStringLiteral("Rot"), QStringLiteral("A"), QStringLiteral("A"),
                                   QStringLiteral("s"), QStringLiteral("s"), QStringLiteral("Wert"),
                                   QStringLiteral("Wert"));
    d->DatenSetsVervollständigen();
    // Three steps of the run (x 1, 4, 2), then two stale steps of an earlier, longer run.
    aufzeichnen(mDefinitionen::TempDateiAufzeichnung,
                {wert(0, 1), ende(), wert(1, 4), ende(), wert(2, 2), ende(), wert(3, 100), ende(), wert(4, -50), ende()},
                7);
    d->Einpassen(0);
    EXPECT_DOUBLE_EQ(d->MaßstabX(), 8.4 / 3);
    EXPECT_DOUBLE_EQ(d->MaßstabY(), 4.8 / 3);
    EXPECT_FALSE(QFile::exists(mDefinitionen::TempDateiAufzeichnung + ".cpy"));

    // The replay up to a model time beyond the run draws the three steps, joined.
    Elementdienste::dienste.ModellZeit = [] { return 10.0; };
    fläche.leeren();
    d->Wiederherstellen();
    EXPECT_EQ(d->Reihe(1)->Daten.WertX, 2.0);
    EXPECT_EQ(d->Reihe(1)->LetzterWertX, 2.0);
    EXPECT_FALSE(QFile::exists(mDefinitionen::TempDateiAufzeichnung + ".cpy"));

    // Up to the model time 1: the value of time 1 is taken, its step not drawn.
    Elementdienste::dienste.ModellZeit = [] { return 1.0; };
    d->Wiederherstellen();
    EXPECT_EQ(d->Reihe(1)->Daten.WertX, 4.0);
    EXPECT_EQ(d->Reihe(1)->LetzterWertX, 1.0);

    // A head that counts no record, or a recording that is gone, replays nothing and leaves no copy.
    aufzeichnen(mDefinitionen::TempDateiAufzeichnung, {wert(0, 9), ende()}, 0);
    d->Wiederherstellen();
    EXPECT_EQ(d->Reihe(1)->Daten.WertX, 4.0);
    EXPECT_FALSE(QFile::exists(mDefinitionen::TempDateiAufzeichnung + ".cpy"));
    QFile::remove(mDefinitionen::TempDateiAufzeichnung);
    d->Einpassen(0);
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(Skalen, KreuzMitDerLinkenTasteRastetAufDieNull)
{
    // The crossing lies at (0.9, 5.2); 0.39 cm away still hits it, 0.41 cm not.
    EXPECT_TRUE(d->AmAchsenkreuz(0.9 + 0.39, 5.2));
    EXPECT_FALSE(d->AmAchsenkreuz(0.9, 5.2 - 0.41));
    d->MausDrücken(0.9, 5.2);
    EXPECT_TRUE(d->VerschiebungAmAchsenkreuz());
    d->MausBewegen(2.9, 4.2, cDiagramm::Knopf::Links);
    EXPECT_DOUBLE_EQ(d->AchsenPositionX(), 2.5);
    EXPECT_DOUBLE_EQ(d->AchsenPositionY(), 1.5);
    EXPECT_DOUBLE_EQ(d->UrsprungX(), 2.0);
    EXPECT_DOUBLE_EQ(d->UrsprungY(), 1.0);
    EXPECT_EQ(rekonstruktionen, 0) << "the frame only while moving";
    // Within half a tick step of the data's zero the crossing snaps onto it.
    d->MausBewegen(1.3, 5.0, cDiagramm::Knopf::Links);
    EXPECT_EQ(d->UrsprungX(), 0.0);
    EXPECT_EQ(d->UrsprungY(), 0.0);
    EXPECT_DOUBLE_EQ(d->AchsenPositionX(), 0.5);
    EXPECT_DOUBLE_EQ(d->AchsenPositionY(), 0.5);
    d->MausLoslassen(1.3, 5.0);
    EXPECT_EQ(rekonstruktionen, 1);
}

TEST_F(Skalen, DatenGleitenUnterDenAchsenOderAllesWandert)
{
    d->MausDrücken(5, 3);
    EXPECT_FALSE(d->VerschiebungAmAchsenkreuz());
    d->PunktSetzen(1, 1, 1, 1); // no series: but nothing is drawn while moving in any case
    d->MausBewegen(3, 4, cDiagramm::Knopf::Links);
    EXPECT_DOUBLE_EQ(d->UrsprungX(), 2.0);
    EXPECT_DOUBLE_EQ(d->UrsprungY(), 1.0);
    d->MausBewegen(5.3, 3, cDiagramm::Knopf::Links);
    EXPECT_EQ(d->UrsprungX(), 0.0) << "within half a tick step of zero";
    d->MausBewegen(7, 1, cDiagramm::Knopf::Andere);
    EXPECT_DOUBLE_EQ(d->AchsenPositionX(), 2.5);
    EXPECT_DOUBLE_EQ(d->AchsenPositionY(), 2.5);
    d->MausLoslassen(7, 1);

    // Not movable: the events still go out, nothing moves.
    int gemeldet = 0;
    d->MausGedrückt.verbinden([&](double, double) { ++gemeldet; });
    d->setVerschiebbar(false);
    d->MausDrücken(5, 3);
    d->MausBewegen(1, 1, cDiagramm::Knopf::Links);
    EXPECT_EQ(gemeldet, 1);
    EXPECT_DOUBLE_EQ(d->AchsenPositionX(), 2.5);
}

TEST_F(Skalen, DruckenSkaliertAufDieSeiteUndStelltAllesWiederHer)
{
    punktDateiReihe();
    d->PunktSetzen(1, 1, 1, 1);
    d->PunktSetzen(1, 2, 2, 1);
    mGrafikraum::PixelFaktorSetzen(PxProCm);
    EXPECT_TRUE(d->DruckQuerformat());

    // A landscape page relatively taller than the diagram: the width fills it.
    AufzeichnendeZeichenfläche seite(QSizeF(1100, 780));
    double faktorBeimDruck = 0, druckBeimDruck = 0;
    d->Rekonstruktion.verbinden([&] {
        faktorBeimDruck = mGrafikraum::PixelFaktor();
        druckBeimDruck = d->Druckvorgang();
    });
    ASSERT_TRUE(d->Drucken(seite));
    EXPECT_DOUBLE_EQ(faktorBeimDruck, 110.0);
    EXPECT_EQ(druckBeimDruck, -1.0);
    EXPECT_TRUE(seite.aufrufe(QStringLiteral("löschen")).isEmpty()) << "the page is not cleared";
    const auto linien = seite.aufrufe(QStringLiteral("linie"));
    ASSERT_FALSE(linien.isEmpty());
    // The joining line of the two points, in page pixels: 110 per cm, centred in height.
    const double oben = (6 - 10 * 780.0 / 1100) / 2;
    const auto& l = linien.back();
    EXPECT_NEAR(l.punkte[1].x(), d->FlächenX(2) * 110, 1e-6);
    EXPECT_NEAR(l.punkte[1].y(), (d->FlächenY(2) - oben) * 110, 1e-6);

    EXPECT_EQ(d->Druckvorgang(), 0.0);
    EXPECT_EQ(d->AktuelleFläche(), &fläche);
    EXPECT_EQ(mGrafikraum::PixelFaktor(), PxProCm);

    // A page without size fails, says so, and leaves the drawing box current.
    AufzeichnendeZeichenfläche leer(QSizeF(0, 0));
    EXPECT_FALSE(d->Drucken(leer));
    EXPECT_EQ(fehler, QStringList{"Beim Versuch, das Diagramm zu drucken, ist ein Fehler aufgetreten."});
    EXPECT_EQ(d->AktuelleFläche(), &fläche);
    EXPECT_EQ(mGrafikraum::AktuelleZeichenfläche, &fläche);
    EXPECT_EQ(d->Druckvorgang(), 0.0);
}

} // namespace
