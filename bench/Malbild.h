#pragma once
// The picture a frame of the simulation view is painted into and the steps of a frame before
// its painting, for the frame benchmark and the tests that check its picture.
#include "scene/Szenenansicht.h"

#include <QImage>

namespace Malbild {

// A black picture of 32-bit pixels at 96 dpi: one unit of the surface is one pixel.
inline QImage leeresBild(int breite = 800, int höhe = 600)
{
    QImage bild(breite, höhe, QImage::Format_RGB32);
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
    bild.fill(Qt::black);
    return bild;
}

// A frame up to its painting: camera, projection, depth order and light.
inline void vorbereiten(Applikation::Szenenansicht& v)
{
    v.KameraNachführen();
    v.PunkteProjizieren();
    v.FlächenSortieren();
    v.FlächenBeleuchten();
}

} // namespace Malbild
