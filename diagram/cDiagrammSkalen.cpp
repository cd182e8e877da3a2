// The x-y diagram: tick steps, zooming, fitting to limits or to the data, equal scales, the
// toolbar, moving the picture with the mouse and printing.
#include "diagram/cDiagramm.h"

#include "diagram/Skalenteil.h"
#include "diagram/mGrafikraum.h"
#include "engine/mBerechnung.h"
#include "platform/Zeichenflaeche.h"
#include "stores/cAufzeichnungsDatei.h"

#include <QFile>
#include <cmath>

namespace Applikation {

namespace {

// Distance in the units of sx and sy within which a position counts as being on the axis cross.
constexpr double Kreuzradius = 0.4;

} // namespace

// --- Limits -----------------------------------------------------------------------------------------

void cDiagramm::GrenzenFestlegenX(double minimum, double maximum)
{
    // The usable width is the drawing width minus both margins, starting at the left margin; the
    // diagram is redrawn only when GrenzenFestlegen returns true.
    if (Diagrammachsen::GrenzenFestlegen(achseX(), Zeichenbreite() - randLinks_ - randRechts_, randLinks_, minimum, maximum))
        Wiederherstellen();
}

void cDiagramm::GrenzenFestlegenY(double minimum, double maximum)
{
    // The vertical axis starts at the bottom margin, since diagram y grows upwards.
    if (Diagrammachsen::GrenzenFestlegen(achseY(), Zeichenhöhe() - randOben_ - randUnten_, randUnten_, minimum, maximum))
        Wiederherstellen();
}

// Same span and offset as GrenzenFestlegenX, with only an upper limit passed.
void cDiagramm::GrenzenNullX(double maximum)
{
    if (Diagrammachsen::GrenzenNull(achseX(), Zeichenbreite() - randLinks_ - randRechts_, randLinks_, maximum))
        Wiederherstellen();
}

void cDiagramm::GrenzenNullY(double maximum)
{
    if (Diagrammachsen::GrenzenNull(achseY(), Zeichenhöhe() - randOben_ - randUnten_, randUnten_, maximum))
        Wiederherstellen();
}

// --- Fitting to the data ------------------------------------------------------------------------

void cDiagramm::Einpassen(int)
{
    // The range starts reversed so the first value found replaces both ends of each axis.
    double minX = 99999999.0, maxX = -99999999.0, minY = 99999999.0, maxY = -99999999.0;
    auto suchen = [&](double x, double y) {
        if (x < minX)
            minX = x;
        if (x > maxX)
            maxX = x;
        if (y < minY)
            minY = y;
        if (y > maxY)
            maxY = y;
    };
    bool gefunden = false;
    // Mode 1 walks the recording: records with an object pass their values to GebundenEinzelwert,
    // and each record without one adds the current values of every series to the range.
    if (modus_ == 1) {
        AufzeichnungDurchlaufen(mDefinitionen::TempDateiAufzeichnung, [&](const AufzeichnungsDatensatz& s) {
            if (s.Objekt != 0) {
                GebundenEinzelwert(s.Objekt, s.Größe, s.X, s.Y, s.Z);
            } else {
                for (const Datenreihe& r : reihen_) {
                    suchen(r.Daten.WertX, r.Daten.WertY);
                    gefunden = true;
                }
            }
            return true;
        });
    } else if (modus_ == 0) {
        // Mode 0 reads the point file: a header record whose X holds the point count, then that
        // many records.
        QFile datei(punktDatei_);
        char puffer[Punktsatz::Länge];
        if (punktDatei_.isEmpty() || !datei.open(QIODevice::ReadOnly)
            || datei.read(puffer, Punktsatz::Länge) != Punktsatz::Länge) {
            // The error is reported only when more than one point is expected.
            if (punkteGesamt_ > 1)
                Fehler(QStringLiteral("Fehler bei der Dateneinpassung."));
            return;
        }
        const Punktsatz kopf = Punktsatz::dekodieren(puffer);
        // The negated test also rejects a NaN count; fewer than 2 points, or more than fit in 32
        // bits, are not fitted.
        if (!(kopf.X >= 2.0 && kopf.X <= 2147483647.0))
            return;
        const long punkte = static_cast<long>(kopf.X);
        for (long k = 1; k <= punkte; ++k) {
            if (datei.read(puffer, Punktsatz::Länge) != Punktsatz::Länge) {
                // The file ends before its header's count: nothing is fitted.
                if (punkteGesamt_ > 1)
                    Fehler(QStringLiteral("Fehler bei der Dateneinpassung."));
                return;
            }
            const Punktsatz p = Punktsatz::dekodieren(puffer);
            // Infinite or NaN points are skipped and do not widen the range.
            if (std::isfinite(p.X) && std::isfinite(p.Y)) {
                suchen(p.X, p.Y);
                gefunden = true;
            }
        }
    }
    // Without any value the search range is reversed: there is nothing to fit to.
    if (!gefunden)
        return;
    GrenzenFestlegenX(minX, maxX);
    GrenzenFestlegenY(minY, maxY);
}

// --- Moving the picture -------------------------------------------------------------------------

bool cDiagramm::AmAchsenkreuz(double sx, double sy) const
{
    // Screen y grows downwards, so it is subtracted from the full height to compare it with the
    // axis cross position, which is measured from the bottom margin.
    const double h = Zeichenhöhe() + randOben_ + randUnten_;
    const double dx = sx - achsenPositionX_ - randLinks_;
    const double dy = h - achsenPositionY_ - randUnten_ - sy;
    return std::sqrt(dx * dx + dy * dy) < Kreuzradius;
}

void cDiagramm::MausDrücken(double sx, double sy)
{
    // Diagram coordinates are always forwarded first; dragging happens only when verschiebbar_ is
    // set.
    MausGedrückt(DiagrammX(sx), DiagrammY(sy));
    if (!verschiebbar_)
        return;
    // A press on the axis cross starts a different drag, as signalled to VerschiebungBeginnen.
    verschiebung_ = Diagrammachsen::VerschiebungBeginnen(sx, sy, AmAchsenkreuz(sx, sy), achseX(), achseY());
    ZeigerSetzen(Zeiger::Verschieben);
    VerschiebungAktiv = true;
}

void cDiagramm::MausBewegen(double sx, double sy, Knopf knopf)
{
    MausBewegt(DiagrammX(sx), DiagrammY(sy));
    if (!verschiebbar_)
        return;
    if (!VerschiebungAktiv) {
        // With no drag under way, only the pointer shape changes, to an up-arrow over the axis
        // cross.
        ZeigerSetzen(AmAchsenkreuz(sx, sy) ? Zeiger::PfeilHoch : Zeiger::Standard);
        return;
    }
    Diagrammachsen::Verschieben(verschiebung_, achseX(), achseY(), sx, sy, knopf == Knopf::Links);
    // The frame only: the points come back at the release.
    Konstruktion();
}

void cDiagramm::MausLoslassen(double sx, double sy)
{
    MausLosgelassen(DiagrammX(sx), DiagrammY(sy));
    if (!verschiebbar_)
        return;
    // The drag ends before the full redraw, which brings the points back.
    VerschiebungAktiv = false;
    ZeigerSetzen(Zeiger::Standard);
    Wiederherstellen();
}

// --- Printing ---------------------------------------------------------------------------------------

bool cDiagramm::DruckQuerformat() const
{
    // Landscape when the full width, margins included, is larger than the full height.
    return Zeichenbreite() + randLinks_ + randRechts_ > Zeichenhöhe() + randOben_ + randUnten_;
}

bool cDiagramm::Drucken(Plattform::Zeichenfläche& seite)
{
    // Whatever happens, the drawing box is the surface again afterwards, with its pixel factor,
    // and the printing flag is off.
    struct Zurück {
        cDiagramm& d;
        double pixelFaktor = mGrafikraum::PixelFaktor();
        ~Zurück()
        {
            d.druckvorgang_ = 0.0;
            d.aktuelleFläche_ = d.diagrammfläche_;
            mBerechnung::ZeichenflächeSetzen(d.aktuelleFläche_);
            mGrafikraum::PixelFaktorSetzen(pixelFaktor);
        }
    } zurück{*this};

    const double w = Zeichenbreite() + randLinks_ + randRechts_;
    const double h = Zeichenhöhe() + randOben_ + randUnten_;
    const QSizeF seitePixel = seite.größePixel();
    const double pw = seitePixel.width(), ph = seitePixel.height();
    // An empty box or page has nothing to scale by; no factor of 0 is ever divided by.
    Seitenausschnitt a;
    if (!DiagrammSeiteEinpassen(w, h, pw, ph, a)) {
        Fehler(QStringLiteral("Beim Versuch, das Diagramm zu drucken, ist ein Fehler aufgetreten."));
        return false;
    }
    // Printing is flagged through druckvorgang_ while Wiederherstellen draws onto the page.
    druckvorgang_ = -1.0;
    aktuelleFläche_ = &seite;
    seite.setBenutzerMaßstab(a.links, a.oben, a.breite, a.höhe);
    // The factor is page pixels per user unit; example: a page 4800 pixels wide showing a width of
    // 24 gives 200.
    mGrafikraum::PixelFaktorSetzen(pw / a.breite);
    Wiederherstellen();
    return true;
}

} // namespace Applikation
