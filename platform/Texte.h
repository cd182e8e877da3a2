#pragma once
// Text helpers: comparison without regard to letter case and case conversion that handle
// umlauts and ß the way the program's users write German names, and the program's sort order.
#include <QList>
#include <QString>
#include <QStringList>

namespace Plattform {

// Equal when both texts are equal in upper case (umlauts included).
bool gleichOhneGroß(const QString& a, const QString& b);
// Upper case letter by letter; "ß" stays, so the text keeps its length.
QString UCase(const QString& text);
QString LCase(const QString& text);
// The first character of the text and every character after a blank, tab, line feed, vertical
// tab, form feed, carriage return or NUL upper case, every other letter lower case:
// "v-max" becomes "V-max".
QString ProperCase(const QString& text);
// Binary comparison of texts by their UTF-16 code units: <0, 0, >0.
int vergleicheBinär(const QString& a, const QString& b);
// Binary comparison of both texts in upper case: <0, 0, >0.
int vergleicheOhneGroß(const QString& a, const QString& b);
// The program's sort order: ascending by UTF-16 code units (capitals before small letters,
// umlauts and "ß" after "z", a text before every longer text that begins with it); equal texts
// keep their order. No locale collation.
void sortiereBinär(QStringList& texte);
// The positions (from 0) of the texts in that sorted order.
QList<int> sortierReihenfolge(const QStringList& texte);
// Paths may be written with "\"; the program reads them with "/".
QString pfadNormal(const QString& pfad);

} // namespace Plattform
