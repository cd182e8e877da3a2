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

namespace {

// A whole number from a cell that holds a number; 0 for anything else.
inline int ganzeZahl(const QVariant& zelle)
{
    bool ok = false;
    const double wert = zelle.toDouble(&ok);
    if (!ok || !std::isfinite(wert) || wert > 32767.0 || wert < -32768.0)
        return 0;
    return static_cast<int>(wert);
}

inline double zahl(const QVariant& zelle)
{
    bool ok = false;
    const double wert = zelle.toDouble(&ok);
    return ok ? wert : 0.0;
}

// Only the exact values 1 to 15 are operator codes.
inline int operatorCode(double wert)
{
    return wert >= 1.0 && wert <= 15.0 && wert == std::floor(wert) ? static_cast<int>(wert) : 0;
}

inline bool endlich(const Raumvektor& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

Raumvektor cBerechnung::OperandWert(double Nummer, short Teil) const
{
    if (!(Nummer > 0.0) || Teil == -1)
        return {Nummer, 0.0, 0.0};
    // Quantity numbers are whole; only another value needs the rounding.
    const double gerundet = Nummer == std::floor(Nummer) ? Nummer : Plattform::rundeGerade(Nummer);
    if (gerundet > 32767.0)
        return {};
    return GrößenWert(static_cast<int>(gerundet), Teil);
}

Raumvektor cBerechnung::GrößenWert(int nummer, short Teil) const
{
    if (nummer < 1 || static_cast<std::size_t>(nummer) > Größen_.size())
        return {};
    const cGröße* g = Größen_[static_cast<std::size_t>(nummer - 1)].get();
    switch (Teil) {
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

// ---- Plans ---------------------------------------------------------------------------------

void cBerechnung::PlanErstellen(std::vector<std::unique_ptr<Ablaufplan>>& pläne, int nummer, const Formelcode& code)
{
    if (nummer < 1 || code.AnzahlElemente < 0 || code.AnzahlElemente > Formelcode::MaxElemente)
        return;
    if (pläne.size() < static_cast<std::size_t>(nummer))
        pläne.resize(static_cast<std::size_t>(nummer));
    auto& plan = pläne[static_cast<std::size_t>(nummer - 1)];
    if (!plan)
        plan = std::make_unique<Ablaufplan>();
    const int n = code.AnzahlElemente;
    plan->Quelle = &code;
    plan->Stand = code.Stand();
    plan->Elemente = code.AnzahlElemente;
    plan->Operationen = code.AnzahlOperationen;
    plan->Endwert = code.EndwertNummer();
    plan->AnzahlOperanden = 0;
    plan->AnzahlSchritte = 0;
    for (int k = 0; k <= n + 1; ++k)
        plan->Anfang[static_cast<std::size_t>(k)] = Arbeitszeile{};
    for (int k = 1; k <= n; ++k) {
        Arbeitszeile& zeile = plan->Anfang[static_cast<std::size_t>(k)];
        zeile.Art = ganzeZahl(code.Codierung(k, 4));
        const QVariant& klasse = code.Codierung(k, 1);
        if (!klasse.isValid() || istNullwert(klasse))
            continue;
        const double wert = zahl(code.Codierung(k, 2));
        switch (ganzeZahl(klasse)) {
        case 2: {
            Planoperand& o = plan->Operand[static_cast<std::size_t>(plan->AnzahlOperanden++)];
            o.Zeile = static_cast<short>(k);
            o.Teil = static_cast<short>(ganzeZahl(code.Codierung(k, 6)));
            // The compiler stores whole quantity numbers, so no rounding is needed here.
            if (!(wert > 0.0))
                o.Nummer = -1;
            else
                o.Nummer = wert <= 32767.0 ? static_cast<int>(wert) : 0;
            break;
        }
        case 1:
            zeile.x = wert;
            break;
        case 0:
            zeile.Operator = operatorCode(wert);
            break;
        default:
            break;
        }
    }
    // Only the exact codes 1 to 15 are operators, and no operator changes a code, so a step
    // whose row holds none would do nothing and is left out.
    const int grenze = n + 1;
    const int schritte = std::min<int>(std::max<int>(code.AnzahlOperationen, 0), Formelcode::MaxElemente);
    for (int s = 1; s <= schritte; ++s) {
        const int p = code.Reihenfolge(s, 1), l = code.Reihenfolge(s, 2), r = code.Reihenfolge(s, 3);
        if (p < 0 || p > grenze || l < 0 || l > grenze || r < 0 || r > grenze)
            continue;
        const int c = plan->Anfang[static_cast<std::size_t>(p)].Operator;
        if (c == 0)
            continue;
        plan->Schritt[static_cast<std::size_t>(plan->AnzahlSchritte++)] =
            Planschritt{static_cast<short>(p), static_cast<short>(l), static_cast<short>(r), static_cast<short>(c)};
    }
}

inline const cBerechnung::Ablaufplan* cBerechnung::gültigerPlan(const std::vector<std::unique_ptr<Ablaufplan>>& pläne,
                                                          int nummer, const Formelcode& code)
{
    if (nummer < 1 || static_cast<std::size_t>(nummer) > pläne.size())
        return nullptr;
    const Ablaufplan* plan = pläne[static_cast<std::size_t>(nummer - 1)].get();
    if (!plan || plan->Quelle != &code || plan->Stand != code.Stand() || plan->Elemente != code.AnzahlElemente
        || plan->Operationen != code.AnzahlOperationen || plan->Endwert != code.EndwertNummer())
        return nullptr;
    return plan;
}

namespace {

// Every operator whose operand kinds fit, for finite results: exactly what OperatorAnwenden
// computes, without its error texts. Anything else (another code, kinds that
// do not fit, a result that is not finite) returns false and is left to OperatorAnwenden,
// which then computes and reports it as usual.
template <class Zeile>
inline bool schnellerOperator(int code, Zeile& P, Zeile& L, Zeile& R)
{
    const int a = 10 * L.Art + R.Art;
    auto vektor = [&](double x, double y, double z) {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
            return false;
        P.x = x;
        P.y = y;
        P.z = z;
        P.Art = 1;
        return true;
    };
    auto skalar = [&](double w) {
        if (!std::isfinite(w))
            return false;
        P.x = w;
        P.Art = 2;
        return true;
    };
    bool erledigt = false;
    switch (code) {
    case 1:
        if (a == 22)
            erledigt = skalar(L.x + R.x);
        else if (a == 11)
            erledigt = vektor(L.x + R.x, L.y + R.y, L.z + R.z);
        break;
    case 2:
        if (a == 22)
            erledigt = skalar(L.x - R.x);
        else if (a == 11)
            erledigt = vektor(L.x - R.x, L.y - R.y, L.z - R.z);
        else if (a == 2 || a == 32 || a == 42)
            erledigt = skalar(-R.x);
        else if (a == 1 || a == 31 || a == 41)
            erledigt = vektor(0.0 - R.x, 0.0 - R.y, 0.0 - R.z);
        break;
    case 3:
        if (a == 22) {
            erledigt = skalar(L.x * R.x);
        } else if (a == 12) {
            const double s = R.x;
            erledigt = vektor(L.x * s, L.y * s, L.z * s);
        } else if (a == 21) {
            const double s = L.x;
            erledigt = vektor(R.x * s, R.y * s, R.z * s);
        } else if (a == 11) {
            erledigt = skalar(L.x * R.x + L.y * R.y + L.z * R.z);
        }
        break;
    case 5:
        if (a == 22) {
            erledigt = skalar(R.x == 0.0 ? 0.0 : L.x / R.x);
        } else if (a == 12) {
            const double s = R.x;
            erledigt = s == 0.0 ? vektor(0.0, 0.0, 0.0) : vektor(L.x / s, L.y / s, L.z / s);
        }
        break;
    case 6:
        if (a == 12) {
            erledigt = skalar(mBerechnung::PotenzSumme({L.x, L.y, L.z}, R.x));
        } else if (a == 22) {
            if (L.x < 0.0 && R.x != std::floor(R.x))
                return false;
            erledigt = skalar(std::pow(L.x, R.x));
        }
        break;
    default: {
        // Functions take their right neighbour only and use up that row alone.
        if (R.Art == 1 && code == 8) {
            erledigt = skalar(mBerechnung::VektorBetrag({R.x, R.y, R.z}));
        } else if (R.Art == 2) {
            const double w = R.x;
            switch (code) {
            case 7: erledigt = w >= 0.0 && skalar(std::sqrt(w)); break;
            case 8: erledigt = skalar(std::fabs(w)); break;
            case 9: erledigt = skalar(std::sin(w)); break;
            case 10: erledigt = skalar(std::cos(w)); break;
            case 11: erledigt = skalar(std::tan(w)); break;
            case 12: erledigt = skalar(std::atan(w)); break;
            case 13: erledigt = vektor(std::cos(w), 0.0, std::sin(w)); break;
            case 14: erledigt = vektor(std::cos(w), std::sin(w), 0.0); break;
            case 15: erledigt = skalar(w >= 0.0 ? w : 0.0); break;
            default: break;
            }
        }
        if (erledigt)
            R.Art = 0;
        return erledigt;
    }
    }
    if (erledigt) {
        L.Art = 0;
        R.Art = 0;
    }
    return erledigt;
}

} // namespace

inline void cBerechnung::PlanAusführen(const Ablaufplan& plan, const Formelcode& code, const QString& Art,
                                const QString& Name, short Elementtyp, short Elementnummer)
{
    const int zeilen = plan.Elemente + 2;
    for (int k = 0; k < zeilen; ++k)
        Arbeitstabelle_[static_cast<std::size_t>(k)] = plan.Anfang[static_cast<std::size_t>(k)];
    for (int i = 0; i < plan.AnzahlOperanden; ++i) {
        const Planoperand& o = plan.Operand[static_cast<std::size_t>(i)];
        if (o.Nummer < 0) {
            FehlerMelden(Elementtyp == 1 ? QStringLiteral("Größe") : Art, code.Codierung(o.Zeile, 3).toString(),
                         QStringLiteral("hat einen Fehler verursacht"), Elementtyp, Elementnummer);
            continue;
        }
        Arbeitszeile& zeile = Arbeitstabelle_[static_cast<std::size_t>(o.Zeile)];
        // The whole value of a quantity is the usual operand; other parts take the long way.
        if (o.Teil == 0 && o.Nummer >= 1 && static_cast<std::size_t>(o.Nummer) <= Größen_.size()) {
            const cGröße* g = Größen_[static_cast<std::size_t>(o.Nummer - 1)].get();
            zeile.x = g->x();
            if (g->istSkalar()) {
                zeile.y = 0.0;
                zeile.z = 0.0;
            } else {
                zeile.y = g->y();
                zeile.z = g->z();
            }
            continue;
        }
        const Raumvektor v = GrößenWert(o.Nummer, o.Teil);
        zeile.x = v.x;
        zeile.y = v.y;
        zeile.z = v.z;
    }
    for (int s = 0; s < plan.AnzahlSchritte; ++s) {
        const Planschritt& schritt = plan.Schritt[static_cast<std::size_t>(s)];
        if (schnellerOperator(schritt.Code, Arbeitstabelle_[static_cast<std::size_t>(schritt.Position)],
                              Arbeitstabelle_[static_cast<std::size_t>(schritt.Links)],
                              Arbeitstabelle_[static_cast<std::size_t>(schritt.Rechts)]))
            continue;
        OperatorAnwenden(schritt.Code, schritt.Position, schritt.Links, schritt.Rechts, Art, Name, Elementtyp,
                         Elementnummer);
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
        zeile.Art = ganzeZahl(code.Codierung(k, 4));
        const QVariant& klasse = code.Codierung(k, 1);
        if (!klasse.isValid() || istNullwert(klasse))
            continue;
        switch (ganzeZahl(klasse)) {
        case 2: {
            const double nummer = zahl(code.Codierung(k, 2));
            if (nummer > 0.0) {
                const Raumvektor v = OperandWert(nummer, static_cast<short>(ganzeZahl(code.Codierung(k, 6))));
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
            zeile.x = zahl(code.Codierung(k, 2));
            break;
        case 0:
            zeile.Operator = operatorCode(zahl(code.Codierung(k, 2)));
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

void cBerechnung::OperatorAnwenden(int code, int Position, int Links, int Rechts, const QString& Art,
                                   const QString& Name, short Elementtyp, short Elementnummer)
{
    Arbeitszeile& P = Arbeitstabelle_[Position];
    Arbeitszeile& L = Arbeitstabelle_[Links];
    Arbeitszeile& R = Arbeitstabelle_[Rechts];
    const int a = 10 * L.Art + R.Art;
    const Raumvektor lv{L.x, L.y, L.z};
    const Raumvektor rv{R.x, R.y, R.z};

    auto meldung = [&](const char16_t* text) {
        FehlerMelden(Art, Name, QString::fromUtf16(text), Elementtyp, Elementnummer);
    };
    // An operator whose arithmetic fails ends at once: its row keeps kind 3, the operands stay.
    auto rechenfehler = [&]() {
        FehlerMelden(Art, Name, QStringLiteral("hat einen Fehler bei der Berechnung ausgelöst"), Elementtyp,
                     Elementnummer);
    };
    auto vektor = [&](const Raumvektor& v) {
        if (!endlich(v)) {
            rechenfehler();
            return false;
        }
        P.x = v.x;
        P.y = v.y;
        P.z = v.z;
        P.Art = 1;
        return true;
    };
    auto skalar = [&](double w) {
        if (!std::isfinite(w)) {
            rechenfehler();
            return false;
        }
        P.x = w;
        P.Art = 2;
        return true;
    };
    auto beideVerbraucht = [&]() {
        L.Art = 0;
        R.Art = 0;
    };

    switch (code) {
    case 1:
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
    case 2:
        if (a == 1 || a == 31 || a == 41) {
            if (!vektor(mBerechnung::VektorDifferenz(Nullvektor_, rv)))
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
        return;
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
        beideVerbraucht();
        return;
    case 4: {
        const Raumvektor v = a == 11 ? mBerechnung::Kreuzprodukt(lv, rv) : Raumvektor{};
        if (!vektor(v))
            return;
        beideVerbraucht();
        return;
    }
    case 5:
        if (a == 12) {
            if (!vektor(mBerechnung::VektorDurchSkalar(lv, R.x)))
                return;
        } else if (a == 22) {
            if (!skalar(R.x == 0.0 ? 0.0 : L.x / R.x))
                return;
        } else {
            meldung(u"enthält eine Division durch einen Vektor");
        }
        beideVerbraucht();
        return;
    case 6:
        if (a == 12) {
            if (!skalar(mBerechnung::PotenzSumme(lv, R.x)))
                return;
        } else if (a == 22) {
            // A negative base with a broken exponent has no real power.
            if (L.x < 0.0 && R.x != std::floor(R.x)) {
                rechenfehler();
                return;
            }
            if (!skalar(std::pow(L.x, R.x)))
                return;
        } else {
            meldung(u"weist einen Vektor im Exponenten auf");
        }
        beideVerbraucht();
        return;
    default:
        break;
    }

    // Functions 7 to 15 take their right neighbour only.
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
        if (rSkalar) {
            if (!skalar(std::sin(R.x)))
                return;
        } else {
            meldung(u"enthält einen Sinus aus einem Vektor");
        }
        break;
    case 10:
        if (rSkalar) {
            if (!skalar(std::cos(R.x)))
                return;
        } else {
            meldung(u"enthält eine Cosinus aus einem Vektor");
        }
        break;
    case 11:
        if (rSkalar) {
            if (!skalar(std::tan(R.x)))
                return;
        } else {
            meldung(u"enthält eine Tangens aus einem Vektor");
        }
        break;
    case 12:
        if (rSkalar) {
            if (!skalar(std::atan(R.x)))
                return;
        } else {
            meldung(u"enthält eine Arcustangens aus einem Vektor");
        }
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
        if (rSkalar) {
            if (!skalar(R.x >= 0.0 ? R.x : 0.0))
                return;
        } else {
            meldung(u"enthält eine Positivierung eines Vektors");
        }
        break;
    default:
        return;
    }
    R.Art = 0;
}

void cBerechnung::FormelBerechnen(short i, short n)
{
    cGröße* g = größeNr(i);
    if (!g)
        return;
    const QString art = QStringLiteral("Zwischengröße");
    if (const Ablaufplan* plan = gültigerPlan(GrößenPläne_, i, *g)) {
        PlanAusführen(*plan, *g, art, g->Name, 1, i);
    } else {
        if (!ArbeitstabelleFüllen(*g, QStringLiteral("Größe"), 1, i))
            return;
        ReihenfolgeAbarbeiten(*g, art, g->Name, 1, i);
    }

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
    if (const Ablaufplan* plan = gültigerPlan(ÄnderungsPläne_, j, *r)) {
        PlanAusführen(*plan, *r, art, r->Name, 2, j);
    } else {
        if (!ArbeitstabelleFüllen(*r, art, 2, j)) {
            FehlerMelden(art, r->Name, QStringLiteral("hat einen Fehler bei der Formelinterpretation verursacht"), 2,
                         j);
            return;
        }
        ReihenfolgeAbarbeiten(*r, art, r->Name, 2, j);
    }
    const Arbeitszeile& e = Arbeitstabelle_[h];
    r->setKopieX(n, e.x);
    r->setKopieY(n, e.y);
    r->setKopieZ(n, e.z);
    r->setKopieV(n, e.Art);
}

} // namespace Applikation
