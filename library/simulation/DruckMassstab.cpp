/*
 * Fits the scene to the page at one scale: the direction that is tighter fills the page and the
 * other is centred.
 */
#include "library/simulation/DruckMassstab.h"

namespace Quindel {

DruckMaßstab druckMaßstab(double w, double h, double seiteBreite, double seiteHöhe)
{
    DruckMaßstab m;
    m.Querformat = w > h;
    if (w <= 0.0 || h <= 0.0 || seiteBreite <= 0.0 || seiteHöhe <= 0.0)
        return m;
    // Picture 100 × 50 m on a 1000 × 1400 page: ScaleHeight 140, ScaleTop −45, PixelFaktor 10.
    if (seiteHöhe / seiteBreite >= h / w) {
        m.ScaleWidth = w;
        m.ScaleHeight = w / seiteBreite * seiteHöhe;
        m.ScaleTop = (h - m.ScaleHeight) / 2.0;
    } else {
        m.ScaleHeight = h;
        m.ScaleWidth = h / seiteHöhe * seiteBreite;
        m.ScaleLeft = (w - m.ScaleWidth) / 2.0;
    }
    m.PixelFaktor = seiteBreite / m.ScaleWidth;
    return m;
}

} // namespace Quindel
