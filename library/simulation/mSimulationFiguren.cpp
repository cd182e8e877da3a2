// The element figures of the traffic scene, in object units of the drawing frame.
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/simulation/mSimulation.h"
#include "library/simulation/mZeichnenSzene.h"

#include <cmath>

namespace Quindel::mSimulation {

namespace Z = mZeichnen;

namespace {

// Colour names handed to mModell::Farbe through the Z setters, for outlines and road marks.
const QString Schwarz = QStringLiteral("Schwarz");
const QString Weiß = QString::fromUtf16(u"Weiß");

// Only the exact text "oben" counts as the top view; every other perspective takes the side-view
// branches below.
bool oben(const Ansichtswerte& a)
{
    return a.Perspektive == QStringLiteral("oben");
}

// Every figure starts here: object (0, 0) lands on (x, y), and -100..+100 spans gx by gy, turned
// by richtung. The jitter amplitude passed on is 0, so figures drawn through this frame never
// shake. s.extra is not passed on.
void rahmen(double x, double y, double gx, double gy, double richtung, const Sicht& s, const Ansichtswerte& a)
{
    Z::ObjektrahmenSetzen(x, y, gx, gy, richtung, a.Zeichenfläche, s.drehX, s.drehY, s.versatzX, s.versatzY,
                          s.winkel, 0.0, a.MaßstabsHöhe, a.MaßstabsBreite);
}

// A zero-length line at the start point, then LinieBis on to the end point.
void linie(double x1, double y1, double x2, double y2)
{
    Z::PunktZeichnen(x1, y1);
    Z::LinieBis(x2, y2);
}

// Boxes and radial points of a curve about one corner (inner or outer band edge).
struct Bogen {
    // x1..y2 are opposite corners of the circle's box; x3..y4 are the points whose directions from
    // the centre start and end the arc, which runs counter-clockwise.
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

// Typ 2 to 5: outer and inner box with the common start and end points.
void kurve(int typ, double m, Bogen& außen, Bogen& innen)
{
    // a and i put both boxes around one square corner. For Typ 2 with m = 30, the outer box (-30,
    // 30)-(230, -230) has centre (100, -100) and radius 130, and the inner box (30, -30)-(170,
    // -170) has the same centre and radius 70. The band between them is 2m wide and curves about
    // radius 100. The radial points (100, 100) and (-100, -100) lie due north and due west of that
    // centre, so the arc is a quarter turn.
    const double a = 200.0 + m, i = 200.0 - m;
    switch (typ) {
    case 2:
        außen = {-m, m, a, -a, 100, 100, -100, -100};
        innen = {m, -m, i, -i, 100, 100, -100, -100};
        break;
    case 3:
        außen = {-m, -m, a, a, -100, 100, 100, -100};
        innen = {m, m, i, i, -100, 100, 100, -100};
        break;
    case 4:
        außen = {m, m, -a, -a, 100, -100, -100, 100};
        innen = {-m, -m, -i, -i, 100, -100, -100, 100};
        break;
    default:
        außen = {m, -m, -a, a, -100, -100, 100, 100};
        innen = {-m, m, -i, i, -100, -100, 100, 100};
        break;
    }
}

void torte(const Bogen& b) { Z::KreisausschnittZeichnen(b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4); }
void bogen(const Bogen& b) { Z::BogenZeichnen(b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4); }

void markenNordSüd(double m)
{
    Z::ViereckZeichnen(m / 10, 75, -m / 10, 75, -m / 10, 25, m / 10, 25);
    Z::ViereckZeichnen(m / 10, -75, -m / 10, -75, -m / 10, -25, m / 10, -25);
}

void markenWestOst(double m)
{
    Z::ViereckZeichnen(75, m / 10, 75, -m / 10, 25, -m / 10, 25, m / 10);
    Z::ViereckZeichnen(-75, m / 10, -75, -m / 10, -25, -m / 10, -25, m / 10);
}

// Only the inner quarter circle is kept: centred on the corner of that Typ with radius 100 - m, it
// touches both band edges, which is the shape the junctions cut out.
Bogen ecke(int typ, double m)
{
    Bogen außen{}, innen{};
    kurve(typ, m, außen, innen);
    return innen;
}

} // namespace

void StraßensegmentZeichnen(double x, double y, double gx, double gy, double richtung, double r, int typ,
                            const QString& farbe, const Sicht& s, const Ansichtswerte& a)
{
    // m is the band's half-width in object units: r = 0.3 gives m = 30, so the band takes 60 of
    // the 200 units.
    const double m = 100.0 * r;
    rahmen(x, y, gx, gy, richtung, s, a);
    Z::FüllfarbeSetzen(farbe);
    Z::LinienfarbeSetzen(farbe);
    Z::SpiegelungSetzen(false, false);
    // The side view ignores typ: a strip from -m to 0 under the full width, with black lines on
    // its two long edges.
    if (!oben(a)) {
        Z::LinienfarbeSetzen(farbe);
        Z::ViereckZeichnen(100, -m, 100, 0, -100, 0, -100, -m);
        Z::LinienfarbeSetzen(Schwarz);
        linie(-100, -m, 100, -m);
        linie(-100, 0, 100, 0);
        return;
    }
    switch (typ) {
    // Typ 0 and 12 run north-south; 12 adds a dark red cross strip 4 units high across the middle.
    case 0:
    case 12:
        Z::LinienfarbeSetzen(farbe);
        Z::ViereckZeichnen(m, 100, -m, 100, -m, -100, m, -100);
        Z::LinienfarbeSetzen(Schwarz);
        Z::FüllfarbeSetzen(Weiß);
        // Dashes m/5 wide from 25 to 75 and from -75 to -25, white with a black edge, drawn before
        // the road edges.
        markenNordSüd(m);
        Z::FüllfarbeSetzen(farbe);
        linie(m, -100, m, 100);
        linie(-m, -100, -m, 100);
        if (typ == 12) {
            Z::FüllfarbeSetzen(QStringLiteral("DunkelRot"));
            Z::ViereckZeichnen(m, 2, -m, 2, -m, -2, m, -2);
        }
        break;
    case 1:
        Z::LinienfarbeSetzen(farbe);
        Z::ViereckZeichnen(100, m, 100, -m, -100, -m, -100, m);
        Z::LinienfarbeSetzen(Schwarz);
        Z::FüllfarbeSetzen(Weiß);
        markenWestOst(m);
        Z::FüllfarbeSetzen(farbe);
        linie(-100, m, 100, m);
        linie(-100, -m, 100, -m);
        break;
    // Typ 2 to 5: the outer pie in the road colour, then the inner pie in the view's background
    // colour a.FH. In this order the inner pie leaves only the quarter ring. The empty fill name
    // afterwards leaves only the two black edge arcs.
    case 2:
    case 3:
    case 4:
    case 5: {
        Bogen außen{}, innen{};
        kurve(typ, m, außen, innen);
        torte(außen);
        Z::FüllfarbeSetzen(a.FH);
        Z::LinienfarbeSetzen(a.FH);
        torte(innen);
        Z::LinienfarbeSetzen(Schwarz);
        Z::FüllfarbeSetzen(QString());
        bogen(außen);
        bogen(innen);
        break;
    }
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: {
        // Corners: SE of Typ 2, NE of 3, SW of 4, NW of 5.
        struct Art {
            // q is the road area. torten and bögen are the curve types whose inner corner is cut
            // out and outlined, anzahl is how many of them are used, and nordSüd and westOst
            // choose the centre dashes.
            double q[8];
            int torten[4];
            int bögen[4];
            int anzahl;
            bool nordSüd, westOst;
        };
        // Typ 6 fills the whole square and cuts all four corners. Types 7 to 10 each cover the
        // through road plus one arm: 7 spans x from -100 to m and cuts NW and SW; 8 spans -m to
        // 100 with SE and NE; 9 spans y from -m to 100 with NE and NW; 10 spans -100 to m with SW
        // and SE.
        const Art arten[] = {
            {{-100, -100, -100, 100, 100, 100, 100, -100}, {2, 3, 4, 5}, {2, 3, 4, 5}, 4, true, true},
            {{-100, -100, -100, 100, m, 100, m, -100}, {5, 4}, {4, 5}, 2, true, false},
            {{-m, -100, -m, 100, 100, 100, 100, -100}, {2, 3}, {2, 3}, 2, true, false},
            {{-100, -m, -100, 100, 100, 100, 100, -m}, {3, 5}, {3, 5}, 2, false, true},
            {{-100, -100, -100, m, 100, m, 100, -100}, {4, 2}, {4, 2}, 2, false, true},
        };
        // typ 6 to 10 gives index 0 to 4.
        const Art& k = arten[typ - 6];
        // Empty line colour: the road area is drawn without outline in the fill colour set at the
        // start, farbe.
        Z::LinienfarbeSetzen(QString());
        Z::ViereckZeichnen(k.q[0], k.q[1], k.q[2], k.q[3], k.q[4], k.q[5], k.q[6], k.q[7]);
        Z::LinienfarbeSetzen(a.FH);
        Z::FüllfarbeSetzen(a.FH);
        for (int i = 0; i < k.anzahl; ++i)
            torte(ecke(k.torten[i], m));
        Z::LinienfarbeSetzen(Schwarz);
        // The one straight edge of a T junction is the side without an arm; Typ 6 has none and
        // clears the fill instead.
        switch (typ) {
        case 6: Z::FüllfarbeSetzen(QString()); break;
        case 7: linie(m, -100, m, 100); break;
        case 8: linie(-m, -100, -m, 100); break;
        case 9: linie(-100, -m, 100, -m); break;
        default: linie(-100, m, 100, m); break;
        }
        for (int i = 0; i < k.anzahl; ++i)
            bogen(ecke(k.bögen[i], m));
        Z::FüllfarbeSetzen(Weiß);
        if (k.nordSüd)
            markenNordSüd(m);
        if (k.westOst)
            markenWestOst(m);
        break;
    }
    // Other typ values draw nothing, though frame and colours are already set.
    default:
        break;
    }
}

void AmpelZeichnen(double x, double y, double gx, double gy, double richtung, int zustand, const Sicht& s,
                   int ansicht, const Ansichtswerte& a)
{
    rahmen(x, y, gx, gy, richtung, s, a);
    Z::SpiegelungSetzen(false, false);
    Z::LinienfarbeSetzen(Schwarz);
    const QString rot = QStringLiteral("MittelRot"), gelb = QStringLiteral("MittelGelb"),
                  grün = QString::fromUtf16(u"MittelGrün"), dunkel = QStringLiteral("DunkelGrau");
    // Ansicht 3 to 6 show a single lamp, offset 13 units left, right, up or down in that order.
    // Its colour follows zustand: 1 red, 2 or 4 yellow, 3 green.
    if (ansicht >= 3 && ansicht <= 6) {
        if (zustand == 1)
            Z::FüllfarbeSetzen(rot);
        else if (zustand == 2 || zustand == 4)
            Z::FüllfarbeSetzen(gelb);
        else if (zustand == 3)
            Z::FüllfarbeSetzen(grün);
        const double lampe[4][2] = {{-13, 0}, {13, 0}, {0, 13}, {0, -13}};
        Z::EllipseZeichnen(lampe[ansicht - 3][0], lampe[ansicht - 3][1], 15);
        Z::FüllfarbeSetzen(Schwarz);
        Z::ViereckZeichnen(15, 15, 15, -15, -15, -15, -15, 15);
        return;
    }
    // Other views stack three lamps at heights 80, 45 and 10, shifted 13 units right for ansicht
    // 0, left for 1, and centred otherwise.
    const double o = ansicht == 0 ? 13.0 : ansicht == 1 ? -13.0 : 0.0;
    // Zustand 1 lights red, 2 red and yellow, 3 green, 4 yellow; each unlit lamp is dark grey.
    Z::FüllfarbeSetzen(zustand == 1 || zustand == 2 ? rot : dunkel);
    Z::EllipseZeichnen(o, 80, 15);
    Z::FüllfarbeSetzen(zustand == 2 || zustand == 4 ? gelb : dunkel);
    Z::EllipseZeichnen(o, 45, 15);
    Z::FüllfarbeSetzen(zustand == 3 ? grün : dunkel);
    Z::EllipseZeichnen(o, 10, 15);
    Z::FüllfarbeSetzen(Schwarz);
    // Black housing from -10 to 100, then a white pole 6 units wide down to -100.
    Z::ViereckZeichnen(-15, -10, -15, 100, 15, 100, 15, -10);
    Z::FüllfarbeSetzen(Weiß);
    Z::ViereckZeichnen(-3, -10, -3, -100, 3, -100, 3, -10);
}

void GegenstandZeichnen(double x, double y, double gx, double gy, double richtung, int typ, const Sicht& s,
                        const QString& farbe1, const QString& farbe2, const Ansichtswerte& a)
{
    rahmen(x, y, gx, gy, richtung, s, a);
    Z::SpiegelungSetzen(false, false);
    const QString mittelRot = QStringLiteral("MittelRot");
    switch (typ) {
    // Typ 0: a red strip 40 wide over the full height, with cross lines every 20 units and short
    // middle lines in every other row.
    case 0:
        Z::LinienfarbeSetzen(Schwarz);
        Z::FüllfarbeSetzen(mittelRot);
        Z::ViereckZeichnen(20, -100, 20, 100, -20, 100, -20, -100);
        for (int y0 = -80; y0 <= 80; y0 += 20)
            linie(-20, y0, 20, y0);
        for (int y0 = -100; y0 <= 80; y0 += 40)
            linie(0, y0, 0, y0 + 20);
        break;
    case 1:
        Z::LinienfarbeSetzen(Schwarz);
        // Top view: a rectangle with a ridge from (-60, 0) to (60, 0) joined to all four corners,
        // plus a small square.
        if (oben(a)) {
            Z::FüllfarbeSetzen(farbe2);
            Z::ViereckZeichnen(-100, -60, 100, -60, 100, 60, -100, 60);
            Z::PunktZeichnen(-100, -60);
            Z::LinieBis(-60, 0);
            Z::LinieBis(60, 0);
            Z::LinieBis(100, -60);
            linie(-100, 60, -60, 0);
            linie(100, 60, 60, 0);
            Z::ViereckZeichnen(20, -20, 20, -40, 40, -40, 40, -20);
        } else {
            // Side view: a body in farbe1 with two blue panes crossed by farbe2 bars, a farbe2
            // trapezoid on top, and farbe2 blocks at the right and above the trapezoid.
            Z::FüllfarbeSetzen(farbe1);
            Z::ViereckZeichnen(-100, -80, 100, -80, 100, 40, -100, 40);
            Z::FüllfarbeSetzen(QStringLiteral("FensterBlau"));
            Z::ViereckZeichnen(-80, 20, -40, 20, -40, -40, -80, -40);
            Z::ViereckZeichnen(-20, 20, 20, 20, 20, -40, -20, -40);
            Z::FüllfarbeSetzen(farbe2);
            Z::ViereckZeichnen(-100, 40, 100, 40, 60, 80, -60, 80);
            Z::ViereckZeichnen(40, 0, 80, 0, 80, -80, 40, -80);
            Z::ViereckZeichnen(-80, -8, -40, -8, -40, -12, -80, -12);
            Z::ViereckZeichnen(-20, -8, 20, -8, 20, -12, -20, -12);
            Z::ViereckZeichnen(-2, 20, 2, 20, 2, -40, -2, -40);
            Z::ViereckZeichnen(-62, 20, -58, 20, -58, -40, -62, -40);
            Z::ViereckZeichnen(20, 100, 40, 100, 40, 60, 20, 60);
        }
        break;
    case 2: {
        Z::LinienfarbeSetzen(Schwarz);
        Z::FüllfarbeSetzen(QStringLiteral("DunkelBraun"));
        // Typ 2: a trunk outline in the side view or a disc of radius 15 in the top view, then
        // dots for index 0 to 350. ZufallsFarbe, ZufallsPunktX and ZufallsPunktY therefore need at
        // least 351 entries.
        const bool draufsicht = oben(a);
        if (draufsicht)
            Z::EllipseZeichnen(0, 0, 15);
        else
            Z::VieleckZeichnen(QStringLiteral("-10,-20;10,-20;10,-75;13,-85;20,-90;30,-100;"
                                              "-30,-100;-20,-90;-13,-85;-10,-75"));
        // Empty line colour, so the dots have no outline.
        Z::LinienfarbeSetzen(QString());
        for (std::size_t i = 0; i <= 350; ++i) {
            Z::FüllfarbeSetzen(mBerechnung::ZufallsFarbe[i]);
            // The side view lifts the dots 30 units and shrinks them from radius 10 to 8.
            if (draufsicht)
                Z::EllipseZeichnen(mBerechnung::ZufallsPunktX[i], mBerechnung::ZufallsPunktY[i], 10);
            else
                Z::EllipseZeichnen(mBerechnung::ZufallsPunktX[i], mBerechnung::ZufallsPunktY[i] + 30, 8);
        }
        break;
    }
    case 3:
        Z::LinienfarbeSetzen(Schwarz);
        Z::FüllfarbeSetzen(Weiß);
        Z::ViereckZeichnen(100, 10, 100, -10, -100, -10, -100, 10);
        Z::FüllfarbeSetzen(mittelRot);
        // x0 takes -100, -60, -20, 20, 60 and 100: six red blocks 20 wide on the white bar.
        for (int x0 = -100; x0 <= 100; x0 += 40)
            Z::ViereckZeichnen(x0, 10, x0 + 20, 10, x0 + 20, -10, x0, -10);
        break;
    case 4:
        Z::LinienfarbeSetzen(Schwarz);
        Z::FüllfarbeSetzen(Weiß);
        Z::ViereckZeichnen(10, 100, 10, -100, -10, -100, -10, 100);
        Z::FüllfarbeSetzen(mittelRot);
        // The same six blocks, stacked along the vertical bar.
        for (int y0 = -100; y0 <= 100; y0 += 40)
            Z::ViereckZeichnen(10, y0, 10, y0 + 20, -10, y0 + 20, -10, y0);
        break;
    case 5:
        Z::LinienfarbeSetzen(Schwarz);
        Z::FüllfarbeSetzen(Schwarz);
        // Typ 5: a black pole from 0 to 100 and a triangle in farbe1 from (5, 40) through (100,
        // 70) to (5, 100).
        Z::ViereckZeichnen(5, 0, -5, 0, -5, 100, 5, 100);
        Z::FüllfarbeSetzen(farbe1);
        Z::DreieckZeichnen(5, 40, 100, 70, 5, 100);
        break;
    default:
        break;
    }
}

QPointF VektorpfeilZeichnen(double fußX, double fußY, double L, double winkel, double B, const QString& wertAnpassung,
                            const QString& farbe, const Sicht& s, const QString& beschriftung, const Ansichtswerte& a,
                            double M)
{
    // größe is the label's font value: floor(3.5 L) when everything scales and floor(3.5 B) when
    // only the length does; L = 2 gives 7.
    double größe = 0.0;
    if (wertAnpassung == QStringLiteral("AllesProportional")) {
        if (L == 0.0)
            return {};
        // A square frame L·M wide, so the width grows with the length. The shaft ends at object x
        // = 100, so the drawn arrow is L·M/2 long: L = 4 and M = 10 give a frame 40 wide and a tip
        // 20 units from the foot.
        rahmen(fußX, fußY, L * M, L * M, winkel, s, a);
        größe = std::floor(3.5 * L);
    } else if (wertAnpassung == QString::fromUtf16(u"LängeProportional")) {
        if (L == 0.0 || B == 0.0)
            return {};
        // Only the length follows L. The frame height is B, so the shaft is B/10 thick (20 of 200
        // units) and the head B/4.
        rahmen(fußX, fußY, L * M, B, winkel, s, a);
        größe = std::floor(3.5 * B);
    } else {
        // Any other mode draws nothing and returns the tip from the frame set last.
        return Z::PunktTransformieren(100.0, 0.0, 1.0);
    }
    Z::SpiegelungSetzen(false, false);
    Z::LinienfarbeSetzen(Schwarz);
    Z::FüllfarbeSetzen(farbe);
    // Shaft from 0 to 70 with half-width 10, then the head to the tip at (100, 0). The foot is
    // object x = 0, the frame position.
    Z::VieleckZeichnen(QStringLiteral("0,-10;70,-10;70,-25;100,0;70,25;70,10;0,10"));
    // The label is placed in surface units, a quarter of L (without M) from the foot along winkel,
    // and rotated with it.
    Z::TextAusgeben(fußX + L / 4.0 * std::cos(winkel), fußY - L / 4.0 * std::sin(winkel), winkel, größe,
                    beschriftung);
    // Factor 1 gives the tip in surface units, with the frame turn and view rotation applied.
    return Z::PunktTransformieren(100.0, 0.0, 1.0);
}

void LinearkombiKreisZeichnen(double x, double y, double R, double dicke, const QString& farbe, const Sicht& s,
                              const Ansichtswerte& a)
{
    // Drawn only in the top view and with a surface.
    if (!oben(a) || !a.Zeichenfläche)
        return;
    // Box R by R around (x, y), so the radius-100 circle has diameter R.
    rahmen(x, y, R, R, 0.0, s, a);
    // Fill style 1, as an empty fill name would set; line width is dicke truncated, and width 1 is
    // restored at the end.
    a.Zeichenfläche->setFillStyle(1);
    a.Zeichenfläche->setDrawWidth(static_cast<int>(dicke));
    Z::LinienfarbeSetzen(farbe);
    Z::EllipseZeichnen(0, 0, 100);
    a.Zeichenfläche->setDrawWidth(1);
}

void NullpunktZeichnen(double größe, double dicke, const QString& farbe, const Sicht& s, const Ansichtswerte& a)
{
    if (!oben(a) || !a.Zeichenfläche)
        return;
    rahmen(0.0, 0.0, größe, größe, 0.0, s, a);
    a.Zeichenfläche->setFillStyle(1);
    a.Zeichenfläche->setDrawWidth(static_cast<int>(dicke));
    Z::LinienfarbeSetzen(farbe);
    Z::EllipseZeichnen(0, 0, 100);
    // d = 99/√2 ≈ 70.0, so both diagonals end on radius 99, just inside the circle of radius 100.
    const double d = 99.0 / std::sqrt(2.0);
    linie(-d, -d, d, d);
    linie(-d, d, d, -d);
    a.Zeichenfläche->setDrawWidth(1);
}

} // namespace Quindel::mSimulation
