#pragma once
// STAND-IN until the calculation helpers' colour module is on main: the colour schemes and the
// colour texts as far as the shell and its elements need them (scheme texts and decimal
// numbers; colour words are left to the real module). Same names and shapes as the real
// functions, so that switching over is a change of the include and the namespace.
#include <QColor>
#include <QString>

#include <functional>

namespace Applikation::mBerechnungErsatz {

inline constexpr int Weiß = 16777215;

// Set by the main window: ticks menu entry n (1 to 4) of the colour schemes, unticks the others.
inline std::function<void(int)> MenüHakenSetzen;

// Scheme n: for 1 to 4 ticks its menu entry and takes its colours, any other n takes the
// colours of scheme 1 and leaves the menu alone. Farbschema becomes n.
void FarbschemaSetzen(short n);
// Colour value (red + 256 green + 65536 blue) of a colour text.
int FarbeAusText(const QString& text);
// The same as a colour.
QColor Farbe(const QString& text);
// "n" for two or more, else "".
QString Mehrzahlendung(int anzahl);

void zurücksetzen();

} // namespace Applikation::mBerechnungErsatz
