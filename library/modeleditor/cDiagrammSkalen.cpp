// The library's diagram: tick steps, limits, fitting, the user bar's commands, dragging the
// plotting area and printing.
#include "library/modeleditor/cDiagramm.h"

#include "diagram/Skalenteil.h"
#include "diagram/mGrafikraum.h"
#include "library/engine/mBerechnung.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"
#include "stores/cAufzeichnungsDatei.h"

#include <QFile>
#include <cmath>

namespace Quindel {

namespace {

// Hit radius for the axis cross, in the same units as sx and sy; AchsenkreuzGetroffen counts a
// point strictly closer than this as a hit.
constexpr double Kreuzradius = 0.4;
namespace Diagrammachsen = Applikation::Diagrammachsen;

} // namespace

// ---- Tick steps --------------------------------------------------------------------------------

double cDiagramm::SkalenteilBerechnen(double maßstab)
{
    // The workbench's rule, step for step: about one tick per centimetre, rounded to 1, 2 or 5
    // times a power of ten; 0 for a scale that is no positive finite number.
    return Applikation::SkalenteilBerechnen(maßstab);
}

// ---- Limits ------------------------------------------------------------------------------------

void cDiagramm::GrenzenFestlegenX(double minimum, double maximum)
{
    // The X axis length is the surface width less the left and right margins, offset by the left
    // margin; the picture is rebuilt only when GrenzenFestlegen returns true.
    if (Diagrammachsen::GrenzenFestlegen(achseX(), FlächenBreite() - randLinks_ - randRechts_, randLinks_, minimum, maximum))
        Wiederherstellen();
}

void cDiagramm::GrenzenFestlegenY(double minimum, double maximum)
{
    // Y is measured from the bottom, so its offset is the bottom margin, while its length takes
    // off both top and bottom margins.
    if (Diagrammachsen::GrenzenFestlegen(achseY(), FlächenHöhe() - randOben_ - randUnten_, randUnten_, minimum, maximum))
        Wiederherstellen();
}

void cDiagramm::GrenzenNullX(double maximum)
{
    // Same axis length and offset as GrenzenFestlegenX, but only a maximum is passed; again the
    // rebuild depends on the return value.
    if (Diagrammachsen::GrenzenNull(achseX(), FlächenBreite() - randLinks_ - randRechts_, randLinks_, maximum))
        Wiederherstellen();
}

void cDiagramm::GrenzenNullY(double maximum)
{
    if (Diagrammachsen::GrenzenNull(achseY(), FlächenHöhe() - randOben_ - randUnten_, randUnten_, maximum))
        Wiederherstellen();
}

// ---- Fitting -----------------------------------------------------------------------------------

void cDiagramm::Einpassen(int)
{
    // The search range starts reversed, so the first finite pair replaces both ends of each range.
    double minX = 100000000.0, maxX = -100000000.0, minY = 100000000.0, maxY = -100000000.0;
    bool gefunden = false;
    auto suchen = [&](double x, double y) {
        // A pair with any non-finite coordinate is skipped whole, so a NaN in Y also drops that
        // point's X.
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        gefunden = true;
    };
    // In recording mode the temp recording is replayed. Records with an object only update bound
    // values, and each record with Objekt 0 samples every series' current bound X and Y, the same
    // split Wiederherstellen uses for drawing.
    if (modus_ != 0) {
        Applikation::AufzeichnungDurchlaufen(tempDateiAufzeichnung_, [&](const Applikation::AufzeichnungsDatensatz& s) {
            if (s.Objekt != 0) {
                GebundenEinzelwert(s.Objekt, s.Größe, s.X, s.Y, s.Z);
                return true;
            }
            for (int i = 1; i <= anzahlDatenreihen_ && i < static_cast<int>(reihen_.size()); ++i)
                suchen(reihen_[i].Bezug.WertX, reihen_[i].Bezug.WertY);
            return true;
        });
    } else {
        QFile datei(punktDatei_);
        char puffer[Diagrammpunkt::Länge];
        // An empty name, an unopenable file or a short header ends the fit. The error is shown
        // only when more than one point was counted, so a fresh diagram fails silently.
        if (punktDatei_.isEmpty() || !datei.open(QIODevice::ReadOnly)
            || datei.read(puffer, Diagrammpunkt::Länge) != Diagrammpunkt::Länge) {
            if (anzahlPunkteGesamt_ > 1)
                FehlerAnzeigen(QStringLiteral("Fehler bei der Dateneinpassung."));
            return;
        }
        const Diagrammpunkt kopf = Diagrammpunkt::dekodieren(puffer);
        const double punkte = std::isfinite(kopf.X) ? Plattform::rundeGerade(kopf.X) : 0.0;
        const double reihen = std::isfinite(kopf.Y) ? Plattform::rundeGerade(kopf.Y) : 0.0;
        // Counts from the file are checked: never more points than the file holds.
        const qint64 vorhanden = datei.size() / Diagrammpunkt::Länge - 1;
        // The header also resets the point count and the series arrays as a side effect. Example:
        // a header claiming 50 points in a 31-record file gives vorhanden 30, so 30 points are
        // read.
        anzahlPunkteGesamt_ = static_cast<long>(std::clamp(punkte, 0.0, static_cast<double>(vorhanden)));
        ReihenAusKopf(reihen);
        // The unclamped header count decides this, so a header of 0 or 1 points leaves the limits
        // as they are.
        if (punkte < 2.0)
            return;
        for (long k = 1; k <= anzahlPunkteGesamt_; ++k) {
            // A short read stops the scan, but the values already found still take part in the fit
            // below.
            if (datei.read(puffer, Diagrammpunkt::Länge) != Diagrammpunkt::Länge)
                break;
            const Diagrammpunkt p = Diagrammpunkt::dekodieren(puffer);
            suchen(p.X, p.Y);
        }
        // A header that claimed more points than the file holds shows the error and leaves the
        // limits unchanged, even though the readable points were searched.
        if (punkte > static_cast<double>(vorhanden)) {
            FehlerAnzeigen(QStringLiteral("Fehler bei der Dateneinpassung."));
            return;
        }
    }
    // Without a value there is nothing to fit to (the search range is still reversed).
    if (!gefunden)
        return;
    // X is set before Y. Each call rebuilds on its own when its limits change, so one fit may
    // redraw twice.
    GrenzenFestlegenX(minX, maxX);
    GrenzenFestlegenY(minY, maxY);
}

// ---- User bar ----------------------------------------------------------------------------------

bool cDiagramm::EigenerSchalter(const QString& begriff)
{
    // Exact, case-sensitive match on the command. Returning false leaves any other command to the
    // caller.
    if (begriff == QLatin1String("Speichern"))
        SpeichernMitDialog();
    else if (begriff == QStringLiteral("Öffnen"))
        ÖffnenMitDialog();
    else
        return false;
    return true;
}

// ---- Pointer -----------------------------------------------------------------------------------

bool cDiagramm::AchsenkreuzGetroffen(double sx, double sy) const
{
    // Without a diagram surface the height is taken as 0.
    const double h = diagrammfläche_ ? diagrammfläche_->skalenHöhe() : 0.0;
    const double dx = sx - randLinks_ - achsenPositionX_;
    // The cross's Y is flipped because achsenPositionY_ counts up from the bottom margin while sy
    // counts down from the top. Example: height 10, bottom margin 1, position 2 puts the cross at
    // sy 7.
    const double dy = sy - (h - achsenPositionY_ - randUnten_);
    return std::sqrt(dx * dx + dy * dy) < Kreuzradius;
}

void cDiagramm::MausDrücken(double sx, double sy)
{
    // The caller is told of every press in diagram coordinates, even when panning is off.
    MausGedrückt(XAusFläche(sx), YAusFläche(sy));
    if (!verschiebbar_)
        return;
    // Besides starting the drag, ziehenAktiv_ keeps Punkt from painting new points until the
    // release.
    ziehen_ = Diagrammachsen::VerschiebungBeginnen(sx, sy, AchsenkreuzGetroffen(sx, sy), achseX(), achseY());
    ziehenAktiv_ = true;
    ZeigerSetzen(Zeiger::Verschieben);
}

void cDiagramm::MausBewegen(double sx, double sy, Knopf knopf)
{
    MausBewegt(XAusFläche(sx), YAusFläche(sy));
    if (!verschiebbar_)
        return;
    // Hovering without a drag only changes the pointer, showing whether the cross is under it.
    if (!ziehenAktiv_) {
        ZeigerSetzen(AchsenkreuzGetroffen(sx, sy) ? Zeiger::PfeilHoch : Zeiger::Standard);
        return;
    }
    // Whether the left button is held is passed to Verschieben along with both axes and the
    // current position.
    Diagrammachsen::Verschieben(ziehen_, achseX(), achseY(), sx, sy, knopf == Knopf::Links);
    // The frame only; the points come back at the release.
    Konstruktion();
}

void cDiagramm::MausLoslassen(double sx, double sy)
{
    MausLosgelassen(XAusFläche(sx), YAusFläche(sy));
    if (!verschiebbar_)
        return;
    // The flag is cleared before the rebuild so that later points from Punkt are painted again.
    // Wiederherstellen then redraws the frame and every point at the new limits.
    ziehenAktiv_ = false;
    ZeigerSetzen(Zeiger::Standard);
    Wiederherstellen();
}

// ---- Printing ----------------------------------------------------------------------------------

bool cDiagramm::DruckQuerformat() const
{
    // Landscape when the surface is wider than it is high; false without a surface.
    return diagrammfläche_ && diagrammfläche_->skalenBreite() > diagrammfläche_->skalenHöhe();
}

bool cDiagramm::Drucken(Plattform::Zeichenfläche& seite)
{
    const QString meldung = QStringLiteral("Beim Versuch, das Diagramm zu drucken, ist ein Fehler aufgetreten.");
    // Whatever happens, the plotting surface is the surface again afterwards, with its pixel
    // factor, and the printing flag is off.
    struct Zurück {
        // Zurück's destructor runs when the inner block is left, including by an exception from
        // Wiederherstellen.
        cDiagramm& d;
        // The screen's pixel factor is captured before the page's factor replaces it.
        double pixelFaktor = Applikation::mGrafikraum::PixelFaktor();
        ~Zurück()
        {
            d.druckvorgang_ = 0.0;
            d.aktuelleFläche_ = d.diagrammfläche_;
            mBerechnung::ZeichenflächeSetzen(d.aktuelleFläche_);
            Applikation::mGrafikraum::PixelFaktorSetzen(pixelFaktor);
        }
    };
    bool gut = false;
    {
        Zurück zurück{*this};
        // Without a diagram surface both sizes are 0 and are handed to DiagrammSeiteEinpassen as
        // they are.
        const double w = diagrammfläche_ ? diagrammfläche_->skalenBreite() : 0.0;
        const double h = diagrammfläche_ ? diagrammfläche_->skalenHöhe() : 0.0;
        const QSizeF seitePixel = seite.größePixel();
        const double pw = seitePixel.width(), ph = seitePixel.height();
        Applikation::Seitenausschnitt a;
        // DiagrammSeiteEinpassen fills a from the surface size and the page size in pixels. On
        // false nothing is drawn on the page and the error follows.
        if (Applikation::DiagrammSeiteEinpassen(w, h, pw, ph, a)) {
            // MalerRahmen passes druckvorgang_ on to the painter as the int -1 while the page is
            // the current surface.
            druckvorgang_ = -1.0;
            aktuelleFläche_ = &seite;
            seite.setBenutzerMaßstab(a.links, a.oben, a.breite, a.höhe);
            // Page pixels per user unit across the width. Example: 3000 pixels over a width of 30
            // gives a factor of 100.
            Applikation::mGrafikraum::PixelFaktorSetzen(pw / a.breite);
            Wiederherstellen();
            gut = true;
        }
    }
    // The error is shown only after the guard has put the screen surface back.
    if (!gut)
        FehlerAnzeigen(meldung);
    return gut;
}

} // namespace Quindel
