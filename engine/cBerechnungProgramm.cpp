// Building, checking and giving up the compiled step program (Schrittprogramm.h).
//
// Every formula is run once at build time on kinds instead of values, exactly as the general
// evaluator would run it: each operator step becomes one instruction for the case its operand
// kinds select, with every operand slot fixed. Whatever the general evaluator would report,
// and every element that reads another engine or needs a table or a branch, stays with the
// general evaluator: the program calls it at that element's place, so order and texts of
// reports do not change.
#include "engine/cBerechnung.h"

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

// Room for the temporaries of one formula: three plätze per row and per operand part.
constexpr int TemporäreSlots = 3 * 2 * (Formelcode::MaxElemente + 2);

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
    const int n = code.AnzahlElemente;
    if (n < 0 || n > Formelcode::MaxElemente)
        return false;
    const std::size_t anfang = befehle.size();
    auto abbruch = [&]() {
        befehle.resize(anfang);
        return false;
    };
    // Per row: kind, operator code, where its value is (three plätze; a scalar quantity's
    // slot is read as x only), and whether an operator has written it.
    int zeilenArt[Formelcode::MaxElemente + 2] = {};
    int zeilenCode[Formelcode::MaxElemente + 2] = {};
    int zeilenQuelle[Formelcode::MaxElemente + 2];
    bool geschrieben[Formelcode::MaxElemente + 2] = {};
    const int null = p.K;
    for (int k = 0; k <= n + 1; ++k)
        zeilenQuelle[k] = null;
    int frei = p.T;
    auto neu = [&]() {
        const int t = frei;
        frei += 3;
        return t;
    };

    for (int k = 1; k <= n; ++k) {
        zeilenArt[k] = ganzeZahl(code.Codierung(k, 4));
        const QVariant& klasse = code.Codierung(k, 1);
        if (!klasse.isValid() || istNullwert(klasse))
            continue;
        switch (ganzeZahl(klasse)) {
        case 2: {
            const double nummer = zahl(code.Codierung(k, 2));
            const int suffix = static_cast<short>(ganzeZahl(code.Codierung(k, 6)));
            if (!(nummer > 0.0) || suffix == -1 || nummer != std::floor(nummer)
                || nummer > static_cast<double>(Größen_.size()))
                return abbruch();
            const int i = static_cast<int>(nummer);
            const cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
            if (g.istReferenz())
                return abbruch();
            const int basis = (zustandOderParameter(g) ? p.W : p.X) + plätze[static_cast<std::size_t>(i)];
            const bool skalar = g.istSkalar();
            const int a = zeilenArt[k];
            if (suffix == 0) {
                if (a != (skalar ? 2 : 1))
                    return abbruch();
                zeilenQuelle[k] = basis;
            } else if (suffix >= 1 && suffix <= 3) {
                if (a != 2 || (skalar && suffix != 1))
                    return abbruch();
                zeilenQuelle[k] = basis + suffix - 1;
            } else if (suffix == 4) {
                if (a != 2)
                    return abbruch();
                if (skalar) {
                    zeilenQuelle[k] = basis;
                } else {
                    const int t = neu();
                    befehle.push_back({B::QBETRAG, 1, i, t, basis, 0});
                    zeilenQuelle[k] = t;
                }
            } else if (suffix == 5 || suffix == 6) {
                if (a != 1 || skalar)
                    return abbruch();
                const int t = neu();
                befehle.push_back({suffix == 5 ? B::QEINHEIT : B::QSENKRECHT, 3, i, t, basis, 0});
                zeilenQuelle[k] = t;
            } else {
                return abbruch();
            }
            break;
        }
        case 1:
            zeilenQuelle[k] = p.K + 3 + static_cast<int>(konstanten.size());
            konstanten.push_back(zahl(code.Codierung(k, 2)));
            konstanten.push_back(0.0);
            konstanten.push_back(0.0);
            break;
        case 0:
            zeilenCode[k] = operatorCode(zahl(code.Codierung(k, 2)));
            break;
        default:
            break;
        }
    }

    const int grenze = n + 1;
    const int schritte = code.AnzahlOperationen < Formelcode::MaxElemente ? code.AnzahlOperationen
                                                                         : Formelcode::MaxElemente;
    for (int s = 1; s <= schritte; ++s) {
        const int P = code.Reihenfolge(s, 1), L = code.Reihenfolge(s, 2), R = code.Reihenfolge(s, 3);
        if (P < 0 || P > grenze || L < 0 || L > grenze || R < 0 || R > grenze)
            continue;
        const int c = zeilenCode[P];
        if (c == 0)
            continue;
        // Each operator runs once; anything else is left to the general evaluator.
        if (geschrieben[P] || P == L || P == R)
            return abbruch();
        const int a = 10 * zeilenArt[L] + zeilenArt[R];
        const int l = zeilenQuelle[L], r = zeilenQuelle[R];
        int ergebnis = 0; // 1 vector, 2 scalar, 0 nothing computed
        std::uint16_t befehl = 0;
        int opA = l, opB = r;
        bool beide = true;
        switch (c) {
        case 1:
            if (a == 11) befehl = B::VADD, ergebnis = 1;
            else if (a == 22) befehl = B::SADD, ergebnis = 2;
            else return abbruch();
            break;
        case 2:
            if (a == 1 || a == 31 || a == 41) befehl = B::VNEG, ergebnis = 1, opA = r;
            else if (a == 2 || a == 32 || a == 42) befehl = B::SNEG, ergebnis = 2, opA = r;
            else if (a == 11) befehl = B::VSUB, ergebnis = 1;
            else if (a == 22) befehl = B::SSUB, ergebnis = 2;
            else return abbruch();
            break;
        case 3:
            if (a == 11) befehl = B::VDOT, ergebnis = 2;
            else if (a == 12) befehl = B::VMULS, ergebnis = 1;
            else if (a == 21) befehl = B::VMULS, ergebnis = 1, opA = r, opB = l;
            else if (a == 22) befehl = B::SMUL, ergebnis = 2;
            break;
        case 4:
            befehl = a == 11 ? B::VKREUZ : B::VNULL;
            ergebnis = 1;
            break;
        case 5:
            if (a == 12) befehl = B::VDIVS, ergebnis = 1;
            else if (a == 22) befehl = B::SDIV, ergebnis = 2;
            else return abbruch();
            break;
        case 6:
            if (a == 12) befehl = B::VPOTSUM, ergebnis = 2;
            else if (a == 22) befehl = B::SPOW, ergebnis = 2;
            else return abbruch();
            break;
        default: {
            // Functions take their right neighbour only.
            beide = false;
            opA = r;
            const int rArt = zeilenArt[R];
            if (c == 8 && rArt == 1) {
                befehl = B::VBETRAG, ergebnis = 2;
            } else if (rArt == 2) {
                static constexpr std::uint16_t funktionen[] = {B::SSQRT, B::SABS, B::SSIN, B::SCOS, B::STAN,
                                                               B::SATN, B::VWINKEL13, B::VWINKEL14, B::SPOS};
                befehl = funktionen[c - 7];
                ergebnis = c == 13 || c == 14 ? 1 : 2;
            } else {
                return abbruch();
            }
            break;
        }
        }
        if (ergebnis != 0) {
            const int t = neu();
            befehle.push_back({befehl, static_cast<std::uint16_t>(ergebnis == 1 ? 3 : 1), 0, t, opA, opB});
            zeilenQuelle[P] = t;
            zeilenArt[P] = ergebnis;
            geschrieben[P] = true;
        }
        if (beide)
            zeilenArt[L] = 0;
        zeilenArt[R] = 0;
    }
    if (frei - p.T > TemporäreSlots)
        return abbruch();
    temporäre = std::max(temporäre, frei - p.T);
    const int h = code.EndwertNummer();
    if (h < 0 || h > n + 1)
        return abbruch();
    quelle = zeilenQuelle[h];
    art = zeilenArt[h];
    return true;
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
