#pragma once
// The colour a library element shows for a colour text: the library resolves its colours in
// its own scheme.
#include "library/engine/mBerechnung.h"

#include <QColor>

namespace ElementTest {

inline QColor bibliotheksFarbe(const QString& text)
{
    const int wert = Quindel::mBerechnung::FarbeAusText(text);
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

} // namespace ElementTest
