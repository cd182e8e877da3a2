// The whole frame of the 20-body benchmark scene painted into a picture: the straight path for
// solid faces must give, pixel for pixel, the picture of the usual path (pen, fill, mode and
// polygon set on the surface for every face), and leave the surface in the same state.
#include "Szenenraeume.h"

#include "bench/ZwanzigKoerper.h"
#include "platform/BildZeichenflaeche.h"
#include "scene/Szenenansicht.h"

#include <QImage>

using namespace Applikation;
using Plattform::Zeichenfläche;
namespace Z = Applikation::mZeichnungsraum;

namespace {

// Hands every call on through the public calls of a picture surface. It is no picture surface
// itself, so the view paints every face the usual way.
class Weiterreichend final : public Zeichenfläche {
public:
    explicit Weiterreichend(Plattform::BildZeichenfläche& ziel) : ziel_(ziel) {}
    QSizeF größePixel() const override { return ziel_.größePixel(); }

protected:
    void zustand()
    {
        ziel_.setMaßstab(Maßstab::Pixel);
        ziel_.setStift(stiftFarbe(), stiftBreite());
        if (füllung())
            ziel_.setFüllung(*füllung());
        else
            ziel_.keineFüllung();
        ziel_.setRastermodus(rastermodus());
    }
    void pixelLöschen(const QColor& h) override
    {
        zustand();
        ziel_.löschen(h);
    }
    void pixelPolygon(std::span<const QPointF> p) override
    {
        zustand();
        ziel_.polygon(p);
    }
    void pixelRechteck(const QRectF& r, double, double) override
    {
        zustand();
        ziel_.rechteck(r);
    }
    void pixelLinie(QPointF, QPointF) override { ADD_FAILURE(); }
    void pixelPolylinie(std::span<const QPointF>) override { ADD_FAILURE(); }
    void pixelEllipse(const QRectF&) override { ADD_FAILURE(); }
    void pixelBogen(const QRectF&, double, double, bool) override { ADD_FAILURE(); }
    void pixelText(QPointF, const QString&, double) override { ADD_FAILURE(); }
    QSizeF textGrößePixel(const QString&) const override { return {}; }

private:
    Plattform::BildZeichenfläche& ziel_;
};

QImage leeresBild()
{
    QImage bild(800, 600, QImage::Format_RGB32);
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
    bild.fill(Qt::black);
    return bild;
}

class Szenenbild : public Szenenräume {};

TEST_F(Szenenbild, GeraderWegMaltDasselbeBildWieDerUeblicheWeg)
{
    ZwanzigKoerper::szeneAufbauen();
    QImage gerade = leeresBild(), üblich = leeresBild();
    Plattform::BildZeichenfläche geradeFläche(gerade), üblicheFläche(üblich);
    Weiterreichend weiter(üblicheFläche);
    Szenenansicht v;
    for (Zeichenfläche* ziel : {static_cast<Zeichenfläche*>(&geradeFläche), static_cast<Zeichenfläche*>(&weiter)}) {
        v.Zeichenziel = ziel;
        v.KameraNachführen();
        v.PunkteProjizieren();
        v.FlächenSortieren();
        v.FlächenBeleuchten();
        v.Zeichnen();
    }
    ASSERT_GT(Z::AnzahlFlächen(), 16000);
    long anders = 0, gemalt = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            anders += gerade.pixel(x, y) != üblich.pixel(x, y);
            gemalt += gerade.pixel(x, y) != qRgb(255, 255, 255);
        }
    EXPECT_EQ(anders, 0);
    EXPECT_GT(gemalt, 20000); // the bodies are in the picture
    // The state the frame leaves: the last face's draw mode, the frame's pen, no fill.
    EXPECT_EQ(geradeFläche.stiftFarbe(), weiter.stiftFarbe());
    EXPECT_EQ(geradeFläche.rastermodus(), weiter.rastermodus());
    EXPECT_EQ(geradeFläche.füllung().has_value(), weiter.füllung().has_value());
}

} // namespace
