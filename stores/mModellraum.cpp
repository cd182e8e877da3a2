#include "stores/mModellraum.h"

#include <QHash>

#include <algorithm>
#include <cstdint>

#include "platform/Namensverzeichnis.h"
#include "platform/Texte.h"

namespace Applikation::mModellraum {

namespace {

const QString leer = QStringLiteral("<Leer>");

Plattform::Namensverzeichnis verzeichnis;
// The store's state the name count was made for (see Zeilenliste).
std::uint64_t verzeichnisStand = 0;

// The names of the store, counted up to its last line.
Plattform::Namensverzeichnis& namen()
{
    if (verzeichnisStand != ModellZeilen.stand()) {
        verzeichnis.vergessen();
        verzeichnisStand = ModellZeilen.stand();
    }
    verzeichnis.abgleichen(ModellZeilen, [](const ModellZeile& z) -> const QString& { return z.Modell; });
    return verzeichnis;
}

// The places of every model's lines, by name, for the store's lines up to erfasst.
struct Zeilenindex {
    QHash<QString, std::vector<int>> orte;
    std::size_t erfasst = 0;
    std::uint64_t stand = 0;

    void abgleichen()
    {
        if (stand != ModellZeilen.stand() || ModellZeilen.size() < erfasst) {
            orte.clear();
            erfasst = 0;
            stand = ModellZeilen.stand();
        }
        // The lines of a model mostly share the text of its name: a line whose name is the very
        // text of the line before joins the same list without hashing its name.
        std::vector<int>* liste = nullptr;
        const QChar* text = nullptr;
        qsizetype länge = -1;
        for (; erfasst < ModellZeilen.size(); ++erfasst) {
            const QString& name = ModellZeilen[erfasst].Modell;
            if (!liste || name.constData() != text || name.size() != länge) {
                liste = &orte[name];
                text = name.constData();
                länge = name.size();
            }
            liste->push_back(static_cast<int>(erfasst));
        }
    }
};

Zeilenindex index;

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

const std::vector<int>& ZeilenDesModells(const QString& Name)
{
    static const std::vector<int> keine;
    index.abgleichen();
    const auto it = index.orte.constFind(Name);
    return it == index.orte.cend() ? keine : *it;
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
    // The index keeps an entry only for names that have lines.
    return !ZeilenDesModells(Name).empty();
}

bool ModellKopieren(const QString& Quelle, const QString& Ziel)
{
    if (!ModellVorhanden(Quelle) || ModellVorhanden(Ziel))
        return true;
    // A copy that does not fit whole is not begun: no model is left half copied. The places
    // are copied first: appending the copy updates the index they live in.
    const std::vector<int> orte = ZeilenDesModells(Quelle);
    if (ModellZeilen.size() + orte.size() > static_cast<std::size_t>(MaxModellZeilen))
        return false;
    for (const int i : orte) {
        const ModellZeile kopie = ModellZeilen[static_cast<std::size_t>(i)];
        ModellZeileHinzufügen(Ziel, kopie.Art, kopie.Inhalt);
    }
    return true;
}

void ModellLöschen(const QString& Name)
{
    index.abgleichen();
    const auto eintrag = index.orte.find(Name);
    if (eintrag == index.orte.end())
        return;
    const std::vector<int> orte = std::move(*eintrag);
    index.orte.erase(eintrag);
    ModellZeilen.entfernen(orte);
    // The other models' lines close up: each place moves down by the removed lines before it.
    // Carried over here, the index fits the store again without reading every name anew.
    const int erster = orte.front();
    const int letzter = orte.back();
    const int anzahl = static_cast<int>(orte.size());
    for (std::vector<int>& andere : index.orte) {
        if (andere.empty() || andere.back() < erster)
            continue;
        if (andere.front() > letzter) {
            // Wholly behind the removed lines (most models): one shift for all.
            for (int& ort : andere)
                ort -= anzahl;
            continue;
        }
        for (int& ort : andere) {
            if (ort > letzter)
                ort -= anzahl;
            else if (ort > erster)
                ort -= static_cast<int>(std::lower_bound(orte.begin(), orte.end(), ort) - orte.begin());
        }
    }
    index.erfasst = ModellZeilen.size();
    index.stand = ModellZeilen.stand();
}

void ModellraumLeeren()
{
    ModellZeilen.clear();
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
