#pragma once
// A slider drawn on a canvas: a track with a scale of tick marks and a lever of two triangles
// pointing at the value, upright ("Senkrecht") or flat ("Waagerecht"). The user drags the
// lever; the value is handed on when the button is released. The slider of the standard area
// (StandardBereich 1) shows the model time and sets it through the run control; any other
// slider shows a bound quantity at every time step and writes the chosen value into it.
#include "elements/Element.h"

#include <QFont>
#include <QWidget>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class sRegler : public QWidget, public Element {
public:
    explicit sRegler(QWidget* eltern = nullptr);

    QString Beschriftung;       // label; empty: none
    short Nachkommastellen = 0; // decimals of the value text
    QString Einheit;            // unit after the value text

    double Wert() const { return wert_; }
    void setWert(double v) { wert_ = v; ReglerZeichnen(); }
    double Min() const { return min_; }
    void setMin(double v) { min_ = v; ReglerZeichnen(); }
    double Max() const { return max_; }
    void setMax(double v) { max_ = v; ReglerZeichnen(); }
    // "Senkrecht" or "Waagerecht"; empty counts as "Senkrecht".
    QString Ausrichtung() const { return ausrichtung_; }
    void setAusrichtung(const QString& v) { ausrichtung_ = v; ReglerZeichnen(); }

    Bezug* hauptBezug() override { return &bezug_; }

    // Element interface.
    void FarbschemaAktualisieren() override { ReglerZeichnen(); }
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override { ZeitschrittAusführen(); }
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // Complete redraw: repairs range and value and lays the scale out.
    void ReglerZeichnen();
    void zeichnen(Plattform::Zeichenfläche& f) const;

    // The value text of the flat slider: the value rounded to Nachkommastellen, filled up with
    // zeros, then the unit.
    QString wertText() const;
    struct Striche {
        double schritt;
        int langJeder;
    };
    // Step of the marks in value units and how often a long mark comes, for a range d.
    static Striche strichSchritt(double d);
    // Track bounds in pixels, after the label took its room.
    QRectF bahn() const { return QRectF(QPointF(x0_, y0_), QPointF(x1_, y1_)); }
    bool gedrückt() const { return gedrückt_; }

protected:
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool senkrecht() const { return ausrichtung_ == QStringLiteral("Senkrecht"); }
    bool waagerecht() const { return ausrichtung_ == QStringLiteral("Waagerecht"); }
    void Begrenzen();
    void SkalaAnordnen();
    void WertAusPosition(QPointF p);
    void WertÜbernehmen();
    QFont schrift() const;

    double wert_ = 0.0, min_ = 0.0, max_ = 0.0;
    QString ausrichtung_;
    Bezug bezug_;
    double x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
    double trenner_ = -1; // separator line after the label (x flat, y upright); < 0 none
    bool gedrückt_ = false;
    struct Maß {
        QString text, schrift;
        short größe = 0;
        double breite = 0, höhe = 0;
    } maß_;
};

} // namespace Applikation
