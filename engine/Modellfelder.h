#pragma once
// The fields of one model line: the text with a ";" appended, cut at every ";" into at most 20
// fields, each without its outer blanks (tabs stay). Where a line carries its keyword in front,
// the first field also ends at the first blank. The twenty texts are kept between lines, so
// splitting a line allocates only for the fields themselves.
#include "platform/Texte.h"

#include <QString>

namespace Applikation {

class Modellfelder {
public:
    static constexpr int MaxFelder = 20;

    // False, with no field kept, when the line holds more than 20 fields.
    bool zerlegen(const QString& zeile, bool schlüsselwortBisBlank = false)
    {
        anzahl_ = 0;
        const QChar semikolon(QLatin1Char(';'));
        const QChar blank(QLatin1Char(' '));
        const qsizetype länge = zeile.size();
        qsizetype anfang = 0;
        // i == länge stands for the appended ";".
        for (qsizetype i = 0; i <= länge; ++i) {
            const bool ende = i == länge || zeile[i] == semikolon
                              || (schlüsselwortBisBlank && anzahl_ == 0 && zeile[i] == blank);
            if (!ende)
                continue;
            if (anzahl_ == MaxFelder) {
                anzahl_ = 0;
                return false;
            }
            felder_[anzahl_++] = Plattform::ohneRandBlanks(zeile.mid(anfang, i - anfang));
            anfang = i + 1;
        }
        return true;
    }

    int anzahl() const { return anzahl_; }

    // Field 1..anzahl(); the empty text for any other number.
    const QString& text(int nummer) const
    {
        static const QString leer;
        return nummer >= 1 && nummer <= anzahl_ ? felder_[nummer - 1] : leer;
    }

private:
    QString felder_[MaxFelder];
    int anzahl_ = 0;
};

} // namespace Applikation
