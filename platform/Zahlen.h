#pragma once
// Number <-> text in one place. The program locale is German (decimal comma) unless
// setProgrammLocale() chooses another; every conversion of the program goes through here.
#include <QLocale>
#include <QString>

namespace Plattform {

const QLocale& programmLocale();
void setProgrammLocale(const QLocale& locale);
QChar dezimalZeichen();

// General number format: at most 15 significant digits, no trailing zeros, the locale's
// decimal separator; exponent form ("1E+15", "1,5E-07") below 1E-4 and from 1E15 on.
QString CStr(double wert);

// Locale-aware text -> number. Accepts the locale's decimal separator, a sign, an exponent and
// surrounding blanks; under a German locale "3.5" is not a number. ok tells whether the text was a number;
// a text that is not a number gives 0. A number too large for a double ("1E400", 400 digits) is
// no number either; überlauf (when given) tells it from other texts.
double CDbl(const QString& text, bool* ok = nullptr, bool* überlauf = nullptr);

// The leading number of a text with a point as decimal separator, blanks ignored, 0 when the
// text does not start with a number; "&H" and "&O" prefixes read hexadecimal and octal.
// A number too large for a double gives 0 and sets überlauf (when given).
double Val(const QString& text, bool* überlauf = nullptr);

// Rounding half to even, as the whole program rounds.
double rundeGerade(double wert);
// Round to a number of decimal places, halves to the even digit.
double Round(double wert, int stellen = 0);
// Round half to even to a whole number, saturated to the int range (NaN gives 0).
int CInt(double wert);
// True when the value rounds into the 16-bit range that counts and numbers keep.
bool passtInInt16(double wert);

} // namespace Plattform
