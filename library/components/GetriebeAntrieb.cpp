// Getriebe's drive: the scene, the object's start, the flow diagram, the engine characteristic,
// the gear buttons and what the levers do in every step.
#include "library/components/Getriebe.h"

#include "library/components/Verweigerung.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"

namespace Quindel {

namespace {

// The names of object 1's quantities that several members below read or set.
const QString Position = QStringLiteral("Position");
const QString Motordrehzahl = QStringLiteral("Motordrehzahl");
const QString Motordrehmoment = QStringLiteral("Motordrehmoment");

// A colour value as decimal text from three channels of `basis` plus up to 100.
QString farbe(double r, double g, double b, double basis)
{
    // Each channel is 100 times its fraction plus basis, rounded by Plattform::CInt. With a basis
    // of 150 a channel lies between 150 and 250, and with a basis of 50 between 50 and 150.
    const int rot = Plattform::CInt(100 * r + basis);
    const int grün = Plattform::CInt(100 * g + basis);
    const int blau = Plattform::CInt(100 * b + basis);
    // Red takes the low byte, green is multiplied by 256 and blue by 65536. Every channel stays
    // below 256, so the channels don't carry into each other; for example, fractions 0.5, 0, 0
    // with a basis of 150 give 200.
    return QString::number(rot + 256 * grün + 65536 * blau);
}

} // namespace

// Builds the side view anew: random house colours, the road, 18 houses and three trees, and the
// two positions the object drives between. Startposition_ is set here, and ObjektDateiSetzen reads
// it afterwards.
void Getriebe::SzeneAufbauen()
{
    Startposition_ = 15;
    // House colours and offsets, drawn anew for each scene.
    double r[21][8] = {};
    // Seven random numbers per house, indexed from 1 as the house loop below reads them.
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 7; ++j)
            r[i][j] = Plattform::Rnd();
    Simulation->setVisible(false);
    Simulation->setMaßstabEinsZu(200);
    Simulation->setPerspektive(QStringLiteral("seitlich"));
    Simulation->WarntextAnzeigen(QString(), 30, QStringLiteral("Rot"));
    Simulation->setStatusAnzeigen(false);
    Simulation->setMaßstabAnzeigen(4);
    Simulation->TimerStop();
    Simulation->setFarbeHintergrund(QStringLiteral("HimmelBlau"));
    // Puts a road segment every 4 units from -4 to 216, 56 segments in all, which reaches past
    // Endposition_ at 190.
    for (int c = -4; c <= 216; c += 4)
        Simulation->ErzeugeStraße(c, 0, 1, 1, QStringLiteral("MittelGrau"), 4);
    // Zeitschritt sends any position at or beyond this back to Startposition_.
    Endposition_ = 190;
    for (int k = 2; k <= 19; ++k) {
        // Houses stand every 10 units, moved back by an even amount from 0 to 8. For example, with
        // r = 0.6, CInt(2.4) = 2, so for k = 2 the house stands at x = 20 - 4 = 16.
        const double x = 10.0 * k - 2 * Plattform::CInt(4 * r[k][1]);
        Simulation->ErzeugeGegenstand(1, x, 5, 2.6, QVariant(), 4, farbe(r[k][2], r[k][3], r[k][4], 150),
                                      farbe(r[k][5], r[k][6], r[k][7], 50), QVariant());
    }
    // The trees keep the view's own colours.
    const QString hell = QStringLiteral("HellGrau"), dunkel = QStringLiteral("DunkelRot");
    for (int d = 1; d <= 3; ++d)
        Simulation->ErzeugeGegenstand(2, 50.0 * d, 5, 3.1, QVariant(), 4.2, hell, dunkel, QVariant());
    Simulation->ErzeugeGegenstand(0, 0, 0, 100, QVariant(), 0.8, hell, dunkel, false);
}

void Getriebe::ObjektDateiSetzen()
{
    // Places object 1 at Startposition_, so SzeneAufbauen has to run first, or the object starts
    // at 0.
    Simulation->setObjektDatei(text("ObjektDatei"));
    Simulation->setObjektX(1, Position, Startposition_);
    Simulation->setObjektY(1, Position, 0);
    Simulation->setObjektZ(1, Position, 1.75);
}

void Getriebe::FlussdiagrammEinrichten()
{
    Flussdiagramm->FarbenZuweisen(QStringLiteral("Hellgrün"), QStringLiteral("Hellgelb"), QStringLiteral("Hellgrün"),
                                  QStringLiteral("Hellgelb"));
    Flussdiagramm->NamenZuweisen(QStringLiteral("n"), QStringLiteral("M"), QStringLiteral("n"), QStringLiteral("M"),
                                 QStringLiteral("Getriebe"));
    Flussdiagramm->EinheitenZuweisen(QStringLiteral("U/min"), QStringLiteral("Nm"), QStringLiteral("U/min"),
                                     QStringLiteral("Nm"));
    Flussdiagramm->WerteZuweisen(0, 0, 0, 0);
}

void Getriebe::FlussWerteZuweisen()
{
    // The engine's values are the box's inputs and the wheel's values its outputs, in the order
    // iFlussdiagramm expects.
    const double nMotor = Simulation->ObjektX(1, Motordrehzahl);
    const double mMotor = Simulation->ObjektX(1, Motordrehmoment);
    const double nRad = Simulation->ObjektX(1, QStringLiteral("Raddrehzahl"));
    const double mRad = Simulation->ObjektX(1, QStringLiteral("Raddrehmoment"));
    Flussdiagramm->WerteZuweisen(nMotor, mMotor, nRad, mRad);
    neuZeichnen();
}

void Getriebe::KurvenDiagrammEinrichten()
{
    KurvenDiagramm->setModus(0);
    KurvenDiagramm->setVerbinden(1, 1);
    KurvenDiagramm->setVerbinden(2, 1);
    KurvenDiagramm->setFarbePunkte(1, QStringLiteral("Rot"));
    KurvenDiagramm->setFarbePunkte(2, QStringLiteral("Blau"));
    KurvenDiagramm->setTitel(QStringLiteral("Motorkennlinie"));
    KurvenDiagramm->setBezeichnungX(QStringLiteral("Drehzahl"));
    KurvenDiagramm->setBezeichnungY(QStringLiteral("Drehmoment"));
    KurvenDiagramm->setEinheitX(QStringLiteral("1/min"));
    KurvenDiagramm->setEinheitY(QStringLiteral("Nm"));
    KurvenDiagramm->setBenutzerleiste(0);
    KurvenDiagramm->setAuswahlLeiste(0);
}

void Getriebe::MotorkennlinieZeichnen()
{
    if (AktualisierungAussetzen())
        return;
    // The maxima are reset so that a changed model can also shrink the axes. If there is no
    // positive torque at all, both maxima stay 0, and so do the axis limits.
    KennlinieMaxDrehzahl_ = 0;
    KennlinieMaxDrehmoment_ = 0;
    KurvenDiagramm->Erstellen();
    // Takes 201 samples from 0 to 10000 in steps of 50. Torque outside this range is neither drawn
    // nor counted.
    for (int i = 0; i <= 200; ++i) {
        const double n = 50.0 * i;
        const double M = Modell->TabellenAbfrage(Motordrehmoment, n);
        // Only positive torque is drawn and counts for the axes.
        if (M > 0) {
            KurvenDiagramm->Punkt(1, n, M, 1);
            if (M > KennlinieMaxDrehmoment_)
                KennlinieMaxDrehmoment_ = M;
            if (n > KennlinieMaxDrehzahl_)
                KennlinieMaxDrehzahl_ = n;
        }
    }
    KennlinienGrenzenSetzen();
}

void Getriebe::KennlinienGrenzenSetzen()
{
    // Leaves room above the curve: maxima of 6000 and 200 give axes up to 6600 and 240. anordnen
    // calls this with the stored maxima, without sampling the curve again.
    KurvenDiagramm->GrenzenNullX(1.1 * KennlinieMaxDrehzahl_);
    KurvenDiagramm->GrenzenNullY(1.2 * KennlinieMaxDrehmoment_);
    KurvenDiagramm->Wiederherstellen();
}

void Getriebe::BetriebspunktMarkieren()
{
    KurvenDiagramm->HervorhebungSetzen(Simulation->ObjektX(1, Motordrehzahl), Simulation->ObjektX(1, Motordrehmoment),
                                       QStringLiteral("Rot"), 0.05);
}

void Getriebe::GangListeFüllen()
{
    const QString tabelle = QStringLiteral("Übersetzung");
    // Both ends are raised to at least 1. For example, a table from 0 to 5 gives a = 1 and b = 5,
    // and so the list "5;4;3;2;1".
    double a = Modell->TabelleMinX(tabelle);
    if (a < 1)
        a = 1;
    double b = Modell->TabelleMaxX(tabelle);
    if (b < 1)
        b = 1;
    // Gear numbers are 16-bit counts: a larger table input overflows.
    if (!Plattform::passtInInt16(b))
        throw Verweigerung(QStringLiteral("Überlauf"));
    const int oben = Plattform::CInt(b);
    const int unten = Plattform::CInt(a);
    // Joined by ";" down to the lowest whole gear; comparing with the unrounded input would
    // leave a ";" after it, an empty button for gear 0.
    QString liste;
    for (int g = oben; g >= unten; --g) {
        liste += QString::number(g);
        if (g > unten)
            liste += u';';
    }
    PanelGänge->setSchalterListe(liste);
    // Both levers keep their position when released. The clutch lever runs only from 0 to 1 and
    // starts at the model's clutch value.
    Steuerung->setAutomatischZurück(false);
    Kupplung->setAutomatischZurück(false);
    Kupplung->setNegativeWerte(false);
    Kupplung->setWert(Modell->GrößeX(QStringLiteral("Kupplung")));
}

void Getriebe::GangKlick(const QString& Beschriftung)
{
    PanelGänge->Markieren(Beschriftung);
    // The button's label is the gear number. It is written to both the model and object 1, so that
    // both use the same gear before the flow diagram is refreshed.
    const double g = Plattform::Val(Beschriftung);
    const QString stufe = QStringLiteral("Schaltstufe");
    Modell->setGrößeX(stufe, g);
    Simulation->setObjektX(1, stufe, g);
    FlussWerteZuweisen();
}

void Getriebe::Zeitschritt()
{
    // Wraps the drive around: once the object reaches 190, it starts again at 15.
    if (Simulation->ObjektX(1, Position) >= Endposition_)
        Simulation->setObjektX(1, Position, Startposition_);
    const double w = Steuerung->Wert();
    // The one lever is split in two: 0.4 gives throttle 0.4 and brake 0, while -0.3 gives throttle
    // 0 and brake 0.3.
    Simulation->setObjektX(1, QStringLiteral("Gas"), w >= 0 ? w : 0.0);
    Simulation->setObjektX(1, QStringLiteral("Bremse"), w >= 0 ? 0.0 : -w);
    QString T;
    if (Simulation->ObjektX(1, QStringLiteral("Minimaldrehzahl")) > Simulation->ObjektX(1, Motordrehzahl))
        T = QStringLiteral("Motor stottert");
    // This check comes second, so over-revving wins when both limits are crossed. When neither
    // limit is crossed, T is not set and is still passed on.
    if (Simulation->ObjektX(1, Motordrehzahl) > Simulation->ObjektX(1, QStringLiteral("Maximaldrehzahl")))
        T = QStringLiteral("Motor überdreht");
    Simulation->WarntextAnzeigen(T, 18, QStringLiteral("Rot"));
    // The clutch lever is read again in every step, just like the throttle.
    Simulation->setObjektX(1, QStringLiteral("Kupplung"), Kupplung->Wert());
    AusgabeWertSetzen();
    FlussWerteZuweisen();
    BetriebspunktMarkieren();
}

} // namespace Quindel
