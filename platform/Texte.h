#pragma once
// Text helpers: comparison without regard to letter case and case conversion that handle
// umlauts and ß the way the program's users write German names, and the program's sort order.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <climits>
#include <optional>
#include <vector>

namespace Plattform {

// Equal when both texts are equal in upper case (umlauts included).
bool gleichOhneGroß(QStringView a, QStringView b);
inline bool gleichOhneGroß(const QString& a, const QString& b) { return gleichOhneGroß(QStringView(a), QStringView(b)); }
// Upper case letter by letter; "ß" stays, so the text keeps its length.
QString UCase(const QString& text);
// One letter as UCase makes it.
char16_t groß(QChar c);
QString LCase(const QString& text);
// The first character of the text and every character after a blank, tab, line feed, vertical
// tab, form feed, carriage return or NUL upper case, every other letter lower case:
// "v-max" becomes "V-max".
QString ProperCase(const QString& text);
// Binary comparison of texts by their UTF-16 code units: <0, 0, >0.
int vergleicheBinär(const QString& a, const QString& b);
// Binary comparison of both texts in upper case: <0, 0, >0.
int vergleicheOhneGroß(QStringView a, QStringView b);
inline int vergleicheOhneGroß(const QString& a, const QString& b) { return vergleicheOhneGroß(QStringView(a), QStringView(b)); }
// The program's sort order: ascending by UTF-16 code units (capitals before small letters,
// umlauts and "ß" after "z", a text before every longer text that begins with it); equal texts
// keep their order. No locale collation.
void sortiereBinär(QStringList& texte);
// The positions (from 0) of the texts in that sorted order.
QList<int> sortierReihenfolge(const QStringList& texte);
// A list of texts joined by ";", its entries in that sorted order (the empty text stays empty).
QString sortierteListe(const QString& liste);
// Paths may be written with "\"; the program reads them with "/".
QString pfadNormal(const QString& pfad);

// The text without leading and trailing blanks; tabs and other white space stay.
QString ohneRandBlanks(const QString& text);

// A truth word without outer white space and regardless of letter case: "Wahr" and "True" are
// true, "Falsch" and "False" false; any other text is none.
std::optional<bool> Wahrheitswort(const QString& text);

// The first of Grundwort1, Grundwort2, ... up to Grundwort<bis> that `vergeben` does not
// claim; empty when all of them are taken.
template <typename Vergeben>
QString freierName(const QString& Grundwort, Vergeben&& vergeben, int bis = INT_MAX)
{
    for (long long n = 1; n <= bis; ++n) {
        const QString kandidat = Grundwort + QString::number(n);
        if (!vergeben(kandidat))
            return kandidat;
    }
    return QString();
}

// The distinct texts of a sequence in the order they first appear; `text` gives an entry's
// text. Linear in the length of the sequence.
template <typename Folge, typename Text>
std::vector<QString> verschiedeneInReihenfolge(const Folge& folge, Text text)
{
    std::vector<QString> ergebnis;
    QSet<QString> gesehen;
    for (const auto& eintrag : folge) {
        const QString& t = text(eintrag);
        const qsizetype vorher = gesehen.size();
        gesehen.insert(t);
        if (gesehen.size() != vorher)
            ergebnis.push_back(t);
    }
    return ergebnis;
}

} // namespace Plattform
