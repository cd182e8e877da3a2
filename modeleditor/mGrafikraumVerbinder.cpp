// The connectors of the model view (rate of change, assignment) and the info box, on either
// edition's surface.
#include "modeleditor/mGrafikraumIntern.h"
#include "modeleditor/mGrafikraumModellansicht.h"

#include <QStringList>
#include <cmath>

namespace Applikation::mGrafikraum {

using Plattform::Zeichenfläche;

namespace {

constexpr double Pi = 3.14159265358979;

// A plane vector in surface units for the connector geometry.
struct V {
    double x = 0.0, y = 0.0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }

void linie(Malgrund& z, V a, V b) { z.linie(a.x, a.y, b.x, b.y); }

} // namespace

Zeichenpunkt ZuordnungZeichnen(Malgrund& Ziel, double X1, double Y1, double X2, double Y2, double Spitze,
                               int Markiert, const QString& Text, double AnteilX, double AnteilY)
{
    if (Markiert == -1)
        Ziel.breite(2);
    Ziel.vorne(Ziel.farbe(QStringLiteral("Schwarz")));
    const V A{X1, Y1}, E{X2, Y2};
    // The bend takes AnteilX of the way across and AnteilY of the way down independently: AnteilX
    // 1 with AnteilY 0 bends at (X2, Y1), giving an L.
    const V M{X1 + (X2 - X1) * AnteilX, Y1 + (Y2 - Y1) * AnteilY};
    // theta makes b a vector of length Spitze pointing from the tip back toward the bend; adding π
    // flips atan's direction when the bend lies above the tip, and a level last leg takes ±π/2
    // directly instead of dividing by zero. Example: bend (0, 0), tip (0, 4), Spitze 0.1 give
    // theta π and b (0, -0.1).
    double theta;
    if (M.y == Y2)
        theta = M.x > X2 ? -Pi / 2.0 : Pi / 2.0;
    else
        theta = std::atan((X2 - M.x) / (Y2 - M.y));
    if (M.y <= Y2)
        theta += Pi;
    const V b{Spitze * std::sin(theta), Spitze * std::cos(theta)};
    // n is b turned a quarter turn, of the same length, across the leg.
    const V n{-b.y, b.x};

    Ziel.zuordnungsBeginn(A.x, A.y);
    linie(Ziel, A, M);
    // The leg stops at the head's base, 2 Spitze short of the tip; the head is 2 Spitze long and 2
    // Spitze wide.
    linie(Ziel, M, E + 2.0 * b);
    linie(Ziel, E, E + 2.0 * b + n);
    linie(Ziel, E + 2.0 * b + n, E + 2.0 * b - n);
    linie(Ziel, E + 2.0 * b - n, E);

    Ziel.vorne(Ziel.farbe(QStringLiteral("cc-rahmen2")));
    Ziel.breite(1);
    if (!Text.isEmpty()) {
        const double w = Ziel.setzen(0.0, 0.0, Text, false).Breite;
        const double h = Ziel.zuordnungsBeschriftungsHöhe(Text);
        // The label is centred on the midpoint of the last leg, both across and down.
        Ziel.setzen((M.x + X2 - w) / 2.0, (M.y + Y2 - h) / 2.0, Text, true);
    }
    return {M.x, M.y};
}

Zeichenpunkt ZuordnungZeichnen(Zeichenfläche& Ziel, double X1, double Y1, double X2, double Y2,
                               double Spitze, int Markiert, const QString& Text, double AnteilX,
                               double AnteilY)
{
    Werkbankgrund g(Ziel);
    return ZuordnungZeichnen(g, X1, Y1, X2, Y2, Spitze, Markiert, Text, AnteilX, AnteilY);
}

Zeichenpunkt ÄnderungZeichnen(Malgrund& Ziel, double X1, double Y1, double X2, double Y2, double Rohrbreite,
                              double Knopfradius, const QString& Text, int Markiert, const QString& LinkMaske)
{
    const double s = Rohrbreite, r = Knopfradius;
    if (Markiert == -1)
        Ziel.breite(2);
    Ziel.vorne(Ziel.farbe(QStringLiteral("DunkelBlau")));
    double theta;
    // Same angle rule as the assignment arrow, from the cloud P1 to the tip P2: b, of length
    // Rohrbreite, points from the tip back toward the cloud.
    if (Y1 == Y2)
        theta = X2 > X1 ? Pi / 2.0 : -Pi / 2.0;
    else
        theta = std::atan((X2 - X1) / (Y2 - Y1));
    if (Y1 <= Y2)
        theta += Pi;
    const V b{s * std::sin(theta), s * std::cos(theta)};
    const V n{-b.y, b.x};
    const V P1{X1, Y1}, P2{X2, Y2};
    // The valve sits 3 Rohrbreite from the midpoint toward the cloud.
    const V Vm = V{(X1 + X2) / 2.0, (Y1 + Y2) / 2.0} + 3.0 * b;
    // Since n has length Rohrbreite, k n reaches Knopfradius + 2 Rohrbreite, so the knob's circle
    // touches the end of the valve bar, which reaches 2 Rohrbreite out.
    const double k = r / s + 2.0;

    // The pipe's two walls, Rohrbreite apart, run to the base of a head 3 Rohrbreite long and 3
    // wide.
    linie(Ziel, P1 + 0.5 * n, P2 + 3.0 * b + 0.5 * n);
    linie(Ziel, P1 - 0.5 * n, P2 + 3.0 * b - 0.5 * n);
    linie(Ziel, P2, P2 + 3.0 * b + 1.5 * n);
    linie(Ziel, P2 + 3.0 * b + 1.5 * n, P2 + 3.0 * b - 1.5 * n);
    linie(Ziel, P2 + 3.0 * b - 1.5 * n, P2);
    // Valve: a bar across the pipe with a short tick along the pipe at each end.
    linie(Ziel, Vm + 2.0 * n, Vm - 2.0 * n);
    linie(Ziel, Vm + 2.0 * n - b, Vm + 2.0 * n + b);
    linie(Ziel, Vm - 2.0 * n - b, Vm - 2.0 * n + b);
    // The knob's side follows the flow's left-right sense; a vertical flow, with X2 equal to X1,
    // takes the +n side.
    const V C = X2 > X1 ? Vm - k * n : Vm + k * n;
    Ziel.kreis(C.x, C.y, r);
    // Four circles of radius Rohrbreite, at one and three Rohrbreite from the cloud point, form
    // the cloud; no fill is set, so they stay hollow.
    for (const V& mitte : {P1 + b + n, P1 + b - n, P1 + 3.0 * b + n, P1 + 3.0 * b - n})
        Ziel.kreis(mitte.x, mitte.y, s);

    SymbolBeschriften(Ziel, C.x, C.y + r, Text);
    Ziel.breite(1);
    // The workbench draws markers by the mask; the library's surface draws none.
    Ziel.rateLinkMarken(C.x, C.y, 0.8 * r, LinkMaske);
    return {C.x, C.y};
}

Zeichenpunkt ÄnderungZeichnen(Zeichenfläche& Ziel, double X1, double Y1, double X2, double Y2,
                              double Rohrbreite, double Knopfradius, const QString& Text,
                              int Markiert, const QString& LinkMaske)
{
    Werkbankgrund g(Ziel);
    return ÄnderungZeichnen(g, X1, Y1, X2, Y2, Rohrbreite, Knopfradius, Text, Markiert, LinkMaske);
}

void InfoTextZeichnen(Malgrund& Ziel, double X, double Y, const QString& Text, int Modus)
{
    // An empty text or any Modus other than 1 or 2 draws nothing.
    if (Text.isEmpty() || (Modus != 1 && Modus != 2))
        return;
    // The appended feed, removed again as the last piece, keeps a trailing feed as an empty last
    // line: "a\nb" gives two lines, "a\n" gives "a" and an empty line.
    QStringList zeilen = (Text + QLatin1Char('\n')).split(QLatin1Char('\n'));
    zeilen.removeLast();
    double wmax = 0.0, H = 0.0;
    for (const QString& zeile : zeilen) {
        const FormelMaß m = Ziel.setzen(0.0, 0.0, zeile, false);
        wmax = std::max(wmax, m.Breite);
        // Each line's typeset height is summed, so the box fits its lines exactly.
        H += m.Höhe;
    }
    // Half the widest line plus a margin of 0.05 on each side.
    const double a = wmax / 2.0 + 0.05;
    Ziel.vorne(Ziel.farbe(QStringLiteral("Schwarz")));
    double y;
    if (Modus == 1) {
        Ziel.kastenGefüllt(X - a, Y, X + a, Y + H, Ziel.farbe(QStringLiteral("cc-anzeige2")));
        Ziel.kastenRand(X - a, Y, X + a, Y + H, Ziel.farbe(QStringLiteral("cc-rahmen1")));
        // The underline covers only the first line; the loop turns it off after every line.
        Ziel.unterstreichen(true);
        y = Y;
    } else {
        Ziel.kastenGefüllt(X - a, Y, X + a, Y - H, Ziel.farbe(QStringLiteral("cc-anzeige1")));
        Ziel.kastenRand(X - a, Y, X + a, Y - H, Ziel.farbe(QStringLiteral("cc-rahmen1")));
        Ziel.unterstreichen(false);
        // Modus 2 starts writing at the box's top, H above Y.
        y = Y - H;
    }
    for (const QString& zeile : zeilen) {
        const double w = Ziel.setzen(0.0, 0.0, zeile, false).Breite;
        // Each line is measured again for centring, and its height moves y to the top of the next
        // line.
        y += Ziel.setzen(X - w / 2.0, y, zeile, true).Höhe;
        Ziel.unterstreichen(false);
    }
}

void InfoTextZeichnen(Zeichenfläche& Ziel, double X, double Y, const QString& Text, int Modus)
{
    Werkbankgrund g(Ziel);
    InfoTextZeichnen(g, X, Y, Text, Modus);
}

} // namespace Applikation::mGrafikraum
