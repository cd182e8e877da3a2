// Table quantities: points loaded from the table store and linear interpolation between them.
#include "engine/cGroesse.h"

#include "engine/Tabellenzeile.h"
#include "engine/Wertetabelle.h"
#include "platform/Zahlen.h"
#include "stores/mTabellenRaum.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Applikation {

namespace {
// The cap is 32767, the largest short. Both the reading loop and every insertion are checked
// against it, so the point lists never outgrow a 16-bit count.
constexpr std::size_t maxPunkte = std::numeric_limits<short>::max();
}

void cGröße::setTabellenKapitel(const QString& name)
{
    if (name.isEmpty() && !beiwerk_)
        return; // nothing to load, and an empty name is what an absent record reads
    // TabelleNeuEinlesen picks its rows by b.TabellenKapitel, so the name must be stored before
    // the reload.
    beiwerkSchreiben().TabellenKapitel = name;
    TabelleNeuEinlesen();
}

void cGröße::TabelleNeuEinlesen()
{
    // An empty chapter name returns before the lists are cleared, so any points already read stay
    // as they were.
    if (TabellenKapitel().isEmpty())
        return;
    Beiwerk& b = beiwerkSchreiben();
    // Both lists are cleared together, so input and output stay paired entry by entry for the
    // fresh read.
    b.TabEingang.clear();
    b.TabAusgang.clear();
    const auto& zeilen = mTabellenRaum::TabellenZeilen;
    const std::size_t anzahl = static_cast<std::size_t>(mTabellenRaum::TabellenZeilenAnzahl());
    // The loop is bounded by the store's count and by the vector's size. A count larger than the
    // vector therefore never indexes past its end.
    for (std::size_t i = 0; i < anzahl && i < zeilen.size(); ++i) {
        // Rows are matched to the chapter by exact name, and matching rows are read in store
        // order.
        if (zeilen[i].Name != b.TabellenKapitel)
            continue;
        // Once 32767 points are held, the next matching row reports the chapter and ends the read.
        // The points read up to then remain.
        if (b.TabEingang.size() >= maxPunkte) {
            Fehlermeldung(QStringLiteral("Tabellekapitel"), b.TabellenKapitel,
                          QStringLiteral("konnte nicht gelesen werden."));
            return;
        }
        tabellenZeileLesen(zeilen[i].Wert);
    }
}

void cGröße::tabellenZeileLesen(const QString& zeile)
{
    // Numbers in the locale's format, the whole side.
    const auto zahl = [](const QString& text, QString& grund) {
        bool ok = false;
        const double wert = Plattform::CDbl(text, &ok);
        // The value is returned in every case. Only a non-empty grund marks it as failed: an
        // unparsable text, or one that parses to infinity or NaN.
        if (!ok)
            grund = QStringLiteral("Typen unverträglich");
        else if (!std::isfinite(wert))
            grund = Überlauf();
        return wert;
    };
    QString fehler;
    // A row that yields no Tabellenzeile and leaves fehler empty is skipped without a message.
    if (const std::optional<Tabellenzeile> z = TabellenzeileLesen(zeile, zahl, fehler))
        setTabellenWert(z->Eingang, z->Wert);
    else if (!fehler.isEmpty())
        Fehlermeldung(QStringLiteral("Zeile"), zeile, fehler);
}

bool cGröße::setTabellenWert(double eingang, double wert)
{
    Beiwerk& b = beiwerkSchreiben();
    return Wertetabelle::Einfügen(b.TabEingang, b.TabAusgang, eingang, wert, maxPunkte);
}

double cGröße::TabellenWert(double eingang) const
{
    return Wertetabelle::Wert(beiwerk().TabEingang, beiwerk().TabAusgang, eingang,
                              Wertetabelle::Rundung::SteigungZuerst, Wertetabelle::GleicheEingänge::FrühereZeile);
}

// A table whose values all lie beyond the bounds gives the bound.
double cGröße::MinX() const
{
    return Wertetabelle::Kleinster(beiwerk().TabEingang, Wertetabelle::Extremstart::Grenze);
}

double cGröße::MinY() const
{
    return Wertetabelle::Kleinster(beiwerk().TabAusgang, Wertetabelle::Extremstart::Grenze);
}

double cGröße::MaxX() const
{
    return Wertetabelle::Größter(beiwerk().TabEingang, Wertetabelle::Extremstart::Grenze);
}

double cGröße::MaxY() const
{
    return Wertetabelle::Größter(beiwerk().TabAusgang, Wertetabelle::Extremstart::Grenze);
}

} // namespace Applikation
