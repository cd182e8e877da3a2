#include "library/simulation/Bildfeld.h"

#include "library/simulation/mZeichnenSzene.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/MalerZeichenflaeche.h"

#include <algorithm>

namespace Quindel {

// The painter surface on the image; its size is the box's size, also when the box has no
// pixels (the image then keeps one pixel to paint into).
class Bildfeld::Maler final : public Plattform::MalerZeichenfläche {
public:
    Maler(QImage& bild, int breite, int höhe) : MalerZeichenfläche(bild), größe_(breite, höhe) {}
    QSizeF größePixel() const override { return größe_; }

private:
    QSizeF größe_;
};

Bildfeld::Bildfeld()
{
    neuAnlegen(0, 0);
    zeichenfläche().setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
}

Bildfeld::~Bildfeld()
{
    mZeichnen::flächeVergessen(fläche_.get());
}

void Bildfeld::neuAnlegen(int breite, int höhe)
{
    // The surface's scale, pen, fill and font go over to the new surface.
    Plattform::AufzeichnendeZeichenfläche zustand(QSizeF(1, 1));
    QString schrift = QStringLiteral("Arial");
    const bool hatte = maler_ != nullptr;
    if (hatte) {
        static_cast<Plattform::Zeichenfläche&>(zustand) = static_cast<const Plattform::Zeichenfläche&>(*maler_);
        schrift = fläche_->FontName();
        mZeichnen::flächeVergessen(fläche_.get());
    }
    fläche_.reset();
    maler_.reset();
    breite_ = std::max(0, breite);
    höhe_ = std::max(0, höhe);
    bild_ = QImage(std::max(1, breite_), std::max(1, höhe_), QImage::Format_RGB32);
    bild_.setDotsPerMeterX(3780);
    bild_.setDotsPerMeterY(3780);
    bild_.fill(hintergrund_);
    maler_ = std::make_unique<Maler>(bild_, breite_, höhe_);
    if (hatte)
        static_cast<Plattform::Zeichenfläche&>(*maler_) = static_cast<const Plattform::Zeichenfläche&>(zustand);
    fläche_ = std::make_unique<Bildfläche>(*maler_);
    fläche_->setFontName(schrift);
}

void Bildfeld::setGrößePixel(int breite, int höhe)
{
    if (breite == breite_ && höhe == höhe_)
        return;
    neuAnlegen(breite, höhe);
}

void Bildfeld::setBackColor(const QColor& farbe)
{
    hintergrund_ = farbe;
    Cls();
}

void Bildfeld::bildZeichnen(const QImage& bild)
{
    if (maler_->maler().isActive())
        maler_->maler().drawImage(QPointF(0, 0), bild);
}

void Bildfeld::Cls()
{
    fläche_->Cls(hintergrund_);
}

} // namespace Quindel
