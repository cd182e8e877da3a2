#pragma once
// Where a one-line caption stands in its control and what of it shows. A caption that fits is
// centred; one wider than the room keeps its start at the left edge and is cut at its end with
// "…", so the reader sees which caption it is (centring it would cut both ends).
#include <QString>

#include <functional>

namespace Plattform {

struct EingepassteBeschriftung {
    QString text;     // the caption, or its start followed by "…"
    double links = 0; // left edge of the shown text
    double breite = 0; // width of the shown text
    bool gekürzt = false;
};

// The caption in the room from links to links + breite; textBreite measures a text in the units
// of the room. A cut caption keeps the margin innenrand from both edges of the room (a caption
// that fits is centred as it is). When not even "…" fits, "…" stands at the left edge.
EingepassteBeschriftung beschriftungEinpassen(const QString& text, double links, double breite,
                                              const std::function<double(const QString&)>& textBreite,
                                              double innenrand = 0);

} // namespace Plattform
