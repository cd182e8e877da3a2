#pragma once
// How much of a line fits into a width. Only stretches up to about twice what fits are measured, so
// a line of millions of characters costs no more than a short one: the message window cuts its
// lines with it before it measures them, and the printout breaks long lines into printed lines.
#include <QStringView>

#include <functional>

namespace Applikation::Zeilenbreite {

// The width of a text, in any unit.
using Maß = std::function<double(QStringView)>;

// The number of leading characters of `text` whose width is at most `breite`: all of them when the
// text fits, else at least one (a surrogate pair is not split). The search starts at `schätzung`
// (the count of the line before, for example): any value is right, a close one is cheaper.
qsizetype passendeLänge(QStringView text, double breite, qsizetype schätzung, const Maß& maß);

// Where the printed line that starts `text` ends: the whole text when it fits, else after the
// last blank of the part that fits, or where that part ends when it holds no blank further in
// than its first character. `schätzung` is where the search starts; it gets the count that fitted.
qsizetype umbruch(QStringView text, double breite, qsizetype& schätzung, const Maß& maß);

} // namespace Applikation::Zeilenbreite
