#pragma once
// The component library's lever: a narrow control with an upright track on which the user drags
// a knob. Its value runs from -1 (bottom) through 0 (middle) to +1 (top), or without
// NegativeWerte from 0 (bottom) to 1 (top). With AutomatischZurück the knob springs back to
// the zero position when it is let go. MausAktion follows every press, drag and release.
// Geometry is kept in twips from the top left; nothing is kept in the host's property bag.
#include "elements/Element.h"
#include "platform/Ereignis.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

namespace Plattform {
class Zeichenfläche;
}

namespace Quindel {

class sRegler : public QWidget, public Applikation::Element {
public:
    explicit sRegler(QWidget* eltern = nullptr);

    bool AutomatischZurück() const { return automatischZurück_; }
    void setAutomatischZurück(bool an);
    bool NegativeWerte() const { return negativeWerte_; }
    void setNegativeWerte(bool an);
    double Wert() const { return wert_; }
    void setWert(double v);

    void FarbschemaAktualisieren() override;

    // Raised after the knob was placed on a press, a drag with a button held, and a release.
    Plattform::Ereignis<> MausAktion;

    // The mouse on the lever, Y in twips from the top; Button as the host reports it (0 none).
    void MausGedrückt(int Button, int Shift, double X, double Y);
    void MausBewegt(int Button, int Shift, double X, double Y);
    void MausLosgelassen(int Button, int Shift, double X, double Y);

    // Sets the lever up for a control of B × H twips (the resize runs it with the widget's size).
    void Größenänderung(double B, double H);

    // Geometry in twips, as last set up.
    double ObereGrenze() const { return obereGrenze_; }
    double UntereGrenze() const { return untereGrenze_; }
    double Nullage() const { return nullage_; }
    double KnüppelY() const { return knüppelY_; }
    QRectF Knüppel() const { return knüppel_; }

    void zeichnen(Plattform::Zeichenfläche& f) const;
    QWidget* steuerelement() override { return this; }

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void GeometrieBerechnen();
    void KnüppelZiehen(double y);
    void ZurückFallsAutomatisch();
    void KnüppelPlatzieren();

    bool automatischZurück_ = true;
    bool negativeWerte_ = true;
    double wert_ = 0.0;
    double breite_ = 0.0, höhe_ = 0.0;
    double obereGrenze_ = 0.0, untereGrenze_ = 0.0, mitteX_ = 0.0, nullage_ = 0.0, wertFaktor_ = 0.0;
    double knüppelY_ = 0.0;
    QRectF knüppel_;
    QColor rahmenRand_, rahmenFüllung_, knüppelFüllung_;
};

} // namespace Quindel
