// Anhalteweg builds its two road scenes itself (a straight road seen from the side, houses with
// random offsets and colours, three trees and a parked wall) and configures its two diagrams
// from the run scheme, the diagram kind and the wall.
#include "library/components/Anhalteweg.h"

#include "platform/Zahlen.h"
#include "platform/Zufall.h"

namespace Quindel {

namespace {

// The decimal colour text of three components, each rounded to a whole number.
QString farbe(double rot, double grün, double blau)
{
    const long long c = static_cast<long long>(Plattform::CInt(rot)) + 256LL * Plattform::CInt(grün)
                        + 65536LL * Plattform::CInt(blau);
    return QString::number(c);
}

} // namespace

void Anhalteweg::SzeneAufbauen()
{
    SzenenMaßstab = 135;
    // One row per house: offset, then the two colours' red, green and blue.
    double R[21][8] = {};
    for (int k = 1; k <= 20; ++k)
        for (int c = 1; c <= 7; ++c)
            R[k][c] = Plattform::Rnd();
    const auto beide = [this](auto&& f) {
        f(*Simulation1);
        f(*Simulation2);
    };
    beide([this](iSimulation& s) {
        s.setVisible(false);
        s.setMaßstabEinsZu(SzenenMaßstab);
        s.setPerspektive(QStringLiteral("seitlich"));
        s.WarntextAnzeigen(QString(), 30, QStringLiteral("Rot"));
        s.setStatusAnzeigen(false);
        s.setMaßstabAnzeigen(4);
        s.TimerStop();
        s.setFarbeHintergrund(QStringLiteral("HimmelBlau"));
    });
    // The road runs west to east from x 0 to 1000 m.
    beide([](iSimulation& s) { s.ErzeugeStraße(500, 0, 1, 1, QStringLiteral("MittelGrau"), 1000); });
    for (int k = 1; k <= 20; ++k) {
        const double x = 10.0 * k - 1.5 * Plattform::CInt(4 * R[k][1]);
        const QString f1 = farbe(100 + 100 * R[k][2], 150 + 100 * R[k][3], 150 + 100 * R[k][4]);
        const QString f2 = farbe(50 + 100 * R[k][5], 50 + 100 * R[k][6], 50 + 100 * R[k][7]);
        beide([&](iSimulation& s) { s.ErzeugeGegenstand(1, x, 5, 2.6, QVariant(), 4, f1, f2, QVariant()); });
    }
    // Trees with the item's own colours.
    for (int e = 1; e <= 3; ++e)
        beide([e](iSimulation& s) {
            s.ErzeugeGegenstand(2, 50.0 * e, 5, 3.1, QVariant(), 4.2, QStringLiteral("HellGrau"),
                                QStringLiteral("DunkelRot"), QVariant());
        });
    // The wall, item 24, high above the road until the run lowers it.
    beide([](iSimulation& s) {
        s.ErzeugeGegenstand(0, 0, 0, 100, QVariant(), 0.8, QStringLiteral("HellGrau"), QStringLiteral("DunkelRot"), false);
    });
}

void Anhalteweg::DiagrammeEinrichten()
{
    LaufZustand = -1;
    if (zahl("Vorgabe") == 0) {
        // Both diagrams show the scenes' recordings.
        Diagramm1->setModus(1);
        Diagramm2->setModus(1);
        Diagramm1->setKonfigDatei(text("DiagrammDatei"));
        Diagramm2->setKonfigDatei(text("DiagrammDatei"));
    } else {
        const auto farben = [](iDiagramm& d) {
            d.setFarbePunkte(1, QStringLiteral("Rot"));
            d.setFarbeMarkierungen(1, QStringLiteral("DunkelRot"));
            d.setFarbePunkte(2, QStringLiteral("Blau"));
            d.setFarbeMarkierungen(2, QStringLiteral("DunkelBlau"));
            d.setBenutzerleiste(1);
        };
        Diagramm1->setModus(0);
        Diagramm1->Punkt(1, 0, 0, 0);
        Diagramm1->Punkt(2, 0, 0, 0);
        farben(*Diagramm1);
        Diagramm2->setModus(0);
        Diagramm2->Punkt(1, 0, 0, 2);
        farben(*Diagramm2);
        Diagramm2->setBezeichnungX(QStringLiteral("Startgeschwindigkeit"));
        Diagramm2->setEinheitX(QStringLiteral("km / h"));
        static const struct {
            const char *titel, *x, *einheitX, *y, *einheitY;
        } erstes[] = {
            {"Geschwindigkeit gegen Weg", "Weg", "m", "Geschwindigkeit", "km / h"},
            {"Geschwindigkeit gegen Zeit", "Zeit", "s", "Geschwindigkeit", "km / h"},
            {"Energie gegen Weg", "Weg", "m", "Energie", "J"},
            {"Energie gegen Zeit", "Zeit", "s", "Energie", "J"},
        };
        if (DiagrammArt >= 0 && DiagrammArt <= 3) {
            const auto& z = erstes[DiagrammArt];
            Diagramm1->setTitel(QString::fromUtf8(z.titel));
            Diagramm1->setBezeichnungX(QString::fromUtf8(z.x));
            Diagramm1->setEinheitX(QString::fromUtf8(z.einheitX));
            Diagramm1->setBezeichnungY(QString::fromUtf8(z.y));
            Diagramm1->setEinheitY(QString::fromUtf8(z.einheitY));
        }
        // "Auspralltempo" is the axis text as the learners know it.
        const bool mauer = zahl("MauerAnzeigen") == 1;
        Diagramm2->setTitel(mauer ? QStringLiteral("Aufpralltempo gegen Starttempo") : QStringLiteral("Anhalteweg gegen Starttempo"));
        Diagramm2->setBezeichnungY(mauer ? QStringLiteral("Auspralltempo") : QStringLiteral("Anhalteweg"));
        Diagramm2->setEinheitY(mauer ? QStringLiteral("km / h") : QStringLiteral("m"));
    }
    Diagramm1->setAutomatischWiederherstellen(false);
    Diagramm2->setAutomatischWiederherstellen(false);
    for (iDiagramm* d : {Diagramm1.get(), Diagramm2.get()}) {
        d->setVerbinden(1, 1);
        d->setVerbinden(2, 1);
    }
    Diagramm1->Erstellen();
    Diagramm2->Erstellen();
}

} // namespace Quindel
