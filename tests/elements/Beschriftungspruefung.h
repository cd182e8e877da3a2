#pragma once
// Whether an input shows its text from the start: the whole text, or its start followed by
// "…", standing in the room between its arrows.
#include "elements/sEingabe.h"

#include <gtest/gtest.h>

namespace ElementTest {

inline ::testing::AssertionResult zeigtAnfang(Applikation::sEingabe& e)
{
    const QString ganz = e.angezeigterText();
    const QString gezeigt = e.gezeichneterText();
    const bool anfang = gezeigt == ganz || (gezeigt.endsWith(u'…') && ganz.startsWith(gezeigt.chopped(1)));
    const double rand = e.Vor().isVisibleTo(&e) ? e.Vor().width() : 0.0;
    const QRectF t = e.textRechteck();
    if (anfang && t.left() >= rand - 1e-6 && t.right() <= e.width() - rand + 1e-6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << ganz.toStdString() << "\" zeigt \"" << gezeigt.toStdString()
                                         << "\" von " << t.left() << " bis " << t.right() << " in " << e.width()
                                         << " Pixeln, Pfeile " << rand;
}

} // namespace ElementTest
