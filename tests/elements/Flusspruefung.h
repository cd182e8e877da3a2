#pragma once
// What a flow diagram draws of one arrow, in pixels: the arrow's outline and the rectangle of its
// label, and whether a line of the outline runs through the label.
#include "elements/sFlussdiagramm.h"
#include "platform/AufzeichnendeZeichenflaeche.h"

#include <QFontMetricsF>
#include <QLineF>

namespace ElementTest {

struct Pfeilbild {
    QList<QPointF> umriss;
    QRectF beschriftung;

    // A line of the closed outline that meets the label's rectangle.
    bool gekreuzt() const
    {
        const QLineF seiten[] = {{beschriftung.topLeft(), beschriftung.topRight()},
                                 {beschriftung.topRight(), beschriftung.bottomRight()},
                                 {beschriftung.bottomRight(), beschriftung.bottomLeft()},
                                 {beschriftung.bottomLeft(), beschriftung.topLeft()}};
        for (qsizetype i = 0; i < umriss.size(); ++i) {
            const QLineF linie(umriss[i], umriss[(i + 1) % umriss.size()]);
            if (beschriftung.contains(linie.p1()))
                return true;
            for (const QLineF& s : seiten)
                if (linie.intersects(s) == QLineF::BoundedIntersection)
                    return true;
        }
        return false;
    }
};

// The arrow as the diagram draws it now; empty when it drew no outline or no label for it.
inline Pfeilbild pfeilbild(const Applikation::sFlussdiagramm& f, Applikation::sFlussdiagramm::Pfeilname p)
{
    Plattform::AufzeichnendeZeichenfläche z(QSizeF(f.size()));
    f.zeichnen(z);
    Pfeilbild bild;
    // The arrows are drawn in their order, each a polygon of seven corners.
    int nummer = 0;
    for (const auto& a : z.aufrufe(QStringLiteral("polygon")))
        if (a.punkte.size() == 7 && nummer++ == p)
            bild.umriss = a.punkte;
    for (const auto& a : z.aufrufe(QStringLiteral("text")))
        if (a.text == f.pfeil(p).Beschriftung) {
            const QFontMetricsF maß(a.schrift);
            bild.beschriftung = QRectF(a.punkte.first(), QSizeF(maß.horizontalAdvance(a.text), maß.height()));
        }
    return bild;
}

} // namespace ElementTest
