#include "engine/mBerechnung.h"

#include "engine/mGrafikraumZeichenflaeche.h"
#include "platform/Texte.h"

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
    const QChar blank(QLatin1Char(' '));
    QString ergebnis;
    ergebnis.reserve(text.size() * 3);
    bool erstes = true;
    for (const QChar c : text) {
        if (c == blank)
            continue;
        if (istVergleichszeichen(c)) {
            if (!erstes)
                ergebnis += QLatin1String("  ");
            ergebnis += c;
            ergebnis += blank;
        } else if (istOperatorzeichen(c)) {
            if (!erstes && !ergebnis.endsWith(blank))
                ergebnis += blank;
            ergebnis += c;
            ergebnis += blank;
        } else {
            ergebnis += c;
        }
        erstes = false;
    }
    // Only blanks are trimmed; other white space stays as written.
    return Plattform::ohneRandBlanks(ergebnis);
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
