/*
 * Case helpers that map letters through groß(), one UTF-16 unit at a time with ß kept, so UCase
 * and ProperCase keep the text's length and the case-free comparisons see the same letters UCase
 * gives. The sort helpers order by vergleicheBinär with a stable sort, so equal texts keep their
 * input order; sortierReihenfolge sorts positions instead of the texts themselves.
 */
#include "platform/Texte.h"

#include <algorithm>
#include <numeric>

namespace Plattform {

namespace {
constexpr char16_t scharfesS = 0x00DF;
} // namespace

char16_t groß(QChar c)
{
    // toUpper would make "ß" into "SS" in a whole text; letter by letter it stays.
    return c.unicode() == scharfesS ? scharfesS : c.toUpper().unicode();
}

namespace {

// The separators after which ProperCase starts a new word; punctuation such as '-' is none.
bool wortTrenner(QChar c)
{
    switch (c.unicode()) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r': case 0:
        return true;
    default:
        return false;
    }
}
} // namespace

// The length test settles texts of different length before any letter is mapped.
bool gleichOhneGroß(QStringView a, QStringView b)
{
    return a.size() == b.size() && vergleicheOhneGroß(a, b) == 0;
}

QString UCase(const QString& text)
{
    QString ergebnis = text;
    for (QChar& c : ergebnis)
        c = QChar(groß(c));
    return ergebnis;
}

QString LCase(const QString& text) { return text.toLower(); }

QString ProperCase(const QString& text)
{
    QString ergebnis = text;
    bool wortAnfang = true;
    for (QChar& c : ergebnis) {
        c = wortAnfang ? QChar(groß(c)) : c.toLower();
        wortAnfang = wortTrenner(c);
    }
    return ergebnis;
}

int vergleicheBinär(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); }

int vergleicheOhneGroß(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // The first differing mapped unit decides: "abc" against "ABD" compares C with D and gives
        // -1; with no difference the shorter text comes first.
        const char16_t x = groß(a.at(i)), y = groß(b.at(i));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void sortiereBinär(QStringList& texte)
{
    std::stable_sort(texte.begin(), texte.end(),
                     [](const QString& a, const QString& b) { return vergleicheBinär(a, b) < 0; });
}

QString sortierteListe(const QString& liste)
{
    if (liste.isEmpty())
        return liste;
    // split keeps empty entries, and they sort first: "b;a;;c" becomes ";a;b;c".
    QStringList teile = liste.split(QLatin1Char(';'));
    sortiereBinär(teile);
    return teile.join(QLatin1Char(';'));
}

QList<int> sortierReihenfolge(const QStringList& texte)
{
    QList<int> reihenfolge(texte.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    // Positions are sorted, not texts: ["b","a","b"] gives [1,0,2], the two "b" in their input
    // order.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](int a, int b) { return vergleicheBinär(texte.at(a), texte.at(b)) < 0; });
    return reihenfolge;
}

QString pfadNormal(const QString& pfad)
{
    QString p = pfad;
    p.replace(QChar('\\'), QChar('/'));
    return p;
}

QString ohneRandBlanks(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang) == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == QLatin1Char(' '))
        --ende;
    return text.mid(anfang, ende - anfang);
}

std::optional<bool> Wahrheitswort(const QString& text)
{
    // trimmed() drops all outer white space, not only blanks, so " wahr\t" is true.
    const QString t = text.trimmed();
    if (gleichOhneGroß(t, QStringLiteral("Wahr")) || gleichOhneGroß(t, QStringLiteral("True")))
        return true;
    if (gleichOhneGroß(t, QStringLiteral("Falsch")) || gleichOhneGroß(t, QStringLiteral("False")))
        return false;
    return std::nullopt;
}

} // namespace Plattform
