#pragma once
// Where a one-line caption stands in its control, in which font, and what of it shows.
// A caption that fits is centred. One wider than its room is tried in the narrow face of its
// font at the same size, then a pixel smaller at a time down to 8 pixels (6 points): some
// controls' rooms are narrower than their captions at the size they ask for, and a caption is
// read whole or not at all. A caption "Name: Wert" that does not fit even so keeps its
// value whole and shortens its name with "…" ("Realgeschw…: 100 km/h"): the value is what the
// reader looks for and what a click changes. Only a value too wide on its own loses its end to
// "…"; a caption without ": " keeps its start and loses its end, so the reader sees which it is.
#include <QList>
#include <QString>

#include <functional>

namespace Plattform {

struct Beschriftungsschrift {
    QString familie;
    double punkte = 0;
    bool operator==(const Beschriftungsschrift&) const = default;
};

struct EingepassteBeschriftung {
    QString text;     // the caption, or what of it fits, with "…" where it was shortened
    double links = 0; // left edge of the shown text
    double breite = 0; // width of the shown text
    bool gekürzt = false;
    Beschriftungsschrift schrift; // the font it is drawn in
};

// The smallest size a caption is made to fit with, in pixels at 96 dpi: below it letters and
// digits run together on the screen.
inline constexpr int KleinsteBeschriftungPixel = 8;

// The fonts a caption that does not fit in its own is tried in, widest first.
QList<Beschriftungsschrift> engereSchriften(const Beschriftungsschrift& schrift);

// The caption in the room from links to links + breite; textBreite measures a text in the units
// of the room. A shortened caption stands at the left edge, the margin innenrand inside it (a
// caption that fits is centred as it is). When not even "…" fits, "…" stands at the left edge.
// The name ends at the first ": ".
EingepassteBeschriftung beschriftungEinpassen(const QString& text, double links, double breite,
                                              const std::function<double(const QString&)>& textBreite,
                                              double innenrand = 0);

// The same, with the font chosen first: its own when the caption fits, else the first of
// engereSchriften in which it fits, else the last of them, in which it is shortened.
EingepassteBeschriftung beschriftungEinpassen(
    const QString& text, double links, double breite, const Beschriftungsschrift& schrift,
    const std::function<double(const Beschriftungsschrift&, const QString&)>& textBreite, double innenrand = 0);

} // namespace Plattform
