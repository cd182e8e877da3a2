/*
 * Paints the model diagram's quantity symbols on a Bildfläche and adapts that surface to the
 * shared Malgrund interface through Bildgrund. Every symbol painter widens the pen when selected,
 * chooses its fill through FüllungSetzen, draws its shape and labels it below through a
 * short-lived Bildgrund. Each then resets the pen width to 1 and ends with fill style 1, and all
 * but ReferenzZeichnen add link marks. Colour texts are resolved by Farbe through the engine's
 * text lookup.
 */
#include "library/modeleditor/mModell.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mZeichnen.h"
#include "modeleditor/Bildflaeche.h"

#include <array>
#include <cmath>

namespace Quindel::mModell {

namespace {

void beschriftungUnter(Bildfläche& f, double x, double yb, const QString& beschriftung)
{
    // A temporary Bildgrund lets the shared label painter draw on this Bildfläche.
    Bildgrund grund(f);
    Applikation::mGrafikraum::SymbolBeschriften(grund, x, yb, beschriftung);
}

void verknüpfungsMarken(Bildfläche& f, double x, double y, double m, const QString& maske)
{
    Bildgrund grund(f);
    Applikation::mGrafikraum::LinkMarkenZeichnen(grund, x, y, m, maske, true);
}

} // namespace

QColor Farbe(const QString& farbText)
{
    // The text is first turned into a colour value by the engine, then into a QColor by the
    // surface.
    return Applikation::Bildfläche::farbeAusWert(mBerechnung::FarbeAusText(farbText));
}

QColor Bildgrund::farbe(const QString& farbText) const { return Farbe(farbText); }
void Bildgrund::vorne(const QColor& farbe) { f_.setForeColor(farbe); }
void Bildgrund::breite(int pixel) { f_.setDrawWidth(pixel); }
void Bildgrund::linie(double x1, double y1, double x2, double y2) { f_.Line(x1, y1, x2, y2); }
void Bildgrund::kreis(double x, double y, double radius) { f_.Circle(x, y, radius); }

void Bildgrund::füllen(const QColor& farbe)
{
    f_.setFillColor(farbe);
    // Style 0 is filled and style 1 hollow, as hohl sets it.
    f_.setFillStyle(0);
}

void Bildgrund::hohl() { f_.setFillStyle(1); }

void Bildgrund::polygon(std::initializer_list<QPointF> ecken)
{
    f_.Polygon(std::span<const QPointF>(ecken.begin(), ecken.size()));
}

void Bildgrund::kastenGefüllt(double x1, double y1, double x2, double y2, const QColor& farbe)
{
    f_.BoxGefüllt(x1, y1, x2, y2, farbe);
}

void Bildgrund::kastenRand(double x1, double y1, double x2, double y2, const QColor& farbe)
{
    f_.Box(x1, y1, x2, y2, farbe);
}

void Bildgrund::unterstreichen(bool an) { f_.setFontUnderline(an); }
double Bildgrund::skalenBreite() const { return f_.ScaleWidth(); }

Applikation::mGrafikraum::FormelMaß Bildgrund::setzen(double x, double y, const QString& text, bool zeichnen)
{
    const double breite = mZeichnen::FormelSchreiben(f_, x, y, text, zeichnen);
    // The width comes from the typesetter, while the height is always 1.1 times the height of
    // "abc", whatever the text.
    return {breite, 1.1 * f_.TextHeight(QStringLiteral("abc"))};
}

double Bildgrund::zuordnungsBeschriftungsHöhe(const QString& text) { return f_.TextHeight(text); }

void Bildgrund::zuordnungsBeginn(double x, double y)
{
    f_.CurrentX = x;
    f_.CurrentY = y;
}

// Empty on purpose in effect: rates drawn on this surface get no link markers.
void Bildgrund::rateLinkMarken(double, double, double, const QString&) {}

void FüllungSetzen(Bildfläche& f, bool erforderlich, bool dateiReferenziert)
{
    // Both flags are tested first, so a required, file-referenced quantity gets Hellgrün rather
    // than Hellblau.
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
        // With neither flag only the colour is set. The fill style stays as it was, which after
        // any painter here is 1 (hollow).
        f.setFillColor(Farbe(QStringLiteral("Hellblau")));
    }
}

void ZustandZeichnen(Bildfläche& f, double x, double y, double breite, double höhe, const QString& beschriftung,
                     bool ausgewählt, const QString& maske, bool erforderlich, bool dateiReferenziert)
{
    // The label is also drawn at width 2, since the width is reset only after it.
    if (ausgewählt)
        f.setDrawWidth(2);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    FüllungSetzen(f, erforderlich, dateiReferenziert);
    // The box takes the fill in force; its outline is black.
    const std::array<QPointF, 4> ecken{QPointF(x - breite / 2, y - höhe / 2), QPointF(x + breite / 2, y - höhe / 2),
                                       QPointF(x + breite / 2, y + höhe / 2), QPointF(x - breite / 2, y + höhe / 2)};
    // The filled box is drawn only when the fill style is 0; the outline is always black.
    if (f.FillStyle() == 0)
        f.BoxGefüllt(ecken[0].x(), ecken[0].y(), ecken[2].x(), ecken[2].y(), f.FillColor());
    f.Box(ecken[0].x(), ecken[0].y(), ecken[2].x(), ecken[2].y(), QColor(0, 0, 0));
    // The label goes under the box's bottom edge at y + höhe/2.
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
    // Art 1 is blue only for a non-zero variant; any art other than 1 or 2 keeps the black
    // outline.
    if (art == 1)
        umriss = variante != 0 ? QStringLiteral("Blau") : QStringLiteral("Schwarz");
    else if (art == 2)
        umriss = QStringLiteral("MittelRot");
    f.setForeColor(Farbe(umriss));
    FüllungSetzen(f, erforderlich, dateiReferenziert);
    f.Circle(x, y, r);
    // Back to black after the outline, so the label is black whatever the outline colour.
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
    // A diamond with its corners r away from the centre along both axes.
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
    // With no flags set the style is left unchanged, so the house is normally hollow in Hellblau.
    FüllungSetzen(f, false, false);
    f.setForeColor(Farbe(QStringLiteral("Schwarz")));
    if (richtung == 1) {
        // Richtung 1 puts the peak at y − r and the flat side at y + r; richtung 0 mirrors this.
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

void UmrandungZeichnen(const QString& farbe, Bildfläche* f)
{
    if (!f)
        return;
    f->setFillStyle(1);
    // Drawn at 99.8% of the scale width and height, so the right and bottom lines stay just inside
    // the surface.
    f->Box(0.0, 0.0, 0.998 * f->ScaleWidth(), 0.998 * f->ScaleHeight(), Farbe(farbe));
}

void SchattenTextZeichnen(const QString& text, double schriftGröße, const QString& farbe, Bildfläche* f)
{
    if (text.isEmpty() || !f)
        return;
    f->setFontSize(schriftGröße);
    f->setForeColor(QColor(0, 0, 0));
    // The font size is set first because the centring depends on it. The black copy sits 0.02
    // right and down of centre and the coloured copy 0.02 left and up, 0.04 apart on each axis.
    f->CurrentX = (f->ScaleWidth() - f->TextWidth(text)) / 2 + 0.02;
    f->CurrentY = (f->ScaleHeight() - f->TextHeight(text)) / 2 + 0.02;
    f->Print(text);
    f->setForeColor(Farbe(farbe));
    f->CurrentX = (f->ScaleWidth() - f->TextWidth(text)) / 2 - 0.02;
    f->CurrentY = (f->ScaleHeight() - f->TextHeight(text)) / 2 - 0.02;
    f->Print(text);
}

} // namespace Quindel::mModell
