// Error records of the engine and the texts built from them.
#include "engine/cBerechnung.h"

namespace Applikation {

void cBerechnung::FehlerMelden(const QString& Art, const QString& Name, const QString& Meldung,
                               short Elementtyp, short Elementnummer)
{
    ++Meldungen_;
    const Fehlerbuch::Ergebnis e = Fehler_.Eintragen(Art, Name, Meldung);
    if (e.Neu)
        Fehlerbuch::Markieren(Elementtyp, Elementnummer, [this](int k) { return größeNr(k); },
                              [this](int k) { return änderungNr(k); });
    if (e.Satz)
        FehlerEreignis(*e.Satz, AnzahlFehler());
}

QString cBerechnung::FehlerGesamt() const
{
    return Fehler_.Gesamt();
}

// The texts of one element break after every comma but a decimal comma.
std::optional<QString> cBerechnung::FehlerEinzeln(short wElementNummer, short wElementTyp) const
{
    return Fehler_.Einzeln(wElementNummer, wElementTyp, Fehlertexte::Kommaumbruch::JedesKomma,
                           [this](int k) { return größeNr(k); }, [this](int k) { return änderungNr(k); });
}

} // namespace Applikation
