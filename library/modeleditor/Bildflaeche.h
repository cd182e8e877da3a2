#pragma once
// A drawing surface with the state of an old picture box, over a Plattform::Zeichenfläche:
// fore colour for lines and text, fill colour with a fill style (0 filled, 1 transparent), line
// width in pixels, font name, size, bold, italic and underline, and a current point. The model
// view, its painters and the formula typesetter draw through it in the surface's scale units.
//
// Every drawing call skips coordinates that are not finite, and far-off points are held at a
// million pixels, so nonsense sizes never reach the painter. Font sizes are held between 1 and
// 2048 points.
#include "platform/Zeichenflaeche.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <span>

namespace Quindel {

class Bildfläche {
public:
    explicit Bildfläche(Plattform::Zeichenfläche& fläche);

    Plattform::Zeichenfläche& fläche() { return f_; }

    // ---- State ----
    QColor ForeColor() const { return vorder_; }
    void setForeColor(const QColor& c);
    QColor FillColor() const { return füll_; }
    void setFillColor(const QColor& c);
    int FillStyle() const { return füllStil_; }
    void setFillStyle(int stil);
    // Line style: 5 draws no lines, every other value solid lines.
    int DrawStyle() const { return linienStil_; }
    void setDrawStyle(int stil);
    int DrawWidth() const { return breite_; }
    void setDrawWidth(int pixel);
    QString FontName() const { return schriftName_; }
    void setFontName(const QString& name);
    double FontSize() const { return schriftGröße_; }
    void setFontSize(double punkte);
    bool FontBold() const { return fett_; }
    void setFontBold(bool an);
    bool FontItalic() const { return kursiv_; }
    void setFontItalic(bool an);
    bool FontUnderline() const { return unterstrichen_; }
    void setFontUnderline(bool an);
    double CurrentX = 0.0;
    double CurrentY = 0.0;
    double ScaleWidth() const { return f_.skalenBreite(); }
    double ScaleHeight() const { return f_.skalenHöhe(); }

    // ---- Drawing ----
    // Clears to the colour and sets the current point to (0, 0).
    void Cls(const QColor& hintergrund);
    // A segment in the fore colour; the end becomes the current point.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& farbe);
    // A segment from the current point.
    void LineTo(double x, double y);
    // Outline of the box between the corners in the colour, with the line width.
    void Box(double x1, double y1, double x2, double y2, const QColor& farbe);
    // The box filled with the colour (outline in the same colour).
    void BoxGefüllt(double x1, double y1, double x2, double y2, const QColor& farbe);
    // Circle in the fore colour, filled by fill style and fill colour.
    void Circle(double x, double y, double radius);
    // A filled polygon the way the device function draws it: each corner is taken to whole
    // device pixels at 37.8 pixels per unit (halves to even), outlined with fore colour and
    // line width, filled by fill style and fill colour.
    void Polygon(std::span<const QPointF> punkte);
    // Writes the text at the current point in the fore colour and moves the current point
    // right by its width.
    void Print(const QString& text);
    double TextWidth(const QString& text) const { return f_.textBreite(text); }
    double TextHeight(const QString& text) const { return f_.textHöhe(text); }

private:
    void stiftAnwenden();
    void füllungAnwenden();
    void schriftAnwenden();
    static bool gültig(double wert);
    static double begrenzt(double wert);
    QPointF punkt(double x, double y) const;

    Plattform::Zeichenfläche& f_;
    QColor vorder_ = Qt::black;
    QColor füll_ = Qt::black;
    int füllStil_ = 1;
    int breite_ = 1;
    int linienStil_ = 0;
    QString schriftName_ = QStringLiteral("Arial");
    QString installiert_;
    double schriftGröße_ = 8.0;
    bool fett_ = false;
    bool kursiv_ = false;
    bool unterstrichen_ = false;
};

} // namespace Quindel
