#pragma once
// The component library's grid table: text cells on a canvas drawn in millimetres, an optional
// bold heading row on a grey band, and click marking of a row, a column or a single cell. The
// columns share the canvas width in proportion to their widest texts. Every change redraws the
// canvas into its kept image (so clicks find rows and columns as last drawn); the widget shows
// that image. Nothing is kept in the host's property bag.
#include "diagram/Tabellenmarkierung.h"
#include "elements/Element.h"
#include "library/modeleditor/Tabellenzellen.h"
#include "platform/Ereignis.h"

#include <QFont>
#include <QImage>
#include <QWidget>

namespace Plattform {
class Zeichenfläche;
}

namespace Quindel {

class sTabelle : public QWidget, public Applikation::Element, public Applikation::Tabellenmarkierung<short> {
public:
    explicit sTabelle(QWidget* eltern = nullptr);

    // A cell, row and column from 1; numbers outside are taken to the nearest row or column.
    QString Wert(int zeile, int spalte) const { return zellen_.Wert(zeile, spalte); }
    void setWert(int zeile, int spalte, const QString& wert);

    short AnzahlZeilen() const { return static_cast<short>(zellen_.AnzahlZeilen()); }
    // A negative count is refused.
    void setAnzahlZeilen(short n);
    short AnzahlSpalten() const { return static_cast<short>(zellen_.AnzahlSpalten()); }
    void setAnzahlSpalten(short n);

    void Aktualisieren();
    void GrößeAnpassen();

    // Raised after every click on the canvas with the marked row and column (0 for none). The
    // arguments are the marking itself: a handler that changes them changes the marking.
    Plattform::Ereignis<short&, short&> Markierung;

    // A click on the canvas at (x, y) millimetres.
    void Klick(double x, double y);

    // Column widths in percent of the canvas width; column starts and row tops in millimetres
    // as last drawn (one more entry than columns or rows: the right and the bottom edge).
    const std::vector<double>& Spaltenbreiten() const { return zellen_.Spaltenbreiten(); }
    const std::vector<double>& Spaltenanfänge() const { return zellen_.Spaltenanfänge(); }
    const std::vector<double>& Zeilenoberkanten() const { return zellen_.Zeilenoberkanten(); }
    // The canvas image as last drawn.
    const QImage& Leinwand() const { return bild_; }
    // Millimetres per pixel of the canvas.
    static double MillimeterProPixel();

    void zeichnen(Plattform::Zeichenfläche& f);
    QWidget* steuerelement() override { return this; }

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Applikation::Methode> eigeneMethoden() const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void SpaltenbreitenBerechnen();
    // A new heading changes the column widths; every change draws the canvas again.
    void MarkierungGeändert(Änderung was) override;
    void Neuzeichnen();
    bool markiert(int zeile, int spalte) const;

    Tabellenzellen zellen_;
    // The canvas font as the last drawing left it; widths are measured in it.
    QFont schrift_;
    QImage bild_;
};

} // namespace Quindel
