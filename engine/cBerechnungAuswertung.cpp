// Formula evaluator: copies the coded elements of one formula into the working table, fetches
// the operand values, runs the operators in their fixed order and leaves the result in a stage
// copy of the quantity or rate. Nothing here allocates or looks up names: every operand is
// reached by its number, every text is built only when an error is recorded.
#include "engine/cBerechnung.h"

#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace Applikation {

using namespace Formelzelle;

namespace {

inline bool endlich(const Raumvektor& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

Raumvektor cBerechnung::OperandWert(double Nummer, short Suffix) const
{
    if (!(Nummer > 0.0) || Suffix == -1)
        return {Nummer, 0.0, 0.0};
    // Quantity numbers are whole; only another value needs the rounding.
    const double gerundet = Nummer == std::floor(Nummer) ? Nummer : Plattform::rundeGerade(Nummer);
    if (gerundet > 32767.0)
        return {};
    return GrößenWert(static_cast<int>(gerundet), Suffix);
}

Raumvektor cBerechnung::GrößenWert(int nummer, short Suffix) const
{
    if (nummer < 1 || static_cast<std::size_t>(nummer) > Größen_.size())
        return {};
    const cGröße* g = Größen_[static_cast<std::size_t>(nummer - 1)].get();
    switch (Suffix) {
    case 0:
        if (g->istSkalar())
            return {g->x(), 0.0, 0.0};
        return {g->x(), g->y(), g->z()};
    case 1: return {g->x(), 0.0, 0.0};
    case 2: return {g->y(), 0.0, 0.0};
    case 3: return {g->z(), 0.0, 0.0};
    case 4: return {g->Betrag(), 0.0, 0.0};
    case 5: {
        const double b = g->Betrag();
        if (b == 0.0)
            return {1.0, 0.0, 0.0};
        return {g->x() / b, g->y() / b, g->z() / b};
    }
    case 6: {
        const double b = g->Betrag();
        if (b == 0.0)
            return {1.0, 0.0, 0.0};
        return {g->z() / b, g->y() / b, -g->x() / b};
    }
    default:
        return {};
    }
}

bool cBerechnung::ArbeitstabelleFüllen(const Formelcode& code, const QString& Art, short Elementtyp,
                                       short Elementnummer)
{
    const int n = code.AnzahlElemente;
    if (n < 0 || n > Formelcode::MaxElemente)
        return false;
    for (int k = 0; k <= n + 1; ++k)
        Arbeitstabelle_[k] = Arbeitszeile{};
    for (int k = 1; k <= n; ++k) {
        Arbeitszeile& zeile = Arbeitstabelle_[k];
        zeile.Art = code.GanzeZahl(k, 4);
        if (code.LeerOderNull(k, 1))
            continue;
        switch (code.GanzeZahl(k, 1)) {
        case 2: {
            const double nummer = code.Zahl(k, 2);
            if (nummer > 0.0) {
                const Raumvektor v = OperandWert(nummer, static_cast<short>(code.GanzeZahl(k, 6)));
                zeile.x = v.x;
                zeile.y = v.y;
                zeile.z = v.z;
            } else {
                FehlerMelden(Art, code.Codierung(k, 3).toString(), QStringLiteral("hat einen Fehler verursacht"),
                             Elementtyp, Elementnummer);
            }
            break;
        }
        case 1:
            zeile.x = code.Zahl(k, 2);
            break;
        case 0:
            zeile.Operator = operatorCode(code.Zahl(k, 2));
            break;
        default:
            break;
        }
    }
    return true;
}

void cBerechnung::ReihenfolgeAbarbeiten(const Formelcode& code, const QString& Art, const QString& Name,
                                        short Elementtyp, short Elementnummer)
{
    const int grenze = code.AnzahlElemente + 1;
    const int schritte = code.AnzahlOperationen < Formelcode::MaxElemente ? code.AnzahlOperationen
                                                                         : Formelcode::MaxElemente;
    for (int s = 1; s <= schritte; ++s) {
        const int p = code.Reihenfolge(s, 1);
        const int l = code.Reihenfolge(s, 2);
        const int r = code.Reihenfolge(s, 3);
        // A step left over from a longer formula may name rows beyond this one; it is skipped.
        if (p < 0 || p > grenze || l < 0 || l > grenze || r < 0 || r > grenze)
            continue;
        OperationAusführen(p, l, r, Art, Name, Elementtyp, Elementnummer);
    }
}

void cBerechnung::OperationAusführen(int Position, int Links, int Rechts, const QString& Art, const QString& Name,
                                     short Elementtyp, short Elementnummer)
{
    const int code = Arbeitstabelle_[Position].Operator;
    if (code == 0)
        return;
    OperatorAnwenden(code, Position, Links, Rechts, Art, Name, Elementtyp, Elementnummer);
}

// One operator on three rows of the working table: P receives the result of L and R. One
// function per class of operators; an operator whose arithmetic fails ends at once, its row
// keeps kind 3 and the operands stay.
struct cBerechnung::Operatorschritt {
    cBerechnung& b;
    Arbeitszeile& P;
    Arbeitszeile& L;
    Arbeitszeile& R;
    const QString& Art;
    const QString& Name;
    short Elementtyp;
    short Elementnummer;
    // The kinds of both operands as one number: 10 * left + right.
    int a = 10 * L.Art + R.Art;
    Raumvektor lv{L.x, L.y, L.z};
    Raumvektor rv{R.x, R.y, R.z};

    void meldung(const char16_t* text)
    {
        b.FehlerMelden(Art, Name, QString::fromUtf16(text), Elementtyp, Elementnummer);
    }
    void rechenfehler()
    {
        b.FehlerMelden(Art, Name, QStringLiteral("hat einen Fehler bei der Berechnung ausgelöst"), Elementtyp,
                       Elementnummer);
    }
    bool vektor(const Raumvektor& v)
    {
        if (!endlich(v)) {
            rechenfehler();
            return false;
        }
        P.x = v.x;
        P.y = v.y;
        P.z = v.z;
        P.Art = 1;
        return true;
    }
    bool skalar(double w)
    {
        if (!std::isfinite(w)) {
            rechenfehler();
            return false;
        }
        P.x = w;
        P.Art = 2;
        return true;
    }
    void beideVerbraucht()
    {
        L.Art = 0;
        R.Art = 0;
    }

    // 1 addition, 2 subtraction (also the sign before a single operand).
    void strichrechnung(int code)
    {
        if (code == 1) {
            if (a == 11) {
                if (!vektor(mBerechnung::VektorSumme(lv, rv)))
                    return;
            } else if (a == 22) {
                if (!skalar(L.x + R.x))
                    return;
            } else {
                meldung(u"enthält eine Addition von Vektoren und Skalaren");
            }
            beideVerbraucht();
            return;
        }
        if (a == 1 || a == 31 || a == 41) {
            if (!vektor(mBerechnung::VektorDifferenz(b.Nullvektor_, rv)))
                return;
        } else if (a == 2 || a == 32 || a == 42) {
            if (!skalar(-R.x))
                return;
        } else if (a == 11) {
            if (!vektor(mBerechnung::VektorDifferenz(lv, rv)))
                return;
        } else if (a == 22) {
            if (!skalar(L.x - R.x))
                return;
        } else {
            meldung(u"enthält eine Subtraktion von Vektoren und Skalaren");
        }
        beideVerbraucht();
    }

    // 3 product, 4 cross product, 5 quotient.
    void punktrechnung(int code)
    {
        switch (code) {
        case 3:
            if (a == 11) {
                if (!skalar(mBerechnung::Skalarprodukt(lv, rv)))
                    return;
            } else if (a == 12) {
                if (!vektor(mBerechnung::VektorMalSkalar(lv, R.x)))
                    return;
            } else if (a == 21) {
                if (!vektor(mBerechnung::VektorMalSkalar(rv, L.x)))
                    return;
            } else if (a == 22) {
                if (!skalar(L.x * R.x))
                    return;
            }
            break;
        case 4: {
            const Raumvektor v = a == 11 ? mBerechnung::Kreuzprodukt(lv, rv) : Raumvektor{};
            if (!vektor(v))
                return;
            break;
        }
        default:
            if (a == 12) {
                if (!vektor(mBerechnung::VektorDurchSkalar(lv, R.x)))
                    return;
            } else if (a == 22) {
                if (!skalar(R.x == 0.0 ? 0.0 : L.x / R.x))
                    return;
            } else {
                meldung(u"enthält eine Division durch einen Vektor");
            }
            break;
        }
        beideVerbraucht();
    }

    // 6 power.
    void potenz()
    {
        if (a == 12) {
            if (!skalar(mBerechnung::PotenzSumme(lv, R.x)))
                return;
        } else if (a == 22) {
            // A negative base with a broken exponent has no real power.
            if (L.x < 0.0 && R.x != std::floor(R.x)) {
                rechenfehler();
                return;
            }
            if (!skalar(mBerechnung::Potenz(L.x, R.x)))
                return;
        } else {
            meldung(u"weist einen Vektor im Exponenten auf");
        }
        beideVerbraucht();
    }

    // A function of a scalar right neighbour; a vector gets the message. False when the result
    // could not be stored (the step ends there).
    template <typename F>
    bool skalarFunktion(bool rSkalar, F f, const char16_t* text)
    {
        if (rSkalar)
            return skalar(f(R.x));
        meldung(text);
        return true;
    }

    // Functions 7 to 15 take their right neighbour only.
    void funktion(int code)
    {
        const bool rSkalar = R.Art == 2;
        switch (code) {
        case 7:
            if (rSkalar) {
                if (R.x < 0.0) {
                    rechenfehler();
                    return;
                }
                if (!skalar(std::sqrt(R.x)))
                    return;
            } else {
                meldung(u"enthält eine Wurzel aus einem Vektor");
            }
            break;
        case 8:
            if (R.Art == 1) {
                if (!skalar(mBerechnung::VektorBetrag(rv)))
                    return;
            } else if (rSkalar) {
                if (!skalar(std::fabs(R.x)))
                    return;
            } else {
                meldung(u"enthält eine unzulässige Betragsbildung");
            }
            break;
        case 9:
            if (!skalarFunktion(rSkalar, [](double x) { return std::sin(x); }, u"enthält einen Sinus aus einem Vektor"))
                return;
            break;
        case 10:
            if (!skalarFunktion(rSkalar, [](double x) { return std::cos(x); }, u"enthält eine Cosinus aus einem Vektor"))
                return;
            break;
        case 11:
            if (!skalarFunktion(rSkalar, [](double x) { return std::tan(x); }, u"enthält eine Tangens aus einem Vektor"))
                return;
            break;
        case 12:
            if (!skalarFunktion(rSkalar, [](double x) { return std::atan(x); }, u"enthält eine Arcustangens aus einem Vektor"))
                return;
            break;
        case 13:
            if (rSkalar) {
                if (!vektor({std::cos(R.x), 0.0, std::sin(R.x)}))
                    return;
            } else {
                meldung(u"enthält eine ungültige Winkelkonvertierung");
            }
            break;
        case 14:
            if (rSkalar) {
                if (!vektor({std::cos(R.x), std::sin(R.x), 0.0}))
                    return;
            } else {
                meldung(u"enthält eine ungültige Winkelkonvertierung");
            }
            break;
        case 15:
            if (!skalarFunktion(rSkalar, [](double x) { return x >= 0.0 ? x : 0.0; },
                                u"enthält eine Positivierung eines Vektors"))
                return;
            break;
        default:
            return;
        }
        R.Art = 0;
    }
};

void cBerechnung::OperatorAnwenden(int code, int Position, int Links, int Rechts, const QString& Art,
                                   const QString& Name, short Elementtyp, short Elementnummer)
{
    Operatorschritt schritt{*this, Arbeitstabelle_[Position], Arbeitstabelle_[Links], Arbeitstabelle_[Rechts],
                            Art, Name, Elementtyp, Elementnummer};
    switch (code) {
    case 1:
    case 2: schritt.strichrechnung(code); return;
    case 3:
    case 4:
    case 5: schritt.punktrechnung(code); return;
    case 6: schritt.potenz(); return;
    default:
        if (code >= 7 && code <= 15)
            schritt.funktion(code);
        return;
    }
}

void cBerechnung::FormelBerechnen(short i, short n)
{
    cGröße* g = größeNr(i);
    if (!g)
        return;
    const QString art = QStringLiteral("Zwischengröße");
    if (!ArbeitstabelleFüllen(*g, QStringLiteral("Größe"), 1, i))
        return;
    ReihenfolgeAbarbeiten(*g, art, g->Name, 1, i);

    const int h = g->EndwertNummer();
    if (h < 0 || h > g->AnzahlElemente + 1)
        return;
    const Arbeitszeile& e = Arbeitstabelle_[h];
    if (!g->istSkalar() && e.Art != 1)
        FehlerMelden(art, g->Name,
                     QStringLiteral("wurde als Vektor definiert, die Formel `") + g->Formel
                         + QStringLiteral("´ ergibt aber ein Skalar"),
                     1, i);
    else if (g->istSkalar() && e.Art == 1)
        FehlerMelden(art, g->Name,
                     QStringLiteral("wurde als Skalar definiert, die Formel `") + g->Formel
                         + QStringLiteral("´ ergibt aber einen Vektor"),
                     1, i);
    g->setKopieX(n, e.x);
    if (e.Art == 1) {
        g->setKopieY(n, e.y);
        g->setKopieZ(n, e.z);
    }
}

void cBerechnung::ÄnderungsrateBerechnen(short j, short n)
{
    cÄnderung* r = änderungNr(j);
    if (!r)
        return;
    const QString art = QStringLiteral("Änderungsrate");
    const int h = r->EndwertNummer();
    if (h < 0 || h > r->AnzahlElemente + 1) {
        FehlerMelden(art, r->Name, QStringLiteral("hat einen Fehler bei der Formelinterpretation verursacht"), 2, j);
        return;
    }
    if (!ArbeitstabelleFüllen(*r, art, 2, j)) {
        FehlerMelden(art, r->Name, QStringLiteral("hat einen Fehler bei der Formelinterpretation verursacht"), 2, j);
        return;
    }
    ReihenfolgeAbarbeiten(*r, art, r->Name, 2, j);
    const Arbeitszeile& e = Arbeitstabelle_[h];
    r->setKopieX(n, e.x);
    r->setKopieY(n, e.y);
    r->setKopieZ(n, e.z);
    r->setKopieV(n, e.Art);
}

} // namespace Applikation
