#pragma once
// The cells of the library's grid table, without the canvas: one text per row with the cells
// joined by "|", cell addressing that takes numbers to the nearest row and column, column
// widths in proportion to the widest text of each column, and the row tops and column starts
// of the last drawing with the hit test of a click on them.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Quindel {

class Tabellenzellen {
public:
    static constexpr QChar Trenner = u'|';

    int AnzahlZeilen() const { return static_cast<int>(zeilen_.size()); }
    int AnzahlSpalten() const { return static_cast<int>(breiten_.size()); }
    // New counts keep the rows and columns that remain; a negative count is refused (false).
    bool setAnzahlZeilen(int n);
    bool setAnzahlSpalten(int n);

    // A cell, row and column from 1; the empty text while either count is 0.
    QString Wert(int zeile, int spalte) const;
    // Replaces the cell, or appends the value as the row's next cell when the row has fewer
    // cells; a "|" in the value makes a cell boundary. False (nothing set) without cells.
    bool setWert(int zeile, int spalte, const QString& wert);
    // The cells of row z (1 to AnzahlZeilen), as many as the row text holds.
    QStringList Zellen(int zeile) const;

    // Widths in percent: each column's widest text as the measure gives it, shared out over
    // 100; equal columns when there are no rows or every text measures 0.
    void SpaltenbreitenBerechnen(const std::function<double(const QString&)>& textBreite);
    const std::vector<double>& Spaltenbreiten() const { return breiten_; }

    // Left edge of each column and top of each row as last drawn; the last entry is the right
    // edge of the last column and the bottom of the last row.
    std::vector<double>& Spaltenanfänge() { return anfänge_; }
    const std::vector<double>& Spaltenanfänge() const { return anfänge_; }
    std::vector<double>& Zeilenoberkanten() { return oberkanten_; }
    const std::vector<double>& Zeilenoberkanten() const { return oberkanten_; }
    // The row whose band holds y (top ≤ y < next top), 0 for none.
    int ZeileBei(double y) const;
    // The column strictly between its left edge and the next, 0 for none (a click right on an
    // edge marks no column).
    int SpalteBei(double x) const;

private:
    bool zelle(int& zeile, int& spalte) const;

    QStringList zeilen_;
    std::vector<double> breiten_;
    std::vector<double> anfänge_ = std::vector<double>(1, 0.0);
    std::vector<double> oberkanten_ = std::vector<double>(1, 0.0);
};

} // namespace Quindel
