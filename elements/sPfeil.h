#pragma once
// One filled arrow pointing right, left, up or down, with an optional label in its middle. In
// the fixed shape the arrow fills the element; in the value shape its thickness shows a value
// (Breite) as a share of the element's height (horizontal) or width (vertical). Bound to a
// quantity, the value comes from the model at every time step. The picture keeps what was
// drawn on it: an Ausrichtung that names no direction leaves it as it was. A hidden arrow holds
// no picture: it notes what to draw and draws it when it is shown or painted.
// The component library's copy (Quindel::sPfeil) takes the direction as a number (0 right,
// 1 left, 2 up, 3 down) and the shape as a truth value, keeps a font of its own and has no
// binding.
#include "elements/Element.h"
#include "elements/Elementdienste.h"
#include "elements/sSchalter.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

namespace Applikation {

class sPfeil : public QWidget, public Element {
public:
    explicit sPfeil(QWidget* eltern = nullptr) : sPfeil(Edition::Werkbank, eltern) {}
    // An arrow of the given edition, for the elements that hold arrows.
    static std::unique_ptr<sPfeil> erzeugen(Edition edition, QWidget* eltern,
                                            Elementdienste::FarbQuelle farbQuelle = nullptr)
    {
        return std::unique_ptr<sPfeil>(new sPfeil(edition, eltern, farbQuelle));
    }

    enum Richtung { Rechts, Links, Oben, Unten, Keine };

    // "Rechts", "Links", "Oben" or "Unten", exactly; any other text draws no arrow.
    QString Ausrichtung() const { return ausrichtung_; }
    void setAusrichtung(const QString& v) { ändern(ausrichtung_, v); }
    QString FarbeFüllung() const { return farbeFüllung_; }
    void setFarbeFüllung(const QString& v);
    QString FarbeHintergrund() const { return farbeHintergrund_; }
    void setFarbeHintergrund(const QString& v);
    QString Beschriftung() const { return beschriftung_; }
    void setBeschriftung(const QString& v) { ändern(beschriftung_, v); }
    // 1 fixed shape; any other value the value shape.
    short Breitenanpassung() const { return breitenanpassung_; }
    void setBreitenanpassung(short v) { ändern(breitenanpassung_, v); }
    double Breite() const { return breite_; }
    // Stores the absolute value, at most 1; a value that is no number stores 0.
    void setBreite(double v);

    Bezug* hauptBezug() override;

    // Element interface.
    void FarbschemaAktualisieren() override { Zeichnen(); }
    void SchriftenAktualisieren() override { Zeichnen(); }
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override { Zeichnen(); }
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // Draws the arrow anew onto the picture; while the arrow is hidden, only notes the drawing.
    void Zeichnen();
    // The picture as drawn, a noted drawing made first.
    const QImage& bild();
    // Whether the arrow holds a picture now (none while hidden, unless a drawing without
    // direction had to keep one).
    bool hältBild() const { return !bild_.isNull(); }
    Richtung richtung() const;
    bool festeForm() const;

    // The seven corners of the arrow in a picture of W × H pixels, before rounding; none for
    // Keine. Breite is the thickness of the value shape.
    static std::optional<std::array<QPointF, 7>> ecken(Richtung r, bool fest, double breite, double W, double H);

protected:
    sPfeil(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;

    // The library's direction number and shape flag, and its own font.
    int AusrichtungNummer() const { return ausrichtungNummer_; }
    void setAusrichtungNummer(int v) { ändern(ausrichtungNummer_, v); }
    bool BreitenanpassungWahr() const { return breitenanpassungWahr_; }
    void setBreitenanpassungWahr(bool v) { ändern(breitenanpassungWahr_, v); }
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v) { ändern(schriftart_, v); }
    short Schriftgröße() const { return schriftgröße_; }
    void setSchriftgröße(short v) { ändern(schriftgröße_, v); }

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Everything a drawing depends on, taken when the drawing is asked for.
    struct Zeichenstand {
        Richtung richtung = Keine;
        bool fest = true;
        double breite = 1.0;
        QSize größe;
        QColor füllung, hintergrund, vorder;
        QString beschriftung, schrift;
        short punkte = 0;
    };
    Zeichenstand stand() const;
    // The drawing steps onto the picture.
    void zeichnen(const Zeichenstand& s);
    void offenesZeichnen();

    template <typename T>
    void ändern(T& feld, const T& wert)
    {
        feld = wert;
        Zeichnen();
    }

    Edition edition_;
    Elementdienste::FarbQuelle farbQuelle_;
    QString ausrichtung_ = QStringLiteral("Rechts");
    int ausrichtungNummer_ = 0;
    QString farbeFüllung_ = QStringLiteral("Grün");
    QString farbeHintergrund_;
    QString beschriftung_;
    short breitenanpassung_ = 1;
    bool breitenanpassungWahr_ = true;
    double breite_ = 1.0;
    QString schriftart_ = QStringLiteral("Arial");
    short schriftgröße_ = 8;
    Bezug bezug_;

    QColor füllung_, hintergrund_;
    QImage bild_;
    // A drawing asked for while the arrow was hidden and not made yet.
    std::optional<Zeichenstand> offen_;
    // What the picture shows when one drawing with a direction made it whole; none after a
    // drawing without direction, which leaves the old picture under its label.
    std::optional<Zeichenstand> gezeichnet_;
};

} // namespace Applikation
