// The connectors of the model view (rate of change, assignment) and the info box.
#include "modeleditor/Bildflaeche.h"
#include "modeleditor/mGrafikraumIntern.h"
#include "modeleditor/mGrafikraumModellansicht.h"

#include <QStringList>
#include <cmath>

namespace Applikation::mGrafikraum {

namespace B = Bildfläche;
using Plattform::Zeichenfläche;

namespace {

constexpr double Pi = 3.14159265358979;

struct V {
    double x = 0.0, y = 0.0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }

void linie(Zeichenfläche& z, V a, V b) { B::linie(z, a.x, a.y, b.x, b.y); }

} // namespace

Zeichenpunkt ZuordnungZeichnen(Zeichenfläche& Ziel, double X1, double Y1, double X2, double Y2,
                               double Spitze, int Markiert, const QString& Text, double AnteilX,
                               double AnteilY)
{
    if (Markiert == -1)
        B::breite(Ziel, 2.0);
    B::vorne(Ziel, B::farbe(QStringLiteral("Schwarz")));
    const V A{X1, Y1}, E{X2, Y2};
    const V M{X1 + (X2 - X1) * AnteilX, Y1 + (Y2 - Y1) * AnteilY};
    double theta;
    if (M.y == Y2)
        theta = M.x > X2 ? -Pi / 2.0 : Pi / 2.0;
    else
        theta = std::atan((X2 - M.x) / (Y2 - M.y));
    if (M.y <= Y2)
        theta += Pi;
    const V b{Spitze * std::sin(theta), Spitze * std::cos(theta)};
    const V n{-b.y, b.x};

    B::punkt(Ziel, A.x, A.y);
    linie(Ziel, A, M);
    linie(Ziel, M, E + 2.0 * b);
    linie(Ziel, E, E + 2.0 * b + n);
    linie(Ziel, E + 2.0 * b + n, E + 2.0 * b - n);
    linie(Ziel, E + 2.0 * b - n, E);

    B::vorne(Ziel, B::farbe(QStringLiteral("cc-rahmen2")));
    B::breite(Ziel, 1.0);
    if (!Text.isEmpty()) {
        const double w = FormelSchreiben(Ziel, 0.0, 0.0, Text, 0).Breite;
        const double h = FormelZeilenHöhe(Ziel, 2, 0);
        FormelSchreiben(Ziel, (M.x + X2 - w) / 2.0, (M.y + Y2 - h) / 2.0, Text, -1);
    }
    return {M.x, M.y};
}

Zeichenpunkt ÄnderungZeichnen(Zeichenfläche& Ziel, double X1, double Y1, double X2, double Y2,
                              double Rohrbreite, double Knopfradius, const QString& Text,
                              int Markiert, const QString& LinkMaske)
{
    const double s = Rohrbreite, r = Knopfradius;
    if (Markiert == -1)
        B::breite(Ziel, 2.0);
    B::vorne(Ziel, B::farbe(QStringLiteral("DunkelBlau")));
    double theta;
    if (Y1 == Y2)
        theta = X2 > X1 ? Pi / 2.0 : -Pi / 2.0;
    else
        theta = std::atan((X2 - X1) / (Y2 - Y1));
    if (Y1 <= Y2)
        theta += Pi;
    const V b{s * std::sin(theta), s * std::cos(theta)};
    const V n{-b.y, b.x};
    const V P1{X1, Y1}, P2{X2, Y2};
    const V Vm = V{(X1 + X2) / 2.0, (Y1 + Y2) / 2.0} + 3.0 * b;
    const double k = r / s + 2.0;

    linie(Ziel, P1 + 0.5 * n, P2 + 3.0 * b + 0.5 * n);
    linie(Ziel, P1 - 0.5 * n, P2 + 3.0 * b - 0.5 * n);
    linie(Ziel, P2, P2 + 3.0 * b + 1.5 * n);
    linie(Ziel, P2 + 3.0 * b + 1.5 * n, P2 + 3.0 * b - 1.5 * n);
    linie(Ziel, P2 + 3.0 * b - 1.5 * n, P2);
    linie(Ziel, Vm + 2.0 * n, Vm - 2.0 * n);
    linie(Ziel, Vm + 2.0 * n - b, Vm + 2.0 * n + b);
    linie(Ziel, Vm - 2.0 * n - b, Vm - 2.0 * n + b);
    const V C = X2 > X1 ? Vm - k * n : Vm + k * n;
    B::kreis(Ziel, C.x, C.y, r);
    for (const V& mitte : {P1 + b + n, P1 + b - n, P1 + 3.0 * b + n, P1 + 3.0 * b - n})
        B::kreis(Ziel, mitte.x, mitte.y, s);

    SymbolBeschriften(Ziel, C.x, C.y + r, Text);
    B::breite(Ziel, 1.0);
    LinkMarkenZeichnen(Ziel, C.x, C.y, 0.8 * r, LinkMaske, false);
    return {C.x, C.y};
}

void InfoTextZeichnen(Zeichenfläche& Ziel, double X, double Y, const QString& Text, int Modus)
{
    if (Text.isEmpty() || (Modus != 1 && Modus != 2))
        return;
    QStringList zeilen = (Text + QLatin1Char('\n')).split(QLatin1Char('\n'));
    zeilen.removeLast();
    double wmax = 0.0, H = 0.0;
    for (const QString& zeile : zeilen) {
        const FormelMaß m = FormelSchreiben(Ziel, 0.0, 0.0, zeile, 0);
        wmax = std::max(wmax, m.Breite);
        H += m.Höhe;
    }
    const double a = wmax / 2.0 + 0.05;
    B::vorne(Ziel, B::farbe(QStringLiteral("Schwarz")));
    double y;
    if (Modus == 1) {
        B::kastenGefüllt(Ziel, X - a, Y, X + a, Y + H, B::farbe(QStringLiteral("cc-anzeige2")));
        B::kastenRand(Ziel, X - a, Y, X + a, Y + H, B::farbe(QStringLiteral("cc-rahmen1")));
        B::setUnterstrichen(Ziel, true);
        y = Y;
    } else {
        B::kastenGefüllt(Ziel, X - a, Y, X + a, Y - H, B::farbe(QStringLiteral("cc-anzeige1")));
        B::kastenRand(Ziel, X - a, Y, X + a, Y - H, B::farbe(QStringLiteral("cc-rahmen1")));
        B::setUnterstrichen(Ziel, false);
        y = Y - H;
    }
    for (const QString& zeile : zeilen) {
        const double w = FormelSchreiben(Ziel, 0.0, 0.0, zeile, 0).Breite;
        y += FormelSchreiben(Ziel, X - w / 2.0, y, zeile, -1).Höhe;
        B::setUnterstrichen(Ziel, false);
    }
}

} // namespace Applikation::mGrafikraum
