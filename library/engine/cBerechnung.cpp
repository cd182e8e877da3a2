// Construction, settings, the origin table and the error records of the engine.
#include "library/engine/cBerechnung.h"

#include <algorithm>

namespace Quindel {

cBerechnung::cBerechnung() = default;
cBerechnung::~cBerechnung() = default;

// ---- Settings ------------------------------------------------------------------------------------

void cBerechnung::setPfad(const QString& pfad)
{
    Pfad_ = pfad;
    for (const auto& g : Größen_)
        g->setPfad(pfad);
}

void cBerechnung::LadenBeginnen()
{
    if (Korrekturtiefe_ != 0)
        return;
    Erzeugt_.clear();
    SchreibenFehlgeschlagen_ = false;
}

void cBerechnung::setModellDatei(const QString& name)
{
    LadenBeginnen();
    ModellDatei_ = name;
    ModellDateiEinlesen();
    FormelnEinlesen();
    Syntaxprüfung();
    NachLaden();
}

void cBerechnung::setHauptModellName(const QString& name)
{
    LadenBeginnen();
    HauptModellName_ = name;
    ModellDateiEinlesen();
    FormelnEinlesen();
    Syntaxprüfung();
    NachLaden();
}

// ---- Origins -------------------------------------------------------------------------------------
// Each name has one entry, since a write appends only for a new name.

double cBerechnung::NullX(const QString& teilModell) const
{
    const auto it = NullpunktIndex_.constFind(teilModell);
    return it == NullpunktIndex_.cend() ? 0.0 : NullpunktX_[static_cast<std::size_t>(*it)];
}

double cBerechnung::NullY(const QString& teilModell) const
{
    const auto it = NullpunktIndex_.constFind(teilModell);
    return it == NullpunktIndex_.cend() ? 0.0 : NullpunktY_[static_cast<std::size_t>(*it)];
}

void cBerechnung::setNullX(const QString& teilModell, double wert)
{
    const auto it = NullpunktIndex_.constFind(teilModell);
    if (it != NullpunktIndex_.cend()) {
        NullpunktX_[static_cast<std::size_t>(*it)] = wert;
        return;
    }
    NullpunktIndex_.insert(teilModell, static_cast<int>(NullpunktNamen_.size()));
    NullpunktNamen_.push_back(teilModell);
    NullpunktX_.push_back(wert);
    NullpunktY_.push_back(0.0);
}

void cBerechnung::setNullY(const QString& teilModell, double wert)
{
    const auto it = NullpunktIndex_.constFind(teilModell);
    if (it != NullpunktIndex_.cend()) {
        NullpunktY_[static_cast<std::size_t>(*it)] = wert;
        return;
    }
    NullpunktIndex_.insert(teilModell, static_cast<int>(NullpunktNamen_.size()));
    NullpunktNamen_.push_back(teilModell);
    NullpunktX_.push_back(0.0);
    NullpunktY_.push_back(wert);
}

// ---- Reading with corrections ------------------------------------------------------------------

void cBerechnung::NachLaden()
{
    // Quantities the data set gave a value take it again after every load and check.
    DatensatzwerteZurückgeben();
}

void cBerechnung::ModellNeuEinlesen()
{
    // A correction that does not persist must not read for ever: the passes are bounded, and a
    // pass whose write fails ends the loop (its record stays).
    constexpr int maxDurchläufe = 20;
    if (Beschäftigt_ != 0)
        return;
    LadenBeginnen();
    ++Korrekturtiefe_;
    for (int durchlauf = 0; durchlauf < maxDurchläufe; ++durchlauf) {
        FehlerlisteLeeren();
        AnzahlAblaufpositionen_ = 0;
        ModellDateiEinlesen();
        FormelnEinlesen();
        Syntaxprüfung();
        NachLaden();
        if (KorrekturNötig_ == 0 || SchreibenFehlgeschlagen_ || Korrekturtiefe_ > 1)
            break;
        if (!Schreiben(-1, QString())) {
            SchreibenFehlgeschlagen_ = true;
            break;
        }
    }
    --Korrekturtiefe_;
}

bool cBerechnung::ModellNeuSchreiben(short Temporär, const QString& Auslassen)
{
    // Without a current sub-model nothing is to be written, which is no failure.
    return AktuellesTeilModell_.isEmpty() || Schreiben(Temporär, Auslassen);
}

void cBerechnung::LöscheÄnderung(short N)
{
    if (cÄnderung* e = änderungNr(N))
        e->Gelöscht = true;
}

void cBerechnung::LöscheZuordnung(short N)
{
    if (cZuordnung* z = zuordnungNr(N))
        z->Gelöscht = -1;
}

void cBerechnung::LöscheGröße(short N)
{
    if (cGröße* g = größeNr(N))
        g->Gelöscht = -1;
}

// ---- Errors --------------------------------------------------------------------------------------

void cBerechnung::FehlerEintragen(const QString& Art, const QString& Name, const QString& Text, short Ziel,
                                  short Nummer)
{
    // A handler may change the model: the step takes values through the quantities again.
    WerteGebunden_ = false;
    const Applikation::Fehlerbuch::Ergebnis e = Fehler_.Eintragen(Art, Name, Text);
    if (e.Neu)
        Applikation::Fehlerbuch::Markieren(Ziel, Nummer, [this](int k) { return größeNr(k); },
                                           [this](int k) { return änderungNr(k); });
    if (!e.Satz)
        return;
    short anzahl = AnzahlFehler();
    QString text = *e.Satz;
    FehlerEreignis(anzahl, text);
}

void cBerechnung::FehlerEintragenMehrfach(const QString& Art, const QString& Name, const QString& Text,
                                          long long Anzahl)
{
    if (Anzahl <= 0)
        return;
    FehlerEintragen(Art, Name, Text, 0, 0);
    // The repeats that still fit the 16-bit count, each announced as FehlerEintragen would.
    const long long weitere = Fehler_.Wiederholen(Art, Name, Text, Anzahl - 1);
    if (weitere == 0 || !FehlerEreignis.verbunden())
        return;
    const QString satz = Applikation::Fehlerbuch::Satz(Art, Name, Text);
    for (long long i = 0; i < weitere; ++i) {
        short anzahl = AnzahlFehler();
        QString t = satz;
        FehlerEreignis(anzahl, t);
    }
}

void cBerechnung::FehlerlisteLeeren()
{
    Fehler_.Leeren();
}

QString cBerechnung::FehlerName(short n) const
{
    const auto* e = Fehler_.Nr(n);
    return e ? e->Name : QString();
}

QString cBerechnung::FehlerArt(short n) const
{
    const auto* e = Fehler_.Nr(n);
    return e ? e->Art : QString();
}

QString cBerechnung::FehlerText(short n) const
{
    const auto* e = Fehler_.Nr(n);
    return e ? e->Meldung : QString();
}

short cBerechnung::FehlerWiederholungen(short n) const
{
    const auto* e = Fehler_.Nr(n);
    return e ? e->Wiederholungen : 0;
}

QString cBerechnung::FehlerGesamt() const
{
    return Fehler_.Gesamt();
}

// The texts of one element break only after a comma followed by a blank.
std::optional<QString> cBerechnung::FehlerEinzeln(short Nummer, short Art) const
{
    return Fehler_.Einzeln(Nummer, Art, Applikation::Fehlertexte::Kommaumbruch::NurVorBlank,
                           [this](int k) { return größeNr(k); }, [this](int k) { return änderungNr(k); });
}

// ---- Elements by number --------------------------------------------------------------------------

cGröße* cBerechnung::größeNr(int k) const
{
    return k >= 1 && k <= static_cast<int>(Größen_.size()) ? Größen_[static_cast<std::size_t>(k - 1)].get()
                                                             : nullptr;
}

cÄnderung* cBerechnung::änderungNr(int k) const
{
    return k >= 1 && k <= static_cast<int>(Änderungen_.size())
               ? Änderungen_[static_cast<std::size_t>(k - 1)].get()
               : nullptr;
}

cZuordnung* cBerechnung::zuordnungNr(int k) const
{
    return k >= 1 && k <= static_cast<int>(Zuordnungen_.size())
               ? Zuordnungen_[static_cast<std::size_t>(k - 1)].get()
               : nullptr;
}

} // namespace Quindel
