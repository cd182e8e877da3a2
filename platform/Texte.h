#pragma once
// Text helpers: comparison without regard to letter case and case conversion that handle
// umlauts and ß the way the program's users write German names.
#include <QString>

namespace Plattform {

bool gleichOhneGroß(const QString& a, const QString& b);
QString UCase(const QString& text);
QString LCase(const QString& text);
// First letter of every word upper case, the rest lower case.
QString ProperCase(const QString& text);
// Binary comparison of texts by their UTF-16 code units: <0, 0, >0.
int vergleicheBinär(const QString& a, const QString& b);
// Comparison without regard to letter case: <0, 0, >0.
int vergleicheOhneGroß(const QString& a, const QString& b);
// Paths may be written with "\"; the program reads them with "/".
QString pfadNormal(const QString& pfad);

} // namespace Plattform
