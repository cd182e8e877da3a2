/*
 * Turns a value and its unit into a short display text. A leading "k" or "h" in the unit is first
 * folded into the value. Grams from a million become tonnes, and seconds climb through min, h, d
 * and y. A decimal prefix is then chosen in steps of 1000, with deci and centi as well for metres.
 * Finally the value is rounded to the given places, and number, blank, prefix and unit are joined.
 * Example: 1500 with "m" becomes 1.5 with prefix "k".
 */
#include "engine/mBerechnung.h"

#include <cmath>

#include "platform/Zahlen.h"

namespace Applikation::mBerechnung {

QString WertMitEinheit(double wert, QString einheit, short nachkommastellen, bool* fehler)
{
    if (fehler)
        *fehler = false;
    double v = wert;
    QString& u = einheit;

    // A prefix already in the unit is taken into the value.
    if (u.size() > 1 && u.at(0) == QLatin1Char('k')) {
        u.remove(0, 1);
        v *= 1000.0;
    } else if (u.size() > 1 && u.at(0) == QLatin1Char('h')) {
        u.remove(0, 1);
        v *= 100.0;
    }
    // The check comes after the prefix is folded in, because multiplying by 1000 can overflow to
    // infinity.
    if (nachkommastellen < 0 || !std::isfinite(v)) {
        if (fehler)
            *fehler = true;
        return {};
    }

    // Below a million grams, the prefix loop gives kilograms instead. Example: 5000 "g" becomes 5
    // "kg".
    if (u == QLatin1String("g") && v >= 1000000.0) {
        v /= 1000000.0;
        u = QStringLiteral("t");
    }

    // Each step is taken only once the value reaches the next unit. Example: 7200 s gives 120 min,
    // then 2 h. A negative value stays in seconds here.
    if (u == QLatin1String("s") && v >= 60.0) {
        v /= 60.0;
        u = QStringLiteral("min");
        if (v >= 60.0) {
            v /= 60.0;
            u = QStringLiteral("h");
            if (v >= 24.0) {
                v /= 24.0;
                u = QStringLiteral("d");
                if (v >= 365.0) {
                    v /= 365.0;
                    u = QStringLiteral("y");
                }
            }
        }
    }

    QString präfix;
    // Zero is skipped; otherwise the downward steps would run to "f" and print 0 with that prefix.
    if (v != 0.0) {
        static const char16_t* const aufwärts[] = {u"k", u"M", u"G", u"T"};
        // At most four steps are taken, so a value beyond 1000 T keeps "T" and stays at 1000 or
        // more.
        for (int schritt = 0; schritt < 4 && std::fabs(v) >= 1000.0; ++schritt) {
            v /= 1000.0;
            präfix = QString::fromUtf16(aufwärts[schritt]);
        }
        // The upward steps never leave the value below 1, so this branch is reached only for
        // values that started below 1. Example: 0.05 m gives 0.5 dm, then 5 cm.
        if (std::fabs(v) < 1.0) {
            if (u != QLatin1String("m")) {
                v *= 1000.0;
                präfix = QStringLiteral("m");
            } else {
                // Only metres get deci and centi.
                v *= 10.0;
                präfix = QStringLiteral("d");
                if (std::fabs(v) < 1.0) {
                    v *= 10.0;
                    präfix = QStringLiteral("c");
                    if (std::fabs(v) < 1.0) {
                        v *= 10.0;
                        präfix = QStringLiteral("m");
                    }
                }
            }
            static const char16_t* const abwärts[] = {u"µ", u"n", u"p", u"f"};
            // Example: 0.0004 m passes d, c and m to 0.4, then becomes 400 µm.
            for (int schritt = 0; schritt < 4 && std::fabs(v) < 1.0; ++schritt) {
                v *= 1000.0;
                präfix = QString::fromUtf16(abwärts[schritt]);
            }
        }
    }

    // Rounding follows the choice of prefix, so the places count for the prefixed number.
    v = Plattform::Round(v, nachkommastellen);
    return Plattform::CStr(v) + QLatin1Char(' ') + präfix + u;
}

} // namespace Applikation::mBerechnung
