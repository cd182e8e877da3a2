// The engine's data and its reading cycle.
#include "engine/cBerechnung.h"

#include "engine/Wartezeilen.h"
#include "stores/mModellraum.h"

#include <QHash>
#include <unordered_map>
#include <algorithm>
#include <utility>

namespace Applikation {

cBerechnung::cBerechnung() = default;
cBerechnung::~cBerechnung() = default;

cZuordnung* cBerechnung::zuordnungNr(int k) const
{
    if (k < 1 || k > static_cast<int>(Zuordnungen_.size()))
        return nullptr;
    return Zuordnungen_[static_cast<std::size_t>(k - 1)].get();
}

cGröße* cBerechnung::neueGröße()
{
    if (Größen_.size() >= static_cast<std::size_t>(MaxAnzahl))
        return nullptr;
    StrukturGeändert();
    NamenGeändert();
    Größen_.push_back(std::make_unique<cGröße>());
    cGröße* neu = Größen_.back().get();
    // A reference that reads itself through a circle of references reports it here; the
    // quantity's table messages stay its own.
    neu->setBesitzer(this);
    return neu;
}

void cBerechnung::ReferenzKreisMelden(const cGröße& größe, const QString& meldung)
{
    short nummer = 0;
    for (std::size_t i = 0; i < Größen_.size(); ++i)
        if (Größen_[i].get() == &größe)
            nummer = static_cast<short>(i + 1);
    FehlerMelden(QStringLiteral("Referenz"), größe.Name, meldung, 1, nummer);
}

cÄnderung* cBerechnung::neueÄnderung()
{
    if (Änderungen_.size() >= static_cast<std::size_t>(MaxAnzahl))
        return nullptr;
    StrukturGeändert();
    Änderungen_.push_back(std::make_unique<cÄnderung>());
    return Änderungen_.back().get();
}

cZuordnung* cBerechnung::neueZuordnung()
{
    if (Zuordnungen_.size() >= static_cast<std::size_t>(MaxAnzahl))
        return nullptr;
    Zuordnungen_.push_back(std::make_unique<cZuordnung>());
    return Zuordnungen_.back().get();
}

void cBerechnung::MutterObjekteZuweisen(short Nummer)
{
    for (auto& g : Größen_)
        g->MutterObjekt = Nummer;
}

namespace {

// A cycle whose write-back does not remove the cause of a rewrite would run for ever; after
// this many repetitions it ends with an error.
constexpr int maxWiederholungen = 10;
// Repairs run complete cycles inside a running one; deeper nesting than this is a fault.
constexpr int maxZyklustiefe = 8;
// A name held by very many elements of one sub-model is reported this many times at most.
constexpr int maxMehrdeutigMeldungen = 1000;

} // namespace

void cBerechnung::ModellNeuEinlesen()
{
    if (Zyklustiefe_ >= maxZyklustiefe) {
        FehlerMelden(QStringLiteral("Modell"), HauptModellName_,
                     QStringLiteral("konnte nicht verarbeitet werden"));
        return;
    }
    struct Tiefe {
        int& zähler;
        explicit Tiefe(int& z) : zähler(z) { ++zähler; }
        ~Tiefe() { --zähler; }
    } tiefe(Zyklustiefe_);
    for (int wiederholung = 1;; ++wiederholung) {
        AnzahlAblaufpositionen_ = 0;
        Fehler_.Leeren();
        const bool ohneModell = HauptModellName_.isEmpty();
        ModellEinlesenUndPrüfen();
        FormelnEinlesen(true);
        Syntaxprüfung();
        if (!NeuSchreibenNötig_)
            break;
        // A store too full to take the model back would refuse it again in every repetition.
        if (!ModellNeuSchreiben(QString()))
            break;
        if (ohneModell) {
            // Without a main model a pass reads nothing, so another repetition would find
            // the same state again.
            NeuSchreibenNötig_ = false;
            break;
        }
        if (wiederholung >= maxWiederholungen) {
            FehlerMelden(QStringLiteral("Modell"), HauptModellName_,
                         QStringLiteral("konnte nicht fehlerfrei zurückgeschrieben werden"));
            break;
        }
    }
}

void cBerechnung::ModellEinlesenUndPrüfen()
{
    if (HauptModellName_.isEmpty())
        return;
    NeuSchreibenNötig_ = false;
    LinkEntfernenNötig_ = false;
    ModellPaarVon_.clear();
    ModellPaarNach_.clear();
    TeilModelle_.assign(1, HauptModellName_);
    StrukturGeändert();
    NamenGeändert();
    Größen_.clear();
    Änderungen_.clear();
    Zuordnungen_.clear();
    UngeleseneZeilen_.clear();

    try {
        for (std::size_t i = 0; i < TeilModelle_.size(); ++i) {
            const QString name = TeilModelle_[i];
            TeilModellEinlesen(name);
        }
        AktuellesTeilModell_ = TeilModelle_.front();
        ModellBaumAufbauen();
        const Namensindex wartendeRaten = ÄnderungenAuflösen();
        ZuordnungenAuflösen(wartendeRaten);
        EindeutigkeitPrüfen();
        if (LinkEntfernenNötig_) {
            ModellVerknüpfungEntfernen(QString());
            NeuSchreibenNötig_ = true;
        }
        namensindizesFreigeben();
    } catch (...) {
        FehlerMelden(QStringLiteral("Modell"), HauptModellName_,
                     QStringLiteral("konnte nicht verarbeitet werden"));
    }
}

void cBerechnung::TeilModellEinlesen(const QString& wTeilModellName)
{
    if (wTeilModellName.isEmpty())
        return;
    // Every element of the sub-model keeps its name: from the store of shared texts they all
    // share one copy.
    const QString teilModell = geteilterText(wTeilModellName);
    // Only the lines of this sub-model are visited, at the places the store keeps by name; the
    // parser does not change the store.
    for (const int i : mModellraum::ZeilenDesModells(wTeilModellName)) {
        const mModellraum::ModellZeile& zeile = mModellraum::ModellZeilen[static_cast<std::size_t>(i)];
        ModellZeileAuswerten(zeile.Art, zeile.Inhalt, static_cast<short>(i + 1), teilModell);
    }
}

void cBerechnung::ModellBaumAufbauen()
{
    ModellBaumName_.assign(1, HauptModellName_);
    ModellBaumTiefe_.assign(1, 1);
    // Each pair walks the first b entries of the tree as it stands when the pair begins and
    // puts its target right below every entry of its source; the entry just put there is the
    // next one walked. The tree is rebuilt per pair instead of inserting in place, so that a
    // large tree costs linear time per pair.
    std::vector<QString> namen;
    std::vector<short> tiefen;
    bool voll = false;
    for (std::size_t k = 0; k < ModellPaarVon_.size() && !voll; ++k) {
        const QString& von = ModellPaarVon_[k];
        const QString& nach = ModellPaarNach_[k];
        const std::size_t b = ModellBaumName_.size();
        namen.clear();
        tiefen.clear();
        std::size_t alt = 0;
        bool einfügen = false;
        short tiefe = 0;
        while (alt < ModellBaumName_.size() || einfügen) {
            if (einfügen) {
                namen.push_back(nach);
                tiefen.push_back(tiefe);
                einfügen = false;
            } else {
                namen.push_back(ModellBaumName_[alt]);
                tiefen.push_back(ModellBaumTiefe_[alt]);
                ++alt;
            }
            if (namen.size() <= b && namen.back() == von) {
                if (namen.size() + (ModellBaumName_.size() - alt) >= static_cast<std::size_t>(MaxAnzahl)) {
                    voll = true;
                    continue;
                }
                einfügen = true;
                tiefe = static_cast<short>(tiefen.back() + 1);
            }
        }
        ModellBaumName_.swap(namen);
        ModellBaumTiefe_.swap(tiefen);
    }
    if (voll)
        FehlerMelden(QStringLiteral("Modell"), HauptModellName_,
                     QStringLiteral("hat zu viele Einträge im Modellbaum"));
}

const cBerechnung::Namensindizes& cBerechnung::namensindizes(bool neu, bool mitZielen)
{
    Namensindizes& x = Namensindizes_;
    const bool aktuell = !neu && x.Gültig && x.Stand == Strukturstand && x.Größen == Größen_.size()
        && x.Raten == Änderungen_.size();
    if (aktuell && (x.MitZielen || !mitZielen))
        return x;
    for (Namensindex* i : {&x.Name, &x.Zeichen, &x.Ziel, &x.ZielParameter, &x.Rate})
        i->leeren();
    for (std::size_t k = 0; k < Größen_.size(); ++k) {
        const cGröße& g = *Größen_[k];
        const int q = static_cast<int>(k + 1);
        const QString m = g.TeilModellName;
        x.Name.hinzufügen(m, g.Name, q);
        x.Zeichen.hinzufügen(m, g.Formelzeichen, q);
        if (!mitZielen)
            continue;
        const cGröße::Bezüge& b = g.bezüge();
        for (const QString& name : {b.VerweisName2, b.VerweisName1, b.ArgumentName2, b.ArgumentName1,
                                    g.Formelzeichen.text(), g.Name.text()}) {
            x.Ziel.hinzufügen(m, name, q);
            if (g.Typ == cGröße::Parameter)
                x.ZielParameter.hinzufügen(m, name, q);
        }
    }
    for (std::size_t k = 0; mitZielen && k < Änderungen_.size(); ++k) {
        const cÄnderung& r = *Änderungen_[k];
        x.Rate.hinzufügen(r.TeilModellName, r.Formelzeichen, static_cast<int>(k + 1));
        x.Rate.hinzufügen(r.TeilModellName, r.Name, static_cast<int>(k + 1));
    }
    x.Gültig = true;
    x.MitZielen = mitZielen;
    x.Stand = Strukturstand;
    x.Größen = Größen_.size();
    x.Raten = Änderungen_.size();
    return x;
}

void cBerechnung::namensindizesFreigeben()
{
    Namensindizes_ = Namensindizes{};
}

Namensindex cBerechnung::ÄnderungenAuflösen()
{
    const int anzahl = AnzahlÄnderungen();
    // Built with the assignments' part: the assignments are resolved next, from the same lists.
    namensindizes(true, true);
    std::vector<bool> wartet(static_cast<std::size_t>(anzahl), false);
    for (int c = 1; c <= anzahl; ++c) {
        cÄnderung* rate = änderungNr(c);
        // A handler of an earlier report may have read the model anew.
        if (!rate)
            break;
        const QString s = rate->ZustandsName;
        if (s.isEmpty())
            wartet[static_cast<std::size_t>(c - 1)] = true;
        // The last quantity of the sub-model whose symbol or name is s.
        const Namensindizes& index = namensindizes();
        const int q = std::max(index.Zeichen.letzte(rate->TeilModellName, s), index.Name.letzte(rate->TeilModellName, s));
        const bool gefunden = q > 0;
        if (gefunden)
            rate->Zustandsnummer = static_cast<short>(q);
        if (gefunden) {
            const cGröße* zustand = größeNr(rate->Zustandsnummer);
            if (zustand && zustand->Typ != cGröße::Zustand)
                FehlerMelden(QStringLiteral("Größe"), s,
                             QStringLiteral("kann nicht durch eine Änderungsrate referenziert werden"));
        } else {
            wartet[static_cast<std::size_t>(c - 1)] = true;
        }
    }
    // A handler of the reports above may have changed the list: only the rates looked at wait.
    Namensindex wartende;
    const auto wartetNr = [&](short nummer) {
        return nummer <= anzahl && wartet[static_cast<std::size_t>(nummer - 1)];
    };
    for (int c = 1; c <= anzahl && c <= AnzahlÄnderungen(); ++c)
        if (wartetNr(static_cast<short>(c))) {
            const cÄnderung& r = *änderungNr(c);
            wartende.hinzufügen(r.TeilModellName, r.Name, c);
            wartende.hinzufügen(r.TeilModellName, r.Formelzeichen, c);
        }
    if (Wartezeilen::zurückstellen(Änderungen_, 2, UngeleseneZeilen_, wartetNr,
                                   [this](short nummer) { return GeleseneZeile(2, nummer); })
        > 0) {
        StrukturGeändert();
        NamenGeändert();
    }
    return wartende;
}

void cBerechnung::ZuordnungenAuflösen(const Namensindex& wartendeRaten)
{
    const int anzahl = AnzahlZuordnungen();
    namensindizes(false, true);
    std::vector<bool> wartet(static_cast<std::size_t>(anzahl), false);
    for (int d = 1; d <= anzahl; ++d) {
        cZuordnung* zu = zuordnungNr(d);
        if (!zu)
            break;
        const QString a = zu->GrößenNameStart;
        const QString z = zu->GrößenNameZiel;
        const QString t = zu->TeilModellName;
        bool start = false;
        bool ziel = false;
        // Start: the last quantity of the sub-model named a by symbol or name. Target: the
        // last quantity that any of its names matches, overridden by the last matching rate;
        // every matching parameter reports, in list order.
        const Namensindizes& index = namensindizes(false, true);
        const int qStart = std::max(index.Zeichen.letzte(t, a), index.Name.letzte(t, a));
        const int qZiel = index.Ziel.letzte(t, z);
        const int rZiel = index.Rate.letzte(t, z);
        // A copy: a handler may build the index anew.
        for (int q : index.ZielParameter.alle(t, z))
            FehlerMelden(QStringLiteral("Parameter"), z, QStringLiteral("kann nicht Ziel einer Zuordnung sein"), 1,
                         static_cast<short>(q));
        if (qStart > 0) {
            zu->GrößenNummerStart = static_cast<short>(qStart);
            start = true;
        }
        if (qZiel > 0) {
            zu->GrößenNummerZiel = static_cast<short>(qZiel);
            zu->GrößenArtZiel = 1;
            ziel = true;
        }
        if (rZiel > 0) {
            zu->GrößenNummerZiel = static_cast<short>(rZiel);
            zu->GrößenArtZiel = 2;
            ziel = true;
        }
        if (!ziel && wartendeRaten.letzte(t, z) > 0) {
            wartet[static_cast<std::size_t>(d - 1)] = true;
        } else if (!start || !ziel) {
            LöscheZuordnung(static_cast<short>(d));
            NeuSchreibenNötig_ = true;
        }
    }
    Wartezeilen::zurückstellen(
        Zuordnungen_, 3, UngeleseneZeilen_,
        [&](short nummer) { return nummer <= anzahl && wartet[static_cast<std::size_t>(nummer - 1)]; },
        [this](short nummer) { return GeleseneZeile(3, nummer); });
}

cBerechnung::Rohzeile cBerechnung::GeleseneZeile(short art, short nummer) const
{
    QString modell;
    short zeile = 0;
    if (const cÄnderung* r = art == 2 ? änderungNr(nummer) : nullptr) {
        modell = r->TeilModellName;
        zeile = r->DateiZeile;
    } else if (const cZuordnung* z = art == 3 ? zuordnungNr(nummer) : nullptr) {
        modell = z->TeilModellName;
        zeile = z->DateiZeile;
    }
    // The reading pass does not change the store: the element's line number still names its line.
    const auto i = static_cast<std::size_t>(zeile - 1);
    if (zeile >= 1 && i < mModellraum::ModellZeilen.size() && mModellraum::ModellZeilen[i].Modell == modell) {
        const mModellraum::ModellZeile& gelesen = mModellraum::ModellZeilen[i];
        return Rohzeile{modell, gelesen.Art, gelesen.Inhalt};
    }
    return ElementZeile(art, nummer).value_or(Rohzeile{});
}

void cBerechnung::EindeutigkeitPrüfen()
{
    struct Eintrag {
        const Plattform::Festtext* Name;
        const Plattform::Festtext* Formelzeichen;
        const Plattform::Festtext* TeilModell;
        bool* Mehrdeutig;
    };
    std::vector<Eintrag> liste;
    liste.reserve(Größen_.size() + Änderungen_.size());
    for (auto& g : Größen_)
        liste.push_back({&g->Name, &g->Formelzeichen, &g->TeilModellName, &g->Mehrdeutig});
    for (auto& a : Änderungen_)
        liste.push_back({&a->Name, &a->Formelzeichen, &a->TeilModellName, &a->Mehrdeutig});

    // Elements with equal sub-model and name (or symbol) form a group, numbered as met; only
    // the pairs within groups of two or more need looking at, and only those keep a list of
    // their members (in list order). The keys look at the elements' texts, which stay while the
    // groups are formed; each key is looked up once (0: not met before, else number + 1).
    using Schlüssel = std::pair<QStringView, QStringView>;
    struct Gruppen {
        QHash<Schlüssel, int> Nummer;
        std::vector<int> VonElement;
        std::vector<int> Größe;
        std::vector<std::vector<int>> Mitglieder;
        void bilden(const std::vector<Eintrag>& liste, const Plattform::Festtext* Eintrag::*text)
        {
            Nummer.reserve(static_cast<qsizetype>(liste.size()));
            VonElement.resize(liste.size());
            for (std::size_t i = 0; i < liste.size(); ++i) {
                int& nummer = Nummer[{liste[i].TeilModell->view(), (liste[i].*text)->view()}];
                if (nummer == 0) {
                    Größe.push_back(0);
                    nummer = static_cast<int>(Größe.size());
                }
                VonElement[i] = nummer - 1;
                ++Größe[static_cast<std::size_t>(nummer - 1)];
            }
            Mitglieder.resize(Größe.size());
            for (std::size_t i = 0; i < liste.size(); ++i)
                if (mehrere(i))
                    Mitglieder[static_cast<std::size_t>(VonElement[i])].push_back(static_cast<int>(i));
        }
        bool mehrere(std::size_t i) const { return Größe[static_cast<std::size_t>(VonElement[i])] > 1; }
        const std::vector<int>& von(std::size_t i) const { return Mitglieder[static_cast<std::size_t>(VonElement[i])]; }
    };
    Gruppen nachName;
    Gruppen nachZeichen;
    nachName.bilden(liste, &Eintrag::Name);
    nachZeichen.bilden(liste, &Eintrag::Formelzeichen);
    // Every element of a group of two or more is ambiguous.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (nachName.mehrere(i) || nachZeichen.mehrere(i))
            *liste[i].Mehrdeutig = true;

    // Reports, pair by pair in the order of a pairwise test; a text already reported often
    // enough is not reported again, so that many equal lines end in reasonable time.
    std::unordered_map<QString, int> meldungen;
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!nachName.mehrere(k) && !nachZeichen.mehrere(k))
            continue;
        const std::vector<int>& gleicherName = nachName.von(k);
        const std::vector<int>& gleichesZeichen = nachZeichen.von(k);
        int& zahlName = meldungen[*liste[i].Name];
        int& zahlZeichen = meldungen[*liste[i].Formelzeichen];
        // Walk the partners l > i of both groups in ascending order.
        auto n = std::upper_bound(gleicherName.begin(), gleicherName.end(), i);
        auto z = std::upper_bound(gleichesZeichen.begin(), gleichesZeichen.end(), i);
        while ((n != gleicherName.end() && zahlName < maxMehrdeutigMeldungen)
               || (z != gleichesZeichen.end() && zahlZeichen < maxMehrdeutigMeldungen)) {
            int l = 0;
            if (z == gleichesZeichen.end() || (n != gleicherName.end() && *n <= *z))
                l = *n;
            else
                l = *z;
            if (n != gleicherName.end() && *n == l) {
                if (zahlName++ < maxMehrdeutigMeldungen)
                    FehlerMelden(QStringLiteral("Bezeichnung"), *liste[i].Name,
                                 QStringLiteral("ist nicht eindeutig"));
                ++n;
            }
            if (z != gleichesZeichen.end() && *z == l) {
                if (zahlZeichen++ < maxMehrdeutigMeldungen)
                    FehlerMelden(QStringLiteral("Bezeichnung"), *liste[i].Formelzeichen,
                                 QStringLiteral("ist nicht eindeutig"));
                ++z;
            }
        }
    }
}

} // namespace Applikation
