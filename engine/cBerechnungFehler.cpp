// Error records of the engine and the texts built from them.
#include "engine/cBerechnung.h"

#include "engine/Fehlertexte.h"

namespace Applikation {

void cBerechnung::FehlerMelden(const QString& Art, const QString& Name, const QString& Meldung,
                               short Elementtyp, short Elementnummer)
{
    ++Meldungen_;
    if (static_cast<std::size_t>(Fehlermenge_.size()) != Fehlerliste_.size())
        Fehlermenge_ = QSet<Fehlereintrag>(Fehlerliste_.begin(), Fehlerliste_.end());
    Fehlereintrag eintrag{Name, Art, Meldung};
    const bool vorhanden = Fehlermenge_.contains(eintrag);
    // The list is counted in 16 bits; beyond that a report is still raised, not recorded.
    if (!vorhanden && Fehlerliste_.size() < static_cast<std::size_t>(MaxAnzahl)) {
        Fehlermenge_.insert(eintrag);
        Fehlerliste_.push_back(std::move(eintrag));
        if (Elementtyp == 1) {
            if (cGröße* g = größeNr(Elementnummer))
                g->FehlerGefunden();
        } else if (Elementtyp == 2) {
            if (cÄnderung* a = änderungNr(Elementnummer))
                a->FehlerGefunden();
        }
    }
    FehlerEreignis(Art + QLatin1Char(' ') + Name + QLatin1Char(' ') + Meldung + QLatin1Char('.'),
                   AnzahlFehler());
}

QString cBerechnung::FehlerGesamt() const
{
    return Fehlertexte::Gesamt(Fehlerliste_, &Fehlereintrag::Meldung);
}

std::optional<QString> cBerechnung::FehlerEinzeln(short wElementNummer, short wElementTyp) const
{
    QString name;
    if (wElementTyp == 1) {
        if (const cGröße* g = größeNr(wElementNummer))
            name = g->Name;
    } else if (wElementTyp == 2) {
        if (const cÄnderung* a = änderungNr(wElementNummer))
            name = a->Name;
    }
    return Fehlertexte::Einzeln(Fehlerliste_, &Fehlereintrag::Meldung, wElementTyp, name,
                                Fehlertexte::Kommaumbruch::JedesKomma);
}

} // namespace Applikation
