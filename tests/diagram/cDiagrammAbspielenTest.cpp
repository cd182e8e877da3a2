// A recorded run replayed into the diagram gives the points the live run drew.
#include "diagram/cDiagramm.h"
#include "diagram/mGrafikraum.h"
#include "elements/Elementdienste.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "tests/run/Testablauf.h"

#include <QFile>
#include <memory>

using namespace Testablauf;
using Plattform::AufzeichnendeZeichenfläche;

namespace {

constexpr double PxProCm = 96.0 / 2.54;

// Where the diagram set its points and line ends, in pixels, in drawing order.
QList<QPointF> punkte(const AufzeichnendeZeichenfläche& f)
{
    QList<QPointF> p;
    for (const auto& a : f.aufrufe()) {
        if (a.art == QLatin1String("rechteck") && a.füllung == QColor(255, 0, 0))
            p << (a.punkte[0] + a.punkte[1]) / 2;
        else if (a.art == QLatin1String("linie") && a.stift == QColor(255, 0, 0))
            p << a.punkte[1];
    }
    return p;
}

TEST_F(Ablauf, AbspielenErgibtDiePunkteDesLivelaufs)
{
    // Object 1 with two quantities; a step adds dt to the first and 2 dt to the second.
    szene({2});
    Elementdienste::zurücksetzen();
    auto& d = Elementdienste::dienste;
    d.AnzahlObjekte = [] { return static_cast<int>(werte.size()); };
    d.ObjektNummerErmitteln = [](const QString& n) { return n == QLatin1String("A") ? 1 : 0; };
    d.GrößenNummer = [](int, const QString& n) { return n == QLatin1String("q1") ? 1 : n == QLatin1String("q2") ? 2 : 0; };
    d.GrößenAbfrageN = [](int j, int i, const QString&) { return werte[j - 1][i - 1].x; };
    d.ModellZeit = [] { return mA::ModellZeit; };
    d.ZeitgeberLäuft = [] { return false; };

    AufzeichnendeZeichenfläche fläche{QSizeF(10 * PxProCm, 6 * PxProCm)};
    auto diagramm = std::make_unique<cDiagramm>();
    diagramm->setDiagrammfläche(&fläche);
    diagramm->Einrichten();
    diagramm->setMaßstabX(10);
    diagramm->setMaßstabY(5);
    diagramm->DatenreiheAusDateiErstellen(1, 1, QStringLiteral("Rot"), QStringLiteral("A"), QStringLiteral("A"),
                                          QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("Wert"),
                                          QStringLiteral("Wert"));
    diagramm->DatenSetsVervollständigen();

    // Live: the step at time 0, then twelve steps, each drawing its point.
    mDefinitionen::AufzeichnungsStatus = 1;
    mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
    mDefinitionen::Iterationsintervall = 0.04;
    mA::ZeitInitialisieren();
    fläche.leeren();
    for (int k = 0; k < 12; ++k) {
        mA::ZeitschrittBerechnen(false);
        diagramm->ZeitschrittAusführen();
    }
    const QList<QPointF> live = punkte(fläche);
    ASSERT_EQ(live.size(), 12);

    // Stopped: the rebuild replays the recording up to the model time. It shows the step at
    // time 0 and the steps before the current one; the current step's values are taken but its
    // point waits for the next step.
    mDefinitionen::AufzeichnungsStatus = 0;
    fläche.leeren();
    diagramm->ZeitschrittAusführen();
    const QList<QPointF> wieder = punkte(fläche);
    ASSERT_EQ(wieder.size(), 12);
    EXPECT_EQ(wieder.mid(1), live.mid(0, 11));
    EXPECT_EQ(diagramm->Reihe(1)->Daten.WertX, werte[0][0].x);
    EXPECT_FALSE(QFile::exists(mDefinitionen::TempDateiAufzeichnung + ".cpy"));

    // Sought back to the fifth step: the picture ends four steps in.
    mA::ModellZeit = 5 * 0.04;
    fläche.leeren();
    diagramm->Wiederherstellen();
    EXPECT_EQ(punkte(fläche).mid(1), live.mid(0, 4));

    diagramm.reset();
    mGrafikraum::zurücksetzen();
    Elementdienste::zurücksetzen();
}

} // namespace
