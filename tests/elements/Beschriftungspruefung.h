#pragma once
// Whether an input draws its whole text between its arrows, in the font it chose for it.
#include "elements/sEingabe.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace ElementTest {

namespace detail {

inline ::testing::AssertionResult fehlschlag(Applikation::sEingabe& e, const char* warum)
{
    const QRectF t = e.textRechteck();
    return ::testing::AssertionFailure() << warum << ": \"" << e.angezeigterText().toStdString() << "\" zeigt \""
                                         << e.gezeichneterText().toStdString() << "\" in "
                                         << e.gezeichneteSchrift().family().toStdString() << " "
                                         << e.gezeichneteSchrift().pointSizeF() << " pt von " << t.left() << " bis "
                                         << t.right() << " in " << e.width() << " Pixeln";
}

// Whether the drawn text stands between the arrows, as wide as its font draws it.
inline bool imRaum(Applikation::sEingabe& e)
{
    const double rand = e.Vor().isVisibleTo(&e) ? e.Vor().width() : 0.0;
    const QRectF t = e.textRechteck();
    const double breite = QFontMetricsF(e.gezeichneteSchrift()).horizontalAdvance(e.gezeichneterText());
    return t.left() >= rand - 1e-6 && t.left() + breite <= e.width() - rand + 1e-6;
}

} // namespace detail

inline ::testing::AssertionResult zeigtGanz(Applikation::sEingabe& e)
{
    if (e.gezeichneterText() != e.angezeigterText())
        return detail::fehlschlag(e, "nicht ganz");
    if (!detail::imRaum(e))
        return detail::fehlschlag(e, "breiter als der Raum");
    return ::testing::AssertionSuccess();
}

} // namespace ElementTest
