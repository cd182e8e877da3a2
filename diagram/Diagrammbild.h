#pragma once
// The drawing box of the x-y diagram elements of both editions: it keeps the diagram's picture in
// an image at 96 dots per inch (a centimetre of the surface is the screen's centimetre), and a
// second image under it that shows the highlight circle while a highlight is set; it hands the
// mouse over in surface centimetres. D is the element: a QWidget with the diagram's surfaces
// (setDiagrammfläche, setBackupfläche), its mouse members and their button kinds (D::Knopf).
#include "engine/mGrafikraumZeichenflaeche.h"
#include "platform/MalerZeichenflaeche.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <memory>

namespace Applikation {

template <class D>
class Diagrammbild : public QWidget {
public:
    explicit Diagrammbild(D& d) : QWidget(&d), d_(d)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }
    Diagrammbild(const Diagrammbild&) = delete;
    Diagrammbild& operator=(const Diagrammbild&) = delete;

    const QImage& bild() const { return bild_; }

    // Both images at `größe` (at least one pixel), filled with `grund`, and their surfaces handed
    // to the diagram; nothing when the picture has that size already. When the old picture was
    // the routines' current surface, the new one is.
    void größeSetzen(QSize größe, const QColor& grund)
    {
        größe = größe.expandedTo(QSize(1, 1));
        if (bild_.size() == größe && bildMaler_)
            return;
        const bool aktuell = mGrafikraum::AktuelleZeichenfläche == bildMaler_.get();
        d_.setDiagrammfläche(nullptr);
        d_.setBackupfläche(nullptr);
        bildMaler_.reset();
        kopieMaler_.reset();
        const int punkteProMeter = static_cast<int>(std::lround(96.0 / 0.0254));
        for (QImage* b : {&bild_, &kopie_}) {
            *b = QImage(größe, QImage::Format_RGB32);
            b->setDotsPerMeterX(punkteProMeter);
            b->setDotsPerMeterY(punkteProMeter);
            b->fill(grund);
        }
        bildMaler_ = std::make_unique<Plattform::MalerZeichenfläche>(bild_);
        kopieMaler_ = std::make_unique<Plattform::MalerZeichenfläche>(kopie_);
        bildMaler_->setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
        kopieMaler_->setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
        kopieMaler_->setFüllung(Qt::black);
        d_.setDiagrammfläche(bildMaler_.get());
        d_.setBackupfläche(kopieMaler_.get());
        if (aktuell)
            mGrafikraum::AktuelleZeichenfläche = bildMaler_.get();
    }

    // The copy takes the picture as it stands.
    void kopieren()
    {
        if (!kopieMaler_)
            return;
        QPainter& p = kopieMaler_->maler();
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, bild_);
        p.restore();
    }

    // Shows the picture (true) or the copy (false).
    void bildZeigen(bool zeigen)
    {
        kopieZeigen_ = !zeigen;
        update();
    }

    // Before the element goes: the routines keep no surface of it, the diagram none either.
    void abmelden()
    {
        if (mGrafikraum::AktuelleZeichenfläche == bildMaler_.get()
            || mGrafikraum::AktuelleZeichenfläche == kopieMaler_.get())
            mGrafikraum::AktuelleZeichenfläche = nullptr;
        d_.setDiagrammfläche(nullptr);
        d_.setBackupfläche(nullptr);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, kopieZeigen_ ? kopie_ : bild_);
    }
    static QPointF cm(QMouseEvent* e) { return e->position() / (96.0 / 2.54); }
    void mousePressEvent(QMouseEvent* e) override { d_.MausDrücken(cm(e).x(), cm(e).y()); }
    void mouseReleaseEvent(QMouseEvent* e) override { d_.MausLoslassen(cm(e).x(), cm(e).y()); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        using Knopf = typename D::Knopf;
        const Qt::MouseButtons b = e->buttons();
        const Knopf k = b == Qt::LeftButton ? Knopf::Links : (b == Qt::NoButton ? Knopf::Keiner : Knopf::Andere);
        d_.MausBewegen(cm(e).x(), cm(e).y(), k);
    }

private:
    D& d_;
    QImage bild_, kopie_;
    std::unique_ptr<Plattform::MalerZeichenfläche> bildMaler_, kopieMaler_;
    bool kopieZeigen_ = false;
};

} // namespace Applikation
