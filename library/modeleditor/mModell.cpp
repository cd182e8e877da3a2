#include "library/modeleditor/mModell.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mZeichnen.h"

#include <array>
#include <cmath>

namespace Quindel::mModell {

namespace {

constexpr double Wurzel3 = 1.7320508075688772;

void beschriftungUnter(Bildfläche& f, double x, double yb, const QString& beschriftung)
{
    if (beschriftung.isEmpty())
        return;
    const double w = mZeichnen::FormelSchreiben(f, 0.0, 0.0, beschriftung, false);
    mZeichnen::FormelSchreiben(f, x - w / 2.0, yb, beschriftung, true);
}

void dreieck(Bildfläche& f, double x, double y, double m, double richtung)
{
    f.setFillColor(Farbe(QStringLiteral("cc-anzeige1")));
    f.setFillStyle(0);
    const std::array<QPointF, 3> p{QPointF(x - m / Wurzel3, y), QPointF(x + m / Wurzel3, y),
                                   QPointF(x, y + richtung * m)};
    f.Polygon(p);
    f.setFillStyle(1);
}

void verknüpfungsMarken(Bildfläche& f, double x, double y, double m, const QString& maske)
{
    if (maske.size() >= 2 && maske[1] == u'u')
        dreieck(f, x, y, m, -1.0);
    if (!maske.isEmpty() && maske[0] == u'd')
        dreieck(f, x, y, m, 1.0);
}

// Unit vector u and the angle rule of the painters, for the direction from (ax, ay) to (bx, by)
// with a horizontal tie resolved as the old code did.
QPointF einheit(double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    if (dy == 0.0)
        return {dx > 0.0 ? 1.0 : -1.0, 0.0};
    const double l = std::hypot(dx, dy);
    return {dx / l, dy / l};
}

} // namespace

QColor Farbe(const QString& farbText)
{
    const int w = mBerechnung::FarbeAusText(farbText);
    return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}

void FüllungSetzen(Bildfläche& f, bool erforderlich, bool dateiReferenziert)
{
    if (erforderlich && dateiReferenziert) {
        f.setFillStyle(0);
        f.setFillColor(Farbe(QStringLiteral("Hellgrün")));
    } else if (erforderlich) {
        f.setFillStyle(0);
        f.setFillColor(Farbe(QStringLiteral("Hellblau")));
    } else if (dateiReferenziert) {
        f.setFillStyle(0);
        f.setFillColor(Farbe(QStringLiteral("Hellgelb")));
    } else {
        f.setFillColor(Farbe(QStringLiteral("Hellblau")));
    }
}

void ZustandZeichnen(Bildfläche& f, double x, double y, double breite, double höhe, const QString& beschriftung,
                     bool ausgewählt, const QString& maske, bool erforderlich, bool dateiReferenziert)
{
    if (ausgewählt)
        f.setDrawWidth(2);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    FüllungSetzen(f, erforderlich, dateiReferenziert);
    // The box takes the fill in force; its outline is black.
    const std::array<QPointF, 4> ecken{QPointF(x - breite / 2, y - höhe / 2), QPointF(x + breite / 2, y - höhe / 2),
                                       QPointF(x + breite / 2, y + höhe / 2), QPointF(x - breite / 2, y + höhe / 2)};
    if (f.FillStyle() == 0)
        f.BoxGefüllt(ecken[0].x(), ecken[0].y(), ecken[2].x(), ecken[2].y(), f.FillColor());
    f.Box(ecken[0].x(), ecken[0].y(), ecken[2].x(), ecken[2].y(), QColor(0, 0, 0));
    beschriftungUnter(f, x, y + höhe / 2, beschriftung);
    f.setDrawWidth(1);
    verknüpfungsMarken(f, x, y, 0.45 * höhe, maske);
    f.setFillStyle(1);
}

void KreisSymbolZeichnen(Bildfläche& f, double x, double y, double r, int art, const QString& beschriftung,
                         bool ausgewählt, const QString& maske, bool erforderlich, bool dateiReferenziert,
                         int variante)
{
    if (ausgewählt)
        f.setDrawWidth(2);
    QString umriss = QStringLiteral("Schwarz");
    if (art == 1)
        umriss = variante != 0 ? QStringLiteral("Blau") : QStringLiteral("Schwarz");
    else if (art == 2)
        umriss = QStringLiteral("MittelRot");
    f.setForeColor(Farbe(umriss));
    FüllungSetzen(f, erforderlich, dateiReferenziert);
    f.Circle(x, y, r);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    beschriftungUnter(f, x, y + r, beschriftung);
    f.setDrawWidth(1);
    verknüpfungsMarken(f, x, y, 0.8 * r, maske);
    f.setFillStyle(1);
}

void VerzweigungZeichnen(Bildfläche& f, double x, double y, double r, const QString& beschriftung,
                         bool ausgewählt, const QString& maske, bool erforderlich, bool dateiReferenziert)
{
    if (ausgewählt)
        f.setDrawWidth(2);
    FüllungSetzen(f, erforderlich, dateiReferenziert);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    const std::array<QPointF, 4> raute{QPointF(x, y + r), QPointF(x + r, y), QPointF(x, y - r), QPointF(x - r, y)};
    f.Polygon(raute);
    beschriftungUnter(f, x, y + r, beschriftung);
    f.setDrawWidth(1);
    verknüpfungsMarken(f, x, y, 0.8 * r, maske);
    f.setFillStyle(1);
}

void ReferenzZeichnen(Bildfläche& f, double x, double y, double r, const QString& beschriftung, bool ausgewählt,
                      bool, int richtung)
{
    if (ausgewählt)
        f.setDrawWidth(2);
    FüllungSetzen(f, false, false);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    if (richtung == 1) {
        const std::array<QPointF, 5> haus{QPointF(x + r, y + r), QPointF(x - r, y + r), QPointF(x - r, y),
                                          QPointF(x, y - r), QPointF(x + r, y)};
        f.Polygon(haus);
    } else if (richtung == 0) {
        const std::array<QPointF, 5> haus{QPointF(x + r, y - r), QPointF(x - r, y - r), QPointF(x - r, y),
                                          QPointF(x, y + r), QPointF(x + r, y)};
        f.Polygon(haus);
    }
    beschriftungUnter(f, x, y + r, beschriftung);
    f.setDrawWidth(1);
    f.setFillStyle(1);
}

void FehlerMarkieren(Bildfläche& f, double x, double y, double r, bool)
{
    f.setDrawWidth(2);
    f.setForeColor(Farbe(QStringLiteral("Signalrot")));
    f.Line(x + r, y - r, x - r / 2, y);
    f.LineTo(x + r / 2, y);
    f.LineTo(x - r, y + r);
    f.setDrawWidth(1);
}

QPointF ZuordnungZeichnen(Bildfläche& f, double x1, double y1, double x2, double y2, double d, bool ausgewählt,
                          const QString& beschriftung, double fx, double fy)
{
    const double xm = x1 + (x2 - x1) * fx;
    const double ym = y1 + (y2 - y1) * fy;
    // From the end towards the bend point.
    const QPointF u = einheit(x2, y2, xm, ym);
    const double S = d * u.x();
    const double C = d * u.y();
    const QPointF p(-C, S);
    if (ausgewählt)
        f.setDrawWidth(2);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    const QPointF E(x2 + 2 * S, y2 + 2 * C);
    f.CurrentX = x1;
    f.CurrentY = y1;
    f.LineTo(xm, ym);
    f.LineTo(E.x(), E.y());
    f.Line(x2, y2, E.x() + p.x(), E.y() + p.y());
    f.LineTo(E.x() - p.x(), E.y() - p.y());
    f.LineTo(x2, y2);
    f.setForeColor(Farbe(QStringLiteral("cc-rahmen2")));
    f.setDrawWidth(1);
    const double w = mZeichnen::FormelSchreiben(f, 0.0, 0.0, beschriftung, false);
    const double h = f.TextHeight(beschriftung);
    mZeichnen::FormelSchreiben(f, (xm + x2 - w) / 2, (ym + y2 - h) / 2, beschriftung, true);
    return {xm, ym};
}

QPointF ÄnderungZeichnen(Bildfläche& f, double x1, double y1, double x2, double y2, double d, double e,
                         const QString& beschriftung, bool ausgewählt, const QString&)
{
    if (ausgewählt)
        f.setDrawWidth(2);
    f.setForeColor(Farbe(QStringLiteral("DunkelBlau")));
    // From the end back to the start.
    const QPointF u = einheit(x2, y2, x1, y1);
    const double S = d * u.x();
    const double C = d * u.y();
    const QPointF p(-C, S);
    const QPointF start(x1, y1);
    const QPointF M((x1 + x2) / 2, (y1 + y2) / 2);
    const QPointF E(x2 + 3 * S, y2 + 3 * C);
    const QPointF sc(S, C);

    auto linie = [&f](QPointF a, QPointF b) { f.Line(a.x(), a.y(), b.x(), b.y()); };
    linie(start + p / 2, E + p / 2);
    linie(start - p / 2, E - p / 2);
    linie(QPointF(x2, y2), E + 1.5 * p);
    linie(E + 1.5 * p, E - 1.5 * p);
    linie(E - 1.5 * p, QPointF(x2, y2));
    const QPointF P = M + 3 * sc;
    linie(P + 2 * p, P - 2 * p);
    linie(P + 2 * p - sc, P + 2 * p + sc);
    linie(P - 2 * p - sc, P - 2 * p + sc);
    const QPointF n = x2 > x1 ? QPointF(C, -S) : QPointF(-C, S);
    const QPointF Q = d != 0.0 ? P + ((e + 2 * d) / d) * n : P;
    f.Circle(Q.x(), Q.y(), e);
    for (const QPointF& m : {start + sc + p, start + sc - p, start + 3 * sc + p, start + 3 * sc - p})
        f.Circle(m.x(), m.y(), d);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    beschriftungUnter(f, Q.x(), Q.y() + e, beschriftung);
    f.setDrawWidth(1);
    return Q;
}

void GeändertMarkieren(Bildfläche& f, double g, bool geändert)
{
    if (!geändert)
        return;
    const double w = f.ScaleWidth();
    f.setDrawWidth(1);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    f.BoxGefüllt(w, 0.0, w - 3 * g, 3 * g, QColor(255, 255, 255));
    f.Box(w, 0.0, w - 3 * g, 3 * g, QColor(0, 0, 0));
    f.setDrawWidth(2);
    f.Line(w - 1.5 * g, g, w - 1.5 * g, 1.6 * g, QColor(0, 0, 0));
    f.Line(w - 1.5 * g, 1.8 * g, w - 1.5 * g, 1.9 * g, QColor(0, 0, 0));
    f.setForeColor(Farbe(QStringLiteral("Signalrot")));
    f.Line(w - 1.5 * g, 0.5 * g, w - 2.5 * g, 2.23 * g);
    f.LineTo(w - 0.5 * g, 2.23 * g);
    f.LineTo(w - 1.5 * g, 0.5 * g);
    f.setDrawWidth(1);
}

void UmrandungZeichnen(const QString& farbe, Bildfläche* f)
{
    if (!f)
        return;
    f->setFillStyle(1);
    f->Box(0.0, 0.0, 0.998 * f->ScaleWidth(), 0.998 * f->ScaleHeight(), Farbe(farbe));
}

void SchattenTextZeichnen(const QString& text, double schriftGröße, const QString& farbe, Bildfläche* f)
{
    if (text.isEmpty() || !f)
        return;
    f->setFontSize(schriftGröße);
    f->setForeColor(QColor(0, 0, 0));
    f->CurrentX = (f->ScaleWidth() - f->TextWidth(text)) / 2 + 0.02;
    f->CurrentY = (f->ScaleHeight() - f->TextHeight(text)) / 2 + 0.02;
    f->Print(text);
    f->setForeColor(Farbe(farbe));
    f->CurrentX = (f->ScaleWidth() - f->TextWidth(text)) / 2 - 0.02;
    f->CurrentY = (f->ScaleHeight() - f->TextHeight(text)) / 2 - 0.02;
    f->Print(text);
}

} // namespace Quindel::mModell
