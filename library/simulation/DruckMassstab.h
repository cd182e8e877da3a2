#pragma once
// How the visible part of the traffic scene goes on a page: landscape when wider than high, one
// scene metre as long across as down, the picture centred in the surplus direction.
namespace Quindel {

struct DruckMaßstab {
    bool Querformat = false;
    double ScaleWidth = 0.0;  // scene metres across the page
    double ScaleHeight = 0.0; // scene metres down the page
    double ScaleLeft = 0.0;   // negative offsets of the picture's corner
    double ScaleTop = 0.0;
    double PixelFaktor = 0.0; // device pixels per scene metre
};

// w, h: the picture in scene metres; seiteBreite, seiteHöhe: the page in device pixels (in the
// orientation already chosen).
DruckMaßstab druckMaßstab(double w, double h, double seiteBreite, double seiteHöhe);

} // namespace Quindel
