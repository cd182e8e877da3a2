#pragma once
// Steering by hand: a joystick, or the mouse where no joystick answers, gives up to three
// readings between -1 and +1 (PosX right positive, PosY up positive, posZ), which every model
// time step writes into the three bound quantities. In mouse mode the element shows a framed
// cross with a knob to drag and two arrows for the deflection; in joystick mode a drawn
// joystick. The mode follows the joystick count at every reading, so a joystick plugged in or
// pulled out switches it at the next reading. Zero offsets (NullStellungSetzen) are subtracted
// from the joystick readings.
// The component library's copy (Quindel::sSteuerung) has no posZ and no bindings; its Variante
// chooses how PosY is computed in joystick mode.
#include "elements/Element.h"
#include "elements/Elementdienste.h"
#include "elements/sSchalter.h"
#include "platform/Ereignis.h"
#include "platform/Joystickabfrage.h"
#include "platform/Taktgeber.h"

#include <QRectF>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class sPfeil;

class sSteuerung : public QWidget, public Element {
public:
    explicit sSteuerung(QWidget* eltern = nullptr) : sSteuerung(Edition::Werkbank, eltern) {}
    ~sSteuerung() override;

    // Each a full reading with button check; setting is ignored.
    double PosX();
    double PosY();
    double posZ();
    void NullStellungSetzen();

    const Bezug& BezugX() const { return bezugX_; }
    const Bezug& BezugY() const { return bezugY_; }
    const Bezug& BezugZ() const { return bezugZ_; }

    // Element interface.
    void FarbschemaAktualisieren() override;
    void ZeitschrittAusführen() override;
    bool SchreibtInsModell() const override { return edition_ == Edition::Werkbank; }
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // State, for hosts and tests.
    int joystickAnzahl() const { return anzahl_; }
    bool mausModus() const { return anzahl_ == 0; }
    QPointF knüppel() const { return knüppel_; } // twips
    sPfeil& pfeil(int i) { return *pfeile_[static_cast<std::size_t>(i)]; }
    // Where the arrow i stands, in twips; empty while it is hidden.
    QRectF pfeilRechteck(int i) const;
    void zeichnen(Plattform::Zeichenfläche& f) const;

    // The buttons are checked with the program's shared joystick poll; a timer of the element's
    // own replaces it for this element (tests drive it by hand).
    void setTaktgeber(std::unique_ptr<Plattform::Taktgeber> uhr);
    Plattform::Taktgeber& taktgeber() { return uhr_ ? *uhr_ : Plattform::Joystickabfrage::programm().taktgeber(); }
    // The button poll of the element's own timer tick: reads the joystick itself.
    void KnöpfeAbfragen();

    Plattform::Ereignis<> MausAktion;
    // The joystick's button bits, bit 0 for button 1; a handler may change them.
    Plattform::Ereignis<long&> JoystickButton;

protected:
    sSteuerung(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;

    int Variante() const { return variante_; }
    void setVariante(int v) { variante_ = v; }

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    struct Achsen {
        double x = 0, y = 0, z = 0;
    };
    int JoystickAnzahl();
    void BetriebsartEinstellen();
    void DarstellungUmschalten(bool maus);
    void FigurenAnordnen();
    void JoystickKalibrieren();
    void PositionBestimmen(bool mitKnöpfen);
    void MausPositionSetzen(QPointF p);
    void MausZurücksetzen();
    void KnüppelZeichnen();
    void KnöpfePrüfen(const Plattform::JoystickStellung& s);
    QColor farbe(const QString& text) const;

    Edition edition_;
    Elementdienste::FarbQuelle farbQuelle_;
    Bezug bezugX_, bezugY_, bezugZ_;
    int variante_ = 0;
    int anzahl_ = 0;
    Achsen mitte_, minimum_, maximum_, joystickMaßstab_, null_;
    double mausMaßstabX_ = 0, mausMaßstabY_ = 0;
    double posX_ = 0, posY_ = 0, posZ_ = 0;
    QPointF knüppel_;
    long letzteKnöpfe_ = 0;
    double knüppelGröße_ = 0; // twips

    std::array<std::unique_ptr<sPfeil>, 2> pfeile_;
    std::array<bool, 2> pfeilSichtbar_{};
    std::unique_ptr<Plattform::Taktgeber> uhr_;
    // Last, so that it goes first: no tick reaches a half-destroyed element.
    std::optional<Plattform::Joystickabfrage::Anmeldung> abfrage_;
};

} // namespace Applikation
