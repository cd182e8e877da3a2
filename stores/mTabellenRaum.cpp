/*
 * Keeps the table store as a plain vector and answers every question by walking all its lines. The
 * list, the count and the n-th name all come from the distinct names in order of first appearance;
 * existence is a linear search, and deleting removes every line of a name.
 */
#include "stores/mTabellenRaum.h"

#include "platform/Texte.h"

namespace Applikation::mTabellenRaum {

namespace {

std::vector<QString> namenInReihenfolge()
{
    // Each name is taken once, at its first line.
    return Plattform::verschiedeneInReihenfolge(TabellenZeilen, [](const TabellenZeile& z) { return z.Name; });
}

} // namespace

short TabellenZeilenAnzahl()
{
    return static_cast<short>(TabellenZeilen.size());
}

bool TabellenZeileHinzufügen(const QString& Name, const QString& Schlüssel, const QString& Wert)
{
    // The limit keeps the short count of TabellenZeilenAnzahl from overflowing.
    if (TabellenZeilen.size() >= static_cast<std::size_t>(MaxTabellenZeilen))
        return false;
    TabellenZeilen.push_back(TabellenZeile{Name, Schlüssel, Wert});
    return true;
}

QString ListeTabellen()
{
    // The text begins with "<Leer>" and joins each name with ";" before being sorted.
    QString liste = QStringLiteral("<Leer>");
    for (const QString& n : namenInReihenfolge())
        liste += QLatin1Char(';') + n;
    return Plattform::sortierteListe(liste);
}

QString AnzahlTabellen()
{
    return QString::number(namenInReihenfolge().size());
}

QString TabellenName(int n)
{
    const std::vector<QString> namen = namenInReihenfolge();
    // n counts from 1: with names A and B, n = 2 gives B; 0 or 3 give empty text.
    if (n < 1 || n > static_cast<int>(namen.size()))
        return QString();
    return namen[static_cast<std::size_t>(n - 1)];
}

bool TabelleVorhanden(const QString& Name)
{
    for (const TabellenZeile& z : TabellenZeilen)
        if (z.Name == Name)
            return true;
    return false;
}

void TabelleLöschen(const QString& Name)
{
    // Every line of that name goes; the others keep their order.
    std::erase_if(TabellenZeilen, [&](const TabellenZeile& z) { return z.Name == Name; });
}

void TabellenLeeren()
{
    TabellenZeilen.clear();
}

QString FreierTabellenName(const QString& Grundname)
{
    return Plattform::freierName(Grundname, &TabelleVorhanden, MaxTabellenZeilen);
}

void zurücksetzen()
{
    TabellenLeeren();
}

} // namespace Applikation::mTabellenRaum
