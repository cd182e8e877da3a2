/*
 * Keeps a grid table as one text per row, with cells joined by Trenner, plus the column widths in
 * percent and the row and column edges of the last drawing. Wert and setWert first pass through
 * zelle, which clamps the row and column, and then split or splice the row text.
 * SpaltenbreitenBerechnen turns measured text widths into percentages. ZeileBei and SpalteBei map
 * a point back to a row and column through the stored edges.
 */
#include "library/modeleditor/Tabellenzellen.h"

#include <algorithm>

namespace Quindel {

bool Tabellenzellen::setAnzahlZeilen(int n)
{
    if (n < 0)
        return false;
    zeilen_.resize(n);
    // There is one more top than there are rows, because the last entry is the bottom edge of the
    // last row.
    oberkanten_.resize(static_cast<std::size_t>(n) + 1);
    return true;
}

bool Tabellenzellen::setAnzahlSpalten(int n)
{
    if (n < 0)
        return false;
    breiten_.resize(static_cast<std::size_t>(n));
    anfänge_.resize(static_cast<std::size_t>(n) + 1);
    return true;
}

bool Tabellenzellen::zelle(int& zeile, int& spalte) const
{
    // Clamps rather than refuses: with 3 rows and 4 columns, (0, 9) becomes (1, 4).
    if (zeilen_.isEmpty() || breiten_.empty())
        return false;
    zeile = std::clamp(zeile, 1, AnzahlZeilen());
    spalte = std::clamp(spalte, 1, AnzahlSpalten());
    return true;
}

QStringList Tabellenzellen::Zellen(int zeile) const
{
    return zeilen_.at(zeile - 1).split(Trenner);
}

QString Tabellenzellen::Wert(int zeile, int spalte) const
{
    if (!zelle(zeile, spalte))
        return QString();
    const QStringList zellen = Zellen(zeile);
    return spalte <= zellen.size() ? zellen[spalte - 1] : QString();
}

bool Tabellenzellen::setWert(int zeile, int spalte, const QString& wert)
{
    if (!zelle(zeile, spalte))
        return false;
    // The row with one separator appended: the k-th separator ends cell k.
    const QString s = zeilen_[zeile - 1] + Trenner;
    qsizetype vorher = -1, p = -1;
    // Stops as soon as no separator is left. Example: column 2 of "a|b" gives s = "a|b|", finds
    // separators at 1 and 3, and yields "a|" + wert.
    for (int k = 0; k < spalte && (k == 0 || p >= 0); ++k) {
        vorher = p;
        p = s.indexOf(Trenner, p + 1);
    }
    if (p >= 0)
        zeilen_[zeile - 1] = s.left(vorher + 1) + wert + s.mid(p, s.size() - 1 - p);
    else
        zeilen_[zeile - 1] = s + wert;
    return true;
}

void Tabellenzellen::SpaltenbreitenBerechnen(const std::function<double(const QString&)>& textBreite)
{
    const std::size_t n = breiten_.size();
    if (n == 0)
        return;
    // With no rows, the start value of 1.0 gives equal widths. Otherwise, widest texts of 30 and
    // 10 give 75 and 25 percent.
    std::vector<double> roh(n, zeilen_.isEmpty() ? 1.0 : 0.0);
    for (const QString& zeile : std::as_const(zeilen_)) {
        const QStringList zellen = zeile.split(Trenner);
        for (std::size_t c = 0; c < n && c < static_cast<std::size_t>(zellen.size()); ++c)
            roh[c] = std::max(roh[c], textBreite(zellen[c]));
    }
    double summe = 0;
    for (double r : roh)
        summe += r;
    for (std::size_t c = 0; c < n; ++c)
        breiten_[c] = summe > 0 ? 100 * roh[c] / summe : 100.0 / n;
}

int Tabellenzellen::ZeileBei(double y) const
{
    for (std::size_t r = 0; r + 1 < oberkanten_.size(); ++r)
        if (oberkanten_[r] <= y && y < oberkanten_[r + 1])
            return static_cast<int>(r + 1);
    return 0;
}

int Tabellenzellen::SpalteBei(double x) const
{
    for (std::size_t c = 0; c + 1 < anfänge_.size(); ++c)
        if (anfänge_[c] < x && x < anfänge_[c + 1])
            return static_cast<int>(c + 1);
    return 0;
}

} // namespace Quindel
