// The pictures drawn instead of a structure diagram: the info cards of a light source and of a
// camera, and the pictograms of an object without a model and of nothing chosen.
#include "modeleditor/Bildflaeche.h"
#include "modeleditor/cModell.h"
#include "modeleditor/mGrafikraumModellansicht.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"
#include "scene/mObjektraum.h"

#include <QPointF>
#include <vector>

namespace Applikation {

namespace B = Bildfläche;

namespace {

// These colours are shared by all four pictures. The yellow marks the lit or active part of each
// picture.
const QColor grau220(220, 220, 220), grau180(180, 180, 180), gelb(255, 255, 100), schwarz(0, 0, 0);

// Points of a picture: (a, b) lies at (X + a·s, Y + b·s).
struct Bild {
    // z is the surface every call draws on. X and Y are the picture's origin in surface units, and
    // s is the number of surface units per picture unit.
    Plattform::Zeichenfläche& z;
    double X, Y, s;
    // Maps a picture coordinate to the surface. With X = 100 and s = 2, a = -30 lands at 40.
    double x(double a) const { return X + a * s; }
    double y(double b) const { return Y + b * s; }
    // Both corners are mapped, so a box can be given with its corners in either order, as the
    // pictures below do.
    void kastenGefüllt(double a1, double b1, double a2, double b2, const QColor& f) const
    {
        B::kastenGefüllt(z, x(a1), y(b1), x(a2), y(b2), f);
    }
    void kastenRand(double a1, double b1, double a2, double b2) const
    {
        // The outline takes whatever pen colour z reports at the time of the call, so it follows
        // the last B::vorne.
        B::kastenRand(z, x(a1), y(b1), x(a2), y(b2), z.stiftFarbe());
    }
    void linie(double a1, double b1, double a2, double b2) const { B::linie(z, x(a1), y(b1), x(a2), y(b2)); }
    // All points are mapped first and then consecutive ones are joined. An empty or one-point list
    // draws nothing. The line is not closed unless the last point repeats the first.
    void polylinie(std::initializer_list<QPointF> punkte) const
    {
        std::vector<QPointF> p;
        for (const QPointF& q : punkte)
            p.emplace_back(x(q.x()), y(q.y()));
        for (std::size_t i = 1; i < p.size(); ++i)
            B::linie(z, p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y());
    }
    // The radius is scaled by s like the coordinates.
    void kreis(double a, double b, double r) const { B::kreis(z, x(a), y(b), r * s); }
};

QString drei(double a, double b, double c)
{
    const QString t = QStringLiteral(" \\ ");
    return Plattform::CStr(a) + t + Plattform::CStr(b) + t + Plattform::CStr(c);
}

} // namespace

void cModell::LichtquellenKarteZeichnen(double X, double Y, double s)
{
    // BO counts the objects first and then the light sources. With 3 objects and BO = 5, nummer is
    // 2, the second light.
    const int nummer = BO - mObjektraum::AnzahlObjekte();
    // Nothing is drawn without a surface or when BO does not point into the lights.
    if (!temp_ || nummer < 1 || nummer > mObjektraum::AnzahlLichtquellen())
        return;
    // The lights are stored from index 0, while nummer starts at 1.
    const LichtquellenDaten& l = mObjektraum::Lichtquellen[static_cast<std::size_t>(nummer - 1)];
    Plattform::Zeichenfläche& z = *temp_;
    const Bild b{z, X, Y, s};
    B::breite(z, 1.0);
    B::vorne(z, schwarz);
    b.kastenGefüllt(-2, -25, 2, -70, grau220);
    b.linie(-2, -25, -2, -70);
    b.linie(2, -25, 2, -70);
    // The bulb is drawn twice. It is first filled yellow, then drawn hollow so that its outline
    // appears in the pen colour.
    B::füllen(z, gelb);
    b.kreis(0, 15, 10);
    B::hohl(z);
    b.kreis(0, 15, 10);
    // Covers the bulb between b = 0 and b = 15 with the background colour, so the shade drawn next
    // shows in front of it.
    b.kastenGefüllt(-15, 15, 15, 0, B::farbe(FarbeHintergrund()));
    b.linie(-30, 15, 30, 15);
    b.linie(-30, 15, -10, -5);
    b.linie(30, 15, 10, -5);
    b.kastenGefüllt(-10, -5, 10, -25, grau180);
    b.linie(-10, -5, -10, -25);
    b.linie(10, -5, 10, -25);
    b.linie(-10, -25, 10, -25);
    // These four lines are rays below and beside the bulb, reaching out to b = 60.
    b.linie(-7, 38, -15, 60);
    b.linie(7, 38, 15, 60);
    b.linie(-20, 30, -40, 45);
    b.linie(20, 30, 40, 45);
    const QChar LF(u'\n');
    const QString text = QStringLiteral("*Lichtquelle") + QString::number(nummer) + QLatin1Char('*') + LF
        + QStringLiteral("Positon = ") + drei(l.Position.x, l.Position.y, l.Position.z) + LF
        + QStringLiteral("Richtung = ") + drei(l.Richtung.x, l.Richtung.y, l.Richtung.z) + LF
        + QStringLiteral("Abstrahlwinkel = ") + Plattform::CStr(l.Abstrahlwinkel) + LF
        + QStringLiteral("Helligkeit = ") + Plattform::CStr(l.Helligkeit) + LF + QStringLiteral("Farbe = ")
        + drei(l.FarbeRot, l.FarbeGrün, l.FarbeBlau);
    // The text starts 70 picture units below Y, past the rays' ends at 60. The distance is scaled
    // by s like the picture.
    mGrafikraum::InfoTextZeichnen(z, X, Y + 70.0 * s, text, 1);
}

void cModell::KameraKarteZeichnen(double X, double Y, double s)
{
    // Cameras follow the lights in the BO numbering. With 3 objects and 2 lights, BO = 6 gives
    // camera 1.
    const int nummer = BO - mObjektraum::AnzahlObjekte() - mObjektraum::AnzahlLichtquellen();
    if (!temp_ || nummer < 1 || nummer > mObjektraum::AnzahlKameras())
        return;
    const KameraDaten& k = mObjektraum::Kameras[static_cast<std::size_t>(nummer - 1)];
    Plattform::Zeichenfläche& z = *temp_;
    const Bild b{z, X, Y, s};
    B::breite(z, 1.0);
    B::vorne(z, schwarz);
    // Each box is filled and then outlined in the current pen colour.
    auto kasten = [&b](double a1, double b1, double a2, double b2, const QColor& f) {
        b.kastenGefüllt(a1, b1, a2, b2, f);
        b.kastenRand(a1, b1, a2, b2);
    };
    kasten(-30, 0, 30, -30, grau180);
    kasten(-10, 0, 10, 5, grau220);
    kasten(-25, -8, -15, -25, grau220);
    kasten(0, -20, 5, -25, gelb);
    kasten(10, -20, 15, -25, gelb);
    kasten(20, -20, 25, -25, gelb);
    // Two slanted double lines run from the top box's edge at b = 5 down to b = 70, each closed by
    // a short cross line.
    b.linie(0, 5, -20, 70);
    b.linie(-5, 5, -25, 70);
    b.linie(-20, 70, -25, 70);
    b.linie(0, 5, 20, 70);
    b.linie(5, 5, 25, 70);
    b.linie(20, 70, 25, 70);
    // A trapezoid on the body's right side, open toward the body.
    b.linie(30, -10, 45, 0);
    b.linie(30, -20, 45, -30);
    b.linie(45, 0, 45, -30);
    const QChar LF(u'\n');
    const QString text = QStringLiteral("*Kamera") + QString::number(nummer) + QLatin1Char('*') + LF
        + QStringLiteral("Positionsmodus = ") + k.PositionsModus + LF + QStringLiteral("Positon = ")
        + drei(k.Position.x, k.Position.y, k.Position.z) + LF + QStringLiteral("Richtungsmodus = ")
        + k.RichtungsModus + LF + QStringLiteral("Richtung = ") + drei(k.Richtung.x, k.Richtung.y, k.Richtung.z)
        + LF + QStringLiteral("Bezugsobjekt = ") + k.BezugsObjekt + LF + QStringLiteral("Zoomfaktor = ")
        + Plattform::CStr(k.Zoom) + LF + QStringLiteral("Drehwinkel = ") + Plattform::CStr(k.DrehWinkel);
    // The text starts 80 units below Y, past the lines' ends at 70.
    mGrafikraum::InfoTextZeichnen(z, X, Y + 80.0 * s, text, 1);
}

void cModell::OhneModellZeichnen(double X, double Y, double s)
{
    if (!temp_)
        return;
    Plattform::Zeichenfläche& z = *temp_;
    const Bild b{z, X, Y, s};
    B::breite(z, 1.0);
    // Three discs are drawn, largest first, so each smaller one stays visible on top. Pen and fill
    // share each disc's colour, so no black rim appears.
    for (const auto& [r, farbe] : {std::pair{40.0, grau180}, std::pair{25.0, grau220}, std::pair{10.0, gelb}}) {
        B::vorne(z, farbe);
        B::füllen(z, farbe);
        b.kreis(0, 0, r);
    }
    B::vorne(z, schwarz);
    B::hohl(z);
    // Two open lines mirrored about a = 0. Each starts at (0, -10) and ends at (0, 10).
    b.polylinie({{0, -10}, {40, -50}, {50, -40}, {10, 0}, {50, 40}, {40, 50}, {0, 10}});
    b.polylinie({{0, -10}, {-40, -50}, {-50, -40}, {-10, 0}, {-50, 40}, {-40, 50}, {0, 10}});
}

void cModell::NichtsGewähltZeichnen(double X, double Y, double s)
{
    if (!temp_)
        return;
    Plattform::Zeichenfläche& z = *temp_;
    const Bild b{z, X, Y, s};
    B::breite(z, 1.0);
    B::vorne(z, schwarz);
    // These boxes are filled without outlines. The polyline below draws one outline around all
    // three, closed because it ends at its start (10, 0).
    b.kastenGefüllt(-10, 20, 10, 40, grau180);
    b.kastenGefüllt(-30, -10, -10, -20, grau220);
    b.kastenGefüllt(30, 0, 10, -20, grau220);
    b.polylinie({{10, 0}, {10, -20}, {-10, -20}, {-10, -10}, {-30, -10}, {-30, -20}, {-10, -40}, {10, -40},
                 {30, -20}, {30, 0}, {10, 20}, {10, 40}, {-10, 40}, {-10, 20}, {10, 0}});
    // The yellow box apart from the shape gets its own outline.
    b.kastenGefüllt(-10, 50, 10, 70, gelb);
    b.kastenRand(-10, 50, 10, 70);
}

} // namespace Applikation
