#include "engine/mBerechnung.h"

#include "engine/mGrafikraumZeichenflaeche.h"

#include <QVarLengthArray>

namespace Applikation::mBerechnung {

namespace {

struct Vergleichstext {
    const char16_t* text;
    int code;
};

// Compared in this order; the first equal text gives its code.
constexpr Vergleichstext vergleichstexte[] = {
    {u"gleich", 0}, {u"=", 0},
    {u"ungleich", 1}, {u"größerkleiner", 1}, {u"<>", 1},
    {u"größer", 2}, {u">", 2},
    {u"kleiner", 3}, {u"<", 3},
    {u"größergleich", 4}, {u">=", 4}, {u"=>", 4},
    {u"kleinergleich", 5}, {u"<=", 5}, {u"=<", 5},
};

constexpr const char16_t* vergleichszeichen[6] = {u"=", u"<>", u">", u"<", u">=", u"<="};

bool istVergleichszeichen(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>');
}

bool istOperatorzeichen(QChar c)
{
    switch (c.unicode()) {
    case '+': case '-': case '*': case '/': case ':': case '(': case ')':
    case '{': case '}': case '[': case ']': case 'X': case '^':
        return true;
    default:
        return false;
    }
}

} // namespace

int VergleichsCode(const QString& text)
{
    for (const Vergleichstext& v : vergleichstexte)
        if (text == QStringView(v.text))
            return v.code;
    return 0;
}

QString VergleichsZeichen(int code)
{
    if (code < 0 || code > 5)
        return {};
    return QString::fromUtf16(vergleichszeichen[code]);
}

QString FormelTextAufbereiten(const QString& text)
{
    // Written into room for the longest outcome, four characters for each (a comparison sign
    // with its blanks), and made a text once: models are read and written with thousands of
    // formulas.
    const QChar blank(QLatin1Char(' '));
    QVarLengthArray<QChar, 512> puffer(text.size() * 4);
    QChar* const anfang = puffer.data();
    QChar* p = anfang;
    bool erstes = true;
    for (const QChar c : text) {
        if (c == blank)
            continue;
        if (istVergleichszeichen(c)) {
            if (!erstes) {
                *p++ = blank;
                *p++ = blank;
            }
            *p++ = c;
            *p++ = blank;
        } else if (istOperatorzeichen(c)) {
            if (!erstes && p[-1] != blank)
                *p++ = blank;
            *p++ = c;
            *p++ = blank;
        } else {
            *p++ = c;
        }
        erstes = false;
    }
    // Only blanks are trimmed; other white space stays as written.
    const QChar* von = anfang;
    while (von < p && *von == blank)
        ++von;
    while (p > von && p[-1] == blank)
        --p;
    return QString(von, p - von);
}

QString Mehrzahlendung(short anzahl)
{
    return anzahl >= 2 ? QStringLiteral("n") : QString();
}

void ZeichenflächeSetzen(Plattform::Zeichenfläche* fläche)
{
    mGrafikraum::AktuelleZeichenfläche = fläche;
}

} // namespace Applikation::mBerechnung
