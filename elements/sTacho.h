#pragma once
// A round dial for one value, like a speedometer: on a black face white minor and major ticks
// over an arc of 234° open at the bottom, the ends of the range in the two bottom corners, the
// unit "km/h" below the centre and a red needle with a dark red hub. Bound to a quantity, it
// shows the quantity's value after every time step. Drawing repairs the range (Max > Min) and
// clamps the value into it; a value that is no finite number draws no needle.
#include "elements/Element.h"
#include "platform/Ereignis.h"

#include <QWidget>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class sTacho : public QWidget, public Element {
public:
    explicit sTacho(QWidget* eltern = nullptr);

    // Range ends as text in the general number format; a text that is no finite number is
    // rejected and the old value stays. Neither redraws.
    QString Min() const;
    void setMin(const QString& v);
    QString Max() const;
    void setMax(const QString& v);
    double min() const { return min_; }
    double max() const { return max_; }
    double Wert() const { return wert_; }
    // Stores the value and redraws.
    void setWert(double v);

    Bezug* hauptBezug() override { return &bezug_; }

    // Element interface.
    void SchriftenAktualisieren() override { Zeichnen(); }
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override { Zeichnen(); }
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // Repairs range and value and draws the dial anew.
    void Zeichnen();
    // Draws the dial on a surface of the element's size, from the stored state.
    void zeichnen(Plattform::Zeichenfläche& f) const;

    struct Schritte {
        double groß, klein;
    };
    // Major and minor step of the scale for a range D.
    static Schritte skalenSchritte(double D);
    // Angle of the needle for a value, in radians clockwise from straight down.
    double zeigerWinkel(double w) const;

    // Raised by a click on the element's own surface; the dial covers all of it and keeps its
    // clicks, so a click on the dial raises nothing.
    Plattform::Ereignis<> Click;

protected:
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    double min_ = 0.0, max_ = 0.0, wert_ = 0.0;
    QString einheit_ = QStringLiteral("km/h");
    Bezug bezug_;
};

} // namespace Applikation
