#pragma once
// The fields of one model line: the text with a ";" appended, cut at every ";" into at most 20
// fields, each without its outer blanks (tabs stay). Where a line carries its keyword in front,
// the first field also ends at the first blank. The fields are views into the line, so splitting
// a line allocates nothing; a field is copied into a text of its own only when asked for as one.
// The line must therefore outlive the reading of its fields.
#include <QString>
#include <QStringView>

#include <cstdint>

namespace Applikation {

class Modellfelder {
public:
    static constexpr int MaxFelder = 20;

    // False, with no field kept, when the line holds more than 20 fields.
    bool zerlegen(const QString& zeile, bool schlüsselwortBisBlank = false)
    {
        anzahl_ = 0;
        kopiert_ = 0;
        zeile_ = &zeile;
        const QStringView z(zeile);
        const char16_t* zeichen = z.utf16();
        const qsizetype länge = z.size();
        qsizetype anfang = 0;
        bool blankEndet = schlüsselwortBisBlank;
        for (qsizetype i = 0; i < länge; ++i) {
            const char16_t c = zeichen[i];
            if (c != u';' && (c != u' ' || !blankEndet))
                continue;
            if (!anhängen(z, anfang, i))
                return false;
            blankEndet = false;
            anfang = i + 1;
        }
        // The appended ";".
        return anhängen(z, anfang, länge);
    }
    // The fields would point into a line that is gone.
    bool zerlegen(QString&&, bool = false) = delete;

    int anzahl() const { return anzahl_; }

    // Field 1..anzahl(); the empty view for any other number.
    QStringView feld(int nummer) const
    {
        return nummer >= 1 && nummer <= anzahl_ ? felder_[nummer - 1] : QStringView();
    }

    // The same field as a text of its own; the empty text for any other number.
    const QString& text(int nummer) const
    {
        static const QString leer;
        if (nummer < 1 || nummer > anzahl_)
            return leer;
        const std::uint32_t bit = std::uint32_t{1} << (nummer - 1);
        QString& t = texte_[nummer - 1];
        if (!(kopiert_ & bit)) {
            const QStringView f = felder_[nummer - 1];
            // A field that is the whole line shares its characters.
            if (f.size() == zeile_->size())
                t = *zeile_;
            else
                t = f.toString();
            kopiert_ |= bit;
        }
        return t;
    }

private:
    // The field from anfang to ende without its outer blanks; false, with no field kept, when
    // the line already holds 20.
    bool anhängen(QStringView z, qsizetype anfang, qsizetype ende)
    {
        if (anzahl_ == MaxFelder) {
            anzahl_ = 0;
            return false;
        }
        while (anfang < ende && z[anfang] == u' ')
            ++anfang;
        while (ende > anfang && z[ende - 1] == u' ')
            --ende;
        felder_[anzahl_++] = z.sliced(anfang, ende - anfang);
        return true;
    }

    const QString* zeile_ = nullptr;
    QStringView felder_[MaxFelder];
    mutable QString texte_[MaxFelder];
    // Bit k - 1: texte_[k - 1] holds field k of the current line.
    mutable std::uint32_t kopiert_ = 0;
    int anzahl_ = 0;
};

} // namespace Applikation
