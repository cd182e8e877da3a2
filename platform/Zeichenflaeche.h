#pragma once
// A drawing surface in the manner of the old picture boxes: coordinates in a chosen scale
// (twips, pixels, centimetres or a user scale), a current pen, fill, font and raster mode, and
// lines, polygons, rectangles, ellipses, arcs, pies and (rotated) text. The base class keeps the
// state and converts every coordinate to pixels; an implementation only draws pixel primitives.
// MalerZeichenfläche draws with a QPainter (widget, QImage, printer); AufzeichnendeZeichenfläche
// records the calls for tests.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Plattform {

class Zeichenfläche {
public:
    enum class Maßstab { Twips, Pixel, Zentimeter, Benutzer };
    // Kopieren paints the pen as it is; MaskeStiftNicht combines the pen with the inverted
    // destination (source AND NOT destination), which the rubber-band drawings use.
    enum class Rastermodus { Kopieren, MaskeStiftNicht };
    // Dotted lines are the guide lines and the grid of diagrams.
    enum class Linienstil { Durchgezogen, Gepunktet };

    virtual ~Zeichenfläche() = default;

    // Size of the surface in pixels.
    virtual QSizeF größePixel() const = 0;

    // Scale ---------------------------------------------------------------------------------
    void setMaßstab(Maßstab m) { maßstab_ = m; }
    Maßstab maßstab() const { return maßstab_; }
    // User scale: the top left corner gets the coordinates (links, oben) and the whole surface
    // spans breite × höhe units (negative spans turn the axis round). Selects Maßstab::Benutzer.
    void setBenutzerMaßstab(double links, double oben, double breite, double höhe);

    // Pixels per unit of the current scale, horizontally and vertically.
    double pixelProEinheitX() const;
    double pixelProEinheitY() const;
    double xPixel(double x) const { return (x - ursprungX()) * pixelProEinheitX(); }
    double yPixel(double y) const { return (y - ursprungY()) * pixelProEinheitY(); }
    QPointF punktPixel(QPointF p) const { return {xPixel(p.x()), yPixel(p.y())}; }
    double xAusPixel(double px) const { return px / pixelProEinheitX() + ursprungX(); }
    double yAusPixel(double py) const { return py / pixelProEinheitY() + ursprungY(); }
    // Inner width and height in units of the current scale.
    double skalenBreite() const { return größePixel().width() / pixelProEinheitX(); }
    double skalenHöhe() const { return größePixel().height() / pixelProEinheitY(); }

    // Drawing state -------------------------------------------------------------------------
    // Pen width in pixels; 0 draws no outline.
    void setStift(const QColor& farbe, double breitePixel = 1.0);
    void keinStift() { stiftBreite_ = 0.0; }
    void setFüllung(const QColor& farbe) { füllung_ = farbe; }
    void keineFüllung() { füllung_.reset(); }
    void setRastermodus(Rastermodus r) { raster_ = r; }
    void setLinienstil(Linienstil l) { linienstil_ = l; }
    void setSchrift(const QString& name, double punkte, bool fett = false, bool kursiv = false,
                    bool unterstrichen = false);
    void setTextfarbe(const QColor& farbe) { textfarbe_ = farbe; }

    const QColor& stiftFarbe() const { return stiftFarbe_; }
    double stiftBreite() const { return stiftBreite_; }
    const std::optional<QColor>& füllung() const { return füllung_; }
    Rastermodus rastermodus() const { return raster_; }
    Linienstil linienstil() const { return linienstil_; }
    const QFont& schrift() const { return schrift_; }
    const QColor& textfarbe() const { return textfarbe_; }

    // Drawing, in units of the current scale ------------------------------------------------
    void löschen(const QColor& hintergrund);
    void linie(QPointF von, QPointF bis);
    void polylinie(std::span<const QPointF> punkte);
    // A closed polygon: filled with the fill (if any), outlined with the pen.
    void polygon(std::span<const QPointF> punkte);
    void rechteck(const QRectF& r);
    void abgerundetesRechteck(const QRectF& r, double radiusX, double radiusY);
    void ellipse(const QRectF& r);
    void kreis(QPointF mitte, double radius);
    // Angles in degrees, counter-clockwise from three o'clock.
    void bogen(const QRectF& r, double startGrad, double spannGrad);
    void torte(const QRectF& r, double startGrad, double spannGrad);
    // Text with its top left corner at the point, in the current font and text colour.
    void text(QPointF obenLinks, const QString& t);
    // Text turned counter-clockwise by winkelGrad about its top left corner.
    void textGedreht(QPointF obenLinks, const QString& t, double winkelGrad);
    // A one-line caption centred in the rectangle; one wider than the rectangle takes a narrower
    // or smaller font, and only when even that is too wide is it shortened with "…", its value
    // after ": " kept whole, at the left edge (innenrand inside it) (Beschriftung.h). The font
    // in force is the same afterwards.
    void beschriftung(const QRectF& bereich, const QString& t, double innenrand = 0);

    // Text metrics in units of the current scale, in the current font.
    double textBreite(const QString& t) const { return textGrößePixel(t).width() / pixelProEinheitX(); }
    double textHöhe(const QString& t) const { return textGrößePixel(t).height() / pixelProEinheitY(); }

protected:
    virtual void pixelLöschen(const QColor& hintergrund) = 0;
    virtual void pixelLinie(QPointF von, QPointF bis) = 0;
    virtual void pixelPolylinie(std::span<const QPointF> punkte) = 0;
    virtual void pixelPolygon(std::span<const QPointF> punkte) = 0;
    virtual void pixelRechteck(const QRectF& r, double radiusX, double radiusY) = 0;
    virtual void pixelEllipse(const QRectF& r) = 0;
    virtual void pixelBogen(const QRectF& r, double startGrad, double spannGrad, bool torte) = 0;
    virtual void pixelText(QPointF obenLinks, const QString& t, double winkelGrad) = 0;
    virtual QSizeF textGrößePixel(const QString& t) const = 0;

private:
    double ursprungX() const { return maßstab_ == Maßstab::Benutzer ? benutzerLinks_ : 0.0; }
    double ursprungY() const { return maßstab_ == Maßstab::Benutzer ? benutzerOben_ : 0.0; }
    QRectF rechteckPixel(const QRectF& r) const;
    std::span<const QPointF> punktePixel(std::span<const QPointF> punkte);

    Maßstab maßstab_ = Maßstab::Twips;
    double benutzerLinks_ = 0.0, benutzerOben_ = 0.0, benutzerBreite_ = 1.0, benutzerHöhe_ = 1.0;
    QColor stiftFarbe_ = Qt::black;
    double stiftBreite_ = 1.0;
    std::optional<QColor> füllung_;
    Rastermodus raster_ = Rastermodus::Kopieren;
    Linienstil linienstil_ = Linienstil::Durchgezogen;
    QFont schrift_ = QFont(QStringLiteral("Arial"), 8);
    bool schriftGesetzt_ = false; // the first setting builds its font even when it asks for the default
    QColor textfarbe_ = Qt::black;
    // Converted corners: small polygons stay in the fixed buffer, so painting allocates nothing.
    std::array<QPointF, 64> kleinerPuffer_;
    std::vector<QPointF> puffer_;
};

} // namespace Plattform
