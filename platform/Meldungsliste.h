#pragma once
// Long lists of messages for one window: the first lines as they are, the rest counted in one
// line, so that a file of thousands of faulty lines gives a window that still fits the screen.
#include <QStringList>

namespace Plattform {

// Lines a message window shows of a list; the rest are counted.
inline constexpr int MeldungsZeilen = 20;

// The first `höchstens` messages, then "(N weitere Meldungen)" ("Meldung" for one) when more
// follow.
QStringList meldungenBegrenzen(const QStringList& meldungen, int höchstens = MeldungsZeilen);

} // namespace Plattform
