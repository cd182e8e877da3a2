#include "stores/mModellraum.h"

#include <algorithm>

#include "platform/Namensverzeichnis.h"
#include "platform/Texte.h"

namespace Applikation::mModellraum {

namespace {

const QString leer = QStringLiteral("<Leer>");

Plattform::Namensverzeichnis verzeichnis;

// The names of the store, counted up to its last line.
Plattform::Namensverzeichnis& namen()
{
    verzeichnis.abgleichen(ModellZeilen, [](const ModellZeile& z) -> const QString& { return z.Modell; });
    return verzeichnis;
}

// The distinct model names in the order of their first line.
std::vector<QString> namenInReihenfolge()
{
    return Plattform::verschiedeneInReihenfolge(ModellZeilen, [](const ModellZeile& z) { return z.Modell; });
}

} // namespace

short AnzahlModellZeilen()
{
    return static_cast<short>(ModellZeilen.size());
}

bool ModellZeileHinzufügen(const QString& Modell, const QString& Art, const QString& Inhalt)
{
    if (Modell.isEmpty() || Modell == leer)
        return true;
    if (ModellZeilen.size() >= static_cast<std::size_t>(MaxModellZeilen))
        return false;
    ModellZeilen.push_back(ModellZeile{Modell, Art, Inhalt});
    return true;
}

QString ModellNamenListe()
{
    QString liste = leer;
    for (const QString& n : namenInReihenfolge())
        liste += QLatin1Char(';') + n;
    return Plattform::sortierteListe(liste);
}

QString AnzahlModellNamen()
{
    return QString::number(namenInReihenfolge().size());
}

QString ModellNameNummer(short n)
{
    if (n < 1)
        return QString();
    QString vorher;
    int zähler = 0;
    for (const ModellZeile& z : ModellZeilen) {
        if (z.Modell != vorher) {
            vorher = z.Modell;
            if (++zähler == n)
                return z.Modell;
        }
    }
    return QString();
}

bool ModellVorhanden(const QString& Name)
{
    return namen().enthält(Name);
}

bool ModellKopieren(const QString& Quelle, const QString& Ziel)
{
    if (!ModellVorhanden(Quelle) || ModellVorhanden(Ziel))
        return true;
    // A copy that does not fit whole is not begun: no model is left half copied.
    const std::size_t n = ModellZeilen.size();
    const auto zeilen = std::count_if(ModellZeilen.begin(), ModellZeilen.end(),
                                      [&](const ModellZeile& z) { return z.Modell == Quelle; });
    if (n + static_cast<std::size_t>(zeilen) > static_cast<std::size_t>(MaxModellZeilen))
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (ModellZeilen[i].Modell != Quelle)
            continue;
        const ModellZeile kopie = ModellZeilen[i];
        ModellZeileHinzufügen(Ziel, kopie.Art, kopie.Inhalt);
    }
    return true;
}

void ModellLöschen(const QString& Name)
{
    std::erase_if(ModellZeilen, [&](const ModellZeile& z) { return z.Modell == Name; });
    verzeichnis.vergessen();
}

void ModellraumLeeren()
{
    ModellZeilen.clear();
    verzeichnis.vergessen();
}

QString FreierModellName(const QString& Grundname)
{
    // Never empty: the store holds fewer lines than candidates.
    return namen().freierName(Grundname, MaxModellZeilen + 1);
}

void zurücksetzen()
{
    ModellraumLeeren();
}

} // namespace Applikation::mModellraum
