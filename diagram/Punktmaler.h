#pragma once
// The point painter of the x-y diagrams of both editions: one point of a series with its joining
// line, cross, dotted guide lines and dimension markings, the highlight circle on the copy under
// the drawing box, and the marking levels kept since the picture was last begun. A diagram
// derives from it and answers what the painter asks of it (the mapping from data values to the
// surface, its frame and surfaces, its series); where the two editions' diagrams differ, a named
// choice given at construction decides.
#include "diagram/mGrafikraum.h"
#include "platform/Ereignis.h"

#include <QColor>
#include <QString>
#include <vector>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

// What the painter keeps of one series: its settings (point colour, point size, joining, marking
// colour), its last point (data values), whether its line is broken, and the surface positions
// and data values of its dimension markings; and its two colour texts resolved, so that a point
// looks no colour name up.
struct Punktspur {
    QString FarbePunkte;
    double PunktDicke = 0.0;
    short Verbinden = 0;
    QString FarbeMarkierungen;
    double LetzterWertX = 0.0, LetzterWertY = 0.0;
    bool Unterbrochen = false;
    double MarkierungAnfangX = 0.0, MarkierungEndeX = 0.0;
    double MarkierungAnfangY = 0.0, MarkierungEndeY = 0.0;
    double StartwertX = 0.0, StartwertY = 0.0;
    QColor punktFarbe, markierungsFarbe;
    // Clears the marking positions and start values.
    void MarkierungenLöschen();
};

class Punktmaler {
public:
    // Whether a point is joined takes the product of the series' joining setting and the point
    // kind as a whole number, or cut to 16 bits (a product of 65536 then joins nothing).
    enum class Verbindungsprodukt { Ganz, SechzehnBit };
    // The highlight circle goes on the copy only, leaving every series as it is; or it is drawn
    // as a point of kind 100 of series 1, whose last point its centre then becomes.
    enum class Hervorhebungsweg { NurKopie, AlsPunktDerReiheEins };

    Punktmaler(Verbindungsprodukt produkt, Hervorhebungsweg weg, mGrafikraum::FarbQuelle farben)
        : produkt_(produkt), weg_(weg), farben_(farben)
    {
    }
    virtual ~Punktmaler() = default;
    Punktmaler(const Punktmaler&) = delete;
    Punktmaler& operator=(const Punktmaler&) = delete;

    // The highlight: a circle of `radius` (surface units) in the colour text around the data
    // point (x, y), shown on the copy under the drawing box, which then hides.
    void HervorhebungSetzen(double x, double y, const QString& farbe, double radius);
    void HervorhebungLöschen();
    bool HervorhebungAktiv() const { return hervorhebungAktiv_; }

    // A point fell outside the plotting area (data values).
    Plattform::Ereignis<double, double> PunktAußerhalb;

protected:
    // The frame as the painter needs it: the current surface and the highlight copy, the plotting
    // area on the surface, the marking size, the units that label markings, their font size and
    // the printing flag.
    struct Malrahmen {
        Plattform::Zeichenfläche* fläche = nullptr;
        Plattform::Zeichenfläche* kopie = nullptr;
        double links = 0.0, oben = 0.0, rechts = 0.0, unten = 0.0;
        double markierungslänge = 0.0;
        const QString* einheitX = nullptr;
        const QString* einheitY = nullptr;
        int schriftgröße = 0;
        int druck = 0;
    };
    // The track of series n as the painter draws it; none for a number that is no series.
    virtual Punktspur* MalerReihe(int n) = 0;
    virtual Malrahmen MalerRahmen() const = 0;
    // Data value to surface position.
    virtual double MalerX(double x) const = 0;
    virtual double MalerY(double y) const = 0;
    // The widget's copy under the drawing box: take the drawing box's picture; show the drawing
    // box (true) or the copy (false). The cores have neither.
    virtual void BackupKopieren() {}
    virtual void DiagrammflächeZeigen(bool) {}

    // Draws one point of series n by its kind (0 alone, 1 joined, 2 cross, 3 and 4 guide lines,
    // 5 to 8 dimension markings, 100 the highlight circle) and makes it the series' last point.
    void PunktMalen(int n, double x, double y, int kennung);
    // A fresh copy with the circle on it.
    void HervorhebungZeichnen();
    // Forgets the markings drawn so far (the levels of new ones start again at 1).
    void MarkierungsstapelLöschen();

    // True after the picture was begun until a point is drawn: no line is drawn meanwhile.
    bool ersterPunktAusstehend_ = true;

private:
    bool innen(const Malrahmen& m, double sx, double sy) const;
    void KreisZeichnen(const Malrahmen& m, double sx, double sy) const;
    void MarkierungZeichnen(const Punktspur& r, const Malrahmen& m, bool inX, double wert);

    struct Markierung {
        double Anfang = 0.0, Ende = 0.0, Ebene = 0.0;
    };
    std::vector<Markierung> stapelX_, stapelY_;
    Verbindungsprodukt produkt_;
    Hervorhebungsweg weg_;
    mGrafikraum::FarbQuelle farben_;
    double hervorhebungX_ = 0.0, hervorhebungY_ = 0.0, hervorhebungRadius_ = 0.0;
    QString hervorhebungFarbe_;
    bool hervorhebungAktiv_ = false;
};

} // namespace Applikation
