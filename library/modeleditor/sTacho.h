#pragma once
// The component library's clock dial: a round face with twelve tick marks and three hands that
// show a time in seconds (the first hand turns once a minute, the second once an hour, the
// third once in twelve hours). A click raises Click. It also carries placement values, a label
// and font settings that it only stores, and a constant descriptor of its editable properties.
// Nothing is kept in the host's property bag.
#include "elements/Element.h"
#include "platform/Ereignis.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <array>

namespace Plattform {
class Zeichenfläche;
}

namespace Quindel {

class sTacho : public QWidget, public Applikation::Element {
public:
    // Placement values and flags, held as numbers and handed over as text.
    enum Platz { Oben, Unten, Links, Rechts, ObenFest, UntenFest, LinksFest, RechtsFest, AnzahlPlätze };

    explicit sTacho(QWidget* eltern = nullptr);

    // A placement value as text in the locale's number format.
    QString Platzwert(Platz p) const;
    // Takes the text as a number; a text that is no number leaves the value as it was and
    // gives false.
    bool setPlatzwert(Platz p, const QString& text);

    QString Bezeichnung() const { return bezeichnung_; }
    void setBezeichnung(const QString& v) { bezeichnung_ = v; }
    QString ElementArt() const { return QStringLiteral("Tacho"); }
    QString EigenschaftenListe() const;
    double Zeit() const { return zeit_; }
    void setZeit(double sekunden);
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v) { schriftart_ = v; }
    double Schriftgröße() const { return schriftgröße_; }
    void setSchriftgröße(double v) { schriftgröße_ = v; }

    Plattform::Ereignis<> Click;

    // Lays the face out for a control of w × h twips (the resize runs it with the widget's size).
    void Größenänderung(double w, double h);

    // Geometry in twips, as last laid out.
    QRectF Ziffernblatt() const { return QRectF(0, 0, w_, h_); }
    QRectF Knopf() const { return knopf_; }
    QPointF Zeigerende(int q) const { return zeigerEnde_.at(q); }
    QPointF Zeigeranfang() const { return QPointF(cx_, cy_); }
    QLineF Strich(int i) const { return striche_.at(i); }

    void zeichnen(Plattform::Zeichenfläche& f) const;
    QWidget* steuerelement() override { return this; }

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ZeigerStellen();

    std::array<double, AnzahlPlätze> plätze_{};
    QString bezeichnung_;
    QString schriftart_;
    double schriftgröße_ = 0.0;
    double zeit_ = 0.0;
    double w_ = 0.0, h_ = 0.0;
    double cx_ = 0.0, cy_ = 0.0;
    QRectF knopf_;
    std::array<QPointF, 3> zeigerEnde_{};
    std::array<QLineF, 12> striche_{};
};

} // namespace Quindel
