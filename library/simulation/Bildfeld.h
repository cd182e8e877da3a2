#pragma once
// A picture box of the traffic view that keeps what was drawn on it: an image of the box's size
// in memory, the surface that paints into it (through Bildfläche, with the box's colours, font
// and current point) and the box's scale (pixels, centimetres or a user scale in scene metres).
// A new size gives a new blank image and keeps the scale, the font and the background colour.
#include "library/modeleditor/Bildflaeche.h"

#include <QImage>
#include <memory>

namespace Quindel {

class Bildfeld {
public:
    Bildfeld();
    ~Bildfeld();
    Bildfeld(const Bildfeld&) = delete;
    Bildfeld& operator=(const Bildfeld&) = delete;

    void setGrößePixel(int breite, int höhe);
    int breitePixel() const { return breite_; }
    int höhePixel() const { return höhe_; }

    Bildfläche& fläche() { return *fläche_; }
    Plattform::Zeichenfläche& zeichenfläche() { return fläche_->fläche(); }
    const QImage& bild() const { return bild_; }

    // Scale modes; the user scale spans breite × höhe units from the top left corner.
    void setMaßstab(Plattform::Zeichenfläche::Maßstab m) { zeichenfläche().setMaßstab(m); }
    void setBenutzerMaßstab(double breite, double höhe) { zeichenfläche().setBenutzerMaßstab(0.0, 0.0, breite, höhe); }
    double ScaleWidth() { return zeichenfläche().skalenBreite(); }
    double ScaleHeight() { return zeichenfläche().skalenHöhe(); }

    // Setting the background clears the box in it.
    const QColor& BackColor() const { return hintergrund_; }
    void setBackColor(const QColor& farbe);
    QString FontName() const { return fläche_->FontName(); }
    void setFontName(const QString& name) { fläche_->setFontName(name); }
    void Cls();
    // Paints the picture at the top left corner (a background picture).
    void bildZeichnen(const QImage& bild);

private:
    class Maler;
    void neuAnlegen(int breite, int höhe);

    int breite_ = 0;
    int höhe_ = 0;
    QImage bild_;
    std::unique_ptr<Maler> maler_;
    std::unique_ptr<Bildfläche> fläche_;
    QColor hintergrund_ = Qt::white;
};

} // namespace Quindel
