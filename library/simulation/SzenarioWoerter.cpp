/*
 * Turns the words of a scenario file into numbers through small tables and cuts lines into a
 * keyword and fields. All three lookups share suchen, and the tables differ only in their words
 * and numbers.
 */
#include "library/simulation/SzenarioWoerter.h"

#include <utility>

namespace Quindel::SzenarioWörter {

namespace {

// A table entry: the word, an optional second word for the same number (null when there is none),
// and the number.
struct Wort {
    const char16_t* wort;
    const char16_t* synonym;
    int nummer;
};

// The types run 0 to 10, then "Start" or "StartGerade" gives 12; no word gives 11.
constexpr Wort StraßenTypen[] = {
    {u"NS", u"GeradeSenkrecht", 0},    {u"WO", u"GeradeWaagerecht", 1}, {u"SO", u"KurveLinksOben", 2},
    {u"NO", u"KurveLinksUnten", 3},    {u"SW", u"KurveRechtsOben", 4},  {u"NW", u"KurveRechtsUnten", 5},
    {u"NSWO", u"Kreuzung", 6},         {u"NSW", u"AbzweigungLinks", 7}, {u"NSO", u"AbzweigungRechts", 8},
    {u"NWO", u"AbzweigungOben", 9},    {u"SWO", u"AbzweigungUnten", 10}, {u"Start", u"StartGerade", 12},
};

constexpr Wort Ansichten[] = {
    {u"SeiteRechts", nullptr, 0}, {u"SeiteLinks", nullptr, 1}, {u"SeiteVorne", nullptr, 2},
    {u"ObenLinks", nullptr, 3},   {u"ObenRechts", nullptr, 4}, {u"ObenOben", nullptr, 5},
    {u"ObenUnten", nullptr, 6},
};

constexpr Wort Phasen[] = {
    {u"Rot", nullptr, 1}, {u"RotGelb", nullptr, 2}, {u"Grün", nullptr, 3}, {u"Gelb", nullptr, 4}};

// With zahlErlaubt set, a text that toInt reads as a whole number is returned as it is, even when
// it is not in the table. For example, AmpelPhase("7") gives 7. Otherwise the word must match an
// entry or its synonym exactly, letter case included; if none matches, sonst is returned.
template <std::size_t N>
int suchen(const Wort (&tabelle)[N], const QString& wort, int sonst, bool zahlErlaubt)
{
    if (zahlErlaubt) {
        bool ok = false;
        const int n = wort.toInt(&ok);
        if (ok)
            return n;
    }
    for (const Wort& w : tabelle)
        if (wort == QString::fromUtf16(w.wort) || (w.synonym && wort == QString::fromUtf16(w.synonym)))
            return w.nummer;
    return sonst;
}

} // namespace

int StraßenTyp(const QString& wort) { return suchen(StraßenTypen, wort, 6, false); }
int AmpelAnsicht(const QString& wort) { return suchen(Ansichten, wort, 2, true); }
int AmpelPhase(const QString& wort) { return suchen(Phasen, wort, 0, true); }

bool zerlegen(const QString& zeile, QString& schlüssel, QStringList& felder)
{
    felder.clear();
    // The fields are cleared before this test, so a comment or empty line leaves an empty list.
    if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('\'')) || zeile.startsWith(QLatin1Char('[')))
        return false;
    QString z = zeile;
    // Commas turn into points in the whole line, names in the fields included.
    z.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype blank = z.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return false;
    // A line that begins with a blank has an empty keyword and is rejected.
    schlüssel = z.left(blank).trimmed();
    if (schlüssel.isEmpty())
        return false;
    const QString rest = z.mid(blank + 1).trimmed();
    // Empty fields are kept, so "a;;b" gives three fields, the middle one empty.
    for (const QString& f : rest.split(QLatin1Char(';')))
        felder.append(f.trimmed());
    return true;
}

} // namespace Quindel::SzenarioWörter
