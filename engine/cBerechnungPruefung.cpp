// Syntax check: every use of a quantity of the same sub-model (in a formula, as a table input,
// as a branch operand) needs an assignment, and every assignment should be used. With automatic
// assignments a missing one is created at once (through a nested reading cycle) and unused ones
// are deleted; otherwise a missing one is reported. The nested cycle replaces every element, so
// each step looks its elements up again by number instead of holding them.
#include "engine/cBerechnung.h"

#include "workbench/mDefinitionen.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Applikation {

namespace {

// Class or value of a cell as a whole number; 0 for an empty or null cell.
int zelleGanz(const QVariant& zelle)
{
    if (!zelle.isValid() || istNullwert(zelle))
        return 0;
    bool ok = false;
    const double wert = zelle.toDouble(&ok);
    if (!ok || wert > 32767.0 || wert < -32768.0)
        return 0;
    return static_cast<int>(wert);
}

QString artwort(int typ)
{
    switch (typ) {
    case 0: return QStringLiteral("Zustandsgröße");
    case 1: return QStringLiteral("Zwischengröße");
    case 2: return QStringLiteral("Parameter");
    case 3: return QStringLiteral("Verzweigung");
    default: return QString();
    }
}

// Deepest nesting of automatic assignments; each level is one complete reading cycle.
constexpr int MaxAnlegeTiefe = 64;

} // namespace

void cBerechnung::Syntaxprüfung()
{
    const QString ziel = QStringLiteral("kann nicht Ziel einer Zuordnung sein");

    // 1. Assignments: counters and targets that cannot take an assignment.
    for (short d = 1; d <= AnzahlZuordnungen(); ++d) {
        cZuordnung* z = zuordnungNr(d);
        z->Verwendet = false;
        const short start = z->GrößenNummerStart;
        const short zielNr = z->GrößenNummerZiel;
        if (start >= 1)
            if (cGröße* s = größeNr(start))
                s->AlsStart = true;
        if (z->GrößenArtZiel == 1 && zielNr >= 1) {
            cGröße* g = größeNr(zielNr);
            if (!g)
                continue;
            g->AlsZiel = true;
            if (g->Typ == cGröße::Zustand)
                FehlerMelden(QStringLiteral("Zustandsgröße"), g->Name, ziel, 1, zielNr);
            if (start == zielNr)
                if (const cGröße* s = größeNr(start))
                    FehlerMelden(artwort(s->Typ), g->Name, QStringLiteral("ist sich selbst zugeordnet"), 1, zielNr);
        } else if (zielNr >= 1) {
            if (cÄnderung* r = änderungNr(zielNr))
                r->AlsZiel = true;
        }
    }

    // 2. Rates count as targets of their state quantities.
    for (short j = 1; j <= AnzahlÄnderungen(); ++j) {
        const short zustand = änderungNr(j)->Zustandsnummer;
        if (zustand >= 1)
            if (cGröße* g = größeNr(zustand))
                g->AlsZiel = true;
    }

    // 3. Parameters as targets.
    for (short i = 1; i <= AnzahlGrößen(); ++i) {
        const cGröße* g = größeNr(i);
        if (g->Typ == cGröße::Parameter && g->AlsZiel)
            FehlerMelden(QStringLiteral("Parameter"), g->Name, ziel, 1, i);
    }

    const QString suffix = QStringLiteral("entält ein Skalar mit einem Suffix");

    // Marks every assignment from start to the element as used; false when there is none.
    // The assignments are found through an index by (target, kind of target, start), built
    // again whenever a nested reading cycle or a property write changed the lists.
    std::unordered_map<std::uint64_t, std::vector<short>> zuordnungsIndex;
    std::uint64_t indexStand = 0;
    std::size_t indexGröße = 0;
    bool indexGültig = false;
    auto schlüssel = [](short start, short zielNr, short zielArt) {
        return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(zielNr)) << 32)
            | (static_cast<std::uint64_t>(static_cast<std::uint16_t>(zielArt)) << 16)
            | static_cast<std::uint16_t>(start);
    };
    auto verwenden = [&](short start, short zielNr, short zielArt) {
        if (!indexGültig || indexStand != Strukturstand || indexGröße != Zuordnungen_.size()) {
            zuordnungsIndex.clear();
            for (short d = 1; d <= AnzahlZuordnungen(); ++d) {
                const cZuordnung* z = zuordnungNr(d);
                zuordnungsIndex[schlüssel(z->GrößenNummerStart, z->GrößenNummerZiel, z->GrößenArtZiel)].push_back(d);
            }
            indexGültig = true;
            indexStand = Strukturstand;
            indexGröße = Zuordnungen_.size();
        }
        const auto it = zuordnungsIndex.find(schlüssel(start, zielNr, zielArt));
        if (it == zuordnungsIndex.end())
            return false;
        for (short d : it->second)
            zuordnungNr(d)->Verwendet = true;
        return true;
    };

    // Every quantity used in the formula of element nr (a quantity, or a rate of change) needs an
    // assignment, and a scalar takes no suffix. The element is fetched again after every check,
    // because an automatic assignment reads the model anew.
    auto formelPrüfen = [&](auto holen, short nr, short zielArt, const QString& artText) {
        for (int k = 1; holen(nr) && k <= holen(nr)->AnzahlElemente; ++k) {
            const auto* e = holen(nr);
            if (zelleGanz(e->Codierung(k, 1)) != 2)
                continue;
            const short u = static_cast<short>(zelleGanz(e->Codierung(k, 2)));
            const int teil = zelleGanz(e->Codierung(k, 6));
            const cGröße* benutzt = größeNr(u);
            if (!verwenden(u, nr, zielArt))
                ZuordnungPrüfen(artText, e->Name, QStringLiteral("Größe"), benutzt ? benutzt->Name : QString(),
                                zielArt, nr, u);
            e = holen(nr);
            benutzt = größeNr(u);
            if (e && benutzt && teil > 0 && benutzt->istSkalar())
                FehlerMelden(artText, e->Name, suffix, zielArt, nr);
        }
    };

    // 4. Uses by the quantities.
    for (short i = 1; i <= AnzahlGrößen(); ++i) {
        const cGröße* g = größeNr(i);
        if (!g)
            continue;
        if (g->Typ == cGröße::Zwischengröße && g->ZwischengrößenVariante == cGröße::VarianteFormel) {
            formelPrüfen([this](short n) { return größeNr(n); }, i, 1, QStringLiteral("Zwischengröße"));
        } else if (g->Typ == cGröße::Zwischengröße && g->ZwischengrößenVariante == cGröße::VarianteTabelle) {
            const short n = GrößenNummerErweitert(g->TabellenGröße);
            if (n < 1) {
                FehlerMelden(QStringLiteral("Zwischengröße"), g->Name,
                             QStringLiteral("besitzt den ungültigen Tabellenbezug `") + g->TabellenGröße
                                 + QStringLiteral("´"),
                             1, i);
            } else if (!verwenden(n, i, 1)) {
                const cGröße* eingang = größeNr(n);
                if (eingang->TeilModellName == g->TeilModellName)
                    ZuordnungPrüfen(QStringLiteral("Zwischengröße"), g->Name, QStringLiteral("Bezugsgröße"),
                                    eingang->Name, 1, i, n);
            }
        } else if (g->Typ == cGröße::Verzweigung) {
            const double nummern[4] = {g->ArgumentNummer1, g->ArgumentNummer2, g->VerweisNummer1, g->VerweisNummer2};
            const short teile[4] = {g->ArgumentTeil1, g->ArgumentTeil2, g->VerweisTeil1, g->VerweisTeil2};
            const QString texte[4] = {g->ArgumentName1, g->ArgumentName2, g->VerweisName1, g->VerweisName2};
            bool gedeckt[4] = {false, false, false, false};
            for (short d = 1; d <= AnzahlZuordnungen(); ++d) {
                cZuordnung* z = zuordnungNr(d);
                if (z->GrößenNummerZiel != i || z->GrößenArtZiel != 1)
                    continue;
                for (int o = 0; o < 4; ++o)
                    if (nummern[o] == static_cast<double>(z->GrößenNummerStart))
                        gedeckt[o] = true;
                z->Verwendet = true;
            }
            const QString name = g->Name;
            for (int o = 0; o < 4; ++o)
                if (!gedeckt[o] && teile[o] >= 0)
                    ZuordnungPrüfen(QStringLiteral("Verzweigung"), name, QStringLiteral("Größe"), texte[o], 1, i,
                                    nummern[o] >= 1.0 && nummern[o] <= 32767.0 ? static_cast<short>(nummern[o]) : 0);
        }
    }

    // 5. Uses by the rates.
    for (short j = 1; j <= AnzahlÄnderungen(); ++j)
        formelPrüfen([this](short n) { return änderungNr(n); }, j, 2, QStringLiteral("Änderungsrate"));

    // 6. Unused assignments go when assignments are automatic.
    if (mDefinitionen::ZuordnungenAutomatisch != 0) {
        for (short d = 1; d <= AnzahlZuordnungen(); ++d)
            if (!zuordnungNr(d)->Verwendet) {
                LöscheZuordnung(d);
                NeuSchreibenNötig_ = true;
            }
    }

    // 7. Sub-models that link each other.
    const std::size_t paare = std::min(ModellPaarVon_.size(), ModellPaarNach_.size());
    for (std::size_t a = 0; a < paare; ++a)
        for (std::size_t b = a; b < paare; ++b)
            if (ModellPaarNach_[b] == ModellPaarVon_[a] && ModellPaarNach_[a] == ModellPaarVon_[b])
                FehlerMelden(QStringLiteral("Modelldatei"), ModellPaarVon_[a],
                             QStringLiteral("ist mit Modelldatei `") + ModellPaarNach_[a]
                                 + QStringLiteral("´ wechselseitig verlinkt"),
                             0, 0);
}

void cBerechnung::ZuordnungPrüfen(const QString& A, QString N, const QString& U, QString G, short t, short n,
                                  short u)
{
    QString M;
    if (t == 1) {
        const cGröße* g = größeNr(n);
        if (!g || g->Mehrdeutig)
            return;
        M = g->TeilModellName;
    } else {
        const cÄnderung* r = änderungNr(n);
        if (!r || r->Mehrdeutig)
            return;
        M = r->TeilModellName;
    }
    for (const auto& z : Zuordnungen_)
        if (z->GrößenNameZiel == N && z->TeilModellName == M && z->GrößenNameStart == G)
            return;

    const QString meldung = QStringLiteral("enthält die nicht legitimierte ") + U + QStringLiteral(" `") + G
                            + QStringLiteral("´");
    if (mDefinitionen::ZuordnungenAutomatisch == 0) {
        FehlerMelden(A, N, meldung, t, n);
        return;
    }
    const QString S = ElementNameSuchen(M, G);
    const QString Z = ElementNameSuchen(M, N);
    if (S.isEmpty() || Z.isEmpty())
        return;
    // A use found uncovered before a nested cycle may be covered by now (a branch operand is
    // written as text, the assignment by name): the same assignment is not made twice.
    for (const auto& z : Zuordnungen_)
        if (z->GrößenNameStart == S && z->GrößenNameZiel == Z && z->TeilModellName == M && !z->Gelöscht)
            return;
    // An assignment that the reading pass would tie to other elements than this use would be
    // dropped again and created again without end; such a use is reported instead.
    if (!ZuordnungTrifft(M, S, Z, u, t, n) || AnlegeTiefe_ >= MaxAnlegeTiefe) {
        FehlerMelden(A, N, meldung, t, n);
        return;
    }
    ZuordnungAnlegen(M, S, Z);
}

bool cBerechnung::ZuordnungTrifft(const QString& M, const QString& S, const QString& Z, short u, short t,
                                  short n) const
{
    // Start: the only quantity of the sub-model that carries S as name or symbol must be u.
    int treffer = 0;
    bool istU = false;
    for (short q = 1; q <= AnzahlGrößen(); ++q) {
        const cGröße* g = größeNr(q);
        if (g->Gelöscht || g->TeilModellName != M)
            continue;
        if (g->Formelzeichen == S || g->Name == S) {
            ++treffer;
            istU = q == u;
        }
    }
    if (treffer != 1 || !istU)
        return false;

    // Target: rates are matched after the quantities and win; a quantity target must be the
    // only element that carries Z, a rate target the only rate that does.
    int quantitätsTreffer = 0;
    bool quantitätIstN = false;
    for (short q = 1; q <= AnzahlGrößen(); ++q) {
        const cGröße* g = größeNr(q);
        if (g->Gelöscht || g->TeilModellName != M)
            continue;
        if (g->VerweisName2 == Z || g->VerweisName1 == Z || g->ArgumentName2 == Z || g->ArgumentName1 == Z
            || g->Formelzeichen == Z || g->Name == Z) {
            ++quantitätsTreffer;
            quantitätIstN = q == n;
        }
    }
    int rateTreffer = 0;
    bool rateIstN = false;
    for (short j = 1; j <= AnzahlÄnderungen(); ++j) {
        const cÄnderung* r = änderungNr(j);
        if (r->Gelöscht || r->TeilModellName != M)
            continue;
        if (r->Formelzeichen == Z || r->Name == Z) {
            ++rateTreffer;
            rateIstN = j == n;
        }
    }
    if (t == 2)
        return rateTreffer == 1 && rateIstN;
    return rateTreffer == 0 && quantitätsTreffer == 1 && quantitätIstN;
}

QString cBerechnung::ElementNameSuchen(const QString& M, const QString& T) const
{
    const qsizetype punkt = T.lastIndexOf(QLatin1Char('.'));
    const QString H = punkt >= 0 ? T.left(punkt) : T;
    const QString mitStrich = QStringLiteral("- ") + H;
    int treffer = 0;
    QString name;
    for (const auto& g : Größen_)
        if (g->TeilModellName == M && (g->Formelzeichen == mitStrich || g->Formelzeichen == H || g->Name == H)) {
            ++treffer;
            name = g->Name;
        }
    for (const auto& r : Änderungen_)
        if (r->Formelzeichen == mitStrich || r->Formelzeichen == H || r->Name == H) {
            ++treffer;
            name = r->Name;
        }
    return treffer == 1 ? name : QString();
}

void cBerechnung::ZuordnungAnlegen(const QString& M, const QString& S, const QString& Z)
{
    if (S.isEmpty() || Z.isEmpty())
        return;
    cZuordnung* z = neueZuordnung();
    if (!z)
        return;
    z->TeilModellName = M;
    z->DateiZeile = 0;
    z->GrößenNameStart = S;
    z->GrößenNameZiel = Z;
    z->RelMitteX = 0.5;
    z->RelMitteY = 0.5;
    ModellNeuSchreiben();
    ++AnlegeTiefe_;
    IndividualWerteSichern(true, false);
    ModellNeuEinlesen();
    IndividualWerteZurücklesen(true);
    --AnlegeTiefe_;
}

} // namespace Applikation
