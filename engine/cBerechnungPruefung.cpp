// Syntax check: every use of a quantity of the same sub-model (in a formula, as a table input,
// as a branch operand) needs an assignment, and every assignment should be used. With automatic
// assignments the missing ones are created and unused ones deleted, and the reading cycle writes
// the model back and reads it once more; otherwise a missing one is reported.
#include "engine/cBerechnung.h"

#include "workbench/mDefinitionen.h"

#include <QHash>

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

} // namespace

void cBerechnung::Syntaxprüfung()
{
    const QString ziel = QStringLiteral("kann nicht Ziel einer Zuordnung sein");
    AngelegteZuordnungen_ = 0;
    EinzelnAnlegen_ = mDefinitionen::ZuordnungenAutomatisch != 0 && !LesefolgeStabil();
    // Once the first assignment of a model in another order than a write-back's is made, the
    // rest of the check is left to the next reading pass.
    const auto abbrechen = [this] {
        if (!EinzelnAnlegen_ || AngelegteZuordnungen_ == 0)
            return false;
        NeuSchreibenNötig_ = true;
        return true;
    };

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
    auto verwenden = [this](short start, short zielNr, short zielArt) {
        bool gefunden = false;
        for (short d = 1; d <= AnzahlZuordnungen(); ++d) {
            cZuordnung* z = zuordnungNr(d);
            if (z->GrößenNummerZiel == zielNr && z->GrößenArtZiel == zielArt && z->GrößenNummerStart == start) {
                z->Verwendet = true;
                gefunden = true;
            }
        }
        return gefunden;
    };

    // Every quantity used in the formula of element nr (a quantity, or a rate of change) needs an
    // assignment, and a scalar takes no suffix.
    auto formelPrüfen = [&](auto holen, short nr, short zielArt, const QString& artText) {
        for (int k = 1; holen(nr) && k <= holen(nr)->AnzahlElemente; ++k) {
            const auto* e = holen(nr);
            if (zelleGanz(e->Codierung(k, 1)) != 2)
                continue;
            const short u = static_cast<short>(zelleGanz(e->Codierung(k, 2)));
            const int teil = zelleGanz(e->Codierung(k, 6));
            const cGröße* benutzt = größeNr(u);
            if (!verwenden(u, nr, zielArt)) {
                ZuordnungPrüfen(artText, e->Name, QStringLiteral("Größe"), benutzt ? benutzt->Name : QString(),
                                zielArt, nr, u);
                if (abbrechen())
                    return false;
            }
            e = holen(nr);
            benutzt = größeNr(u);
            if (e && benutzt && teil > 0 && benutzt->istSkalar())
                FehlerMelden(artText, e->Name, suffix, zielArt, nr);
        }
        return true;
    };

    // 4. Uses by the quantities.
    for (short i = 1; i <= AnzahlGrößen(); ++i) {
        const cGröße* g = größeNr(i);
        if (!g)
            continue;
        if (g->Typ == cGröße::Zwischengröße && g->ZwischengrößenVariante == cGröße::VarianteFormel) {
            if (!formelPrüfen([this](short n) { return größeNr(n); }, i, 1, QStringLiteral("Zwischengröße")))
                return;
        } else if (g->Typ == cGröße::Zwischengröße && g->ZwischengrößenVariante == cGröße::VarianteTabelle) {
            const short n = GrößenNummerErweitert(g->TabellenGröße);
            if (n < 1) {
                FehlerMelden(QStringLiteral("Zwischengröße"), g->Name,
                             QStringLiteral("besitzt den ungültigen Tabellenbezug `") + g->TabellenGröße
                                 + QStringLiteral("´"),
                             1, i);
            } else if (!verwenden(n, i, 1)) {
                const cGröße* eingang = größeNr(n);
                if (eingang->TeilModellName == g->TeilModellName) {
                    ZuordnungPrüfen(QStringLiteral("Zwischengröße"), g->Name, QStringLiteral("Bezugsgröße"),
                                    eingang->Name, 1, i, n);
                    if (abbrechen())
                        return;
                }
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
            for (int o = 0; o < 4; ++o) {
                if (!gedeckt[o] && teile[o] >= 0)
                    ZuordnungPrüfen(QStringLiteral("Verzweigung"), name, QStringLiteral("Größe"), texte[o], 1, i,
                                    nummern[o] >= 1.0 && nummern[o] <= 32767.0 ? static_cast<short>(nummern[o]) : 0);
                if (abbrechen())
                    return;
            }
        }
    }

    // 5. Uses by the rates.
    for (short j = 1; j <= AnzahlÄnderungen(); ++j)
        if (!formelPrüfen([this](short n) { return änderungNr(n); }, j, 2, QStringLiteral("Änderungsrate")))
            return;

    // 6. Unused assignments go when assignments are automatic; created ones make the cycle read
    // the model again.
    if (AngelegteZuordnungen_ > 0)
        NeuSchreibenNötig_ = true;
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
    // The same assignment may already have been made for another use (a branch operand is
    // written as text, the assignment by name): it is not made twice.
    for (const auto& z : Zuordnungen_)
        if (z->GrößenNameStart == S && z->GrößenNameZiel == Z && z->TeilModellName == M && !z->Gelöscht)
            return;
    // An assignment that the reading pass would tie to other elements than this use would be
    // dropped again and created again without end; such a use is reported instead.
    if (!ZuordnungTrifft(M, S, Z, u, t, n)) {
        FehlerMelden(A, N, meldung, t, n);
        return;
    }
    ZuordnungAnlegen(M, S, Z, u, t, n);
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

void cBerechnung::ZuordnungAnlegen(const QString& M, const QString& S, const QString& Z, short u, short t,
                                   short n)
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
    // Tied to the use as the next reading pass will tie it (ZuordnungTrifft), so that further
    // uses of the same quantity by the same element count as covered in this check already.
    z->GrößenNummerStart = u;
    z->GrößenNummerZiel = n;
    z->GrößenArtZiel = static_cast<short>(t);
    z->Verwendet = true;
    ++AngelegteZuordnungen_;
}

bool cBerechnung::LesefolgeStabil() const
{
    QHash<QString, int> modellNummer;
    for (std::size_t m = 0; m < TeilModelle_.size(); ++m)
        modellNummer.insert(TeilModelle_[m], static_cast<int>(m));
    // Elements must come sub-model by sub-model, and within one in the order of the groups the
    // write-back writes; lines kept as the user wrote them follow all others of their sub-model.
    int modell = -1;
    int rang = 0;
    const auto folgt = [&](const QString& teilModell, int neuerRang) {
        const auto m = modellNummer.constFind(teilModell);
        if (m == modellNummer.cend() || neuerRang < 0 || *m < modell)
            return false;
        if (*m == modell && neuerRang < rang)
            return false;
        modell = *m;
        rang = neuerRang;
        return true;
    };
    for (const auto& g : Größen_) {
        int r = -1;
        if (g->Unvollständig)
            r = 5;
        else if (g->Typ == cGröße::Parameter)
            r = 0;
        else if (g->Typ == cGröße::Zustand)
            r = 1;
        else if (g->Typ == cGröße::Zwischengröße)
            r = g->istReferenz() ? 2 : 3;
        else if (g->Typ == cGröße::Verzweigung)
            r = 4;
        if (g->Gelöscht || !folgt(g->TeilModellName, r))
            return false;
    }
    modell = -1;
    rang = 0;
    for (const auto& a : Änderungen_)
        if (a->Gelöscht || !folgt(a->TeilModellName, a->Unvollständig ? 1 : 0))
            return false;
    return true;
}

} // namespace Applikation
