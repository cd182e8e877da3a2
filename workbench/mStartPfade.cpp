// The path functions of the start module. Paths may use "\" or "/" as separator.
#include "workbench/mStart.h"

#include <algorithm>

namespace Applikation::mStart {

namespace {

qsizetype letzterTrenner(const QString& pfad)
{
    for (qsizetype i = pfad.size() - 1; i >= 0; --i)
        if (pfad[i] == u'\\' || pfad[i] == u'/')
            return i;
    return -1;
}

} // namespace

QString PfadOrdner(QString& Pfad)
{
    qsizetype trenner = letzterTrenner(Pfad);
    if (Pfad.isEmpty() || trenner < 0)
        return QString();
    if (Pfad.startsWith(u'"')) {
        Pfad.remove(0, 1);
        --trenner;
    }
    return Pfad.left(trenner).trimmed();
}

QString PfadDateiname(const QString& Pfad)
{
    if (Pfad.isEmpty())
        return QString();
    // The base name ends at the last point, so "Auto.neu.kmr" stays "Auto.neu" and is saved as
    // itself rather than over "Auto.kmr". An ending is one word: text after the last point that
    // holds a blank is the name's, so "a -- b.kmr --version" keeps its "--version".
    const qsizetype trenner = letzterTrenner(Pfad);
    const QString datei = Pfad.mid(trenner + 1);
    const qsizetype punkt = datei.lastIndexOf(u'.');
    const QString endung = punkt < 0 ? QString() : datei.mid(punkt + 1).trimmed();
    const bool mitEndung = punkt >= 0 && std::none_of(endung.begin(), endung.end(), [](QChar c) { return c.isSpace(); });
    const QString name = mitEndung ? datei.left(punkt) : datei;
    return trenner < 0 ? name : name.trimmed();
}

QString PfadEndung(const QString& Pfad, const QString& Vorgabe)
{
    if (Pfad.isEmpty() || Pfad.endsWith(u'.'))
        return QString();
    return Vorgabe;
}

} // namespace Applikation::mStart
