// Syntax check: every use of a quantity of the same sub-model (in a formula, as a table input,
// as a branch operand) needs an assignment, and every assignment should be used. With automatic
// assignments the missing ones are created and unused ones deleted, and the reading cycle writes
// the model back and reads it once more; otherwise a missing one is reported.
#include "engine/cBerechnung.h"

#include "stores/mDefinitionen.h"

#include <QHash>

namespace Applikation {

namespace {

using Paar = std::pair<QString, QString>;

// Distinct element indices (0-based) per key, in list order.
void eintragen(QHash<Paar, std::vector<int>>& tabelle, const Paar& schlüssel, int index)
{
    std::vector<int>& liste = tabelle[schlüssel];
    if (liste.empty() || liste.back() != index)
        liste.push_back(index);
}

} // namespace

struct cBerechnung::Namensverzeichnis {
    // (sub-model, text): quantities whose name or symbol is the text, and those whose symbol is.
    QHash<Paar, std::vector<int>> Größen;
    QHash<Paar, std::vector<int>> GrößenZeichen;
    // (sub-model, text): quantities that carry the text as name, symbol or branch operand.
    QHash<Paar, std::vector<int>> GrößenAlsZiel;
    // Rates whose name or symbol is the text: per (sub-model, text), and over all sub-models by
    // the text alone; and rates of any sub-model by their symbol.
    QHash<Paar, std::vector<int>> Raten;
    QHash<QString, std::vector<int>> RatenÜberall;
    QHash<QString, std::vector<int>> RatenZeichenÜberall;
    // (start, (target, sub-model)) of every assignment, and of those not deleted.
    QSet<std::pair<QString, Paar>> Zuordnungen;
    QSet<std::pair<QString, Paar>> AktiveZuordnungen;
};

cBerechnung::Namensverzeichnis& cBerechnung::verzeichnis()
{
    if (Verzeichnis_)
        return *Verzeichnis_;
    Verzeichnis_ = {new Namensverzeichnis, [](Namensverzeichnis* v) { delete v; }};
    Namensverzeichnis& v = *Verzeichnis_;
    for (int i = 0; i < static_cast<int>(Größen_.size()); ++i) {
        const cGröße& g = *Größen_[static_cast<std::size_t>(i)];
        const QString m = g.TeilModellName;
        for (const QString& text : {g.Formelzeichen.text(), g.Name.text()})
            eintragen(v.Größen, {m, text}, i);
        eintragen(v.GrößenZeichen, {m, g.Formelzeichen}, i);
        const cGröße::Bezüge& z = g.bezüge();
        for (const QString& text : {z.VerweisName2, z.VerweisName1, z.ArgumentName2, z.ArgumentName1,
                                    g.Formelzeichen.text(), g.Name.text()})
            eintragen(v.GrößenAlsZiel, {m, text}, i);
    }
    for (int j = 0; j < static_cast<int>(Änderungen_.size()); ++j) {
        const cÄnderung& r = *Änderungen_[static_cast<std::size_t>(j)];
        for (const QString& text : {r.Formelzeichen.text(), r.Name.text()}) {
            eintragen(v.Raten, {r.TeilModellName, text}, j);
            std::vector<int>& überall = v.RatenÜberall[text];
            if (überall.empty() || überall.back() != j)
                überall.push_back(j);
        }
        v.RatenZeichenÜberall[r.Formelzeichen].push_back(j);
    }
    for (const auto& z : Zuordnungen_) {
        v.Zuordnungen.insert({z->GrößenNameStart, {z->GrößenNameZiel, z->TeilModellName}});
        if (!z->Gelöscht)
            v.AktiveZuordnungen.insert({z->GrößenNameStart, {z->GrößenNameZiel, z->TeilModellName}});
    }
    return v;
}

// One run of the check, along its numbered steps. A step that returns false ends the run: the
// rest is left to the next reading pass.
struct cBerechnung::Prüflauf {
    explicit Prüflauf(cBerechnung& berechnung) : b(berechnung) {}

    cBerechnung& b;
    const QString ziel = QStringLiteral("kann nicht Ziel einer Zuordnung sein");
    const QString suffixMeldung = QStringLiteral("entält ein Skalar mit einem Suffix");
    // The assignments by (target, kind, start); those the check creates join the table.
    QHash<std::pair<std::pair<int, int>, int>, std::vector<short>> nachZiel;
    std::size_t eingetragen = 0;

    // Once the first assignment of a model in another order than a write-back's is made, the
    // rest of the check is left to the next reading pass.
    bool abbrechen()
    {
        if (!b.EinzelnAnlegen_ || b.AngelegteZuordnungen_ == 0)
            return false;
        b.NeuSchreibenNötig_ = true;
        return true;
    }

    // 1. Assignments: counters and targets that cannot take an assignment.
    void zuordnungenMarkieren()
    {
        for (int d = 1; d <= b.AnzahlZuordnungen(); ++d) {
            cZuordnung* z = b.zuordnungNr(d);
            z->Verwendet = false;
            const short start = z->GrößenNummerStart;
            const short zielNr = z->GrößenNummerZiel;
            if (start >= 1)
                if (cGröße* s = b.größeNr(start))
                    s->AlsStart = true;
            if (z->GrößenArtZiel == 1 && zielNr >= 1) {
                cGröße* g = b.größeNr(zielNr);
                if (!g)
                    continue;
                g->AlsZiel = true;
                if (g->Typ == cGröße::Zustand)
                    b.FehlerMelden(QStringLiteral("Zustandsgröße"), g->Name, ziel, 1, zielNr);
                if (start == zielNr)
                    if (const cGröße* s = b.größeNr(start))
                        b.FehlerMelden(cGröße::Typwort(s->Typ), g->Name, QStringLiteral("ist sich selbst zugeordnet"),
                                       1, zielNr);
            } else if (zielNr >= 1) {
                if (cÄnderung* r = b.änderungNr(zielNr))
                    r->AlsZiel = true;
            }
        }
    }

    // 2. Rates count as targets of their state quantities.
    void ratenAlsZiele()
    {
        for (int j = 1; j <= b.AnzahlÄnderungen(); ++j) {
            const short zustand = b.änderungNr(j)->Zustandsnummer;
            if (zustand >= 1)
                if (cGröße* g = b.größeNr(zustand))
                    g->AlsZiel = true;
        }
    }

    // 3. Parameters as targets.
    void parameterAlsZiele()
    {
        for (int i = 1; i <= b.AnzahlGrößen(); ++i) {
            const cGröße* g = b.größeNr(i);
            if (g->Typ == cGröße::Parameter && g->AlsZiel)
                b.FehlerMelden(QStringLiteral("Parameter"), g->Name, ziel, 1, i);
        }
    }

    // Marks every assignment from start to the element as used; false when there is none.
    bool verwenden(short start, short zielNr, short zielArt)
    {
        for (; eingetragen < b.Zuordnungen_.size(); ++eingetragen) {
            const cZuordnung& z = *b.Zuordnungen_[eingetragen];
            nachZiel[{{z.GrößenNummerZiel, z.GrößenArtZiel}, z.GrößenNummerStart}].push_back(
                static_cast<short>(eingetragen + 1));
        }
        const auto treffer = nachZiel.constFind({{zielNr, zielArt}, start});
        if (treffer == nachZiel.cend())
            return false;
        for (short d : *treffer)
            b.zuordnungNr(d)->Verwendet = true;
        return true;
    }

    // Every quantity used in the formula of element nr (a quantity, or a rate of change) needs an
    // assignment, and a scalar takes no suffix.
    template <typename Holen>
    bool formelPrüfen(Holen holen, short nr, short zielArt, const QString& artText)
    {
        for (int k = 1; holen(nr) && k <= holen(nr)->AnzahlElemente; ++k) {
            const auto* e = holen(nr);
            if (Formelzelle::ganzeZahl(e->Codierung(k, 1)) != 2)
                continue;
            const short u = static_cast<short>(Formelzelle::ganzeZahl(e->Codierung(k, 2)));
            const int suffix = Formelzelle::ganzeZahl(e->Codierung(k, 6));
            const cGröße* benutzt = b.größeNr(u);
            if (!verwenden(u, nr, zielArt)) {
                b.ZuordnungPrüfen(artText, e->Name, QStringLiteral("Größe"), benutzt ? benutzt->Name.text() : QString(),
                                  zielArt, nr, u);
                if (abbrechen())
                    return false;
            }
            e = holen(nr);
            benutzt = b.größeNr(u);
            if (e && benutzt && suffix > 0 && benutzt->istSkalar())
                b.FehlerMelden(artText, e->Name, suffixMeldung, zielArt, nr);
        }
        return true;
    }

    // The input of a table quantity.
    bool tabellenbezugPrüfen(short i, const cGröße* g)
    {
        const short n = b.GrößenNummerErweitert(g->bezüge().TabellenGröße);
        if (n < 1) {
            b.FehlerMelden(QStringLiteral("Zwischengröße"), g->Name,
                           QStringLiteral("besitzt den ungültigen Tabellenbezug `") + g->bezüge().TabellenGröße
                               + QStringLiteral("´"),
                           1, i);
        } else if (!verwenden(n, i, 1)) {
            const cGröße* eingang = b.größeNr(n);
            if (eingang->TeilModellName == g->TeilModellName) {
                b.ZuordnungPrüfen(QStringLiteral("Zwischengröße"), g->Name, QStringLiteral("Bezugsgröße"),
                                  eingang->Name, 1, i, n);
                if (abbrechen())
                    return false;
            }
        }
        return true;
    }

    // The two operands and the two results of a branch.
    bool verzweigungPrüfen(short i, const cGröße* g)
    {
        const cGröße::Bezüge& q = g->bezüge();
        const double nummern[4] = {q.ArgumentNummer1, q.ArgumentNummer2, q.VerweisNummer1, q.VerweisNummer2};
        const short teile[4] = {q.ArgumentTeil1, q.ArgumentTeil2, q.VerweisTeil1, q.VerweisTeil2};
        const QString texte[4] = {q.ArgumentName1, q.ArgumentName2, q.VerweisName1, q.VerweisName2};
        bool gedeckt[4] = {false, false, false, false};
        for (int d = 1; d <= b.AnzahlZuordnungen(); ++d) {
            cZuordnung* z = b.zuordnungNr(d);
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
                b.ZuordnungPrüfen(QStringLiteral("Verzweigung"), name, QStringLiteral("Größe"), texte[o], 1, i,
                                  nummern[o] >= 1.0 && nummern[o] <= 32767.0 ? static_cast<short>(nummern[o]) : 0);
            if (abbrechen())
                return false;
        }
        return true;
    }

    // 4. Uses by the quantities.
    bool größenPrüfen()
    {
        for (int i = 1; i <= b.AnzahlGrößen(); ++i) {
            const cGröße* g = b.größeNr(i);
            if (!g)
                continue;
            bool weiter = true;
            if (g->Typ == cGröße::Zwischengröße && g->ZwischengrößenVariante == cGröße::VarianteFormel)
                weiter = formelPrüfen([this](short n) { return b.größeNr(n); }, static_cast<short>(i), 1,
                                      QStringLiteral("Zwischengröße"));
            else if (g->Typ == cGröße::Zwischengröße && g->ZwischengrößenVariante == cGröße::VarianteTabelle)
                weiter = tabellenbezugPrüfen(static_cast<short>(i), g);
            else if (g->Typ == cGröße::Verzweigung)
                weiter = verzweigungPrüfen(static_cast<short>(i), g);
            if (!weiter)
                return false;
        }
        return true;
    }

    // 5. Uses by the rates.
    bool ratenPrüfen()
    {
        for (int j = 1; j <= b.AnzahlÄnderungen(); ++j)
            if (!formelPrüfen([this](short n) { return b.änderungNr(n); }, static_cast<short>(j), 2,
                              QStringLiteral("Änderungsrate")))
                return false;
        return true;
    }

    // 6. Unused assignments go when assignments are automatic; created ones make the cycle read
    // the model again.
    void ungenutzteEntfernen()
    {
        if (b.AngelegteZuordnungen_ > 0)
            b.NeuSchreibenNötig_ = true;
        if (mDefinitionen::ZuordnungenAutomatisch != 0) {
            for (int d = 1; d <= b.AnzahlZuordnungen(); ++d)
                if (!b.zuordnungNr(d)->Verwendet) {
                    b.LöscheZuordnung(d);
                    b.NeuSchreibenNötig_ = true;
                }
        }
    }

    // 7. Sub-models that link each other.
    void wechselseitigeLinks()
    {
        const std::size_t paare = std::min(b.ModellPaarVon_.size(), b.ModellPaarNach_.size());
        for (std::size_t p = 0; p < paare; ++p)
            for (std::size_t q = p; q < paare; ++q)
                if (b.ModellPaarNach_[q] == b.ModellPaarVon_[p] && b.ModellPaarNach_[p] == b.ModellPaarVon_[q])
                    b.FehlerMelden(QStringLiteral("Modelldatei"), b.ModellPaarVon_[p],
                                   QStringLiteral("ist mit Modelldatei `") + b.ModellPaarNach_[p]
                                       + QStringLiteral("´ wechselseitig verlinkt"),
                                   0, 0);
    }
};

void cBerechnung::Syntaxprüfung()
{
    AngelegteZuordnungen_ = 0;
    EinzelnAnlegen_ = mDefinitionen::ZuordnungenAutomatisch != 0 && !LesefolgeStabil();
    struct VerzeichnisFreigeben {
        cBerechnung& b;
        ~VerzeichnisFreigeben() { b.Verzeichnis_.reset(); }
    } freigeben{*this};
    Verzeichnis_.reset();

    Prüflauf lauf(*this);
    lauf.zuordnungenMarkieren();
    lauf.ratenAlsZiele();
    lauf.parameterAlsZiele();
    if (!lauf.größenPrüfen() || !lauf.ratenPrüfen())
        return;
    lauf.ungenutzteEntfernen();
    lauf.wechselseitigeLinks();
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
    if (verzeichnis().Zuordnungen.contains({G, {N, M}}))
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
    if (verzeichnis().AktiveZuordnungen.contains({S, {Z, M}}))
        return;
    // An assignment that the reading pass would tie to other elements than this use would be
    // dropped again and created again without end; such a use is reported instead.
    if (!ZuordnungTrifft(M, S, Z, u, t, n)) {
        FehlerMelden(A, N, meldung, t, n);
        return;
    }
    ZuordnungAnlegen(M, S, Z, u, t, n);
}

namespace {

// Of the elements in liste that are not deleted: how many there are (counting stops at two) and
// the last of them.
template <typename Liste>
std::pair<int, int> einzige(const std::vector<int>* liste, const Liste& elemente)
{
    int anzahl = 0;
    int letzter = -1;
    if (!liste)
        return {0, -1};
    for (int k : *liste) {
        if (elemente[static_cast<std::size_t>(k)]->Gelöscht)
            continue;
        letzter = k;
        if (++anzahl == 2)
            break;
    }
    return {anzahl, letzter};
}

template <typename Tabelle, typename Schlüssel>
const std::vector<int>* eintrag(const Tabelle& tabelle, const Schlüssel& schlüssel)
{
    const auto it = tabelle.constFind(schlüssel);
    return it == tabelle.cend() ? nullptr : &*it;
}

} // namespace

bool cBerechnung::ZuordnungTrifft(const QString& M, const QString& S, const QString& Z, short u, short t,
                                  short n) const
{
    const Namensverzeichnis& v = *Verzeichnis_;
    // Start: the only quantity of the sub-model that carries S as name or symbol must be u.
    const auto [starts, start] = einzige(eintrag(v.Größen, Paar{M, S}), Größen_);
    if (starts != 1 || start + 1 != u)
        return false;

    // Target: rates are matched after the quantities and win; a quantity target must be the
    // only element that carries Z, a rate target the only rate that does.
    const auto [raten, rate] = einzige(eintrag(v.Raten, Paar{M, Z}), Änderungen_);
    if (t == 2)
        return raten == 1 && rate + 1 == n;
    const auto [größen, größe] = einzige(eintrag(v.GrößenAlsZiel, Paar{M, Z}), Größen_);
    return raten == 0 && größen == 1 && größe + 1 == n;
}

QString cBerechnung::ElementNameSuchen(const QString& M, const QString& T) const
{
    const Namensverzeichnis& v = *Verzeichnis_;
    const qsizetype punkt = T.lastIndexOf(QLatin1Char('.'));
    const QString H = punkt >= 0 ? T.left(punkt) : T;
    // Quantities of M and rates of every sub-model whose symbol is "- " + H or H, or whose name is
    // H; an element that matches twice counts once.
    const std::vector<int>* mitStrich = eintrag(v.GrößenZeichen, Paar{M, QStringLiteral("- ") + H});
    const std::vector<int>* ohne = eintrag(v.Größen, Paar{M, H});
    const std::vector<int>* raten = eintrag(v.RatenÜberall, H);
    const std::vector<int>* ratenMitStrich = eintrag(v.RatenZeichenÜberall, QStringLiteral("- ") + H);
    int treffer = 0;
    QString name;
    const auto zählen = [&](const std::vector<int>* a, const std::vector<int>* b, auto name_von) {
        // a and b are ascending; their union without repeats.
        std::size_t i = 0;
        std::size_t k = 0;
        const std::size_t na = a ? a->size() : 0;
        const std::size_t nb = b ? b->size() : 0;
        while ((i < na || k < nb) && treffer < 2) {
            int e = 0;
            if (k >= nb || (i < na && (*a)[i] <= (*b)[k]))
                e = (*a)[i];
            else
                e = (*b)[k];
            while (i < na && (*a)[i] == e)
                ++i;
            while (k < nb && (*b)[k] == e)
                ++k;
            ++treffer;
            name = name_von(e);
        }
    };
    zählen(mitStrich, ohne, [this](int e) { return Größen_[static_cast<std::size_t>(e)]->Name; });
    zählen(ratenMitStrich, raten, [this](int e) { return Änderungen_[static_cast<std::size_t>(e)]->Name; });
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
    verzeichnis().Zuordnungen.insert({S, {Z, M}});
    verzeichnis().AktiveZuordnungen.insert({S, {Z, M}});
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
