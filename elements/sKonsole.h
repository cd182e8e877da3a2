#pragma once
// The run console: seven drawn buttons for recording, playback, start and stop, repetition,
// jumping to the start or the end of the recording and resetting the run. A highlighted
// symbol shows whether a button's state is current. Only the console of the standard area
// (StandardBereich 1) acts on the run; any other console draws itself the same way.
#include "elements/Element.h"

#include <QRectF>
#include <QWidget>
#include <array>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class sKonsole : public QWidget, public Element {
public:
    static constexpr int AnzahlKnöpfe = 7;

    explicit sKonsole(QWidget* eltern = nullptr);

    // Button 1 to 7; other numbers read false and are not set.
    bool Aktiv(int nummer) const;
    void setAktiv(int nummer, bool aktiv);

    void FarbschemaAktualisieren() override { update(); }
    void SchriftenAktualisieren() override { update(); }
    void BearbeitungAktualisieren() override { update(); }
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override { ZeitschrittAusführen(); }
    QWidget* steuerelement() override { return this; }

    // The button at a point of the canvas (pixels); 0 for none. The last match wins.
    int KnopfBei(QPointF p) const;
    // The rectangle of button i for a canvas of the given size, in pixels.
    static QRectF KnopfRechteck(int i, QSizeF größe);
    int MausÜber() const { return mausÜber_; }
    int Gedrückt() const { return gedrückt_; }

    // Draws the console on a surface of the canvas size.
    void zeichnen(Plattform::Zeichenfläche& f) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Aktion(int knopf);

    std::array<bool, AnzahlKnöpfe + 1> aktiv_{};
    int mausÜber_ = 0;
    int gedrückt_ = 0;
};

} // namespace Applikation
