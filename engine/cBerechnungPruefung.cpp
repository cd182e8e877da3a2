// Syntax check: every use of a quantity of the same sub-model (in a formula, as a table input,
// as a branch operand) needs an assignment, and every assignment should be used. With automatic
// assignments the missing ones are created and unused ones deleted, and the reading cycle writes
// the model back and reads it once more; otherwise a missing one is reported.
#include "engine/cBerechnung.h"

#include "stores/mDefinitionen.h"

#include <QHash>

#include <cstdint>

namespace Applikation {

namespace {

// What a text is to an element: its name or symbol, its symbol less a leading "- ", or a name an
// assignment may end at (name, symbol or a branch operand).
enum Rolle : unsigned char { NameOderZeichen = 1, ZeichenMitStrich = 2, ZielName = 4 };

struct Treffer {
    int Index; // 0-based in the element list
    unsigned char Rollen;
};

// The elements that carry one text, in list order, each once with all the roles the text plays
// for it. Most texts belong to one element, which needs no list of its own.
class Trefferliste {
public:
    void dazu(int index, unsigned char rolle)
    {
        if (erster_.Index < 0) {
            erster_ = {index, rolle};
            return;
        }
        Treffer& letzter = weitere_.empty() ? erster_ : weitere_.back();
        if (letzter.Index == index)
            letzter.Rollen |= rolle;
        else
            weitere_.push_back({index, rolle});
    }
    template <typename Tun>
    void fürAlle(Tun tun) const
    {
        if (erster_.Index < 0)
            return;
        if (!tun(erster_))
            return;
        for (const Treffer& t : weitere_)
            if (!tun(t))
                return;
    }

private:
    Treffer erster_{-1, 0};
    std::vector<Treffer> weitere_;
};

using Texte = QHash<QString, Trefferliste>;

const Trefferliste* eintrag(const Texte& texte, const QString& text)
{
    const auto it = texte.constFind(text);
    return it == texte.cend() ? nullptr : &*it;
}

const QString& strich()
{
    static const QString s = QStringLiteral("- ");
    return s;
}

} // namespace

struct cBerechnung::Namensverzeichnis {
    // Quantities by sub-model, then by text; rates of every sub-model by text.
    QHash<QString, Texte> Größen;
    Texte Raten;
    // (start, (target, sub-model)) of every assignment: true when one of them is not deleted.
    QHash<std::pair<QString, std::pair<QString, QString>>, bool> Zuordnungen;
    bool vorhanden(const QString& start, const QString& ziel, const QString& modell) const
    {
        return Zuordnungen.contains({start, {ziel, modell}});
    }
    bool aktiv(const QString& start, const QString& ziel, const QString& modell) const
    {
        return Zuordnungen.value({start, {ziel, modell}}, false);
    }

    const Trefferliste* größen(const QString& modell, const QString& text) const
    {
        const auto m = Größen.constFind(modell);
        return m == Größen.cend() ? nullptr : eintrag(*m, text);
    }
};

namespace {

// A symbol written with a leading "- " is found by the text after it as well.
void zeichenEintragen(Texte& texte, const QString& zeichen, int index)
{
    texte[zeichen].dazu(index, NameOderZeichen);
    if (zeichen.startsWith(strich()))
        texte[zeichen.mid(2)].dazu(index, ZeichenMitStrich);
}

} // namespace

cBerechnung::Namensverzeichnis& cBerechnung::verzeichnis()
{
    if (Verzeichnis_)
        return *Verzeichnis_;
    Verzeichnis_ = {new Namensverzeichnis, [](Namensverzeichnis* v) { delete v; }};
    Namensverzeichnis& v = *Verzeichnis_;
    // Elements come in long runs of one sub-model: its table is kept at hand.
    Texte* texte = nullptr;
    QString modell;
    for (int i = 0; i < static_cast<int>(Größen_.size()); ++i) {
        const cGröße& g = *Größen_[static_cast<std::size_t>(i)];
        if (!texte || !(g.TeilModellName == modell)) {
            modell = g.TeilModellName;
            texte = &v.Größen[modell];
        }
        const QString zeichen = g.Formelzeichen;
        const QString name = g.Name;
        zeichenEintragen(*texte, zeichen, i);
        (*texte)[name].dazu(i, NameOderZeichen);
        // An assignment never ends at an empty name, so empty operands are not entered.
        const cGröße::Bezüge& z = g.bezüge();
        for (const QString* text : {&z.VerweisName2, &z.VerweisName1, &z.ArgumentName2, &z.ArgumentName1, &zeichen,
                                    &name})
            if (!text->isEmpty())
                (*texte)[*text].dazu(i, ZielName);
    }
    for (int j = 0; j < static_cast<int>(Änderungen_.size()); ++j) {
        const cÄnderung& r = *Änderungen_[static_cast<std::size_t>(j)];
        zeichenEintragen(v.Raten, r.Formelzeichen, j);
        v.Raten[r.Name].dazu(j, NameOderZeichen);
    }
    for (const auto& z : Zuordnungen_) {
        bool& aktiv = v.Zuordnungen[{z->GrößenNameStart, {z->GrößenNameZiel, z->TeilModellName}}];
        aktiv = aktiv || !z->Gelöscht;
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
    // The assignments by (target, kind, start), those the check creates joining them: the last
    // assignment number of each key, and for each assignment the one before it of the same key.
    QHash<std::uint64_t, short> nachZiel;
    std::vector<short> davor;

    static std::uint64_t schlüssel(short zielNr, short zielArt, short start)
    {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(zielNr))
            | static_cast<std::uint64_t>(static_cast<std::uint16_t>(zielArt)) << 16
            | static_cast<std::uint64_t>(static_cast<std::uint16_t>(start)) << 32;
    }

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
        for (std::size_t d = davor.size(); d < b.Zuordnungen_.size(); ++d) {
            const cZuordnung& z = *b.Zuordnungen_[d];
            short& letzte = nachZiel[schlüssel(z.GrößenNummerZiel, z.GrößenArtZiel, z.GrößenNummerStart)];
            davor.push_back(letzte);
            letzte = static_cast<short>(d + 1);
        }
        const auto treffer = nachZiel.constFind(schlüssel(zielNr, zielArt, start));
        if (treffer == nachZiel.cend())
            return false;
        for (int d = *treffer; d > 0; d = davor[static_cast<std::size_t>(d - 1)])
            b.zuordnungNr(static_cast<short>(d))->Verwendet = true;
        return true;
    }

    // Every quantity used in the formula of element nr (a quantity, or a rate of change) needs an
    // assignment, and a scalar takes no suffix.
    template <typename Holen>
    bool formelPrüfen(Holen holen, short nr, short zielArt, const QString& artText)
    {
        for (int k = 1; holen(nr) && k <= holen(nr)->AnzahlElemente; ++k) {
            const auto* e = holen(nr);
            if (e->GanzeZahl(k, 1) != 2)
                continue;
            const short u = static_cast<short>(e->GanzeZahl(k, 2));
            const int suffix = e->GanzeZahl(k, 6);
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

void cBerechnung::ZuordnungPrüfen(const QString& A, const QString& N, const QString& U, const QString& G, short t,
                                  short n, short u)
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
    if (verzeichnis().vorhanden(G, N, M))
        return;

    // The sentence is formed only when it is reported: with automatic assignments most uses
    // get an assignment instead.
    const auto melden = [&] {
        FehlerMelden(A, N, QStringLiteral("enthält die nicht legitimierte ") + U + QStringLiteral(" `") + G
                               + QStringLiteral("´"),
                     t, n);
    };
    if (mDefinitionen::ZuordnungenAutomatisch == 0) {
        melden();
        return;
    }
    const QString S = ElementNameSuchen(M, G);
    const QString Z = ElementNameSuchen(M, N);
    if (S.isEmpty() || Z.isEmpty())
        return;
    // The same assignment may already have been made for another use (a branch operand is
    // written as text, the assignment by name): it is not made twice.
    if (verzeichnis().aktiv(S, Z, M))
        return;
    // An assignment that the reading pass would tie to other elements than this use would be
    // dropped again and created again without end; such a use is reported instead.
    if (!ZuordnungTrifft(M, S, Z, u, t, n)) {
        melden();
        return;
    }
    ZuordnungAnlegen(M, S, Z, u, t, n);
}

namespace {

// Of the elements in liste that carry the text in one of the roles, belong to the sub-model (when
// one is given) and are not deleted: how many there are (counting stops at two) and the last.
template <typename Liste>
std::pair<int, int> einzige(const Trefferliste* liste, unsigned char rollen, const Liste& elemente,
                            const QString* modell = nullptr)
{
    int anzahl = 0;
    int letzter = -1;
    if (!liste)
        return {0, -1};
    liste->fürAlle([&](const Treffer& t) {
        if (!(t.Rollen & rollen))
            return true;
        const auto& e = *elemente[static_cast<std::size_t>(t.Index)];
        if (e.Gelöscht || (modell && !(e.TeilModellName == *modell)))
            return true;
        letzter = t.Index;
        return ++anzahl < 2;
    });
    return {anzahl, letzter};
}

} // namespace

bool cBerechnung::ZuordnungTrifft(const QString& M, const QString& S, const QString& Z, short u, short t,
                                  short n) const
{
    const Namensverzeichnis& v = *Verzeichnis_;
    // Start: the only quantity of the sub-model that carries S as name or symbol must be u.
    const auto [starts, start] = einzige(v.größen(M, S), NameOderZeichen, Größen_);
    if (starts != 1 || start + 1 != u)
        return false;

    // Target: rates are matched after the quantities and win; a quantity target must be the
    // only element that carries Z, a rate target the only rate that does.
    const auto [raten, rate] = einzige(eintrag(v.Raten, Z), NameOderZeichen, Änderungen_, &M);
    if (t == 2)
        return raten == 1 && rate + 1 == n;
    const auto [größen, größe] = einzige(v.größen(M, Z), ZielName, Größen_);
    return raten == 0 && größen == 1 && größe + 1 == n;
}

QString cBerechnung::ElementNameSuchen(const QString& M, const QString& T) const
{
    const Namensverzeichnis& v = *Verzeichnis_;
    const qsizetype punkt = T.lastIndexOf(QLatin1Char('.'));
    const QString H = punkt >= 0 ? T.left(punkt) : T;
    // Quantities of M and rates of every sub-model whose symbol is "- " + H or H, or whose name is
    // H; an element that matches twice counts once.
    int treffer = 0;
    QString name;
    const auto zählen = [&](const Trefferliste* liste, const auto& elemente) {
        if (!liste)
            return;
        liste->fürAlle([&](const Treffer& t) {
            if (t.Rollen & (NameOderZeichen | ZeichenMitStrich)) {
                ++treffer;
                name = elemente[static_cast<std::size_t>(t.Index)]->Name;
            }
            return treffer < 2;
        });
    };
    zählen(v.größen(M, H), Größen_);
    if (treffer < 2)
        zählen(eintrag(v.Raten, H), Änderungen_);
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
    verzeichnis().Zuordnungen.insert({S, {Z, M}}, true);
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
