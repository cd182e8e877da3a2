// Building, checking and giving up the compiled step program (Schrittprogramm.h).
//
// Every formula is compiled as the library's engine compiles it (Formelkompilierer.h).
// Whatever the general evaluator would report, and every element that reads another engine or
// needs a table or a branch, stays with the general evaluator: the program calls it at that
// element's place, so order and texts of reports do not change.
#include "engine/cBerechnung.h"

#include "engine/Formelkompilierer.h"

#include <QtGlobal>
#include <cstring>

namespace Applikation {

using namespace Formelzelle;
using B = Schrittprogramm;

namespace {

bool zustandOderParameter(const cGröße& g) { return g.Typ == cGröße::Zustand || g.Typ == cGröße::Parameter; }

Schrittprogramm::Abdruck abdruck(const cGröße& g)
{
    Schrittprogramm::Abdruck a;
    a.Element = &g;
    a.Zelle = g.WertZelle();
    a.Stand = g.Stand();
    const double grenzen[6] = {g.MinimumX, g.MaximumX, g.MinimumY, g.MaximumY, g.MinimumZ, g.MaximumZ};
    std::memcpy(a.Grenzen, grenzen, sizeof grenzen);
    a.Typ = g.Typ;
    a.Variante = g.ZwischengrößenVariante;
    a.Vektoriell = g.Vektoriell;
    a.Elemente = g.AnzahlElemente;
    a.Operationen = g.AnzahlOperationen;
    return a;
}

Schrittprogramm::Abdruck abdruck(const cÄnderung& r)
{
    Schrittprogramm::Abdruck a;
    a.Element = &r;
    a.Zelle = r.KopieZelle(1);
    a.Stand = r.Stand();
    a.Zustand = r.Zustandsnummer;
    a.Elemente = r.AnzahlElemente;
    a.Operationen = r.AnzahlOperationen;
    return a;
}

// Limits compare bit for bit: a NaN limit is no change.
bool gleich(const Schrittprogramm::Abdruck& a, const Schrittprogramm::Abdruck& b)
{
    return a.Element == b.Element && a.Zelle == b.Zelle && a.Stand == b.Stand && a.Typ == b.Typ
        && a.Variante == b.Variante && a.Vektoriell == b.Vektoriell && a.Zustand == b.Zustand
        && a.Elemente == b.Elemente && a.Operationen == b.Operationen
        && std::memcmp(a.Grenzen, b.Grenzen, sizeof a.Grenzen) == 0;
}

} // namespace

#ifdef NDEBUG
bool cBerechnung::AbdruckPrüfen = false;
#else
bool cBerechnung::AbdruckPrüfen = true;
#endif

bool cBerechnung::FormelKompilieren(const Formelcode& code, const std::vector<int>& plätze,
                                    std::vector<Schrittbefehl>& befehle, std::vector<double>& konstanten,
                                    int& temporäre, int& quelle, int& art) const
{
    const Schrittprogramm& p = *Programm_;
    // States and parameters are read through the read view; references read another engine at
    // every read and stay general.
    auto basis = [&](int i, bool& skalar, auto&&) {
        if (static_cast<std::size_t>(i) > Größen_.size())
            return -1;
        const cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
        if (g.istReferenz())
            return -1;
        skalar = g.istSkalar();
        return (zustandOderParameter(g) ? p.W : p.X) + plätze[static_cast<std::size_t>(i)];
    };
    const Formelziel ort{p.K, p.T, p.K + 3 + static_cast<int>(konstanten.size())};
    return Applikation::FormelKompilieren(code, RegelnWerkbank, ort, basis, befehle, konstanten, temporäre, quelle,
                                          art);
}

void cBerechnung::ProgrammErstellen()
{
    Programm_ = std::make_unique<Schrittprogramm>();
    Schrittprogramm& p = *Programm_;
    const int n = AnzahlGrößen();
    const int m = AnzahlÄnderungen();

    // Slots: intermediate quantities and branches, states, parameters, the rest.
    std::vector<int> plätze(static_cast<std::size_t>(n) + 1, 0);
    int s = 0;
    auto gruppe = [&](auto passt) {
        for (int i = 1; i <= n; ++i) {
            const cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
            if (passt(g)) {
                plätze[static_cast<std::size_t>(i)] = s;
                s += g.istSkalar() ? 1 : 3;
            }
        }
    };
    auto zwischen = [](const cGröße& g) { return g.Typ == cGröße::Zwischengröße || g.Typ == cGröße::Verzweigung; };
    gruppe(zwischen);
    p.ZwischenEnde = s;
    p.ZustandAnfang = s;
    gruppe([](const cGröße& g) { return g.Typ == cGröße::Zustand; });
    p.ZustandEnde = s;
    gruppe([](const cGröße& g) { return g.Typ == cGröße::Parameter; });
    p.ParameterEnde = s;
    gruppe([&](const cGröße& g) { return !zwischen(g) && !zustandOderParameter(g); });
    p.AnzahlSlots = s;
    p.AnzahlRaten = m;
    p.X = 0;
    p.W = s;
    p.C1 = 2 * s;
    p.C2 = 3 * s;
    p.R1 = 4 * s;
    p.T = p.R1 + 15 * m;
    p.K = p.T + TemporäreSlots;

    p.Minimum.assign(static_cast<std::size_t>(p.ParameterEnde - p.ZustandAnfang), 0.0);
    p.Maximum.assign(p.Minimum.size(), 0.0);
    for (int i = 1; i <= n; ++i) {
        const cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
        if (!zustandOderParameter(g))
            continue;
        const int k = plätze[static_cast<std::size_t>(i)] - p.ZustandAnfang;
        const double lo[3] = {g.MinimumX, g.MinimumY, g.MinimumZ};
        const double hi[3] = {g.MaximumX, g.MaximumY, g.MaximumZ};
        for (int c = 0; c < (g.istSkalar() ? 1 : 3); ++c) {
            p.Minimum[static_cast<std::size_t>(k + c)] = lo[c];
            p.Maximum[static_cast<std::size_t>(k + c)] = hi[c];
        }
    }

    std::vector<double> konstanten;
    int temporäre = 0;
    // The update pass: quantities in list order, each formula at its place.
    for (int i = 1; i <= n; ++i) {
        const cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
        if (g.Typ == cGröße::Zwischengröße && g.ZwischengrößenVariante == cGröße::VarianteFormel) {
            int quelle = 0, art = 0;
            const bool skalar = g.istSkalar();
            const auto rest = p.Durchgang.size();
            // A result whose kind does not fit the quantity is reported by the general evaluator.
            if (FormelKompilieren(g, plätze, p.Durchgang, konstanten, temporäre, quelle, art)
                && (skalar ? art != 1 : art == 1)) {
                p.Durchgang.push_back({B::FORMEL_ENDE, static_cast<std::uint16_t>(art == 1 ? 3 : 1), i,
                                       p.C1 + plätze[static_cast<std::size_t>(i)], quelle, 0});
            } else {
                p.Durchgang.resize(rest);
                p.Durchgang.push_back({B::ALLG_FORMEL, 0, i, 0, 0, 0});
            }
        } else if (g.Typ == cGröße::Zwischengröße && g.ZwischengrößenVariante == cGröße::VarianteTabelle) {
            p.Durchgang.push_back({B::ALLG_TABELLE, 0, i, 0, 0, 0});
        } else if (g.Typ == cGröße::Verzweigung) {
            p.Durchgang.push_back({B::ALLG_VERZWEIGUNG, 0, i, 0, 0, 0});
        }
    }
    // The rates, and how each is applied to copy 1 of its state quantity.
    for (int j = 1; j <= m; ++j) {
        const cÄnderung& r = *Änderungen_[static_cast<std::size_t>(j - 1)];
        p.RatenAnfang.push_back(static_cast<int>(p.Raten.size()));
        int quelle = 0, art = 0;
        const auto rest = p.Raten.size();
        if (FormelKompilieren(r, plätze, p.Raten, konstanten, temporäre, quelle, art) && (art == 1 || art == 2)) {
            p.Raten.push_back({B::RATE_ENDE, static_cast<std::uint16_t>(art == 1 ? 3 : 1), j, 3 * (j - 1), quelle, 0});
        } else {
            p.Raten.resize(rest);
            p.Raten.push_back({B::ALLG_RATE, 0, j, 0, 0, 0});
        }
        const int e = r.Zustandsnummer;
        const cGröße* zustand = e > 0 ? größeNr(e) : nullptr;
        if (!zustand)
            p.Anwenden.push_back({B::ANW_NICHTS, 0, j, 0, 0, 0});
        else if (zustand->istReferenz())
            p.Anwenden.push_back({B::ANW_ALLG, 0, j, 0, 0, 0});
        else
            p.Anwenden.push_back({zustand->istSkalar() ? B::ANW_SKALAR : B::ANW_VEKTOR, 0, j,
                                  p.C1 + plätze[static_cast<std::size_t>(e)], 0, 0});
    }
    p.RatenAnfang.push_back(static_cast<int>(p.Raten.size()));

    p.Werte.assign(static_cast<std::size_t>(p.K + 3) + konstanten.size(), 0.0);
    std::copy(konstanten.begin(), konstanten.end(), p.Werte.begin() + p.K + 3);
    p.Arten.assign(static_cast<std::size_t>(5 * m), 0);

    // The values move into the store.
    double* w = p.Werte.data();
    for (int i = 1; i <= n; ++i) {
        cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
        const int k = plätze[static_cast<std::size_t>(i)];
        g.ZellenVerlegen(w + p.X + k, w + p.C1 + k, w + p.C2 + k, g.istSkalar());
    }
    for (int j = 1; j <= m; ++j) {
        cÄnderung& r = *Änderungen_[static_cast<std::size_t>(j - 1)];
        r.ZellenVerlegen(w + p.rate(1, j), &p.art(1, j), 3 * p.AnzahlRaten, p.AnzahlRaten);
    }

    // The lists grew one by one: give back what they reserved beyond their size.
    for (auto* befehle : {&p.Durchgang, &p.Raten, &p.Anwenden})
        befehle->shrink_to_fit();
    p.RatenAnfang.shrink_to_fit();
    p.Minimum.shrink_to_fit();
    p.Maximum.shrink_to_fit();

    p.Struktur = Strukturstand;
    p.Formeln = Formelcode::LetzterStand();
    p.Elementzahl = static_cast<std::size_t>(n + m);
    // Only checking builds compare what the compiler read: the prints are not kept otherwise.
    p.MitAbdrücken = AbdruckPrüfen;
    if (p.MitAbdrücken) {
        p.Abdrücke.reserve(p.Elementzahl);
        for (const auto& g : Größen_)
            p.Abdrücke.push_back(abdruck(*g));
        for (const auto& r : Änderungen_)
            p.Abdrücke.push_back(abdruck(*r));
    }
}

bool cBerechnung::ProgrammAktuell() const
{
    const Schrittprogramm& p = *Programm_;
    const bool gezählt = p.Struktur == Strukturstand && p.Formeln == Formelcode::LetzterStand()
        && p.Elementzahl == Größen_.size() + Änderungen_.size();
    if (!AbdruckPrüfen)
        return gezählt;
    // Checking switched on after the program was built without prints: build it again.
    if (!p.MitAbdrücken)
        return false;
    // Checking builds compare everything the compiler read: a write that does not count as a
    // change would otherwise give wrong values without notice.
    const bool gleichGeblieben = Abdruckgleich();
    if (gezählt && !gleichGeblieben)
        qFatal("Eine Modelländerung hat den Strukturstand nicht erhöht");
    return gezählt && gleichGeblieben;
}

bool cBerechnung::Abdruckgleich() const
{
    const Schrittprogramm& p = *Programm_;
    if (p.Abdrücke.size() != Größen_.size() + Änderungen_.size())
        return false;
    std::size_t k = 0;
    for (const auto& g : Größen_)
        if (!gleich(abdruck(*g), p.Abdrücke[k++]))
            return false;
    for (const auto& r : Änderungen_)
        if (!gleich(abdruck(*r), p.Abdrücke[k++]))
            return false;
    return true;
}

void cBerechnung::ProgrammAufgeben()
{
    if (!programmAktiv())
        return;
    Schrittprogramm& p = *Programm_;
    const double* anfang = p.Werte.data();
    const double* ende = anfang + p.Werte.size();
    auto hier = [&](const double* zelle) { return zelle >= anfang && zelle < ende; };
    // Only elements of the present lists: elements of an earlier reading are gone.
    for (const auto& g : Größen_)
        if (hier(g->WertZelle()))
            g->ZellenZurückholen();
    for (const auto& r : Änderungen_)
        if (hier(r->KopieZelle(1)))
            r->ZellenZurückholen();
    p.Aufgegeben = true;
}

void cBerechnung::ProgrammPrüfen()
{
    if (Programm_ && (Programm_->Aufgegeben || !ProgrammAktuell())) {
        ProgrammAufgeben();
        Programm_.reset();
    }
    if (!Programm_ && !NurAllgemein_)
        ProgrammErstellen();
}

} // namespace Applikation
