#pragma once
// An analogue clock face with hands for seconds, minutes and hours, showing a time in seconds
// in one of three modes: 0 the time of day and 1 a running stopwatch, both renewed every
// second, and 2 standing still with the time set from outside (the standard area's clock shows
// the model time, any other clock a bound quantity read as seconds). A click raises Click.
// The component library's copy (Quindel::sUhr) calls the time Zeit and has no binding and none
// of the element interface.
#include "elements/Element.h"
#include "elements/sSchalter.h"
#include "platform/Ereignis.h"
#include "platform/Taktgeber.h"

#include <QPointF>
#include <QWidget>
#include <functional>
#include <memory>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class sUhr : public QWidget, public Element {
public:
    explicit sUhr(QWidget* eltern = nullptr) : sUhr(Edition::Werkbank, eltern) {}
    ~sUhr() override;

    // Stores both values; neither switches the timer nor moves the hands.
    void Konfiguration(int modus, double uhrzeit);
    double Uhrzeit() const { return uhrzeit_; }
    void setUhrzeit(double v);
    int Modus() const { return modus_; }
    void setModus(int v);
    void Start();
    void Stopp();
    void Rückstellung();

    Bezug* hauptBezug() override;

    // Element interface.
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override { ZeitschrittAusführen(); }
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // The end of hand k (0 seconds, 1 minutes, 2 hours) in twips.
    QPointF zeigerEnde(int k) const;
    void zeichnen(Plattform::Zeichenfläche& f) const;

    // Replaces the one-second timer and the time of day (tests drive them by hand).
    void setTaktgeber(std::unique_ptr<Plattform::Taktgeber> uhr);
    Plattform::Taktgeber& taktgeber() { return *uhr_; }
    void setTageszeit(std::function<double()> quelle) { tageszeit_ = std::move(quelle); }

    Plattform::Ereignis<> Click;

protected:
    sUhr(Edition edition, QWidget* eltern);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void ZeitgeberSchalten();
    void ZeigerStellen();
    void tick();

    Edition edition_;
    double uhrzeit_ = 0.0;
    int modus_ = 0;
    double startBezug_ = 0.0;
    double cx_ = 0.0, cy_ = 0.0;
    std::array<double, 3> winkel_{}; // hand angles, radians clockwise from twelve
    Bezug bezug_;
    std::unique_ptr<Plattform::Taktgeber> uhr_;
    std::function<double()> tageszeit_;
};

} // namespace Applikation
