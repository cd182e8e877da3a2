/*
 * Number conversions in the program's locale, German by default, which never writes or accepts
 * group separators. CStr writes 15 significant digits with the locale's decimal sign and CDbl
 * reads such text strictly, while Val reads the leading number of any text with '.' as the point,
 * and &H and &O integers. rundeGerade rounds halves to the even neighbour and underlies Round,
 * CInt and passtInInt16.
 */
#include "platform/Zahlen.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace Plattform {

namespace {
QLocale& localeSpeicher()
{
    // Built on first use; setProgrammLocale assigns into this same object.
    static QLocale locale = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
    return locale;
}
} // namespace

const QLocale& programmLocale() { return localeSpeicher(); }

void setProgrammLocale(const QLocale& locale)
{
    localeSpeicher() = locale;
    // Assignment takes over the given locale's number options, so the separator options are set
    // again after it.
    localeSpeicher().setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}

QChar dezimalZeichen()
{
    const QString z = programmLocale().decimalPoint();
    return z.isEmpty() ? QChar('.') : z.at(0);
}

QString CStr(double wert)
{
    if (std::isnan(wert))
        return QStringLiteral("NaN");
    if (std::isinf(wert))
        return wert > 0 ? QStringLiteral("Unendlich") : QStringLiteral("-Unendlich");
    // Also catches -0.0, which compares equal to zero, so it is written "0" and never "-0".
    if (wert == 0.0)
        return QStringLiteral("0");
    char puffer[64];
    // %.15G keeps 15 significant digits and drops trailing zeros: 1.5 gives "1.5", 1e20 gives
    // "1E+20"; the point becomes the locale's sign below, "1,5" in German.
    std::snprintf(puffer, sizeof puffer, "%.15G", wert);
    if (!std::isfinite(std::strtod(puffer, nullptr))) {
        // Next to the largest double, rounding to 15 digits goes beyond it, and the text would
        // not read back. The 15 digits are then cut instead of rounded: the nearest text of
        // that length that is still a finite number.
        char lang[64];
        std::snprintf(lang, sizeof lang, "%.20E", wert); // d.dddd...E+ddd
        std::string t(lang);
        const std::size_t e = t.find('E');
        const std::size_t anfang = t[0] == '-' ? 1 : 0;
        t = t.substr(0, anfang + 16) + t.substr(e); // the sign, 15 digits and the point
        std::snprintf(puffer, sizeof puffer, "%.15G", std::strtod(t.c_str(), nullptr));
    }
    QString text = QString::fromLatin1(puffer);
    const QChar komma = dezimalZeichen();
    if (komma != QChar('.'))
        text.replace(QChar('.'), komma);
    return text;
}

double CDbl(const QString& text, bool* ok, bool* überlauf)
{
    const QString t = text.trimmed();
    bool gut = false;
    double wert = 0.0;
    if (!t.isEmpty()) {
        QLocale locale = programmLocale();
        // Only RejectGroupSeparator is set on this copy, so with the German default "1.000" fails
        // instead of reading as 1000.
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        wert = locale.toDouble(t, &gut);
    }
    // The conversion gives an infinity, and no success, for a number beyond the range only;
    // "inf" and "nan" written out succeed and are no overflow.
    if (überlauf)
        *überlauf = !gut && std::isinf(wert);
    // Written-out infinities and NaN parse successfully but are turned into a failure with value 0
    // here as well.
    if (!gut || !std::isfinite(wert)) {
        gut = false;
        wert = 0.0;
    }
    if (ok)
        *ok = gut;
    return wert;
}

double Val(const QString& text, bool* überlauf)
{
    if (überlauf)
        *überlauf = false;
    std::string ziffern;
    int i = 0;
    const int n = text.size();
    auto überspringen = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
    };
    überspringen();
    // Any other character after '&' falls through to the decimal reading, which stops at the '&'
    // and gives 0.
    if (i + 1 < n && text[i] == '&') {
        const QChar art = text[i + 1].toUpper();
        const int basis = art == 'H' ? 16 : (art == 'O' ? 8 : 0);
        if (basis) {
            i += 2;
            long long wert = 0;
            for (; i < n; ++i) {
                const int z = QString(text[i]).toInt(nullptr, basis);
                // toInt gives 0 for a character that is no digit of the base, so a real '0' is
                // told apart by itself: "&H1F" gives 31, "&O78" stops at 8 and gives 7.
                const bool gültig = text[i].isLetterOrNumber() && (text[i] == '0' || z != 0);
                if (!gültig)
                    break;
                wert = wert * basis + z;
                // Stops after the digit that takes the value past the int maximum, and that value
                // is returned.
                if (wert > std::numeric_limits<int>::max())
                    break;
            }
            return static_cast<double>(wert);
        }
    }
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ziffern += static_cast<char>(text[i++].unicode());
    bool punkt = false, exponent = false, ziffer = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        // Blanks inside the number are skipped: "  1 2.5e3x" collects "12.5e3" and gives 12500; D
        // works as an exponent mark like E.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if (c >= '0' && c <= '9') {
            ziffern += static_cast<char>(c.unicode());
            ziffer = true;
        } else if (c == '.' && !punkt && !exponent) {
            ziffern += '.';
            punkt = true;
        } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && ziffer && !exponent) {
            std::string rest = "e";
            int j = i + 1;
            if (j < n && (text[j] == '+' || text[j] == '-'))
                rest += static_cast<char>(text[j++].unicode());
            if (j < n && text[j] >= '0' && text[j] <= '9') {
                ziffern += rest;
                exponent = true;
                i = j - 1;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    if (!ziffer)
        return 0.0;
    const double wert = std::strtod(ziffern.c_str(), nullptr);
    if (std::isfinite(wert))
        return wert;
    // An overflowing text such as "1e400" gives 0 and raises the flag.
    if (überlauf)
        *überlauf = true;
    return 0.0;
}

double rundeGerade(double wert)
{
    if (!std::isfinite(wert))
        return wert;
    // Setting the mode costs far more than the rounding; the program runs in the nearest mode.
    const int modus = std::fegetround();
    if (modus == FE_TONEAREST)
        return std::nearbyint(wert);
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(wert);
    std::fesetround(modus);
    return r;
}

double Round(double wert, int stellen)
{
    // No places round to a whole number; NaN and infinities pass unchanged.
    if (stellen <= 0 || !std::isfinite(wert))
        return rundeGerade(wert);
    const double faktor = std::pow(10.0, stellen);
    const double skaliert = wert * faktor;
    if (!std::isfinite(skaliert))
        return wert;
    // Round(0.125, 2) scales to 12.5, rounds to the even 12 and gives 0.12.
    return rundeGerade(skaliert) / faktor;
}

int CInt(double wert)
{
    if (std::isnan(wert))
        return 0;
    const double r = rundeGerade(wert);
    // Out-of-range values clamp: 3e9 gives the int maximum; 2.5 rounds to 2.
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

bool passtInInt16(double wert)
{
    if (!std::isfinite(wert))
        return false;
    const double r = rundeGerade(wert);
    // Judged after rounding: -32768.4 fits, while 32767.5 rounds to 32768 and does not.
    return r >= -32768.0 && r <= 32767.0;
}

} // namespace Plattform
