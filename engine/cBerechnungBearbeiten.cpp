// Model editing: new elements with unique default names, deletion marks, renamed references,
// structural operations on sub-models (each ending in the edit cycle), per-object values kept
// across a re-read, and the resolution of all reference quantities.
#include "engine/cBerechnung.h"

#include <QHash>

#include "engine/Umbenennung.h"
#include "platform/Texte.h"
#include "stores/mModellraum.h"

#include <algorithm>

namespace Applikation {

namespace {

enum class Elementart { Keine, Zustand, Parameter, Zwischengröße, Verzweigung, Referenz, Zuordnung, Rate };

Elementart elementart(const QString& wort)
{
    // Words are lower-cased first, so each spelling matches in any case. An unknown word gives
    // Keine.
    const QString w = Plattform::LCase(wort);
    if (w == u"zustandsgröße" || w == u"zustand")
        return Elementart::Zustand;
    if (w == u"exogenegröße" || w == u"exogene größe" || w == u"konstante" || w == u"parameter")
        return Elementart::Parameter;
    if (w == u"zwischengröße")
        return Elementart::Zwischengröße;
    if (w == u"verzweigung")
        return Elementart::Verzweigung;
    if (w == u"referenz")
        return Elementart::Referenz;
    if (w == u"zuordnung")
        return Elementart::Zuordnung;
    if (w == u"rate" || w == u"änderung" || w == u"änderungsrate")
        return Elementart::Rate;
    return Elementart::Keine;
}

void grenzenSetzen(cGröße& g)
{
    // These limits are ±10000, unlike the ±9999 set when a quantity is converted to another kind.
    g.MinimumX = g.MinimumY = g.MinimumZ = -10000.0;
    g.MaximumX = g.MaximumY = g.MaximumZ = 10000.0;
}

} // namespace

// ---- Elements in memory ------------------------------------------------------------------

std::optional<short> cBerechnung::NeuesElement(const QString& ElementArt)
{
    // The result is the new count of that element list. An unknown word or a failed allocation
    // gives nullopt.
    const Elementart art = elementart(ElementArt);
    switch (art) {
    case Elementart::Keine:
        return std::nullopt;
    case Elementart::Zuordnung: {
        cZuordnung* z = neueZuordnung();
        if (!z)
            return std::nullopt;
        z->TeilModellName = AktuellesTeilModell_;
        return AnzahlZuordnungen();
    }
    case Elementart::Rate: {
        cÄnderung* r = neueÄnderung();
        if (!r)
            return std::nullopt;
        // A rate's name must be new among all names, and its symbol, based on "d", new among all
        // symbols.
        r->Name = EindeutigMachen(QStringLiteral("Änderungsrate"), true, false, QString());
        r->Formelzeichen = EindeutigMachen(QStringLiteral("d"), false, true, QString());
        r->Rate = QStringLiteral("0");
        r->TeilModellName = AktuellesTeilModell_;
        return AnzahlÄnderungen();
    }
    default:
        break;
    }

    cGröße* g = neueGröße();
    if (!g)
        return std::nullopt;
    QString name;
    QString zeichen;
    switch (art) {
    case Elementart::Zustand:
        g->Typ = cGröße::Zustand;
        name = QStringLiteral("Zustandsgröße");
        zeichen = QStringLiteral("zu");
        break;
    case Elementart::Parameter:
        g->Typ = cGröße::Parameter;
        name = QStringLiteral("Parameter");
        zeichen = QStringLiteral("pa");
        break;
    case Elementart::Zwischengröße:
        g->Typ = cGröße::Zwischengröße;
        g->ZwischengrößenVariante = cGröße::VarianteFormel;
        name = QStringLiteral("Zwischengröße");
        zeichen = QStringLiteral("zw");
        break;
    case Elementart::Verzweigung:
        g->Typ = cGröße::Verzweigung;
        name = QStringLiteral("Verzweigung");
        zeichen = QStringLiteral("vz");
        break;
    default:
        g->Typ = cGröße::Zwischengröße;
        g->ZwischengrößenVariante = cGröße::VarianteReferenz;
        // A reference starts with an unknown kind and keeps its unit and factor, since the block
        // below skips it.
        g->Vektoriell = cGröße::Unbekannt;
        name = QStringLiteral("Referenz");
        zeichen = QStringLiteral("ref");
        break;
    }
    g->Name = EindeutigMachen(name, true, false, QString());
    g->Formelzeichen = EindeutigMachen(zeichen, false, true, QString());
    // The lookup indexes see a new Namenstand_ and are rebuilt on their next use.
    NamenGeändert();

    if (art != Elementart::Referenz) {
        g->Einheit.clear();
        g->SIFaktor = 1.0;
        g->Vektoriell = cGröße::Skalar;
        g->setX(0.0);
    }
    switch (art) {
    case Elementart::Zustand:
    case Elementart::Parameter:
        // States and parameters start as "Allgemein" with ±10000 limits.
        g->Individuell = QStringLiteral("Allgemein");
        grenzenSetzen(*g);
        break;
    case Elementart::Zwischengröße:
        g->Formel = QStringLiteral("0");
        break;
    case Elementart::Verzweigung:
        g->bezügeSchreiben().ArgumentName1 = QStringLiteral("0");
        g->bezügeSchreiben().ArgumentName2 = QStringLiteral("0");
        g->bezügeSchreiben().Vergleich = 0;
        g->bezügeSchreiben().VerweisName1 = QStringLiteral("0");
        g->bezügeSchreiben().VerweisName2 = QStringLiteral("0");
        break;
    default:
        break;
    }
    // Each new element belongs to the current sub-model.
    g->TeilModellName = AktuellesTeilModell_;
    return AnzahlGrößen();
}

QString cBerechnung::EindeutigMachen(const QString& Grundwort, bool MitName, bool MitFormelzeichen,
                                     const QString& Ausschließen)
{
    const auto vergeben = [&](const QString& kandidat) {
        // The excluded candidate never counts as taken, so an element can keep its own name.
        // Comparison is exact.
        if (kandidat == Ausschließen)
            return false;
        for (const auto& g : Größen_)
            if ((MitName && g->Name == kandidat) || (MitFormelzeichen && g->Formelzeichen == kandidat))
                return true;
        for (const auto& r : Änderungen_)
            if ((MitName && r->Name == kandidat) || (MitFormelzeichen && r->Formelzeichen == kandidat))
                return true;
        return false;
    };
    // Empty when every candidate up to the 16-bit limit is taken.
    return Plattform::freierName(Grundwort, vergeben, MaxAnzahl);
}

void cBerechnung::LöscheGröße(short GrößenNummer)
{
    // Only a mark is set; the element stays in the list, so no other number shifts.
    if (cGröße* g = größeNr(GrößenNummer))
        g->Gelöscht = true;
}

void cBerechnung::LöscheÄnderung(short ÄnderungsNummer)
{
    if (cÄnderung* a = änderungNr(ÄnderungsNummer))
        a->Gelöscht = true;
}

void cBerechnung::LöscheZuordnung(short ZuordnungsNummer)
{
    if (cZuordnung* z = zuordnungNr(ZuordnungsNummer))
        z->Gelöscht = true;
}

void cBerechnung::ZuordnungenAktualisieren(const QString& NameVorher, const QString& NameNachher)
{
    // References to the old quantity name in links and rates are rewritten to the new one.
    Umbenennung::Größe(NameVorher, NameNachher, Zuordnungen_, Änderungen_);
}

// ---- Structural operations -----------------------------------------------------------------

void cBerechnung::Bearbeitungszyklus()
{
    // The re-read replaces the quantities, so their current values are saved by name first and put
    // back afterwards.
    ModellNeuSchreiben();
    IndividualWerteSichern(true, false);
    ModellNeuEinlesen();
    IndividualWerteZurücklesen(true);
}

void cBerechnung::TeilModellVerknüpfen(const QString& wTeilModellName)
{
    // Beyond MaxAnzahl pairs no pair is added, but the cycle still runs.
    if (ModellPaarVon_.size() < static_cast<std::size_t>(MaxAnzahl)) {
        ModellPaarVon_.push_back(AktuellesTeilModell_);
        ModellPaarNach_.push_back(wTeilModellName);
    }
    Bearbeitungszyklus();
}

void cBerechnung::ModellVerknüpfungEntfernen(const QString& wTeilModellName)
{
    // Matching pairs are emptied rather than erased, so the numbers of the other pairs stay the
    // same.
    for (std::size_t k = 0; k < ModellPaarVon_.size() && k < ModellPaarNach_.size(); ++k)
        if (ModellPaarVon_[k] == AktuellesTeilModell_ && ModellPaarNach_[k] == wTeilModellName) {
            ModellPaarVon_[k].clear();
            ModellPaarNach_[k].clear();
        }
    Bearbeitungszyklus();
}

// Moves the sub-model list entry and every element of sub-model alt, read or kept as a raw
// line, to the name Nachher.
void cBerechnung::TeilModellNamenErsetzen(const QString& alt, const QString& Nachher)
{
    // NamenGeändert comes after the list is renamed and before the elements are moved.
    Umbenennung::Einträge(alt, Nachher, TeilModelle_);
    NamenGeändert();
    Umbenennung::TeilModell(alt, Nachher, Größen_, Änderungen_, Zuordnungen_, UngeleseneZeilen_);
}

void cBerechnung::TeilModellKopieren(const QString& Nachher)
{
    const QString alt = AktuellesTeilModell_;
    // Nachher receives the zero point of the current sub-model, and only pairs leaving the current
    // sub-model are redirected.
    setNullX(Nachher, NullX(alt));
    setNullY(Nachher, NullY(alt));
    for (QString& von : ModellPaarVon_)
        if (von == alt)
            von = Nachher;
    TeilModellNamenErsetzen(alt, Nachher);
    Bearbeitungszyklus();
}

void cBerechnung::TeilModellUmbenennen(const QString& Nachher)
{
    // The store takes no lines under an empty name: renaming to one would lose the model.
    if (Nachher.isEmpty() || Nachher == u"<Leer>")
        return;
    const QString alt = AktuellesTeilModell_;
    // Pairs in both directions follow the rename.
    for (std::size_t k = 0; k < ModellPaarVon_.size() && k < ModellPaarNach_.size(); ++k) {
        if (ModellPaarVon_[k] == alt)
            ModellPaarVon_[k] = Nachher;
        if (ModellPaarNach_[k] == alt)
            ModellPaarNach_[k] = Nachher;
    }
    TeilModellNamenErsetzen(alt, Nachher);
    for (QString& m : ModellBaumName_)
        if (m == alt)
            m = Nachher;
    if (HauptModellName_ == alt)
        HauptModellName_ = Nachher;
    setNullX(Nachher, NullX(alt));
    setNullY(Nachher, NullY(alt));

    // The model is written while AktuellesTeilModell_ still holds the old name.
    ModellNeuSchreiben(alt);
    // The renamed model lives on under its new name only; its old lines are removed.
    if (alt != Nachher)
        mModellraum::ModellLöschen(alt);
    // The current sub-model is switched before the re-read. Then follow the same save, re-read and
    // restore steps as in Bearbeitungszyklus.
    AktuellesTeilModell_ = Nachher;
    IndividualWerteSichern(true, false);
    ModellNeuEinlesen();
    IndividualWerteZurücklesen(true);
}

void cBerechnung::ModellErzeugen(const QString& wModellName)
{
    // Past MaxAnzahl the name is not added, but NamenGeändert and the cycle run anyway.
    if (TeilModelle_.size() < static_cast<std::size_t>(MaxAnzahl))
        TeilModelle_.push_back(wModellName);
    NamenGeändert();
    Bearbeitungszyklus();
}

// ---- Values kept across a re-read ----------------------------------------------------------

// The saved values hold one record per quantity name (the first save of a name adds it, later
// saves update it); they are found through a table of names, not by a scan per quantity.
void cBerechnung::IndividualWerteSichern(bool Erhaltend, bool Komplett)
{
    QHash<QString, std::size_t> nachName;
    nachName.reserve(static_cast<qsizetype>(GesicherteWerte_.size() + Größen_.size()));
    for (std::size_t k = 0; k < GesicherteWerte_.size(); ++k)
        nachName.insert(GesicherteWerte_[k].Name, k);
    for (const auto& g : Größen_) {
        auto stelle = nachName.constFind(g->Name);
        if (stelle == nachName.cend()) {
            GesicherteWerte_.push_back(GesicherterWert{});
            GesicherteWerte_.back().Name = g->Name;
            // The new record is entered at once, so a second quantity with the same name updates
            // this same record.
            stelle = nachName.insert(g->Name, GesicherteWerte_.size() - 1);
        }
        GesicherterWert* satz = &GesicherteWerte_[*stelle];
        // Start values and references are saved only for "Individuell" quantities, or for all
        // quantities when Komplett is set.
        if (g->Individuell == u"Individuell" || Komplett) {
            satz->StartX = g->StartX();
            satz->StartY = g->StartY();
            satz->StartZ = g->StartZ();
            satz->ReferenzGrößeName = g->bezüge().ReferenzGrößeName;
            satz->ReferenzObjektName = g->bezüge().ReferenzObjektName;
            satz->ReferenzModell = g->bezüge().ReferenzModell;
        }
        // Current values are saved only when Erhaltend.
        if (Erhaltend) {
            satz->x = g->x();
            satz->y = g->y();
            satz->z = g->z();
        }
    }
}

void cBerechnung::IndividualWerteZurücklesen(bool Erhaltend)
{
    QHash<QString, std::size_t> nachName;
    nachName.reserve(static_cast<qsizetype>(GesicherteWerte_.size()));
    for (std::size_t k = 0; k < GesicherteWerte_.size(); ++k)
        nachName.insert(GesicherteWerte_[k].Name, k);
    for (const auto& g : Größen_) {
        const auto stelle = nachName.constFind(g->Name);
        // Quantities with no record keep the values from the re-read.
        if (stelle == nachName.cend())
            continue;
        const GesicherterWert& w = GesicherteWerte_[*stelle];
        if (g->Individuell == u"Individuell") {
            g->setStartX(w.StartX);
            g->setStartY(w.StartY);
            g->setStartZ(w.StartZ);
            // The current values are reset to the start values. With Erhaltend they are then
            // overwritten by the saved current values.
            g->setX(w.StartX);
            g->setY(w.StartY);
            g->setZ(w.StartZ);
            // Written only when they differ: most quantities have no record of references.
            const cGröße::Bezüge& b = g->bezüge();
            if (b.ReferenzGrößeName != w.ReferenzGrößeName || b.ReferenzObjektName != w.ReferenzObjektName
                || b.ReferenzModell != w.ReferenzModell) {
                cGröße::Bezüge& neu = g->bezügeSchreiben();
                neu.ReferenzGrößeName = w.ReferenzGrößeName;
                neu.ReferenzObjektName = w.ReferenzObjektName;
                neu.ReferenzModell = w.ReferenzModell;
            }
        }
        if (Erhaltend) {
            g->setX(w.x);
            g->setY(w.y);
            g->setZ(w.z);
        }
    }
}

QString cBerechnung::ReferenzenBestücken(short ONr)
{
    // Earlier reference errors are removed first, so only those from this pass remain.
    Fehler_.ArtEntfernen(QStringLiteral("Referenz"));
    // The counter is wider than the count, so that a full list of 32767 ends the loop.
    for (int i = 1; i <= AnzahlGrößen(); ++i) {
        const cGröße* g = größeNr(i);
        if (g && g->istReferenz())
            ReferenzAuflösen(static_cast<short>(i), ONr);
    }
    // The result is always empty; any problems go to Fehler_.
    return QString();
}

} // namespace Applikation
