// The model check of the library's engine: required quantities, data-set names, assignments
// and their legitimacy, tables, references and links. Corrections (a created required quantity
// or assignment) are collected while the check runs and carried out once it is complete: the
// model is written once and read again. Each missing element is created at most once per
// read; one that the reading does not bring back is reported as if corrections were off.
#include "library/engine/cBerechnung.h"

#include "engine/cGroesse.h"
#include "library/engine/mBerechnung.h"
#include "platform/Ordnerdatei.h"
#include "platform/Texte.h"

namespace Quindel {

namespace {

QString schlüssel(const QString& a, const QString& b, const QString& c = QString())
{
    // Joins up to three parts with a null character between them, so ("ab", "c") and ("a", "bc")
    // give different keys; a missing third part still leaves its trailing separator.
    return a + QChar(0) + b + QChar(0) + c;
}

// The kind words of the error records are the workbench's, whose kinds are numbered alike.
constexpr bool gleichNummeriert(int a, int b) { return a == b; }
// These checks keep the engine's kind numbers equal to the workbench's, so that
// Applikation::cGröße::Typwort can name an engine quantity's Typ further down.
static_assert(gleichNummeriert(cGröße::Zustand, Applikation::cGröße::Zustand)
              && gleichNummeriert(cGröße::Zwischengröße, Applikation::cGröße::Zwischengröße)
              && gleichNummeriert(cGröße::Parameter, Applikation::cGröße::Parameter)
              && gleichNummeriert(cGröße::Verzweigung, Applikation::cGröße::Verzweigung));

} // namespace

void cBerechnung::Syntaxprüfung()
{
    // The check returns at once while Beschäftigt_ is nonzero; the guard is kept in an optional so
    // it can be ended before the corrections, at the reset further down.
    if (Beschäftigt_ != 0)
        return;
    std::optional<Beschäftigung> beschäftigt;
    beschäftigt.emplace(Beschäftigt_);
    // The pending correction lists start empty on every run, so only what this pass finds is
    // carried out.
    FehlendeZuordnungen_.clear();
    FehlendeErforderliche_.clear();
    const QString gefundenNicht = QStringLiteral("wurde nicht gefunden");
    const QString keinZiel = QStringLiteral("kann nicht Ziel einer Zuordnung sein");

    // 1, 2: required quantities.
    for (const auto& g : Größen_)
        g->Erforderlich = 0;
    // A required quantity that is found is marked -1. A missing one is queued for creation only if
    // automatic creation is on and it was not already created once. Otherwise it is reported, so
    // one created but not brought back by the reading becomes an error.
    for (std::size_t e = 0; e < Erforderliche_.size(); ++e) {
        const short k = GrößenNummerErweitert(Erforderliche_[e].Name);
        if (cGröße* g = größeNr(k)) {
            g->Erforderlich = -1;
        } else if (ErforderlicheAutomatisch_ != 0
                   && !Erzeugt_.contains(schlüssel(QStringLiteral("E"), Erforderliche_[e].Name))) {
            FehlendeErforderliche_.push_back(e);
        } else {
            FehlerEintragen(QStringLiteral("Erforderliche Größe"), Erforderliche_[e].Name, gefundenNicht, 0, 0);
        }
    }

    // 3, 4: quantities given by the data set.
    QHash<QString, std::vector<int>> nachName;
    // Only state quantities and parameters can come from the data set; each is indexed under its
    // name and, if different, its symbol, with the 1-based quantity number.
    for (std::size_t k = 0; k < Größen_.size(); ++k) {
        cGröße& g = *Größen_[k];
        g.DateiReferenziert = 0;
        if (g.Typ != cGröße::Zustand && g.Typ != cGröße::Parameter)
            continue;
        nachName[g.Name].push_back(static_cast<int>(k + 1));
        if (g.Formelzeichen != g.Name)
            nachName[g.Formelzeichen].push_back(static_cast<int>(k + 1));
    }
    for (const Datensatzeintrag& d : Datensatz_) {
        const auto it = nachName.constFind(d.Name);
        if (it == nachName.cend()) {
            FehlerEintragen(QStringLiteral("Datensatzgröße"), d.Name, gefundenNicht, 0, 0);
            continue;
        }
        // Every quantity listed under the name is marked, so a name shared by several quantities
        // marks them all.
        for (const int k : *it)
            größeNr(k)->DateiReferenziert = -1;
    }

    // 5: assignments; index of (target, kind, start) for the uses below.
    QHash<QString, std::vector<int>> zuordnungVon;
    QSet<QString> zuordnungNamen;
    for (std::size_t a = 0; a < Zuordnungen_.size(); ++a) {
        cZuordnung& z = *Zuordnungen_[a];
        z.Verwendet = 0;
        // Assignments are indexed by target number, target kind and start number; several
        // assignments may share one key, and all of them are marked by verwenden.
        zuordnungVon[schlüssel(QString::number(z.GrößenNummerZiel), QString::number(z.GrößenArtZiel),
                               QString::number(z.GrößenNummerStart))]
            .push_back(static_cast<int>(a + 1));
        // The name triple (target, sub-model, start) lets prüfen skip uses that an assignment
        // already covers by name.
        zuordnungNamen.insert(schlüssel(z.GrößenNameZiel, z.TeilModellName, z.GrößenNameStart));
        if (cGröße* s = größeNr(z.GrößenNummerStart))
            ++s->AlsStart;
        // Kind 1 targets a quantity by number; any other kind is taken as a rate number.
        if (z.GrößenArtZiel == 1 && z.GrößenNummerZiel >= 1) {
            cGröße* t = größeNr(z.GrößenNummerZiel);
            if (!t)
                continue;
            ++t->AlsZiel;
            if (t->Typ == cGröße::Zustand)
                FehlerEintragen(QStringLiteral("Zustandsgröße"), t->Name, keinZiel, 1, z.GrößenNummerZiel);
            if (z.GrößenNummerStart == z.GrößenNummerZiel)
                FehlerEintragen(Applikation::cGröße::Typwort(t->Typ), t->Name,
                                QStringLiteral("ist sich selbst zugeordnet"), 1,
                                z.GrößenNummerZiel);
        } else if (cÄnderung* r = änderungNr(z.GrößenNummerZiel)) {
            ++r->AlsZielAnzahl;
        }
    }
    // 6, 7.
    for (const auto& r : Änderungen_)
        if (cGröße* s = größeNr(r->Zustandsnummer))
            ++s->AlsZiel;
    for (std::size_t k = 0; k < Größen_.size(); ++k)
        if (Größen_[k]->Typ == cGröße::Parameter && Größen_[k]->AlsZiel >= 1)
            FehlerEintragen(QStringLiteral("Parameter"), Größen_[k]->Name, keinZiel, 1, static_cast<short>(k + 1));

    // Marks the assignments (target, kind, start) used; false when there is none.
    auto verwenden = [&](int ziel, int art, int start) {
        // Returns true when at least one assignment has this exact (target, kind, start); all of
        // them are marked used, which step 10 relies on.
        const auto it = zuordnungVon.constFind(schlüssel(QString::number(ziel), QString::number(art), QString::number(start)));
        if (it == zuordnungVon.cend())
            return false;
        for (const int a : *it)
            Zuordnungen_[static_cast<std::size_t>(a - 1)]->Verwendet = -1;
        return true;
    };
    auto prüfen = [&](const QString& art, short typ, short nummer, const QString& rolle, const QString& benutzt,
                      const QString& name, const QString& modell, bool mehrdeutig) {
        // Ambiguous elements and uses already covered by a named assignment are neither reported
        // nor corrected.
        if (mehrdeutig || zuordnungNamen.contains(schlüssel(name, modell, benutzt)))
            return;
        ZuordnungPrüfen(art, typ, nummer, rolle, benutzt);
    };
    // Names used by a coded formula.
    auto formelPrüfen = [&](const Applikation::Formelcode& code, const QString& art, short typ, short nummer,
                            const QString& name, const QString& modell, bool mehrdeutig) {
        // The loop runs over the coded elements, at most AnzahlElemente and never beyond
        // MaxElemente. Only elements whose first column is valid, not null and equal to 2 are
        // looked at; their second column is the quantity number.
        for (int e = 1; e <= code.AnzahlElemente && e <= Applikation::Formelcode::MaxElemente; ++e) {
            const QVariant klasse = code.Codierung(e, 1);
            if (!klasse.isValid() || Applikation::istNullwert(klasse) || Applikation::Formelzelle::ganzeZahl(klasse) != 2)
                continue;
            const int q = Applikation::Formelzelle::ganzeZahl(code.Codierung(e, 2));
            const cGröße* g = größeNr(q);
            if (!g)
                continue;
            if (!verwenden(nummer, typ, q))
                prüfen(art, typ, nummer, QStringLiteral("Größe"), g->Name, name, modell, mehrdeutig);
            // A sixth column above zero on a quantity that is not a vector is reported. This check
            // runs whether or not the use was legitimate.
            if (g->Vektoriell != cGröße::Vektor && Applikation::Formelzelle::ganzeZahl(code.Codierung(e, 6)) > 0)
                FehlerEintragen(art, name, QStringLiteral("entält ein Skalar mit einem Suffix"), typ, nummer);
        }
    };

    // 8: every quantity by kind.
    for (std::size_t k = 0; k < Größen_.size(); ++k) {
        cGröße& g = *Größen_[k];
        const short j = static_cast<short>(k + 1);
        const QString zw = QStringLiteral("Zwischengröße");
        // The kind argument 1 and the 1-based number j identify the quantity in the error records
        // and the assignment keys.
        if (g.Typ == cGröße::Zwischengröße && g.ZwischengrößenVariante == cGröße::VarianteFormel) {
            formelPrüfen(g, zw, 1, j, g.Name, g.TeilModellName, g.Mehrdeutig != 0);
        } else if (g.Typ == cGröße::Zwischengröße && g.ZwischengrößenVariante == cGröße::VarianteTabelle) {
            // The table file must exist in the model's folder Pfad_; the reference quantity is
            // checked on its own.
            if (!mBerechnung::DateiVorhanden(Plattform::dateiImOrdner(Pfad_, g.TabellenDateiName())))
                FehlerEintragen(zw, g.Name,
                                QStringLiteral("verweist auf die nicht existierende Tabellendatei `")
                                    + g.TabellenDateiName() + QStringLiteral("´"),
                                1, j);
            const short t = GrößenNummerErweitert(g.TabellenGröße);
            if (const cGröße* e = größeNr(t)) {
                // Legitimacy of the reference quantity is only checked when it lies in the same
                // sub-model as the table quantity.
                if (!verwenden(j, 1, t) && e->TeilModellName == g.TeilModellName)
                    prüfen(zw, 1, j, QStringLiteral("Bezugsgröße"), e->Name, g.Name, g.TeilModellName,
                           g.Mehrdeutig != 0);
            } else {
                FehlerEintragen(zw, g.Name,
                                QStringLiteral("besitzt den ungültigen Tabellenbezug `") + g.TabellenGröße
                                    + QStringLiteral("´"),
                                1, j);
            }
        } else if (g.Typ == cGröße::Zwischengröße && g.ZwischengrößenVariante == cGröße::VarianteReferenz) {
            // A reference is reported if it points to its own sub-model or to a sub-model missing
            // from TeilModellIndex_. Both errors can be recorded for the same quantity.
            if (g.TeilModellName == g.ReferenzModell)
                FehlerEintragen(QStringLiteral("Referenz"), g.Name, QStringLiteral("verweist auf das eigene Modell"), 1, j);
            if (!TeilModellIndex_.contains(g.ReferenzModell))
                FehlerEintragen(QStringLiteral("Referenz"), g.Name,
                                QStringLiteral("verweist auf die nicht eingebundene Datei `") + g.ReferenzModell
                                    + QStringLiteral("´"),
                                1, j);
        } else if (g.Typ == cGröße::Verzweigung) {
            // Two arguments and two links are each checked in turn; their numbers are doubles and
            // are truncated to int for the assignment key.
            const double nummern[4] = {g.ArgumentNummer1(), g.ArgumentNummer2(), g.VerweisNummer1(), g.VerweisNummer2()};
            const short teile[4] = {g.ArgumentTeil1, g.ArgumentTeil2, g.VerweisTeil1, g.VerweisTeil2};
            const QString texte[4] = {g.ArgumentName1, g.ArgumentName2, g.VerweisName1, g.VerweisName2};
            for (int a = 0; a < 4; ++a) {
                // Marking comes first, so a covered slot counts as used even if it would be
                // skipped next.
                if (verwenden(j, 1, static_cast<int>(nummern[a])))
                    continue;
                // A negative part skips the slot; the first argument is also skipped unless its
                // number is above zero.
                if (teile[a] < 0 || (a == 0 && !(nummern[a] > 0.0)))
                    continue;
                prüfen(QStringLiteral("Verzweigung"), 1, j, QStringLiteral("Größe"), texte[a], g.Name,
                       g.TeilModellName, g.Mehrdeutig != 0);
            }
        }
    }
    // 9: rates.
    for (std::size_t k = 0; k < Änderungen_.size(); ++k) {
        cÄnderung& r = *Änderungen_[k];
        // Rates use kind 2, so their assignment keys and error records differ from those of
        // quantities with the same number.
        formelPrüfen(r, QStringLiteral("Änderungsrate"), 2, static_cast<short>(k + 1), r.Name, r.TeilModellName,
                     r.Mehrdeutig);
    }
    // 10: unused assignments.
    if (ZuordnungenAutomatisch_ != 0) {
        // With automatic assignments on, every assignment not marked by the steps above and not
        // yet deleted is removed, and the model is flagged as needing correction.
        for (std::size_t a = 0; a < Zuordnungen_.size(); ++a)
            if (Zuordnungen_[a]->Verwendet == 0 && Zuordnungen_[a]->Gelöscht == 0) {
                LöscheZuordnung(static_cast<short>(a + 1));
                KorrekturNötig_ = -1;
            }
    }
    // 11: sub-models that link each other (or themselves), each pair once.
    QHash<QString, int> paare;
    // Only the first index of each (from, to) pair is kept.
    for (std::size_t i = 0; i < ModellPaarVon_.size(); ++i)
        if (!paare.contains(schlüssel(ModellPaarVon_[i], ModellPaarNach_[i])))
            paare.insert(schlüssel(ModellPaarVon_[i], ModellPaarNach_[i]), static_cast<int>(i));
    for (std::size_t i = 0; i < ModellPaarVon_.size(); ++i) {
        if (ModellPaarVon_[i].isEmpty() && ModellPaarNach_[i].isEmpty())
            continue;
        const auto it = paare.constFind(schlüssel(ModellPaarNach_[i], ModellPaarVon_[i]));
        // A pair is reported only when its reverse first appears at or after i. A→B at 2 and B→A
        // at 5 is reported once, at 2; a self-link first listed at i is reported at i but not when
        // it repeats.
        if (it != paare.cend() && *it >= static_cast<int>(i))
            FehlerEintragen(QStringLiteral("Modelldatei"), ModellPaarVon_[i],
                            QStringLiteral("ist mit Modelldatei `") + ModellPaarNach_[i]
                                + QStringLiteral("´ wechselseitig verlinkt"),
                            0, 0);
    }

    // The corrections, carried out once: written and read again.
    beschäftigt.reset();
    // With nothing to create, the model is not written or read again.
    if (FehlendeZuordnungen_.empty() && FehlendeErforderliche_.empty())
        return;
    // The pending lists are taken into locals and cleared, so that the new read starts with empty
    // lists, whatever a moved-from container holds.
    const auto zuordnungen = std::move(FehlendeZuordnungen_);
    const auto erforderliche = std::move(FehlendeErforderliche_);
    FehlendeZuordnungen_.clear();
    FehlendeErforderliche_.clear();
    for (const std::size_t e : erforderliche) {
        // Recording the key before creating makes the next read report the quantity instead of
        // creating it again.
        Erzeugt_.insert(schlüssel(QStringLiteral("E"), Erforderliche_[e].Name));
        ErforderlicheGrößeErzeugen(e);
    }
    for (const NeueZuordnung& z : zuordnungen) {
        // New assignments stop at MaxAnzahl, and any left over are dropped without a report. Each
        // one is placed at the middle of the sheet (0.5, 0.5).
        if (Zuordnungen_.size() >= static_cast<std::size_t>(MaxAnzahl))
            break;
        Zuordnungen_.push_back(std::make_unique<cZuordnung>());
        cZuordnung& n = *Zuordnungen_.back();
        n.TeilModellName = z.Modell;
        n.GrößenNameStart = z.Start;
        n.GrößenNameZiel = z.Ziel;
        n.RelMitteX = 0.5;
        n.RelMitteY = 0.5;
    }
    // Each correction is made once per read, so the nesting ends; the depth bound only guards.
    if (Korrekturtiefe_ > 8 || SchreibenFehlgeschlagen_)
        return;
    // A failed write is remembered, so later checks do not try to write again.
    if (!Schreiben(-1, QString())) {
        SchreibenFehlgeschlagen_ = true;
        return;
    }
    // The depth count is raised around the new read, so corrections nested inside it are bounded
    // by the check above.
    ++Korrekturtiefe_;
    ModellNeuEinlesen();
    --Korrekturtiefe_;
}

void cBerechnung::ZuordnungPrüfen(const QString& Art, short Typ, short Nummer, const QString& Rolle,
                                  const QString& Benutzt)
{
    QString name, modell;
    // Type 2 looks up a rate, any other type a quantity; a number with no element ends the call
    // without a report.
    if (Typ == 2) {
        const cÄnderung* r = änderungNr(Nummer);
        if (!r)
            return;
        name = r->Name;
        modell = r->TeilModellName;
    } else {
        const cGröße* g = größeNr(Nummer);
        if (!g)
            return;
        name = g->Name;
        modell = g->TeilModellName;
    }
    // This key orders the parts as (sub-model, used name, element name), unlike the assignment
    // name triple, and is only compared with Erzeugt_.
    const QString schl = schlüssel(modell, Benutzt, name);
    if (ZuordnungenAutomatisch_ != 0 && !Erzeugt_.contains(schl)) {
        const QString start = EindeutigerElementName(modell, Benutzt);
        const QString ziel = EindeutigerElementName(modell, name);
        // If either end has no unique name, nothing is created and nothing is reported.
        if (start.isEmpty() || ziel.isEmpty())
            return;
        // The same assignment can be asked for by several uses in one pass; it is queued only
        // once.
        for (const NeueZuordnung& z : FehlendeZuordnungen_)
            if (z.Modell == modell && z.Start == start && z.Ziel == ziel)
                return;
        Erzeugt_.insert(schl);
        FehlendeZuordnungen_.push_back({modell, start, ziel});
        return;
    }
    FehlerEintragen(Art, name,
                    QStringLiteral("enthält die nicht legitimierte ") + Rolle + QStringLiteral(" `") + Benutzt
                        + QStringLiteral("´"),
                    Typ, Nummer);
}

QString cBerechnung::EindeutigerElementName(const QString& M, const QString& Text) const
{
    int treffer = 0;
    QString name;
    // A symbol written with a leading "- " also matches.
    const QString mitMinus = QStringLiteral("- ") + Text;
    for (const auto& g : Größen_)
        if (g->TeilModellName == M && (g->Formelzeichen == mitMinus || g->Formelzeichen == Text || g->Name == Text)) {
            ++treffer;
            name = g->Name;
        }
    for (const auto& r : Änderungen_)
        if (r->Formelzeichen == mitMinus || r->Formelzeichen == Text || r->Name == Text) {
            ++treffer;
            name = r->Name;
        }
    // Zero matches and two or more matches both give an empty name. For example, a quantity and a
    // rate both with symbol "v" make "v" ambiguous.
    return treffer == 1 ? name : QString();
}

void cBerechnung::ErforderlicheGrößeErzeugen(std::size_t eintrag)
{
    const ErforderlicheGröße& e = Erforderliche_[eintrag];
    // At MaxAnzahl quantities nothing is created and nothing is reported.
    if (Größen_.size() >= static_cast<std::size_t>(MaxAnzahl))
        return;
    Größen_.push_back(std::make_unique<cGröße>());
    cGröße& g = *Größen_.back();
    // The new quantity is placed in the current sub-model and copies its description and start
    // values from the required entry.
    g.TeilModellName = AktuellesTeilModell_;
    g.Name = e.Name;
    g.Formelzeichen = e.Formelzeichen;
    g.Einheit = e.Einheit;
    g.Typ = e.Typ;
    g.Vektoriell = e.Vektoriell;
    g.SIFaktor = e.SIFaktor;
    g.X = g.StartX = e.StartX;
    g.Y = g.StartY = e.StartY;
    g.z = g.StartZ = e.StartZ;
    g.SymbolX = e.SymbolX;
    g.SymbolY = e.SymbolY;
    // The new quantity is marked required at once, and its formula and branch fields are set to
    // "0".
    g.Erforderlich = -1;
    g.Formel = QStringLiteral("0");
    g.ArgumentName1 = g.ArgumentName2 = g.VerweisName1 = g.VerweisName2 = QStringLiteral("0");
    g.Vergleich = 0;
    // NamenGeändert is called after the quantity is complete, so it sees the new name.
    NamenGeändert();
}

void cBerechnung::DatensatzwerteZurückgeben()
{
    if (Datensatz_.empty())
        return;
    QHash<QString, std::size_t> eintrag;
    // With duplicate data-set names the later entry wins, since insert replaces the earlier index.
    for (std::size_t d = 0; d < Datensatz_.size(); ++d)
        eintrag.insert(Datensatz_[d].Name, d);
    for (const auto& g : Größen_) {
        // Only quantities marked in step 4 get values back. Each is matched first by name and then
        // by symbol, and X, Y and z are copied from the entry.
        if (g->DateiReferenziert == 0)
            continue;
        auto it = eintrag.constFind(g->Name);
        if (it == eintrag.cend())
            it = eintrag.constFind(g->Formelzeichen);
        if (it == eintrag.cend())
            continue;
        const Datensatzeintrag& d = Datensatz_[*it];
        g->X = d.x;
        g->Y = d.y;
        g->z = d.z;
    }
}

} // namespace Quindel
