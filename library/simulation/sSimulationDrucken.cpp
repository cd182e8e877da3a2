// Printing the traffic view: the visible part of the scene on one page, drawn by the same
// routines as the screen into a page-sized picture that goes on the printer (or into a PDF file
// where there is no printer).
#include "library/simulation/sSimulation.h"

#include "elements/sSimulationDrucken.h"
#include "library/simulation/DruckMassstab.h"
#include "library/simulation/mZeichnenSzene.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace Quindel {

namespace {
// The printer and the PDF document both take a resolution, which their common base does not.
void auflösungSetzen(QPagedPaintDevice& gerät, int auflösung)
{
    if (auto* drucker = dynamic_cast<QPrinter*>(&gerät))
        drucker->setResolution(auflösung);
    else if (auto* pdf = dynamic_cast<QPdfWriter*>(&gerät))
        pdf->setResolution(auflösung);
}
} // namespace

void sSimulation::DruckenMitDialog()
{
    Applikation::Simulationsdruck::MitDialog(
        this, [this](QPagedPaintDevice& drucker) { return Drucken(drucker); },
        [this](const QString& text) { FehlerAnzeigen(text); });
}

void sSimulation::Drucken()
{
    Applikation::Simulationsdruck::OhneDialog(
        QPrinterInfo::defaultPrinter().isNull(),
        DruckDatei.isEmpty() ? e_.Pfad + QStringLiteral("/Simulation.pdf") : DruckDatei,
        [this](QPagedPaintDevice& drucker) { return Drucken(drucker); },
        [this](const QString& text) { FehlerAnzeigen(text); });
}

bool sSimulation::Drucken(QPagedPaintDevice& drucker)
{
    const double alterFaktor = FlächenPixelFaktor_;
    Bildfeld* altesZiel = Zeichenziel_;
    const double h = fläche1_.ScaleHeight(), w = fläche1_.ScaleWidth();
    drucker.setPageOrientation(w > h ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The page is drawn at a moderate resolution: the picture of a whole page stays small.
    auflösungSetzen(drucker, 150);
    const QRect seite = drucker.pageLayout().paintRectPixels(drucker.logicalDpiX());
    const DruckMaßstab m = druckMaßstab(w, h, seite.width(), seite.height());
    bool gut = m.PixelFaktor > 0.0 && std::isfinite(m.PixelFaktor);
    if (gut) {
        Bildfeld bild;
        bild.setBackColor(fläche1_.BackColor());
        bild.setFontName(fläche1_.FontName());
        bild.setGrößePixel(std::max(1, static_cast<int>(std::lround(w * m.PixelFaktor))),
                           std::max(1, static_cast<int>(std::lround(h * m.PixelFaktor))));
        bild.Cls();
        FlächenPixelFaktor_ = m.PixelFaktor;
        Zeichenziel_ = &bild;
        Zeichnen(true);
        QPainter maler;
        gut = maler.begin(&drucker);
        if (gut) {
            maler.drawImage(QPointF(-m.ScaleLeft * m.PixelFaktor, -m.ScaleTop * m.PixelFaktor), bild.bild());
            gut = maler.end();
        }
    }
    // The screen surfaces and the pixel factor come back whether the print worked or not.
    Zeichenziel_ = altesZiel;
    FlächenPixelFaktor_ = alterFaktor;
    mZeichnen::PixelFaktorSetzen(alterFaktor);
    if (!gut) {
        FehlerAnzeigen(QStringLiteral("Beim Versuch, die Simulation zu drucken, ist ein Fehler aufgetreten."));
        return false;
    }
    Umschalten();
    return true;
}

} // namespace Quindel
