/*
 * Keeps error records in a vector in the order of first report, alongside a hash from the three
 * texts to each record's position, so a repeat finds its record without a scan. Eintragen decides,
 * according to AmEnde_, what a report announces once a count is used up. VollGemeldet_ makes sure
 * the full-list notice appears only once until it is reset.
 */
#include "engine/Fehlerbuch.h"

#include <algorithm>

namespace Applikation {

QString Fehlerbuch::Satz(const QString& Art, const QString& Name, const QString& Meldung)
{
    return Art + QLatin1Char(' ') + Name + QLatin1Char(' ') + Meldung + QLatin1Char('.');
}

Fehlerbuch::Eintrag* Fehlerbuch::finden(const QString& Art, const QString& Name, const QString& Meldung)
{
    const auto stelle = Index_.constFind(Schlüssel{Art, Name, Meldung});
    return stelle == Index_.cend() ? nullptr : &Liste_[static_cast<std::size_t>(*stelle)];
}

Fehlerbuch::Ergebnis Fehlerbuch::Eintragen(const QString& Art, const QString& Name, const QString& Meldung)
{
    const bool jede = AmEnde_ == AmEnde::JedeMeldung;
    if (Eintrag* e = finden(Art, Name, Meldung)) {
        // Repeats stop counting at MaxAnzahl. After that, EinmalVoll announces nothing, while
        // JedeMeldung still returns the sentence.
        if (e->Wiederholungen < MaxAnzahl)
            ++e->Wiederholungen;
        else if (!jede)
            return {};
        return {false, Satz(Art, Name, Meldung)};
    }
    // Once the list is full, JedeMeldung announces the sentence but keeps no record, and
    // EinmalVoll gives its notice only once, until Leeren or ArtEntfernen resets the flag.
    if (Liste_.size() >= static_cast<std::size_t>(MaxAnzahl)) {
        if (jede)
            return {false, Satz(Art, Name, Meldung)};
        if (VollGemeldet_)
            return {};
        VollGemeldet_ = true;
        return {false,
                QStringLiteral("Fehlerliste ist voll: es werden höchstens %1 Fehler aufgezeichnet.").arg(MaxAnzahl)};
    }
    Index_.insert(Schlüssel{Art, Name, Meldung}, static_cast<int>(Liste_.size()));
    // Eintrag's member order is Name, Art, Meldung, unlike the parameter order.
    Liste_.push_back(Eintrag{Name, Art, Meldung, 0});
    return {true, Satz(Art, Name, Meldung)};
}

long long Fehlerbuch::Wiederholen(const QString& Art, const QString& Name, const QString& Meldung, long long anzahl)
{
    Eintrag* e = finden(Art, Name, Meldung);
    if (!e || anzahl <= 0)
        return 0;
    // The count is capped at what is left: with 32760 repeats and anzahl 100, only 7 are counted.
    const long long weitere = std::min<long long>(anzahl, MaxAnzahl - e->Wiederholungen);
    e->Wiederholungen = static_cast<short>(e->Wiederholungen + weitere);
    return weitere;
}

void Fehlerbuch::Leeren()
{
    Liste_.clear();
    Index_.clear();
    VollGemeldet_ = false;
}

void Fehlerbuch::ArtEntfernen(const QString& art)
{
    const auto ende = std::remove_if(Liste_.begin(), Liste_.end(), [&](const Eintrag& e) { return e.Art == art; });
    if (ende == Liste_.end())
        return;
    Liste_.erase(ende, Liste_.end());
    // remove_if shifts positions, so every index in the hash has to be rebuilt.
    Index_.clear();
    for (std::size_t i = 0; i < Liste_.size(); ++i)
        Index_.insert(Schlüssel{Liste_[i].Art, Liste_[i].Name, Liste_[i].Meldung}, static_cast<int>(i));
    // Removing records frees places, so the full-list notice may be given again.
    VollGemeldet_ = false;
}

} // namespace Applikation
